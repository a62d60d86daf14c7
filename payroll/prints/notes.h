#pragma once
// Readers of the notes (Poznamka) the pay computation writes on payslip rows.
#include <QString>

namespace payroll::tisky {

// The number in characters od..od+delka-1 (1-based) of a note; a text that is no number is 0.
double cislo_z_poznamky(const QString &poznamka, int od, int delka);

// Module 89 "indikace pracovníka": the daily holiday average (characters 90-94) and the second
// average (95-99).
double denni_prumer(const QString &poznamka89);
double druhy_prumer(const QString &poznamka89);

// Module 1 personal evaluation: its own name (characters 17-36, blanks trimmed).
QString nazev_ohodnoceni(const QString &poznamka);
// The item text of a payslip: a personal evaluation's name in place of "osobní ohodnocení n".
QString text_polozky(const QString &coJeTo, const QString &poznamka);

} // namespace payroll::tisky
