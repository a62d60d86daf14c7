/*
 * Works out one asset's accounting and tax depreciation for the open year, reading the record's
 * fields and writing the results back into it. The accounting step fills the twelve monthly
 * amounts, and it has to run first where the tax amount is their sum. The over-depreciation check
 * adds up the same months, while the rate functions compare the typed percentage with the table of
 * tax groups. Nothing is kept between calls; the record carries all the state.
 */
#include "assets/odpisy/asset_depreciation.h"

#include "assets/odpisy/odpisy.h"

#include <cmath>

namespace assets::odpisy {

namespace {

// An empty field counts as 0 here, and the widening comes before the arithmetic so that R gets
// long double results.
long double h(const Udaj &u) { return u ? static_cast<long double>(*u) : 0.0L; }

bool je(const Udaj &u, double v) { return u && *u == v; }

// The shortest decimal form with the decimal comma: 20 → "20", 22.25 → "22,25".
QString sazbaTextem(double sazba)
{
    return QString::number(sazba, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

bool meli_jsme_ho(const Majetek &m, int rok, int mesic)
{
    const long double zarazen = h(m.Rok_zarazeni);
    if (zarazen > rok)
        return false;
    if (zarazen == rok && mesic < h(m.Mesic_zarazeni))
        return false;
    // The retirement month carries no year and is taken as one of the open year: entry in July and
    // retirement in October leave July, August and September. A 13 lies past every month and so
    // retires nothing.
    const long double vyrazen = h(m.Mesic_vyrazeni);
    return vyrazen == 0 || mesic < vyrazen;
}

long double individuelni_ucetni_odpis(const Majetek &m, long double cena)
{
    const long double p = h(m.Ucetni_procento);
    return p == 0 ? 0 : R(cena * p / 12 / 100);
}

bool vstupni_cena_ucetni_zmenena(const Majetek &m, int rok)
{
    // Only neighbouring months that are both held are compared, so the jump from 0 to the price in
    // the month of entry is no change.
    for (int k = 2; k <= 12; ++k)
        if (meli_jsme_ho(m, rok, k - 1) && meli_jsme_ho(m, rok, k) && h(m.vst[size_t(k - 1)]) != h(m.vst[size_t(k)]))
            return true;
    return false;
}

void proved_vypocty_ucetni(Majetek &m, int rok)
{
    if (m.Nazev.contains(QLatin1String("!!!")))
        return;
    const long double p = h(m.Ucetni_procento), P = h(m.Vstupni_cena_ucetni_11), Z = h(m.zbytkova_hodnota),
                      O = h(m.Opravky_ucetni_11);
    // The plan starts after month e, so an asset entered in July is depreciated from August. For
    // an asset of an earlier year e is 0 and the plan starts in January.
    const int e = m.Rok_zarazeni && *m.Rok_zarazeni == rok ? int(h(m.Mesic_zarazeni)) : 0;
    // Nothing is recomputed on this path, so the months before retirement must have been filled by
    // an earlier call.
    if (m.Mesic_vyrazeni && *m.Mesic_vyrazeni != 13) {
        // The months from retirement on are emptied; those before keep their values.
        for (int k = 1; k <= 12; ++k)
            if (!(k < *m.Mesic_vyrazeni)) {
                m.vst[size_t(k)] = 0.0;
                m.odpis[size_t(k)] = 0.0;
            }
        return;
    }
    std::array<long double, 13> a{};
    if (std::fabs(P) >= 0.001L && std::fabs(P - O - Z) >= 0.001L) {
        // The plan works with one price for the whole year; once the price moves, each month is
        // charged on its own price instead.
        if (vstupni_cena_ucetni_zmenena(m, rok)) {
            for (int k = 1; k <= 12; ++k)
                a[size_t(k)] = individuelni_ucetni_odpis(m, h(m.vst[size_t(k)]));
        } else {
            a = mesicniPlan(P, O, Z, p, e).odpis;
        }
    }
    for (int k = 1; k <= 12; ++k)
        m.odpis[size_t(k)] = double(a[size_t(k)]);
    // The price stands from the month of entry itself, one month before the first depreciation. A
    // changed price is left as typed, since those months are the input of the calculation above.
    if (!vstupni_cena_ucetni_zmenena(m, rok))
        for (int k = 1; k <= 12; ++k)
            m.vst[size_t(k)] = k >= std::max(e, 1) ? double(P) : 0.0;
}

bool vstupni_cena_danova_byla_zvysena(const Majetek &m, int rok)
{
    if (m.Rok_zvyseni_vstupni_ceny)
        return true;
    return m.Povyseni && !je(m.Rok_zarazeni, rok);
}

bool zarazujeme_vklad(const Majetek &m)
{
    const QString r = m.radek[1];
    if (r.left(5).toUpper() != QLatin1String("VKLAD"))
        return false;
    const QString rok = m.Rok_zarazeni ? QString::number(qint64(*m.Rok_zarazeni)) : QString();
    return r.mid(6, 4) == rok;
}

long double spocitej_danovy_odpis(const Majetek &m, long double x)
{
    // Here x is ignored, and the sum is returned before the half-year rule can touch it.
    if (je(m.Danove_procento, 99) && je(m.Danova_skupina, 0)) {
        long double soucet = 0;
        for (int k = 1; k <= 12; ++k)
            soucet += h(m.odpis[size_t(k)]);
        return soucet;
    }
    // Tax amounts are whole crowns, the half year too.
    if (m.Mesic_vyrazeni || zarazujeme_vklad(m))
        return R(x / 2);
    return x;
}

void proved_vypocty_danove(Majetek &m, int rok)
{
    const long double P = h(m.Vstupni_cena_danova_11) + h(m.Povyseni), D = h(m.Opravky_danove_11);
    if (m.Vstupni_cena_danova_11) {
        if (m.Danove_procento)
            m.Rocni_danovy_odpis = double(spocitej_danovy_odpis(m, R(h(m.Danove_procento) * (P / 100))));
        // An accelerated year overrides the straight-line amount set just above; a group missing
        // from the table gives 0.
        if (m.Ktery_rok) {
            const DanovaSkupina *g = danovaSkupina(int(h(m.Danova_skupina)));
            m.Rocni_danovy_odpis =
                g ? double(spocitej_danovy_odpis(
                        m, zrychlenyOdpis(*g, P, D, int(*m.Ktery_rok), vstupni_cena_danova_byla_zvysena(m, rok))))
                  : 0.0;
        }
    }
    // Cuts the year to what is left: 20 % of 10000 with 9000 accumulated is 2000, lowered to 1000.
    if (h(m.Rocni_danovy_odpis) > P - D)
        m.Rocni_danovy_odpis = double(P - D);
}

QString zkontroluj_procento_danoveho_odpisu(const Majetek &m, int rok, bool danoveHodnoty, Napoveda kde)
{
    const bool karta = kde == Napoveda::Karta;
    const bool zrychleny = karta ? bool(m.Ktery_rok) : h(m.Ktery_rok) != 0;
    const bool bezSkupiny = karta ? !m.Danova_skupina : h(m.Danova_skupina) == 0;
    if ((karta && !danoveHodnoty) || zrychleny || bezSkupiny
        || std::fabs(h(m.Vstupni_cena_danova_11) + h(m.Povyseni) - h(m.Opravky_danove_11)) < 0.001L)
        return {};
    const long double Y = h(m.Rok_zarazeni), s = h(m.Danove_procento), Z = h(m.Rok_zvyseni_vstupni_ceny),
                      I = h(m.Povyseni);
    const DanovaSkupina *g = danovaSkupina(int(h(m.Danova_skupina)));
    // The question marks stay when no rule below fits, as for a group the table lacks.
    QString t = QStringLiteral("???");
    // Each rule that applies names its rate; a rate already typed hides the hint.
    auto sazba = [&](double ocekavana) {
        if (std::fabs(ocekavana - s) < 0.001L)
            return false;
        t = sazbaTextem(ocekavana);
        return true;
    };
    if (g && Y == rok && !sazba(g->prvniRok))
        return {};
    if (g && Y < rok && std::fabs(I) < 0.001L && Z == 0 && !sazba(g->dalsiRoky))
        return {};
    if (g && (Z != 0 || (Y < rok && std::fabs(I) > 0.001L)) && !sazba(g->zvysenaCena))
        return {};
    if (karta && je(m.Danove_procento, 99) && je(m.Danova_skupina, 0))
        return QStringLiteral("D=Ú");
    return QLatin1Char('(') + t + QLatin1Char(')');
}

RokOdpisu rok_danoveho_odpisu(const Majetek &m, int rok)
{
    const long double Y = h(m.Rok_zarazeni);
    // Tested first, so a price increase does not matter in the year of entry.
    if (Y >= rok)
        return RokOdpisu::Prvni;
    if (h(m.Rok_zvyseni_vstupni_ceny) != 0 || std::fabs(h(m.Povyseni)) > 0.001L)
        return RokOdpisu::ZvysenaCena;
    return RokOdpisu::Dalsi;
}

std::optional<double> danova_sazba(const Majetek &m, int rok)
{
    const DanovaSkupina *g = danovaSkupina(int(h(m.Danova_skupina)));
    if (!g)
        return std::nullopt;
    switch (rok_danoveho_odpisu(m, rok)) {
    case RokOdpisu::Prvni: return g->prvniRok;
    case RokOdpisu::Dalsi: return g->dalsiRoky;
    case RokOdpisu::ZvysenaCena: return g->zvysenaCena;
    }
    return std::nullopt;
}

std::optional<double> nejvyssi_danova_sazba(const Majetek &m, int rok)
{
    const DanovaSkupina *g = danovaSkupina(int(h(m.Danova_skupina)));
    if (!g)
        return std::nullopt;
    // The dereference relies on the group found above, the one thing danova_sazba needs to return
    // a value.
    return rok_danoveho_odpisu(m, rok) == RokOdpisu::Prvni ? g->prvniRokZvysena : *danova_sazba(m, rok);
}

QStringList kontrola_danove_sazby(const Majetek &m, int rok)
{
    const std::optional<double> nejvys = nejvyssi_danova_sazba(m, rok);
    const long double s = h(m.Danove_procento);
    if (!nejvys || s - *nejvys < 0.001L)
        return {};
    const int g = int(h(m.Danova_skupina));
    const QString skupina = g == 11 ? QStringLiteral("1a") : QString::number(g);
    // Indexed by RokOdpisu, so the texts must keep the order of its values.
    static const char *const roky[] = {"v prvním roce", "v dalších letech", "pro zvýšenou vstupní cenu"};
    return {QStringLiteral("daňový odpis %1 % je nad zákonem,").arg(sazbaTextem(double(s))),
            QStringLiteral("   skupina %1 %2 nejvýše %3 %.")
                .arg(skupina, QString::fromUtf8(roky[int(rok_danoveho_odpisu(m, rok))]), sazbaTextem(*nejvys))};
}

bool je_preodepsany(const Majetek &m, int rok, int mesic, long double cena, long double opravky)
{
    return meli_jsme_ho(m, rok, mesic) && opravky - cena >= 0.001L;
}

int Kontrola_preodepsani(const Majetek &m, int rok)
{
    // The total starts from the accumulated sum: 9000, then 500 and 501 in two months, passes a
    // price of 10000 at the second.
    long double c = h(m.Opravky_ucetni_11);
    for (int k = 1; k <= 12; ++k) {
        c += h(m.odpis[size_t(k)]);
        if (je_preodepsany(m, rok, k, h(m.vst[size_t(k)]), c))
            return k;
    }
    return 0;
}

} // namespace assets::odpisy
