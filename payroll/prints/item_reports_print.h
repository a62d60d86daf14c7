#pragma once
// The overtime and night work (TForm73), pension record data (TForm91), children (TForm100) and
// average earnings (TForm107) reports of the item statistics.
#include "payroll/prints/item_reports.h"
#include "payroll/prints/report_frame.h"

#include <memory>

namespace payroll::tisky {

std::unique_ptr<report::Report> tisk_prescasu(const Prescasy &p, int pozice, const HlavickaTisku &h);
std::unique_ptr<report::Report> tisk_evidencnich_listu(const std::vector<RadekEvidencnichListu> &r, const HlavickaTisku &h);
std::unique_ptr<report::Report> tisk_deti(const std::vector<DetiPracovnika> &d, const HlavickaTisku &h);
std::unique_ptr<report::Report> tisk_prumeru(const Prumery &p, int kolik_mesicu, const HlavickaTisku &h);

} // namespace payroll::tisky
