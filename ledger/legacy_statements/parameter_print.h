#pragma once
// "parametry pro sestavení výkazů": the print of a parameter table, one group per statement.
#include "framework/base/company_context.h"
#include "ledger/legacy_statements/parameters.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::legacy {

std::unique_ptr<report::Report> TForm122(const std::vector<RadekParametru> &radky, Tabulka tabulka,
                                         const framework::Firma &firma);

} // namespace ledger::legacy
