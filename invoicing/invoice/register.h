#pragma once

namespace invoicing {

// "Fakturace" (the issued invoice) and "Neskladové položky" of the main window (maintenance,
// "Vybrat" hidden).
void registerInvoiceWindows();

} // namespace invoicing
