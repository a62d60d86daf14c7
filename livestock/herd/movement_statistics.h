#pragma once
// Movement statistics: the movements of a range of months and of the year up to its last month,
// summed by category group, category and movement kind, each category between its state at the
// start and at the end, from group and item records alike.
#include "livestock/data/code_lists.h"
#include "platform/db/db.h"

#include <vector>

namespace livestock::stado {

struct MezeStatistiky {
    int od = 1, po = 12;          // months; a last month above 12 counts as 12
    int stajOd = 0, stajDo = 99;
    int pohybPrirustku = 0;       // rid_zvir: the movement of weight gains
    int pohybPovyseni = 0;        // and of value increases
};

// A line of the work table: Kategorie is the category × 10, or group × 1000 + 999 for the sum of
// a group; movement 0 is a state line.
struct RadekStatistiky {
    int Skupina = 0, Kategorie = 0, Pohyb = 0;
    double Kusy_sl_obd = 0, Kg_sl_obd = 0, Kcs_sl_obd = 0;
    double Kusy_od_poc = 0, Kg_od_poc = 0, Kcs_od_poc = 0;
    bool nulovy() const;
};

// The work table "P" filled and read back by category and movement, the group sums after each
// group's categories; the table is dropped before returning.
std::vector<RadekStatistiky> statistika_pohybu(db::Database &zvirata, const Ciselniky &c, const MezeStatistiky &m);

// The lines of one category and movement added together, as the print's movement line shows them.
std::vector<RadekStatistiky> po_pohybech(const std::vector<RadekStatistiky> &radky);

// "STATISTIKA  POHYBŮ  ZVÍŘAT  -  " and the period.
QString nadpis_statistiky(int od, int po, int rok);

} // namespace livestock::stado
