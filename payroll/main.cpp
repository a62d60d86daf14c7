/*
 * Starts the payroll program: it registers the program's windows one group after another and then
 * hands control to the framework, which gets a function that builds the main window. The windows
 * register themselves, so main() knows only their registration functions. A new window needs its
 * header here and its call before runProgram.
 */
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

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    // The registrations come before runProgram, so the handlers are in place by the time the main
    // window exists.
    payroll::registrujOknaRidicichSouboru();
    payroll::registrujNastaveniMezd();
    payroll::registrujOknaSloupcu();
    payroll::registrujOknaRegistru();
    payroll::registrujFixniPolozky();
    payroll::registrujPracovniky();
    payroll::registrujHrubeMzdy();
    // Ties the pay run to the action acVypocetVyplat; the checks before its window opens are part
    // of that handler.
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
    // The main window is built inside the function and not here, because Qt allows no widget
    // before the application object exists. The result becomes the exit code of the process.
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Mzdy"), [] {
        auto hlavni = std::make_unique<payroll::TForm1>();
        // The program's one preview window, released with the main window.
        new framework::TFUsrPrev(hlavni.get());
        // Returning moves the pointer but not the window, so the preview window's parent stays
        // valid.
        return hlavni;
    });
}
