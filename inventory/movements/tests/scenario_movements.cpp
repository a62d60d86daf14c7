// The movement forms for scenario scripts, with the inventory program of the app's tests.
#include "inventory/movements/register.h"
#include "inventory/pricelist/register.h"
#include "inventory/registers/register.h"

namespace {
const bool zaregistrovano = [] {
    inventory::registerRegisterWindows();
    inventory::registerPriceListWindows();
    inventory::registerMovementWindows();
    return true;
}();
} // namespace
