/*
 * Runs the overhead allocation on a few bookings and compares both the returned VysledekRezii and
 * the records written to the database. The fixture Rezie collects parameters and bookings in
 * chained calls, and spust then performs the run. Amounts are cumulative within the year, so a
 * booking in March appears in every month from March to December. The tests fix how shares are
 * cut, what belongs to the base, what happens to an overhead without a base, and that a run which
 * does not finish leaves the earlier result alone.
 */
#include "ledger/costing/overhead_run.h"
#include "ledger/costing/tests/rezie_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::costing;
using costing_test::ZaznamRezie;

namespace {

using Stav = VysledekRezii::Stav;

// Shares of one month in the order of the base. Entries without a share are skipped, so the length
// of the result also tells how many performances received something.
std::vector<double> podily(const VysledekRezii &v, int mesic)
{
    std::vector<double> s;
    for (const Polozka &z : v.zakladna)
        if (z.klic.mesic == mesic && z.podil)
            s.push_back(*z.podil);
    return s;
}

// Lists leftover work tables: one of the three prefixes followed by a digit. The digit keeps the
// result table Rezie out of the list although it begins with RE, and the size test must come
// before at(2).
QStringList tabulkyRun(db::Database &d)
{
    QStringList t;
    for (const QString &n : d.tables())
        for (const char *prefix : {"RE", "ZA", "RZ"})
            if (n.startsWith(QLatin1String(prefix), Qt::CaseInsensitive) && n.size() > 2 && n.at(2).isDigit())
                t << n;
    return t;
}

TEST(RozpusteniRezii, MarchOverheadOverThreePerformancesFromMarchToDecember)
{
    costing_test::Rezie r;
    r.rezieRv().brezen();
    const VysledekRezii v = r.spust();
    ASSERT_EQ(v.stav, Stav::Hotovo);

    std::vector<ZaznamRezie> cekane;
    // Index 1 is the credit of the overhead performance on account 698, one record a month.
    for (int m = 3; m <= 12; ++m)
        cekane.push_back({1, 1, m, 698, 912, 1, 961, 0, 100});
    // Index 2 is the debit of the receiving performances on 598. Each month gives 33.33 + 33.33 +
    // 33.34 = 100, the same as the credit. These records follow all the credits because the
    // vectors are compared in order.
    for (int m = 3; m <= 12; ++m)
        for (auto [vykon, podil] : {std::pair{101, 33.33}, {102, 33.33}, {103, 33.34}})
            cekane.push_back({1, 2, m, 598, 912, 1, vykon, podil, 0});
    EXPECT_EQ(costing_test::zaznamy(r.db()), cekane);
    EXPECT_TRUE(costing_test::zaznamy(r.db(), QStringLiteral("Mesic = 2")).empty());
    // 10 months times 100 on each side.
    EXPECT_EQ(kontrolniMd(v.md).trimmed(), QStringLiteral("1000.00 má dáti"));
    EXPECT_EQ(kontrolniDal(v.dal).trimmed(), QStringLiteral("1000.00 dal"));
    EXPECT_TRUE(tabulkyRun(r.db()).isEmpty());

    ASSERT_FALSE(v.rezie.empty());
    // "xx" stands in the total over the centres; the breakdown below gives the centre, 01.
    EXPECT_EQ(v.rezie.front().klic.text(), QStringLiteral("ř.01: měs.01-03: 961-xx: "));
    // The key has a fixed width, which keeps the amounts after it in one column.
    EXPECT_EQ(v.rezie.front().klic.text().size(), 25);
    EXPECT_EQ(mezera15(v.rezie.front().castka), QStringLiteral("         100,00"));
    EXPECT_EQ(v.rozpis.front().klic.text(), QStringLiteral("ř.01: měs.01-03: 961-01: "));
}

TEST(RozpusteniRezii, SharesAreCutAndTheRestGoesToTheLastEntry)
{
    struct Pripad {
        const char *nazev;
        double rezie;
        std::vector<double> podily;
    };
    // Shares are cut towards zero: -10 / 3 gives -3.33 and the last entry gets -10 + 6.66 = -3.34.
    // Rounding down would give -3.34 already for the first.
    for (const Pripad &c : {Pripad{"kladná", 100, {33.33, 33.33, 33.34}}, Pripad{"záporná", -10, {-3.33, -3.33, -3.34}},
                            Pripad{"dělitelná", 3, {1, 1, 1}}}) {
        SCOPED_TRACE(c.nazev);
        costing_test::Rezie r;
        r.rezieRv().brezen(c.rezie);
        const VysledekRezii v = r.spust();
        ASSERT_EQ(v.stav, Stav::Hotovo);
        EXPECT_EQ(podily(v, 3), c.podily);
        // The sides are sums of doubles, so they are compared with a small tolerance.
        EXPECT_NEAR(v.md, v.dal, 1e-9);
    }
}

TEST(RozpusteniRezii, RevenuesOnTheOverheadPerformanceLowerTheOverhead)
{
    costing_test::Rezie r;
    // From May the overhead is 50 - 60 = -10, so the shares turn negative; March still divides the
    // 50.
    r.rezieRv().brezen(50).zapis(5, 601, 1, 961, 0, 60);
    const VysledekRezii v = r.spust();
    // 50 / 3 = 16.666 is cut to 16.66 and the last takes 50 - 33.32 = 16.68. Rounding to the
    // nearest would give 16.67 twice, so this case tells the two apart.
    EXPECT_EQ(podily(v, 3), (std::vector<double>{16.66, 16.66, 16.68}));
    EXPECT_EQ(podily(v, 5), (std::vector<double>{-3.33, -3.33, -3.34}));
}

TEST(RozpusteniRezii, ZeroBaseLeavesTheOverheadUnallocated)
{
    for (const QString &podleSt : {QStringLiteral("NE"), QStringLiteral("ANO")}) {
        SCOPED_TRACE(podleSt.toStdString());
        costing_test::Rezie r;
        // The base has entries, but 5 - 5 = 0, so there is nothing to divide by.
        r.rezieRv(podleSt).zapis(3, 501, 1, 961, 100).zapis(3, 501, 1, 101, 5).zapis(3, 501, 1, 102, -5);
        const VysledekRezii v = r.spust();
        ASSERT_EQ(v.stav, Stav::Hotovo);
        // One unallocated overhead for each month from March to December.
        ASSERT_EQ(v.nerozpustene.size(), 10u);
        EXPECT_EQ(v.md, 0);
        // Without centres the credit of 10 times 100 stays with no debit against it. Per centre, a
        // record with index 3 takes the 100 back each month, so the credits sum to 0.
        if (podleSt == QLatin1String("NE")) {
            EXPECT_EQ(v.dal, 1000);
            EXPECT_TRUE(costing_test::zaznamy(r.db(), QStringLiteral("\"Index\" = 3")).empty());
        } else {
            EXPECT_EQ(v.dal, 0);
            EXPECT_EQ(costing_test::zaznamy(r.db(), QStringLiteral("\"Index\" = 3 AND Mesic = 3")),
                      (std::vector<ZaznamRezie>{{1, 3, 3, 698, 912, 1, 961, 0, -100}}));
        }
    }
}

TEST(RozpusteniRezii, PerCentreOverheadGoesOnlyToItsCentre)
{
    costing_test::Rezie r;
    // Centre 1 splits its 100 by 1 : 3 into 25 and 75. Centre 2 has 103 as its only base, which
    // takes the whole 10, and the larger base there draws nothing from centre 1.
    r.rezieRv(QStringLiteral("ANO"))
        .zapis(3, 501, 1, 961, 100)
        .zapis(3, 501, 2, 961, 10)
        .zapis(3, 501, 1, 101, 1)
        .zapis(3, 501, 1, 102, 3)
        .zapis(3, 501, 2, 103, 7);
    const VysledekRezii v = r.spust();
    EXPECT_EQ(costing_test::zaznamy(r.db(), QStringLiteral("Mesic = 3")),
              (std::vector<ZaznamRezie>{{1, 1, 3, 698, 912, 1, 961, 0, 100},
                                        {1, 1, 3, 698, 912, 2, 961, 0, 10},
                                        {1, 2, 3, 598, 912, 1, 101, 25, 0},
                                        {1, 2, 3, 598, 912, 1, 102, 75, 0},
                                        {1, 2, 3, 598, 912, 2, 103, 10, 0}}));
    EXPECT_TRUE(v.rozpis.empty());
}

TEST(RozpusteniRezii, RowsOutsideTheBaseTakeNoShare)
{
    // Base: 1.00 on 101 and 102, 2.00 on 103 (account 518); the overhead 100.
    struct Pripad {
        const char *nazev;
        // Changes the parameters or adds a booking; it runs after the common bookings and before
        // the run.
        std::function<void(costing_test::Rezie &)> uprav;
        std::vector<double> podily;
    };
    // The whole base is 1 + 1 + 2 = 4, which gives 25, 25 and 50. Without 103 the two equal
    // entries share 50 and 50.
    const std::vector<double> bez103{50, 50}, vse{25, 25, 50};
    // The cases expecting vse show what must not change the base: an exclusion of "000", which
    // counts as not filled in, and bookings in month 0, in another year or on a revenue account.
    // If those 50 counted, 103 would take far more than 50.
    const std::vector<Pripad> pripady{
        {"vyloučený výkon", [](auto &r) { r.p.rid.vykony_nerozpoustet[57] = QStringLiteral("103"); }, bez103},
        {"vyloučený výkon 0", [](auto &r) { r.p.rid.vykony_nerozpoustet[57] = QStringLiteral("000"); }, vse},
        {"mimo rozsah", [](auto &r) { r.p.rid.rozpustit_do[0] = QStringLiteral("102"); }, bez103},
        {"nezahrnutý účet", [](auto &r) { r.p.rid.ucty_nezahrnovat[3] = QStringLiteral("518"); }, bez103},
        {"jen zahrnuté účty", [](auto &r) { r.p.rid.ucty_zahrnout[0] = QStringLiteral("501"); }, bez103},
        {"počáteční stav", [](auto &r) { r.zapis(0, 501, 1, 103, 50); }, vse},
        {"jiný rok", [](auto &r) { r.zapis(3, 501, 1, 103, 50, 0, 2023); }, vse},
        {"výnos", [](auto &r) { r.zapis(3, 601, 1, 103, 50); }, vse},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        costing_test::Rezie r;
        r.rezieRv().zapis(3, 501, 1, 961, 100).zapis(3, 501, 1, 101, 1).zapis(3, 501, 1, 102, 1);
        r.zapis(3, 518, 1, 103, 2);
        c.uprav(r);
        const VysledekRezii v = r.spust();
        EXPECT_EQ(podily(v, 3), c.podily);
    }
}

TEST(RozpusteniRezii, OwnProductConsumptionCountsAsCost)
{
    costing_test::Rezie r;
    r.rezieRv().p.rid.spotreba_vlastnich_vyrobku = {QStringLiteral("123"), QStringLiteral("0"), QStringLiteral("5"),
                                                    QStringLiteral(""), QStringLiteral(""), QStringLiteral("")};
    // Account 123 is listed as consumption, so its bookings form the base 1 : 2 and divide 90 into
    // 30 and 60.
    r.zapis(3, 501, 1, 961, 90).zapis(3, 123, 1, 101, 1).zapis(3, 123, 1, 102, 2);
    r.zapis(3, 124, 1, 103, 1); // neither a cost nor a consumption account
    const VysledekRezii v = r.spust();
    EXPECT_EQ(podily(v, 3), (std::vector<double>{30, 60}));
}

TEST(RozpusteniRezii, FixedRatiosHoldForEveryPeriod)
{
    costing_test::Rezie r;
    r.rezieRv().p.rid.druh_zakladny[0] = QStringLiteral("P");
    // Each line reads row, performance, centre and ratio. The two lines for 150 add up to 3, so 40
    // is divided 1 : 3 into 10 and 30. The line starting with 02 belongs to another row and must
    // not lower these shares.
    r.p.pomery = {QStringLiteral("01-140-10-1"), QStringLiteral("01-150-10-2"), QStringLiteral("01-150-10-1"),
                  QStringLiteral("02-160-10-5")};
    r.zapis(1, 501, 1, 961, 40).zapis(1, 501, 1, 101, 999); // costs of the range play no part
    const VysledekRezii v = r.spust();
    // The overhead is booked in January and carries on, so the same shares come out in each of the
    // twelve months.
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(podily(v, m), (std::vector<double>{10, 30}));
    }
    EXPECT_EQ(costing_test::zaznamy(r.db(), QStringLiteral("\"Index\" = 2 AND Mesic = 1")),
              (std::vector<ZaznamRezie>{{1, 2, 1, 598, 912, 10, 140, 10, 0}, {1, 2, 1, 598, 912, 10, 150, 30, 0}}));
}

TEST(RozpusteniRezii, InterruptedOrEmptyRunKeepsTheOldTable)
{
    costing_test::Rezie r;
    r.rezieRv().brezen();
    ASSERT_EQ(r.spust().stav, Stav::Hotovo);
    // Taken before the April bookings are added. Those would raise the overhead from April on, so
    // an unchanged table proves that the second run wrote nothing into it.
    const auto predtim = costing_test::zaznamy(r.db());
    for (int i = 0; i < 60; ++i)
        r.zapis(4, 501, 1, 961, 1);

    // The progress callback returns false, which asks the run to stop.
    EXPECT_EQ(r.spust([](qint64, qint64) { return false; }).stav, Stav::Preruseno);
    EXPECT_EQ(costing_test::zaznamy(r.db()), predtim);
    EXPECT_TRUE(tabulkyRun(r.db()).isEmpty());

    // Nothing is booked on 962, so the run ends without an overhead; it too must keep the old
    // table and remove its work tables.
    r.p.rid.vykon_rezie[0] = QStringLiteral("962");
    EXPECT_EQ(r.spust().stav, Stav::ZadnaRezie);
    EXPECT_EQ(costing_test::zaznamy(r.db()), predtim);
    EXPECT_TRUE(tabulkyRun(r.db()).isEmpty());
}

TEST(RozpusteniRezii, EveryAdditionIsRoundedToTwoDecimals)
{
    costing_test::Rezie r;
    r.rezieRv();
    r.zapis(3, 501, 1, 961, 0.004).zapis(3, 501, 1, 961, 0.004).zapis(3, 501, 1, 101, 1);
    const VysledekRezii v = r.spust();
    // An overhead that sums to 0 still counts as found: the state is Hotovo and not ZadnaRezie.
    ASSERT_EQ(v.stav, Stav::Hotovo);
    EXPECT_EQ(v.rezie.front().castka, 0); // 0.004 rounds to 0 twice; unrounded it would be 0.01
}

} // namespace
