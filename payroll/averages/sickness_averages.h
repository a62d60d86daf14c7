#pragma once
// The daily average for sickness compensations: the earnings of the twelve months before the
// chosen month over their calendar days less the days that do not count, optionally stored as the
// month's Prum_nemoc_<M> on the cards.
#include "payroll/averages/vacation_averages.h"
#include "payroll/services/context.h"

#include <QDate>

#include <functional>

namespace payroll {

struct MesicObdobi {
    int rok = 0, mesic = 0;
};
// M .. 12 of the previous year, then 1 .. M - 1 of the payroll year.
std::array<MesicObdobi, 12> referencni_obdobi(int mesic, int rokMezd);
// "Měsíce: 5, 6, 7" for the period's months of one year.
QString mesice_roku(const std::array<MesicObdobi, 12> &obdobi, int rok);
QString nadpis_prumeru_na_nemoc(int mesic, int rokMezd);

// Calendar days of the month within the employment (an invalid date is open), 0 when none.
int dny_pomeru_v_mesici(const QDate &od, const QDate &do_, int rok, int mesic);
// The employment began by the end of the month; no start counts as 1 January of the year before
// the payroll year.
bool byl_v_pomeru(const QDate &od, int rok, int mesic, int rokMezd);
// Days of the sickness period in the text of a benefit row (days and months at characters 6-13)
// that fall into month `mesic` of year `rok`, the year of the period's last day.
int dny_nemoci_v_mesici(const QString &poznamka, int mesic, int rok);

struct ZadaniPrumeruNaNemoc {
    int mesic = 1;
    QSet<int> sloupceLoni;        // ticked module-1 columns of the previous year
    QSet<int> sloupceLetos;       // ticked module-1 columns of the payroll year
    QSet<int> sloupceLetosModul3; // ticked module-3 columns (in-kind wage counts into the base)
    FiltrKaret filtr;
    bool zapsat = false;          // store into Prum_nemoc_<mesic>
    std::function<void(int krok, int celkem)> prubeh; // one step per card
};

struct PrumerNaNemoc {
    int cislo = 0, cisloLoni = 0;
    QString prijmeni, jmeno;
    std::array<double, 12> zaklady{};
    std::array<int, 12> dny{};
    double zaklad = 0;
    qint16 kalendarniDny = 0;
    double denni = 0;
};

// The refusal of the column choice, or empty: a previous year's list with lines needs a tick, the
// payroll year's list too unless the month is January.
QString kontrola_sloupcu_nemoc(int mesic, int rokMezd, int radkuLoni, int vybranoLoni, int vybranoLetos);

// "V roce <y> neexistuje měsíc <m>\n" for every reference month without its payslip table.
QString chybejici_mesice_nemoc(const KontextMezd &kontext, int mesic);

// Rows of the report in card order; an employee without any base gets none (and 0 when storing).
std::vector<PrumerNaNemoc> spocitej_prumery_na_nemoc(const KontextMezd &kontext, const ZadaniPrumeruNaNemoc &z);

} // namespace payroll
