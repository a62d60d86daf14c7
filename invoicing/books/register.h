#pragma once
// The received-invoice book windows under the invoicing main window's actions "Aktualizace",
// "Servisní chody", "Tisk" and "Kontrola na účetnictví".
namespace invoicing {
void registerBookWindows();
}
