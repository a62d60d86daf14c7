/*
 * Computes a health premium in whole crowns and splits it between the employee and the employer.
 * Each base row becomes a premium in integer arithmetic, is split by thirds and summed; the
 * employer's share is what the employee's leaves, so the two add up to the total.
 */
#include "payroll/legislation/health_premium.h"

#include <algorithm>
#include <cmath>

namespace payroll {

namespace {

// The shares of a premium without a deduction to follow: the employee's third rounded up.
PojistneZdravotni podeTretinach(qint64 celkem)
{
    PojistneZdravotni p;
    p.celkem = celkem;
    // 2701 gives 901 and 1800. Division truncates towards zero, so the negative branch rounds up
    // too: -2701 gives -900 and -1801.
    p.zamestnanec = celkem >= 0 ? (celkem + 2) / 3 : -((-celkem) / 3);
    p.zamestnavatel = celkem - p.zamestnanec;
    return p;
}

} // namespace

qint64 zdravotni_celkem(double zaklad, double sazba)
{
    // Hellers times ten-thousandths of a per cent: 20001 x 13.5 % is 2700.135 -> 2701, 20000 stays 2700.
    const qint64 n = std::llround(zaklad * 100.0) * std::llround(sazba * 10000.0);
    constexpr qint64 d = 100LL * 10000 * 100;
    return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}

PojistneZdravotni zdravotni_pojistne(const std::vector<double> &zaklady, std::optional<double> zamestnanec, double sazba)
{
    if (zaklady.empty())
        return {};
    PojistneZdravotni p;
    for (double z : zaklady) {
        // Two rows of 10001 at 13.5 % give 1351 each, 2702 together; one row of 20002 would give
        // 2701.
        const PojistneZdravotni radek = podeTretinach(zdravotni_celkem(z, sazba));
        p.celkem += radek.celkem;
        p.zamestnanec += radek.zamestnanec;
        p.zamestnavatel += radek.zamestnavatel;
    }
    const qint64 celkem = p.celkem;
    // An amount within 0.01 of zero counts as no deduction and keeps the thirds.
    if (zamestnanec && std::fabs(*zamestnanec) > 0.01) {
        p.zamestnanec = std::llround(*zamestnanec);
        p.zamestnavatel = celkem - p.zamestnanec;
    }
    return p;
}

qint64 zdravotni_zamestnance_na_minimu(double vydelek, double minimalniZaklad, double sazba)
{
    const qint64 zamestnavatel = podeTretinach(zdravotni_celkem(vydelek, sazba)).zamestnavatel;
    // Earnings 10000, minimum 20000 at 13.5 %: 2700 less the employer's 900 leaves 1800.
    return zdravotni_celkem(std::max(vydelek, minimalniZaklad), sazba) - zamestnavatel;
}

} // namespace payroll
