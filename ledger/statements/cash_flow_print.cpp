/*
 * Lays out the printed cash-flow statement and loads it with the rows of a work table. The
 * constructor does the whole job: it sets up the bands, registers a callback that fills the detail
 * band from the current row, and last runs the query and hands its rows to the report. The caller
 * then takes the finished report from report().
 */
#include "ledger/statements/cash_flow_print.h"

#include "ledger/statements/statement_inputs.h"
#include "platform/db/sql.h"
#include "platform/report/dbsource.h"

namespace ledger::statements {

TForm114::TForm114(db::Database &ucet, const QString &tabulka, const framework::FiremniUdaje &firma, int rok,
                   int mesic)
    : m_report(std::make_unique<report::Report>(QStringLiteral("QuickRep1")))
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form114"));
    r.setTitle(QStringLiteral("peněžní tok"));
    r.setPeriod(rok, mesic, mesic);
    // Right-hand positions derive from this width. With 190, the amount column would start at 158
    // and the text column would be 126 wide.
    const double sirka = r.page().printableWidth();

    report::Band &titul = r.title(40);
    titul.text(0, 0, 110, 5, firma.Adr1).bold();
    titul.text(0, 5, 110, 5, firma.Adr2);
    titul.text(0, 10, 110, 5, firma.Adr3);
    titul.text(0, 15, 110, 5, QStringLiteral("IČ ") + firma.ICO);
    titul.system(sirka - 50, 0, 50, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    titul.system(sirka - 50, 5, 50, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    titul.text(sirka - 50, 10, 50, 5, QStringLiteral("Rok: %1").arg(rok)).right();
    titul.text(0, 24, sirka, 7, QStringLiteral("PŘEHLED  O  PENĚŽNÍCH  TOCÍCH")).center().bold().sized(12);
    titul.text(0, 31, sirka, 5, QStringLiteral("stav k ") + posledniDen(rok, mesic)).center();

    // Columns: row number, label, text, amount.
    const double xOzn = 12, xText = 32, xKcs = sirka - 32;
    report::Band &hlava = r.columnHeader(8);
    hlava.text(0, 1, xOzn, 5, QStringLiteral("řádek")).bold();
    hlava.text(xOzn, 1, xText - xOzn, 5, QStringLiteral("označení")).bold();
    hlava.text(xText, 1, xKcs - xText, 5, QStringLiteral("t e x t")).bold();
    hlava.text(xKcs, 1, sirka - xKcs, 5, QStringLiteral("Kč")).bold().right();
    hlava.line(0, 7, sirka, 7);

    // Each side on a page of its own; its header and footer take no room.
    report::Group &strana = r.group(QStringLiteral("strana"), 0, 0);
    strana.header->newPage();

    // Texts are 4 high and the rules lie at 4.3, so a rule falls between the text and the end of
    // the 4.6 band.
    report::Band &radek = r.detail(4.6);
    radek.text(0, 0, xOzn, 4, {}).named(QStringLiteral("Cislo")).sized(8);
    radek.text(xOzn, 0, xText - xOzn, 4, {}).named(QStringLiteral("Oznaceni")).sized(8);
    radek.text(xText, 0, xKcs - xText, 4, {}).named(QStringLiteral("Text")).sized(8);
    radek.text(xKcs, 0, sirka - xKcs, 4, {}).named(QStringLiteral("Kcs")).right().sized(8);
    radek.line(xOzn, 4.3, sirka, 4.3).named(QStringLiteral("MalaCara"));
    radek.line(0, 4.3, sirka, 4.3, 0.6).named(QStringLiteral("VelkaCara"));
    radek.beforePrint([](report::Context &c) {
        const QString oznaceni = c.value(QStringLiteral("oznaceni")).toString();
        // oznaceni packs two columns into one string: the first two characters are the row number,
        // and the label starts at the tenth. "01", seven more characters and "A.1." print as "01:"
        // and "A.1.". A blank value gives no number, which avoids a lone colon.
        c.setText(QStringLiteral("Cislo"), oznaceni.trimmed().isEmpty() ? QString() : oznaceni.left(2) + QLatin1Char(':'));
        c.setText(QStringLiteral("Oznaceni"), oznaceni.mid(9, 10));
        c.setText(QStringLiteral("Text"), c.value(QStringLiteral("text")).toString());
        c.setText(QStringLiteral("Kcs"), c.value(QStringLiteral("Kcs")).toString());
        // Both flags are set for each row, so a rule shown under one row doesn't carry over to the
        // next.
        c.item(QStringLiteral("MalaCara"))->visible = c.value(QStringLiteral("mala_cara")).toBool();
        c.item(QStringLiteral("VelkaCara"))->visible = c.value(QStringLiteral("velka_cara")).toBool();
    });

    r.summary(10).text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r.pageFooter(6).system(0, 0, sirka, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();

    // Pocitadlo alone sets the order, so the rows of one strana have to be numbered in sequence to
    // stay together on their page.
    db::Sql sql(QStringLiteral("SELECT strana, oznaceni, text, Kcs, mala_cara, velka_cara FROM "));
    sql.name(tabulka).add(QStringLiteral(" ORDER BY Pocitadlo"));
    db::Query q = sql.query(ucet);
    // q and zdroj are locals that end with the constructor, so setData has to take the rows during
    // the call.
    report::QuerySource zdroj(q);
    r.setData(zdroj);
}

} // namespace ledger::statements
