/*
 * Checks the depreciation functions against fixed amounts, with 2024 as the open year. The
 * builders ucetni and danovy fill a record with a price, an accumulated sum and an entry date, and
 * the tests add a group, a percentage or a month to steer the code into one branch. The table
 * tests run the function on each record and compare its fields, reading an empty one as -1 so that
 * it cannot pass for a zero.
 */
#include "assets/odpisy/asset_depreciation.h"
#include "assets/odpisy/odpisy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace assets::odpisy;
using assets::Majetek;

constexpr int kRok = 2024;

// Month amounts 1..12 as plain numbers, for comparing with a table row.
std::vector<double> mesice(const std::array<assets::Udaj, 13> &a)
{
    std::vector<double> v;
    for (int k = 1; k <= 12; ++k)
        v.push_back(a[size_t(k)].value_or(-1));
    return v;
}

// Writes a year as runs of equal months; the counts of a row have to add up to 12 to match mesice.
std::vector<double> rada(std::initializer_list<std::pair<int, double>> useky)
{
    std::vector<double> v;
    for (auto [pocet, hodnota] : useky)
        v.insert(v.end(), size_t(pocet), hodnota);
    return v;
}

// With the default entry in January 2020 the asset is held through all of the open year and the
// plan covers twelve months.
Majetek ucetni(double cena, double opravky, double procento, int rokZarazeni = 2020, int mesicZarazeni = 1)
{
    Majetek m;
    m.Nazev = QStringLiteral("Stroj");
    m.Vstupni_cena_ucetni_11 = cena;
    m.Opravky_ucetni_11 = opravky;
    m.Ucetni_procento = procento;
    m.Rok_zarazeni = rokZarazeni;
    m.Mesic_zarazeni = mesicZarazeni;
    return m;
}

// Income Tax Act (586/1992 Coll.) §§ 31 and 32: the yearly tax depreciation is rounded up to whole crowns, every
// fraction of one.
TEST(Depreciation, RoundsEveryFractionUpToWholeCrowns)
{
    // R forgives only 10^-7, so half a thousandth over already costs a whole crown, while an exact
    // 1020 stays.
    EXPECT_EQ(R(10000.0005L), 10001);
    EXPECT_EQ(R(10000.002L), 10001);
    EXPECT_EQ(R(833.33L), 834);
    EXPECT_EQ(R(1020), 1020);
    EXPECT_EQ(R(0), 0);
}

TEST(Depreciation, AccountingPlanOfTheYear)
{
    struct Pripad {
        const char *nazev;
        Majetek m;
        std::vector<double> odpis, vst;
    };
    // In the last row 33.3 % of 50000 is 16650, and nine months of it are 12487.5, raised to
    // 12488. A ninth of that is raised to 1388, and December takes the 1384 left after eight such
    // months. In the third row only 500 remain, so five months of 84 are followed by 80 and then
    // nothing.
    const std::vector<Pripad> pripady = {
        {"whole year", ucetni(100000, 0, 10), rada({{11, 834}, {1, 826}}), rada({{12, 100000}})},
        {"entered in July", ucetni(60000, 0, 20, kRok, 7), rada({{7, 0}, {5, 1000}}), rada({{6, 0}, {6, 60000}})},
        {"remaining value reached", ucetni(10000, 9500, 10), rada({{5, 84}, {1, 80}, {6, 0}}),
         rada({{12, 10000}})},
        {"entered in December", ucetni(10000, 0, 20, kRok, 12), rada({{12, 0}}), rada({{11, 0}, {1, 10000}})},
        {"a third a year from March", ucetni(50000, 0, 33.3, kRok, 3), rada({{3, 0}, {8, 1388}, {1, 1384}}),
         rada({{2, 0}, {10, 50000}})},
    };
    for (Pripad p : pripady) {
        SCOPED_TRACE(p.nazev);
        proved_vypocty_ucetni(p.m, kRok);
        EXPECT_EQ(mesice(p.m.odpis), p.odpis);
        EXPECT_EQ(mesice(p.m.vst), p.vst);
    }
}

TEST(Depreciation, ChangedPriceRetirementAndOwnValues)
{
    // 12 % a year is 1 % a month, so each month's price shows in its result: 1000 in January, 1200
    // in February.
    Majetek zmena = ucetni(100000, 0, 12);
    zmena.vst[1] = 100000;
    for (int k = 2; k <= 12; ++k)
        zmena.vst[size_t(k)] = 120000;
    proved_vypocty_ucetni(zmena, kRok);
    EXPECT_EQ(zmena.odpis[1], 1000);
    EXPECT_EQ(zmena.odpis[2], 1200);
    EXPECT_EQ(zmena.vst[2], 120000) << "the prices stay as typed";

    Majetek vyrazeny = ucetni(100000, 0, 10);
    // This first call supplies the months the second one keeps; had the retirement month been set
    // at once, they would have stayed empty.
    proved_vypocty_ucetni(vyrazeny, kRok);
    vyrazeny.Mesic_vyrazeni = 6;
    proved_vypocty_ucetni(vyrazeny, kRok);
    EXPECT_EQ(mesice(vyrazeny.odpis), rada({{5, 834}, {7, 0}}));
    EXPECT_EQ(mesice(vyrazeny.vst), rada({{5, 100000}, {7, 0}}));

    Majetek vlastni = ucetni(100000, 0, 10);
    vlastni.Nazev = QStringLiteral("Budova !!! ručně");
    // One own value in January is enough: February still being empty afterwards shows that the
    // plan was not written.
    vlastni.odpis[1] = 5;
    proved_vypocty_ucetni(vlastni, kRok);
    EXPECT_EQ(vlastni.odpis[1], 5);
    EXPECT_FALSE(vlastni.odpis[2]);
}

TEST(Depreciation, PlanBoundedByALastMonth)
{
    // Entered in March, retired in October: months 4 to 9 counted for the yearly amount.
    const MesicniPlan plan = mesicniPlan(12000, 0, 0, 20, 3, 9);
    EXPECT_EQ(plan.rocni, 1200);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(plan.odpis[size_t(k)], k >= 4 && k <= 9 ? 200 : 0) << k;
}

Majetek danovy(double cena, double opravky)
{
    Majetek m;
    m.Rok_zarazeni = 2020;
    m.Vstupni_cena_danova_11 = cena;
    m.Opravky_danove_11 = opravky;
    return m;
}

TEST(Depreciation, TaxAmountOfTheYear)
{
    struct Pripad {
        const char *nazev;
        Majetek m;
        double odpis;
    };
    std::vector<Pripad> pripady;
    auto rovnomerny = [](double cena, double opravky, double procento) {
        Majetek m = danovy(cena, opravky);
        m.Danove_procento = procento;
        return m;
    };
    auto zrychleny = [](double cena, double opravky, int skupina, int rok) {
        Majetek m = danovy(cena, opravky);
        m.Danova_skupina = skupina;
        m.Ktery_rok = rok;
        return m;
    };
    pripady.push_back({"straight line", rovnomerny(100000, 0, 20), 20000});
    // Group 6, first year at 1,02 %: 1 020,0001 Kč goes up to 1 021.
    pripady.push_back({"a haléř over goes up", rovnomerny(100000.01, 0, 1.02), 1021});
    Majetek vyrazeny = rovnomerny(100000, 0, 20);
    vyrazeny.Mesic_vyrazeni = 5;
    pripady.push_back({"retired: half", vyrazeny, 10000});
    Majetek vklad = rovnomerny(100000, 0, 20);
    vklad.Rok_zarazeni = 2015;
    // Lower case is accepted, and the year in the text has to match Rok_zarazeni, not the open
    // year.
    vklad.radek[1] = QStringLiteral("vklad 2015 od společníka");
    pripady.push_back({"contribution in its year: half", vklad, 10000});
    vklad.Mesic_vyrazeni = 3;
    pripady.push_back({"contribution retired: halved once", vklad, 10000});
    // The year's 20000.2 is raised to 20001, and its half, 10000.5, is raised again.
    Majetek lichy = rovnomerny(100001, 0, 20);
    lichy.Mesic_vyrazeni = 5;
    pripady.push_back({"a half rounds up", lichy, 10001});
    pripady.push_back({"accelerated, first year", zrychleny(90000, 0, 1, 1), 30000});
    // Group 1 divides by 4 - 2 + 1 = 3 here: twice the remaining 60000 over 3 is 40000. In the
    // fifth year the divisor would be 0 and counts as 2, which gives 2 * 10000 / 2.
    pripady.push_back({"accelerated, second year", zrychleny(90000, 30000, 1, 2), 40000});
    pripady.push_back({"accelerated, third year", zrychleny(90000, 70000, 1, 3), 20000});
    pripady.push_back({"past the period: the rest", zrychleny(90000, 80000, 1, 5), 10000});
    // The increase turns off the first-year formula: 2 * 100000 / 5 gives 40000, where 150000 / 5
    // would be 30000.
    Majetek zvyseny = zrychleny(150000, 50000, 2, 1);
    zvyseny.Rok_zvyseni_vstupni_ceny = 2023;
    pripady.push_back({"increased price, first year", zvyseny, 40000});
    pripady.push_back({"group without coefficients", zrychleny(90000, 0, 7, 1), 0});
    pripady.push_back({"capped at the residual value", rovnomerny(10000, 9000, 20), 1000});
    pripady.push_back({"accumulated equal to the price", rovnomerny(10000, 10000, 20), 0});
    for (Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        proved_vypocty_danove(p.m, kRok);
        EXPECT_EQ(p.m.Rocni_danovy_odpis.value_or(-1), p.odpis);
    }
}

TEST(Depreciation, TaxEqualsAccountingAndTheRateHint)
{
    Majetek m = danovy(12000, 0);
    m.Danove_procento = 99;
    // The 0 has to be written, as an empty group does not match the tax-equals-accounting case.
    m.Danova_skupina = 0;
    for (int k = 1; k <= 12; ++k)
        m.odpis[size_t(k)] = 1000;
    proved_vypocty_danove(m, kRok);
    EXPECT_EQ(m.Rocni_danovy_odpis, 12000);
    EXPECT_EQ(zkontroluj_procento_danoveho_odpisu(m, kRok, true), QStringLiteral("D=Ú"));

    Majetek novy = danovy(50000, 0);
    novy.Rok_zarazeni = kRok;
    novy.Danova_skupina = 2;
    novy.Danove_procento = 11;
    EXPECT_EQ(zkontroluj_procento_danoveho_odpisu(novy, kRok, true), QString());
    novy.Danove_procento = 12;
    EXPECT_EQ(zkontroluj_procento_danoveho_odpisu(novy, kRok, true), QStringLiteral("(11)"));
    EXPECT_EQ(zkontroluj_procento_danoveho_odpisu(novy, kRok, false), QString());
    novy.Rok_zarazeni = 2020;
    EXPECT_EQ(zkontroluj_procento_danoveho_odpisu(novy, kRok, true), QStringLiteral("(22,25)"));
    novy.Danova_skupina = 8;
    // The escapes keep the last two question marks and the bracket from being read as a trigraph.
    EXPECT_EQ(zkontroluj_procento_danoveho_odpisu(novy, kRok, true), QStringLiteral("(\?\?\?)"));
}

TEST(Depreciation, OverDepreciationNamesTheFirstMonth)
{
    Majetek m = ucetni(10000, 9000, 10);
    // The check reads the month prices, which are set by hand because the calculation that fills
    // them is not run.
    for (int k = 1; k <= 12; ++k)
        m.vst[size_t(k)] = 10000;
    // Only 0.0005 over the price, below the tolerance of 0.001.
    m.odpis[1] = 1000.0005;
    EXPECT_EQ(Kontrola_preodepsani(m, kRok), 0);
    m.odpis[1] = 1001;
    EXPECT_EQ(Kontrola_preodepsani(m, kRok), 1);
    m.odpis[1] = 500;
    m.odpis[3] = 501;
    EXPECT_EQ(Kontrola_preodepsani(m, kRok), 3) << "the sum runs over the months";
}

} // namespace
