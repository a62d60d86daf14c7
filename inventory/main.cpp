#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"
#include "inventory/app/main_form.h"
#include "inventory/monthend/stock_posting_form.h"
#include "inventory/movement_print/movement_print_form.h"
#include "inventory/movements/register.h"
#include "inventory/pricelist/register.h"
#include "inventory/registers/register.h"
#include "inventory/stocklists/register.h"
#include "inventory/yearend/register.h"

int main(int argc, char **argv)
{
    inventory::registerRegisterWindows();
    inventory::registerPriceListWindows();
    inventory::registerMovementWindows();
    inventory::registerMonthEndWindows();
    inventory::registerYearEndWindows();
    inventory::registerStockListWindows();
    inventory::registerMovementPrintWindow();
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Zásoby"), [] {
        auto hlavni = std::make_unique<inventory::TForm1>();
        // The program's one preview window: every inventory print shows in it.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
