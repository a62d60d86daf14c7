#pragma once
// Depreciation by the Czech income-tax rules, shared by the fixed-asset and livestock programs.
// Intermediate amounts are long double: the whole-crown results of the rules depend on it.
#include <array>

namespace assets::odpisy {

// Depreciation rounds every fraction up to whole crowns.
long double R(long double x);

// One tax depreciation group: the accelerated coefficients and the straight-line rates in percent.
struct DanovaSkupina {
    int skupina;          // 1..6, 11 for the group "1a"
    int k1, k2, k3;       // first year, following years, after an increase of the price
    double prvniRok, dalsiRoky, zvysenaCena;
    double prvniRokZvysena; // the highest first-year rate, the raised one where the law allows a raise
};

// Groups 1 to 6 and 11; nullptr for any other (0 is "no tax group").
const DanovaSkupina *danovaSkupina(int skupina);

// Monthly accounting depreciation of one year, months 1..12 (index 0 unused).
struct MesicniPlan {
    std::array<long double, 13> odpis{};
    long double rocni = 0;  // the yearly amount the months add up to
};

// The plan of an asset of value `hodnota` with `opravky` accumulated and `zbytek` left undepreciated,
// at `procento` a year: the months after `poMesici` up to `posledni` are depreciated, the yearly amount
// taken pro rata for the months counted (by default those months). The first months get the monthly
// amount, the month reaching the remaining value takes it, the last one used evens the year out.
MesicniPlan mesicniPlan(long double hodnota, long double opravky, long double zbytek, long double procento,
                        int poMesici, int posledni = 12, int pocitanychMesicu = -1);

// The accelerated yearly tax amount of year `rok` (1 = first) for group g, or 0 for a group without
// coefficients. A divisor below 1.5 (years past the group's period) counts as 2, so the year takes
// what is left rather than dividing by zero or going negative.
long double zrychlenyOdpis(const DanovaSkupina &g, long double cena, long double opravky, int rok, bool zvysena);

} // namespace assets::odpisy
