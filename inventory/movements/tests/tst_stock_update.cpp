/*
 * Checks how one document line changes a price list card and produces a movement row. The first
 * tests work on plain values: spocitej_konecny_stav gives the new quantity, value and line total,
 * and edituj_cenik carries that state into the card with its price levels. The Ulozeni tests run
 * uloz_radek against a database and read both tables back, covering refusals, a failure in
 * mid-save and a change made through a second connection. Amounts are kept to 2 decimals and
 * quantities to 3, which most of the chosen figures are meant to show.
 */
#include "inventory/movements/stock_update.h"
#include "movementsfixture.h"

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// An absent T means the total was left empty, which differs from a typed 0.0L. In these tests kind
// 10 is a receipt and kind 60 an issue; the quantity is passed positive for both, and the sign is
// applied on saving.
RadekDokladu radek(int druh, long double q, long double c, std::optional<long double> T = std::nullopt)
{
    RadekDokladu r;
    r.druh = druh;
    r.datum = QDate(2024, 3, 5);
    r.doklad = 17;
    r.obdobi = 3;
    r.q = q;
    r.c = c;
    r.T = T;
    r.text = QStringLiteral("dodávka");
    return r;
}

TEST(KonecnyStav, ReceiptsIssuesAndTheResidue)
{
    struct Pripad {
        const char *nazev;
        bool vydej;
        long double Q0, V0, q, c;
        std::optional<long double> T;
        // With 1 the total is worked out as quantity times price, as in 4 × 2.5 = 10.00. With 2
        // the typed total is taken, and an empty one counts as zero.
        int p;
        double Q1, V1, T1;
    };
    // When the quantity ends at zero, the computed total gives way to the whole remaining value.
    // Issuing 3 at 3.33 would take 9.99 and strand 0.01, so 10.00 is expected; a receipt of 2 into
    // -2 / -7.50 takes 7.50, not 6.00. Rounding follows the addition: 0.0004 + 0.0004 gives 0.001,
    // while rounding each part first would give 0.
    const Pripad pripady[] = {
        {"receipt into an empty item", false, 0, 0, 4, 2.5L, std::nullopt, 1, 4, 10.00, 10.00},
        {"receipt with the total typed over", false, 0, 0, 3, 3.333L, 10.00L, 2, 3, 10.00, 10.00},
        {"receipt with an empty total", false, 2, 5, 3, 3.333L, std::nullopt, 2, 5, 5.00, 0},
        {"issue of the whole stock takes the residue", true, 3, 10.00L, 3, 3.33L, std::nullopt, 1, 0, 0, 10.00},
        {"issue beyond an empty item", true, 0, 0, 1, 10, std::nullopt, 1, -1, -10.00, 10.00},
        {"quantities kept to 3 decimals", false, 0.0004L, 0, 0.0004L, 1, std::nullopt, 1, 0.001, 0, 0},
        {"receipt emptying a negative item takes the residue", false, -2, -7.5L, 2, 3, std::nullopt, 1, 0, 0, 7.50},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const KonecnyStav s = spocitej_konecny_stav(p.vydej, p.Q0, p.V0, p.q, p.c, p.T, p.p);
        EXPECT_DOUBLE_EQ(double(s.Q1), p.Q1);
        EXPECT_DOUBLE_EQ(double(s.V1), p.V1);
        EXPECT_DOUBLE_EQ(double(s.T), p.T1);
    }
}

TEST(KonecnyStav, ZeroQuantityWithATinyValueKeepsThePrice)
{
    const KonecnyStav s = spocitej_konecny_stav(false, -1, 0.001L, 1, 0, 0.0L, 2);
    EXPECT_DOUBLE_EQ(double(s.V1), 0.00); // kept to 2 decimals, no residue taken
    EXPECT_DOUBLE_EQ(double(s.T), 0.0);
    PolozkaCeniku p;
    p.cena_skladova = 4.2;
    RadekDokladu r = radek(10, 1, 0, 0.0L);
    edituj_cenik(RidZas::vychozi(), p, r, s);
    // The quantity is -1 + 1 = 0, so no price can be divided out of the new state and the card's
    // earlier one must survive.
    EXPECT_DOUBLE_EQ(p.cena_skladova, 4.2);
}

TEST(CenoveUrovne, MarkupsByNearestWithTiesToEven)
{
    PolozkaCeniku p;
    p.proc_DPH = 21;
    p.proc_skl_prir_A = 20;
    p.prodejni_cena_bez_DPH_B = 5.00;
    p.prodejni_cena_s_DPH_B = 6.05;
    p.DPH_C = 9.99; // level C has no markup percent and no price: left alone
    const RadekDokladu r = radek(10, 4, 2.5L, 10.0L);
    // The new store price is 10.00 / 4 = 2.50. Level A has a percent, so 20 % gives a markup of
    // 0.50, a price of 3.00, VAT of 0.63 and 3.63 with VAT. Level B has only prices, so they stay
    // and the markup is derived as 5.00 - 2.50 = 2.50.
    edituj_cenik(RidZas::vychozi(), p, r, spocitej_konecny_stav(false, 0, 0, 4, 2.5L, 10.0L, 2));
    EXPECT_DOUBLE_EQ(p.cena_skladova, 2.50);
    EXPECT_DOUBLE_EQ(p.skladova_prirazka_A, 0.50);
    EXPECT_DOUBLE_EQ(p.prodejni_cena_bez_DPH_A, 3.00);
    EXPECT_DOUBLE_EQ(p.DPH_A, 0.63);
    EXPECT_DOUBLE_EQ(p.prodejni_cena_s_DPH_A, 3.63);
    EXPECT_DOUBLE_EQ(p.skladova_prirazka_B, 2.50);
    EXPECT_DOUBLE_EQ(p.prodejni_cena_s_DPH_B, 6.05);
    EXPECT_DOUBLE_EQ(p.DPH_C, 9.99);
    EXPECT_DOUBLE_EQ(p.skladova_prirazka_C, 0);
    EXPECT_EQ(p.posl_prijem_pohyb, 10);
    EXPECT_EQ(p.posl_prijem_doklad, 17);

    // Both products lie halfway between two hundredths: 0.005 goes down to the even 0.00 and 0.015
    // up to the even 0.02. Rounding halves upward would give 0.01 in the first case.
    EXPECT_DOUBLE_EQ(double(procento_z(0.25L, 2)), 0.00);
    EXPECT_DOUBLE_EQ(double(procento_z(0.25L, 6)), 0.02);
}

TEST(CenoveUrovne, AnIssueLeavesTheLevelsAlone)
{
    PolozkaCeniku p;
    p.mnozstvi = 3;
    p.Kcs_celkem = 10;
    p.cena_skladova = 3.33;
    p.proc_skl_prir_A = 20;
    const RadekDokladu r = radek(60, 1, 0);
    edituj_cenik(RidZas::vychozi(), p, r, stav_radku(RidZas::vychozi(), p, r));
    // The card has a markup of 20 % but an amount of 0; had the issue recalculated the levels, the
    // amount would no longer be zero.
    EXPECT_DOUBLE_EQ(p.skladova_prirazka_A, 0);
    EXPECT_EQ(p.posl_vydej_pohyb, 60);
    EXPECT_EQ(p.posl_prijem_pohyb, 0);
}

// Inside these tests cenik() and pohyby() are fixture members that return the stored rows, hiding
// the table functions of the same names in namespace inventory.
class Ulozeni : public ::testing::Test, public mt::Sklad {};

TEST_F(Ulozeni, ReceiptIntoAnEmptyItemWritesBothRows)
{
    const qint64 k = polozka(QStringLiteral("A1"), 0, 0, 0);
    RadekDokladu r = radek(10, 4, 2.5L, 10.0L);
    r.stredisko = 3;
    // The array counts from 0 and the columns from 1, so ind[1] must arrive in ind_2.
    r.ind[1] = 42;
    r.dodavatel = RadekDokladu::Adresa{7, {QStringLiteral("Dodavatel s.r.o."), {}, {}, {}}};
    ASSERT_TRUE(uloz_radek(*zasoby, rid, k, r, {}).value());
    const auto c = cenik();
    EXPECT_DOUBLE_EQ(c[0].mnozstvi, 4);
    EXPECT_DOUBLE_EQ(c[0].Kcs_celkem, 10.00);
    EXPECT_DOUBLE_EQ(c[0].cena_skladova, 2.50);
    const auto m = pohyby();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].pohyb, 10);
    EXPECT_EQ(m[0].ucetni_obdobi, 3);
    EXPECT_EQ(m[0].Nomenklatura, QStringLiteral("A1"));
    EXPECT_EQ(m[0].MJ, QStringLiteral("ks"));
    EXPECT_DOUBLE_EQ(m[0].mnozstvi, 4);
    EXPECT_DOUBLE_EQ(m[0].celkem_Kc, 10.00);
    EXPECT_DOUBLE_EQ(m[0].cena, 2.5);
    EXPECT_DOUBLE_EQ(m[0].stav_mno, 4);
    EXPECT_DOUBLE_EQ(m[0].stav_Kc, 10.00);
    EXPECT_EQ(m[0].Stredisko, 3);
    EXPECT_EQ(m[0].ind_2, 42);
    EXPECT_EQ(m[0].odberatel, 7);
    EXPECT_EQ(m[0].adr1, QStringLiteral("Dodavatel s.r.o."));
    EXPECT_EQ(m[0].Text, QStringLiteral("dodávka"));
}

TEST_F(Ulozeni, TypedTotalAndTheIssueOfTheWholeStock)
{
    const qint64 k = polozka(QStringLiteral("A1"), 0, 0, 0);
    ASSERT_TRUE(uloz_radek(*zasoby, rid, k, radek(10, 3, 3.333L, 10.0L), {}).value());
    // The issue line carries price 0 and the card supplies 3.33. As it empties the stock, the
    // movement takes the full 10.00 instead of 9.99, and the card keeps 3.33 although its quantity
    // is now zero.
    ASSERT_TRUE(uloz_radek(*zasoby, rid, k, radek(60, 3, 0), {}).value());
    const auto m = pohyby();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_DOUBLE_EQ(m[0].cena, 3.333);
    EXPECT_DOUBLE_EQ(m[0].celkem_Kc, 10.00);
    EXPECT_DOUBLE_EQ(m[1].mnozstvi, -3);
    EXPECT_DOUBLE_EQ(m[1].celkem_Kc, -10.00);
    EXPECT_DOUBLE_EQ(m[1].cena, 3.33);
    EXPECT_DOUBLE_EQ(m[1].stav_mno, 0);
    EXPECT_DOUBLE_EQ(m[1].stav_Kc, 0);
    const auto c = cenik();
    EXPECT_DOUBLE_EQ(c[0].mnozstvi, 0);
    EXPECT_DOUBLE_EQ(c[0].Kcs_celkem, 0);
    EXPECT_DOUBLE_EQ(c[0].cena_skladova, 3.33);
}

TEST_F(Ulozeni, AnEmptyReceiptTotalCountsAsZero)
{
    const qint64 k = polozka(QStringLiteral("A1"), 2, 5, 2.5);
    ASSERT_TRUE(uloz_radek(*zasoby, rid, k, radek(10, 3, 3.333L), {}).value());
    EXPECT_DOUBLE_EQ(pohyby()[0].celkem_Kc, 0);
    EXPECT_DOUBLE_EQ(cenik()[0].Kcs_celkem, 5);
    // Quantity rises to 2 + 3 = 5 while the value stays 5.00, so the average price falls from 2.50
    // to 1.00.
    EXPECT_DOUBLE_EQ(cenik()[0].cena_skladova, 1.00);
}

TEST_F(Ulozeni, NegativeStockByTheControlRecord)
{
    struct Pripad {
        qint16 zaporny;
        bool odpoved;
        bool zapsano;
        QString chyba;
    };
    const Pripad pripady[] = {
        {1, false, true, {}},
        {2, true, false, zprava_zaporny_zakazan()},
        {3, false, false, {}},
        {3, true, true, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zaporny * 10 + p.odpoved);
        // The cases share one database, so both tables are emptied before each case; otherwise
        // cenik()[0] and the movement count would reflect earlier ones.
        zasoby->exec(QStringLiteral("DELETE FROM cenik"));
        zasoby->exec(QStringLiteral("DELETE FROM Pohyby"));
        const qint64 k = polozka(QStringLiteral("A1"), 0, 0, 10);
        rid.zaporny_stav = p.zaporny;
        int dotazu = 0;
        const auto v = uloz_radek(*zasoby, rid, k, radek(60, 1, 0), [&] {
            ++dotazu;
            return p.odpoved;
        });
        // Only setting 3 asks, and just once. A ban (2) comes back as an error with a message,
        // whereas a user's no is a successful result holding false.
        EXPECT_EQ(dotazu, p.zaporny == 3 ? 1 : 0);
        if (!p.chyba.isEmpty()) {
            EXPECT_EQ(v.error(), p.chyba);
        } else {
            ASSERT_TRUE(v.ok());
            EXPECT_EQ(*v, p.zapsano);
        }
        EXPECT_EQ(pohyby().size(), p.zapsano ? 1u : 0u);
        EXPECT_DOUBLE_EQ(cenik()[0].mnozstvi, p.zapsano ? -1 : 0);
        EXPECT_DOUBLE_EQ(cenik()[0].Kcs_celkem, p.zapsano ? -10.00 : 0);
        EXPECT_DOUBLE_EQ(cenik()[0].cena_skladova, 10.00);
    }
}

TEST_F(Ulozeni, AFailureAfterTheMovementLeavesBothTablesUnchanged)
{
    const qint64 k = polozka(QStringLiteral("A1"), 2, 5, 2.5);
    const auto v = uloz_radek(*zasoby, rid, k, radek(10, 4, 2.5L, 10.0L), {},
                              [] { throw db::Error(QStringLiteral("Zápis selhal.")); });
    EXPECT_EQ(v.error(), QStringLiteral("Zápis selhal."));
    EXPECT_TRUE(pohyby().empty());
    EXPECT_DOUBLE_EQ(cenik()[0].mnozstvi, 2);
    EXPECT_DOUBLE_EQ(cenik()[0].Kcs_celkem, 5);
}

TEST_F(Ulozeni, AnotherSessionsIssueIsNotOverwritten)
{
    const qint64 k = polozka(QStringLiteral("A1"), 10, 25, 2.5);
    // This form showed 10 / 25.00; another session issues 4 before it saves its receipt.
    db::Database jina(tree.agenda(QStringLiteral("Zasoby")));
    ASSERT_TRUE(uloz_radek(jina, rid, k, radek(60, 4, 0), {}).value());
    // The first save leaves 6 / 15.00, and the receipt must build on that: 6 + 2 = 8 and 15.00 +
    // 6.00 = 21.00. Working from the figures shown earlier would store 12 / 31.00 and lose the
    // issue.
    ASSERT_TRUE(uloz_radek(*zasoby, rid, k, radek(10, 2, 3, 6.0L), {}).value());
    const auto c = cenik();
    EXPECT_DOUBLE_EQ(c[0].mnozstvi, 8);
    EXPECT_DOUBLE_EQ(c[0].Kcs_celkem, 21.00);
    EXPECT_DOUBLE_EQ(pohyby()[1].stav_mno, 8);
    EXPECT_DOUBLE_EQ(pohyby()[1].stav_Kc, 21.00);
}

TEST_F(Ulozeni, AVanishedItemWritesNothing)
{
    const auto v = uloz_radek(*zasoby, rid, 99, radek(10, 1, 1, 1.0L), {});
    EXPECT_EQ(v.error(), zprava_polozka_zmizela());
    EXPECT_TRUE(pohyby().empty());
}

} // namespace
