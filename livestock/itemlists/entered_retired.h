#pragma once
// The lists of the animals entered or retired in a range of months. Widget-free.
#include <QString>

#include <map>
#include <vector>

namespace db {
class Database;
}

namespace livestock {
class Ciselniky;
}

namespace livestock::zarazene_vyrazene {

inline QString kNestandardniMesic() { return QStringLiteral("Nestandardní zadání měsíce."); }

struct Zadani {
    bool vyrazene = false; // false: the entered list
    int mesicOd = 1, mesicDo = 12;
    int kategorieOd = 101, kategorieDo = 999;
    int staj = -1; // -1: every stable
    int trideni = 0; // the order's item 0..3
};
QString Omezeni_zar_vyr(const Zadani &z);
QString Jak_je_to_tridene(int trideni);
QStringList polozkyTrideni();

struct Radek {
    double inv = 0;
    int kategorie = 0, staj = 0, mesic = 0;
    double hodnota = 0; // up to and including the month, without corrections
    QString datum;      // d.m.yyyy or "..."
    int doklad = 0, pohyb = 0;
    QString text;       // category name - movement name
};
std::vector<Radek> radky(db::Database &zvirata, const Ciselniky &c, const Zadani &z);

struct Soucet {
    int pocet = 0;
    double hodnota = 0;
};
struct Soucty {
    std::map<int, Soucet> mesice;
    Soucet vse;
};
Soucty secti(const std::vector<Radek> &radky);

} // namespace livestock::zarazene_vyrazene
