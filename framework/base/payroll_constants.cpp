/*
 * Picks credits and computes a surcharge from the figures passed in and a table of yearly limits;
 * the functions keep no state, and solidarni_zvyseni builds on zaklad_solidarni_dane.
 */
#include "framework/base/payroll_constants.h"

#include <cmath>

namespace framework {

int sleva_na_dite(int poradi, int mesic, const SlevyNaDite &slevy)
{
    // With the default odMesice of 1, months 1 to 12 all use castky.
    const std::array<int, 3> &s = mesic < slevy.odMesice ? slevy.drive : slevy.castky;
    return s[poradi == 1 ? 0 : poradi == 2 ? 1 : 2];
}

int zaklad_solidarni_dane(int rok, int prijem)
{
    // Years outside the table keep this limit, so only a higher income gives a base above 0.
    int hranice = 9999999;
    switch (rok) {
    case 2013: hranice = 103536; break;
    case 2014: hranice = 103768; break;
    case 2015: hranice = 106444; break;
    case 2016: hranice = 108024; break;
    case 2017: hranice = 112928; break;
    case 2018: hranice = 119916; break;
    case 2019: hranice = 130796; break;
    case 2020: hranice = 139340; break;
    default: break;
    }
    return prijem > hranice ? prijem - hranice : 0;
}

int solidarni_zvyseni(int rok, int prijem)
{
    // Adding 0.49999 makes lround round up while whole results stay: base 100 gives 7, base 101
    // gives 7.07 and so 8.
    return int(std::lround(0.07 * zaklad_solidarni_dane(rok, prijem) + 0.49999));
}

int typ_slevy_invalidita(double castka, const SlevyInvalidita &slevy)
{
    auto je = [castka](int sleva) { return std::fabs(castka - sleva) < 0.001; };
    // The first match wins, so the order matters when two amounts coincide.
    if (je(slevy.plna + slevy.ztpp))
        return 4;
    if (je(slevy.ztpp))
        return 3;
    if (je(slevy.plna))
        return 2;
    if (je(slevy.castecna))
        return 1;
    if (je(0))
        return 0;
    return -1;
}

} // namespace framework
