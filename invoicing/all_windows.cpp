/*
 * Gathers the registration calls of the invoicing areas in one function; the main form looks its
 * windows up by action name when a button is pressed, so this has to run before that.
 */
#include "invoicing/all_windows.h"

#include "invoicing/bankorders/register.h"
#include "invoicing/books/register.h"
#include "invoicing/interest/interest_forms.h"
#include "invoicing/invoice/register.h"
#include "invoicing/posting/register.h"
#include "invoicing/registers/register.h"
#include "invoicing/stock/register.h"
#include "invoicing/yearend/transfer_form.h"

namespace invoicing {

void registrujVsechnaOkna()
{
    registerRegisterWindows();
    registerBookWindows();
    registerBankOrderWindows();
    registerInvoiceWindows();
    registerPostingWindows();
    registerStockInvoicingWindows();
    registerYearEndWindows();
    registerInterestWindows();
}

} // namespace invoicing
