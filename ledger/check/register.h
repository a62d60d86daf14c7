#pragma once
// Puts the full journal check under the main form's action "acUplnaKontrola".

namespace ledger {

void registerCheckWindows();

} // namespace ledger
