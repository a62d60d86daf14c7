#pragma once

namespace ledger {

// "Podniková výkazy": the business balance sheet and profit and loss.
void registerStatementWindows();

} // namespace ledger
