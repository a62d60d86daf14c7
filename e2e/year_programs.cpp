// Every program of a small company's year as its main() starts it, with nothing prepared: the
// script makes the data root, the model charts and the company itself.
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
#include "ledger/costing/register.h"
#include "ledger/legacy_statements/register.h"
#include "ledger/posting/register.h"
#include "ledger/postings_export/register.h"
#include "ledger/registers/register.h"
#include "ledger/reports/register.h"
#include "ledger/saldokonto/register.h"
#include "ledger/statements/register.h"
#include "ledger/subledger_books/register.h"
#include "ledger/vat/filing_register.h"
#include "ledger/vat/register.h"
#include "ledger/yearend/register.h"
#include "livestock/app/main_form.h"
#include "livestock/browse/browse_forms.h"
#include "livestock/corrections/completion_forms.h"
#include "livestock/corrections/correction_forms.h"
#include "livestock/corrections/month_deletion_form.h"
#include "livestock/herd/diary_form.h"
#include "livestock/herd/feeding_days_form.h"
#include "livestock/herd/movement_statistics_form.h"
#include "livestock/itemlists/conversion_forms.h"
#include "livestock/itemlists/item_list_form.h"
#include "livestock/itemlists/plan_form.h"
#include "livestock/itemlists/tax_list_form.h"
#include "livestock/movements/register.h"
#include "livestock/posting/posting_form.h"
#include "livestock/posting/prescription_form.h"
#include "livestock/registers/register.h"
#include "livestock/registry/cattle_form.h"
#include "livestock/registry/pig_form.h"
#include "livestock/stable/document_list_form.h"
#include "livestock/stable/stable_forms.h"
#include "livestock/yearend/transfer_form.h"
#include "payroll/all_windows.h"
#include "payroll/app/main_form.h"
#include "service/app/program.h"

namespace {

// Each program's main window over its one preview window, its windows registered as its main()
// registers them (a later program's registration replaces an earlier one of the same action).
template <class Hlavni> QWidget *program(void (*registruj)())
{
    // Runs at each start, not once per process, so a program started again puts its own windows
    // back over those another program registered for the same actions. It comes before the window
    // is built, as in the window tests.
    registruj();
    // The directory is read when the script starts the program, not when the registrars below are
    // constructed. The window is returned as a raw pointer and nothing here deletes it, so the
    // caller takes it over.
    auto *hlavni = new Hlavni(framework::DirAplikace());
    // The pointer is not kept; the preview is linked to the main window through the constructor
    // argument alone.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Passed to `program` as a plain function pointer, so it must stay without parameters and return
// nothing. A group of ledger windows missing from this list would not be registered by this
// function, and a script could not count on opening them.
void ucetnictvi()
{
    ledger::registerPostingWindows();
    ledger::registerBrowseWindows();
    ledger::registerBookWindows();
    ledger::registerReportWindows();
    ledger::registerAdresarWindows();
    ledger::registerRegisterWindows();
    ledger::registerCheckWindows();
    ledger::registerStatementWindows();
    ledger::registerSaldokontoWindows();
    ledger::registerSubledgerBookWindows();
    ledger::registerPostingsExportWindows();
    ledger::registerYearEndWindows();
    ledger::registerVatWindows();
    ledger::registerVatFilingWindows();
    ledger::registerLegacyStatementWindows();
    ledger::registerCostingWindows();
}

// Several functions here share their names with the ledger's, such as registerPostingWindows and
// registerYearEndWindows, so the namespace decides which program's windows are registered.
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

// Price list, movement, month-end and year-end windows are separate groups, each with its own
// call; a script that runs the stock program through the whole year relies on all of them being
// present.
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

// The last call follows a different naming pattern from the others but has the same role, so a
// search for `register` alone would miss it.
void majetek()
{
    assets::registerRegisterWindows();
    assets::registerSmallAssetWindows();
    assets::registerStocktakingWindows();
    assets::registerPostingWindows();
    assets::registerYearTransferWindows();
    assets::registrujTiskoveVystupy();
}

// The livestock windows are registered in many small groups, several of them for a single form, so
// a new form with its own registration function needs its own line here.
void zvirata()
{
    livestock::registrujOknaRegistru();
    livestock::registrujOknaPohybu();
    livestock::registrujZuctovaniZvirat();
    livestock::registrujUcetniPredpis();
    livestock::registrujRocniPrevod();
    livestock::registrujProhlizeni();
    livestock::registrujUESkotu();
    livestock::registrujUEPrasat();
    livestock::registrujStajoveRegistry();
    livestock::registrujSeznamDokladu();
    livestock::registrujOpravy();
    livestock::registrujDoplneniHodnot();
    livestock::registrujSmazaniMesice();
    livestock::registrujKrmneDny();
    livestock::registrujDenikZvirat();
    livestock::registrujStatistikuPohybu();
    livestock::registrujZmenyOdpisu();
    livestock::registrujPolozkoveSeznamy();
    livestock::registrujPlanOdpisu();
    livestock::registrujRocniDanoveOdpisy();
}

// The objects from here down do their work in their constructors, during static initialisation;
// the lambdas run later, when a program is started. This one does not go through `program`:
// hlavniOkno returns an owning pointer, and release() passes the window on as the raw pointer the
// other lambdas also return.
const scenario::Registrar service("service", "Firma",
                                  [] { return service::hlavniOkno(framework::DirAplikace()).release(); });
// The first text is the registered name of the program and the second the folder it runs from, the
// same folder the window tests use for it. The lambda captures nothing, so it can be called
// repeatedly, and each call builds a new window.
const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return program<ledger::TForm1>(ucetnictvi); });
const scenario::Registrar invoicingProgram("invoicing", "Faktury", [] { return program<invoicing::TForm1>(faktury); });
const scenario::Registrar inventoryProgram("inventory", "Zasoby", [] { return program<inventory::TForm1>(zasoby); });
const scenario::Registrar assetsProgram("assets", "Inv_maj", [] { return program<assets::TForm1>(majetek); });
const scenario::Registrar livestockProgram("livestock", "Zvirata", [] { return program<livestock::TForm1>(zvirata); });
// Registered as `mzdy`, although its folder in the sources and its namespace are `payroll`. The
// payroll function already has the required signature and is passed directly, so windows added to
// it arrive here without a change to this file.
const scenario::Registrar payrollProgram("mzdy", "Wagix8",
                                         [] { return program<payroll::TForm1>(payroll::registrujVsechnaOkna); });

} // namespace
