/*
 * Collects the employee's incomes from the month's gross wage rows, the fixed items and the salary
 * on the card, and writes a row for each. Along the way it builds the sums later steps use: the
 * gross pay, the benefits, the days and hours, and the separate bases for social insurance, health
 * insurance and tax. Absence hours from the benefit steps reduce the salary in hrubeMzdy, so those
 * steps have to come first. The wage in kind enters two of the bases but never the gross pay.
 */
#include "payroll/payslip/pay_run_parts.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"

#include <QDate>

#include <cmath>

namespace payroll::vypocet {

// The incomes: benefits (modules 4 and 5), gross wages with the salary and the personal rating
// shared by the fund (1, 2, 51-55, 71-73), the wage in kind (3) and the total income (6).

void Beh::socialniDavky()
{
    // Cleared for each employee here and not in hrubeMzdy, which goes on adding to the same day
    // and hour counters.
    m_davky = m_davky4 = m_nemocDan = 0;
    m_dnyOd = m_dnyNeod = m_hodOd = m_hodNeod = m_hodVedl = 0;
    for (const Hruby &h : hrubeRadky()) {
        if (h.modul != 4)
            continue;
        zapis(4, h.sloupec, QStringLiteral("karanténa příspěvek"), h.kcCel, h.text);
        m_davky += h.kcCel;
        // Kept apart from m_davky because the union fee counts just these benefits in its base.
        m_davky4 += h.kcCel;
        m_dnyNeod += h.dnyNeod;
        m_hodNeod += h.hodNeod;
    }
}

void Beh::davkyZHrubych()
{
    for (const Hruby &h : hrubeRadky()) {
        if (h.modul != 5)
            continue;
        zapis(5, h.sloupec, h.sloupecSlovy, h.kcCel, QString::number(h.pocitadlo));
        m_davky += h.kcCel;
        // Income Tax Act § 6: the compensation of sickness and quarantine is taxable income.
        if (m_nahrady.nemocRadky.count(h.pocitadlo))
            m_nemocDan += h.kcCel;
        // These absence hours later shorten the salary and the personal ratings.
        m_dnyNeod += h.dnyNeod;
        m_hodNeod += h.hodNeod;
    }
}

// Returns the hours of the employee's work schedule between two dates of the month, or with dny
// the number of days that have any. Both ends are included, and a fund text of "-" gives 0.
double Beh::hodinyFondu(const QDate &od, const QDate &do_, bool dny)
{
    const QString t = fond(m_k->idRpd);
    if (t == QStringLiteral("-"))
        return 0;
    const DnyFondu hodnoty = rozdel_fond(t);
    auto vMesici = [this](const QDate &d) { return d.isValid() && d.year() == m_rok && d.month() == m_mesic; };
    // A date that is invalid or outside the month is replaced by the month's edge. In April, a
    // start on the 10th with no valid end counts days 10 to 30.
    const int prvni = vMesici(od) ? od.day() : 1;
    const int posledni = vMesici(do_) ? do_.day() : framework::dni_mesice(m_mesic, m_rok);
    double minut = 0;
    int pocet = 0;
    for (int d = prvni; d <= posledni; ++d) {
        // A month text shorter than the month counts the missing days as free. Labour Code § 115(3):
        // a holiday at 0:00 keeps its shift, so the salary is not docked for it.
        const int m = minuty_dne_se_svatkem(hodnoty, QDate(m_rok, m_mesic, d));
        minut += m;
        if (m > 0)
            ++pocet;
    }
    return dny ? pocet : minut / 60.0;
}

void Beh::hrubeMzdy()
{
    m_hruba = m_socSuma = m_zdrSuma = m_danSuma = m_neplaceneDny = 0;
    // Each amount enters the gross pay, but a base takes it just when the column is not on that
    // base's exclusion list.
    auto pridej = [this](int sloupec, double castka) {
        m_hruba += castka;
        if (jde(0, sloupec))
            m_socSuma += castka;
        if (jde(1, sloupec))
            m_zdrSuma += castka;
        if (jde(2, sloupec))
            m_danSuma += castka;
    };
    // Rows are summed by column first, so koruny_sloupce is applied once to the column's sum and
    // not to each row.
    std::map<int, Hruby> sloupce;
    for (const Hruby &h : hrubeRadky()) {
        if (h.modul != 1)
            continue;
        Hruby &s = sloupce[h.sloupec];
        s.dnyOd += h.dnyOd;
        s.dnyNeod += h.dnyNeod;
        s.hodOd += h.hodOd;
        s.hodNeod += h.hodNeod;
        s.hodVedl += h.hodVedl;
        s.kc1 += h.kc1;
        s.kcCel += h.kcCel;
    }
    const io::BinRecord &rid = m_v.ridici.zaznam();
    for (const auto &[sloupec, s] : sloupce) {
        m_dnyOd += s.dnyOd;
        m_dnyNeod += s.dnyNeod;
        m_hodOd += s.hodOd;
        m_hodNeod += s.hodNeod;
        m_hodVedl += s.hodVedl;
        const double castka = z::koruny_sloupce(s.kcCel);
        pridej(sloupec, castka);
        zapis(1, sloupec, m_seznamy.sloupec_slovy(sloupec), castka);
        if (sloupec == rid.i16(P::sledovany_sloupec))
            zapis(71, 0, QStringLiteral("čerpaná dovolená"), s.dnyNeod);
        // One column may be watched for both the days and the hours of leave.
        if (sloupec == rid.i16(P::sledovany_sloupec + 2))
            zapis(72, 0, QStringLiteral("hodiny vyčerpané dovolené"), s.hodNeod);
        else if (sloupec == rid.i16(P::sledovany_sloupec + 4)) {
            // Reached just when the column is not the one watched for leave hours. The row shows
            // the amount, while the days are kept in m_neplaceneDny.
            zapis(73, 0, QStringLiteral("neplacené volno"), s.kc1);
            m_neplaceneDny += s.dnyNeod;
        }
    }

    bool fondy = m_k->stalyPlat >= 1;
    for (int v : m_k->osOh)
        fondy = fondy || v >= 1;
    // The weekly hours are a divisor below, both directly and through f, so zero has to be caught
    // here.
    if (fondy && m_k->tpd == 0) {
        // Without weekly hours there is no fund to share the salary by.
        m_vysledek.chyby << QStringLiteral("Pracovník %1 : týdenní pracovní doba je 0.").arg(m_k->cislo);
        fondy = false;
    }
    if (fondy) {
        const double w = framework::pracovni_dny(m_mesic, m_rok, m_k->od, m_k->do_);
        // Hours at an even fifth of the week per day: e for the days employed, f for the whole
        // month, p for e less the absences. With 40 weekly hours, 22 weekdays, 11 of them employed
        // and 8 hours absent, e is 88, f is 176 and p is 80.
        const double e = w * m_k->tpd / 5;
        const double f = m_vsedniDny * m_k->tpd / 5;
        const double p = e - m_hodNeod;
        const QDate predMesicem(m_rok, m_mesic, 1), poMesici = QDate(m_rok, m_mesic, 1).addMonths(1);
        // Both dates lie just outside the month, so hodinyFondu widens them to the whole month.
        const double cMesic = hodinyFondu(predMesicem.addDays(-1), poMesici, false);
        const QDate konec = m_k->do_.isValid() ? m_k->do_ : poMesici;
        const double cPomer = hodinyFondu(m_k->od, konec, false);
        const QString misto = framework::ZeroPad(m_k->stredisko, 2) + QLatin1Char(' ') + framework::ZeroPad(m_k->vykon, 3);
        // Without kratitPlat the amount is shared by p / f: 22 000 at 80 of 176 hours gives 10
        // 000. With it the real schedule decides: 21 000 with 168 scheduled hours and 16 absent
        // gives 21 000 * 152 / 168 = 19 000. An empty schedule gives 0 instead of dividing by
        // zero. m_hodNeod must be complete by now, including the module 1 rows added above.
        auto podil = [&](double castka) {
            if (m_k->kratitPlat)
                return cMesic == 0 ? 0.0 : z::pul_nahoru(castka * (cPomer - m_hodNeod) / cMesic);
            return z::pul_nahoru(castka * p / f);
        };
        if (m_k->stalyPlat > 0) {
            const double l = e - m_hodNeod;
            // Turns hours back into days of a fifth of the week: 80 hours at 40 a week are 10
            // days.
            const double d = z::na_desetiny(l * 5 / m_k->tpd, 2);
            if (m_k->kratitPlat) {
                m_dnyOd += hodinyFondu(m_k->od, konec, true) - m_dnyNeod;
                m_hodOd += cPomer - m_hodNeod;
            } else {
                m_dnyOd += d;
                m_hodOd += l;
            }
            const double castka = podil(m_k->stalyPlat);
            const QString pozn = QStringLiteral("ST PLAT: ") + misto + framework::cislo_carka(10, 2, d)
                                 + framework::cislo_carka(10, 2, l) + QStringLiteral(" *%1*").arg(m_k->stalyPlat);
            const int sl = m_v.ridici.stalyPlatSl();
            zapis(1, sl, QStringLiteral("stálý plat"), castka, pozn);
            pridej(sl, castka);
        }
        // The ratings are shortened just as the salary is, but add no days or hours, as they cover
        // the same working time.
        for (int n = 1; n <= 5; ++n) {
            const int v = m_k->osOh[size_t(n - 1)];
            if (v <= 0)
                continue;
            const double castka = podil(v);
            const QString pozn = QStringLiteral("OS OH %1: ").arg(n) + misto + QLatin1Char(' ')
                                 + doplnene(m_v.ridici.osOhText(n), 20) + QStringLiteral(" *%1*").arg(v);
            const int sl = m_v.ridici.osOhSl(n);
            zapis(1, sl, QStringLiteral("osobní ohodnocení %1").arg(n), castka, pozn);
            pridej(sl, castka);
        }
    }
    zapis(2, sloupecModulu(2), QStringLiteral("hrubá celkem"), m_hruba);
    zapis(51, 0, QStringLiteral("dny odpracované"), m_dnyOd);
    zapis(52, 0, QStringLiteral("dny neodpracované"), m_dnyNeod);
    zapis(53, 0, QStringLiteral("hodiny odpracované"), m_hodOd);
    zapis(54, 0, QStringLiteral("hodiny neodpracované"), m_hodNeod);
    zapis(55, 0, QStringLiteral("hodiny vedlejší poměr"), m_hodVedl);
}

void Beh::naturalniMzda()
{
    m_naturalni = 0;
    std::map<int, double> sloupce;
    for (const Hruby &h : hrubeRadky())
        if (h.modul == 3)
            sloupce[h.sloupec] += h.kcCel;
    for (const auto &[sloupec, suma] : sloupce) {
        m_naturalni += suma;
        zapis(3, sloupec, m_seznamy.sloupec_slovy(sloupec), suma);
        // The bases take the amount after koruny_sloupce, while the row and m_naturalni keep the
        // plain sum. The tax base is not touched here. This must follow hrubeMzdy, which resets
        // the bases.
        const double zaklad = z::koruny_sloupce(suma);
        if (jde(0, sloupec))
            m_socSuma += zaklad;
        if (jde(1, sloupec))
            m_zdrSuma += zaklad;
    }
}

double Beh::penzijniPrispevek() const
{
    const double s = m_k->pfSazba;
    // A rate of 1 or more is an amount, a lower one a share of the gross pay: 500 stays 500, while
    // 0.03 of 15 000 is 450. The small tolerance keeps a stored 1 from being read as a share.
    return s >= 1 - 0.001 ? s : z::podil_na_halire(m_hruba, s);
}

void Beh::ostatniDavky()
{
    const int pf = m_v.ridici.pfPodnik(0);
    for (const auto &[sloupec, suma] : fixni(m_v.ridici.modul(6), m_v.ridici.modul(7))) {
        m_davky += suma;
        zapis(5, sloupec, m_seznamy.sloupec_slovy(sloupec), suma);
        // Income Tax Act § 6(1)(a): a fixed item in the column of sickness compensation is that
        // compensation, taxed as the compensation page's amount is.
        if (m_sloupceNemoci.count(sloupec))
            m_nemocDan += suma;
        if (sloupec == pf && std::fabs(suma) > 0.001)
            m_vysledek.chyby << QStringLiteral("Pracovník %1 : fixní, sl. %2 nesmí mít").arg(m_k->cislo).arg(sloupec)
                             << QStringLiteral("   zadné koruny (jde o PF organizace).");
    }
    // Left out of m_davky, so the total income below and the net pay do not contain it;
    // ostatniSrazky writes the matching deduction row.
    if (m_k->cisloPenzFondu != 0)
        zapis(5, pf, m_seznamy.sloupec_slovy(pf), penzijniPrispevek(),
              QStringLiteral("PF org: ") + framework::ZeroPad(m_k->cisloPenzFondu, 2) + QStringLiteral(" - ") + obecne(m_k->pfSmlouva));
    zapis(6, sloupecModulu(6), QStringLiteral("příjem celkem"), m_hruba + m_davky);
}

} // namespace payroll::vypocet
