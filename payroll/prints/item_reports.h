#pragma once
// What the overtime and night work, pension record data, children and average earnings reports
// of the item statistics print, computed from the month rows (grouped by worker, in order).
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"

#include <QString>

#include <array>
#include <set>
#include <vector>

namespace payroll::tisky {

// The number at 1-based positions od..do_ of a coded text; 0 when they hold no digits.
int cislo_na_pozici(const QString &text, int od, int do_);

// --- Overtime and night work -------------------------------------------------------------------

struct RadekPrescasu {
    int cislo = 0;
    QString jmeno; // Prijmeni, two blanks, Jmeno
    std::array<double, 13> mesice{}; // 1-12
    double celkem = 0;
};
struct Prescasy {
    std::vector<RadekPrescasu> radky; // workers with a month beyond 0.001
    std::array<double, 13> mesice{};
    double celkem = 0;
};
// `pozice` 1-4 picks Kc1-Kc4; any other adds 0.
Prescasy prescasy(const std::vector<RadekHrubych> &radky, int pozice);
// "Hodiny se sumarizovaly z druhého čísla v pořadí hrubých mezd."
QString poznamka_pozice(int pozice);

// --- Pension record data -----------------------------------------------------------------------

struct RadekEvidencnichListu {
    int cislo = 0;
    QString jmeno; // Prijmeni, a blank, Jmeno
    int dnyPomeru = 0, dnyDavek = 0;
    double zaklad = 0, hruba = 0;
};
// Benefit days of a module 4 text: bands 1-2, band 3 after 2003, band 4 after 2007; P its days.
int dny_davky_pro_evidenci(const QString &poznamka, int rok);
// `nahrady`: the compensation columns of module 5. A note of a compensation row that is no whole
// number finds no record.
std::vector<RadekEvidencnichListu> evidencni_listy(db::Database &mzdy, const std::vector<RadekListiny> &radky,
                                                   const std::set<int> &nahrady, bool proplacime, int rok, int mes_od,
                                                   int mes_do);

// --- Children claimed for the tax advantage ----------------------------------------------------

struct RadekDitete {
    QString popis; // "Novák Petr, Praha, rod.č. 1505051234"
    std::array<double, 13> castky{};
    bool starsi = false; // 18 or older in the payroll year
};
struct DetiPracovnika {
    QString hlavicka; // "12 - Novák  Jan"
    std::vector<RadekDitete> deti; // one per distinct text
    bool pata = false; // two rows or more
    std::array<double, 13> soucet{};
};
std::vector<DetiPracovnika> deti_pracovniku(const std::vector<RadekListiny> &radky, int rok);

// --- Average earnings --------------------------------------------------------------------------

struct RadekPrumeru {
    int cislo = 0;
    QString jmeno;
    double prijem = 0, dny = 0, hodiny = 0; // less the sickness benefits' days and hours
};
struct Prumery {
    std::vector<RadekPrumeru> radky; // the lines that print
    double prijem = 0, dny = 0, hodiny = 0; // of every worker
    int pocet() const { return int(radky.size()); }
};
// The sickness days and hours come from module 4 of the `Hrube` tables mesod..mesdo.
Prumery prumery(db::Database &mzdy, const std::vector<RadekListiny> &radky, int mesod, int mesdo);

} // namespace payroll::tisky
