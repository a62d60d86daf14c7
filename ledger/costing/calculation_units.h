#pragma once
// The register of calculation units (Kalk_jed): one unit, its checks and its writes.
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

namespace ledger::costing {

struct KalkulacniJednotka {
    qint64 pocitadlo = 0; // 0 for a new unit
    qint32 cislo = 0;
    QString text;
    static KalkulacniJednotka zeZaznamu(const db::Record &r);
};

// The number as the dialog's edit holds it: digits only, so anything else reads 0.
qint32 cisloJednotky(const QString &text);
// The lines of the dialog's error memo, empty when the unit may be saved.
QStringList kontrolaJednotky(const QString &cislo, const QString &text);

// A new unit when pocitadlo is 0, else that unit rewritten; returns its Pocitadlo.
qint64 zapis_jednotku(db::Database &ucet, const KalkulacniJednotka &j);
void smaz_jednotku(db::Database &ucet, qint64 pocitadlo);

} // namespace ledger::costing
