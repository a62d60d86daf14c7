/*
 * Checks the movement statistics, which sum pieces, weight and value by category and movement,
 * once from the start of the year and once for the chosen period. The helper spust loads,
 * computes, arranges the result by movement and makes sure no table whose name starts with P and a
 * digit is left. Movement 0 is the state at the start of the year or of the period. The tests
 * cover the order of lines, the bounds on stables, posting months and gains, and the heading.
 */
#include "livestock/data/tests/movementfixture.h"
#include "livestock/herd/movement_statistics.h"

#include <QRegularExpression>

using namespace livestock;
using namespace livestock::stado;

namespace {

class StatistikaPohybu : public zvp::Zvirata {
protected:
    // The last two values are the movement codes for weight gains and value increases, under which
    // those sums appear in the result.
    std::vector<RadekStatistiky> spust(int od, int po, int stajOd = 0, int stajDo = 99)
    {
        c.nacti(zvirata);
        const auto r = po_pohybech(statistika_pohybu(zvirata, c, {od, po, stajOd, stajDo, 30, 31}));
        EXPECT_TRUE(zvirata.tables().filter(QRegularExpression(QStringLiteral("^P\\d"))).isEmpty());
        return r;
    }
    // Returns a pointer into the vector passed in, valid only while that vector lives, or null
    // when there is no such line.
    static const RadekStatistiky *najdi(const std::vector<RadekStatistiky> &r, int klic, int pohyb)
    {
        for (const RadekStatistiky &s : r)
            if (s.Kategorie == klic && s.Pohyb == pohyb)
                return &s;
        return nullptr;
    }
};

TEST_F(StatistikaPohybu, CategoriesThenTheirGroupSumInKeyOrder)
{
    kategorie(110, 1);
    kategorie(120, 1);
    kategorie(210, 1);
    hromadny(210, 1, 4, 400, 4000, 0);
    hromadny(120, 1, 2, 200, 2000, 2, 5);
    hromadny(110, 1, 3, 300, 3000, 0);
    hromadny(110, 1, -1, -100, -1000, 3, 60);
    hromadny(110, 5, 9, 900, 9000, 0); // outside the stables asked
    hromadny(110, 1, 0, 0, 0, 3, 61);  // all zero: no line
    const auto r = spust(2, 3, 0, 2);
    std::vector<std::pair<int, int>> poradi;
    for (const RadekStatistiky &s : r)
        poradi.emplace_back(s.Kategorie, s.Pohyb);
    // A category's key is its number times ten, and a group's sum has 999 after the group digit.
    // So 1999 sorts behind 1100 and 1200 but before 2100, although 210 was inserted first.
    EXPECT_EQ(poradi, (std::vector<std::pair<int, int>>{{1100, 0}, {1100, 60}, {1200, 5}, {1999, 0}, {1999, 5},
                                                         {1999, 60}, {2100, 0}, {2999, 0}}));
    const RadekStatistiky *stav = najdi(r, 1100, 0);
    ASSERT_TRUE(stav);
    EXPECT_EQ(stav->Skupina, 1);
    EXPECT_EQ(stav->Kusy_od_poc, 3);
    // The period starts in February and nothing is posted in January, so its starting state equals
    // that of the year.
    EXPECT_EQ(stav->Kusy_sl_obd, 3);
    EXPECT_DOUBLE_EQ(najdi(r, 1999, 60)->Kcs_sl_obd, -1000);
    // Only the 300 kg of stable 1 count. Stable 5, outside the bounds, would have made it 1200.
    EXPECT_DOUBLE_EQ(najdi(r, 1999, 0)->Kg_od_poc, 300);
    EXPECT_EQ(najdi(r, 2999, 0)->Skupina, 2);
}

TEST_F(StatistikaPohybu, AnimalsByTheirPostingMonthsAndGains)
{
    kategorie(130, 2);
    // Entered in January, retired in May: in March only the period's state knows it.
    zvire(130, 1, 1, {{QStringLiteral("mesic_zuctovani_zar"), 1}, {QStringLiteral("Pohyb_zar"), 5},
                      {QStringLiteral("mesic_zuctovani_vyr"), 5}, {QStringLiteral("Pohyb_vyr"), 60},
                      {QStringLiteral("kg_0"), 100}, {QStringLiteral("koruny_0"), 5000},
                      {QStringLiteral("kg_1"), 10}, {QStringLiteral("kg_2"), 25}, {QStringLiteral("kg_kor_2"), -3}});
    // Opening balance, retired in March.
    zvire(130, 1, 2, {{QStringLiteral("mesic_zuctovani_vyr"), 3}, {QStringLiteral("Pohyb_vyr"), 60},
                      {QStringLiteral("kg_0"), 200}, {QStringLiteral("koruny_0"), 8000}});
    const auto r = spust(3, 3);
    const RadekStatistiky *stav = najdi(r, 1300, 0);
    ASSERT_TRUE(stav);
    // At the start of the year only the second animal is there, with 200 kg. By the start of March
    // the first has joined with 100 + 10 + 25 - 3 = 132 kg, so the period begins with 2 animals
    // and 332 kg.
    EXPECT_EQ(stav->Kusy_od_poc, 1);
    EXPECT_DOUBLE_EQ(stav->Kg_od_poc, 200);
    EXPECT_EQ(stav->Kusy_sl_obd, 2);
    EXPECT_DOUBLE_EQ(stav->Kg_sl_obd, 100 + 10 + 22 + 200);
    const RadekStatistiky *zar = najdi(r, 1300, 5);
    ASSERT_TRUE(zar);
    // The January entry counts in the year but not in the period, which is March alone.
    EXPECT_EQ(zar->Kusy_od_poc, 1);
    EXPECT_EQ(zar->Kusy_sl_obd, 0);
    const RadekStatistiky *vyr = najdi(r, 1300, 60);
    ASSERT_TRUE(vyr);
    // Only the March retirement counts; the one posted in May lies after the period in both
    // columns.
    EXPECT_EQ(vyr->Kusy_sl_obd, -1);
    EXPECT_EQ(vyr->Kusy_od_poc, -1);
    EXPECT_DOUBLE_EQ(vyr->Kcs_sl_obd, -8000);
    const RadekStatistiky *prir = najdi(r, 1300, 30);
    ASSERT_TRUE(prir);
    // The gains of January and February, 10 + 22, belong to the year to date, and March has none.
    EXPECT_DOUBLE_EQ(prir->Kg_od_poc, 32);
    EXPECT_DOUBLE_EQ(prir->Kg_sl_obd, 0);
}

TEST_F(StatistikaPohybu, OneMonthPeriodOfJanuaryEqualsTheYear)
{
    kategorie(110, 1);
    kategorie(140, 3);
    hromadny(110, 1, 3, 300, 3000, 0);
    hromadny(110, 1, 2, 150, 1500, 1, 5);
    zvire(140, 1, 7, {{QStringLiteral("mesic_zuctovani_zar"), 1}, {QStringLiteral("Pohyb_zar"), 5},
                      {QStringLiteral("kcs_0"), 9000}, {QStringLiteral("kcs_1"), 100}});
    const auto r = spust(1, 1);
    // Without this an empty result would pass the loop unnoticed.
    ASSERT_FALSE(r.empty());
    for (const RadekStatistiky &s : r) {
        SCOPED_TRACE(s.Kategorie * 100 + s.Pohyb);
        EXPECT_EQ(s.Kusy_sl_obd, s.Kusy_od_poc);
        EXPECT_DOUBLE_EQ(s.Kg_sl_obd, s.Kg_od_poc);
        EXPECT_DOUBLE_EQ(s.Kcs_sl_obd, s.Kcs_od_poc);
    }
    // For 140 the amount in kcs_1 is a value increase, so it comes under movement 31.
    EXPECT_DOUBLE_EQ(najdi(r, 1400, 31)->Kcs_od_poc, 100);
}

TEST(NadpisStatistiky, OneMonthOrARange)
{
    // A range names both months; when they are the same, the month stands alone.
    EXPECT_EQ(nadpis_statistiky(1, 3, 2024), QStringLiteral("STATISTIKA  POHYBŮ  ZVÍŘAT  -  leden  až  březen 2024"));
    EXPECT_EQ(nadpis_statistiky(3, 3, 2024), QStringLiteral("STATISTIKA  POHYBŮ  ZVÍŘAT  -  březen 2024"));
}

} // namespace
