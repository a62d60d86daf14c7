#pragma once
// The payroll folder's (Mzdy) share of the company data upgrade.

namespace payroll::tabulky {

// Registers this folder's shares of the upgrade steps; whoever runs the upgrade calls it first.
void registrujKrokyAktualizace();

} // namespace payroll::tabulky
