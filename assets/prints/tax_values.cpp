/*
 * Derives the printed values of one asset from its Majetek record and keeps no state. The
 * accounting and tax sides both take the accumulated amount at 1 January and add this year's
 * depreciation. hledej_index gives the category number that index_slovy and index_souctu turn into
 * words.
 */
#include "assets/prints/tax_values.h"

#include "assets/prints/print_selection.h"
#include "framework/base/numbers.h"

#include <cmath>

namespace assets::tisky {

double vstupni_pri_vyrazeni(const Majetek &m)
{
    const int mesic = int(qRound64(hodnota(m.Mesic_vyrazeni)));
    if (mesic == 1)
        return hodnota(m.Vstupni_cena_ucetni_11);
    // vst is counted by month from 1, so June reads vst[5]. January would need vst[0], hence its
    // own branch above.
    if (mesic >= 2 && mesic <= 12)
        return hodnota(m.vst[size_t(mesic - 1)]);
    return 0;
}

QString Zobrazit_danove_procento(const Majetek &m)
{
    const double p = hodnota(m.Danove_procento);
    if (std::fabs(p) < 0.01) {
        const int skupina = int(qRound64(hodnota(m.Danova_skupina))), rok = int(qRound64(hodnota(m.Ktery_rok)));
        if (skupina != 0 && rok != 0)
            return QString::number(skupina) + QLatin1Char('/') + QString::number(rok);
        return QStringLiteral("nesled.");
    }
    if (p < 50)
        return tec(p);
    if (std::fabs(p - 99) < 0.01)
        return QStringLiteral("D=U");
    return QStringLiteral("???");
}

int hledej_index(const Majetek &m, int rok)
{
    const bool letos = qRound64(hodnota(m.Rok_zarazeni)) == rok;
    const bool vyrazen = hodnota(m.Mesic_vyrazeni) != 0;
    // Retirement adds 2 and entry in this year adds 1 to a base of 1: entered in 2020 and retired
    // gives 3.
    return vyrazen ? (letos ? 4 : 3) : (letos ? 2 : 1);
}

QString index_slovy(int kategorie)
{
    static const char *t[] = {"", "BYL  A  JE", "NEBYL  A  JE", "BYL  A  NENÍ", "NEBYL  A  NENÍ"};
    return kategorie >= 1 && kategorie <= 4 ? QString::fromUtf8(t[kategorie]) : QString();
}

QString index_souctu(int kategorie)
{
    static const char *t[] = {"", "byly  a  jsou", "nebyly  a  jsou", "byly  a  nejsou", "nebyly  a  nejsou"};
    return kategorie >= 1 && kategorie <= 4 ? QString::fromUtf8(t[kategorie]) : QString();
}

QString tec(double kcs)
{
    return framework::castka_nebo_tecky(kcs);
}

HodnotyDane ucetniHodnoty(const Majetek &m)
{
    HodnotyDane h;
    h.cena = hodnota(m.Mesic_vyrazeni) == 0 ? hodnota(m.vst[12]) : vstupni_pri_vyrazeni(m);
    h.rocni = suma_odpisu(m);
    h.opravky = hodnota(m.Opravky_ucetni_11) + h.rocni;
    return h;
}

HodnotyDane danoveHodnoty(const Majetek &m)
{
    HodnotyDane h;
    h.cena = hodnota(m.Vstupni_cena_danova_11) + hodnota(m.Povyseni);
    h.rocni = hodnota(m.Rocni_danovy_odpis);
    h.opravky = hodnota(m.Opravky_danove_11) + h.rocni;
    return h;
}

} // namespace assets::tisky
