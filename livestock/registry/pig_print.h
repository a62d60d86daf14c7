#pragma once
// "hlášení pro ÚE prasat": the registry's paper form of the written records, a page group per
// holding; a sows or closing record prints as the line of the sows at the end of the month.
#include "livestock/registry/pig_registry.h"
#include "livestock/reports/work_table.h"
#include "platform/report/report.h"

#include <memory>

namespace livestock::registr {

// The run's work table "UEP…": one row per written record, in writing order.
std::unique_ptr<sestavy::PracovniTabulka> tabulka_UE_prasat(db::Database &zvirata,
                                                             const std::vector<SouborUEPrasat> &soubory);
std::unique_ptr<report::Report> tisk_UE_prasat(sestavy::PracovniTabulka &tabulka, int mesicDo, int rok);

} // namespace livestock::registr
