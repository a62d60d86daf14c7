/*
 * Computes an employee's social and health insurance and the employer's health share. socZdrav()
 * starts from the sums of insured income, applies the limits that go with the card's insurance
 * choices, cuts the bases with strop() and passes bases and premiums through vyber(). What vyber()
 * returns, not the computed figure, is written to the rows and carried into the deductions.
 */
#include "payroll/payslip/pay_run_parts.h"

#include "framework/base/calendar.h"
#include "framework/base/texts.h"
#include "payroll/legislation/health_premium.h"

#include <cmath>

namespace payroll::vypocet {

// Social and health insurance: the bases under the year's ceilings (61, 62), the amounts (7, 8),
// the base of the employer's discount (70) and the insurer's row (87).

double Beh::strop(double x, bool socialni) const
{
    // s is the part of the year's total above the ceiling. With a ceiling of 1000000, earlier
    // bases of 980000 and x = 50000, s is 30000 and 20000 remains. Once the earlier bases alone
    // reach the ceiling, x <= s and nothing remains.
    auto it = m_drivejsiZaklady.find(m_k->cislo);
    const double y = it == m_drivejsiZaklady.end() ? 0 : it->second[socialni ? 0 : 1];
    const double s = x + y - (socialni ? m_v.legislativa.max_vz_soc : m_v.legislativa.max_vz_zdr);
    if (x <= s)
        return 0;
    return s > 0 ? x - s : x;
}

double Beh::minimalniZdravotniZaklad() const
{
    // Act 592/1992 § 3(5): days outside the employment, of sickness, quarantine and unpaid leave
    // take their share off the minimum base.
    const int dnu = framework::dni_mesice(m_mesic, m_rok);
    auto it = m_nahrady.vylouceneDny.find(m_k->cislo);
    const int nemoc = it == m_nahrady.vylouceneDny.end() ? 0 : it->second;
    const int vylouceno = dny_mimo_pomer(m_rok, m_mesic, m_k->od, m_k->do_) + nemoc + int(std::lround(m_neplaceneDny));
    return double(minimalni_zaklad_mesice(m_v.legislativa.MinimalniMzda, dnu, vylouceno));
}

// Must run before dan() for the same employee: it resets m_srazky, to which dan() adds the tax.
void Beh::socZdrav()
{
    const Legislativa &l = m_v.legislativa;
    m_srazky = m_soc = m_zdr = 0;
    const int ks = m_k->jakeSocialni, kz = m_k->jakeZdravotni;

    // A sum within a crown of the gross wage is taken as the gross wage, so small rounding
    // differences do not reach the base.
    double x = std::fabs(m_socSuma - m_hruba) < 0.999 ? m_hruba : m_socSuma;
    // The comparison is strict: income exactly at the limit stays insured.
    if ((ks == 2 && x < l.limit_pojisteni) || (ks == 3 && x < l.limit_dpp) || ks == 4)
        x = 0;
    const auto [socZaklad, slovoSz] = vyber(SocZaklad, strop(x, true));
    zapis(61, 0, QStringLiteral("sociální pojištění základ"), socZaklad, QString::number(ks) + QLatin1Char(' ') + slovoSz);

    const double sazba = m_v.ridici.procSoc(0);
    double soc = 0;
    // The limits are tested again on the final base, so the premium agrees with row 61. For choice
    // 5 both amounts are rounded up before subtracting: 20001 at 7.1 % and 6.5 % gives 1421 - 1301
    // = 120, while 0.6 % rounded once would give 121.
    if ((ks == 2 && socZaklad < l.limit_pojisteni) || (ks == 3 && socZaklad < l.limit_dpp) || ks == 4)
        soc = 0;
    else if (ks == 5)
        soc = double(z::procento_nahoru(socZaklad, sazba) - z::procento_nahoru(socZaklad, l.proc_soc_duchodce));
    else
        soc = double(z::procento_nahoru(socZaklad, sazba));
    const auto [socKc, slovoS] = vyber(Soc, soc);
    m_soc = socKc;
    m_srazky += socKc;
    zapis(7, sloupecModulu(7), QStringLiteral("sociální pojištění Kč"), socKc, QString::number(ks) + QLatin1Char(' ') + slovoS);
    if ((m_rok > 2023 || (m_rok == 2023 && m_mesic > 1)) && !m_k->typSlevySoc.trimmed().isEmpty())
        zapis(70, 0, QStringLiteral("zákl. slevy soc. poj. zamtele"), socZaklad, m_k->typSlevySoc + QLatin1Char(' ') + slovoS);

    double y = std::fabs(m_zdrSuma - m_hruba) < 0.999 ? m_hruba : m_zdrSuma;
    // Keeps the real earnings, since case 2 may raise y to the minimum base and the premium below
    // needs both figures.
    const double vydelek = y;
    switch (kz) {
    case 2: y = std::max(y, minimalniZdravotniZaklad()); break;
    case 3: y = y < l.limit_pojisteni ? 0 : y; break;
    case 4: y = y >= l.limit_dpp ? y : 0; break;
    case 5: y = 0; break;
    default:
        if (m_k->duchodce || m_k->student)
            y = std::max(0.0, y - m_v.ridici.zaznam().i32(P::duchodce_neplati));
        break;
    }
    const auto [zdrZaklad, slovoZz] = vyber(ZdrZaklad, strop(y, false));
    zapis(62, 0, QStringLiteral("zdravotní pojištění základ"), zdrZaklad, QString::number(kz) + QLatin1Char(' ') + slovoZz);
    double zdr = 0;
    const double sazbaZdr = m_v.ridici.procZdrav(0) + m_v.ridici.procZdrav(1);
    // Choice 4 needs no test of its own in the second branch, because a zero base already yields a
    // zero premium.
    if (kz == 2 && zdrZaklad > vydelek + 0.001)
        zdr = double(zdravotni_zamestnance_na_minimu(vydelek, zdrZaklad, sazbaZdr));
    else if (!((kz == 3 && zdrZaklad < l.limit_pojisteni) || kz == 5))
        zdr = double(z::procento_zdravotni(zdrZaklad, m_v.ridici.procZdrav(0)));
    const auto [zdrKc, slovoZ] = vyber(Zdr, zdr);
    m_zdr = zdrKc;
    m_srazky += zdrKc;
    zapis(8, sloupecModulu(8), QStringLiteral("zdravotní pojíštění Kč"), zdrKc, slovoZ);
    // The employer's share as the levies and the posting read it back from the rows just written.
    std::vector<double> zaklady;
    if (std::fabs(zdrZaklad) > 0.01)
        zaklady.push_back(z::hodnota_radku(62, zdrZaklad));
    // Accumulates over the run, so a repeated call for one employee would count the share twice.
    m_vysledek.souhrn.zdravotniOrganizace +=
        double(zdravotni_pojistne(zaklady, z::hodnota_radku(8, zdrKc), sazbaZdr).zamestnavatel);
    // Insured income without a premium still gets the insurer's row.
    if (std::fabs(zdrKc) > 0.001 || std::fabs(m_zdrSuma) > 0.001)
        zapis(87, 0, QStringLiteral("jméno zdravotní pojišťovny"), zdrZaklad,
              framework::ZeroPad(m_k->cisloZdravPoj, 2) + QStringLiteral(" - ") + m_seznamy.Jmeno_pojistovny(m_k->cisloZdravPoj));
}

} // namespace payroll::vypocet
