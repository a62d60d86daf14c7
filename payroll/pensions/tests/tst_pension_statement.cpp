/*
 * Checks the arithmetic and the note parsing behind the pension contribution statement. Rows are
 * built in memory and passed to vyuctuj_penzijni_prispevky with the two percentages, the
 * contribution column and the fund names, so most tests need no database. The last test opens one,
 * because the fund names are read from a table.
 */
#include "payroll/pensions/pension_statement.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

using payroll::RadekVyuctovaniPf;

// Rows and calls share this column number; a module-5 row counts as a contribution when its column
// equals it.
constexpr int kSloupec = 207;

// A pension note: fund at characters 9-10, contract from character 14.
QString poznamka(const QString &fond, const QString &smlouva)
{
    // The prefix is 8 characters, the fund takes 2 and the gap 3, which puts the contract at the
    // 14th. A fund text of another length would shift the contract.
    return QStringLiteral("PF      ") + fond + QStringLiteral("   ") + smlouva;
}

// Gives one worker two rows, module 2 with the earnings and module 5 with the contribution. The
// statement has to join them by the worker's number.
std::vector<RadekVyuctovaniPf> zamestnanec(int cislo, double e, double c, const QString &pozn)
{
    return {{cislo, QStringLiteral("Nový"), QStringLiteral("Jan"), 2, 0, e, {}},
            {cislo, QStringLiteral("Nový"), QStringLiteral("Jan"), 5, kSloupec, c, pozn}};
}

TEST(PensionStatement, LimitsSplitTheContributionPerEmployee)
{
    struct Pripad {
        double e, c, l1, d, n, l2, t;
    };
    // For earnings of 10000 and a contribution of 800, 3 % gives 300 and 5 % gives 500. Then 300
    // is within the first limit, 800 - 300 = 500 is above it, and 800 - 500 = 300 is above the
    // second.
    const Pripad pripady[] = {
        {20000, 700, 600, 600, 100, 1000, 0},
        {10000, 800, 300, 300, 500, 500, 300},
    };
    const std::map<int, QString> fondy{{52, QStringLiteral("Fond Jistota")}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.c);
        const auto v = payroll::vyuctuj_penzijni_prispevky(
            zamestnanec(7, p.e, p.c, poznamka(QStringLiteral("52"), QStringLiteral("123456"))), 3, 5, kSloupec, fondy);
        ASSERT_EQ(v.radky.size(), 1u);
        const auto &r = v.radky.front();
        EXPECT_EQ(r.cislo, 7);
        EXPECT_DOUBLE_EQ(r.vydelek, p.e);
        EXPECT_DOUBLE_EQ(r.prispevek, p.c);
        EXPECT_DOUBLE_EQ(r.limit1, p.l1);
        EXPECT_DOUBLE_EQ(r.danovy, p.d);
        EXPECT_DOUBLE_EQ(r.nedanovy, p.n);
        EXPECT_DOUBLE_EQ(r.limit2, p.l2);
        EXPECT_DOUBLE_EQ(r.zdanuje, p.t);
        EXPECT_EQ(r.smlouva, 123456);
        EXPECT_EQ(r.fond, QStringLiteral("Fond Jistota"));
        EXPECT_DOUBLE_EQ(v.celkemPrispevek, p.c);
        EXPECT_DOUBLE_EQ(v.celkemDanovy, p.d);
        EXPECT_DOUBLE_EQ(v.celkemNedanovy, p.n);
    }
}

TEST(PensionStatement, NoContributionNoLineAndTotalsOfThePrintedOnly)
{
    // Worker 2 contributes nothing and worker 3 has an amount in another column, so the lines and
    // totals come from workers 1 and 4: 700 + 800 = 1500, 600 + 300 = 900 and 100 + 500 = 600.
    auto radky = zamestnanec(1, 20000, 700, poznamka(QStringLiteral("52"), QStringLiteral("1")));
    for (const auto &r : zamestnanec(2, 30000, 0, poznamka(QStringLiteral("52"), QStringLiteral("2"))))
        radky.push_back(r);
    // A module-5 row in another column is no contribution.
    radky.push_back({3, QStringLiteral("Malý"), QStringLiteral("Petr"), 2, 0, 15000, {}});
    radky.push_back({3, QStringLiteral("Malý"), QStringLiteral("Petr"), 5, kSloupec + 1, 900, {}});
    for (const auto &r : zamestnanec(4, 10000, 800, poznamka(QStringLiteral("52"), QStringLiteral("4"))))
        radky.push_back(r);

    const auto v = payroll::vyuctuj_penzijni_prispevky(radky, 3, 5, kSloupec, {});
    ASSERT_EQ(v.radky.size(), 2u);
    EXPECT_EQ(v.radky[0].cislo, 1);
    EXPECT_EQ(v.radky[1].cislo, 4);
    EXPECT_DOUBLE_EQ(v.radky[1].vydelek, 10000); // values cleared between employees
    EXPECT_DOUBLE_EQ(v.celkemPrispevek, 1500);
    EXPECT_DOUBLE_EQ(v.celkemDanovy, 900);
    EXPECT_DOUBLE_EQ(v.celkemNedanovy, 600);
    // The fund map passed in is empty, so a readable fund number still gets the fallback name.
    EXPECT_EQ(v.radky[0].fond, QStringLiteral("neznámý fond"));
}

TEST(PensionStatement, NoteReadings)
{
    struct Pripad {
        const char *poznamka;
        int fond;
        qint64 smlouva;
    };
    // Fund and contract are read independently: 5x gives fund 0 while contract 77 is still found.
    // Digits followed by letters keep their leading part, so 0042abc reads as 42. Missing text
    // gives 0 for the fund and -1 for the contract. The contract is 64-bit because ten digits can
    // exceed an int.
    const Pripad pripady[] = {
        {"PF      52   123456", 52, 123456},
        {"PF      52   12345678901234", 52, 1234567890}, // only characters 14-23
        {"PF      52   0042abc", 52, 42},
        {"PF      52   bez cisla", 52, -1},
        {"PF      5x   77", 0, 77},
        {"PF", 0, -1},
        {"PF      52   12 34", 52, -1}, // a gap before the last digit is no number
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.poznamka);
        EXPECT_EQ(payroll::cislo_fondu_z_poznamky(QString::fromUtf8(p.poznamka)), p.fond);
        EXPECT_EQ(payroll::cislo_smlouvy(QString::fromUtf8(p.poznamka)), p.smlouva);
    }
}

TEST(PensionStatement, ContributionCutToHellersAndLimitsRoundHalfToEven)
{
    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_DOUBLE_EQ(payroll::zaokrouhli_na_sude(2.5), 2);
    EXPECT_DOUBLE_EQ(payroll::zaokrouhli_na_sude(3.5), 4);
    EXPECT_DOUBLE_EQ(payroll::zaokrouhli_na_sude(3.49), 3);
    // E 16750 at 3 %: 502.5 goes to 502; C 100.009 is cut to 100.00.
    const auto v = payroll::vyuctuj_penzijni_prispevky(zamestnanec(5, 16750, 100.009, {}), 3, 5, kSloupec, {});
    ASSERT_EQ(v.radky.size(), 1u);
    EXPECT_DOUBLE_EQ(v.radky[0].limit1, 502);
    EXPECT_DOUBLE_EQ(v.radky[0].prispevek, 100);
    // An empty note does not suppress the line; it just leaves the contract at -1.
    EXPECT_EQ(v.radky[0].smlouva, -1);
    // A contribution below a heller prints no line.
    EXPECT_TRUE(payroll::vyuctuj_penzijni_prispevky(zamestnanec(6, 16750, 0.004, {}), 3, 5, kSloupec, {}).radky.empty());
    // The formatter returns a fixed x, which shows whether it was used: 0.0005 counts as zero and
    // prints dots instead.
    EXPECT_EQ(payroll::castka_vyuctovani(0.0005, [](double) { return QStringLiteral("x"); }), QStringLiteral("...   "));
    EXPECT_EQ(payroll::castka_vyuctovani(1, [](double) { return QStringLiteral("x"); }), QStringLiteral("x"));
}

TEST(PensionStatement, FundNamesTakeTheFirstRegisterRowAboveFifty)
{
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    // Number 77 is entered twice and the first name must win, while 11 lies below the fund range
    // and must not appear in the map.
    mzdy.exec(QStringLiteral("INSERT INTO Zdr_poj (Cislo, Nazev) VALUES (77, 'První')"));
    mzdy.exec(QStringLiteral("INSERT INTO Zdr_poj (Cislo, Nazev) VALUES (77, 'Druhý')"));
    mzdy.exec(QStringLiteral("INSERT INTO Zdr_poj (Cislo, Nazev) VALUES (11, 'Pojišťovna')"));
    const auto fondy = payroll::nazvy_fondu(mzdy);
    EXPECT_EQ(fondy.count(11), 0u);
    EXPECT_EQ(fondy.at(77), QStringLiteral("První"));
}

} // namespace
