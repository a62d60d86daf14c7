/*
 * Checks the settlement in two layers. The first tests feed hand-made sums to the pure functions
 * and compare tax, columns and display texts. Those on the RocniTabulka fixture go through a
 * database: summing payslips, storing corrections, upgrading a table and selecting employees.
 * Expected amounts rest on the 2026 legislation row read from the templates, so a change to that
 * row changes them too.
 */
#include "payroll/yearend/tax_settlement.h"

#include "framework/testing/fixture.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace payroll;
using namespace payroll::zuctovani;

namespace {

// Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value. On failure
// the empty Legislativa lets the test run on and fail on its amounts.
Legislativa rok2026()
{
    const auto r = radek_legislativy(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026);
    EXPECT_TRUE(r) << r.error().toStdString();
    return r ? r->hodnoty : Legislativa{};
}

// Adds one payslip row and first makes sure the month's table exists, so tests can add rows in any
// order and several to one month.
void radek(db::Database &d, int mesic, int cislo, int modul, double hodnota, const QString &poznamka = {})
{
    zaloz_vyplatni_listinu(d, mesic, 1);
    RadekListiny r;
    r.Mesic = mesic;
    r.Cislo_pracovnika = cislo;
    r.Modul = modul;
    r.Hodnota = hodnota;
    r.Poznamka = poznamka;
    pripojRadek(d, mesic, r);
}

TEST(RocniZuctovani, TaxOfTheBaseSplitsAtTheYearlyThreshold)
{
    const Legislativa l = rok2026();
    // 1 762 800 is the last whole hundred below the threshold of 1 762 812 and is still taxed at
    // 15 %. For 2 000 000 the parts are 264 421.80 and 54 553.24, together 318 975.04, which
    // rounds up to 318 976.
    struct Pripad {
        qint64 zaklad, dan;
    } pripady[] = {
        {251000, 37650},
        {1762800, 264420},
        {2000000, 318976}, // 15 % of 1 762 812 and 23 % of the rest, rounded up
        {0, 0},
        {-500, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zaklad);
        EXPECT_EQ(dan_ze_zakladu(p.zaklad, l), p.dan);
    }
    // The negative case pins the direction: -250 goes toward zero to -200, not down to -300.
    EXPECT_EQ(na_stovky(251050), 251000);
    EXPECT_EQ(na_stovky(-250), -200);
}

// Rows are given by index (the correction numbers), not by the form's numbering.
TEST(RocniZuctovani, FoundAndTotalColumns)
{
    const Legislativa l = rok2026();
    struct Pripad {
        const char *jmeno;
        SouctyListin s;
        std::vector<std::pair<int, qint64>> korekce;
        std::vector<std::pair<int, qint64>> celkem;
    };
    // First case: 250 000 + 1 050 gives 251 050, cut to a base of 251 000 and taxed 37 650; less
    // the credit of 30 840 that leaves 6 810, and advances of 20 000 exceed it by 13 190. Third:
    // 10 000 - 10 250 = -250, a base of -200 and no tax. Fifth: of the 40 000 child advantage 14
    // 160 covers the remaining tax and 25 840 is left over. Last: the tax of 15 000 absorbs the
    // whole advantage, so index 24 is 0.
    const std::vector<Pripad> pripady{
        {"gross and in kind, no corrections",
         {.S2 = 250000, .S3 = 1050, .ZAL = 20000, .P66 = 2570},
         {},
         {{1, 251050}, {10, 251000}, {11, 37650}, {12, 30840}, {18, 30840}, {19, 6810}, {20, 20000}, {21, 13190},
          {22, 0}, {23, 0}, {24, 0}, {29, 0}}},
        {"a base above the threshold",
         {.S2 = 2000000},
         {},
         {{10, 2000000}, {11, 318976}, {19, 318976}, {21, -318976}}},
        {"non-taxable items above the income",
         {.S2 = 10000},
         {{4, 10250}},
         {{9, 10250}, {10, -200}, {11, 0}, {19, 0}}},
        {"credit corrections above their caps",
         {.S2 = 300000, .I1 = 630},
         {{14, 5000}, {16, 99999}, {13, 90000}},
         {{14, 2520}, {16, 16140}, {13, 68000}}},
        {"child advantage above the tax after credits",
         {.S2 = 300000, .ZAL = 14160, .DZ = 40000, .P66 = 2570},
         {},
         // tax 45 000, credit 30 840, after credits 14 160
         {{19, 14160}, {21, 0}, {22, 40000}, {23, 14160}, {24, 25840}, {25, 0}, {26, 14160}, {28, 25840},
          {29, 40000}, {31, 14160}, {32, 25840}}},
        {"child advantage under six minimum wages takes X",
         {.S2 = 100000, .BON = -5000, .X = 0, .DZ = 15000},
         {},
         {{22, 15000}, {23, 15000}, {24, 0}, {27, 5000}, {28, 0}}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.jmeno);
        // Starts at zero, so a case names only the corrections it sets; likewise only the totals
        // it lists are compared.
        Sloupec k{};
        for (const auto &[n, v] : p.korekce)
            k[size_t(n)] = v;
        const Sloupec z = zjisteno(p.s, l);
        const Sloupec c = celkem(z, k, p.s.X, l);
        for (const auto &[n, v] : p.celkem) {
            SCOPED_TRACE(n);
            EXPECT_EQ(c[size_t(n)], v);
        }
    }
}

TEST(RocniZuctovani, FoundColumnWithoutChildAdvantage)
{
    const Legislativa l = rok2026();
    const Sloupec z = zjisteno({.S2 = 250000, .S3 = 1050, .ZAL = 40000, .P66 = 2570}, l);
    EXPECT_EQ(z[1], 251050);
    EXPECT_EQ(z[11], 37650);
    EXPECT_EQ(z[12], 30840);
    // 6 810 is the tax after credits, 37 650 - 30 840, so 33 190 of the advances is left.
    EXPECT_EQ(z[21], 40000 - 6810);
    for (int n = 23; n <= 32; ++n)
        EXPECT_EQ(z[size_t(n)], 0) << n;
}

TEST(RocniZuctovani, Display)
{
    EXPECT_EQ(zobraz(3, 500), QStringLiteral("0"));
    EXPECT_EQ(zobraz(19, 6810), QStringLiteral("+6810"));
    EXPECT_EQ(zobraz(19, 0), QStringLiteral("0"));
    EXPECT_EQ(zobraz(21, -300), QStringLiteral("-300"));
}

TEST(RocniZuctovani, FormRowsCoverEveryIndexOnce)
{
    // 33 distinct values with a minimum of 1 and a maximum of 33 can only be 1 to 33. The window
    // depends on this: it looks up each index in its maps with at(), which throws for a missing
    // one.
    std::set<int> n;
    for (const RadekFormulare &r : radkyFormulare())
        n.insert(r.n);
    EXPECT_EQ(n.size(), size_t(PocetRadku));
    EXPECT_EQ(*n.begin(), 1);
    EXPECT_EQ(*n.rbegin(), PocetRadku);
}

// The member order counts: mzdy is opened from firma, so it is constructed after it and destroyed
// before it. l is not const because a test lowers a limit in it.
class RocniTabulka : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    Legislativa l = rok2026();
};

TEST_F(RocniTabulka, PayslipSumsOfTheYear)
{
    radek(mzdy, 1, 1, 2, 125000);
    radek(mzdy, 2, 1, 2, 125000);
    radek(mzdy, 2, 1, 3, 1050);
    // The module 9 rows show the split: with the "zálohová" note the positive amount goes to ZAL
    // and the negative one to BON, while the 700 marked "srážková" enters neither.
    radek(mzdy, 1, 1, 9, 9000, QStringLiteral("zálohová      125000"));
    radek(mzdy, 2, 1, 9, -1500, QStringLiteral("zálohová      125000"));
    radek(mzdy, 2, 1, 9, 700, QStringLiteral("srážková"));
    radek(mzdy, 2, 1, 66, 2570);
    // These two rows differ only in their amount, which decides between I1 and I3.
    radek(mzdy, 2, 1, 67, 210);
    radek(mzdy, 2, 1, 67, 1345);
    radek(mzdy, 2, 2, 2, 99999); // another employee
    const SouctyListin s = secti_listiny(mzdy, 1, l);
    EXPECT_EQ(s.S2, 250000);
    EXPECT_EQ(s.S3, 1050);
    EXPECT_EQ(s.ZAL, 9000);
    EXPECT_EQ(s.BON, -1500);
    EXPECT_EQ(s.X, 0); // the bonus maximum lies above the income
    EXPECT_EQ(s.P66, 2570);
    EXPECT_EQ(s.I1, 210);
    EXPECT_EQ(s.I3, 1345);

    // A limit of 1 000 now lies below the income of 251 050, so X takes over BON.
    l.BonusMaximalni_Mesicni = 1000;
    EXPECT_EQ(secti_listiny(mzdy, 1, l).X, -1500);
    EXPECT_EQ(secti_listiny(mzdy, 3, l).S2, 0);
}

// The employee has pocitadlo 7 but number 1, so a mix-up of the two keys would show.
TEST_F(RocniTabulka, CorrectionsLiveInTheYearsTable)
{
    EXPECT_TRUE(zaloz_rocni(mzdy, 2026));
    EXPECT_FALSE(zaloz_rocni(mzdy, 2026));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Rocni2026")), 0);
    // Moving to an employee creates the row.
    Vysledek v = spocitej(mzdy, 2026, 7, 1, l);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Rocni2026")), 1);
    EXPECT_EQ(v.c[1], 0);
    uloz_korekci(mzdy, 2026, 7, 1, 5000);
    uloz_korekci(mzdy, 2026, 7, 33, -200);
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT korekce_1 FROM Rocni2026 WHERE pocitadlo_fk = 7")).toInt(), 5000);
    v = spocitej(mzdy, 2026, 7, 1, l);
    EXPECT_EQ(v.k[1], 5000);
    EXPECT_EQ(v.k[33], -200);
    EXPECT_EQ(v.c[1], 5000);
    // Still one row: storing and recomputing reuse it instead of appending another.
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Rocni2026")), 1);
}

TEST_F(RocniTabulka, OlderTableGainsTheLastCorrection)
{
    db::TableDef stara = rocniDef(2025);
    // Relies on korekce_33 being the last field of the definition. The result is false although
    // the table gets changed, since true is kept for a newly created table.
    stara.fields.pop_back();
    mzdy.createTable(stara);
    EXPECT_FALSE(zaloz_rocni(mzdy, 2025));
    EXPECT_NE(mzdy.tableDef(QStringLiteral("Rocni2025")).field(QStringLiteral("korekce_33")), nullptr);
}

// The title shows the two name forms apart: cele_jmeno puts it first, jmeno_prijmeni last. The
// range 2 to 3 returns both its ends.
TEST_F(RocniTabulka, EmployeesWithTheSettlementTicked)
{
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Titul = 'Ing.' WHERE Cislo = 2"));
    const auto v = pracovnici(mzdy);
    std::vector<int> cisla;
    for (const Pracovnik &p : v)
        cisla.push_back(p.cislo);
    EXPECT_EQ(cisla, (std::vector<int>{1, 2, 3, 7})); // 12 has it unticked
    EXPECT_EQ(v[1].cele_jmeno, QStringLiteral("Ing. NOVOTNÁ Marie"));
    EXPECT_EQ(jmeno_prijmeni(v[1]), QStringLiteral("NOVOTNÁ Marie Ing."));
    EXPECT_EQ(adresa_bydliste(v[0]), QStringLiteral("Lipová 12, Liberec"));
    EXPECT_EQ(pracovnici(mzdy, 2, 3).size(), size_t(2));
}

} // namespace
