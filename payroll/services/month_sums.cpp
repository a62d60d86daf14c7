/*
 * Sums and checks the monthly payslip tables, one table per month. The range sums share
 * soucetPresMesice, which joins the existing months into one statement and counts missing ones as
 * nothing, so a year in progress can be summed. sleva_socpoj5 works on a single month and reports
 * a missing table as a failure, because a discount of 0 would look like a valid result.
 */
#include "payroll/services/month_sums.h"

#include "payroll/tables/month_tables.h"

#include <QStringList>

#include <cmath>

namespace payroll {

namespace {

// Adding and subtracting amounts in floating point can leave a tiny remainder; up to 0.001 either
// way becomes an exact 0, so callers can compare with it.
double bezDrobnych(double castka)
{
    return std::fabs(castka) <= 0.001 ? 0.0 : castka;
}

// One UNION ALL over the months od..do_ whose table exists; `podminka` names bound parameters.
double soucetPresMesice(db::Database &d, int od, int do_, const QString &podminka, const QVariantMap &parametry)
{
    QStringList casti;
    // The range is cut to 1 to 12, and a reversed one gives no parts and thus 0.
    for (int m = std::max(od, 1); m <= std::min(do_, 12); ++m)
        if (d.tableExists(listina(m)))
            casti << QStringLiteral("SELECT SUM(Hodnota) AS s FROM %1 WHERE %2").arg(listina(m), podminka);
    if (casti.isEmpty())
        return 0.0;
    // A month without matching rows yields a NULL sum, which TOTAL passes over. All parts use the
    // same parameter names, so each value is bound once.
    const QVariant v = d.scalar(QStringLiteral("SELECT TOTAL(s) FROM (%1)").arg(casti.join(QStringLiteral(" UNION ALL "))),
                                parametry);
    return bezDrobnych(v.toDouble());
}

} // namespace

double soucet_hodnot_listin(db::Database &mzdy, int cislo, int modul, int od, int do_)
{
    return soucetPresMesice(mzdy, od, do_, QStringLiteral("Cislo_pracovnika = :c AND Modul = :m"),
                            {{QStringLiteral("c"), cislo}, {QStringLiteral("m"), modul}});
}

double hodnoty_z_listin(db::Database &mzdy, int cislo, int modul, int od, int do_)
{
    return soucet_hodnot_listin(mzdy, cislo, modul, od, do_);
}

double zjisti_listin(const KontextMezd &kontext, int pracovnikOd, int pracovnikDo, int modulOd, int modulDo,
                     int mesicOd, int mesicDo, bool minulyRok)
{
    const QString slozka = minulyRok ? kontext.mzdyMinulyRok : kontext.mzdy;
    // Last year's folder may not exist, so the database is opened just when there is one;
    // otherwise the sum is 0.
    if (mesicDo < mesicOd || slozka.isEmpty() || !db::Database::existsIn(slozka))
        return 0.0;
    db::Database d(slozka);
    // The months choose the tables and are also compared with the Mesic column, so a row counts
    // just when its own month lies in the range.
    return soucetPresMesice(d, mesicOd, mesicDo,
                            QStringLiteral("Cislo_pracovnika >= :po AND Cislo_pracovnika <= :pd AND Modul >= :mo "
                                           "AND Modul <= :md AND Mesic >= :so AND Mesic <= :sd"),
                            {{QStringLiteral("po"), pracovnikOd}, {QStringLiteral("pd"), pracovnikDo},
                             {QStringLiteral("mo"), modulOd}, {QStringLiteral("md"), modulDo},
                             {QStringLiteral("so"), mesicOd}, {QStringLiteral("sd"), mesicDo}});
}

bool is_prazdne_listin(db::Database &mzdy, int mesic)
{
    // The order matters: rows are counted after the table is known to exist.
    return !mzdy.tableExists(listina(mesic)) || mzdy.rowCount(listina(mesic)) == 0;
}

bool je_nejaka_vyplatni_listina(db::Database &mzdy)
{
    for (int m = 1; m <= 12; ++m)
        if (mzdy.tableExists(listina(m)))
            return true;
    return false;
}

io::Result<SlevaSocPoj> sleva_socpoj5(db::Database &mzdy, int mesic, double sazba)
{
    if (!mzdy.tableExists(listina(mesic)))
        return io::Result<SlevaSocPoj>::failure(QStringLiteral("Chybí výplatní listina %1.").arg(listina(mesic)));
    // An aggregate without GROUP BY returns one row even for an empty table, so front() has
    // something to read.
    const auto radky = mzdy.select(
        QStringLiteral("SELECT TOTAL(Hodnota) AS Soucet, COUNT(*) AS Pocet FROM %1 WHERE Modul = 70").arg(listina(mesic)));
    // Up to whole crowns; the tolerance keeps a sum stored as 3001.0000000001 at 3001.
    const auto nahoru = [](double x) { return int(std::ceil(x - 1e-9)); };
    SlevaSocPoj s;
    s.pocet = radky.front().value(QStringLiteral("Pocet")).toInt();
    s.zaklad = nahoru(radky.front().value(QStringLiteral("Soucet")).toDouble());
    // The discount is taken from the base already rounded up: a sum of 3000.20 gives base 3001,
    // and at a rate of 0.05 the product 150.05 becomes 151.
    s.sleva = nahoru(s.zaklad * sazba);
    return s;
}

} // namespace payroll
