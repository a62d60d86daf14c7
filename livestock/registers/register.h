#pragma once

namespace livestock {

// Movement kinds, categories, stables, partners and the two opening-state windows, by the main
// window's action names.
void registrujOknaRegistru();

} // namespace livestock
