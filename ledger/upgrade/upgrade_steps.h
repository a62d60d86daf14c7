#pragma once
// The ledger folder's (Ucet) share of the company data upgrade: the journal and the statement definitions.

namespace ledger {

// Registers the ledger's shares of the upgrade steps; whoever runs the upgrade calls it first.
void registrujKrokyAktualizace();

} // namespace ledger
