/*
 * Lays out the printed list of parameter rows and hands the finished report back to the caller,
 * who owns it. The bands are defined first: title, column headings, a group on jaky_vykaz, the
 * detail row, the closing line and the page footer. The rows are then copied into a list source
 * whose field names are the ones the detail band and its beforePrint hook ask for, so a renamed
 * field has to change in both places.
 */
#include "ledger/legacy_statements/parameter_print.h"

#include "platform/report/datasource.h"

namespace ledger::legacy {

std::unique_ptr<report::Report> TForm122(const std::vector<RadekParametru> &radky, Tabulka tabulka,
                                         const framework::Firma &firma)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("TForm122"));
    r->setTitle(QStringLiteral("parametry pro sestavení výkazů"));
    const double sirka = r->page().printableWidth();

    report::Band &t = r->title(34);
    t.system(0, 0, 50, 5, report::System::Date, QStringLiteral("Datum: "));
    t.system(0, 5, 50, 5, report::System::Time, QStringLiteral("Čas: "));
    t.text(0, 10, 50, 5, QStringLiteral("Rok: %1").arg(firma.rok)).named(QStringLiteral("lbRok"));
    t.text(sirka - 80, 0, 80, 5, firma.udaje.Adr1).right().bold();
    t.text(sirka - 80, 5, 80, 5, firma.udaje.Adr2).right();
    t.text(sirka - 80, 10, 80, 5, firma.udaje.Adr3).right();
    // One right-aligned text: a number in a box of its own ran over the label.
    t.text(sirka - 80, 15, 80, 5, QStringLiteral("IČ  ") + firma.udaje.ICO).right();
    t.text(0, 21, sirka, 7, QStringLiteral("PARAMETRY  PRO  SESTAVENÍ  VYKAZŮ")).center().bold().sized(12);
    t.text(0, 28, sirka, 5, popisSestavy(tabulka)).center().named(QStringLiteral("lbOrganizace"));

    // Columns: statement, line, parameter, text, designation.
    const double x[] = {0, 24, 38, 98, 168};
    // The last column takes what is left of the printable width after 168, so the page has to be
    // wider than that.
    const double w[] = {24, 14, 60, 70, sirka - 168};
    report::Band &h = r->columnHeader(6);
    const char *nadpisy[] = {"výkaz", "řádek", "parametr pro sestavení výkazu", "text na řádku", "označení"};
    for (int i = 0; i < 5; ++i)
        h.text(x[i], 0, w[i], 5, QString::fromUtf8(nadpisy[i])).bold();
    h.line(0, 5.5, sirka, 5.5);

    report::Group &g = r->group(QStringLiteral("jaky_vykaz"), 0, 2);
    g.footer->line(0, 1, sirka, 1);

    report::Band &d = r->detail(5);
    d.field(x[0], 0, w[0], 5, QStringLiteral("jaky_vykaz"));
    d.text(x[1], 0, w[1], 5, {}).named(QStringLiteral("lbRadek")).right();
    d.field(x[2], 0, w[2], 5, QStringLiteral("parametr"));
    d.field(x[3], 0, w[3], 5, QStringLiteral("text"));
    d.field(x[4], 0, w[4], 5, QStringLiteral("oznaceni"));
    d.beforePrint([](report::Context &c) {
        c.setText(QStringLiteral("lbRadek"), c.value(QStringLiteral("radek")).toString() + QLatin1Char('.'));
    });

    r->summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r->pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();

    // The names fix the order of the values in add() below. That order differs from the printed
    // columns, which find their values by name.
    report::ListSource zdroj({QStringLiteral("jaky_vykaz"), QStringLiteral("radek"), QStringLiteral("oznaceni"),
                              QStringLiteral("text"), QStringLiteral("parametr")});
    for (const RadekParametru &p : radky)
        zdroj.add({p.jaky_vykaz, p.Radek, p.Oznaceni, p.Text, p.Parametr});
    r->setData(zdroj);
    return r;
}

} // namespace ledger::legacy
