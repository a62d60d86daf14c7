#pragma once

namespace ledger {

// The trial balance by accounts, the account movements and the accounting journal: output forms
// of "Výstupy" and the "Pohyby na účtu" window of the panel "Původní".
void registerReportWindows();

} // namespace ledger
