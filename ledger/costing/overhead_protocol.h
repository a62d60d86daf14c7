#pragma once
// "PROTOKOL  O  ROZPUŠTĚNÝCH  REŽIÍCH": Rezie of one period end, by overhead row.
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::costing {

// The protocol for the period January to mesic; the rows are read now, so the table may change after.
std::unique_ptr<report::Report> protokolRezii(db::Database &ucet, const RidRez1 &rid, const framework::Firma &firma,
                                              int mesic);

} // namespace ledger::costing
