#pragma once
// The item list of the animals at the end of a month: the rows with weight, value and accounting
// depreciation, the restriction text and the sums per stable and category. Widget-free.
#include <QDate>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace db {
class Database;
}

namespace livestock {
class Ciselniky;
}

namespace livestock::polozkovy_seznam {

// Which of the lists at the end of a month: the item list, the stock-taking list (with the
// category's accounts) or the tax data (only animals with a tax entry price).
enum class Druh { Polozkovy, Inventurni, Danove };

struct Zadani {
    int mesic = 0;                        // the end of month 1..12
    int kategorieOd = 101, kategorieDo = 999;
    int staj = -1;                        // -1: every stable
    bool stajKategorie = false;           // order "Stáj - Kategorie"
    Druh druh = Druh::Polozkovy;
};
// "bez omezení", or "OMEZENÍ: " with the category range and the stable.
QString Omezeni_seznam(const Zadani &z);

struct Radek {
    double inv = 0;
    int kategorie = 0, staj = 0;
    QString kategorie_slovy;
    int ucetni_skupina = 0, odpisova_skupina = 0;
    QDate datum_narozeni;
    double ucetni_procento = 0;
    int mesic_zar = 0;
    double kg = 0, hodnota = 0, odpis_mesice = 0, odpis_roku = 0, opravky = 0;
    double zustatek() const { return hodnota - opravky; }
    QString skp;
    int su = 0, au = 0; // of the category; 0 without its row
    int danova_skupina = 0, ktery_rok = 0;
    double danove_procento = 0;
    QString puvodni_zarazeni; // characters 36-42 of the entry text, ".." without it
    double vstupni_cena_danova = 0, opravky_danove = 0, rocni_danovy_odpis = 0;
};
// The animals present at the end of the month, in the chosen order (then inventory number).
std::vector<Radek> radky(db::Database &zvirata, const Ciselniky &c, const Zadani &z);

struct Soucet {
    int pocet = 0;
    double kg = 0, hodnota = 0, odpis_mesice = 0, odpis_roku = 0, opravky = 0, zustatek = 0;
    double vstupni_cena_danova = 0, opravky_danove = 0, rocni_danovy_odpis = 0;
    void pricti(const Radek &r);
};
struct Soucty {
    std::map<int, Soucet> vnejsi;                  // by the outer group
    std::map<std::pair<int, int>, Soucet> vnitrni; // by outer and inner group
    Soucet vse;
};
Soucty secti(const std::vector<Radek> &radky, bool stajKategorie);

} // namespace livestock::polozkovy_seznam
