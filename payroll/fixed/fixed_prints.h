#pragma once
// The print of the fixed items (mz_fixni_polozky): every item with its employee and column name.
#include "platform/db/db.h"

namespace report {
class TemplateReport;
}

namespace payroll {

QString dotazTiskuFixnich();
void pripravTiskFixnich(report::TemplateReport &r, db::Database &mzdy, int rok, const QString &firma);
bool tiskniFixniPolozky(db::Database &mzdy, int rok, const QString &firma);

} // namespace payroll
