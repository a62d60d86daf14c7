#pragma once
// Writes of one register row by its Pocitadlo, each in its own transaction; values by field name.
#include "platform/db/db.h"

#include <QVariantMap>

namespace ledger {

// A new row when pocitadlo is 0, else the row of that Pocitadlo; returns its Pocitadlo.
// Throws db::Error with `chybi` when the edited row is gone meanwhile.
qint64 zapis_radek(db::Database &ucet, const QString &tabulka, qint64 pocitadlo, const QVariantMap &hodnoty,
                   const QString &chybi);
void smaz_radek(db::Database &ucet, const QString &tabulka, qint64 pocitadlo);

} // namespace ledger
