#pragma once
// The head counts' report (TForm87): a line per worker of the work table and the sums of all.
#include "payroll/prints/head_counts.h"
#include "payroll/prints/report_frame.h"

#include <memory>

namespace payroll::tisky {

enum class VolbaStavu { Vsichni, JenSUdaji, JenSumar };

// `h.mesic` is the period's last month: the date of the physical state.
std::unique_ptr<report::Report> tisk_stavu(const std::vector<StavPracovnika> &radky, VolbaStavu volba, const HlavickaTisku &h);

} // namespace payroll::tisky
