#pragma once

namespace invoicing {

// "Neskladové položky" of the main window (maintenance, "Vybrat" hidden).
void registerInvoiceWindows();

} // namespace invoicing
