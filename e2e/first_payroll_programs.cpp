// The service program, the payroll and the ledger as their main() starts them, with nothing
// prepared: the script makes the data root and the company itself.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/books/register.h"
#include "ledger/check/register.h"
#include "ledger/registers/register.h"
#include "payroll/app/main_form.h"
#include "payroll/averages/vacation_form.h"
#include "payroll/bankorders/bank_orders_form.h"
#include "payroll/columns/register.h"
#include "payroll/control/closed_months_form.h"
#include "payroll/employees/list_form.h"
#include "payroll/employer_report/mapping_window.h"
#include "payroll/employer_report/register_window.h"
#include "payroll/fixed/fixed_items_form.h"
#include "payroll/grosswages/gross_form.h"
#include "payroll/jmhz/register.h"
#include "payroll/payslip/pay_form.h"
#include "payroll/posting/machine_form.h"
#include "payroll/posting/posting_form.h"
#include "payroll/posting/prescriptions_form.h"
#include "payroll/premiums/premium_forms.h"
#include "payroll/prints/item_statistics_form.h"
#include "payroll/prints/runs_form.h"
#include "payroll/registers/register.h"
#include "payroll/settings/settings_form.h"
#include "payroll/yearend/tax_settlement_form.h"
#include "payroll/yearend/transfer_form.h"
#include "service/app/program.h"

namespace {

// As payroll/main.cpp registers them.
void mzdy()
{
    payroll::registrujOknaRidicichSouboru();
    payroll::registrujNastaveniMezd();
    payroll::registrujOknaSloupcu();
    payroll::registrujOknaRegistru();
    payroll::registrujFixniPolozky();
    payroll::registrujPracovniky();
    payroll::registrujHrubeMzdy();
    payroll::registrujVypocetVyplat();
    payroll::registrujZuctovaniMezd();
    payroll::registrujZuctovaniMechanizace();
    payroll::registrujUcetniPredpis();
    payroll::registrujBankovniPrikazy();
    payroll::registrujZakladniMesicniChody();
    payroll::registrujPolozkovouStatistiku();
    payroll::registrujPrumery();
    payroll::registrujRocniZuctovani();
    payroll::registrujRocniPrevod();
    payroll::registrujRegistraceCssz();
    payroll::registrujPrehledPojistneho();
    payroll::registrujMesicniHlaseni();
    payroll::registrujNastaveniMH();
}

void ucetnictvi()
{
    ledger::registerBookWindows();
    ledger::registerRegisterWindows();
    ledger::registerCheckWindows();
}

template <class Hlavni> QWidget *program(void (*registruj)())
{
    registruj();
    auto *hlavni = new Hlavni(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar service("service", "Firma",
                                  [] { return service::hlavniOkno(framework::DirAplikace()).release(); });
const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return program<payroll::TForm1>(mzdy); });
const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return program<ledger::TForm1>(ucetnictvi); });

} // namespace
