/*
 * Rounds payslip amounts by several rules. The percentage functions multiply hellers by scaled
 * rates as integers and leave the rounding to the small division helpers, while na_desetiny() and
 * pul_nahoru() work on doubles and need a tolerance.
 */
#include "payroll/payslip/rounding.h"

#include <cmath>

namespace payroll::zaokrouhleni {

namespace {

// A hair above the error of a sum of a few stored amounts, far below a heller.
constexpr double Vlas = 1e-7;

// Integer division truncates toward zero, so negatives are handled apart: -7 / 2 gives -4. The
// divisor must be positive.
qint64 dolu(qint64 n, qint64 d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
qint64 nahoru(qint64 n, qint64 d) { return -dolu(-n, d); }
qint64 k_nule(qint64 n, qint64 d) { return n / d; }
qint64 pul_sude(qint64 n, qint64 d)
{
    // Flooring keeps the remainder non-negative, so ties work for negative n too.
    const qint64 q = dolu(n, d);
    const qint64 zbytek2 = 2 * (n - q * d);
    if (zbytek2 > d || (zbytek2 == d && (q % 2 != 0)))
        return q + 1;
    return q;
}
qint64 pul_hore(qint64 n, qint64 d) { return dolu(2 * n + d, 2 * d); }

constexpr qint64 Procenta = 100 * 10000; // per cent x ten-thousandths
constexpr qint64 Halire = 100;

} // namespace

qint64 halire(double castka) { return std::llround(castka * 100.0); }
qint64 sazba(double s) { return std::llround(s * 10000.0); }

double na_desetiny(double castka, int desetin)
{
    const double nasobek = desetin == 2 ? 100.0 : 1.0;
    const double r = castka * nasobek;
    const double f = std::floor(r);
    const double zbytek = r - f;
    double v;
    // 1.015 * 100 can fall just below 101.5; the tolerance still treats it as a tie.
    if (std::fabs(zbytek - 0.5) < Vlas)
        v = std::fmod(f, 2.0) == 0 ? f : f + 1;
    else
        v = std::round(r);
    v /= nasobek;
    return v == 0 ? 0.0 : v; // no negative zero in the table
}

double hodnota_radku(int modul, double castka)
{
    const bool setiny = (modul >= 51 && modul <= 55) || (modul >= 71 && modul <= 73);
    return na_desetiny(castka, setiny ? 2 : 0);
}

double koruny_sloupce(double castka) { return na_desetiny(castka + 0.499, 0); }

double pul_nahoru(double castka) { return std::floor(castka + 0.5 + Vlas); }

qint64 procento_nahoru(double zaklad, double procent)
{
    return nahoru(halire(zaklad) * sazba(procent), Procenta * Halire);
}

qint64 procento_zdravotni(double zaklad, double procent)
{
    const qint64 d = Procenta * Halire;
    // Multiplying before dividing keeps the 0.4999, which would otherwise truncate to 0. 10010 x
    // 4.5 % is 450.45, then 450.9499, so 451.
    return pul_sude(halire(zaklad) * sazba(procent) + 4999 * d / 10000, d);
}

qint64 procento_pul_nahoru(double zaklad, double procent)
{
    return pul_hore(halire(zaklad) * sazba(procent), Procenta * Halire);
}

qint64 procento_dolu(double zaklad, double procent)
{
    return k_nule(halire(zaklad) * sazba(procent), Procenta * Halire);
}

qint64 podil_oriznuty(double zaklad, double podil)
{
    return k_nule(halire(zaklad) * sazba(podil), 10000 * Halire);
}

double podil_na_halire(double zaklad, double podil)
{
    // Dividing by 10000 alone leaves hellers: 12345.67 x 0.05 gives 61728, returned as 617.28.
    return double(pul_sude(halire(zaklad) * sazba(podil), 10000)) / 100.0;
}

qint64 zaokrouhleny_zaklad(double dilciZaklad)
{
    const qint64 h = halire(dilciZaklad);
    if (h <= 100 * Halire)
        return nahoru(h, Halire);
    return nahoru(h, 100 * Halire) * 100;
}

qint64 zaloha_celkem(qint64 zaklad15, double sazba1, qint64 zaklad23, double sazba2)
{
    // Bases are whole crowns, hence no Halire. 1001 at 15 % plus 1001 at 23 % is 380.38, so 381;
    // rounding each part up would give 382.
    return nahoru(zaklad15 * sazba(sazba1) + zaklad23 * sazba(sazba2), Procenta);
}

} // namespace payroll::zaokrouhleni
