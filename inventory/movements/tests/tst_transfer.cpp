/*
 * Checks the transfer of goods between two price list cards, from the typed input to the stored
 * rows. KontrolaPresunu and PresunutaHodnota cover the input messages and the value that goes
 * along with a quantity, without a database. The Presun tests run proved_presun, which takes the
 * input as text and asks its questions through callbacks, and then compare both cards and both
 * movements. They also cover refusals and failures, after which the tables must be as they were,
 * and the query behind the picker list.
 */
#include "inventory/movements/stock_update.h"
#include "inventory/movements/transfer.h"
#include "movementsfixture.h"

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// Builds a valid input that tests then alter. The fields are text as typed on the form, so number
// parsing is exercised too. By default it moves goods to B1 in store 1 and group 1, with kind 99
// for the outgoing half and 49 for the incoming one.
VstupPresunu vstup(const QString &mnozstvi, const QString &nomenklatura = QStringLiteral("B1"))
{
    VstupPresunu v;
    v.sklad = QStringLiteral("1");
    v.mat_sk = QStringLiteral("1");
    v.nomenklatura = nomenklatura;
    v.mnozstvi = mnozstvi;
    v.doklad = QStringLiteral("55");
    v.text = QStringLiteral("přesun");
    v.obdobi = QStringLiteral("4");
    v.minus = QStringLiteral("99");
    v.plus = QStringLiteral("49");
    v.ind[2] = QStringLiteral("8");
    v.datum = QDate(2024, 4, 2);
    return v;
}

OtazkyPresunu ano()
{
    // Both questions get the same answer, so the order of the callbacks does not matter here.
    // Tests that need a refusal or a side effect replace cilExistuje.
    return {[] { return true; }, [] { return true; }};
}

TEST(KontrolaPresunu, MessagesInOrder)
{
    const RidZas rid = RidZas::vychozi();
    PolozkaCeniku zdroj;
    zdroj.sklad = 1;
    zdroj.mat_sk = 1;
    zdroj.Nomenklatura = QStringLiteral("A1");
    struct Pripad {
        const char *nazev;
        // Each case changes the valid input in one way, and the whole list is compared, so an
        // extra message or a different order fails as well.
        std::function<void(VstupPresunu &)> zmena;
        QStringList zpravy;
    };
    const Pripad pripady[] = {
        {"clean", [](VstupPresunu &) {}, {}},
        {"target equals the source", [](VstupPresunu &v) { v.nomenklatura = QStringLiteral("A1  "); },
         {QStringLiteral("Nové hodnoty jsou shodné s hodnotami původními.")}},
        {"plus kind is an issue", [](VstupPresunu &v) { v.plus = QStringLiteral("60"); },
         {QStringLiteral("Pohyb pro \"převod plus\" není příjem.")}},
        {"minus kind is a receipt", [](VstupPresunu &v) { v.minus = QStringLiteral("12"); },
         {QStringLiteral("Pohyb pro \"převod mínus\" není výdej.")}},
        {"everything empty",
         [](VstupPresunu &v) {
             // Resetting the input clears the kinds and the document number too. A lone minus sign
             // still counts as no quantity, while month 13 gives the message for a wrong month and
             // not the one for a missing month.
             v = VstupPresunu{};
             v.mnozstvi = QStringLiteral("-");
             v.obdobi = QStringLiteral("13");
         },
         {QStringLiteral("Není zadaný sklad."), QStringLiteral("Není zadaná materiálová skupina."),
          QStringLiteral("Není zadaná nomenklatura."), QStringLiteral("Není zadané množství."),
          QStringLiteral("Není zadané číslo dokladu."), QStringLiteral("Chybně zadaný měsíc zúčtování."),
          QStringLiteral("Není zadaný pohyb pro \"převod mínus\"."),
          QStringLiteral("Není zadaný pohyb pro \"převod plus\".")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        VstupPresunu v = vstup(QStringLiteral("2"));
        p.zmena(v);
        EXPECT_EQ(kontrola_presunu(rid, zdroj, v), p.zpravy);
    }
}

TEST(PresunutaHodnota, WholeStockWithinATolerance)
{
    // A part is valued at the card price: 2 × 10.47 = 20.94. The whole stock takes 52.37, not 5 ×
    // 10.47 = 52.35. Leaving 0.001 still counts as whole, but leaving 0.002 does not: 4.998 ×
    // 10.47 rounds to 52.33.
    EXPECT_DOUBLE_EQ(double(presunuta_hodnota(5, 52.37L, 10.47L, 2)), 20.94);
    EXPECT_DOUBLE_EQ(double(presunuta_hodnota(5, 52.37L, 10.47L, 5)), 52.37);
    EXPECT_DOUBLE_EQ(double(presunuta_hodnota(5, 52.37L, 10.47L, 4.999L)), 52.37);
    EXPECT_DOUBLE_EQ(double(presunuta_hodnota(5, 52.37L, 10.47L, 4.998L)), 52.33);
}

class Presun : public ::testing::Test, public mt::Sklad {};

TEST_F(Presun, ToANewItem)
{
    const qint64 z = polozka(QStringLiteral("A1"), 5, 52.37, 10.47);
    ASSERT_TRUE(proved_presun(*zasoby, rid, z, vstup(QStringLiteral("2")), ano()).value());
    const auto c = cenik();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_DOUBLE_EQ(c[0].mnozstvi, 3);
    EXPECT_DOUBLE_EQ(c[0].Kcs_celkem, 31.43);
    // The source keeps its price although 31.43 / 3 would round to 10.48; goods leaving do not
    // revalue what stays.
    EXPECT_DOUBLE_EQ(c[0].cena_skladova, 10.47);
    EXPECT_EQ(c[0].posl_vydej_pohyb, 99);
    EXPECT_EQ(c[1].Nomenklatura, QStringLiteral("B1"));
    EXPECT_EQ(c[1].Nazev, QStringLiteral("Šroub A1"));
    EXPECT_EQ(c[1].MJ, QStringLiteral("ks"));
    EXPECT_DOUBLE_EQ(c[1].mnozstvi, 2);
    EXPECT_DOUBLE_EQ(c[1].Kcs_celkem, 20.94);
    EXPECT_DOUBLE_EQ(c[1].cena_skladova, 10.47);
    EXPECT_EQ(c[1].posl_prijem_pohyb, 49);
    EXPECT_EQ(c[1].posl_prijem_doklad, 55);
    const auto m = pohyby();
    ASSERT_EQ(m.size(), 2u);
    // The outgoing half must be entered first, since the transfer note prints the halves in order
    // of entry.
    EXPECT_LT(m[0].Pocitadlo, m[1].Pocitadlo);
    EXPECT_EQ(m[0].pohyb, 99);
    EXPECT_EQ(m[0].Nomenklatura, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(m[0].mnozstvi, -2);
    EXPECT_DOUBLE_EQ(m[0].celkem_Kc, -20.94);
    EXPECT_DOUBLE_EQ(m[0].cena, 10.47);
    // Each movement records the balance of its own card after the change: 3 / 31.43 on the source
    // here, 2 / 20.94 on the target below.
    EXPECT_DOUBLE_EQ(m[0].stav_mno, 3);
    EXPECT_DOUBLE_EQ(m[0].stav_Kc, 31.43);
    EXPECT_EQ(m[1].pohyb, 49);
    EXPECT_EQ(m[1].Nomenklatura, QStringLiteral("B1"));
    EXPECT_DOUBLE_EQ(m[1].mnozstvi, 2);
    EXPECT_DOUBLE_EQ(m[1].celkem_Kc, 20.94);
    EXPECT_DOUBLE_EQ(m[1].cena, 10.47);
    EXPECT_DOUBLE_EQ(m[1].stav_mno, 2);
    EXPECT_DOUBLE_EQ(m[1].stav_Kc, 20.94);
    for (const Pohyb &p : m) {
        EXPECT_EQ(p.doklad, 55);
        EXPECT_EQ(p.ucetni_obdobi, 4);
        EXPECT_EQ(p.Text, QStringLiteral("přesun"));
        EXPECT_EQ(p.ind_3, 8);
        EXPECT_EQ(p.datum, QDate(2024, 4, 2));
    }
}

// The second store's card sells the goods as the first does; an existing card keeps its own prices.
TEST_F(Presun, ANewCardTakesTheSourcesVatRateMarkupsAndPrices)
{
    const qint64 z = polozka(QStringLiteral("A1"), 150, 1727.20, 11.51);
    PolozkaCeniku zdroj = cenik()[0];
    zdroj.proc_DPH = 21;
    zdroj.proc_skl_prir_A = 20;
    zdroj.skladova_prirazka_A = 2.30;
    zdroj.prodejni_cena_bez_DPH_A = 13.81;
    zdroj.DPH_A = 2.90;
    zdroj.prodejni_cena_s_DPH_A = 16.71;
    // Level C has a price but no percent. Its markup is 15.00 - 11.51 = 3.49, and a level set up
    // this way must be taken over as well.
    zdroj.skladova_prirazka_C = 3.49;
    zdroj.prodejni_cena_bez_DPH_C = 15.00;
    zdroj.DPH_C = 3.15;
    zdroj.prodejni_cena_s_DPH_C = 18.15;
    zdroj.posl_vydej_pohyb = 60;
    ASSERT_TRUE(prepis_polozku(*zasoby, zdroj));
    // The target has the same Nomenklatura and group and differs only by store, which is enough to
    // make it another card.
    VstupPresunu v = vstup(QStringLiteral("20"), QStringLiteral("A1"));
    v.sklad = QStringLiteral("2");
    ASSERT_TRUE(proved_presun(*zasoby, rid, z, v, ano()).value());
    const auto c = cenik();
    ASSERT_EQ(c.size(), 2u);
    const PolozkaCeniku &nova = c[1];
    EXPECT_EQ(nova.sklad, 2);
    EXPECT_DOUBLE_EQ(nova.mnozstvi, 20);
    EXPECT_DOUBLE_EQ(nova.Kcs_celkem, 230.20);
    EXPECT_DOUBLE_EQ(nova.cena_skladova, 11.51);
    EXPECT_DOUBLE_EQ(nova.proc_DPH, 21);
    const std::array<double, 15> ceny{nova.proc_skl_prir_A, nova.skladova_prirazka_A, nova.prodejni_cena_bez_DPH_A,
                                      nova.DPH_A, nova.prodejni_cena_s_DPH_A, nova.proc_skl_prir_B,
                                      nova.skladova_prirazka_B, nova.prodejni_cena_bez_DPH_B, nova.DPH_B,
                                      nova.prodejni_cena_s_DPH_B, nova.proc_skl_prir_C, nova.skladova_prirazka_C,
                                      nova.prodejni_cena_bez_DPH_C, nova.DPH_C, nova.prodejni_cena_s_DPH_C};
    // Exact comparison of doubles works because the figures are copied and not calculated again;
    // level B was never filled in and stays zero.
    EXPECT_EQ(ceny, (std::array<double, 15>{20, 2.30, 13.81, 2.90, 16.71, 0, 0, 0, 0, 0, 0, 3.49, 15.00, 3.15, 18.15}));
    // The source's last issue of kind 60 belongs to its own history, so the new card starts
    // without one.
    EXPECT_EQ(nova.posl_vydej_pohyb, 0);
    EXPECT_EQ(nova.posl_prijem_pohyb, 49);

    // A second transfer adds to that card and leaves its prices as they are.
    PolozkaCeniku upravena = nova;
    // 17.00 differs from the source's 16.71, so a transfer that copied prices again would be
    // noticed.
    upravena.prodejni_cena_s_DPH_A = 17.00;
    ASSERT_TRUE(prepis_polozku(*zasoby, upravena));
    ASSERT_TRUE(proved_presun(*zasoby, rid, z, v, ano()).value());
    EXPECT_DOUBLE_EQ(cenik()[1].mnozstvi, 40);
    EXPECT_DOUBLE_EQ(cenik()[1].prodejni_cena_s_DPH_A, 17.00);
}

TEST_F(Presun, ToAnExistingItemAfterTheQuestion)
{
    const qint64 z = polozka(QStringLiteral("A1"), 5, 52.37, 10.47);
    polozka(QStringLiteral("B1"), 1, 11.00, 11.00);
    int otazek = 0;
    OtazkyPresunu o = ano();
    o.cilExistuje = [&] {
        ++otazek;
        return false;
    };
    // A declined question is not an error: the result is successful and holds false, and nothing
    // has been written.
    EXPECT_FALSE(proved_presun(*zasoby, rid, z, vstup(QStringLiteral("2")), o).value());
    EXPECT_EQ(otazek, 1);
    EXPECT_TRUE(pohyby().empty());
    EXPECT_DOUBLE_EQ(cenik()[0].mnozstvi, 5);

    ASSERT_TRUE(proved_presun(*zasoby, rid, z, vstup(QStringLiteral("2")), ano()).value());
    const auto c = cenik();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_DOUBLE_EQ(c[1].mnozstvi, 3);
    EXPECT_DOUBLE_EQ(c[1].Kcs_celkem, 31.94);
    // The target is averaged over old and new goods: (11.00 + 20.94) / 3 = 10.65 after rounding.
    EXPECT_DOUBLE_EQ(c[1].cena_skladova, 10.65);
    EXPECT_EQ(c[1].posl_prijem_pohyb, 49);
    EXPECT_DOUBLE_EQ(pohyby()[1].stav_mno, 3);
    EXPECT_DOUBLE_EQ(pohyby()[1].stav_Kc, 31.94);
}

TEST_F(Presun, AlmostAllMovesTheWholeValue)
{
    const qint64 z = polozka(QStringLiteral("A1"), 5, 52.37, 10.47);
    // The decimal comma is accepted as typed. The remaining 0.001 stays on the source card with a
    // value of 0, because the full 52.37 goes to the target.
    ASSERT_TRUE(proved_presun(*zasoby, rid, z, vstup(QStringLiteral("4,999")), ano()).value());
    const auto c = cenik();
    EXPECT_NEAR(c[0].mnozstvi, 0.001, 1e-9);
    EXPECT_DOUBLE_EQ(c[0].Kcs_celkem, 0);
    EXPECT_DOUBLE_EQ(c[1].Kcs_celkem, 52.37);
}

TEST_F(Presun, NegativeStockRefusedWritesNothing)
{
    const qint64 z = polozka(QStringLiteral("A1"), 5, 52.37, 10.47);
    rid.zaporny_stav = 2;
    // 5 - 6 leaves -1, which setting 2 forbids even though the callbacks would agree, so no card
    // for B1 may appear.
    EXPECT_EQ(proved_presun(*zasoby, rid, z, vstup(QStringLiteral("6")), ano()).error(), zprava_zaporny_zakazan());
    EXPECT_TRUE(pohyby().empty());
    EXPECT_EQ(cenik().size(), 1u);
}

TEST_F(Presun, AFailureAtAnyWriteLeavesEverythingAsItWas)
{
    const qint64 z = polozka(QStringLiteral("A1"), 5, 52.37, 10.47);
    // The steps are the source card, the outgoing movement, the target card and the incoming
    // movement. The hook runs after each write, so step 4 fails with everything written but not
    // committed. Each round starts from what the previous rollback left.
    for (int krok = 1; krok <= 4; ++krok) {
        SCOPED_TRACE(krok);
        const auto v = proved_presun(*zasoby, rid, z, vstup(QStringLiteral("2")), ano(), [krok](int k) {
            if (k == krok)
                throw db::Error(QStringLiteral("Zápis selhal."));
        });
        EXPECT_EQ(v.error(), QStringLiteral("Zápis selhal."));
        EXPECT_TRUE(pohyby().empty());
        ASSERT_EQ(cenik().size(), 1u);
        EXPECT_DOUBLE_EQ(cenik()[0].mnozstvi, 5);
    }
}

TEST_F(Presun, AVanishedItemRefusesTheTransfer)
{
    const qint64 z = polozka(QStringLiteral("A1"), 5, 52.37, 10.47);
    const qint64 cil = polozka(QStringLiteral("B1"), 1, 11.00, 11.00);
    OtazkyPresunu o = ano();
    // The target is deleted by another session while the question is open.
    o.cilExistuje = [&] {
        // The callback runs between the first look at the target and the transaction, the gap in
        // which another user's change can slip in.
        zasoby->exec(QStringLiteral("DELETE FROM cenik WHERE Pocitadlo = :k"), {{QStringLiteral("k"), cil}});
        return true;
    };
    const auto v = proved_presun(*zasoby, rid, z, vstup(QStringLiteral("2")), o);
    EXPECT_FALSE(v.ok());
    EXPECT_FALSE(v.error().isEmpty());
    EXPECT_TRUE(pohyby().empty());
    EXPECT_DOUBLE_EQ(cenik()[0].mnozstvi, 5);

    // An unknown source is refused before any question is asked.
    EXPECT_EQ(proved_presun(*zasoby, rid, 999, vstup(QStringLiteral("2")), ano()).error(), zprava_polozka_zmizela());
}

TEST_F(Presun, PickerListsMatchesButNotTheSource)
{
    polozka(QStringLiteral("A1"), 5, 52.37, 10.47);
    polozka(QStringLiteral("ab2"), 1, 1, 1);
    polozka(QStringLiteral("AB3"), 1, 1, 1, 2);
    polozka(QStringLiteral("C1"), 1, 1, 1);
    PolozkaCeniku zdroj = cenik()[0];
    VstupPresunu v;
    v.sklad = QStringLiteral("1");
    v.nomenklatura = QStringLiteral("A");
    // Only ab2 remains: A1 is the source itself, AB3 lies in store 2 and C1 has another beginning.
    // The prefix ignores letter case, and the empty group adds no condition.
    const DotazPresunu d = kandidati_presunu(zdroj, v);
    QStringList n;
    for (const PolozkaCeniku &p : inventory::cenik().select(*zasoby, d.sql, d.params))
        n << p.Nomenklatura;
    EXPECT_EQ(n, QStringList{QStringLiteral("ab2")});
    // The typed text is passed as a bound value, so quotes and semicolons are compared as ordinary
    // characters. It matches nothing and the four cards remain.
    v.nomenklatura = QStringLiteral("x'; DROP TABLE cenik; --");
    const DotazPresunu zly = kandidati_presunu(zdroj, v);
    EXPECT_TRUE(inventory::cenik().select(*zasoby, zly.sql, zly.params).empty());
    EXPECT_EQ(cenik().size(), 4u);
}

} // namespace
