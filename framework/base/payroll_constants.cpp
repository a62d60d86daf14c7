#include "framework/base/payroll_constants.h"

#include <cmath>

namespace framework {

int sleva_na_dite(int poradi, int mesic, int rok)
{
    struct Sazby { int prvni, druhe, dalsi; };
    Sazby s{0, 0, 0};
    if (rok >= 2000 && rok <= 2014)
        s = {1117, 1117, 1117};
    else if (rok == 2015 || (rok == 2016 && mesic <= 4))
        s = {1117, 1317, 1417};
    else if ((rok == 2016) || (rok == 2017 && mesic <= 6))
        s = {1117, 1417, 1717};
    else if (rok == 2017)
        s = {1117, 1617, 2017};
    else if (rok >= 2018 && rok <= 2021)
        s = {1267, 1617, 2017};
    else if (rok >= 2022 && rok <= 2030)
        s = {1267, 1860, 2320};
    return poradi == 1 ? s.prvni : poradi == 2 ? s.druhe : s.dalsi;
}

int zaklad_solidarni_dane(int rok, int prijem)
{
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
    return int(std::lround(0.07 * zaklad_solidarni_dane(rok, prijem) + 0.49999));
}

int typ_slevy_invalidita(double castka)
{
    auto je = [castka](int sleva) { return std::fabs(castka - sleva) < 0.001; };
    if (je(SlevaNaDani_Mesicni_PlneInvalidni + SlevaNaDani_Mesicni_ZTPP))
        return 4;
    if (je(SlevaNaDani_Mesicni_ZTPP))
        return 3;
    if (je(SlevaNaDani_Mesicni_PlneInvalidni))
        return 2;
    if (je(SlevaNaDani_Mesicni_CastecneInvalidni))
        return 1;
    if (je(0))
        return 0;
    return -1;
}

} // namespace framework
