// The payroll's main window over FIRMA26 with the pay computation: one employee on a March salary
// of 30 000 Kč and the payslips of an earlier run.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/payslip/pay_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

namespace {
// Builds the company on disk first and the window last: folders, fixture data, one trimmed
// employee, the settings file, the month's tables, then the registration of the computation and
// the main window.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    const QString slozka = firma + QStringLiteral("/Mzdy");
    db::Database mzdy(slozka);
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty WHERE Cislo <> 1"));
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Staly_plat = 30000, Clenstvi_OS = 0"));
    // rid holds the settings in memory; the columns, salary column 1 and both social rates reach
    // the disk with uloz below.
    payroll::VetaRidiciMzdy rid;
    rid.nacti(payroll::souborRidiciMzdy(slozka));
    for (int i = 0; i < 18; ++i)
        rid.setModul(i, i + 1);
    rid.zaznam().setU8(payroll::veta_ridici_mzdy::staly_plat_sl, 1);
    rid.setProcSoc(0, 7.1);
    rid.setProcSoc(1, 24.8);
    rid.uloz(payroll::souborRidiciMzdy(slozka));
    // The computation refuses a month without gross wages, so March gets its table here.
    payroll::zaloz_hrube_mzdy(mzdy, 3);
    payroll::zaloz_vyplatni_listinu(mzdy, 3, 1);
    payroll::RadekListiny stary;
    stary.Cislo_pracovnika = 1;
    // A module 14 row makes March look already paid, so opening the computation asks whether to
    // replace the old payslips.
    stary.Modul = 14;
    payroll::pripojRadek(mzdy, 3, stary);
    payroll::registrujVypocetVyplat();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
