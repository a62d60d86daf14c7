#pragma once
// Every window of the program registered by its action or form name, as the program starts: one
// list for the program and for the tests that run it.

namespace ledger {

void registrujVsechnaOkna();

} // namespace ledger
