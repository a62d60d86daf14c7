#pragma once
// The fixed salaries overview of a run month: per employee the fixed monthly salary and the five
// personal evaluations, each as granted (the note's amount between its first two "*") and as paid.
#include "payroll/tables/month_tables.h"

#include <array>
#include <vector>

namespace payroll::tisky {

struct SlotPlatu {
    double priznano = 0, vyplaceno = 0;
};
using SlotyPlatu = std::array<SlotPlatu, 6>; // 0 the fixed salary, 1-5 the evaluations

struct PlatPracovnika {
    int cislo = 0;
    QString prijmeni, jmeno;
    SlotyPlatu sloty;
    std::array<QString, 6> nazvy; // the evaluations' names from their notes
};

struct PrehledPlatu {
    std::vector<PlatPracovnika> pracovnici; // those with a value off zero
    SlotyPlatu celkem;
    std::array<QString, 6> nazvy; // "stálý měsíční plat:", then the control record's names or the notes'
};

// The number between the note's first two "*"; 0 when there are fewer or it is no number.
double priznana_castka(const QString &poznamka);
// 0 for "ST PLAT", 1-5 for "OS OH n" (a later match wins), -1 for neither.
int slot_platu(const QString &poznamka);

// Module-1 rows grouped by employee in their order; osOhText: the names of evaluations 1-5.
PrehledPlatu prehled_stalych_platu(const std::vector<RadekListiny> &radky, const std::array<QString, 5> &osOhText);

} // namespace payroll::tisky
