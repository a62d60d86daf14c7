/*
 * Splits one asset record into two and stores the result. rozdel works purely in memory: it copies
 * the whole record twice and then overwrites the numbers, prices and amounts that must differ,
 * using the ratio of the first part's price to the undivided one. zapisRozdeleni then writes both
 * records inside a single transaction.
 */
#include "assets/register/asset_split.h"

#include <cmath>

namespace assets {

std::pair<double, double> Rozdelit_polozku(double x, double r)
{
    // Only the first part is rounded; the second takes the difference, so no haléř is lost. For x
    // = 10 and r = 1/3 the parts are 3.33 and 6.67.
    const double prvni = std::nearbyint(x * r * 100) / 100;
    return {prvni, x - prvni};
}

namespace {

bool nenulove(const Udaj &u) { return u && std::fabs(*u) > 0.001; }

// Divides a value into the two parts; a part that is not above 0.001 stays empty.
void rozdelUdaj(const Udaj &puvodni, double r, Udaj &prvni, Udaj &druha)
{
    const auto [a, b] = Rozdelit_polozku(hodnota(puvodni), r);
    prvni = std::fabs(a) > 0.001 ? Udaj(a) : Udaj();
    druha = std::fabs(b) > 0.001 ? Udaj(b) : Udaj();
}

} // namespace

io::Result<std::pair<Majetek, Majetek>> rozdel(const Majetek &puvodni, const ZadaniRozdeleni &z)
{
    const double cena = hodnota(puvodni.Vstupni_cena_ucetni_11);
    // The price is the divisor of the ratio below, so a price of practically 0 is refused first.
    if (std::fabs(cena) <= 0.001)
        return io::Result<std::pair<Majetek, Majetek>>::failure(
            QStringLiteral("Vstupní cena je nulová - položku nelze rozdělit."));
    const double r = hodnota(z.cenaPrvni) / cena;
    Majetek prvni = puvodni;
    // Everything else of the asset goes into both parts, the note of the dialog promises it.
    Majetek druha = puvodni;
    // Without a counter of its own the second part is stored as a new row; with the copied one it
    // would overwrite the original.
    druha.Pocitadlo = 0;
    prvni.Inv_cislo = z.invPrvni;
    druha.Inv_cislo = z.invDruha;
    prvni.Vstupni_cena_ucetni_11 = hodnota(z.cenaPrvni);
    // With 1000 undivided and 400 typed, the second part gets 600.
    druha.Vstupni_cena_ucetni_11 = z.cenaZmenena ? cena - hodnota(z.cenaPrvni) : 0.0;
    if (nenulove(puvodni.Opravky_ucetni_11)) {
        prvni.Opravky_ucetni_11 = hodnota(z.opravkyPrvni);
        druha.Opravky_ucetni_11 =
            z.opravkyZmeneny ? hodnota(puvodni.Opravky_ucetni_11) - hodnota(z.opravkyPrvni) : 0.0;
    } else {
        prvni.Opravky_ucetni_11.reset();
        druha.Opravky_ucetni_11.reset();
    }
    // A retirement month outside 1 to 12 is no retirement this year, so the new row takes over
    // neither it nor its code.
    if (!(puvodni.Mesic_vyrazeni && *puvodni.Mesic_vyrazeni >= 1 && *puvodni.Mesic_vyrazeni <= 12)) {
        druha.Mesic_vyrazeni.reset();
        druha.Kod_vyrazeni.reset();
    }
    // Codes of 0 and percentages of nothing are not carried into the new row.
    for (Udaj Majetek::*pole : {&Majetek::Ucetni_skupina, &Majetek::Odpisova_skupina, &Majetek::Stredisko,
                                &Majetek::Vykon, &Majetek::Mistnost, &Majetek::Stroj, &Majetek::Danova_skupina,
                                &Majetek::Ktery_rok, &Majetek::Rok_zvyseni_vstupni_ceny})
        if (hodnota(druha.*pole) == 0)
            (druha.*pole).reset();
    for (Udaj Majetek::*pole : {&Majetek::Ucetni_procento, &Majetek::Danove_procento})
        if (!nenulove(druha.*pole))
            (druha.*pole).reset();
    for (Udaj Majetek::*pole : {&Majetek::Vstupni_cena_danova_11, &Majetek::Opravky_danove_11,
                                &Majetek::Rocni_danovy_odpis, &Majetek::zbytkova_hodnota, &Majetek::Povyseni})
        rozdelUdaj(puvodni.*pole, r, prvni.*pole, druha.*pole);
    for (int k = 1; k <= 12; ++k) {
        const size_t i = size_t(k);
        // Unlike the amounts above, a month whose share is 0 is stored as 0 and not left empty.
        // Slot 0 of both arrays stays as copied.
        std::tie(prvni.vst[i], druha.vst[i]) = Rozdelit_polozku(hodnota(puvodni.vst[i]), r);
        std::tie(prvni.odpis[i], druha.odpis[i]) = Rozdelit_polozku(hodnota(puvodni.odpis[i]), r);
    }
    return std::pair{prvni, druha};
}

void zapisRozdeleni(db::Database &invMaj, std::pair<Majetek, Majetek> &casti, const std::function<void()> &poPripojeni)
{
    // Leaving by an exception skips the commit, and the appended row is taken back with it.
    db::Transaction t(invMaj);
    zapisMajetek(invMaj, casti.second);
    if (poPripojeni)
        poPripojeni();
    zapisMajetek(invMaj, casti.first);
    t.commit();
}

} // namespace assets
