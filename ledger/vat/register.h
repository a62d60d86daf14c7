#pragma once
// Plugs the VAT processing window into the ledger's main form under "DPH" (acDPH).
namespace ledger {

void registerVatWindows();

} // namespace ledger
