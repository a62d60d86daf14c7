#pragma once
// Payment reminders: the invoice rows of customers' issued invoices due by a day and not paid in
// full, each with what remains of it, into one UP work table in letter order.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/saldokonto/confirmation.h"
#include "platform/db/db.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace ledger::saldokonto {

QString souborUpominek(); // "Upominky.idx"

struct VolbyUpominek {
    int rok = 0;
    int od = 1, do_ = 99999; // partner 0 only when `od` is 0
    QDate den;               // latest due date and the day the days overdue are counted to
    QString filtrAdresy;     // sought in the first address line of partner 0's rows
    Vyjimky vyjimky{{{0, -1}, {0, -1}, {0, -1}}};
};

// Partner range, address filter and year of a subledger row.
bool je_v_intervalu(const UcetniZaznam &z, const VolbyUpominek &v);

db::TableDef upominkyDef(); // "UP", indexed By_Tr1 on partner and due date

// The UP table, dropped with the object; no row when nobody is to be reminded.
std::unique_ptr<db::WorkTable> nacti_finalni_soubor(db::Database &ucet, const std::vector<UcetniZaznam> &radky,
                                                    const RidUcet &rid, const VolbyUpominek &v);

} // namespace ledger::saldokonto
