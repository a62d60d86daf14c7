/*
 * Checks the invoice arithmetic without a window, database or print. Amounts go in as text with a
 * decimal comma, as in the grid cells. A line is recomputed in place, the lines are summed into a
 * recapitulation by rate, and its total less the advances is rounded to the amount to pay. The
 * price mode decides whether a line's amount is a base to add VAT to or a sum that already
 * contains it.
 */
#include "invoicing/invoice/invoice_totals.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace invoicing;

namespace {

// Columns 8 and 9, VAT and total, stay empty, since the calculation under test fills them.
RadekPolozky radek(QString mnozstvi, QString cena, QString castka, QString sleva = {}, QString dph = {})
{
    RadekPolozky r;
    r.sloupec(3) = mnozstvi;
    r.sloupec(4) = cena;
    r.sloupec(5) = castka;
    r.sloupec(6) = sleva;
    r.sloupec(7) = dph;
    return r;
}

const SazbyDph kSazby{21, 12, 0};

void ocekavej(long double skutecne, double ocekavane)
{
    // The tolerance absorbs binary noise yet is far smaller than a haler, so a wrong rounding
    // still fails.
    EXPECT_NEAR(static_cast<double>(skutecne), ocekavane, 1e-9);
}

} // namespace

TEST(InvoiceTotals, VatRoundsUpToTheHalerInBothPriceModesKeepingTheSign)
{
    struct Pripad { long double zaklad, procento; RezimCen rezim; double dan; };
    // 21 % of 10,05 is 2,1105, which goes up to 2,12; the negative amount gives the same with a
    // minus, so rounding is away from zero. 121 with VAT included holds exactly 21, which must not
    // slip to 21,01. A trace such as 0,000105 gives zero and not a whole haler.
    const Pripad pripady[] = {
        {text_na_real("10,05"), 21, RezimCen::BezDph, 2.12},
        {text_na_real("-10,05"), 21, RezimCen::BezDph, -2.12},
        {text_na_real("20,10"), 21, RezimCen::BezDph, 4.23},
        {text_na_real("121,00"), 21, RezimCen::VcetneDph, 21.00},
        {text_na_real("100"), 0, RezimCen::BezDph, 0},
        {text_na_real("0,0005"), 21, RezimCen::BezDph, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(static_cast<double>(p.zaklad));
        ocekavej(dan_z_pridane_hodnoty(p.zaklad, p.procento, p.rezim), p.dan);
    }
}

TEST(InvoiceTotals, LineAmountDiscountVatAndTotal)
{
    struct Pripad { RadekPolozky vstup; RezimCen rezim; QString castka, dan, celkem; double sleva; };
    // A discount below 1 is a share of the amount and one from 1 up is in crowns: 0,15 of 10,01
    // takes 1,50, while 1 takes 1,00. Without a rate the VAT cell stays empty. When prices include
    // VAT, the last column holds the amount without it: 121 - 21 = 100.
    const Pripad pripady[] = {
        {radek("2", "1,234", ""), RezimCen::BezDph, "2,47", "", "2,47", 0},
        {radek("", "", "10,01", "0,15"), RezimCen::BezDph, "10,01", "", "8,51", 1.50},
        {radek("", "", "10,01", "1"), RezimCen::BezDph, "10,01", "", "9,01", 1.00},
        {radek("", "", "10,05", "", "21"), RezimCen::BezDph, "10,05", "2,12", "12,17", 0},
        {radek("", "", "-10,05", "", "21"), RezimCen::BezDph, "-10,05", "-2,12", "-12,17", 0},
        {radek("", "", "121", "", "21"), RezimCen::VcetneDph, "121", "21", "100", 0},
        // one of quantity and price alone empties the typed amount
        {radek("3", "", "50"), RezimCen::BezDph, "", "", "", 0},
    };
    for (const Pripad &p : pripady) {
        // A copy, because the row is recomputed in place and the cases are constant.
        RadekPolozky r = p.vstup;
        SCOPED_TRACE((r.sloupec(3) + "|" + r.sloupec(4) + "|" + r.sloupec(5) + "|" + r.sloupec(6)).toStdString());
        prepocitej_radek(r, p.rezim);
        EXPECT_EQ(r.sloupec(5), p.castka);
        EXPECT_EQ(r.sloupec(8), p.dan);
        EXPECT_EQ(r.sloupec(9), p.celkem);
        ocekavej(sleva_v_korunach(r), p.sleva);
    }
}

TEST(InvoiceTotals, PriceModeChangeReinterpretsAmountsWithoutRecomputingThem)
{
    // The amount 121 stays as typed and just its meaning changes. With VAT included it holds 21
    // and a base of 100; without it, 21 % comes on top, 25,41, making 146,41.
    RadekPolozky r = radek("2", "60,5", "121", "", "21");
    // A rate without an amount must not produce a VAT of zero.
    RadekPolozky prazdny = radek("", "", "", "", "21");
    Uprav_udaje_na_radku(r, RezimCen::VcetneDph);
    Uprav_udaje_na_radku(prazdny, RezimCen::VcetneDph);
    EXPECT_EQ(r.sloupec(5), "121");
    EXPECT_EQ(r.sloupec(8), "21");
    EXPECT_EQ(r.sloupec(9), "100");
    EXPECT_TRUE(prazdny.sloupec(8).isEmpty());
    Uprav_udaje_na_radku(r, RezimCen::BezDph);
    EXPECT_EQ(r.sloupec(8), "25,41");
    EXPECT_EQ(r.sloupec(9), "146,41");
}

TEST(InvoiceTotals, RecapTaxesTheSummedBaseOfEachRate)
{
    Polozky p;
    // Two equal lines show where the rounding happens: VAT on the sum 20,10 is 4,221, rounded up
    // to 4,23, while rounding line by line would give 2 × 2,12 = 4,24.
    p[0] = radek("", "", "10,05", "", "21");
    p[1] = radek("", "", "10,05", "", "21");
    p[2] = radek("", "", "100", "0,1", "");
    p[3] = radek("", "", "50", "", "15");   // a rate that matches none adds nothing
    p[4] = radek("", "", "200", "", "12");
    const Rekapitulace r = spocitej_koruny_do_rekapitulace(p, RezimCen::BezDph, kSazby);
    ocekavej(r.castky[Zaklad][Sazba1], 20.10);
    ocekavej(r.castky[Dan][Sazba1], 4.23);
    ocekavej(r.castky[Zaklad][Bez], 90.00);
    ocekavej(r.castky[Dan][Sazba2], 24.00);
    // 20,10 + 90 + 200; the 50 at 15 % is left out.
    ocekavej(r.castky[Zaklad][Celkem], 310.10);
    ocekavej(r.castky[Dan][Celkem], 28.23);
    ocekavej(r.celkem(), 338.33);
    ocekavej(r.sleva_celkem, 10.00);

    Polozky s;
    s[0] = radek("", "", "121", "", "21");
    const Rekapitulace v = spocitej_koruny_do_rekapitulace(s, RezimCen::VcetneDph, kSazby);
    // With VAT included the summed amount goes to Spolu, and the base is what remains after the
    // VAT.
    ocekavej(v.castky[Spolu][Sazba1], 121);
    ocekavej(v.castky[Dan][Sazba1], 21);
    ocekavej(v.castky[Zaklad][Celkem], 100);
    ocekavej(v.celkem(), 121);
}

TEST(InvoiceTotals, AmountToPayAndRoundingDifference)
{
    struct Pripad { QString celkem; Zaokrouhleni zp; double k_uhrade, rozdil; };
    // Rounding up goes towards the larger number, so -1000,01 becomes -1000 and the difference is
    // +0,01. Mathematical rounding takes a half to the even crown: 1000,50 goes down to 1000,
    // 1001,50 up to 1002. The difference is the rounded amount less the exact one.
    const Pripad pripady[] = {
        {"1000,01", Zaokrouhleni::NaKorunyNahoru, 1001, 0.99},
        {"-1000,01", Zaokrouhleni::NaKorunyNahoru, -1000, 0.01},
        {"1000,00", Zaokrouhleni::NaKorunyNahoru, 1000, 0},
        {"1000,50", Zaokrouhleni::NaKorunyMatematicky, 1000, -0.50},
        {"1001,50", Zaokrouhleni::NaKorunyMatematicky, 1002, 0.50},
        {"1000,37", Zaokrouhleni::Nezaokrouhlovat, 1000.37, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.celkem.toStdString());
        const KUhrade k = spocitej_k_uhrade(text_na_real(p.celkem), 0, p.zp);
        ocekavej(k.k_uhrade, p.k_uhrade);
        ocekavej(k.zaokrouhlovaci_rozdil, p.rozdil);
    }
}

TEST(InvoiceTotals, AdvancesAreSummedByRateAndDeducted)
{
    Polozky p;
    p[0] = radek("", "", "1000", "", "21");
    const Rekapitulace r = spocitej_koruny_do_rekapitulace(p, RezimCen::BezDph, kSazby);
    Zalohy z;
    // An advance without a rate belongs to index 0, one at 21 % to index 1, and index 3 is their
    // sum.
    z[0].bunky = {"17", "", "1000,00", "", "1000,00"};
    z[1].bunky = {"18", "21", "100", "21", "121,00"};
    z[2].bunky = {"", "21", "5", "1", "6,00"};   // without a number: only in the total
    const ZalohyDleSazeb d = Sumarizuj_udaje_o_dani(z, kSazby);
    ocekavej(d.castky[Zaklad][0], 1000);
    ocekavej(d.castky[Zaklad][1], 100);
    ocekavej(d.castky[Dan][1], 21);
    ocekavej(d.castky[Spolu][3], 1121);
    // 1000 + 121 + 6: the total to deduct includes the advance without a number, which the sums by
    // rate leave out.
    ocekavej(zalohy_celkem(z), 1127);

    Zalohy jedna;
    jedna[0].bunky = {"17", "", "1000,00", "", "1000,00"};
    // 1210 - 1000 = 210 is already in whole crowns, so rounding up adds nothing.
    const KUhrade k = spocitej_k_uhrade(r.celkem(), zalohy_celkem(jedna), Zaokrouhleni::NaKorunyNahoru);
    ocekavej(r.celkem(), 1210);
    ocekavej(k.k_uhrade, 210);
    ocekavej(k.zaokrouhlovaci_rozdil, 0);
}

TEST(InvoiceTotals, RecapLabelsAndNumberTests)
{
    // A value too small to show becomes dots. A real one is written with a decimal point, unlike
    // the cells with their comma.
    EXPECT_EQ(tec(0.00005L), "...   ");
    EXPECT_NE(tec(4.23L), "...   ");
    EXPECT_EQ(tec(-4.23L).trimmed(), "-4.23");
    // The sign does not matter, but the size does: thousandths count as no number, one haler does.
    EXPECT_FALSE(Mame_cislo(0.001L, -0.0005L, 0));
    EXPECT_TRUE(Mame_cislo(0, -0.01L, 0));
    // The grouping blank is skipped, and a text that is no number reads as zero instead of
    // failing.
    ocekavej(text_na_real("1 234,5"), 1234.5);
    ocekavej(text_na_real("abc"), 0);
}
