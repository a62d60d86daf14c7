#pragma once
// A journal listing with two group levels, a detail band that only adds up and page numbers.
#include "platform/report/report.h"

#include <memory>

namespace sample {

// Rows: Mesic (month), Ucet (account), Doklad, Kcs; sorted by month and account.
report::ListSource journalRows(int months, int accountsPerMonth, int rowsPerAccount);

std::unique_ptr<report::Report> journalReport();

} // namespace sample
