/*
 * Stores movements with chosen running states, checks which groups are reported, then corrects
 * them and reads the states back. A group is one nomenclature, material group and store; its first
 * movement sets the start, and each later state must equal that start plus the amounts since.
 * pohyby_skupiny() and navrh_pocatku() supply the opening state for prepis_stavy(), which rewrites
 * a whole group, while oprav_radek() changes one movement. The last test compares the rounding of
 * the check with the shared routine.
 */
#include "checkfixture.h"
#include "inventory/monthend/stock_check.h"
#include "inventory/movements/transfer.h"
#include "framework/base/numbers.h"
#include "platform/db/db.h"

#include <gtest/gtest.h>

namespace {

using namespace inventory::kontrola_stavu;
using kt::Radek;
using Stavy = std::vector<std::pair<double, double>>;

// The text is nomenclature/material group/store and then the state, so one comparison covers the
// keys, their order and the verdicts. An empty list gives an empty string.
QString seznam(const std::vector<Skupina> &s)
{
    QStringList out;
    for (const Skupina &g : s)
        out << QStringLiteral("%1/%2/%3 %4").arg(g.Nomenklatura).arg(g.Mat_sk).arg(g.Sklad).arg(g.Stav);
    return out.join(QStringLiteral("; "));
}

TEST(StockCheck, GroupsAreJudgedByTheirRunningStates)
{
    struct Pripad {
        const char *nazev;
        std::vector<Radek> radky;
        // chybne is expected when only wrong groups are asked for, vsechny when all are; there a
        // group that agrees shows "...".
        const char *chybne, *vsechny;
    };
    // A row reads nomenclature, material group, store, day, kind, quantity, Kc, then the stored
    // running quantity and Kc. In the wrong issue 10 - 4 gives 6 but 7 is stored. In the last case
    // the second movement should have 6 and has 9, while the third has 7 = 5 + 1 + 1, so the group
    // stays wrong although its end agrees.
    const std::vector<Pripad> pripady = {
        {"no movements", {}, "", ""},
        {"a single movement with any states", {{"A", 1, 1, 5, 10, 2, 100, 7, 3}}, "", "A/1/1 ..."},
        {"issue stored with a wrong state",
         {{"A", 1, 1, 5, 10, 10, 100, 10, 100}, {"A", 1, 1, 6, 60, -4, -40, 7, 60}}, "A/1/1 chyba", "A/1/1 chyba"},
        {"quantity compared at 4 decimals",
         {{"A", 1, 1, 5, 10, 10, 100, 10, 100}, {"A", 1, 1, 6, 10, 0, 0, 10.00004, 100.004}}, "", "A/1/1 ..."},
        {"the first movement is trusted",
         {{"A", 1, 1, 5, 10, 10, 100, 12, 130}, {"A", 1, 1, 6, 60, -2, -20, 10, 110}}, "", "A/1/1 ..."},
        {"an issue entered first on the same day follows the receipt",
         {{"A", 1, 1, 5, 60, -2, -20, 8, 80}, {"A", 1, 1, 5, 10, 10, 100, 10, 100}}, "", "A/1/1 ..."},
        {"interleaved stores keep a sequence each",
         {{"A", 1, 1, 5, 10, 5, 50, 5, 50}, {"A", 1, 2, 6, 10, 3, 30, 3, 30}, {"A", 1, 1, 7, 60, -1, -10, 4, 40}},
         "", "A/1/1 ...; A/1/2 ..."},
        {"a wrong state in one of two stores is that store's",
         {{"A", 1, 1, 5, 10, 5, 50, 5, 50}, {"A", 1, 2, 6, 10, 3, 30, 3, 30}, {"A", 1, 1, 7, 60, -1, -10, 4, 40},
          {"A", 1, 2, 8, 60, -1, -10, 1, 20}},
         "A/1/2 chyba", "A/1/1 ...; A/1/2 chyba"},
        {"same nomenclature in two material groups are two groups",
         {{"A", 1, 1, 5, 10, 5, 50, 5, 50}, {"A", 2, 1, 6, 10, 3, 30, 3, 30}}, "", "A/1/1 ...; A/2/1 ..."},
        {"the last group is judged too",
         {{"A", 1, 1, 5, 10, 5, 50, 5, 50}, {"A", 1, 1, 6, 10, 1, 10, 6, 60}, {"B", 1, 1, 5, 10, 5, 50, 5, 50},
          {"B", 1, 1, 6, 10, 1, 10, 6, 61}},
         "B/1/1 chyba", "A/1/1 ...; B/1/1 chyba"},
        {"a later agreement does not mend an earlier disagreement",
         {{"A", 1, 1, 5, 10, 5, 50, 5, 50}, {"A", 1, 1, 6, 10, 1, 10, 9, 60}, {"A", 1, 1, 7, 10, 1, 10, 7, 70}},
         "A/1/1 chyba", "A/1/1 chyba"},
    };
    kt::Sklad s;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The cases share one fixture, so rows left by the case before would join the groups of
        // this one.
        s.zasoby->exec(QStringLiteral("DELETE FROM Pohyby"));
        for (const Radek &r : p.radky)
            s.pridej(r);
        EXPECT_EQ(seznam(zjisti_nesrovnalosti(*s.zasoby, false)).toStdString(), p.chybne);
        EXPECT_EQ(seznam(zjisti_nesrovnalosti(*s.zasoby, true)).toStdString(), p.vsechny);
    }
}

TEST(StockCheck, RewriteFromTheTypedOpeningStatesMendsTheGroup)
{
    kt::Sklad s;
    s.pridej({"A", 1, 1, 5, 10, 10, 100, 10, 100});
    s.pridej({"A", 1, 1, 6, 60, -4, -40.5, 7, 60});
    // The states of B do not follow from its amounts, yet it is not reported, because a first
    // movement has nothing to be compared with. It also shows that rewriting A leaves other groups
    // alone.
    s.pridej({"B", 1, 1, 6, 10, 1, 10, 99, 99});
    const Skupina a{QStringLiteral("A"), 1, 1, {}};
    const std::vector<inventory::Pohyb> radky = pohyby_skupiny(*s.zasoby, a);
    ASSERT_EQ(radky.size(), 2u);
    // The proposal is the first stored state less that movement's own amounts: 10 - 10 = 0 and 100
    // - 100 = 0.
    const Pocatek navrh = navrh_pocatku(radky.front());
    EXPECT_EQ(text_mnozstvi(navrh.mnozstvi), QStringLiteral("0"));
    EXPECT_EQ(text_kc(navrh.kc), QStringLiteral("0,00"));

    // From 0/0 the states become 10/100, then 10 - 4 = 6 and 100 - 40.5 = 59.5.
    ASSERT_TRUE(prepis_stavy(*s.zasoby, a, {0, 0}).ok());
    EXPECT_EQ(s.stavy(), (Stavy{{10, 100}, {6, 59.5}, {99, 99}}));
    EXPECT_TRUE(zjisti_nesrovnalosti(*s.zasoby, false).empty());

    // Another opening state carries through every movement of the group.
    ASSERT_TRUE(prepis_stavy(*s.zasoby, a, {2.5, 20.25}).ok());
    EXPECT_EQ(s.stavy(), (Stavy{{12.5, 120.25}, {8.5, 79.75}, {99, 99}}));
}

// The transfer makes the second store's card of the same item; each store keeps its own states.
TEST(StockCheck, TwoStoresAfterATransferAreCheckedAndRepairedApart)
{
    kt::Sklad s;
    inventory::PolozkaCeniku karta;
    karta.sklad = 1;
    karta.mat_sk = 1;
    karta.Nomenklatura = QStringLiteral("A");
    karta.MJ = QStringLiteral("ks");
    karta.mnozstvi = 150;
    karta.Kcs_celkem = 1727.2;
    karta.cena_skladova = 11.51;
    const qint64 zdroj = inventory::cenik().insert(*s.zasoby, karta);
    s.pridej({"A", 1, 1, 4, 10, 150, 1727.2, 150, 1727.2});
    inventory::VstupPresunu v;
    v.sklad = QStringLiteral("2");
    v.mat_sk = QStringLiteral("1");
    v.nomenklatura = QStringLiteral("A");
    v.mnozstvi = QStringLiteral("20");
    v.doklad = QStringLiteral("7");
    v.obdobi = QStringLiteral("3");
    v.minus = QStringLiteral("99");
    v.plus = QStringLiteral("49");
    v.datum = QDate(2024, 3, 10);
    // At the card price of 11.51 the 20 pieces carry 230.20 Kc, so store 1 goes to 130 pieces and
    // 1497 Kc, and store 2 opens with 20 and 230.20.
    const auto presun = inventory::proved_presun(*s.zasoby, inventory::RidZas::vychozi(), zdroj, v,
                                                 {[] { return true; }, [] { return true; }});
    ASSERT_TRUE(presun.ok() && presun.value()) << (presun.ok() ? std::string() : presun.error().toStdString());
    s.pridej({"A", 1, 1, 12, 10, 10, 115, 140, 1612});
    const qint64 vydej2 = s.pridej({"A", 1, 2, 15, 60, -5, -57.55, 15, 172.65});
    // In order of entry: receipt, transfer out, transfer in, then the later receipt in store 1
    // (130 + 10, 1497 + 115) and the issue in store 2 (20 - 5, 230.20 - 57.55).
    const Stavy spravne{{150, 1727.2}, {130, 1497}, {20, 230.2}, {140, 1612}, {15, 172.65}};
    ASSERT_EQ(s.stavy(), spravne);

    EXPECT_EQ(seznam(zjisti_nesrovnalosti(*s.zasoby, false)), QString());
    const std::vector<Skupina> skupiny = zjisti_nesrovnalosti(*s.zasoby, true);
    EXPECT_EQ(seznam(skupiny), QStringLiteral("A/1/1 ...; A/1/2 ..."));
    for (const Skupina &g : skupiny) {
        SCOPED_TRACE(g.Sklad);
        const std::vector<inventory::Pohyb> radky = pohyby_skupiny(*s.zasoby, g);
        ASSERT_EQ(radky.size(), g.Sklad == 1 ? 3u : 2u);
        for (const inventory::Pohyb &p : radky)
            EXPECT_EQ(p.sklad, g.Sklad);
        // Rewriting a group that agrees, from its own proposal, must give back the same numbers
        // and leave the other store as it was.
        ASSERT_TRUE(prepis_stavy(*s.zasoby, g, navrh_pocatku(radky.front())).ok());
        EXPECT_EQ(s.stavy(), spravne);
    }

    // A wrong state in the second store is found there and mended without touching the first.
    ASSERT_TRUE(oprav_radek(*s.zasoby, vydej2, 15, 180).ok());
    // Quantity 15 is still right; 180 Kc instead of 172.65 is enough for the group to be reported.
    const std::vector<Skupina> chybne = zjisti_nesrovnalosti(*s.zasoby, false);
    ASSERT_EQ(seznam(chybne), QStringLiteral("A/1/2 chyba"));
    ASSERT_TRUE(prepis_stavy(*s.zasoby, chybne.front(), {0, 0}).ok());
    EXPECT_EQ(s.stavy(), spravne);
    EXPECT_TRUE(zjisti_nesrovnalosti(*s.zasoby, false).empty());
}

TEST(StockCheck, AFailureMidRewriteChangesNoMovement)
{
    kt::Sklad s;
    s.pridej({"A", 1, 1, 5, 10, 10, 100, 10, 100});
    s.pridej({"A", 1, 1, 6, 60, -4, -40, 7, 60});
    const Stavy pred = s.stavy();
    int zapsano = 0;
    // The callback runs inside the rewrite. Its exception must come out as a failed status saying
    // that no movement changed, not pass through to the caller.
    const io::Status st = prepis_stavy(*s.zasoby, {QStringLiteral("A"), 1, 1, {}}, {0, 0}, [&](qint64) {
        if (++zapsano == 1)
            throw db::Error(QStringLiteral("Tabulka Pohyby je zamčená."));
    });
    EXPECT_FALSE(st.ok());
    EXPECT_TRUE(st.error().contains(QStringLiteral("žádný pohyb se nezměnil"))) << st.error().toStdString();
    EXPECT_EQ(s.stavy(), pred);
}

TEST(StockCheck, ARowCorrectionTouchesOnlyThatMovement)
{
    kt::Sklad s;
    s.pridej({"A", 1, 1, 5, 10, 10, 100, 10, 100});
    const qint64 prostredni = s.pridej({"A", 1, 1, 6, 60, -4, -40, 7, 60});
    s.pridej({"A", 1, 1, 7, 60, -1, -10, 5, 50});
    // oprav_radek() stores the two numbers as given and recomputes nothing after them. The third
    // movement already held 6 - 1 = 5 and 60 - 10 = 50, so the group agrees again.
    ASSERT_TRUE(oprav_radek(*s.zasoby, prostredni, 6, 60).ok());
    EXPECT_EQ(s.stavy(), (Stavy{{10, 100}, {6, 60}, {5, 50}}));
    EXPECT_TRUE(zjisti_nesrovnalosti(*s.zasoby, false).empty());
}

TEST(StockCheck, ProposalsUseTheDecimalComma)
{
    struct Pripad {
        double x;
        const char *mnozstvi, *kc;
    };
    // Quantities keep their decimals without padding, while Kc is rounded to two. -0.001 Kc rounds
    // to zero and must be shown without a minus sign.
    for (const Pripad &p : {Pripad{0, "0", "0,00"}, Pripad{2.5, "2,5", "2,50"}, Pripad{-3.1234567, "-3,1234567", "-3,12"},
                            Pripad{1234.005, "1234,005", "1234,01"}, Pripad{-0.001, "-0,001", "0,00"}}) {
        EXPECT_EQ(text_mnozstvi(p.x).toStdString(), p.mnozstvi);
        EXPECT_EQ(text_kc(p.x).toStdString(), p.kc);
    }
}

} // namespace

namespace {

// The check's own rounding must agree with the shared one on every value it meets.
TEST(StockCheck, RoundingAgreesWithTheSharedRoutine)
{
    kt::Sklad s;
    const std::vector<double> hodnoty{0, 1.00005, -1.00005, 2.675, -2.675, 1.005, 10.00004, 0.12345, 123456.78905,
                                      -0.00005, 99999.99995, 0.49999999, 7.1234449999};
    // A single group whose states are the values and whose amounts are 0: consistent exactly
    // when each value rounds like the one before it.
    for (size_t i = 0; i + 1 < hodnoty.size(); ++i) {
        s.zasoby->exec(QStringLiteral("DELETE FROM Pohyby"));
        s.pridej({"A", 1, 1, 5, 10, 0, 0, hodnoty[i], hodnoty[i]});
        s.pridej({"A", 1, 1, 6, 10, 0, 0, hodnoty[i + 1], hodnoty[i + 1]});
        // The neighbours must be equal both as quantities at 4 decimals and as Kc at 2, since one
        // difference is enough for the group to be reported.
        const bool stejne = framework::zaokrouhli_na(4, false, framework::zaokrouhli_na(4, false, hodnoty[i]))
                                == framework::zaokrouhli_na(4, false, hodnoty[i + 1])
                            && framework::zaokrouhli_na(2, false, hodnoty[i]) == framework::zaokrouhli_na(2, false, hodnoty[i + 1]);
        EXPECT_EQ(zjisti_nesrovnalosti(*s.zasoby, false).empty(), stejne) << hodnoty[i] << " " << hodnoty[i + 1];
    }
}

} // namespace
