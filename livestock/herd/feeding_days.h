#pragma once
// Feeding days: the head count of every category and stable at the end of each day of the open
// year, placed by the dates of the movements, summed over the days of a month; and the daily
// states with each day's net change.
#include "platform/db/db.h"

#include <array>
#include <functional>
#include <vector>

namespace livestock::stado {

// Which of the three prints the lines are read for: the yearly one also bounds them by the month
// of posting, the others take every line by its date.
enum class TiskKrmnychDni { Sumarni, Rocni, DenniStavy };

// One line of the work table: a change of the head count on a day. Day and month 0 is the
// opening count (an empty date or one of an earlier year); Rok keeps the year of a later date,
// which is not counted.
struct RadekKrmnychDni {
    int Kategorie = 0, Staj = 0;
    int Den = 0, Mesic = 0, Rok = 0;
    int Kusy = 0;
};

// The lines of the group and item records, in table order, for report month `mesic` of year `rok`.
std::vector<RadekKrmnychDni> nacti_radky_krmnych_dni(db::Database &zvirata, TiskKrmnychDni tisk, int rok,
                                                     int mesic);

// Feeding days of one category and stable (or of a whole category in its sum line).
struct KrmneDny {
    int Kategorie = 0, Staj = 0;
    std::array<int, 13> krmne_dny{};     // by month, index 0 unused; months after the report's 0
    std::array<int, 13> dny_se_zviraty{}; // days whose state is not 0
    std::array<int, 32> zmena{};          // the report month: each day's own movements
    std::array<int, 32> stav{};           // the report month: the state at the end of each day
    int dny_od_pocatku_souctu = -1; // a category's sum: the largest count among its stables
    int krmne_dny_od_pocatku(int mesic) const;
    int dny_od_pocatku(int mesic) const;
};

// Average head count: feeding days over days with animals, 0 when there were none.
double prumer(int krmneDny, int dny);

// "Chybné datum:" box of a line that is not counted.
QString chybne_datum(const RadekKrmnychDni &r);

// The day grids of the lines (sorted by category and stable, as By_tr1 gives them), each category
// and stable's feeding days up to `mesic`. A line with a date that is not a day of the open year
// is left out and reported through `chyba`.
std::vector<KrmneDny> spocitej_krmne_dny(const std::vector<RadekKrmnychDni> &radky, int rok, int mesic,
                                         const std::function<void(const QString &)> &chyba);

// The sum line of a category: feeding days, changes and states added over its stables; days with
// animals the largest among them, which the category's averages divide by.
KrmneDny soucet_kategorie(const std::vector<KrmneDny> &staje, int mesic);

// The lines through the run's work table "KR": written, read back in the order of category and
// stable, and the table dropped.
std::vector<RadekKrmnychDni> pres_pracovni_tabulku(db::Database &zvirata, const std::vector<RadekKrmnychDni> &radky);

} // namespace livestock::stado
