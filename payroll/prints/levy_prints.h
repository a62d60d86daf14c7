#pragma once
// The prints of the levies, the minimum levy test and the fixed salaries: the template mz_odvody
// over TForm172's figures, the levy print TForm116 over the test's work table, and TForm54.
#include "payroll/prints/fixed_salaries.h"
#include "payroll/prints/levies_report.h"
#include "payroll/prints/report_frame.h"
#include "platform/db/db.h"

#include <memory>

namespace report {
class Report;
class TemplateReport;
} // namespace report

namespace payroll {

// The data sets "odvody_zp", "narok_na_slevu" and the variables of mz_odvody.
void pripravOdvody(report::TemplateReport &r, const TForm172 &f, int rok, const QString &aktivniFirma);

namespace tisky {

// "minimální odvody zdravotního pojištění", 265 x 297 mm, over the rows of the work table.
std::unique_ptr<report::Report> tisk_minimalnich_odvodu(db::Database &mzdy, const QString &tabulka, const HlavickaTisku &h);
// "přehled stálých platů", A4.
std::unique_ptr<report::Report> tisk_stalych_platu(const PrehledPlatu &p, const HlavickaTisku &h);

} // namespace tisky
} // namespace payroll
