#pragma once
// The printed cover sheet that goes with the Česká spořitelna diskette (TForm85).
#include "payroll/bankorders/diskette_file.h"

#include <memory>

namespace report {
class Report;
}

namespace payroll {

std::unique_ptr<report::Report> tisk_pruvodky(const ZadaniDiskety &z, const Disketa &d);

} // namespace payroll
