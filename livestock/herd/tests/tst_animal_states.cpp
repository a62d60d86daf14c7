/*
 * Checks stavy_zvirat on herds built row by row in the fixture's database: which category and
 * stable lines come out for a month, with what pieces, weight, price and value, and which day the
 * heading names. A test inserts categories, group movements and single animals, then calls stavy,
 * which loads and computes in one go. Rows are compared by position, so their order by category
 * and stable is part of the expectation.
 */
#include "livestock/data/tests/movementfixture.h"
#include "livestock/herd/animal_states.h"

using namespace livestock;
using namespace livestock::stado;

namespace {

class StavyZvirat : public zvp::Zvirata {
protected:
    // Runs nacti on each call, so categories must already be inserted when a test gets here.
    std::vector<RadekStavu> stavy(int mesic, bool dohromady, sestavy::MezeSestavy meze = {})
    {
        c.nacti(zvirata);
        return stavy_zvirat(zvirata, c, meze, mesic, dohromady);
    }
};

TEST_F(StavyZvirat, ByStableOrAllStablesTogether)
{
    kategorie(110, 1);
    kategorie(120, 2, false, 2);
    hromadny(110, 2, 5, 500, 5000, 0);
    hromadny(110, 1, 3, 300, 3000, 0);
    hromadny(110, 1, -1, -100, -1000, 3, 60);
    zvire(120, 1, 1, {{QStringLiteral("kg_0"), 200}, {QStringLiteral("koruny_0"), 8000}, {QStringLiteral("kg_3"), 20},
                      {QStringLiteral("koruny_3"), 800}});
    zvire(120, 2, 2, {{QStringLiteral("kg_0"), 100}, {QStringLiteral("koruny_0"), 4000},
                      {QStringLiteral("mesic_zuctovani_vyr"), 3}});
    // Month 2 leaves out what is posted in month 3. In month 3 the issue takes 110 in stable 1
    // from 3 to 2 pieces, the gain lifts 120 in stable 1 to 220 kg and 8800, and the animal
    // retired in stable 2 gives no line. Price is value per piece for 110 (3000 / 3) and per
    // kilogram for 120 (8800 / 220). With all stables together the stable is -1.
    const struct {
        int mesic;
        bool dohromady;
        std::vector<std::tuple<int, int, int, double, double, double>> radky;
    } pripady[] = {
        {2, false, {{110, 1, 3, 300, 1000, 3000}, {110, 2, 5, 500, 1000, 5000}, {120, 1, 1, 200, 40, 8000},
                    {120, 2, 1, 100, 40, 4000}}},
        {3, false, {{110, 1, 2, 200, 1000, 2000}, {110, 2, 5, 500, 1000, 5000}, {120, 1, 1, 220, 40, 8800}}},
        {2, true, {{110, -1, 8, 800, 1000, 8000}, {120, -1, 2, 300, 40, 12000}}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.mesic * 10 + p.dohromady);
        const auto r = stavy(p.mesic, p.dohromady);
        ASSERT_EQ(r.size(), p.radky.size());
        for (size_t i = 0; i < r.size(); ++i) {
            const auto &[k, s, kusy, kg, cena, kc] = p.radky[i];
            EXPECT_EQ(r[i].Kategorie, k);
            EXPECT_EQ(r[i].Staj, s);
            EXPECT_EQ(r[i].Kusy, kusy);
            EXPECT_DOUBLE_EQ(r[i].Kg, kg);
            EXPECT_DOUBLE_EQ(r[i].Cena, cena);
            EXPECT_DOUBLE_EQ(r[i].Kcs, kc);
        }
    }
    EXPECT_EQ(nadpis_stavu(sestavy::Okamzik::NaKonci, 3, 2024), QStringLiteral("STAVY  ZVÍŘAT  k  31.3.2024"));
    EXPECT_EQ(nadpis_stavu(sestavy::Okamzik::KPrvnimu, 3, 2024), QStringLiteral("STAVY  ZVÍŘAT  k  1.3.2024"));
}

TEST_F(StavyZvirat, BoundsAndAKeyWithPiecesButNoValue)
{
    kategorie(110, 1);
    kategorie(130, 3);
    hromadny(110, 1, 3, 300, 3000, 0);
    hromadny(110, 2, 0, 0, 0, 0);     // nothing at all: no line
    zvire(130, 2, 1, {});             // pieces without weight or value still print
    // Category 110 in stable 1 has pieces and fits both 100 to 199 and 0 to 99, so it is the last
    // bound, 2, that drops it.
    const auto r = stavy(1, false, {100, 199, 0, 99, 2});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Kategorie, 130);
    EXPECT_EQ(r[0].Kusy, 1);
    // With neither weight nor value the price comes out as 0.
    EXPECT_DOUBLE_EQ(r[0].Cena, 0);
}

} // namespace
