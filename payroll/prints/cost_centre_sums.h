#pragma once
// The payroll of chosen months spread over cost centres and performances, widget-free: the start
// checks, the loads of each month into the work table "H<n>" with the remainder to the payslip
// total, and the lines of the print in one of the two orders.
#include "payroll/prints/selection.h"
#include "payroll/prints/summary_statistics.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <array>
#include <functional>
#include <vector>

namespace payroll::tisky {

struct NastaveniSumare {
    Meze meze;
    VybraneMesice mesice{};
    bool vykonStredisko = false;     // "výkon - středisko"
    bool strediskaDohromady = false; // "všechna střediska dohromady"
    bool vykonyDohromady = false;    // "všechny výkony dohromady"
    bool koruny = true, hodOd = true, hodNeod = true, hodVedl = true;
    bool nejakeHodiny() const { return hodOd || hodNeod || hodVedl; }
};

// The first failing start check's message, empty when the run may go on.
QString kontrola_sumare(db::Database &mzdy, const NastaveniSumare &n);

std::vector<db::FieldDef> poleSumare();
std::vector<db::IndexDef> indexySumare();

// Before each month's load; false stops the run.
using PrubehSumare = std::function<bool(int mesic)>;
// Loads the ticked months into the work table. A note out of its layout fails with the number's
// conversion message; a stop gives false.
io::Result<bool> nacti_sumar(db::Database &mzdy, const QString &tabulka, const NastaveniSumare &n,
                             const PrubehSumare &prubeh = {});

// The 13 column slots: the ticked months, 100 for the total, -1 empty.
std::array<int, 13> sloupce_sumare(const VybraneMesice &m);
// 210 mm up to four months, then 227, 248 … 353, and 380 for twelve.
int sirka_sumare(int pocetMesicu);
// "leden 2025", "CELKEM" or empty.
QString nadpis_sloupce_sumare(int slot, int rok);

struct RadekTiskuSumare {
    enum Druh { Hodiny, Koruny, SoucetHodiny, SoucetKoruny } druh = Hodiny;
    QString stredisko, vykon; // ".." for -1; the outer lines carry the group's label in `stredisko`
    std::array<QString, 13> hodnoty;
    bool cara = false;        // a rule follows
};

struct TiskSumare {
    std::array<int, 13> sloupce{};
    std::vector<RadekTiskuSumare> radky;
    std::array<QString, 13> hodinyCelkem, korunyCelkem;
};

// The work rows in the chosen order, added up per inner and outer group.
TiskSumare cti_sumar(db::Database &mzdy, const QString &tabulka, const NastaveniSumare &n);

} // namespace payroll::tisky
