#pragma once
// The gross-wage overview of a run month, widget-free: the month's gross-wage rows and the
// fixed salaries and evaluations of its payslips loaded into a work table "HM" of one run, and
// the overview's columns, employees and totals computed from it.
#include "payroll/prints/month_union.h"
#include "payroll/prints/selection.h"
#include "platform/db/fields.h"

#include <array>
#include <optional>
#include <vector>

namespace payroll::tisky {

// A payslip row's fixed salary (module 101, "stálý plat") or personal evaluation (102).
struct StalyPlat {
    int modul = 0;
    int stredisko = 0, vykon = 0;
    double dny = 0, hodiny = 0;
    QString nazev;
};
// Nothing for other rows; a message when a position the row needs holds no number.
io::Result<std::optional<StalyPlat>> je_to_staly_plat(const QString &poznamka);

// One row of the work table (and of the template's data set "Hrube").
struct RadekHM {
    int Pocitadlo = 0;
    int por_cis = 0; // Pocitadlo of the gross-wage row, 0 for payslip rows
    int Cislo_pracovnika = 0;
    QString Prijmeni, Jmeno;
    int Modul = 0, Sloupec = 0;
    double Dny_od = 0, Dny_neod = 0, Hod_od = 0, Hod_neod = 0, Hod_vedl = 0;
    QString Datum;
    int Stredisko = 0, Vykon = 0, Stroj = 0;
    double Kc1 = 0, Kc2 = 0, Kc3 = 0, Kc4 = 0, Kc_cel = 0;
    QString Text, staly_plat_slovy;
    int Mes = 0, Den = 0;
};
const db::Fields<RadekHM> &radkyHM();
std::vector<db::IndexDef> indexyHM();

// Fills the work table from Hrube<mm>, then from Listin<mm>, of the selection; `prubeh` after
// every row (false stops: the answer is false). A date or note position that is no number stops
// with a message naming the employee and the row.
io::Result<bool> nacti_hrube_mzdy(db::Database &mzdy, const QString &tabulka, int mesic, const Meze &meze,
                                  const Prubeh &prubeh = {});
// The work table in the order of By_cislo or By_jmeno.
std::vector<RadekHM> radky_hm(db::Database &mzdy, const QString &tabulka, Trideni trideni);

struct Kategorie {
    double hruba = 0, socialni = 0, naturalni = 0, nahrady = 0;
    double celkem() const { return hruba + socialni; }
};
// Days worked, not worked; hours worked, not worked, secondary.
using DnyHodin = std::array<double, 5>;

struct RadekPrehledu {
    RadekHM r;
    QString rozpis; // the detailed overview's breakdown text
};
struct SloupecPrehledu {
    int sloupec = 0;
    std::vector<RadekPrehledu> radky;
    double soucet = 0, zaokr = 0, hodiny = 0;
};
struct PracovnikPrehledu {
    int cislo = 0;
    QString prijmeni, jmeno;
    std::vector<SloupecPrehledu> sloupce;
    DnyHodin dnyHodiny{};
    Kategorie k;
};
struct PrehledHrubych {
    std::vector<PracovnikPrehledu> pracovnici;
    DnyHodin dnyHodiny{};
    Kategorie celkem;   // the printed employees
    Kategorie kontrola; // every employee of Listin<mm>: modules 2, 4 and 3
};

// `nahradySloupce`: the four compensation columns; the breakdown texts only when `podrobny`.
PrehledHrubych prehled_hrubych(db::Database &mzdy, const std::vector<RadekHM> &radky, int mesic, bool podrobny,
                               const std::array<int, 4> &nahradySloupce);

} // namespace payroll::tisky
