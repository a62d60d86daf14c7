#pragma once
// The received-invoice book windows under the invoicing main window's actions "Aktualizace" and
// "Servisní chody".
namespace invoicing {
void registerBookWindows();
}
