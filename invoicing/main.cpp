#include "invoicing/app/main_form.h"
#include "invoicing/bankorders/register.h"
#include "invoicing/books/register.h"
#include "invoicing/interest/interest_forms.h"
#include "invoicing/invoice/register.h"
#include "invoicing/posting/register.h"
#include "invoicing/registers/register.h"
#include "invoicing/stock/register.h"
#include "invoicing/yearend/transfer_form.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    invoicing::registerRegisterWindows();
    invoicing::registerBookWindows();
    invoicing::registerBankOrderWindows();
    invoicing::registerInvoiceWindows();
    invoicing::registerPostingWindows();
    invoicing::registerStockInvoicingWindows();
    invoicing::registerYearEndWindows();
    invoicing::registerInterestWindows();
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Faktury"), [] {
        auto hlavni = std::make_unique<invoicing::TForm1>();
        // The program's one preview window: every invoicing print shows in it.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
