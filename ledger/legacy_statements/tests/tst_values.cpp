/*
 * Pins the arithmetic between the raw values of a statement and the figures that get printed. The
 * lower steps are tested one by one: rounding, correction of rounded lines to their total,
 * clearing of crossed cells, and signs with sums. The last two tests run upravHodnoty, which has
 * to give the combined result, once without rounding and once in thousands. Values are addressed
 * as r, v or p with a line and a column, and credits go in as negative numbers.
 */
#include "ledger/legacy_statements/values.h"

#include <gtest/gtest.h>

using namespace ledger::legacy;

namespace {
constexpr Tabulka H = Tabulka::Hospodarska, P = Tabulka::Prispevkova;
}

TEST(Hodnoty, RoundingIsHalfToEvenAfterReadingTheDecimal)
{
    struct Pripad {
        // Halves go to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and 1234.5 gives 1234. A
        // negative zero from -0.4 would also pass, as it compares equal to 0.
        double x, r;
    } pripady[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999999999999996, 2}, {0.1 + 0.2 + 2.2, 2}, {1234.5, 1234},
                   {-0.4, 0}, {2.6, 3}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.x);
        EXPECT_EQ(R(p.x), p.r);
    }
    Hodnoty h;
    h.r(5, 1) = 1234567;
    // 1500 and 2500 become 1.5 and 2.5 thousand, and both end at 2 because halves go to even.
    h.r(6, 1) = 1500;
    h.r(7, 1) = 2500;
    h.v(2, 1) = 1234.56;
    h.p(3, 2) = 45;
    zaokrouhlit_vysledky(h, P, Zaokrouhleni::Tisice);
    EXPECT_EQ(h.r(5, 1), 1235);
    EXPECT_EQ(h.r(6, 1), 2);
    EXPECT_EQ(h.r(7, 1), 2);
    EXPECT_EQ(h.v(2, 1), 1);
    EXPECT_EQ(h.p(3, 2), 0);
    Hodnoty d;
    d.r(5, 1) = 1234.56;
    d.v(1, 2) = 1250;
    zaokrouhlit_vysledky(d, P, Zaokrouhleni::Tisice2);
    EXPECT_DOUBLE_EQ(d.r(5, 1), 1.23);
    EXPECT_DOUBLE_EQ(d.v(1, 2), 1.25);
    // Every call divides by 1000 again: the 1.25 left by the previous call becomes 0.00125 and
    // rounds to 0. Rounding may therefore run only once on a set of values.
    zaokrouhlit_vysledky(d, P, Zaokrouhleni::Tisice1);
    EXPECT_DOUBLE_EQ(d.v(1, 2), 0);
}

TEST(Hodnoty, AdjustmentMakesRoundedLinesAddUpToTheRoundedTotal)
{
    // Rounded separately the lines give 2 + 3 + 3 = 8 against a total of 9. The missing 1 goes to
    // the largest line, and of the two equal ones the first in the list takes it.
    double a = 2.4, b = 3.4, c = 3.4, soucet = 9.2;
    for (double *x : {&a, &b, &c, &soucet})
        *x = R(*x);
    uprava_souctu({{&a, 1, false}, {&b, 1, false}, {&c, 1, false}}, soucet);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(soucet, 9);

    // A protected largest line is skipped for the next one.
    double p = 5, q = 3, r = 1;
    // Each entry holds the line, its sign in the sum and whether it is protected. Here 5 + 3 + 1 =
    // 9 has to reach 10, and since 5 is protected the 3 takes the difference.
    uprava_souctu({{&p, 1, true}, {&q, 1, false}, {&r, 1, false}}, 10);
    EXPECT_EQ(p, 5);
    EXPECT_EQ(q, 4);
    // A subtracted line grows when the signed sum is too large and shrinks when too small.
    double plus = 10, minus = 4;
    // 10 - 4 = 6 is one too many, so the subtracted line rises to 5. The next call starts from
    // that 5 and needs 7, so it falls to 3.
    uprava_souctu({{&plus, 1, true}, {&minus, -1, false}}, 5);
    EXPECT_EQ(minus, 5);
    uprava_souctu({{&plus, 1, true}, {&minus, -1, false}}, 7);
    EXPECT_EQ(minus, 3);
    // Lines of 0.001 or less are never changed.
    double tiny = 0.001, zero = 0;
    uprava_souctu({{&tiny, 1, false}, {&zero, 1, false}}, 1);
    EXPECT_EQ(tiny, 0.001);
    EXPECT_EQ(zero, 0);
}

TEST(Hodnoty, BusinessSignsSumsAndTheResultInLine83)
{
    Hodnoty h;
    h.v(1, 1) = -1000;  // sales of goods: a credit
    h.v(2, 1) = 600;    // their cost
    h.v(5, 1) = -300;   // revenue from own products
    h.v(9, 2) = 50;     // previous year's material
    h.r(83, 1) = 12345; // whatever the parameter took is replaced
    h.r(5, 1) = 900;
    h.r(5, 2) = -100;   // accumulated depreciation: credit in the correction column
    h.r(69, 1) = -800;  // share capital: a credit
    uprava_vysledku(h, H);
    EXPECT_EQ(h.v(1, 1), 1000);
    EXPECT_EQ(h.v(3, 1), 400);
    EXPECT_EQ(h.v(4, 1), 300);
    EXPECT_EQ(h.v(11, 1), 700);
    EXPECT_EQ(h.v(8, 2), 50);
    EXPECT_EQ(h.v(60, 1), 700);
    EXPECT_EQ(h.v(60, 2), -50);
    EXPECT_EQ(h.r(83, 1), 700);
    // The previous year sits in column 2 of the V statement but in column 3 of the balance sheet,
    // where column 2 holds the correction.
    EXPECT_EQ(h.r(83, 3), -50);
    EXPECT_EQ(h.r(5, 2), 100);
    EXPECT_EQ(h.r(1, 1), 900);
    EXPECT_EQ(h.r(1, 2), 100);
    EXPECT_EQ(h.r(69, 1), 800);
    EXPECT_EQ(h.r(66, 1), 1500);
}

TEST(Hodnoty, SubsidisedCrossedLinesSignsAndTheResultInLine152)
{
    Hodnoty h;
    h.r(91, 1) = 10;
    h.r(91, 2) = 5;
    h.r(154, 2) = 7;
    h.r(153, 2) = -20;
    h.r(152, 2) = 999;
    h.p(3, 1) = 4;
    h.p(25, 1) = 6;
    h.v(1, 1) = 100;  // a cost of the main activity
    h.v(32, 1) = -300; // revenue
    h.v(32, 2) = -50;
    nulovat_radky_s_krizkem(h);
    EXPECT_EQ(h.r(91, 1), 0);
    EXPECT_EQ(h.r(91, 2), 15);
    EXPECT_EQ(h.r(154, 2), 0);
    EXPECT_EQ(h.r(153, 2), -13);
    EXPECT_EQ(h.p(3, 1), 0);
    uprava_vysledku(h, P);
    EXPECT_EQ(h.v(31, 1), 100);
    EXPECT_EQ(h.v(58, 1), 300);
    EXPECT_EQ(h.v(62, 1), 200);
    EXPECT_EQ(h.v(62, 2), 50);
    EXPECT_EQ(h.r(152, 2), 250);
    EXPECT_EQ(h.r(153, 2), 13);
    EXPECT_EQ(h.r(158, 2), 263);
    EXPECT_EQ(h.p(25, 1), -6);
}

TEST(Hodnoty, NoRoundingLeavesEveryValue)
{
    Hodnoty h;
    h.r(5, 1) = 2.4;
    h.r(6, 1) = 3.4;
    h.r(66, 1) = 0.3;
    h.v(1, 1) = -0.004;
    // The copy gets signs and sums only, so equality of the whole arrays shows that the Ne choice
    // adds no rounding or correction.
    Hodnoty ocekavane = h;
    uprava_vysledku(ocekavane, H);
    upravHodnoty(h, H, Zaokrouhleni::Ne);
    EXPECT_EQ(h.rozvaha, ocekavane.rozvaha);
    EXPECT_EQ(h.vysledovka, ocekavane.vysledovka);
    EXPECT_EQ(h.r(1, 1), 5.8);
}

TEST(Hodnoty, RoundedBusinessBuildCorrectsTotalAssetsAndProtectsTheResult)
{
    Hodnoty h;
    h.r(5, 1) = 2400;  // three asset lines 2.4, 3.4 and 3.4 thousand
    h.r(6, 1) = 3400;
    h.r(7, 1) = 3400;
    h.r(70, 1) = -9200; // liabilities in one line
    upravHodnoty(h, H, Zaokrouhleni::Tisice);
    EXPECT_EQ(h.r(1, 1), 9);
    EXPECT_EQ(h.r(66, 1), 9);
    EXPECT_EQ(h.r(4, 1), 9);
    EXPECT_EQ(h.r(5, 1), 2);
    EXPECT_EQ(h.r(6, 1), 4);
    EXPECT_EQ(h.r(7, 1), 3);
    EXPECT_EQ(h.r(1, 1) - h.r(1, 2), h.r(66, 1));

    Hodnoty v;
    v.v(1, 1) = -2600; // the result 2.6 thousand carried into line 83 and rounded to 3
    v.r(5, 1) = 2600;
    v.r(70, 1) = -1300;
    v.r(71, 1) = -1300;
    upravHodnoty(v, H, Zaokrouhleni::Tisice);
    EXPECT_EQ(v.r(83, 1), 3);
    // The parts 1.3, 1.3 and 2.6 thousand round to 1, 1 and 3. The result has to stay 3, so a
    // difference could be settled only in another line.
    EXPECT_EQ(v.r(70, 1) + v.r(71, 1) + v.r(83, 1), v.r(67, 1));
}
