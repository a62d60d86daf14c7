#pragma once
// "výplatní pásky" (TForm28): two payslips side by side on a 270 x 297 mm page.
#include "payroll/prints/payslips.h"
#include "payroll/prints/report_frame.h"

#include <memory>

namespace payroll::tisky {

std::unique_ptr<report::Report> tisk_pasek(const std::vector<Paska> &pasky, const HlavickaTisku &h);

} // namespace payroll::tisky
