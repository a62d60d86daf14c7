#pragma once
// The printed accounting prescription (TForm34), "tisk účetního předpisu - zvířata": every row in
// category or movement order, grouped by the first of them.
#include "livestock/posting/prescription.h"
#include "livestock/reports/report_header.h"

#include <memory>

namespace livestock::predpis {

std::unique_ptr<report::Report> tisk_predpisu(const std::vector<RadekTisku> &radky, const framework::FiremniUdaje &firma,
                                              int rok, bool poPohybu);

} // namespace livestock::predpis
