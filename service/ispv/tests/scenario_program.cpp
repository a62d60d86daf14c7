// The service program over FIRMA24 whose payroll folder holds the month tables of 2024, two
// employees with payslip rows in January and one without any, and an ISP_1.txt that gives every
// source but rows 1, 2, 16, 17 and 18. The second program has the result table of the golden
// batch instead, one birth year wrong, with complete sources and employer data.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "ledger/journal/setup.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "service/app/main_form.h"
#include "service/ispv/sources.h"

#include "isp_rows.h"

#include <QDir>

namespace {
// Prepares everything on disk before the main window is created, as the window is given only the
// application folder.
QWidget *sMzdami()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    for (const char *a : {"Ucet", "Mzdy"})
        QDir().mkpath(firma + QLatin1Char('/') + QLatin1String(a));
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    ledger::zaloz_firmu(ucet);
    ledger::zapisFiremniUdaje(ucet, {QStringLiteral("Základní škola Horní Dolní"), {}, {}, {}, {}});

    const QString slozka = firma + QStringLiteral("/Mzdy");
    db::Database mzdy(slozka);
    if (!mzdy.tableExists(QStringLiteral("Os_karty")))
        mzdy.createTable(payroll::tabulky::os_karty());
    payroll::tabulky::zaloz_nahrady(mzdy);
    for (int m = 1; m <= 12; ++m) {
        payroll::zaloz_hrube_mzdy(mzdy, m);
        payroll::zaloz_vyplatni_listinu(mzdy, m, 1);
    }
    // The card table may already exist from an earlier start, so it is emptied to leave exactly
    // the three cards inserted below.
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
    for (int c = 1; c <= 3; ++c) {
        mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, Jmeno, pomer_od) VALUES (:c, :p, 'Jana', :od)"),
                  {{QStringLiteral("c"), c}, {QStringLiteral("p"), QStringLiteral("Učitelka %1").arg(c)},
                   {QStringLiteral("od"), QDate(2019, 9, 1)}});
        if (c == 3)
            continue;
        payroll::RadekListiny r;
        r.Mesic = 1;
        r.Cislo_pracovnika = c;
        r.Modul = 1;
        r.Sloupec = 1;
        r.Hodnota = 30000;
        payroll::pripojRadek(mzdy, 1, r);
    }
    // The defaults bring the list to its full 73 entries, which the assignments by index below
    // depend on.
    service::ispv::Zdroje z;
    service::ispv::vychoziZdroje(z);
    for (int r = 1; r <= service::ispv::kPocetRadku; ++r)
        if (service::ispv::polozka(r).uzivatelsky)
            z[r - 1] = (r <= 2 || (r >= 16 && r <= 18)) ? QString() : QStringLiteral("X");
    // Row 30, the total pay, gets a real source instead of X. This must follow the loop, which
    // would overwrite it.
    z[29] = QStringLiteral("VL01");
    service::ispv::zapisZdroje(slozka, z);
    return new service::TForm1(framework::DirAplikace());
}

// Creates no cards or month tables itself: the result table is filled directly, as if a run had
// already finished.
QWidget *sVysledky()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    for (const char *a : {"Ucet", "Mzdy"})
        QDir().mkpath(firma + QLatin1Char('/') + QLatin1String(a));
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    ledger::zaloz_firmu(ucet);
    const QString slozka = firma + QStringLiteral("/Mzdy");
    db::Database mzdy(slozka);
    // The year 1900 replaces the default 1975 for employee 3, the single value that differs from
    // the golden rows.
    ispv_test::naplnIsp(mzdy, 1900);
    service::ispv::Zdroje z;
    service::ispv::vychoziZdroje(z);
    for (int r = 1; r <= service::ispv::kPocetRadku; ++r)
        if (service::ispv::polozka(r).uzivatelsky)
            z[r - 1] = QStringLiteral("X");
    // The loop has put X into rows 1 and 2 as well, which their own checks refuse. With 12 months
    // and a pair of numbers in place, the whole list passes.
    z[0] = QStringLiteral("12");
    z[1] = QStringLiteral("123/4567");
    service::ispv::zapisZdroje(slozka, z);
    service::ispv::zapisZamestnavatele(slozka, ispv_test::zamestnavatel());
    return new service::TForm1(framework::DirAplikace());
}

// The builders are handed over as functions under the scenario's name and are not called at this
// point.
const scenario::Registrar program("service_ispv", "Firma", sMzdami);
const scenario::Registrar vysledky("service_ispv_davka", "Firma", sVysledky);
} // namespace
