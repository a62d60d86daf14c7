#pragma once

namespace ledger {

// The subledger books' windows: "Saldokonto podle DIČ" among the outputs, the books of receivables
// and payables, and the foreign-currency tracking.
void registerSubledgerBookWindows();

} // namespace ledger
