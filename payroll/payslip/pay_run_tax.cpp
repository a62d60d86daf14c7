#include "payroll/payslip/pay_run_parts.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"

#include <cmath>

namespace payroll::vypocet {

// The tax: the partial base with the bases of the employees taxed together (63), the advance or
// withholding tax before and after the credits (64-68, 88, 91-94) and the tax or bonus (9).

QString Beh::seznamSlev() const
{
    QString t;
    auto radek = [&t](double castka, const char *text) {
        t += QStringLiteral("\r\n-  ") + obecne(castka) + QString::fromUtf8(text);
    };
    if (m_k->odpPoplatnik > 0)
        radek(m_k->odpPoplatnik, "  Kč  na poplatníka");
    if (m_k->odpInvalidita > 0)
        radek(m_k->odpInvalidita, "  Kč  na invaliditu");
    double deti = 0;
    auto it = m_deti.find(m_k->cislo);
    if (it != m_deti.end())
        for (const Dite &d : it->second)
            deti += d.odpocitatelna;
    if (std::fabs(deti) > 0.001)
        radek(deti, "  Kč  na děti");
    if (m_k->odpOstatni > 0)
        radek(m_k->odpOstatni, "  Kč  odpočitatelné ostatní");
    return t;
}

bool Beh::budouOdpocitatelne()
{
    // Income Tax Act § 38k: no credit without the taxpayer's signed declaration.
    if (!m_k->podepsalProhlaseni)
        return false;
    if (vMesici(1))
        return true;
    const QString slevy = seznamSlev();
    if (vMesici(0) && !slevy.isEmpty())
        // Income Tax Act § 35ba, § 38k: a signed declaration gives the month's credits in full, even for
        // a part month; the clerk may still say No.
        return !m_r.dotaz || m_r.dotaz(otazka_slev(m_k->cislo, m_k->prijmeni, m_k->jmeno, slevy));
    return false;
}

QString Beh::stupenInvalidity() const
{
    if (m_k->odpInvalidita == 0)
        return {};
    for (int s = 0; s < 3; ++s)
        if (m_v.ridici.zaznam().i16(P::odpoc + 2 * (2 + s)) == m_k->odpInvalidita)
            return QString::number(s + 1);
    return QStringLiteral("3");
}

void Beh::dan(bool pruchod2)
{
    const Legislativa &l = m_v.legislativa;
    m_dan = 0;
    double prijem = m_danSuma + m_naturalni + m_nemocDan;
    auto [zakladBlok, slovoZaklad] = vyber(DanZaklad, prijem);
    // Income Tax Act § 38h(2): the advance's base is rounded up whole, hellers included.
    double dilci = zakladBlok;

    if (!pruchod2) {
        zapis(63, 0, QStringLiteral("dílčí základ"), dilci,
              QStringLiteral("zdaňuje pracovník číslo %1 ").arg(m_k->kdoPlatiDan) + slovoZaklad);
        m_kombinace << framework::ZeroPad(m_k->cislo, 6) + framework::ZeroPad(m_k->kdoPlatiDan, 6)
                           + framework::cislo_carka(15, 2, dilci) + framework::cislo_carka(15, 2, prijem);
        return;
    }
    if (!m_zapsano)
        return;

    QString poznamky;
    const QString ja = framework::ZeroPad(m_k->cislo, 6);
    for (QString &r : m_kombinace) {
        if (r.size() < 42 || r.mid(6, 6) != ja)
            continue;
        auto cislo = [](const QString &t) { return t.trimmed().remove(framework::oddelovac_tisicu()).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        dilci += cislo(r.mid(12, 15));
        prijem += cislo(r.mid(27, 15));
        poznamky += QStringLiteral("  (od pracovníka ") + r.left(6) + r.mid(12, 15) + QStringLiteral("  Kč)");
        r = QStringLiteral("@");
    }

    // The withholding tax's base is rounded down to whole crowns (§ 36(7)).
    const qint64 zaklad = qint64(std::floor(dilci + 1e-9));
    const qint64 zaokrouhleny = z::zaokrouhleny_zaklad(dilci);
    qint64 zaklad15 = 0, zaklad23 = 0, dan15 = 0, dan23 = 0;
    bool zaloha = false;
    double danPred = 0;
    QString text;
    const int k = m_k->jakaDan;
    // § 6(4): small incomes are taxed finally only when the employee signed no declaration.
    const bool bezProhlaseni = !m_k->podepsalProhlaseni;
    const bool srazkova = (k == 4 && bezProhlaseni && prijem <= l.limit_vydelku_srazkova)
                          || (k == 2 && bezProhlaseni && prijem < l.limit_dpp)
                          || (k == 3 && (prijem < l.limit_srazkova_autori || std::fabs(prijem - l.limit_srazkova_autori) < 0.001));
    if (zaklad < 0 || k == 5) {
    } else if (srazkova) {
        danPred = double(z::procento_dolu(double(zaklad), l.sazba_dane_1));
        text = QStringLiteral("srážková") + framework::cislo_na_text(10, 0, double(zaklad)) + framework::cislo_na_text(10, 0, double(zaklad));
    } else if (k == 3) {
        text = QStringLiteral("srážková") + framework::cislo_na_text(10, 0, double(zaklad)) + framework::cislo_na_text(10, 0, double(zaklad));
    } else if (k == 1 || k == 2 || k == 4) {
        const qint64 hranice = l.hranice_23_mesicni;
        zaklad15 = std::min(zaokrouhleny, hranice);
        zaklad23 = std::max<qint64>(0, zaokrouhleny - hranice);
        dan15 = z::procento_pul_nahoru(double(zaklad15), l.sazba_dane_1);
        dan23 = z::procento_pul_nahoru(double(zaklad23), l.sazba_dane_2);
        danPred = double(z::zaloha_celkem(zaklad15, l.sazba_dane_1, zaklad23, l.sazba_dane_2));
        zaloha = true;
        text = QStringLiteral("zálohová") + framework::cislo_na_text2(10, 0, double(zaklad))
               + framework::cislo_na_text2(10, 0, double(zaokrouhleny));
    }
    const auto [danBlok, slovoDan] = vyber(Dan, danPred);
    m_dan = danBlok;
    // § 38h(1): the advance is rounded up as one figure; its two parts add up to it.
    if (zaloha) {
        if (zaklad23 == 0)
            dan15 = qint64(std::llround(m_dan));
        else
            dan23 = qint64(std::llround(m_dan)) - dan15;
    }
    zapis(63, 0, QStringLiteral("dílčí základ"), dilci,
          QString::number(k) + poznamky + QLatin1Char(' ') + slovoDan);
    zapis(64, 0, QStringLiteral("daň před slevou"), m_dan);
    zapis(91, 0, QStringLiteral("dílčí základ 15%"), double(zaklad15));
    zapis(92, 0, QStringLiteral("dílčí základ 23%"), double(zaklad23));
    zapis(93, 0, QStringLiteral("daň před slevou ze základu 15%"), double(dan15));
    zapis(94, 0, QStringLiteral("daň před slevou ze základu 23%"), double(dan23));

    double deti = 0;
    // § 7(6), § 35ba, § 35c: an author's fee is no income from employment; neither its tax withheld
    // nor the author's own return of a larger fee takes the credits or the bonus from this payer.
    if (k != 3 && budouOdpocitatelne()) {
        zapis(66, 0, QStringLiteral("sleva na poplatníka"), m_k->odpPoplatnik);
        zapis(67, 0, QStringLiteral("sleva na invaliditu"), m_k->odpInvalidita, stupenInvalidity());
        zapis(68, 0, QStringLiteral("sleva na studenta"), m_k->odpOstatni);
        m_dan = std::max(0.0, m_dan - m_k->odpPoplatnik - m_k->odpInvalidita - m_k->odpOstatni);
        auto it = m_deti.find(m_k->cislo);
        if (it != m_deti.end())
            for (const Dite &d : it->second) {
                zapis(88, 0, QStringLiteral("dítě pro daňové zvýhodnění"), 0,
                      doplnene(d.prijmeni, 30) + doplnene(d.jmeno, 20) + doplnene(d.bydliste, 30) + doplnene(d.rc, 13)
                          + framework::cislo_na_text(7, 0, d.odpocitatelna));
                deti += d.odpocitatelna;
            }
    }
    if (deti != 0)
        zapis(65, 0, QStringLiteral("sleva na děti"), deti);
    m_dan -= deti;
    if (m_dan < -0.001 && m_hruba + m_naturalni + 0.001 < double(l.MinimalniMzda / 2))
        m_dan = 0;
    if (m_dan < -0.001 && m_dan > -double(l.bonus_minimalni_mesicni))
        m_dan = 0;
    if (m_dan < -double(l.BonusMaximalni_Mesicni))
        m_dan = -double(l.BonusMaximalni_Mesicni);
    m_srazky += m_dan;
    zapis(9, sloupecModulu(9), m_dan < -0.001 ? QStringLiteral("daň - bonus") : QStringLiteral("daň"), m_dan,
          text + QLatin1Char(' ') + slovoDan);
}

} // namespace payroll::vypocet
