#pragma once
// The animal diary of a month: every movement of the month by stable and category, each category
// opening with its state at the 1st and every line followed by the state after it.
#include "livestock/data/code_lists.h"
#include "livestock/reports/report_conventions.h"
#include "platform/db/db.h"

#include <QDate>

#include <vector>

namespace livestock::stado {

struct ZadaniDeniku {
    int mesic = 1;
    int rok = 0;
    sestavy::MezeSestavy meze;
    bool polozkove = false; // gains a line per animal, else summed per category and stable
    int pohybPrirustku = 0, pohybPovyseni = 0;
};

// A line of the work table "D". A group movement carries Kusy, Kg and Kcs; an item movement Ksp,
// kg_pohyb and the values; a summary gain line Pohyb -1 and Inv_cislo -999.
struct RadekDeniku {
    int Kategorie = 0, Staj = 0, Pohyb = 0, Doklad = 0;
    QDate Datum;
    QString text;
    int Kusy = 0;
    double Kg = 0, Cena = 0, Kcs = 0;
    qint64 Inv_cislo = 0;
    int Ksp = 0, kg_pohyb = 0, kg_kor = 0;
    double Koruny = 0, Koruny_kor = 0, Kcs_Him = 0;
    bool polozkovy() const { return Inv_cislo != 0; }
};

// The lines in the order of stable, category, date and filling; the work table is dropped.
std::vector<RadekDeniku> denik_zvirat(db::Database &zvirata, const Ciselniky &c, const ZadaniDeniku &z);

struct StavDeniku {
    int kusy = 0;
    double kg = 0, kc = 0;
};
// The state of a category in a stable at the 1st of the month.
StavDeniku stav_k_prvnimu(db::Database &zvirata, const Ciselniky &c, int kategorie, int staj, int mesic);

// Weight and value of an item line: with the correction added in, or apart after a slash.
QString zobrazit_kilogramy(int kg, int korekce, bool sKorekci);
QString Zobrazit_koruny(double kc, double korekce, bool sKorekci);

} // namespace livestock::stado
