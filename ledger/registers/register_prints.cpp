/*
 * Fills template reports with register data and shows them. The chart comes from a bound query and
 * the cost centres straight from a cursor, while the predefined texts are collected in a list,
 * because the eight key parts have to be cut out of Ucty first. Each preparing function also sets
 * the year as "roro"; the printing functions create a report, prepare it and pass it to the
 * preview with the template's name.
 */
#include "ledger/registers/register_prints.h"

#include "framework/preview/template_reports.h"
#include "ledger/registers/predefined_texts.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"

namespace ledger {

void pripravTiskOsnovy(report::TemplateReport &r, db::Database &ucet, const DotazOsnovy &dotaz, int rok)
{
    // Takes the statement and its parameters from the same DotazOsnovy, so the placeholders and
    // bound values belong together.
    db::Query q = ucet.query(dotaz.sql());
    q.bindAll(dotaz.params);
    report::QuerySource zdroj(q);
    r.setDataSet(QStringLiteral("UctovaOsnova"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
}

void pripravTiskStredisek(report::TemplateReport &r, db::Database &ucet, int rok)
{
    // The index sets the order of the printed rows.
    db::Cursor c(ucet, QStringLiteral("Stredisk"), QStringLiteral("By_Stred"));
    report::CursorSource zdroj(c);
    r.setDataSet(QStringLiteral("Strediska"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
}

void pripravTiskTextu(report::TemplateReport &r, db::Database &ucet, int rok)
{
    // In the order rozloz_ucty returns the parts. Values are matched to names by position, so the
    // three fixed columns and these eight need rows of exactly eleven values in the same order.
    static const QStringList casti{QStringLiteral("MDSU"),  QStringLiteral("MDAU"),  QStringLiteral("MDST"),
                                   QStringLiteral("MDVYK"), QStringLiteral("DALSU"), QStringLiteral("DALAU"),
                                   QStringLiteral("DALST"), QStringLiteral("DALVYK")};
    report::ListSource zdroj(QStringList{QStringLiteral("Pocitadlo"), QStringLiteral("Ucty"), QStringLiteral("Text")}
                             + casti);
    db::Cursor c(ucet, QStringLiteral("Texty"), QStringLiteral("By_Ucty"));
    // An empty table skips the loop and leaves a data set with column names but no rows.
    for (c.first(); !c.eof(); c.next()) {
        const QString ucty = c.value(QStringLiteral("Ucty")).toString();
        QVariantList radek{c.value(QStringLiteral("Pocitadlo")), ucty, c.value(QStringLiteral("Text"))};
        // Parts keep their "*" filling: a key starting "311***" gives 311 and ***.
        for (const QString &cast : rozloz_ucty(ucty))
            radek << cast;
        zdroj.add(radek);
    }
    r.setDataSet(QStringLiteral("Texty"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
}

bool tiskniOsnovu(db::Database &ucet, const DotazOsnovy &dotaz, int rok)
{
    report::TemplateReport r;
    pripravTiskOsnovy(r, ucet, dotaz, rok);
    return framework::ZobrazSablonu(r, QStringLiteral("uc_uctovy_osnova"));
}

bool tiskniStrediska(db::Database &ucet, int rok)
{
    report::TemplateReport r;
    pripravTiskStredisek(r, ucet, rok);
    return framework::ZobrazSablonu(r, QStringLiteral("uc_strediska"));
}

bool tiskniTexty(db::Database &ucet, int rok)
{
    report::TemplateReport r;
    pripravTiskTextu(r, ucet, rok);
    return framework::ZobrazSablonu(r, QStringLiteral("uc_predsazovane_texty"));
}

} // namespace ledger
