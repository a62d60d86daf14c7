#pragma once
// The yearly tax depreciation list of the animals kept as assets: the inputs and their checks, the
// restriction line, the animal rows with their presence in the year and the sums per group and in
// all by presence. Widget-free.
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace livestock {
class Ciselniky;
}

namespace livestock::danove_odpisy {

struct Zadani {
    int kategorieOd = 1, kategorieDo = 999;
    int pohybOd = 1, pohybDo = 99;
    int mesicOd = 0, mesicDo = 12;
};

// A refused input: the message and the box that takes the focus (1, 3, 5 or 6 as Edit1..Edit6).
struct Chyba {
    QString zprava;
    int pole = 0;
};
std::optional<Chyba> zadani_ok(const Zadani &z);
// "BEZ  OMEZENÍ", or "OMEZENÍ: " and each range that differs from its default.
QString omezeni_slovy(const Zadani &z);

// Presence in the year from the months of entry and retirement (0: none): 1 was and is, 2 was not
// and is, 3 was and is not, 4 was not and is not.
int hledej_index(int mesic_zar, int mesic_vyr);
QString index_slovy(int index);      // words of the detail line
QString index_souctu(int index);     // caption of its sum row
// The tax percentage as printed: group/year, "nesled.", the percentage, "D=U" or "???".
QString Zobrazit_danove_procento(double procento, int skupina, int ktery_rok);

struct RadekDane {
    int index = 0;
    double inv = 0;
    int kategorie = 0;
    QString kategorie_slovy;
    int mes_zar = 0, mes_vyr = 0;
    QString puvodni_zarazeni; // "MM/YYYY" or empty
    int ucetni_skupina = 0, danova_skupina = 0;
    double ucetni_procento = 0, danove_procento = 0;
    int ktery_rok = 0;
    QString skp;
    double vc_ucetni = 0, odpis_ucetni = 0, opravky_ucetni = 0; // opravky at the start of the year
    double vc_danova = 0, odpis_danovy = 0, opravky_danove = 0; // opravky at the end of the year
    double odpis_danovy_tisk = 0; // as printed: without a tax group, the stored sum over the number
};

// The animal rows in the order of the chosen group, presence, inventory number and gathering.
std::vector<RadekDane> radky(db::Database &zvirata, const Ciselniky &c, const Zadani &z, bool podleDanovych);

// Entry price, depreciation of the year and accumulated depreciation, accounting and tax, as the
// detail line shows them, and the number of rows.
struct Soucet {
    double vcU = 0, odpisU = 0, opravkyU = 0, vcD = 0, odpisD = 0, opravkyD = 0;
    int pocet = 0;
    void pricti(const Soucet &s);
};
struct Souhrn {
    std::array<Soucet, 5> podleIndexu{}; // 1..4
    Soucet celkem() const;
};
Soucet hodnoty_radku(const RadekDane &r);
struct Soucty {
    std::map<int, Souhrn> skupiny;
    Souhrn vse;
};
Soucty secti(const std::vector<RadekDane> &radky, bool podleDanovych);

} // namespace livestock::danove_odpisy
