#pragma once

namespace ledger {

// The subledger books' windows: "Saldokonto podle DIČ" among the outputs.
void registerSubledgerBookWindows();

} // namespace ledger
