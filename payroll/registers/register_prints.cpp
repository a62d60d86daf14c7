/*
 * Fills report templates with calendars, machines or attendance rows and shows them. Each print
 * has two steps: a priprav function sets the data set and variables, then the matching tiskni
 * function passes the report to ZobrazSablonu with the template's name and returns its result. The
 * names set here, such as RPD, Stroje or week1, are what a template can refer to, so a change must
 * be made on both sides.
 */
#include "payroll/registers/register_prints.h"

#include "framework/preview/template_reports.h"
#include "payroll/registers/calendars.h"
#include "platform/report/datasource.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"

#include <QDate>

namespace payroll {

void pripravTiskKalendaru(report::TemplateReport &r, db::Database &mzdy, qint64 jenPocitadlo)
{
    // Each row below must add its values in exactly this order: 3 leading fields, a Fond and Hodin
    // pair for each of 12 months, then HodinRok, 28 in all.
    QStringList pole{QStringLiteral("Pocitadlo"), QStringLiteral("Rok"), QStringLiteral("Nazev")};
    for (int m = 1; m <= 12; ++m)
        pole << QStringLiteral("Fond%1").arg(m) << QStringLiteral("Hodin%1").arg(m);
    pole << QStringLiteral("HodinRok");
    report::ListSource zdroj(pole);
    for (const Kalendar &k : vsechny_kalendare(mzdy)) {
        // 0 keeps all calendars; an unknown Pocitadlo leaves the data set without rows.
        if (jenPocitadlo != 0 && k.pocitadlo != jenPocitadlo)
            continue;
        QVariantList radek{k.pocitadlo, k.rok, k.nazev};
        // Months count from 1, as in the field names, while fondy is indexed from 0.
        for (int m = 1; m <= 12; ++m)
            radek << spoj_fond(k.fondy[std::size_t(m - 1)]) << hodiny_minuty(k.minuty_mesice(m));
        radek << hodiny_minuty(k.minuty_roku());
        zdroj.add(radek);
    }
    r.setDataSet(QStringLiteral("RPD"), zdroj);
}

bool tiskniKalendare(db::Database &mzdy, qint64 jenPocitadlo)
{
    report::TemplateReport r;
    pripravTiskKalendaru(r, mzdy, jenPocitadlo);
    return framework::ZobrazSablonu(r, QStringLiteral("mz_rpd"));
}

void pripravTiskStroju(report::TemplateReport &r, db::Database &mzdy, int rok, const QString &firma)
{
    // Same order as the list in TForm15, so the print follows the screen.
    db::Query q = mzdy.query(QStringLiteral("SELECT * FROM Stroje ORDER BY Stroj, Pocitadlo"));
    report::QuerySource zdroj(q);
    r.setDataSet(QStringLiteral("Stroje"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
    r.setVariable(QStringLiteral("firma"), firma);
}

bool tiskniStroje(db::Database &mzdy, int rok, const QString &firma)
{
    report::TemplateReport r;
    pripravTiskStroju(r, mzdy, rok, firma);
    return framework::ZobrazSablonu(r, QStringLiteral("mz_stroje"));
}

void pripravTiskDochazky(report::TemplateReport &r, db::Database &mzdy, const FiltrDochazky &f, int rok)
{
    // The filter yields both the SQL and its parameters, which have to be bound together before
    // the query is read.
    const DotazDochazky d = dotaz_dochazky(f);
    db::Query q = mzdy.query(d.sql);
    q.bindAll(d.parametry);
    report::QuerySource zdroj(q);
    r.setDataSet(QStringLiteral("Dochazka"), zdroj);
    r.setVariable(QStringLiteral("obdobi"), mesic_slovy(f.mesic) + QLatin1Char(' ') + QString::number(rok));
    // Sets all 31 flags in every month. A day the month lacks, such as 31 April, is an invalid
    // date and gets false; otherwise dayOfWeek counts Monday as 1, so 6 and 7 mark the weekend.
    for (int den = 1; den <= 31; ++den) {
        const QDate datum(rok, f.mesic, den);
        r.setVariable(QStringLiteral("week%1").arg(den), datum.isValid() && datum.dayOfWeek() >= 6);
    }
}

bool tiskniDochazku(db::Database &mzdy, const FiltrDochazky &f, int rok)
{
    report::TemplateReport r;
    pripravTiskDochazky(r, mzdy, f, rok);
    return framework::ZobrazSablonu(r, QStringLiteral("mz_evidence_dochazky"));
}

} // namespace payroll
