#pragma once
// Plugs the invoicing registers into the main window: "Adresy" (the ledger's address book with
// "Vybrat" disabled), "Vlastní bankovní účty" and "Odběrná místa".
namespace invoicing {

void registerRegisterWindows();

} // namespace invoicing
