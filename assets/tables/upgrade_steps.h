#pragma once
// The fixed-asset folder's (Inv_maj) share of the company data upgrade.

namespace assets::tabulky {

// Registers this folder's shares of the upgrade steps; whoever runs the upgrade calls it first.
void registrujKrokyAktualizace();

} // namespace assets::tabulky
