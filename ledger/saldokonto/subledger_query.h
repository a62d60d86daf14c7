#pragma once
// The subledger query: journal rows on the twenty customer and supplier accounts of the control record.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <QString>

#include <vector>

namespace ledger {

// Condition on the subledger accounts: "(SU=311 OR SU=321)" from the first five customer accounts
// (aTyp 0 or 1) and the first five supplier accounts (aTyp 0 or 2) that are set; "(1=0)" for none.
QString where_pro_saldokontove_ucty(const RidUcet &rid, int aTyp);
// The subledger window's statement: journal rows on any of the twenty subledger accounts.
QString sql_pro_saldo(const RidUcet &rid);

// The rows of sql_pro_saldo read once, so a run works on a snapshot the journal cannot change under it.
std::vector<UcetniZaznam> nacti_saldokonto(db::Database &ucet, const RidUcet &rid);

} // namespace ledger
