/*
 * Checks the yearly depreciation plan in its three stages: animal records are read into rows, the
 * rows are summed by accounting or tax group, and the sums are printed. Each test stores animals
 * with equal monthly amounts, so expected sums are simple multiples. The movement codes and months
 * on a record decide how much of the stored yearly tax amount counts, and that reduction is made
 * in the rows, before any summing.
 */
#include "livestock/itemlists/depreciation_plan.h"
#include "livestock/itemlists/plan_form.h"

#include "livestock/data/tests/movementfixture.h"

using namespace livestock::plan_odpisu;

namespace {

class PlanOdpisu : public zvp::Zvirata {
protected:
    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        // Category 101 gets 1 where 301 and 302 get 3; its animals are the ones that stay out of
        // the plan.
        kategorie(101, 1);
        kategorie(301, 3, false, 1, 20);
        kategorie(302, 3, false, 1, 20);
    }
    // An animal record of `mesicne` a month, groups `ucetni`/`danova`, stored tax `dan`.
    void zaznam(int kat, double inv, int ucetni, int danova, double mesicne, double dan, QVariantMap dalsi = {})
    {
        // The groups, the tax amount and all twelve months overwrite equal keys in `dalsi`, so
        // that map is only good for other columns, such as the movements.
        dalsi.insert(QStringLiteral("Ucetni_skupina"), ucetni);
        dalsi.insert(QStringLiteral("Danova_skupina"), danova);
        dalsi.insert(QStringLiteral("Rocni_danovy_odpis"), dan);
        for (int k = 1; k <= 12; ++k)
            dalsi.insert(QStringLiteral("odpis_%1").arg(k), mesicne);
        zvire(kat, 1, inv, dalsi);
    }
    // A code and a month of 0 mean no such movement. The cases below use 1 for entry, 48 for a
    // move in, 60 for retirement and 98 for a move out.
    static QVariantMap pohyby(int pohybZar, int zar, int pohybVyr, int vyr)
    {
        return {{QStringLiteral("Pohyb_zar"), pohybZar}, {QStringLiteral("mesic_zuctovani_zar"), zar},
                {QStringLiteral("Pohyb_vyr"), pohybVyr}, {QStringLiteral("mesic_zuctovani_vyr"), vyr}};
    }
};

TEST_F(PlanOdpisu, NoAssetAnimalGivesZeroTotals)
{
    // The animal has groups and amounts, so only its category can keep it out. The totals must
    // then be 0 and the list of groups empty.
    zaznam(101, 1, 1, 1, 100, 3000);
    const Plan p = sumarizuj(radky_planu(zvirata, c), false);
    EXPECT_TRUE(p.skupiny.empty());
    EXPECT_EQ(p.celkem.celkem, 0);
    EXPECT_EQ(p.celkem.danove, 0);
    EXPECT_EQ(p.celkem.rozdil, 0);
}

TEST_F(PlanOdpisu, TaxOfTheYearByPresenceAndRowsByCategory)
{
    const struct {
        double inv;
        int danova;
        QVariantMap pohyb;
        double ocekavanaDan;
    } pripady[] = {
        {1, 1, pohyby(0, 0, 0, 0), 3000},   // present all year: stored amount
        {2, 1, pohyby(0, 0, 60, 5), 1500},  // retired, present at the start: half
        {3, 1, pohyby(1, 3, 60, 5), 0},     // entered and retired in the year: none
        {4, 0, pohyby(1, 3, 60, 5), 3000},  // no tax group: stored amount
        {5, 1, pohyby(48, 4, 60, 6), 1500}, // moved in from another category: present at the start
        {6, 1, pohyby(1, 2, 98, 6), 3000},  // moved out to another category: not retired
    };
    for (const auto &p : pripady)
        zaznam(301, p.inv, 1, p.danova, 100, 3000, p.pohyb);
    // Rows are matched to the cases by position, which works because the inventory numbers rise in
    // the order of the table.
    const std::vector<RadekPlanu> radky = radky_planu(zvirata, c);
    ASSERT_EQ(radky.size(), std::size(pripady));
    for (size_t i = 0; i < radky.size(); ++i)
        EXPECT_EQ(radky[i].rocni_danovy_odpis, pripady[i].ocekavanaDan) << pripady[i].inv;

    // Consecutive records of one category and number make one animal; another category another.
    zaznam(302, 7, 2, 2, 10, 100);
    // 6.9996 and 7 differ by less than the comparison of inventory numbers notices, so these two
    // records become one row. The animal of category 302 was stored earlier but comes after them.
    zaznam(301, 6.9996, 2, 2, 20, 200);
    zaznam(301, 7, 2, 3, 30, 300);
    const std::vector<RadekPlanu> vice = radky_planu(zvirata, c);
    ASSERT_EQ(vice.size(), std::size(pripady) + 2);
    // Months of joined records are added, 20 + 30. The tax group and tax amount are not: they come
    // from the last record, hence 3 and 300 rather than 500.
    EXPECT_EQ(vice[6].odpis[1], 50);
    EXPECT_EQ(vice[6].danova_skupina, 3);
    EXPECT_EQ(vice[6].rocni_danovy_odpis, 300);
    EXPECT_EQ(vice[7].odpis[12], 10);
}

TEST_F(PlanOdpisu, GroupSumsAndNegativeDifference)
{
    zaznam(301, 1, 2, 1, 100, 3000);
    // Retired in May and present at the start, so its tax of 200 counts as 100. The months are
    // summed as stored, 12 × 50 = 600, which gives a difference of 500.
    zaznam(301, 2, 1, 1, 50, 200, pohyby(0, 0, 60, 5));
    zaznam(301, 3, 2, 2, 10, 0);
    const Plan ucetni = sumarizuj(radky_planu(zvirata, c), false);
    ASSERT_EQ(ucetni.skupiny.size(), 2u);
    EXPECT_EQ(ucetni.skupiny[0].skupina, 1);
    EXPECT_EQ(ucetni.skupiny[0].celkem, 600);
    EXPECT_EQ(ucetni.skupiny[0].danove, 100);
    EXPECT_EQ(ucetni.skupiny[0].rozdil, 500);
    EXPECT_EQ(ucetni.skupiny[1].odpis[7], 110);
    // Animals 1 and 3 share accounting group 2: 1 200 + 120 = 1 320. Tax of 3 000 + 0 exceeds
    // that, and the difference keeps its minus sign.
    EXPECT_EQ(ucetni.skupiny[1].celkem, 1320);
    EXPECT_EQ(ucetni.skupiny[1].rozdil, -1680);
    EXPECT_EQ(ucetni.celkem.celkem, 1920);
    EXPECT_EQ(ucetni.celkem.danove, 3100);
    EXPECT_EQ(ucetni.celkem.rozdil, -1180);
    const Plan danove = sumarizuj(radky_planu(zvirata, c), true);
    ASSERT_EQ(danove.skupiny.size(), 2u);
    // The same rows by tax group: animals 1 and 2 meet in group 1 with 1 200 + 600 and 3 000 +
    // 100. Their difference of -1 300 is looked for in the print below; the grand total stays -1
    // 180 either way.
    EXPECT_EQ(danove.skupiny[0].celkem, 1800);
    EXPECT_EQ(danove.skupiny[0].danove, 3100);

    const framework::FiremniUdaje firma{QStringLiteral("ZD Zvířata a.s."), QString(), QStringLiteral("Brno"),
                                        QStringLiteral("12345678"), QString()};
    // The last argument has to agree with the grouping passed to sumarizuj(), since it chooses the
    // heading and the plan itself is handed over already summed.
    const auto rep = tisk_planu(danove, firma, 2024, true);
    EXPECT_EQ(rep->title(), QStringLiteral("plán odpisů - zvířata"));
    EXPECT_EQ(rep->page().pageWidth(), 460);
    EXPECT_EQ(rep->page().pageLength(), 305);
    const report::Document d = rep->layout();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList x = d.texts(0);
    for (const char *text : {"PŘEHLED  ODPISŮ  ZA  ROK 2024  -  ODPISOVÝ  PLÁN", "podle  daňových  odpisových  skupin",
                             "daňová", "prosinec", "účetní - daňové", "CEL-", "KEM :", "-1180.00", "-1300.00", "3100.00",
                             "<<<  konec tisku  >>>", "Konec stránky: 1"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(x.join(QLatin1Char('|')));
}

} // namespace
