/*
 * Works out a sickness or care benefit for one period and builds the fixed-position texts of
 * benefit rows. The calculation checks both dates, reduces the daily average by the two limits,
 * walks the period day by day to sort the days into bands, then prices the bands by the
 * legislation's rates. The text functions take finished numbers and compute no money.
 */
#include "payroll/grosswages/benefits_2008.h"

#include "payroll/services/lookups.h"

#include <QDate>

#include <cfenv>
#include <cmath>

namespace payroll {

namespace {

// Delphi-style rounding: to the nearest whole number, ties to even.
double kRovnym(double x)
{
    const int puvodni = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(puvodni);
    return r;
}

// Pads with zeros on the left and keeps the last delka digits: 7 in 3 gives 007, 1234 in 3 gives
// 234.
QString nuly(int v, int delka) { return QStringLiteral("%1").arg(v, delka, 10, QLatin1Char('0')).right(delka); }

} // namespace

int redukovany_denni_zaklad_2008(double a, int r1, int r2)
{
    // The added 0.4999 turns rounding to nearest into rounding up for nearly any fraction: an
    // average of 509 gives 458.1 + 0.4999 = 458.5999, so 459.
    if (a <= r1)
        return int(kRovnym(0.9 * a + 0.4999));
    if (a <= r2)
        return int(kRovnym(0.9 * r1 + 0.6 * (a - r1) + 0.4999));
    // Above r2 the base no longer grows with the average: limits 550 and 790 give 495 + 144 = 639.
    return int(kRovnym(0.9 * r1 + 0.6 * (r2 - r1)));
}

std::optional<VypocetDavky2008> Proved_vypocet_nemocenskych_davek(const ZadaniDavky2008 &z, int mesic, int rokMezd,
                                                                  const Legislativa &l)
{
    if (!Spravne_datum(z.od.trimmed(), rokMezd) || !Spravne_datum(z.do_.trimmed(), rokMezd))
        return std::nullopt;
    const auto den = [&](const QString &t) { return QDate(rokMezd, t.mid(2, 2).toInt(), t.mid(0, 2).toInt()); };
    const QDate od = den(z.od.trimmed()), konec = den(z.do_.trimmed());
    VypocetDavky2008 v;
    v.zaklad = redukovany_denni_zaklad_2008(z.denniPrumer, l.RedukcniHranice1, l.RedukcniHranice2);
    const int limitOsetrovani = z.osamela ? 16 : 9;
    int poradi = 0;
    // The days of the payroll year's calendar: after 31 December comes 1 January of the same year.
    for (QDate d = od;; d = d.month() == 12 && d.day() == 31 ? QDate(rokMezd, 1, 1) : d.addDays(1)) {
        ++poradi;
        const bool vMesici = d.month() == mesic;
        if (vMesici && d.dayOfWeek() <= 5)
            ++v.pracovnich;
        if (z.celaDoba || vMesici) {
            if (z.osetrovani) {
                if (v.pasma.dny[0] < limitOsetrovani)
                    ++v.pasma.dny[0];
            } else {
                // The band follows the day's position in the whole period, as poradi also counts
                // days outside the working month. For 29 January to 5 February with only February
                // paid, the first three days pass uncounted and the five February days go to the 4
                // to 30 band.
                ++v.pasma.dny[poradi <= 3 ? 0 : poradi <= 30 ? 1 : poradi <= 60 ? 2 : 3];
            }
        }
        if (d == konec || poradi > 366)
            break;
    }
    const double sazby[] = {z.osetrovani ? l.SazbaOCR : l.SazbaNemocenskeho_1az3, l.SazbaNemocenskeho_4az30,
                            l.SazbaNemocenskeho_31az60, l.SazbaNemocenskeho_61vice};
    for (int i = 0; i < 4; ++i) {
        // Care uses band 0 alone, so the sickness rates behind it must not be applied.
        if (z.osetrovani && i > 0)
            break;
        v.pasma.kcZaDen[i] = int(kRovnym(v.zaklad * sazby[i] / 100 + 0.49));
        v.castka += double(v.pasma.dny[i]) * v.pasma.kcZaDen[i];
        v.kalendarnich += v.pasma.dny[i];
    }
    return v;
}

QString text_davky_2008(bool osetrovani, const QString &doklad, const QString &od, const QString &do_, double prumer,
                        const PasmaDavek &p)
{
    const QString hlava = QString(osetrovani ? QLatin1Char('O') : QLatin1Char('N')) + doklad.right(4).rightJustified(4)
                          + od.left(4).rightJustified(4, QLatin1Char('0')) + do_.left(4).rightJustified(4, QLatin1Char('0'))
                          + QString::number(prumer, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')).rightJustified(9);
    return text_s_pasmy(hlava, p);
}

QString text_materske_2008(const QString &doklad, int dny)
{
    return QStringLiteral("P") + doklad.right(4).rightJustified(4) + nuly(dny, 3);
}

} // namespace payroll
