/*
 * Works out the days and the base behind the minimum health insurance of an employee's month. One
 * function sums the month's compensation days by employee, one counts the days outside the
 * employment, and the last reduces the minimum wage by a number of excluded days.
 */
#include "payroll/payslip/health.h"

#include "framework/base/calendar.h"

#include <algorithm>

namespace payroll {

NahradyMesice nahrady_mesice(db::Database &mzdy, int mesic)
{
    NahradyMesice n;
    if (!mzdy.tableExists(QStringLiteral("Nahrady")))
        return n;
    // Kinds 0 and 1: sickness and quarantine; care and maternity leave the minimum base alone.
    db::Query q = mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Id_hrube, Vyloucene_dny FROM Nahrady "
                                            "WHERE Mesic = :m AND Typ_nahrady IN (0, 1)"));
    q.bind(QStringLiteral("m"), mesic);
    while (q.next()) {
        // Several records of one employee in the month add up.
        n.vylouceneDny[int(q.integer(0))] += int(q.integer(2));
        n.nemocRadky.insert(q.integer(1));
    }
    return n;
}

int dny_mimo_pomer(int rok, int mesic, const QDate &od, const QDate &do_)
{
    const QDate prvni(rok, mesic, 1), posledni = prvni.addMonths(1).addDays(-1);
    int dny = 0;
    // A start on the 10th gives 9 days. A start after the month is cut to the first day of the
    // next one, which gives the whole month.
    if (od.isValid() && framework::den_skaly(od) > 0 && od > prvni)
        dny += int(prvni.daysTo(std::min(od, posledni.addDays(1))));
    // An end on the 20th of a 30-day month gives 10 days. An end before the month is cut to the
    // last day of the previous one, again the whole month.
    if (do_.isValid() && framework::den_skaly(do_) > 0 && do_ < posledni)
        dny += int(std::max(do_, prvni.addDays(-1)).daysTo(posledni));
    return std::min(dny, int(prvni.daysInMonth()));
}

qint64 minimalni_zaklad_mesice(int minimalniMzda, int dnuMesice, int vylouceno)
{
    const qint64 dny = std::max(0, dnuMesice - vylouceno);
    if (dnuMesice <= 0)
        return 0;
    // Adding dnuMesice - 1 before the division rounds up: 22400 with 20 of 30 days left is
    // 14933.33 and gives 14934.
    return (qint64(minimalniMzda) * dny + dnuMesice - 1) / dnuMesice;
}

} // namespace payroll
