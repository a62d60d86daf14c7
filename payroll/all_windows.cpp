/*
 * Gathers the payroll's window registrations into a single call, so that a caller needs to know
 * just one function instead of a header for each window. A new window needs its include and its
 * call added here.
 */
#include "payroll/all_windows.h"

#include "payroll/averages/vacation_form.h"
#include "payroll/bankorders/bank_orders_form.h"
#include "payroll/columns/register.h"
#include "payroll/control/closed_months_form.h"
#include "payroll/employees/list_form.h"
#include "payroll/employer_report/mapping_window.h"
#include "payroll/employer_report/register_window.h"
#include "payroll/fixed/fixed_items_form.h"
#include "payroll/grosswages/gross_form.h"
#include "payroll/insurers/notification_form.h"
#include "payroll/jmhz/register.h"
#include "payroll/payslip/pay_form.h"
#include "payroll/pensions/pension_form.h"
#include "payroll/posting/machine_form.h"
#include "payroll/posting/posting_form.h"
#include "payroll/posting/prescriptions_form.h"
#include "payroll/premiums/premium_forms.h"
#include "payroll/prints/credit_sheet_form.h"
#include "payroll/prints/item_statistics_form.h"
#include "payroll/prints/pay_browse_form.h"
#include "payroll/prints/runs_form.h"
#include "payroll/prints/summary_statistics_form.h"
#include "payroll/prints/wage_sheets_form.h"
#include "payroll/registers/register.h"
#include "payroll/settings/settings_form.h"
#include "payroll/yearend/tax_settlement_form.h"
#include "payroll/yearend/transfer_form.h"

namespace payroll {

// The calls run in the order written, take no arguments and report nothing back. An exception from
// one of them would leave the later ones unregistered.
void registrujVsechnaOkna()
{
    registrujOknaRidicichSouboru();
    registrujNastaveniMezd();
    registrujOknaSloupcu();
    registrujOknaRegistru();
    registrujFixniPolozky();
    registrujPracovniky();
    registrujHrubeMzdy();
    registrujVypocetVyplat();
    registrujZuctovaniMezd();
    registrujZuctovaniMechanizace();
    registrujUcetniPredpis();
    registrujBankovniPrikazy();
    registrujZakladniMesicniChody();
    registrujPolozkovouStatistiku();
    registrujSumarniStatistiku();
    registrujProhlizeniMezd();
    registrujMzdoveListy();
    registrujZapoctoveListy();
    registrujPrumery();
    registrujRocniZuctovani();
    // This resolves to the function in namespace payroll. The livestock program has one of the
    // same name in its own namespace, so the call must stay inside this one or be qualified.
    registrujRocniPrevod();
    registrujRegistraceCssz();
    registrujPrehledPojistneho();
    registrujMesicniHlaseni();
    registrujNastaveniMH();
    registrujPojistovny();
    registrujPenzijniFondy();
}

} // namespace payroll
