#pragma once
// The price list's windows under the main form's actions.
namespace inventory {

void registerPriceListWindows();

} // namespace inventory
