#pragma once
// The element mapping: which payslip columns the recomputation sums into each element, one
// `Atributy2` row per element.
#include "platform/db/db.h"

#include <QString>

#include <utility>

namespace payroll::hlaseni {

// Inserts the rows of the elements that have none, in their fixed order, with their module and
// no columns; existing rows are left as they are. Returns how many were made.
int zalozMapovani(db::Database &mzdy);

// The list joined with the attribute register of the templates folder, attached as `sablony`.
QString dotazMapovani();
inline const QString kAliasSablon = QStringLiteral("sablony");

} // namespace payroll::hlaseni
