#pragma once
// Values of the tax depreciation list and the depreciation plan, read straight from Him.
#include "assets/tables/asset_record.h"

#include <QString>

namespace assets::tisky {

// The accounting entry price of a retired asset: month 1 the price at 1 January, month m the
// price at the end of month m-1, anything else 0.
double vstupni_pri_vyrazeni(const Majetek &m);
// "2/3" (tax group / year of accelerated depreciation), "nesled.", the rate, "D=U" or "???".
QString Zobrazit_danove_procento(const Majetek &m);
// 1 "BYL  A  JE", 2 "NEBYL  A  JE", 3 "BYL  A  NENÍ", 4 "NEBYL  A  NENÍ".
int hledej_index(const Majetek &m, int rok);
QString index_slovy(int kategorie);
QString index_souctu(int kategorie);  // "byly  a  jsou" ...
// An amount with two decimals, or "...   " within 0.001 of zero.
QString tec(double kcs);

// The two lines of one asset in the tax list.
struct HodnotyDane {
    double cena = 0, rocni = 0, opravky = 0;
    double zustatek() const { return cena - opravky; }
};
HodnotyDane ucetniHodnoty(const Majetek &m);
HodnotyDane danoveHodnoty(const Majetek &m);

} // namespace assets::tisky
