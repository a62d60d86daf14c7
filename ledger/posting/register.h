#pragma once
// Puts the monthly posting (recap first, then the posting form) under the main form's action.

namespace ledger {

void registerPostingWindows();

} // namespace ledger
