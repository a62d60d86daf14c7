#pragma once
// Per-employee values: sickness days, holiday averages, weekly hours, the name/value store
// `karty` and the insurer's code.
#include "platform/db/db.h"

#include <QString>

namespace payroll {

// Calendar days of sickness from the year's gross-wage rows of module 4 (rules until 2008): the
// period in Text characters 6-13 ("ddmmddmm"), ending in the payroll year; only the days in the
// row's own month count. A period whose last day is never reached counts 0.
int kalendarni_dny_nemoci_2008(db::Database &mzdy, int cislo, int rokMezd);
int dny_obdobi_nemoci_2008(const QString &text, int mesic, int rokMezd); // one row
// Calendar days of the employee's compensation records (Nahrady).
int kalendarni_dny_nemoci(db::Database &mzdy, int cislo);

// Daily (1) or hourly (2) holiday average valid in a month: Pdov<D|H> with last year's fourth
// quarter in months 1-3 and this year's quarters 1-3 after; 0 for an unknown employee; -1 when
// not available (another kind, a month outside 1-12, a failing read).
double prumer_na_dovolenou(db::Database &mzdy, int cislo, int druh, int mesic);

// The employee's weekly working hours; 0 for an unknown employee.
double zjisti_tpd(db::Database &mzdy, int cislo);

// An empty value removes the row (or adds none).
void UlozHodnotu(db::Database &mzdy, int cislo, const QString &id, const QString &hodnota);
QString ZjistiHodnotu(db::Database &mzdy, int cislo, const QString &id); // trimmed; empty when absent

// The insurer's code kod_zp from Zdr_poj, trimmed; empty when absent.
QString zp_kod(db::Database &mzdy, int cisloZP);

} // namespace payroll
