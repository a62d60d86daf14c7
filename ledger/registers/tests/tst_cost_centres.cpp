/*
 * Tests how cost centres are counted and kept. pricti_radek adds one row's slots and interval to
 * an array of counts, serad_strediska puts the ten slots in order, and aktualizuj_strediska
 * rebuilds the Stredisk table from the chart and the performances. The first two work on plain
 * values; only the last needs the database.
 */
#include "ledger/registers/cost_centres.h"

#include "ucetfixture.h"

using namespace ledger;

TEST(Strediska, RowCountsItsCentresOnce)
{
    const struct {
        const char *name;
        Sloty sloty;
        int od, doSt;
        std::vector<std::pair<int, int>> pocty; // centre, count
    } cases[] = {
        {"slots inside the interval", {5, 7, -1, -1, -1, -1, -1, -1, -1, -1}, 1, 6,
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {0, 0}, {8, 0}}},
        {"no interval", {5, 5, 99, -1, -1, -1, -1, -1, -1, -1}, -1, -1, {{5, 2}, {99, 1}, {0, 0}}},
        {"one-centre interval", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 3, 3, {{3, 1}, {2, 0}, {4, 0}}},
        {"reversed interval and out-of-range slot", {120, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 6, 2, {{2, 0}, {6, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Must start at zero, since pricti_radek adds to what is there.
        PoctyStredisek p{};
        pricti_radek(p, c.sloty, c.od, c.doSt);
        for (const auto &[st, n] : c.pocty)
            EXPECT_EQ(p[size_t(st)], n) << "centre " << st;
    }
}

TEST(Strediska, SlotsSortedWithoutRepeatsEmptyLast)
{
    EXPECT_EQ(serad_strediska({7, -1, 3, 7, -1, 1, -1, -1, -1, 3}), (Sloty{1, 3, 7, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(serad_strediska({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}), (Sloty{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // Zero is a real centre and sorts first; only -1 means an empty slot.
    EXPECT_EQ(serad_strediska({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}), (Sloty{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

using StrediskaTabulka = UcetTest;

TEST_F(StrediskaTabulka, FollowsChartAndPerformances)
{
    // The account allows centres 1 to 7 and the performance allows 3, so 3 gets a count from each.
    // Of the stored names, 5 is in use and keeps its text, while 50 is used by nothing and goes.
    ucetOsnovy(501, 0, QStringLiteral("Spotřeba"), {5, 7}, 1, 6);
    vykon(10, {}, 3, 3);
    vloz(QStringLiteral("Stredisk"), {{QStringLiteral("Stred"), 5}, {QStringLiteral("Text"), QStringLiteral("Dílna")}});
    vloz(QStringLiteral("Stredisk"), {{QStringLiteral("Stred"), 50}, {QStringLiteral("Text"), QStringLiteral("Zrušené")}});
    vloz(QStringLiteral("Stredisk"), {{QStringLiteral("Stred"), 150}, {QStringLiteral("Text"), QStringLiteral("Mimo")}});

    aktualizuj_strediska(ucet);

    QMap<int, std::tuple<QString, int, int>> t;
    for (const db::Record &r : ucet.select(QStringLiteral("SELECT * FROM Stredisk")))
        t.insert(r.value(QStringLiteral("Stred")).toInt(),
                 {r.value(QStringLiteral("Text")).toString(), r.value(QStringLiteral("Poc_osn")).toInt(),
                  r.value(QStringLiteral("Poc_vyk")).toInt()});
    EXPECT_EQ(t.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 150}));
    EXPECT_EQ(t.value(5), std::make_tuple(QStringLiteral("Dílna"), 1, 0));
    EXPECT_EQ(t.value(3), std::make_tuple(QString(), 1, 1));
    EXPECT_EQ(t.value(7), std::make_tuple(QString(), 1, 0));
    EXPECT_EQ(std::get<0>(t.value(150)), QStringLiteral("Mimo")) << "a centre outside 0..99 is left alone";

    // The centre goes with its name once nothing allows it any more.
    ucet.exec(QStringLiteral("DELETE FROM Osnova"));
    aktualizuj_strediska(ucet);
    // Only centre 3 remains below 100, held by the performance; 150 is excluded by the condition.
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Stredisk WHERE Stred < 100")).toInt(), 1);
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT Poc_vyk FROM Stredisk WHERE Stred = 3")).toInt(), 1);
}
