// The payroll's main window over FIRMA25 (the payroll year 2025, built from FIRMA26's data) with
// a March pay list of two insured employees, one of them with the employer's discount.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/premiums/premium_forms.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/db/db.h"

#include <QDir>

namespace {

// `cislo` counts from 1 and also picks the card that supplies the name: employee 1 takes at(0). A
// number without a card would be out of range.
void radek(db::Database &mzdy, int cislo, int modul, double hodnota, const QString &poznamka)
{
    payroll::RadekListiny r;
    r.Mesic = 3;
    r.Cislo_pracovnika = cislo;
    r.Modul = modul;
    r.Hodnota = hodnota;
    r.Poznamka = poznamka;
    r.Jmeno = pt::kartyFirmy26().at(cislo - 1).Jmeno;
    r.Prijmeni = pt::kartyFirmy26().at(cislo - 1).Prijmeni;
    r.Mod_sl = modul * 100;
    payroll::pripojRadek(mzdy, 3, r);
}

QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA25");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    db::Database mzdy(firma + QStringLiteral("/Mzdy"));
    // The March list is set up before the rows are appended to it.
    payroll::zaloz_vyplatni_listinu(mzdy, 3, 2);
    // Module 61 rows give both employees a base, 20000 and 10000.5, one with a fraction; the
    // module 70 row belongs to the first employee alone.
    radek(mzdy, 1, 61, 20000, QStringLiteral("1 "));
    radek(mzdy, 2, 61, 10000.5, QStringLiteral("1 "));
    radek(mzdy, 1, 70, 20000, QStringLiteral("a "));
    payroll::registrujPrehledPojistneho();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    // The preview is a child of the main window and is deleted with it; the main window has no
    // parent and passes to the caller.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
