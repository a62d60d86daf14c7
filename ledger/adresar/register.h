#pragma once
// Plugs the address book into the ledger's main form: "Adresář" opens TFAdresy in browse mode.
namespace ledger {

void registerAdresarWindows();

} // namespace ledger
