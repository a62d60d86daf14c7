#pragma once
// Registered and recalculated head counts of the item statistics, widget-free: the employment
// tests on a card, one worker's four figures from his month sums, and the checks of the teacher
// dimension edit.
#include "payroll/prints/item_statistics.h"
#include "platform/db/db.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace payroll::tisky {

// The card fields the head counts read.
struct KartaStavu {
    int cislo = 0;
    QString prijmeni, jmeno;
    QDate pomer_od, pomer_do; // null: blank
    double tpd = 0;
    std::array<int, 10> volit{}; // Volit_1 .. Volit_10
};

// Days of the month within the employment, both ends inclusive; `druh` 1 every day, 2 Monday to
// Friday only.
double Kolik_dni_trval_pracovni_pomer_v_mesici(const KartaStavu &k, int rok, int mesic, int druh);
// The employment still lasts at the end of `mesic_do` (the start day is not looked at).
bool pracovni_pomer_trva(const KartaStavu &k, int rok, int mesic_do);
// The card's value of dimension `hledisko` (1-10), 0 for any other number.
int Volitelna_pro_ucitele(const KartaStavu &k, int hledisko);

// The message for a refused teacher dimension edit, empty when it is a number 0-10.
QString kontrola_hlediska_ucitelu(const QString &edit);

// Monday-to-Friday days of each month of the period, 0 outside it (index 1-12).
std::array<double, 13> pracovni_dny_mesice(int rok, int od, int do_);

// One worker's sums of a month (modules 51-52, 53-55, 66).
struct MesicStavu {
    double dny = 0, hod = 0, sleva = 0;
};

struct StavPracovnika {
    int cislo = 0;
    QString prijmeni, jmeno;
    int fyzicky = 0;
    double evidencni = 0, prepocteny = 0, prumerny = 0; // rounded to hundredths
    int ucitel = 0;
};

// `mesice` indexed 1-12; a month without its table holds zeros.
StavPracovnika stav_pracovnika(const KartaStavu &k, int hledisko, int rok, int od, int do_,
                               const std::array<MesicStavu, 13> &mesice);
// Adds one payslip row into its month's sums by module; other modules are ignored.
void pricti_radek(MesicStavu &m, int modul, double hodnota);

// The work table "EV<n>" with its indexes.
std::vector<db::FieldDef> poleStavu();
std::vector<db::IndexDef> indexyStavu();

// The cards of the selection in the table's order, each month table of the period read once; a
// row per worker into `tabulka`. `pokracovat` (done, of) returns false to stop: then false and
// the table holds what was written so far.
bool nacti_stavy(db::Database &mzdy, const QString &tabulka, const VyberStatistiky &v, int hledisko, int rok,
                 const std::function<bool(int, int)> &pokracovat = {});
// The work table's rows by worker number or alphabetically.
std::vector<StavPracovnika> cti_stavy(db::Database &mzdy, const QString &tabulka, Trideni t);

} // namespace payroll::tisky
