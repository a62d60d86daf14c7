/*
 * Gives the tests a March pay list and employee cards that hold only what a test adds with radek()
 * and karta(), and a check of a finished 2025 file against its schema. The constructor clears the
 * data first, so expected sums depend on the test's own rows.
 */
#pragma once
// What the premium overview tests share: FIRMA26's payroll folder with the month's pay list
// emptied and the cards replaced by the test's own.
#include "framework/testing/fixture.h"
#include "framework/testing/xmllint.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/db/db.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace prt {

class Listina : public ::testing::Test {
public:
    Listina() : mzdy(firma.mzdy())
    {
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
        payroll::zaloz_vyplatni_listinu(mzdy, 3, 2);
    }

    // Adds one row for month 3. Mod_sl combines module and column, so 61 with column 0 gives 6100
    // and with column 4 gives 6104.
    void radek(int cislo, int modul, double hodnota, const QString &poznamka = {}, int sloupec = 0,
               const QString &jmeno = {}, const QString &prijmeni = {})
    {
        payroll::RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        r.Jmeno = jmeno;
        r.Prijmeni = prijmeni;
        r.Mod_sl = modul * 100 + sloupec;
        payroll::pripojRadek(mzdy, 3, r);
    }
    // The default null `konec` means employment without an end.
    void karta(int cislo, const QDate &konec = {}, const QDate &narozen = QDate(1990, 5, 17), double tpd = 40,
               const QString &rc = QStringLiteral("900517/1234"))
    {
        payroll::OsobniKarta k = pt::osoba(cislo);
        k.pomer_do = konec;
        k.narozen = narozen;
        k.tpd = tpd;
        k.rc = rc;
        db::Inserter<payroll::OsobniKarta>(payroll::osobniKarty(), mzdy).insert(k);
    }

    // Must stay declared before mzdy, which is opened from it and has to be destroyed first.
    pt::Firma26 firma;
    db::Database mzdy;
};

// A missing schema is reported as such, so it is not mistaken for a rejected file.
inline ::testing::AssertionResult platiPvpoj25(const QString &soubor)
{
    const QString xsd = zt::sourcePath(QStringLiteral("templates/Sablony/schemata/cssz/pvpoj25-standalone/PVPOJ25.xsd"));
    if (!QFileInfo::exists(xsd))
        return ::testing::AssertionFailure() << "schema missing: " << xsd.toStdString();
    return zt::xmllintPrijal({QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, soubor});
}

} // namespace prt
