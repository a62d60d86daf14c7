#pragma once
// Template prints of the payroll registers: work calendars (mz_rpd), machines (mz_stroje) and the
// attendance sheet (mz_evidence_dochazky). Each "priprav" fills a report a test can lay out.
#include "payroll/registers/attendance.h"
#include "platform/db/db.h"

namespace report {
class TemplateReport;
}

namespace payroll {

// All calendars, or only the one of that Pocitadlo.
void pripravTiskKalendaru(report::TemplateReport &r, db::Database &mzdy, qint64 jenPocitadlo = 0);
bool tiskniKalendare(db::Database &mzdy, qint64 jenPocitadlo = 0);

void pripravTiskStroju(report::TemplateReport &r, db::Database &mzdy, int rok, const QString &firma);
bool tiskniStroje(db::Database &mzdy, int rok, const QString &firma);

// The rows of the attendance list as filtered, for the month of the payroll year.
void pripravTiskDochazky(report::TemplateReport &r, db::Database &mzdy, const FiltrDochazky &f, int rok);
bool tiskniDochazku(db::Database &mzdy, const FiltrDochazky &f, int rok);

} // namespace payroll
