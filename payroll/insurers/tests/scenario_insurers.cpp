// The payroll's main window over the golden March of FIRMA26 with two more cards: a temporary
// worker of insurer 1 with income but no health base, and one who came on 1.3. and left on 31.3.
#include "payroll/testing/golden_march.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/control/closed_months_form.h"
#include "payroll/insurers/notification_form.h"
#include "payroll/prints/runs_form.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

namespace {

// The cards and payslip rows are written before the main window is created, so whatever it loads
// already includes them.
QWidget *spust()
{
    const QString koren = framework::globals().DirDataRoot;
    pt::zalozZlatyBrezen(koren, framework::globals().DirSablony);
    db::Database mzdy(koren + QStringLiteral("/FIRMA26/Mzdy"));
    payroll::OsobniKarta brigadnik = pt::osoba(21);
    brigadnik.Prijmeni = QStringLiteral("Brigádník");
    payroll::osobniKarty().insert(mzdy, brigadnik);
    // Income goes in under modules 2 and 6 only. With no row of module 62, which carries the base
    // in the insured list tests, this worker has no health base.
    for (const auto &[modul, kc] : {std::pair{2, 3000.0}, std::pair{6, 3000.0}}) {
        payroll::RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = 21;
        r.Prijmeni = brigadnik.Prijmeni;
        r.Jmeno = brigadnik.Jmeno;
        r.Modul = modul;
        r.Hodnota = kc;
        payroll::pripojRadek(mzdy, 3, r);
    }
    payroll::OsobniKarta mesic = pt::osoba(22);
    mesic.Prijmeni = QStringLiteral("Březnový");
    // Both dates fall in March, so a notice for month 3 has a "P" row and an "O" row for this
    // card.
    mesic.pomer_od = QDate(2026, 3, 1);
    mesic.pomer_do = QDate(2026, 3, 31);
    // With street and postcode empty, the address is the town alone, without a separator.
    mesic.Ulice.clear();
    mesic.PSC.clear();
    mesic.Bydliste = QStringLiteral("Jihlava");
    payroll::osobniKarty().insert(mzdy, mesic);

    payroll::registrujOknaRidicichSouboru();
    payroll::registrujZakladniMesicniChody();
    payroll::registrujPojistovny();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    // The main window is the parent and destroys the preview with itself, so no pointer is kept.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Constructing this static object registers the scenario; the lambda puts off building the data
// until it is called.
const scenario::Registrar pojistenci("mzdy_pojistenci", "Wagix8", [] { return spust(); });

} // namespace
