#include "assets/odpisy/odpisy.h"

#include <cmath>

namespace assets::odpisy {

namespace {

// The one table of the tax groups; no other code names a coefficient or a rate.
// The first owner of a group 1-3 asset may raise the first year's rate by up to 20 points.
constexpr DanovaSkupina kSkupiny[] = {
    {1, 3, 4, 3, 20, 40, 33.3, 40},         {2, 5, 6, 5, 11, 22.25, 20, 31},     {3, 10, 11, 10, 5.5, 10.5, 10, 24.4},
    {4, 20, 21, 20, 2.15, 5.15, 5, 2.15},   {5, 30, 31, 30, 1.4, 3.4, 3.4, 1.4}, {6, 50, 51, 50, 1.02, 2.02, 2, 1.02},
    {11, 4, 5, 4, 14.2, 28.6, 25, 14.2},
};

} // namespace

long double R(long double x)
{
    // Every fraction goes up, however small (the income-tax act rounds depreciation up to whole
    // crowns); only the binary noise of the computation itself is ignored. The smallest true
    // fraction is a haléř times a rate of two decimals, 10^-6 of a crown.
    return std::ceil(x - 1e-7L);
}

const DanovaSkupina *danovaSkupina(int skupina)
{
    for (const DanovaSkupina &g : kSkupiny)
        if (g.skupina == skupina)
            return &g;
    return nullptr;
}

MesicniPlan mesicniPlan(long double hodnota, long double opravky, long double zbytek, long double procento,
                        int poMesici, int posledni, int pocitanychMesicu)
{
    MesicniPlan plan;
    const long double zbyva = hodnota - opravky - zbytek;
    if (std::fabs(hodnota) < 0.001L || std::fabs(zbyva) < 0.001L)
        return plan;
    const int n = pocitanychMesicu >= 0 ? pocitanychMesicu : posledni - poMesici;
    long double rocni = 0, mesicni = 0;
    if (hodnota > opravky + zbytek && std::fabs(procento) > 0.001L) {
        rocni = R((hodnota - zbytek) / 100 * procento);
        if (n != 12)
            rocni = R(rocni / 12 * n);
        if (n != 0)
            mesicni = R(rocni / n);
        if (rocni > zbyva)
            rocni = zbyva;
    }
    if (std::fabs(procento) > 0.001L && mesicni < 1)
        mesicni = 1;
    long double r = zbyva, soucet = 0;
    int posledniPouzity = 0;
    for (int k = poMesici + 1; k <= posledni && k <= 12; ++k) {
        if (k < 1)
            continue;
        if (r > mesicni && std::fabs(mesicni - r) >= 0.001L) {
            plan.odpis[k] = mesicni;
            r -= mesicni;
            soucet += mesicni;
            posledniPouzity = k;
        } else if (std::fabs(mesicni) > 0.001L) {
            plan.odpis[k] = r;
            soucet += r;
            posledniPouzity = k;
            mesicni = 0;
            r = 0;
        }
    }
    if (posledniPouzity != 0)
        plan.odpis[posledniPouzity] += rocni - soucet;
    plan.rocni = rocni;
    return plan;
}

long double zrychlenyOdpis(const DanovaSkupina &g, long double cena, long double opravky, int rok, bool zvysena)
{
    if (!zvysena && rok == 1)
        return R(cena / g.k1);
    long double delitel = zvysena ? (rok == 1 ? g.k3 : g.k3 - rok + 1) : g.k2 - rok + 1;
    if (delitel < 1.5L)
        delitel = 2;
    return R(2 * (cena - opravky) / delitel);
}

} // namespace assets::odpisy
