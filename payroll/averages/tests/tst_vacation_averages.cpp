/*
 * Tests the calculation of holiday averages directly on payroll tables, without a window. The
 * fixture has the payroll year and a folder for the year before, which supplies the proportional
 * part. The tests cover the memo lines that describe this part, the daily and hourly averages with
 * their storing on the cards, the rounding, and the messages about missing month tables. Three of
 * them start from the same second quarter written by druheCtvrtleti(), so a change of its numbers
 * changes their expected results.
 */
#include "payroll/averages/vacation_averages.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

class VacationAverages : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers of mzdy and loni use it, and members are
    // initialised in order of declaration.
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    QString loni = firma.tree().addCompany(QStringLiteral("FIRMA25")) + QStringLiteral("/Mzdy");

    static void radek(db::Database &d, int mesic, int cislo, int modul, int sloupec, double hodnota)
    {
        // Called before each row, also when the month's table exists already; rows written earlier
        // have to survive that, or the sums below would come out short.
        payroll::zaloz_vyplatni_listinu(d, mesic, 1);
        payroll::RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        payroll::pripojRadek(d, mesic, r);
    }
    double karta(int cislo, const QString &pole)
    {
        // A column name cannot be a bound parameter, so it is put into the text; the employee
        // number is bound.
        return mzdy.scalar(QStringLiteral("SELECT %1 FROM Os_karty WHERE Cislo = :c").arg(pole), {{QStringLiteral("c"), cislo}})
            .toDouble();
    }
    // The second quarter of employee 1: 36 000 of ticked columns, 3 days not worked.
    void druheCtvrtleti()
    {
        // Per month 10000 + 2000 = 12000 in columns 1 and 3, over three months 36000.
        for (int m = 4; m <= 6; ++m) {
            radek(mzdy, m, 1, 1, 1, 10000);
            radek(mzdy, m, 1, 1, 3, 2000);
            radek(mzdy, m, 1, 1, 2, 7777); // not ticked
            // Module 51 carries the days and module 53 the hours, which add up to 60 and 480 for
            // the quarter.
            radek(mzdy, m, 1, 51, 0, 20);
            radek(mzdy, m, 1, 53, 0, 160);
        }
        // Module 52 carries days not worked; they are taken off a typed fund of days.
        radek(mzdy, 5, 1, 52, 0, 3);
        radek(mzdy, 5, 2, 1, 2, 5000); // employee 2 has no ticked column
    }
};

TEST_F(VacationAverages, MemoLines)
{
    const QString koren = firma.tree().dataRoot();
    struct Pripad {
        QString radek;
        bool platny;
    };
    // A line reads month, column, numerator/denominator and folder, two digits for each number.
    // Blank lines and a line without a folder are accepted. Refused are a letter among the digits,
    // a zero denominator, month 13, a wrong separator, and a folder that lies outside the data
    // root or climbs out of it.
    const Pripad pripady[] = {
        {QString(), true},
        {QStringLiteral("   "), true},
        {QStringLiteral("12 05 01/12 ") + loni, true},
        {QStringLiteral("12 05 01/12 FIRMA25\\Mzdy\\"), true},
        {QStringLiteral("12 05 01/12"), true},
        {QStringLiteral("12 05 0a/12 ") + loni, false},
        {QStringLiteral("12 05 01/00 ") + loni, false},
        {QStringLiteral("13 05 01/12 ") + loni, false},
        {QStringLiteral("12-05 01/12 ") + loni, false},
        {QStringLiteral("12 05 01/12 /etc"), false},
        {QStringLiteral("12 05 01/12 FIRMA25/../../.."), false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.radek.toStdString());
        EXPECT_EQ(payroll::rozeber_radek_pomerne_casti(p.radek, koren).has_value(), p.platny);
    }
    // Extra spaces around the folder are dropped, and the parsed folder ends with a slash although
    // none was typed.
    const auto r = payroll::rozeber_radek_pomerne_casti(QStringLiteral("12 05 01/12  FIRMA25/Mzdy "), koren);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mesic, 12);
    EXPECT_EQ(r->sloupec, 5);
    EXPECT_EQ(r->citatel, 1);
    EXPECT_EQ(r->jmenovatel, 12);
    EXPECT_TRUE(r->slozka.endsWith(QStringLiteral("FIRMA25/Mzdy/")));

    for (const QString &spatny : {QStringLiteral("12 05 0x/12 ") + loni, QStringLiteral("12 05 01/12 /tmp"),
                                  QStringLiteral("12 05 01/00 ") + loni})
        EXPECT_EQ(payroll::chyby_pomerne_casti({spatny}, koren),
                  QStringLiteral("POM. ČÁST: chybně zadaný údaj na řádku 1\n"));
    // Empty lines pass but still count, so the faulty second line is reported as 2. The third has
    // no folder and is accepted.
    EXPECT_EQ(payroll::chyby_pomerne_casti({QString(), QStringLiteral("x"), QStringLiteral("12 05 01/12")}, koren),
              QStringLiteral("POM. ČÁST: chybně zadaný údaj na řádku 2\n"));
}

TEST_F(VacationAverages, QuarterFromWorkingDaysAndProportionalPart)
{
    druheCtvrtleti();
    payroll::ZadaniPrumeruNaDovolenou z;
    z.od = 4;
    z.do_ = 6;
    z.sloupce = {1, 3};
    // With a typed fund the days are 21 - 3 = 18 and the hours 18 * 8 = 144, so the average is
    // 36000 / 18 = 2000 a day or 36000 / 144 = 250 an hour. The 60 days and 480 hours from the
    // payslips are not used.
    z.fondDni = 21;
    z.hodinDenne = 8;
    z.filtr.cisloDo = 2;

    auto v = payroll::spocitej_prumery_na_dovolenou(mzdy, z, firma.tree().dataRoot());
    // Employee 2 passes the filter but has money in an unticked column only, so no result is
    // returned for that number.
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].cislo, 1);
    EXPECT_DOUBLE_EQ(v[0].zaklad, 36000);
    EXPECT_DOUBLE_EQ(v[0].dny, 18);
    EXPECT_DOUBLE_EQ(v[0].hodiny, 144);
    EXPECT_DOUBLE_EQ(v[0].denni, 2000);
    EXPECT_DOUBLE_EQ(v[0].hodinovy, 250);
    EXPECT_DOUBLE_EQ(v[0].denniZHodinoveho, 2000);

    // One twelfth of last December's column 5, stored into the second quarter.
    db::Database minulyRok(loni);
    radek(minulyRok, 12, 1, 1, 5, 12000);
    z.pomernaCast = {QStringLiteral("12 05 01/12 ") + loni};
    z.ctvrtletiKZapisu = 2;
    // Values that a calculation would not give: they show which cards the storing resets and which
    // it leaves alone.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET PdovD2akt = 5, PdovH2akt = 5 WHERE Cislo IN (2, 3)"));
    v = payroll::spocitej_prumery_na_dovolenou(mzdy, z, firma.tree().dataRoot());
    ASSERT_EQ(v.size(), 1u);
    // 12000 * 1 / 12 = 1000, so the base grows to 37000.
    EXPECT_DOUBLE_EQ(v[0].pomernaCast, 1000);
    EXPECT_DOUBLE_EQ(v[0].celkem, 37000);
    EXPECT_DOUBLE_EQ(v[0].denni, 2055.56);
    EXPECT_DOUBLE_EQ(v[0].hodinovy, 256.94);
    // The hourly average is rounded before it is multiplied: 37000 / 144 gives 256.94, and 256.94
    // * 8 = 2055.52. The direct daily average is 37000 / 18 = 2055.56.
    EXPECT_DOUBLE_EQ(v[0].denniZHodinoveho, 2055.52);
    // The card receives the daily average derived from the hourly one, 2055.52, and not 2055.56.
    EXPECT_DOUBLE_EQ(karta(1, QStringLiteral("PdovD2akt")), 2055.52);
    EXPECT_DOUBLE_EQ(karta(1, QStringLiteral("PdovH2akt")), 256.94);
    EXPECT_DOUBLE_EQ(karta(1, QStringLiteral("PdovH1akt")), 240.55); // other quarters stay
    EXPECT_DOUBLE_EQ(karta(2, QStringLiteral("PdovD2akt")), 0);      // in the filter without a base
    EXPECT_DOUBLE_EQ(karta(2, QStringLiteral("PdovH2akt")), 0);
    EXPECT_DOUBLE_EQ(karta(3, QStringLiteral("PdovD2akt")), 5);      // outside the filter
}

TEST_F(VacationAverages, SummedDaysHoursAndRounding)
{
    druheCtvrtleti();
    db::Database d(loni);
    // Two halves of a crown round to one crown together, not to 0 + 0 line by line.
    radek(d, 11, 1, 1, 5, 1);
    payroll::ZadaniPrumeruNaDovolenou z;
    z.od = 4;
    z.do_ = 6;
    z.sloupce = {1, 3};
    // Each of the two lines gives 1 * 1 / 2 = 0.5; the blank line between them adds nothing.
    z.pomernaCast = {QStringLiteral("11 05 01/02 ") + loni, QString(), QStringLiteral("11 05 01/02 ") + loni};
    // No fund typed: days 60 and hours 480 from the payslips; card 1 works 40 hours a week.
    auto v = payroll::spocitej_prumery_na_dovolenou(mzdy, z, firma.tree().dataRoot());
    ASSERT_EQ(v.size(), 1u);
    EXPECT_DOUBLE_EQ(v[0].pomernaCast, 1);
    EXPECT_DOUBLE_EQ(v[0].dny, 60);
    EXPECT_DOUBLE_EQ(v[0].hodiny, 480);
    EXPECT_DOUBLE_EQ(v[0].denni, 600.02);   // 36001 / 60 = 600.0166
    EXPECT_DOUBLE_EQ(v[0].hodinovy, 75);    // 36001 / 480 = 75.0020
    EXPECT_DOUBLE_EQ(v[0].denniZHodinoveho, 600); // tpd 40 / 5 = 8 hours

    // A fund not above the days not worked gives no average: no division by zero, nothing negative.
    z.pomernaCast.clear();
    // Funds of 3 and 2 days less 3 not worked leave 0 and -1. The result row is still returned
    // with that number of days, while the averages are 0.
    for (int fond : {3, 2}) {
        z.fondDni = fond;
        v = payroll::spocitej_prumery_na_dovolenou(mzdy, z, firma.tree().dataRoot());
        ASSERT_EQ(v.size(), 1u);
        EXPECT_DOUBLE_EQ(v[0].dny, fond - 3);
        EXPECT_DOUBLE_EQ(v[0].denni, 0);
        EXPECT_DOUBLE_EQ(v[0].hodinovy, 0);
        EXPECT_DOUBLE_EQ(v[0].denniZHodinoveho, 0);
    }
}

TEST_F(VacationAverages, MissingTablesAndTitle)
{
    druheCtvrtleti();
    // Months 5 and 6 exist and are not mentioned. Last year's folder exists without a table for
    // month 12, which is reported with the number of the memo line.
    EXPECT_EQ(payroll::chybejici_listiny_prumeru(mzdy, 5, 7, {QStringLiteral("12 05 01/12 ") + loni}, firma.tree().dataRoot()),
              QStringLiteral("Nebyl nalezen soubor \"LISTIN07.DB\".\nPOM.ČÁST, ř.1: Nelezen soubor \"LISTIN12.DB\".\n"));
    EXPECT_EQ(payroll::chybejici_listiny_prumeru(mzdy, 4, 6, {}, firma.tree().dataRoot()), QString());
    EXPECT_EQ(payroll::titulek_prumeru_na_dovolenou(4, 6, 2026),
              QStringLiteral("PRŮMĚR  NA  DOVOLENOU  -  duben  až  červen 2026"));
    // When the period starts and ends in the same month, the title names it once.
    EXPECT_EQ(payroll::titulek_prumeru_na_dovolenou(5, 5, 2026), QStringLiteral("PRŮMĚR  NA  DOVOLENOU  -  květen 2026"));
}

} // namespace
