#pragma once
// Plugs the book and trial balance (Form26) and the cash book (Form189) into the ledger's
// main form: "Obratová předvaha" opens Form26 on its trial-balance panel, and "Výstupy"
// finds both forms by name for the report-group window.
namespace ledger {

void registerBookWindows();

} // namespace ledger
