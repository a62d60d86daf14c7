#pragma once
// Worked time by day of the run month and the attendance grid, widget-free: the days and hours
// of the gross-wage rows by kind of date, their split into working days and weekends (the
// weekday alone decides), and the calendar lines of both layouts.
#include "payroll/prints/selection.h"
#include "platform/db/db.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <vector>

namespace payroll::tisky {

// "konkrétní datum daného měsíce", "jiné datum", "nezadané datum".
struct DruhyData {
    bool kalendar = true, jine = false, nezadane = false;
    bool zadny() const { return !kalendar && !jine && !nezadane; }
};

struct DnyHodiny {
    double dny = 0, hodiny = 0;
    bool nenulove() const;
};

struct DobaPracovnika {
    int cislo = 0;
    QString prijmeni, jmeno;
    std::array<double, 31> dny{}, hodiny{};
    DnyHodiny kalendar, jine, nezadane, pracovni, vikend;
    DnyHodiny celkem() const;
};

// Rows of modules 1 and 3 of Hrube<mm> in the selection; only the employees the kinds of date
// let through. A dated row whose day is no day of the run month counts as another date.
std::vector<DobaPracovnika> odpracovana_doba(db::Database &mzdy, int mesic, int rok, const Meze &meze,
                                             Trideni trideni, const DruhyData &druhy);

// Weekly layout: the weekday of the 1st (Monday 0 .. Sunday 6) and the 42 cells, 0 for none.
int posun_mesice(int mesic, int rok);
std::array<int, 42> bunky_tydnu(int mesic, int rok);
// The weeks that hold a day of the month (5 or 6 after the first four).
int tydnu_mesice(int mesic, int rok);
QString radek_tydne(const std::array<int, 42> &bunky, int tyden); // " 01.     02.  …"
// A value cell: two decimals right-aligned in six characters, ".00" blanked, six blanks for 0;
// two blanks after.
QString bunka_tydne(double v);
QString hodnoty_tydne(const std::array<int, 42> &bunky, int tyden, const std::array<double, 31> &hodnoty);

// Wide layout: odd days, even days, weekdays and the rule.
QStringList zahlavi_siroke(int mesic, int rok);
QString hodnoty_siroke(int mesic, int rok, const std::array<double, 31> &hodnoty, bool liche);

// Attendance grid: the employment touches the month.
bool trva_v_mesici(const QDate &od, const QDate &do_, int mesic, int rok);
struct KartaRastru {
    int cislo = 0;
    QString prijmeni, jmeno;
};
std::vector<KartaRastru> rastr_dochazky(db::Database &mzdy, int mesic, int rok, const Meze &meze, Trideni trideni);
// "PO   ÚT   …" of days od..do_ of the month, and the two-digit numbers likewise.
QString dny_tydne_rastru(int mesic, int rok, int od, int do_);
QString cisla_rastru(int od, int do_);

} // namespace payroll::tisky
