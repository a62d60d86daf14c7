/*
 * Works out the money side of an animal's new row: what it is worth on entry, its depreciation for
 * each month and its tax depreciation for the year. The percentages and groups come from a
 * fixed-width block cut out of the category's code-list entry, which both computations split by
 * position. Values of an animal retired in the same save arrive in PrenosVyrazeneho and replace
 * the category's where a movement carries them over. Kcs_0, Opravky_0 and the tax fields of
 * UdajeHIM must be filled before the computations, which read them and write their results into
 * the same structure.
 */
#include "livestock/data/animal_values.h"

#include "assets/odpisy/odpisy.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"

#include <cmath>

namespace livestock {

namespace {

// Blank or unreadable text gives 0, because toInt returns 0 on failure.
int cele(const QString &t)
{
    return t.trimmed().toInt();
}

double realne(const QString &t)
{
    return framework::na_realne_cislo(t.trimmed());
}

} // namespace

PodkladyHIM rozloz_podklady(const QString &podklady)
{
    // Padding or cutting to exactly 25 makes every position below exist, so an empty block yields
    // zeros and an empty skp.
    const QString p = podklady.leftJustified(25, QLatin1Char(' '), true);
    return {cele(p.mid(0, 2)),  cele(p.mid(2, 2)),  realne(p.mid(4, 5)), p.mid(9, 8).trimmed(),
            cele(p.mid(17, 2)), realne(p.mid(19, 5)), cele(p.mid(24, 1))};
}

QString hledej_podklady_pro_vypocty_HIM(const Ciselniky &c, int kategorie, const Hlaska &zprava)
{
    // The entry starts with the number padded to three digits, so category 7 is sought as 007.
    const QString klic = framework::ZeroPad(kategorie, 3);
    for (const QString &z : c.seznamKategorii())
        if (z.left(3) == klic)
            return z.mid(410, 25).leftJustified(25);
    if (zprava)
        zprava(QStringLiteral("Nebyla nalezena hodnota pro výpočty HIM."));
    return {};
}

void spocitej_ucetni_odpis(UdajeHIM &u, const QString &podklady, int pohyb, int mesic, bool mezi_HIM,
                           const PrenosVyrazeneho &prenos)
{
    const PodkladyHIM b = rozloz_podklady(podklady);
    // The plan starts after month t. A transfer 49 between assets in June gives t = 5, so June is
    // already depreciated in the new row; otherwise t = 6 and the plan starts in July.
    const int t = pohyb == 49 && mezi_HIM ? mesic - 1 : mesic;
    const double procento = pohyb == 48 ? prenos.Ucetni_procento : b.ucetni_procento;
    const assets::odpisy::MesicniPlan plan = assets::odpisy::mesicniPlan(u.Kcs_0, u.Opravky_0, 0, procento, t);
    for (int i = 1; i <= 12; ++i)
        u.odpis[size_t(i)] = double(plan.odpis[size_t(i)]);
    // Runs after the plan has been copied, so the retired row's months overwrite it. Index 0 is
    // not a month, hence the lower bound of 1.
    if (pohyb == 48)
        for (int i = std::max(mesic, 1); i <= 12; ++i)
            u.odpis[size_t(i)] = prenos.odpis[size_t(i)];
    u.Ucetni_skupina = b.ucetni_skupina;
    u.Odpisova_skupina = b.odpisova_skupina;
    u.Ucetni_procento = procento;
    u.Skp = b.skp;
}

void proved_vypocty_danove(UdajeHIM &u, const QString &podklady, int pohyb, const PrenosVyrazeneho &prenos)
{
    const PodkladyHIM b = rozloz_podklady(podklady);
    const int g = b.danova_skupina;
    const double procento = pohyb == 48 ? prenos.Danove_procento : b.danove_procento;
    // The year is kept as a double in the carried values, so it is rounded rather than truncated.
    const int rok = pohyb == 48 ? int(std::nearbyint(prenos.Ktery_rok)) : b.ktery_rok;
    u.Danova_skupina = g;
    u.Danove_procento = procento;
    u.Ktery_rok = rok;
    const long double e = pohyb == 48 ? u.Kcs_0 : u.Kcs_0 - prenos.opravky_danove_11 + prenos.povyseni;
    const long double a = u.opravky_danove_11;
    u.Vstupni_cena_danova_11 = double(e);
    // If the entry price is practically zero, the amount already in the structure is kept and only
    // the limit at the end applies.
    long double rocni = u.Rocni_danovy_odpis;
    if (std::fabs(e) > 0.001L) {
        if (std::fabs(procento) > 0.001)
            rocni = assets::odpisy::R(procento * (e / 100));
        // A year number selects accelerated depreciation and replaces the percentage result, even
        // when that was computed above.
        if (rok != 0) {
            // Only groups 1 to 5 have coefficients here.
            const assets::odpisy::DanovaSkupina *s = g >= 1 && g <= 5 ? assets::odpisy::danovaSkupina(g) : nullptr;
            rocni = s ? assets::odpisy::zrychlenyOdpis(*s, e, a, rok, false) : 0;
        }
    }
    // With a price of 10000, 9000 already depreciated and a rate of 20 percent, the 2000 is cut to
    // the remaining 1000.
    if (e - a < rocni)
        rocni = e - a;
    u.Rocni_danovy_odpis = double(rocni);
}

void nastav_hodnoty_pro_zarazeni_polozky(int puvodni, int nova, const PrenosVyrazeneho &prenos, double &opravky,
                                         double &Kcs, const Hlaska &zprava)
{
    // Kind 2 has no accumulated depreciation, so the item value becomes the new price.
    if (puvodni == 2 && (nova == 2 || nova == 3)) {
        Kcs = prenos.koruny;
        opravky = 0;
    } else if (puvodni == 3 && nova == 2) {
        // The target keeps no depreciation, so the residual value is carried: 10000 less 4000
        // enters as 6000.
        Kcs = prenos.kcs - prenos.opravky;
        opravky = 0;
    } else if (puvodni == 3 && nova == 3) {
        Kcs = prenos.kcs;
        opravky = prenos.opravky;
    } else if (zprava) {
        zprava(QStringLiteral("Sem by neměl dojít \"hodnoty pro zařazení"));
    }
}

} // namespace livestock
