/*
 * Prints the fixed items through a report template: one query supplies the rows, and the year and
 * company name go in as variables. tiskniFixniPolozky builds the report, has pripravTiskFixnich
 * fill it and then shows it.
 */
#include "payroll/fixed/fixed_prints.h"

#include "framework/preview/template_reports.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"

namespace payroll {

// The left joins keep an item whose employee has no card or whose column is not in Ridici; it
// prints with those names blank instead of dropping out.
QString dotazTiskuFixnich()
{
    // One name per column: a column listed twice in Ridici must not print its items twice.
    return QStringLiteral(
        "SELECT F.CISLO_PRACOVNIKA, O.PRIJMENI, O.JMENO, F.SLOUPEC, R.TEXT, F.KCS, F.UCET, F.KOD_BANKY, F.VARIABILNI, "
        "F.KONSTANTNI, F.SPECIFICKY FROM FIXNI f "
        "LEFT JOIN OS_KARTY O ON O.CISLO = F.CISLO_PRACOVNIKA "
        "LEFT JOIN (SELECT SLOUPEC, MIN(TEXT) AS TEXT FROM RIDICI GROUP BY SLOUPEC) R ON R.SLOUPEC = F.SLOUPEC "
        "ORDER BY F.SLOUPEC, O.PRIJMENI, O.JMENO");
}

void pripravTiskFixnich(report::TemplateReport &r, db::Database &mzdy, int rok, const QString &firma)
{
    db::Query q = mzdy.query(dotazTiskuFixnich());
    report::QuerySource zdroj(q);
    r.setDataSet(QStringLiteral("FixniPolozky"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
    r.setVariable(QStringLiteral("firma"), firma);
}

bool tiskniFixniPolozky(db::Database &mzdy, int rok, const QString &firma)
{
    report::TemplateReport r;
    pripravTiskFixnich(r, mzdy, rok, firma);
    return framework::ZobrazSablonu(r, QStringLiteral("mz_fixni_polozky"));
}

} // namespace payroll
