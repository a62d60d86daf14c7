// The asset card for scenario scripts, over FIRMA24's Inv_maj folder in 2024: a new asset, and the
// correction of a press entered in March. Performance 5 allows cost centres 01 and 02.
#include "assets/card/asset_card.h"
#include "assets/tables/tables.h"
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "framework/tables/performance_list.h"

namespace {

// Both forms share this one static object. Its fields are set again on each call, and the missing
// tables are created before it is returned, so a form can write to the folder right away.
assets::StavMajetku &stav()
{
    static assets::StavMajetku s;
    s.firma.rok = 2024;
    s.firma.hlavicka = QStringLiteral("Pila Horní Dolní s.r.o.  |  2024  |  FIRMA24");
    s.dir_inv_maj = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24/Inv_maj");
    s.rid_him.danove_hodnoty = true;
    std::array<int, 12> st;
    // -1 marks an unused slot; the two slots set below allow centres 1 and 2.
    st.fill(-1);
    st[0] = 1;
    st[1] = 2;
    s.vykony = {framework::radek_vykonu(5, st)};
    db::Database invMaj(s.dir_inv_maj);
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);
    return s;
}

class KartaNova : public assets::TForm3 {
public:
    // A default record stands for the blank card of a new asset.
    KartaNova() { priprav(u'N', assets::Majetek(), stav()); }
};

class KartaOpravy : public assets::TForm3 {
public:
    KartaOpravy()
    {
        assets::StavMajetku &s = stav();
        assets::Majetek m;
        m.Inv_cislo = QStringLiteral("L1");
        m.Nazev = QStringLiteral("Lis");
        m.Vstupni_cena_ucetni_11 = 100000;
        m.Ucetni_skupina = 1;
        m.Odpisova_skupina = 2;
        m.Ucetni_procento = 12;
        m.Mesic_zarazeni = 3;
        m.Rok_zarazeni = 2024;
        m.Vstupni_cena_danova_11 = 100000;
        m.Danova_skupina = 2;
        m.Danove_procento = 11;
        m.Vykon = 5;
        m.Stredisko = 1;
        db::Database invMaj(s.dir_inv_maj);
        // Stored before the form is prepared, so the correction opens over an asset that already
        // has its row. Each construction of the form runs this write again.
        assets::zapisMajetek(invMaj, m);
        priprav(u'O', m, s);
    }
};

ZORVAT_SCENARIO_FORM("assets.KartaNova", KartaNova);
ZORVAT_SCENARIO_FORM("assets.KartaOpravy", KartaOpravy);

} // namespace
