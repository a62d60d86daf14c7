/*
 * Gathers the window registrations of the inventory areas into one call, so the caller needs this
 * header alone. A new area's register function has to be added here to be reached through it.
 */
#include "inventory/all_windows.h"

#include "inventory/monthend/stock_posting_form.h"
#include "inventory/movement_print/movement_print_form.h"
#include "inventory/movements/register.h"
#include "inventory/pricelist/register.h"
#include "inventory/registers/register.h"
#include "inventory/stocklists/register.h"
#include "inventory/yearend/register.h"

namespace inventory {

void registrujVsechnaOkna()
{
    registerRegisterWindows();
    registerPriceListWindows();
    registerMovementWindows();
    registerMonthEndWindows();
    registerYearEndWindows();
    registerStockListWindows();
    registerMovementPrintWindow();
}

} // namespace inventory
