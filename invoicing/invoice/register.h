#pragma once

namespace invoicing {

// "Fakturace" (the issued invoice), "Archiv faktur" and "Neskladové položky" of the main window (maintenance,
// "Vybrat" hidden).
void registerInvoiceWindows();

} // namespace invoicing
