#include "ledger/saldokonto/due_recap.h"
#include "saldo_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::saldokonto;

TEST(Rekapitulace, ColumnByMonthsOverdue)
{
    const struct {
        QDate splatnost;
        int m, y, sloupec;
    } pripady[] = {
        {QDate(2024, 7, 31), 7, 2024, 3},  {QDate(2024, 8, 1), 7, 2024, 2},  {QDate(), 7, 2024, 2},
        {QDate(2023, 12, 5), 1, 2024, 4},  {QDate(2025, 1, 1), 12, 2024, 2}, {QDate(2024, 5, 1), 7, 2024, 5},
        {QDate(2024, 4, 1), 7, 2024, 6},   {QDate(2024, 2, 1), 7, 2024, 6},  {QDate(2024, 1, 1), 7, 2024, 7},
        {QDate(2023, 8, 1), 7, 2024, 7},   {QDate(2023, 7, 1), 7, 2024, 8},  {QDate(2022, 8, 1), 7, 2024, 9},
        {QDate(2022, 2, 1), 7, 2024, 10},  {QDate(2021, 8, 1), 7, 2024, 11}, {QDate(2021, 7, 1), 7, 2024, 12},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.splatnost.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(sloupec_rekapitulace(p.splatnost, p.m, p.y), p.sloupec);
    }
}

TEST(Rekapitulace, RowsFollowTheControlRecordAndZeroRowsAreSkipped)
{
    const ledger::RidUcet rid = saldo_test::rid();
    Rekapitulace r;
    EXPECT_TRUE(r.pridej(rid, 321, -70, QDate(2024, 7, 2), 7, 2024));
    EXPECT_TRUE(r.pridej(rid, 311, 100, QDate(2024, 8, 2), 7, 2024));
    EXPECT_TRUE(r.pridej(rid, 311, -100, QDate(2024, 8, 2), 7, 2024));
    EXPECT_FALSE(r.pridej(rid, 211, 5, QDate(), 7, 2024));
    EXPECT_FALSE(r.tiskne(0)) << "amounts that net to zero";
    ASSERT_TRUE(r.tiskne(10));
    EXPECT_EQ(r.castka(10, 1), -70);
    EXPECT_EQ(r.castka(10, 3), -70);
}
