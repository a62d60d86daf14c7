/*
 * Prints the closing protocol as a report grouped by block and paragraph. The constructor first
 * lays out the bands in stavba(), then loads the summed rows of the table Protokol and hands them
 * to the report. The bands find their values by the column names given to the list source, so
 * those names have to match on both sides. Headings that depend on the current row are set by
 * callbacks at print time.
 */
#include "ledger/yearend/protocol_print.h"

#include "framework/base/numbers.h"
#include "platform/io/clock.h"

namespace ledger::yearend {

TForm80::TForm80(db::Database &ucet, const VstupProtokolu &vstup) : m_v(vstup)
{
    m_report = std::make_unique<report::Report>();
    m_report->setFormName(QStringLiteral("Form80"));
    m_report->setTitle(QStringLiteral("roční uzávěrka"));
    stavba();
    report::ListSource zdroj({QStringLiteral("Blok"), QStringLiteral("Odstavec"), QStringLiteral("Uctovy_predpis"),
                              QStringLiteral("SQL_Kcs")});
    // Without the table the source stays empty and the report gets no detail rows.
    if (ucet.tableExists(QStringLiteral("Protokol"))) {
        // Equal prescriptions within a paragraph merge into one line, so 100 and 50 print as 150.
        // The sorting keeps the rows of a block and of a paragraph together, which the group bands
        // need, and the column order must match that of the list source.
        db::Query q = ucet.query(QStringLiteral(
            "SELECT Blok, Odstavec, Uctovy_predpis, sum(Kcs) AS SQL_Kcs FROM Protokol "
            "GROUP BY Blok, Odstavec, Uctovy_predpis ORDER BY Blok, Odstavec, Uctovy_predpis"));
        while (q.next())
            zdroj.add({q.integer(0), q.integer(1), q.text(2), q.number(3)});
    }
    m_report->setData(zdroj);
}

TForm80::~TForm80() = default;

void TForm80::stavba()
{
    report::Report &r = *m_report;
    const double sirka = r.page().printableWidth();
    const QString rok = QString::number(m_v.rok);
    // The clock is read once, so the printed date and time belong to the same moment even around
    // midnight.
    const QDateTime ted = io::Clock::now();

    auto &titul = r.title(52);
    titul.text(0, 0, 100, 5, m_v.firma.Adr1).bold();
    titul.text(0, 5, 100, 5, m_v.firma.Adr2);
    titul.text(0, 10, 100, 5, m_v.firma.Adr3);
    titul.text(0, 15, 100, 5, QStringLiteral("IČ ") + m_v.firma.ICO);
    titul.text(sirka - 60, 0, 60, 5, QStringLiteral("Datum: ") + ted.date().toString(QStringLiteral("d.M.yyyy"))).right();
    titul.text(sirka - 60, 5, 60, 5, QStringLiteral("Čas: ") + ted.time().toString(QStringLiteral("hh:mm"))).right();
    titul.text(sirka - 60, 10, 60, 5, QStringLiteral("Rok: ") + rok).right();
    titul.text(0, 24, sirka, 7, QStringLiteral("PROTOKOL  O  UZAVŘENÍ  (OTEVŘENÍ)  ÚČETNÍ  KNIHY")).bold().sized(12).center();
    titul.text(0, 31, sirka, 6, QStringLiteral("KONCEM  ROKU")).bold().center();
    titul.text(0, 40, sirka, 5, m_v.vysledek).named(QStringLiteral("lbVysledek")).center();

    auto &sloupce = r.columnHeader(8);
    sloupce.text(0, 1, 40, 5, QStringLiteral("účtovaná částka v Kč")).right();
    sloupce.text(50, 1, 120, 5, QStringLiteral("ú  č  e  t  n  í        p  ř  e  d  p  i  s"));
    sloupce.line(0, 7, sirka, 7);

    const QString datum = QStringLiteral("%1.%2.%3").arg(m_v.datumPoc.day()).arg(m_v.datumPoc.month()).arg(m_v.datumPoc.year());
    auto &blok = r.group(QStringLiteral("Blok"), 9, 0);
    blok.header->text(0, 2, sirka, 6, {}).named(QStringLiteral("Nadpis")).bold();
    // The texts are captured by value because the callback runs during printing, when the locals
    // of stavba() are gone.
    blok.header->beforePrint([rok, datum](report::Context &c) {
        c.setText(QStringLiteral("Nadpis"), c.value(QStringLiteral("Blok")).toInt() == 1
                                                ? QStringLiteral("1. UZAVŘENÍ  ÚČETNÍ  KNIHY  ZA  ROK  ") + rok
                                                : QStringLiteral("2. OTEVŘENÍ  ÚČETNÍ  KNIHY  K  ") + datum);
    });

    // Stays empty when no account changes, and the paragraph heading below uses that to decide
    // whether it shows at all. Two changes A and B are listed as <<A>> and <<B>> on one line.
    QString zmeny;
    if (!m_v.zmenyUctu.isEmpty()) {
        zmeny = QStringLiteral("Mění se účty:") + QStringLiteral("  ");
        for (const QString &l : m_v.zmenyUctu)
            zmeny += QStringLiteral("  <<") + l + QStringLiteral(">>  ");
    }
    auto &odstavec = r.group(QStringLiteral("Odstavec"), 7, 3);
    odstavec.header->text(5, 1, sirka - 5, 5, {}).named(QStringLiteral("Nadpis")).stretched();
    // Paragraphs 1 to 4 take a fixed heading with the year. The opening entries, paragraph 5, show
    // the list of changed accounts, or hide the heading when there is none.
    odstavec.header->beforePrint([rok, zmeny](report::Context &c) {
        static const char *const nadpisy[] = {"1.1. Uzavření nákladových účtů za rok ", "1.2. Uzavření výnosových účtů za rok ",
                                              "1.3. Uzavření hospodářského výsledku za rok ",
                                              "1.4. Uzavření ostatních majetkových účtů za rok "};
        const int o = c.value(QStringLiteral("Odstavec")).toInt();
        // The range check also guards the array, whose index is one less than the paragraph
        // number.
        if (o >= 1 && o <= 4)
            c.setText(QStringLiteral("Nadpis"), QString::fromUtf8(nadpisy[o - 1]) + rok);
        else if (!zmeny.isEmpty())
            c.setText(QStringLiteral("Nadpis"), zmeny);
        else
            c.hide();
    });
    odstavec.footer->line(0, 1.5, sirka, 1.5);

    auto &detail = r.detail(5);
    // Two decimals and a fixed-pitch font set flush right keep the decimal places of the amounts
    // under each other.
    detail.expr(0, 0, 40, 5, [](const report::Context &c) {
        return framework::cislo_na_text(15, 2, c.value(QStringLiteral("SQL_Kcs")).toDouble());
    }).family(QStringLiteral("Courier New")).right();
    // The stored texts have equal length, so the fixed-pitch font lines up the debit and credit
    // accounts as two columns.
    detail.field(50, 0, 120, 5, QStringLiteral("Uctovy_predpis")).family(QStringLiteral("Courier New"));

    r.summary(10).text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r.pageFooter(6).system(0, 0, sirka, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
}

} // namespace ledger::yearend
