/*
 * Checks how postings become statement values. Each database test writes a small parameter table
 * and journal rows, then lets Motor::spocitej parse the parameters and compute the values for a
 * month. The expected figures show the effect of signed terms, month limits, the previous year and
 * centres; the tests at the end need no journal and cover the totals and the month text.
 */
#include "ledger/legacy_statements/engine.h"
#include "ledger/statements/statement_values.h"

#include "legacy_fixture.h"

using namespace ledger::legacy;
using legacy_test::Firma;

namespace {
constexpr Tabulka H = Tabulka::Hospodarska, P = Tabulka::Prispevkova;

class Motor : public Firma {
protected:
    // Reads parameters and journal anew on each call, so postings added between two calls count in
    // the second.
    Hodnoty spocitej(Tabulka t, const char *mesic = "12", QStringList strediska = {})
    {
        db::Database u(firma.ucet());
        const SeznamParametru s = nacti_parametry(nactiRadky(u, t), t);
        EXPECT_TRUE(s.chyba.isEmpty()) << s.chyba.toStdString();
        ZadaniVykazu z;
        z.tabulka = t;
        z.mesic = QString::fromLatin1(mesic);
        z.strediska = strediska;
        // The result may be empty. That is reported as a failure, and value_or then supplies
        // default values so the test can go on without reading an empty optional.
        const auto h = spocitejHodnoty(u, 2024, ledger::statements::ucetMinulehoRoku(firma), s.polozky, z);
        EXPECT_TRUE(h.has_value());
        return h.value_or(Hodnoty{});
    }
};
} // namespace

TEST_F(Motor, SignedTermsTestTheBalanceKeptToTwoDecimals)
{
    tabulka(H, {{"ROZVAHA", 5, "311+"}, {"ROZVAHA", 6, "336+"}, {"ROZVAHA", 7, "311,(311/005)"}, {"ROZVAHA", 8, "378-"}});
    radek(311, 1, 0.004, 1);
    radek(336, 1, 100, 2);
    radek(336, 2, -30, 2);
    radek(378, 1, 0.01, 2);
    // 0.01 - 0.02 leaves -0.01, which is negative at two decimals, so the "-" term takes it.
    radek(378, 2, -0.02, 3);
    Hodnoty h = spocitej(H);
    EXPECT_EQ(h.r(5, 1), 0);       // 0.004 is no positive balance
    EXPECT_EQ(h.r(6, 1), 70);      // every 336 account, the negative one too
    EXPECT_DOUBLE_EQ(h.r(7, 1), 0.004);
    EXPECT_DOUBLE_EQ(h.r(8, 1), -0.01);

    // 336 is now 100 - 30 - 100 = -30.
    radek(336, 2, -100, 3); // the synthetic total turns negative: none of its accounts
    radek(311, 5, 50, 3);   // excluded from line 7, and makes 311 positive for line 5
    h = spocitej(H);
    EXPECT_EQ(h.r(6, 1), 0);
    EXPECT_DOUBLE_EQ(h.r(5, 1), 50.004);
    EXPECT_DOUBLE_EQ(h.r(7, 1), 0.004);
}

// Computed for month 2: months 0 to 2 of 2024 count, later months and years do not.
TEST_F(Motor, MonthYearsAndTheCorrectionColumn)
{
    tabulka(H, {{"ROZVAHA", 5, "011,k071"}, {"ROZVAHA", 6, "221"}, {"VÝSLEDOVKA", 1, "604"}});
    radek(11, 0, 1000, 0);     // opening state
    radek(71, 0, -300, 0);
    radek(71, 0, -100, 2);
    radek(221, 0, 500, 2);
    radek(221, 0, 70, 3);      // after the month
    radek(221, 0, 9, 1, 2025); // a later year
    radek(604, 0, -400, 1);
    radek(604, 0, -20, 4);
    Hodnoty h = spocitej(H, "2");
    EXPECT_EQ(h.r(5, 1), 1000);
    EXPECT_EQ(h.r(5, 2), 400); // the correction column carries a credit as a positive figure
    EXPECT_EQ(h.r(6, 1), 500);
    EXPECT_EQ(h.r(1, 1), 1500);
    EXPECT_EQ(h.r(1, 2), 400);
    // Income is posted as a credit and comes out positive; the 20 of month 4 is past the limit.
    EXPECT_EQ(h.v(1, 1), 400);
    // No previous-year folder: the previous columns are zero.
    EXPECT_EQ(h.r(5, 3), 0);
    EXPECT_EQ(h.v(1, 2), 0);
}

TEST_F(Motor, PreviousYearUpToTheSameMonthWithItsOwnBalances)
{
    tabulka(H, {{"ROZVAHA", 6, "221+"}, {"VÝSLEDOVKA", 1, "604"}});
    // The folder of the year before is created next to the company, which is what gives the
    // previous columns a source.
    const QString loni = tree.addCompany(QStringLiteral("FIRMA23")) + QStringLiteral("/Ucet");
    radek(221, 0, 800, 1, 2023, 0, loni);
    radek(221, 0, 50, 5, 2023, 0, loni); // after the month in the previous year
    radek(604, 0, -90, 2, 2023, 0, loni);
    radek(221, 0, -10, 1);               // this year 221 is negative: not on the line this year
    Hodnoty h = spocitej(H, "3");
    EXPECT_EQ(h.r(6, 1), 0);
    // The "+" is tested on last year's own balance of 800; the -10 of this year plays no part.
    EXPECT_EQ(h.r(6, 3), 800);
    EXPECT_EQ(h.v(1, 2), 90);
}

TEST_F(Motor, SubsidisedMainAndEconomicActivityAndOpeningColumn)
{
    tabulka(P, {{"ROZVAHA", 2, "012"}, {"VÝSLEDOVKA", 1, "501"}, {"PŘÍLOHA", 20, "901"}});
    radek(12, 0, 100, 0);
    radek(12, 0, 40, 2);
    radek(501, 0, 10, 1, 2024, 3);
    radek(501, 0, 20, 1, 2024, 7);
    radek(501, 0, 5, 2, 2024, 0);
    radek(901, 0, 7, 0);
    radek(901, 0, 3, 1);
    // Only centre 3 is named; the blank entries select nothing, and "03" matches the number 3.
    Hodnoty h = spocitej(P, "2", {QString(), QString(), QStringLiteral("03")});
    EXPECT_EQ(h.r(2, 1), 100);
    // The second column holds opening state plus movement, 100 + 40; the first only the opening
    // 100.
    EXPECT_EQ(h.r(2, 2), 140);
    EXPECT_EQ(h.r(9, 2), 140);
    EXPECT_EQ(h.v(1, 1), 10);
    // The remaining centres, 7 and 0, make 20 + 5.
    EXPECT_EQ(h.v(1, 2), 25);
    EXPECT_EQ(h.p(20, 1), -7); // annex values are negated
    EXPECT_EQ(h.p(20, 2), -10);
}

TEST_F(Motor, TotalsOfTheResultsScreen)
{
    Hodnoty h;
    h.r(1, 1) = 1500;
    h.r(1, 2) = 400;
    h.r(66, 1) = 1100;
    h.v(60, 1) = -25.5;
    Uhrny u = dosad_uhrny(h, H, Zaokrouhleni::Ne);
    EXPECT_EQ(u.aktiva, QStringLiteral("      1100.00 Kč"));
    EXPECT_EQ(u.vysledek, QStringLiteral("       -25.50 Kč"));
    EXPECT_FALSE(u.nerovnost);
    h.r(66, 1) = 1101;
    // The rounding choice changes only decimals and unit here: 1101 is printed as it stands and
    // not divided by 1000.
    u = dosad_uhrny(h, H, Zaokrouhleni::Tisice);
    EXPECT_EQ(u.pasiva, QStringLiteral("         1101 tis.Kč"));
    EXPECT_TRUE(u.nerovnost);
}

TEST(Mesic, OnlyOneToTwelve)
{
    // The month arrives as text, so a leading zero is accepted, while an empty text and letters
    // are refused.
    for (const char *m : {"1", "2", "02", "12"})
        EXPECT_TRUE(platnyMesic(QString::fromLatin1(m))) << m;
    for (const char *m : {"", "0", "13", "x"})
        EXPECT_FALSE(platnyMesic(QString::fromLatin1(m))) << m;
}
