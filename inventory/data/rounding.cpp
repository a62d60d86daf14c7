/*
 * Rounds through nearbyint, which obeys the thread's current rounding mode; the mode is therefore
 * set for the call and restored afterwards.
 */
#include "inventory/data/rounding.h"

#include <cfenv>
#include <cmath>

namespace inventory {

long double nejblizsi(long double x)
{
    const int rezim = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyint(x);
    std::fesetround(rezim);
    return r;
}

long double procento_kc(long double zaklad, long double procento)
{
    // The product is already in hundredths, so one rounding is enough: 12.50 at 21 percent gives
    // 262.5, rounded to the even 262, thus 2.62.
    return nejblizsi(zaklad * procento) / 100;
}

long double na_halere(long double x)
{
    return nejblizsi(x * 100) / 100;
}

} // namespace inventory
