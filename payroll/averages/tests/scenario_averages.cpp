// The payroll's main window over FIRMA26 with the averages: one employee with 12 000 Kč a month
// in April to June 2026 and 3 days not worked.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/averages/vacation_form.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

namespace {
// Builds the company data on disk first and the main window last. The other cards are deleted so
// that employee 1 is the one person left to average.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    const QString slozka = firma + QStringLiteral("/Mzdy");
    db::Database mzdy(slozka);
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty WHERE Cislo <> 1"));
    payroll::VetaRidiciMzdy rid;
    // The control file is loaded before it is saved, so the change touches just the two bounds,
    // which make columns 1 and 2 the range of module 1.
    rid.nacti(payroll::souborRidiciMzdy(slozka));
    rid.setModul(0, 1);
    rid.setModul(1, 2);
    rid.uloz(payroll::souborRidiciMzdy(slozka));
    for (int m = 4; m <= 6; ++m) {
        payroll::zaloz_vyplatni_listinu(mzdy, m, 1);
        payroll::RadekListiny r;
        r.Mesic = m;
        r.Cislo_pracovnika = 1;
        r.Modul = 1;
        r.Sloupec = 1;
        r.Hodnota = 12000;
        payroll::pripojRadek(mzdy, m, r);
        // The same record is reused, so month, employee and column carry over from the pay row.
        // Only May gets 3; April and June get a row with 0.
        r.Modul = 52;
        r.Hodnota = m == 5 ? 3 : 0;
        payroll::pripojRadek(mzdy, m, r);
    }
    payroll::registrujPrumery();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
