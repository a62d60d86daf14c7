/*
 * Pins the 2008 sickness benefit arithmetic against the 2026 row of the legislation template. A
 * daily average is reduced to a base, the spell's dates are split into four day bands, and each
 * band's days are paid at its own rate. The result is then packed into the fixed-width text stored
 * with a wage row, and read back from it.
 */
#include "payroll/grosswages/benefits_2008.h"

#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

Legislativa zakon2026()
{
    const io::Result<RadekLegislativy> r =
        radek_legislativy(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026);
    EXPECT_TRUE(bool(r));
    return r ? r->hodnoty : Legislativa{};
}

} // namespace

TEST(Benefits2008, ReducedDailyBaseByTheLimits)
{
    // Counted at 90 % up to 550, 60 % up to 790 and nothing above: 600 gives 495 + 30 = 525, while
    // 790 and 1000 both stop at 495 + 144 = 639.
    const std::pair<double, int> pripady[] = {{500, 450}, {550, 495}, {600, 525}, {790, 639}, {1000, 639}, {0, 0}};
    for (const auto &[prumer, zaklad] : pripady) {
        SCOPED_TRACE(prumer);
        EXPECT_EQ(redukovany_denni_zaklad_2008(prumer, 550, 790), zaklad);
    }
}

TEST(Benefits2008, BandsAmountsAndDays)
{
    const Legislativa l = zakon2026();
    struct Pripad {
        const char *co;
        ZadaniDavky2008 z;
        int mesic;
        std::array<int, 4> dny;
        double castka;
        int pracovnich;
    };
    // The base 525 pays 315 a day in band two and 347 in band three. With the flag false, 25 to 28
    // February only use up the first four days, so all ten March days fall into band two. The care
    // cap cuts the calendar days to 9 but leaves 15 working days.
    const Pripad pripady[] = {
        {"whole March of sickness", {false, QStringLiteral("0103"), QStringLiteral("3103"), true, 600}, 3,
         {3, 27, 1, 0}, 27 * 315 + 347, 22},
        {"only the working month's days, counted from the start", {false, QStringLiteral("2502"),
         QStringLiteral("1003"), false, 600}, 3, {0, 10, 0, 0}, 10 * 315, 7},
        {"December into January", {false, QStringLiteral("2812"), QStringLiteral("0301"), true, 600}, 1,
         {3, 4, 0, 0}, 4 * 315, 2},
        {"care is capped at 9 days", {true, QStringLiteral("0103"), QStringLiteral("2003"), true, 600}, 3,
         {9, 0, 0, 0}, 9 * 315, 15},
        {"a single parent's care at 16", {true, QStringLiteral("0103"), QStringLiteral("2003"), true, 600, true}, 3,
         {16, 0, 0, 0}, 16 * 315, 15},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.co);
        const std::optional<VypocetDavky2008> v = Proved_vypocet_nemocenskych_davek(p.z, p.mesic, 2026, l);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->zaklad, 525);
        EXPECT_EQ(v->pasma.dny, p.dny);
        EXPECT_DOUBLE_EQ(v->castka, p.castka);
        EXPECT_EQ(v->pracovnich, p.pracovnich);
        EXPECT_EQ(v->kalendarnich, p.dny[0] + p.dny[1] + p.dny[2] + p.dny[3]);
    }
    // 30 February is no date, so there is no result at all.
    EXPECT_FALSE(Proved_vypocet_nemocenskych_davek({false, QStringLiteral("3002"), QStringLiteral("0103")}, 3, 2026, l));
}

TEST(Benefits2008, RowTextLayout)
{
    const Legislativa l = zakon2026();
    const ZadaniDavky2008 z{false, QStringLiteral("0103"), QStringLiteral("3103"), true, 600};
    const VypocetDavky2008 v = *Proved_vypocet_nemocenskych_davek(z, 3, 2026, l);
    const QString t = text_davky_2008(false, QStringLiteral("12"), z.od, z.do_, 600, v.pasma);
    EXPECT_EQ(t, QStringLiteral("N  1201033103   600,00") + QStringLiteral("003027000000000315001000347000000378"));
    EXPECT_EQ(pasma_z_textu(t)->dny, v.pasma.dny);
    EXPECT_EQ(text_materske_2008(QStringLiteral("7"), 28), QStringLiteral("P   7028"));
}
