/*
 * Tests moving a run of journal rows to another month. The run is given by positions in the
 * journal, counted from 1, not by counters. Rows of month 0 and of other years inside the run stay
 * as they are, and the moved rows share one new batch, one above the highest in the target month.
 * A refused or interrupted move must leave the journal untouched.
 */
#include "service/journaltools/month_change.h"

#include "journal_fixture.h"

#include <gtest/gtest.h>

using namespace service;

namespace {

std::vector<std::pair<int, int>> mesiceADavky(db::Database &ucet)
{
    std::vector<std::pair<int, int>> v;
    for (const db::Record &r : ucet.select(QStringLiteral("SELECT Mesic_zuctovani, Davka FROM Uctovano ORDER BY Pocitadlo")))
        v.emplace_back(r.value(0).toInt(), r.value(1).toInt());
    return v;
}

// 25 rows: 1-9 month 5 with batches up to 7, 10-20 months 3 and 4 with month 0 at 12 and 17,
// 21-25 month 6 and a row of another year.
std::vector<jtt::Radek> denik()
{
    std::vector<jtt::Radek> r;
    for (int i = 1; i <= 25; ++i) {
        jtt::Radek x;
        if (i <= 9) {
            x.mesic = 5;
            // Rows 8 and 9 fall back to batch 2, so the highest batch of month 5 is 7 and not the
            // one written last.
            x.davka = i <= 7 ? i : 2;
        } else if (i <= 20) {
            x.mesic = (i == 12 || i == 17) ? 0 : (i < 15 ? 3 : 4);
            x.davka = 3;
        } else {
            x.mesic = 6;
            x.davka = 1;
            x.rok = i == 25 ? 2023 : 2024;
        }
        r.push_back(x);
    }
    return r;
}

class ZmenaMesice : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    db::Database ucet{tree.agenda(QStringLiteral("Ucet"))};
};

TEST_F(ZmenaMesice, RunOfPositionsMovesUnderOneNewBatchAndSparesMonthZero)
{
    jtt::zalozDenik(ucet, denik());
    // Counters and positions differ after an earlier deletion: the run is chosen by position.
    ucet.exec(QStringLiteral("DELETE FROM Uctovano WHERE Pocitadlo = 2"));
    jtt::zalozDenik(ucet, {});
    const auto pred = mesiceADavky(ucet);
    // With counter 2 deleted, positions 9 to 19 are counters 10 to 20. Of these eleven rows, 12
    // and 17 have month 0, which leaves 9 to move, under batch 7 + 1 = 8.
    const auto r = zmenMesic(ucet, 2024, 9, 19, 5);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_FALSE(r->preruseno);
    EXPECT_EQ(r->pocet, 9);
    EXPECT_EQ(r->davka, 8);
    EXPECT_EQ(zpravaPresunu(r->pocet), QStringLiteral("Počet opravených položek: 9"));
    const auto po = mesiceADavky(ucet);
    for (size_t i = 0; i < po.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The index starts at 0 and positions at 1, hence the added one.
        const bool vBehu = i + 1 >= 9 && i + 1 <= 19 && pred[i].first != 0;
        EXPECT_EQ(po[i], vBehu ? std::make_pair(5, 8) : pred[i]);
    }
}

TEST_F(ZmenaMesice, AMonthWithoutRowsGetsBatchOneAndOtherYearsStay)
{
    jtt::zalozDenik(ucet, denik());
    // Five positions are given but only four rows move, because row 25 belongs to 2023.
    const auto r = zmenMesic(ucet, 2024, 21, 25, 11);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->davka, 1);
    EXPECT_EQ(r->pocet, 4);
    EXPECT_EQ(mesiceADavky(ucet).back(), std::make_pair(6, 1));
}

TEST_F(ZmenaMesice, LastPositionBeyondTheCountChangesNothing)
{
    jtt::zalozDenik(ucet, denik());
    const QString pred = jtt::vypis(ucet);
    // The journal has 25 rows. The run is refused as a whole and not cut to positions 20 to 25.
    const auto r = zmenMesic(ucet, 2024, 20, 26, 5);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("Horní hranice přesahuje počet položek v souboru  -  opravte."));
    EXPECT_EQ(jtt::vypis(ucet), pred);
}

TEST_F(ZmenaMesice, InterruptedScanChangesNothing)
{
    jtt::zalozDenik(ucet, denik());
    const QString pred = jtt::vypis(ucet);
    // The callback stops the scan by returning false. That is reported as a successful result with
    // a flag, not as an error.
    const auto r = zmenMesic(ucet, 2024, 10, 20, 5, [](int, int) { return false; });
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r->preruseno);
    EXPECT_EQ(jtt::vypis(ucet), pred);
}

TEST(ZmenaMesiceZadani, StartNeedsARunInOrderAndAMonthOfTheYear)
{
    // A run of one position is allowed, and the target month must be 1 to 12, so rows cannot be
    // moved into month 0.
    const std::vector<std::tuple<qint64, qint64, int, bool>> pripady = {
        {10, 20, 5, true}, {20, 10, 5, false}, {0, 10, 5, false}, {1, 0, 5, false},
        {1, 1, 0, false},  {1, 1, 13, false},  {1, 1, 12, true}};
    for (const auto &[od, po, mesic, start] : pripady) {
        SCOPED_TRACE(QStringLiteral("%1-%2 -> %3").arg(od).arg(po).arg(mesic).toStdString());
        EXPECT_EQ(testuj_zadani(od, po, mesic), start);
    }
}

} // namespace
