#pragma once

namespace ledger {

// The subledger form under "acVstupDoSaldokonta".
void registerSaldokontoWindows();

} // namespace ledger
