// The price list's windows for scenario scripts, with the inventory program of the app's tests.
#include "inventory/pricelist/register.h"
#include "inventory/registers/register.h"

namespace {
const bool zaregistrovano = [] {
    inventory::registerRegisterWindows();
    inventory::registerPriceListWindows();
    return true;
}();
} // namespace
