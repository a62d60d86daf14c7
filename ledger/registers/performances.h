#pragma once
// Performances Vykony: which cost centres each performance may be posted with.
#include "ledger/registers/cost_centres.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

namespace ledger {

struct PovolenyVykon {
    qint64 pocitadlo = 0;
    int vykon = 0;
    QString text;
    Sloty st{0, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // a new row allows cost centre 0
    int stod = -1;
    int stdo = -1;

    static PovolenyVykon zeZaznamu(const db::Record &r);
};

// The texts of the two range fields: exactly one reading "-1" is refused with the message.
io::Status kontrola_intervalu(const QString &od, const QString &doStrediska);

qint64 zapis_vykon(db::Database &ucet, const PovolenyVykon &v); // new when pocitadlo is 0; its Pocitadlo
void smaz_vykon(db::Database &ucet, qint64 pocitadlo);

} // namespace ledger
