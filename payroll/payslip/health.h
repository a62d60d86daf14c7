#pragma once
// What the pay run needs beyond the card and the gross wages for the law's health and tax figures:
// the month's sickness and quarantine compensations of the compensation register, and the minimum
// health base of an employee's month.
#include "platform/db/db.h"

#include <QDate>

#include <map>
#include <set>

namespace payroll {

struct NahradyMesice {
    std::map<int, int> vylouceneDny; // employee -> calendar days of sickness and quarantine in the month
    std::set<qint64> nemocRadky;     // gross-wage rows (Pocitadlo) that are the compensation of them
};
// The compensation records of the month (none without the register).
NahradyMesice nahrady_mesice(db::Database &mzdy, int mesic);

// Calendar days of the month before the employment's start and after its end.
int dny_mimo_pomer(int rok, int mesic, const QDate &od, const QDate &do_);

// The minimum health base less its share of the excluded calendar days (Act 592/1992 § 3(5)),
// rounded up to whole crowns; nil for a month excluded whole.
qint64 minimalni_zaklad_mesice(int minimalniMzda, int dnuMesice, int vylouceno);

} // namespace payroll
