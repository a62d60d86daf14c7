#pragma once

namespace ledger {

// "Podnikové výkazy" of the panel "Původní": the legacy balance sheet and profit and loss.
void registerLegacyStatementWindows();

} // namespace ledger
