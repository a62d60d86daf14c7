#pragma once
// Plugs the VAT filings into the ledger's main form: "Kontrolní hlášení" (acKontrolniHlaseni),
// "Souhrnné hlášení" (acSouhrnneHlaseni) and the return form's "Generování XML".
namespace ledger {

void registerVatFilingWindows();

} // namespace ledger
