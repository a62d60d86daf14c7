// The payroll's main window over FIRMA26 with a computed March: one employee's salary of 20 000 Kč
// and the prescriptions that post it ("mzdy"), or the golden March of four employees ("mzdy_brezen").
#include "payroll/testing/golden_march.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/control/closed_months_form.h"
#include "payroll/posting/posting_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

namespace {
// Makes the agenda folders before naplnFirmu26 fills the company, and returns the company's path.
QString zalozFirmu26()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    return firma;
}

// The preview window gets the main window as its parent, so no pointer to it is kept here.
QWidget *hlavniOkno()
{
    payroll::registrujZuctovaniMezd();
    payroll::registrujOknaRidicichSouboru();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Writes the control record, the prescriptions and the computed rows for March directly, so the
// posting can be tried without running the wage calculation.
QWidget *spust()
{
    const QString slozka = zalozFirmu26() + QStringLiteral("/Mzdy");
    db::Database mzdy(slozka);
    payroll::VetaRidiciMzdy rid;
    rid.nacti(payroll::souborRidiciMzdy(slozka));
    // Bounds 0 to 17 become columns 1 to 18. The gross range is then columns 1 to 2, which covers
    // the salary in column 2, and the payout is column 18.
    for (int i = 0; i < 18; ++i)
        rid.setModul(i, i + 1);
    rid.setProcSoc(1, 24.8);
    // A prescription takes 8 bytes, and byte 4 is its credit account. The loop relies on the four
    // lying one after another from soc_prac: the employee's post 331 to 336, the employer's 524 to
    // 336.
    for (int i = 0; i < 4; ++i) {
        const int su[4] = {331, 524, 331, 524};
        rid.zaznam().setI16(payroll::veta_ridici_mzdy::soc_prac + 8 * i, qint16(su[i]));
        rid.zaznam().setI16(payroll::veta_ridici_mzdy::soc_prac + 8 * i + 4, 336);
    }
    rid.uloz(payroll::souborRidiciMzdy(slozka));
    // Emptied first, so that the two rows inserted below are the only prescriptions.
    mzdy.exec(QStringLiteral("DELETE FROM Uctuj_hr"));
    mzdy.exec(QStringLiteral("DELETE FROM Uctuj_ci"));
    mzdy.exec(QStringLiteral("INSERT INTO Uctuj_hr (Sloupec, U1z, U2z, U3z, U4z, U1c, U2c, U3c, U4c) VALUES (2, 521, 1, 331, 0, 523, 1, 366, 0)"));
    mzdy.exec(QStringLiteral("INSERT INTO Uctuj_ci (Sloupec, U1, U2, U3, U4, U5, U6, U7, U8) VALUES (18, 331, 0, 0, 0, 221, 0, 0, 0)"));
    payroll::zaloz_hrube_mzdy(mzdy, 3);
    payroll::zaloz_vyplatni_listinu(mzdy, 3, 1);
    payroll::RadekHrubych h;
    h.Mesic = 3;
    h.Cislo_pracovnika = 1;
    h.Modul = 1;
    h.Sloupec = 2;
    h.Kc_cel = 20000;
    payroll::pripojRadek(mzdy, 3, h);
    // Fixes the month and the employee, so the calls below differ just in module, column, value
    // and note.
    auto radek = [&mzdy](int modul, int sloupec, double hodnota, const QString &poznamka) {
        payroll::RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = 1;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        payroll::pripojRadek(mzdy, 3, r);
    };
    // The 79 spaces put the digits at characters 80 to 89 of the note; changing the padding would
    // move them.
    radek(89, 0, 0, QString(79, QLatin1Char(' ')) + QStringLiteral("0100101000"));
    radek(2, 3, 20000, {});
    radek(14, 18, 17000, {});
    radek(61, 0, 20000, {});
    return hlavniOkno();
}

QWidget *spustZlatyBrezen()
{
    pt::zalozZlatyBrezen(framework::globals().DirDataRoot, framework::globals().DirSablony);
    return hlavniOkno();
}

// Constructing these static objects registers both scenarios under their names before main runs.
const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
const scenario::Registrar goldenMarch("mzdy_brezen", "Wagix8", [] { return spustZlatyBrezen(); });
} // namespace
