/*
 * Pins the payslip rounding rules with worked amounts, from single rows and column totals through
 * insurance premiums to the tax advance. The premium cases run two functions on the same base and
 * rate. The tax cases follow a chain: the base is rounded, split at a threshold, taxed in two
 * parts and totalled, so a wrong base also upsets the checks after it. The tests share no state.
 */
#include "payroll/payslip/rounding.h"

#include <gtest/gtest.h>

using namespace payroll::zaokrouhleni;

TEST(ZaokrouhleniVyplat, RadkyASloupce)
{
    struct Pripad {
        int modul;
        double castka, cekam;
    };
    // The module picks the precision: 1 and 14 expect whole crowns, 51 and 72 hellers. Halves go
    // to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and 0.125 gives 0.12.
    const Pripad pripady[] = {{1, 2.5, 2},     {1, 3.5, 4},       {14, -120.5, -120}, {51, 1.375, 1.38},
                              {53, 176, 176},  {72, 0.125, 0.12}, {9, 663.4, 663},    {73, 2.675, 2.68}};
    for (const Pripad &p : pripady)
        EXPECT_DOUBLE_EQ(hodnota_radku(p.modul, p.castka), p.cekam) << p.modul << " " << p.castka;
    // Columns go up to the next crown, 150.30 to 151, but a remainder below one heller, as in
    // 150.001, does not count.
    EXPECT_DOUBLE_EQ(koruny_sloupce(100.20 + 50.10), 151);
    EXPECT_DOUBLE_EQ(koruny_sloupce(150.00), 150);
    EXPECT_DOUBLE_EQ(koruny_sloupce(150.001), 150);
    EXPECT_DOUBLE_EQ(pul_nahoru(30000.0 / 168 * 160), 28571);
    EXPECT_DOUBLE_EQ(pul_nahoru(30000.0 * 152 / 160), 28500);
    // A half goes up here; the even rule of the rows would give 100.
    EXPECT_DOUBLE_EQ(pul_nahoru(100.5), 101);
}

TEST(ZaokrouhleniVyplat, ProcentaPojisteni)
{
    struct Pripad {
        double zaklad, sazba;
        qint64 socialni, zdravotni;
    };
    // An exact product gains no crown; any heller above one rounds the premium up.
    const Pripad pripady[] = {{30000, 24.8, 7440, 7440}, {30000, 7.1, 2130, 2130}, {20001, 7.1, 1421, 1421}, {20000, 7.1, 1420, 1420},
                              {20001, 4.5, 901, 901},    {20000, 4.5, 900, 900},   {22400, 4.5, 1008, 1008},
                              {20000, 6.5, 1300, 1300},  {0, 7.1, 0, 0},           {11111, 4.5, 500, 500}};
    // 20001 x 7.1 % is 1420.071 and gives 1421, while 20000 x 7.1 % must stay at 1420 although 7.1
    // has no exact binary form.
    for (const Pripad &p : pripady) {
        EXPECT_EQ(procento_nahoru(p.zaklad, p.sazba), p.socialni) << p.zaklad << " x " << p.sazba;
        EXPECT_EQ(procento_zdravotni(p.zaklad, p.sazba), p.zdravotni) << p.zaklad << " x " << p.sazba;
    }
}

TEST(ZaokrouhleniVyplat, Dan)
{
    // celkem is rounded up from the unrounded parts: 24194.40 + 23.92 = 24218.32 gives 24219,
    // while dan15 + dan23 is 24218.
    struct Zaloha {
        qint64 dilci, zaokrouhleny, zaklad15, zaklad23, dan15, dan23, celkem;
    };
    // Threshold 146 901 (2026) and 161 296 (2023).
    const Zaloha pripady[] = {
        {42, 42, 42, 0, 6, 0, 7},
        {99, 99, 99, 0, 15, 0, 15},
        {100, 100, 100, 0, 15, 0, 15},
        {101, 200, 200, 0, 30, 0, 30},
        {30050, 30100, 30100, 0, 4515, 0, 4515},
        {30000, 30000, 30000, 0, 4500, 0, 4500},
        {150000, 150000, 146901, 3099, 22035, 713, 22748},
        {161350, 161400, 161296, 104, 24194, 24, 24219},
    };
    for (const Zaloha &p : pripady) {
        const qint64 z = zaokrouhleny_zaklad(p.dilci);
        EXPECT_EQ(z, p.zaokrouhleny) << p.dilci;
        const qint64 hranice = p.dilci == 161350 ? 161296 : 146901;
        // The max keeps the upper part at zero for a base below the threshold.
        const qint64 z15 = std::min(z, hranice), z23 = std::max<qint64>(0, z - hranice);
        EXPECT_EQ(z15, p.zaklad15);
        EXPECT_EQ(z23, p.zaklad23);
        EXPECT_EQ(procento_pul_nahoru(double(z15), 15), p.dan15) << p.dilci;
        EXPECT_EQ(procento_pul_nahoru(double(z23), 23), p.dan23) << p.dilci;
        EXPECT_EQ(zaloha_celkem(z15, 15, z23, 23), p.celkem) << p.dilci;
    }
    // Income Tax Act § 38h(2): hellers are rounded up with the base, not cut before it.
    const std::pair<double, qint64> halire[] = {{30000.50, 30100}, {30000.00, 30000}, {99.20, 100}, {100.00, 100},
                                                {100.01, 200}, {0.40, 1}};
    for (const auto &[dilci, zaokrouhleny] : halire)
        EXPECT_EQ(zaokrouhleny_zaklad(dilci), zaokrouhleny) << dilci;
    // Cut, not rounded: 11999 x 15 % is 1799.85 and gives 1799.
    EXPECT_EQ(procento_dolu(11999, 15), 1799);
    EXPECT_EQ(procento_dolu(7000, 15), 1050);
    EXPECT_EQ(podil_oriznuty(25432, 0.01), 254);
    EXPECT_EQ(podil_oriznuty(25499.99, 0.01), 254);
    EXPECT_DOUBLE_EQ(podil_na_halire(30000, 0.05), 1500);
    EXPECT_DOUBLE_EQ(podil_na_halire(12345, 0.035), 432.08);
}
