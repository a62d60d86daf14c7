#pragma once
// Company-year folders of one data root, each with its company data in Ucet (FIRMA24's fixture of
// the fixed-asset program) and the asset table Him in Inv_maj, and assets written into them.
#include "assets/app/tests/assetsfixture.h"
#include "assets/odpisy/asset_depreciation.h"
#include "assets/tables/asset_record.h"
#include "assets/tables/tables.h"

#include <QDir>

namespace st {

// A company-year folder under the data root, ready to be searched.
inline QString slozka(const QString &dataRoot, const QString &nazev)
{
    const QString dir = dataRoot + QLatin1Char('/') + nazev;
    mt::firma24(dir);
    QDir().mkpath(dir + QStringLiteral("/Inv_maj"));
    db::Database invMaj(dir + QStringLiteral("/Inv_maj"));
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);
    return dir;
}

// An asset priced `cena` at 1 January of `rok` with `opravky` depreciated by then, held in the
// months the rules give, at 12 % a year: 1 % of the price a month. Retired in mesicVyrazeni with code 3.
inline assets::Majetek majetek(const QString &inv, int rok, double cena, double opravky, int mesicZarazeni,
                               int rokZarazeni, int mesicVyrazeni = 0)
{
    assets::Majetek m;
    m.Inv_cislo = inv;
    m.Nazev = QStringLiteral("Soustruh SV 18");
    m.Skp = QStringLiteral("384");
    m.Vstupni_cena_ucetni_11 = cena;
    m.Opravky_ucetni_11 = opravky;
    m.Ucetni_procento = 12;
    m.Ucetni_skupina = 2;
    m.Odpisova_skupina = 3;
    m.Stredisko = 1;
    m.Vykon = 5;
    m.Mistnost = 14;
    m.Stroj = 7;
    m.Mesic_zarazeni = mesicZarazeni;
    m.Rok_zarazeni = rokZarazeni;
    m.Kod_zarazeni = 1;
    if (mesicVyrazeni != 0) {
        m.Mesic_vyrazeni = mesicVyrazeni;
        m.Kod_vyrazeni = 3;
    }
    m.Vstupni_cena_danova_11 = cena;
    m.Opravky_danove_11 = opravky;
    m.Rocni_danovy_odpis = cena / 10;
    for (int k = 1; k <= 12; ++k)
        if (assets::odpisy::meli_jsme_ho(m, rok, k)) {
            m.vst[size_t(k)] = cena;
            m.odpis[size_t(k)] = cena / 100;
        }
    return m;
}

// Writes the asset into the folder's Him and returns its counter.
inline qint64 zapis(const QString &slozka, assets::Majetek m)
{
    db::Database invMaj(slozka + QStringLiteral("/Inv_maj"));
    assets::zapisMajetek(invMaj, m);
    return m.Pocitadlo;
}

} // namespace st
