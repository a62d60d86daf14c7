#pragma once
// The list of the calculation formulas as typed in (the maintenance window's "Tisk").
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::costing {

std::unique_ptr<report::Report> opisVzorcu(db::Database &ucet, const framework::Firma &firma);

// The checker's lines as one column of fixed-width text, for the preview to print.
std::unique_ptr<report::Report> tiskChybVzorcu(const QStringList &radky);

} // namespace ledger::costing
