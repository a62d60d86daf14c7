/*
 * Feeds payslip rows to spocitej_odvody() and checks the health, social and tax amounts it
 * returns. The fixture creates the March payslip and fills the input v with the rates; radek()
 * appends one row per call, and a test runs the calculation once its rows are in place. The module
 * number of a row decides which result it feeds: 62 is a health base, 87 the insurer, 61 a social
 * base and 9 a tax.
 */
#include "payroll/bankorders/levies.h"

#include "framework/base/numbers.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

class OdvodyTest : public ::testing::Test {
public:
    OdvodyTest() : mzdy(firma.mzdy())
    {
        zaloz_vyplatni_listinu(mzdy, 3, 2);
        v.mesic = 3;
        v.rok = 2026;
        v.procSocOrganizace = 25;
        v.procSoc2 = 24.8;
        v.procZdrav = 4.5;
        v.procZdrav2 = 9;
        v.slevaZamestnavatele = 0.05;
    }
    // The month goes both into the row and into the call that appends it, so the two cannot
    // differ; a caller working outside March has to pass it.
    void radek(int cislo, int modul, double hodnota, const QString &poznamka = {}, int sloupec = 0, int mesic = 3)
    {
        RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        pripojRadek(mzdy, mesic, r);
    }

    // firma has to stay above mzdy: members are built in the order of declaration and mzdy is
    // initialised from firma.mzdy().
    pt::Firma26 firma;
    db::Database mzdy;
    VstupOdvodu v;
};

} // namespace

TEST_F(OdvodyTest, HealthPerInsurerAndFindings)
{
    // Each base of an employee is rounded up by itself: 1 351 (451 + 900) and 2 701 (901 + 1 800),
    // where the sum rounded once would give 4 051 and the last base alone 2 701.
    radek(1, 62, 10001);
    radek(1, 62, 20001);
    radek(1, 87, 0, QStringLiteral("11 - ČPZP"));
    // Employee 4 has no module 87 row and employee 5 has one with an unusable note. Both give
    // findings, and their bases of 20 000 stay out of the totals. Employee 6 names an insurer that
    // is not known, yet is still counted.
    radek(4, 62, 20000);
    radek(5, 62, 20000);
    radek(5, 87, 0, QStringLiteral("xx"));
    radek(6, 62, 1000);
    radek(6, 87, 0, QStringLiteral("42"));
    const OdvodyZMezd o = spocitej_odvody(mzdy, v);
    ASSERT_EQ(o.pojistovny.size(), 5);
    EXPECT_EQ(o.pojistovny[0], QStringLiteral("Nebyla nalezena osobní data pro pracovníka č. 4."));
    EXPECT_EQ(o.pojistovny[1], QStringLiteral("Chyba osobních dat u pracovníka č. 5"));
    EXPECT_EQ(o.pojistovny[2], QStringLiteral("Nebyla nalezena osobní data pro pracovníka č. 5."));
    EXPECT_TRUE(o.pojistovny[3].startsWith(QStringLiteral("11 - Česká průmyslová zdravotní poj ")));
    EXPECT_TRUE(o.pojistovny[4].startsWith(QStringLiteral("42 - neznámá pojišťovna            ")));
    EXPECT_EQ(o.pojistovny[3].size(), 5 + 30 + 36);
    // Three amounts of 12 characters follow the 35 characters of code and name: 451 + 901 = 1 352,
    // 900 + 1 800 = 2 700, and their sum 4 052.
    EXPECT_EQ(o.pojistovny[3].mid(35), framework::cislo_na_text(12, 2, 1352) + framework::cislo_na_text(12, 2, 2700) +
                                           framework::cislo_na_text(12, 2, 4052));
    EXPECT_EQ(o.zdravZamestnanci, 451 + 901 + 45);
    // The employer pays the rounded total less the rounded employee share: 13.5 % of 10 001 is 1
    // 350.135, so 1 351 - 451 = 900. Rounding 9 % up by itself would give 901.
    EXPECT_EQ(o.zdravOrganizace, 900 + 1800 + 90);
    EXPECT_EQ(o.zdravCelkem, 1351 + 2701 + 135);
    EXPECT_TRUE(o.radekCelkemZdrav.startsWith(QStringLiteral("Celkem:")));
}

TEST_F(OdvodyTest, SocialInsuranceRateByMonthAndTheResultText)
{
    // The rate changes between June and July 2019: 25 % of 20 000 is 5 000, 24.8 % is 4 960.
    struct Pripad {
        int rok, mesic;
        double organizace;
    } pripady[] = {{2019, 6, 5000}, {2019, 7, 4960}, {2026, 3, 4960}};
    for (const Pripad &p : pripady) {
        zaloz_vyplatni_listinu(mzdy, p.mesic, 2);
        radek(1, 61, 20000, {}, 0, p.mesic);
        radek(1, 7, 1300, {}, 0, p.mesic);
        v.rok = p.rok;
        v.mesic = p.mesic;
        const OdvodyZMezd o = spocitej_odvody(mzdy, v);
        EXPECT_EQ(o.organizace, p.organizace) << p.rok << "/" << p.mesic;
        EXPECT_EQ(o.vysledek, 1300 + p.organizace);
        EXPECT_EQ(o.textVysledku, QStringLiteral("Organizace odvede sociální pojištění ve výši"));
    }
}

TEST_F(OdvodyTest, TaxesBenefitsAndACreditNote)
{
    radek(1, 9, 3000, QStringLiteral("Zálohová"));
    radek(2, 9, 500, QStringLiteral("srážková"));
    radek(3, 9, 700, QString());
    radek(1, 61, 1000);
    radek(1, 7, 71);
    radek(1, 4, 2000);
    radek(1, 5, 1001, {}, 20);
    radek(1, 90, 150);
    v.nastaveni.NahradaNemocSloupec = 20;
    v.nastaveni.KodSazbyPojistneho = 2;
    const OdvodyZMezd o = spocitej_odvody(mzdy, v);
    EXPECT_EQ(o.zalohova, 3000);
    EXPECT_EQ(o.srazkova, 500) << "a blank note counts in neither";
    // Module 4 enters whole; the 1 001 in column 20, set as NahradaNemocSloupec below the rows,
    // enters as 501, its half rounded up.
    EXPECT_EQ(o.karantena, 2000 + 501);
    // 24.8 % of 1 000 is 248, so the result is -2 182. Being negative, it switches the text to a
    // credit note and lowers the whole levy: 3 500 - 2 182 + 150 = 1 468.
    EXPECT_EQ(o.vysledek, 71 + 248 - 2501);
    EXPECT_EQ(o.textVysledku, QStringLiteral("Organizace vystaví dobropis na inkaso ve výši"));
    EXPECT_EQ(o.druhyPilir, 150);
    EXPECT_EQ(o.celkovyOdvod, 3500 + o.vysledek + 150);
    EXPECT_EQ(zprava_chybi_listina(3), QStringLiteral("Čisté mzdy za březen nenalezeny."));
}
