#pragma once
// The chart lookup of the invoice posting dialog: the query from the "SU" and "Název" boxes.
#include "ledger/registers/chart_of_accounts.h"

#include <QString>

#include <utility>

namespace invoicing {

// Bounds of the synthetic account: the text padded with "0" and with "9" to three digits ("" gives
// 000 to 999, "5" 500 to 599, "50" 500 to 509); three digits or more stand for both bounds.
std::pair<int, int> meze_su(const QString &su);

// Every chart column with SU between :SU_OD and :SU_DO and the name holding the "Název" text in
// any letter case, ordered by synthetic and analytic account. The text is bound, never spliced;
// its LIKE wildcards match themselves.
ledger::DotazOsnovy dotaz_osnovy(const QString &su, const QString &nazev);

} // namespace invoicing
