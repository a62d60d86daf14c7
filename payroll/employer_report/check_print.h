#pragma once
// The print of the local checks' findings: the title, then one growing line per finding.
#include "payroll/employer_report/data_checks.h"

#include <memory>
#include <vector>

namespace report {
class Report;
}

namespace payroll::hlaseni {

std::unique_ptr<report::Report> TTisk002(const std::vector<NalezKontroly> &nalezy);

} // namespace payroll::hlaseni
