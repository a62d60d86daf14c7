/*
 * Checks the arithmetic and the saving rules behind the item editor without opening its window. A
 * test fills a Kalkulace by hand, calls the function that belongs to the changed box and compares
 * the results as box text. The later tests cover reading of boxes, the order of the checks before
 * saving and, on a real database, the duplicate search of uloz_polozku(). Several tests keep
 * changing one Kalkulace, so the order of their steps matters.
 */
#include "framework/testing/fixture.h"
#include "inventory/data/rounding.h"
#include "inventory/data/tables.h"
#include "inventory/pricelist/item_editor.h"

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// Gives the number as the editor shows it, with a decimal comma, in a type that compares with
// plain literals and prints readably when a test fails.
std::string text(const Cislo &c)
{
    return text_boxu(c).toStdString();
}

} // namespace

TEST(Zaokrouhleni, HalvesGoToTheEvenNeighbourOfTheBinaryValue)
{
    // The percentage is rounded to hundredths, and exact halves go to the even neighbour: 1
    // percent of 1.50 is 0.015 and gives 0.02, of 2.50 it is 0.025 and also gives 0.02, of 0.50 it
    // is 0.005 and gives 0.00.
    const struct {
        long double zaklad, procento, vysledek;
    } pripady[] = {{0.50L, 1, 0.00L}, {1.50L, 1, 0.02L}, {2.50L, 1, 0.02L}, {12.34L, 100, 12.34L},
                   {24.68L, 21, 5.18L}, {-1.50L, 1, -0.02L}, {0.49L, 1, 0.00L}, {0.51L, 1, 0.01L}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(double(c.zaklad));
        EXPECT_EQ(text_boxu(procento_kc(c.zaklad, c.procento)), text_boxu(c.vysledek));
    }
    EXPECT_EQ(nejblizsi(2.5L), 2);
    EXPECT_EQ(nejblizsi(3.5L), 4);
    EXPECT_EQ(nejblizsi(-0.5L), 0);
}

TEST(Editor, NewItemLevelFollowsItsGroupMarkupWhenTheStockPriceIsTyped)
{
    Kalkulace k;
    MaterialovaSkupina s;
    s.Skupina = 1;
    s.proc_dph = 21;
    s.proc_skl_A = 100;
    dohledej_procenta(k, s);
    // The group sets no percent for this level, so it stays blank rather than zero; a zero would
    // make the level look used.
    EXPECT_FALSE(k.u[1].p.has_value());
    k.s = 12.34L;
    // The flag true is the case of a new item. 100 percent of 12.34 is 12.34, together 24.68; 21
    // percent of that is 5.1828, rounded to 5.18, and the sum is 29.86.
    po_skladove_cene(k, true);
    EXPECT_EQ(text(k.u[0].m), "12,34");
    EXPECT_EQ(text(k.u[0].n), "24,68");
    EXPECT_EQ(text(k.u[0].d), "5,18");
    EXPECT_EQ(text(k.u[0].g), "29,86");
    for (int u : {1, 2}) {
        SCOPED_TRACE(u);
        EXPECT_FALSE(k.u[std::size_t(u)].m || k.u[std::size_t(u)].n || k.u[std::size_t(u)].d || k.u[std::size_t(u)].g);
    }
    EXPECT_EQ(text(k.kc), "0"); // no quantity yet
    k.q = 2.5L;
    // 2.5 * 12.34 = 30.85. The total had stayed at zero until the quantity was given.
    po_mnozstvi(k);
    EXPECT_EQ(text(k.kc), "30,85");
    // Blank stock price: the driven level is zero.
    k.s.reset();
    po_skladove_cene(k, true);
    EXPECT_EQ(text(k.u[0].g), "0");
}

TEST(Editor, PriceWithVatGivesVatRoundedUpToTenths)
{
    // Works backwards from the final price: 100 at 21 percent contains 100 * 21 / 121 = 17.355,
    // which becomes 17.4, leaving 82.6 and, after subtracting 50, 32.6. An amount that is already
    // exact, such as 21 out of 121, is not pushed to the next tenth.
    const struct {
        long double g, v, s;
        const char *d, *n, *m;
    } pripady[] = {{100, 21, 50, "17,4", "82,6", "32,6"}, {121, 21, 0, "21", "100", "100"},
                   {110, 10, 100, "10", "100", "0"},      {50, 0, 10, "0", "50", "40"}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(double(c.g));
        Kalkulace k;
        k.v = c.v;
        k.s = c.s;
        k.u[0].g = c.g;
        po_cene_s_dph(k, 0);
        EXPECT_EQ(text(k.u[0].d), c.d);
        EXPECT_EQ(text(k.u[0].n), c.n);
        EXPECT_EQ(text(k.u[0].m), c.m);
    }
}

TEST(Editor, ExistingItemKeepsAHandPricedLevelAndMovesAPercentOne)
{
    Kalkulace k;
    k.v = 21;
    k.s = 60;
    k.u[0].n = 80; // no percent: the price stays
    k.u[0].m = 30;
    k.u[1].p = 10; // a percent: the price follows
    k.u[1].n = 55;
    // With false, for an existing item, the first level keeps 80 and its markup becomes 80 - 60 =
    // 20, with 80 * 1.21 = 96.8 at the end. The second follows its percent: 10 percent of 60 is 6,
    // giving 66.
    po_skladove_cene(k, false);
    EXPECT_EQ(text(k.u[0].n), "80");
    EXPECT_EQ(text(k.u[0].m), "20");
    EXPECT_EQ(text(k.u[0].g), "96,8");
    EXPECT_EQ(text(k.u[1].m), "6");
    EXPECT_EQ(text(k.u[1].n), "66");
    EXPECT_FALSE(k.u[2].n.has_value()); // not in use: left alone
}

TEST(Editor, EachBoxRecomputesItsOwnDependants)
{
    Kalkulace k;
    k.s = 40;
    k.v = 21;
    k.u[2].p = 25;
    // 25 percent of 40 is 10; 50 with 21 percent added is 60.5.
    po_prirazce_procentem(k, 2);
    EXPECT_EQ(text(k.u[2].m), "10");
    EXPECT_EQ(text(k.u[2].g), "60,5");
    k.u[2].m = 20;
    po_prirazce_kc(k, 2);
    EXPECT_EQ(text(k.u[2].n), "60");
    k.u[2].n = 70.555L;
    // 70.555 - 40 = 30.555, shown as 30.56. The calculation runs back from the price to the markup
    // here, the other way round than in the two steps before.
    po_cene_bez_dph(k, 2);
    EXPECT_EQ(text(k.u[2].m), "30,56");
    k.v = 12;
    k.u[0].n.reset();
    // A new VAT rate goes through the levels and skips those without a price; 12 percent of 70.555
    // is 8.4666, so 8.47.
    po_procentu_dph(k);
    EXPECT_FALSE(k.u[0].d.has_value()); // a blank price is left alone
    EXPECT_EQ(text(k.u[2].d), "8,47");
    // Clears the VAT rate and the levels but leaves the stock price as typed.
    vynulovat(k);
    EXPECT_FALSE(k.v || je_sloupec(k.u[2]));
    EXPECT_EQ(text(k.s), "40");
}

TEST(Editor, BoxesThatAreNoNumberAreReported)
{
    EXPECT_FALSE(cislo_boxu(QStringLiteral("-")));
    EXPECT_FALSE(cislo_boxu(QStringLiteral(",")));
    // The decimal separator is a comma; a point is refused instead of being read as one.
    EXPECT_FALSE(cislo_boxu(QStringLiteral("1.5")));
    // Two layers: the outer result says whether the text was acceptable, the inner one whether
    // there is a number. A blank box is acceptable and has none.
    EXPECT_FALSE(cislo_boxu(QStringLiteral(" ")).value().has_value());
    EXPECT_EQ(text(cislo_boxu(QStringLiteral("12,5")).value()), "12,5");
}

TEST(Editor, SaveChecksRunInTheirOrder)
{
    PolozkaCeniku p;
    p.Nomenklatura = QStringLiteral("AB1");
    const QString skupina = QStringLiteral("Materiál");
    bool hledano = false;
    // Builds the lookup passed to kontrola_ulozeni() and records whether it was called. The wanted
    // result is captured by value because the parameter is gone by the time the inner lambda runs.
    const auto existuje = [&](bool vysledek) {
        return [&hledano, vysledek] {
            hledano = true;
            return vysledek;
        };
    };
    const auto zprava = [&](const QString &nazev, const PolozkaCeniku &pol, Cislo s, bool nulova, Cislo v, bool dup) {
        hledano = false;
        const auto o = kontrola_ulozeni(nazev, pol, s, nulova, v, 21, 15, existuje(dup));
        return o ? o->zprava : QString();
    };
    // The inputs here would fail several checks at once, so the message shows which one comes
    // first. The lookup must not run while an earlier check fails.
    EXPECT_EQ(zprava({}, p, {}, false, {}, true), QStringLiteral("Chybná materiálová skupina."));
    EXPECT_FALSE(hledano);
    PolozkaCeniku bez = p;
    bez.Nomenklatura = QStringLiteral("  ");
    EXPECT_EQ(zprava(skupina, bez, {}, false, {}, true), QStringLiteral("Nezadali jste nomenklaturu."));
    bez.Nomenklatura = QStringLiteral("A'B");
    EXPECT_EQ(zprava(skupina, bez, {}, false, {}, false),
              QStringLiteral("Nomenklatura nesmí obsahovat znaky:\r\n\r\n               "
                             " - uvozovky   (\")\r\n                - apostrof     (')."));
    EXPECT_EQ(zprava(skupina, p, {}, false, {}, true), QStringLiteral("Položka už v ceníku existuje."));
    EXPECT_EQ(zprava(skupina, p, {}, false, {}, false), QStringLiteral("Nezadali jste jednotkovou skladovu cenu."));
    // An amount of 0.001 counts as no price at all.
    EXPECT_EQ(zprava(skupina, p, 0.001L, false, {}, false), QStringLiteral("Nezadali jste jednotkovou skladovu cenu."));
    // With the flag set, a missing price is accepted.
    EXPECT_EQ(zprava(skupina, p, {}, true, {}, false), QString());
    const QString dph = QStringLiteral("Chybně zadané procento DPH - nelze pokračovat.\r\n\r\n"
                                       "Podle parametrů účetnictvi je povoleno zadat\r\n21% nebo 15%.");
    // The rate must agree with one of the two allowed ones: a difference of 0.01 is refused, while
    // 15.0005 passes. Blank and zero pass as well.
    for (long double v : {10.0L, 14.99L, 21.01L})
        EXPECT_EQ(zprava(skupina, p, 1, false, v, false), dph) << double(v);
    for (Cislo v : {Cislo{}, Cislo{0}, Cislo{21}, Cislo{15.0005L}})
        EXPECT_EQ(zprava(skupina, p, 1, false, v, false), QString());
}

TEST(Editor, DuplicateSearchSkipsTheUnchangedKeyAndComparesTheNomenclatureExactly)
{
    zt::CompanyTree tree;
    db::Database zasoby(tree.agenda(QStringLiteral("Zasoby")));
    zaloz_chybejici_tabulky(zasoby);
    PolozkaCeniku a;
    a.sklad = 1;
    a.mat_sk = 2;
    a.Nomenklatura = QStringLiteral("AB1");
    const io::Result<qint64> prvni = uloz_polozku(zasoby, a, {});
    ASSERT_TRUE(prvni);
    PolozkaCeniku b = a;
    b.Nomenklatura = QStringLiteral("ab1");
    // Differs from the first item just in letter case, which is enough for a separate item.
    const io::Result<qint64> druha = uloz_polozku(zasoby, b, {});
    ASSERT_TRUE(druha);
    EXPECT_EQ(uloz_polozku(zasoby, a, {}).error(), QStringLiteral("Položka už v ceníku existuje."));
    a.Pocitadlo = prvni.value();
    a.Nazev = QStringLiteral("beze změny klíče");
    // The third argument is the key the item had when it was loaded. It is unchanged, so the item
    // must not be reported as a duplicate of itself.
    EXPECT_TRUE(uloz_polozku(zasoby, a, {1, 2, QStringLiteral("AB1")}));
    b.Pocitadlo = druha.value();
    b.Nomenklatura = QStringLiteral("AB1");
    // The key changed from ab1 to AB1 and now meets the first item. Moving to warehouse 3 below
    // resolves the clash, as the warehouse is part of the key.
    EXPECT_EQ(uloz_polozku(zasoby, b, {1, 2, QStringLiteral("ab1")}).error(), QStringLiteral("Položka už v ceníku existuje."));
    b.sklad = 3;
    EXPECT_TRUE(uloz_polozku(zasoby, b, {1, 2, QStringLiteral("ab1")}));
    // Still two rows: the saves with a Pocitadlo updated their rows, and the refused ones inserted
    // nothing.
    EXPECT_EQ(zasoby.scalar(QStringLiteral("SELECT COUNT(*) FROM cenik")).toInt(), 2);
}
