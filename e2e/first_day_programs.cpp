// The service program, the ledger, invoicing, stock and fixed assets as their main() starts them,
// with nothing prepared: the script makes the data root, the model charts and the company itself.
#include "assets/app/main_form.h"
#include "assets/ddm/register_form.h"
#include "assets/inventura/inventory_form.h"
#include "assets/posting/posting_form.h"
#include "assets/prints/print_centre_form.h"
#include "assets/register/register_form.h"
#include "assets/yearend/transfer_form.h"
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "inventory/app/main_form.h"
#include "inventory/monthend/stock_posting_form.h"
#include "inventory/movement_print/movement_print_form.h"
#include "inventory/movements/register.h"
#include "inventory/pricelist/register.h"
#include "inventory/registers/register.h"
#include "inventory/stocklists/register.h"
#include "inventory/yearend/register.h"
#include "invoicing/app/main_form.h"
#include "invoicing/bankorders/register.h"
#include "invoicing/books/register.h"
#include "invoicing/interest/interest_forms.h"
#include "invoicing/invoice/register.h"
#include "invoicing/posting/register.h"
#include "invoicing/registers/register.h"
#include "invoicing/stock/register.h"
#include "invoicing/yearend/transfer_form.h"
#include "ledger/adresar/register.h"
#include "ledger/app/main_form.h"
#include "ledger/books/register.h"
#include "ledger/browse/register.h"
#include "ledger/check/register.h"
#include "ledger/posting/register.h"
#include "ledger/registers/register.h"
#include "ledger/vat/filing_register.h"
#include "ledger/vat/register.h"
#include "service/app/program.h"

namespace {

// Each program's main window over its one preview window, its windows registered as its main()
// registers them (a later program's registration replaces an earlier one of the same action).
template <class Hlavni>
QWidget *program(void (*registruj)())
{
    registruj();
    auto *hlavni = new Hlavni(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

void ucetnictvi()
{
    ledger::registerPostingWindows();
    ledger::registerBrowseWindows();
    ledger::registerBookWindows();
    ledger::registerAdresarWindows();
    ledger::registerRegisterWindows();
    ledger::registerCheckWindows();
    ledger::registerVatWindows();
    ledger::registerVatFilingWindows();
}

void faktury()
{
    invoicing::registerRegisterWindows();
    invoicing::registerBookWindows();
    invoicing::registerBankOrderWindows();
    invoicing::registerInvoiceWindows();
    invoicing::registerPostingWindows();
    invoicing::registerStockInvoicingWindows();
    invoicing::registerYearEndWindows();
    invoicing::registerInterestWindows();
}

void zasoby()
{
    inventory::registerRegisterWindows();
    inventory::registerPriceListWindows();
    inventory::registerMovementWindows();
    inventory::registerMonthEndWindows();
    inventory::registerYearEndWindows();
    inventory::registerStockListWindows();
    inventory::registerMovementPrintWindow();
}

void majetek()
{
    assets::registerRegisterWindows();
    assets::registerSmallAssetWindows();
    assets::registerStocktakingWindows();
    assets::registerPostingWindows();
    assets::registerYearTransferWindows();
    assets::registrujTiskoveVystupy();
}

const scenario::Registrar service("service", "Firma",
                                  [] { return service::hlavniOkno(framework::DirAplikace()).release(); });
const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return program<ledger::TForm1>(ucetnictvi); });
const scenario::Registrar invoicingProgram("invoicing", "Faktury",
                                           [] { return program<invoicing::TForm1>(faktury); });
const scenario::Registrar inventoryProgram("inventory", "Zasoby", [] { return program<inventory::TForm1>(zasoby); });
const scenario::Registrar assetsProgram("assets", "Inv_maj", [] { return program<assets::TForm1>(majetek); });

} // namespace
