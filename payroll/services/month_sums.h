#pragma once
// Sums over the year's payslip tables Listin01..Listin12. A month whose table is missing counts
// 0, and a total within 0.001 of zero is 0. Each sum is one statement; numbers are bound.
#include "payroll/services/context.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

namespace payroll {

// Hodnota of one employee and module over months od..do_ (none when do_ < od).
double soucet_hodnot_listin(db::Database &mzdy, int cislo, int modul, int od, int do_);
double hodnoty_z_listin(db::Database &mzdy, int cislo, int modul, int od, int do_);

// Hodnota over ranges of employees, modules and months, in this or last year's folder.
double zjisti_listin(const KontextMezd &kontext, int pracovnikOd, int pracovnikDo, int modulOd, int modulDo,
                     int mesicOd, int mesicDo, bool minulyRok);

// True when the month has no payslip table or no row in it.
bool is_prazdne_listin(db::Database &mzdy, int mesic);
bool je_nejaka_vyplatni_listina(db::Database &mzdy);

// The employer's social-insurance discount of a month, over the module-70 rows.
struct SlevaSocPoj {
    int pocet = 0;
    int zaklad = 0; // the rows' sum rounded up
    int sleva = 0;  // zaklad x sazba rounded up
};
// sazba: the year's discount as a fraction (proc_sleva_zamestnavatel of the legislation row / 100).
// The month's payslip table must exist.
io::Result<SlevaSocPoj> sleva_socpoj5(db::Database &mzdy, int mesic, double sazba);

} // namespace payroll
