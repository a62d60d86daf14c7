#pragma once
// The stock invoicing windows of the invoicing program's main form: "Fakturace skladová" and
// "Zrušení skladové fakturace".
namespace invoicing {

void registerStockInvoicingWindows();

} // namespace invoicing
