#pragma once
// The recapitulation of the animals kept as assets at the end of a month, per category: the
// depreciation of the month, entry price, accumulated depreciation and residual of the animals still
// present, and the depreciation since the start of the year of all of them. Widget-free.
#include <QString>

#include <vector>

namespace db {
class Database;
}

namespace livestock {
class Ciselniky;
}

namespace livestock::rekapitulace {

struct Radek {
    int kategorie = 0;
    QString kategorie_slovy;
    double odpis_mesice = 0, cena = 0, opravky = 0, odpis_roku = 0;
    double zustatek() const { return cena - opravky; }
    void pricti(const Radek &r);
};
struct Rekapitulace {
    std::vector<Radek> kategorie; // by category number
    Radek celkem;
};
Rekapitulace pocitej_hodnoty(db::Database &zvirata, const Ciselniky &c, int mesic);

} // namespace livestock::rekapitulace
