#pragma once

namespace livestock {

// Plugs the save of movement documents into the entry screen's F2.
void registrujUlozeniDokladu();

} // namespace livestock
