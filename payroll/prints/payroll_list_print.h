#pragma once
// "výplatní listina" (TForm27): two lines per employee of sixteen figures on a 360 x 305 mm page
// and the total over every employee read.
#include "payroll/prints/payroll_list.h"
#include "payroll/prints/report_frame.h"

#include <memory>

namespace payroll::tisky {

std::unique_ptr<report::Report> tisk_listiny(const VyplatniListina &l, const HlavickaTisku &h);

} // namespace payroll::tisky
