#pragma once
// The rooms register's rules and the stock-taking lists: the inventory list and the room list of
// long-term (DM) and small (DDM) assets at the end of a month, through a work table "I".
#include "assets/tables/asset_record.h"
#include "assets/tables/small_asset_record.h"
#include "platform/io/result.h"

#include <functional>
#include <memory>
#include <optional>

namespace assets::inventura {

// The number a new room gets: the highest kept plus one, 1 for none.
int dalsi_cislo_mistnosti(db::Database &invMaj);
// "Číslo musí být vyplněno." / "Název musí být vyplněn." or empty when the room may be saved.
QString kontrola_mistnosti(const QString &cislo, const QString &nazev);

enum class Trideni { MistnostCislo, MistnostSkupina, Skupina, SuAu };

struct Zadani {
    int rok = 0;
    int mesic = 0;
    int mistnostOd = 0, mistnostDo = 999999;
    std::optional<int> stredisko;
    int suOd = -1, suDo = 999, auOd = -1, auDo = 999;
    bool dm = true, ddm = true;
    double cenaOd = 0, cenaDo = 99999999.99;  // applies to small assets alone
    QString kdeKdy;
    Trideni trideni = Trideni::MistnostCislo;
    bool inventurniSoupis = true;
    bool novyList = false;

    bool cenovyRozsah() const { return ddm && !dm; }
};

// The asset is listed at the end of month M: held then, in the ranges asked for.
bool chci_ten_HIM(const Majetek &m, const Zadani &z);
bool chci_ten_DHIM(const PolozkaDdm &p, const Zadani &z);

struct HodnotyHim {
    double vstupni = 0, opravky = 0, zustatkova = 0;
};
HodnotyHim spocitej_hodnoty_pro_HIM(const Majetek &m, int mesic);

// The report's name ("Inventurní soupis majetku DM DDM") and its date line.
QString nazev_sestavy(const Zadani &z);
QString datovy_radek(const Zadani &z);
// The index the list reads and the field it is grouped by.
QString index_trideni(Trideni t);
QString pole_skupiny(Trideni t);

// Checks the request ("Musíte zvolit zahrnutí majetku.", "Zadejte údaj kde a kdy"), then fills a
// new work table; `krok` (processed, total) returns false to stop, which drops the table.
struct Vysledek {
    std::unique_ptr<db::WorkTable> tabulka;  // none when stopped
};
io::Result<Vysledek> hlavni_blok(db::Database &invMaj, const Zadani &z,
                                 const std::function<bool(int, int)> &krok = {});

} // namespace assets::inventura
