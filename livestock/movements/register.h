#pragma once

namespace livestock {

// Registers the movement entry's windows with the livestock main window.
void registrujOknaPohybu();

} // namespace livestock
