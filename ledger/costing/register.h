#pragma once

namespace ledger {

// The costing windows under the main form's action names.
void registerCostingWindows();

} // namespace ledger
