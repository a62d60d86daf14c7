#pragma once
// Long-term assets of every tax group and method for the benchmarks: some entered in the year
// `rok`, some retired in it, some with a raised price; the same assets on every run.
#include "assets/tables/asset_record.h"

#include <QRandomGenerator>

#include <vector>

namespace bench {

inline std::vector<assets::Majetek> vygenerujMajetek(int pocet, int rok)
{
    QRandomGenerator rnd(12);
    const int skupiny[] = {0, 1, 2, 3, 4, 5, 6, 11};
    std::vector<assets::Majetek> v;
    v.reserve(size_t(pocet));
    for (int i = 0; i < pocet; ++i) {
        assets::Majetek m;
        m.Inv_cislo = QStringLiteral("M%1").arg(i);
        m.Nazev = QStringLiteral("Majetek %1").arg(i);
        const double cena = 20000 + rnd.bounded(2000000);
        m.Vstupni_cena_ucetni_11 = cena;
        m.Opravky_ucetni_11 = rnd.bounded(4) == 0 ? 0.0 : double(rnd.bounded(int(cena)));
        m.Ucetni_procento = 5 + rnd.bounded(30);
        const bool novy = i % 5 == 0;
        m.Rok_zarazeni = novy ? rok : 2015 + rnd.bounded(9);
        m.Mesic_zarazeni = 1 + rnd.bounded(12);
        if (i % 17 == 0)
            m.Mesic_vyrazeni = 1 + rnd.bounded(12);
        if (i % 23 == 0)
            m.radek[1] = QStringLiteral("VKLAD %1").arg(qint64(*m.Rok_zarazeni));
        m.Vstupni_cena_danova_11 = cena;
        m.Opravky_danove_11 = assets::hodnota(m.Opravky_ucetni_11);
        const int g = skupiny[i % 8];
        m.Danova_skupina = g;
        if (g == 0) {
            m.Danove_procento = 99;
        } else if (i % 2) {
            m.Ktery_rok = 1 + rnd.bounded(6);
            if (i % 11 == 0)
                m.Rok_zvyseni_vstupni_ceny = rok - 1;
        } else {
            m.Danove_procento = 10 + rnd.bounded(20);
        }
        v.push_back(m);
    }
    return v;
}

} // namespace bench
