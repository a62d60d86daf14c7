#pragma once
// The states of the herd at the 1st or at the end of a month: one line per category and stable,
// or per category over all stables, from group and item records.
#include "livestock/data/code_lists.h"
#include "livestock/reports/report_conventions.h"
#include "platform/db/db.h"

#include <vector>

namespace livestock::stado {

struct RadekStavu {
    int Kategorie = 0;
    int Staj = 0; // -1: all stables together
    int Kusy = 0;
    double Kg = 0, Cena = 0, Kcs = 0;
};

// The state after the months up to `mesicStavu` (m - 1 for the 1st of m, m for its end), through
// the run's work table "S" in the order of category and stable.
std::vector<RadekStavu> stavy_zvirat(db::Database &zvirata, const Ciselniky &c, const sestavy::MezeSestavy &meze,
                                     int mesicStavu, bool dohromady);

// "STAVY  ZVÍŘAT  k  1.3.2024" or "STAVY  ZVÍŘAT  k  31.3.2024".
QString nadpis_stavu(sestavy::Okamzik okamzik, int mesic, int rok);

} // namespace livestock::stado
