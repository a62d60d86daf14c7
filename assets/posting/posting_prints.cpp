/*
 * Lays out two paper documents in the constructors and fills them with rows afterwards, so
 * nactiData has to run before the report is printed. Column names tie the two halves together: a
 * field or expression in the detail band finds its value under the name the list source gave it.
 * The posting document also has title and summary items that start empty, get a name in the
 * constructor and are looked up by that name in nactiData. Its two amount totals live in members
 * which the report's callbacks reset, add to and print.
 */
#include "assets/posting/posting_prints.h"

#include "assets/search/print_parts.h"
#include "framework/base/numbers.h"
#include "platform/report/datasource.h"

#include <cmath>

namespace assets {

namespace {

// Pads with zeros on the left: 22 at width 3 gives 022. A longer number is not cut, so 1234 at
// width 3 stays 1234.
QString cislice(qint64 x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }

// An amount within 0.001 of zero prints as dots, so on a one-sided row the unused side reads as
// empty. The blanks after the dots keep them clear of the right edge where the digits of real
// amounts end.
QString castkaDokladu(double x)
{
    return std::fabs(x) <= 0.001 ? QStringLiteral("...     ") : framework::cislo_na_text(15, 2, x);
}

} // namespace

TForm10::TForm10(const framework::FiremniUdaje &firma, int rok) : m_report(std::make_unique<report::Report>())
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form10"));
    r.setTitle(QStringLiteral("účetní předpis"));
    const double sirka = r.page().printableWidth();
    report::Band &t = r.title(36);
    hlavickaFirmy(t, sirka, firma);
    t.text(0, 22, sirka, 7, QStringLiteral("ÚČETNÍ  PŘEDPIS  PRO  ZÚČTOVÁNÍ  HIM")).center().bold().sized(12);
    t.text(0, 30, 40, 5, QStringLiteral("Rok: %1").arg(rok));
    report::Band &h = r.columnHeader(12);
    h.text(0, 0, 60, 5, QStringLiteral("M Á   D Á T I"));
    h.text(0, 5, 60, 5, QStringLiteral("SU/AU      st   výkon"));
    h.text(62, 5, 15, 5, QStringLiteral("kód")).right();
    h.text(82, 0, 60, 5, QStringLiteral("D  A  L"));
    h.text(82, 5, 60, 5, QStringLiteral("SU/AU      st   výkon"));
    h.text(145, 5, 35, 5, QStringLiteral("jaká hodnota"));
    report::Band &d = r.detail(5);
    // The fixed-pitch font keeps the parts of the account text under each other from row to row;
    // the credit side below uses it for the same reason.
    d.field(0, 0, 60, 5, QStringLiteral("md")).family(QStringLiteral("Courier"));
    d.field(62, 0, 15, 5, QStringLiteral("Kod")).right();
    d.field(82, 0, 60, 5, QStringLiteral("dal")).family(QStringLiteral("Courier"));
    d.field(145, 0, 35, 5, QStringLiteral("Jaka_hodnota"));
    report::Band &s = r.summary(60);
    s.text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    podpisy(s, 15);
    konecStranky(r, sirka);
}

TForm10::~TForm10() = default;

// Turns each prescription row into one printed line. The flag of text_predpisu picks the side:
// false gives the debit account, true the credit account. The four values must stay in the order
// of the column names above them.
void TForm10::nactiData(const std::vector<zuctovani::RadekPredpisu> &predpis)
{
    report::ListSource zdroj({QStringLiteral("md"), QStringLiteral("Kod"), QStringLiteral("dal"), QStringLiteral("Jaka_hodnota")});
    for (const zuctovani::RadekPredpisu &p : predpis)
        zdroj.add({zuctovani::text_predpisu(p, false), p.kod, zuctovani::text_predpisu(p, true), p.jaka_hodnota});
    m_report->setData(zdroj);
}

// The callbacks below capture this and read the totals when the report runs, so the object must
// stay alive and in place until printing ends. The unique_ptr member and the declared destructor
// already keep it from being copied or moved.
TForm6::TForm6(const framework::FiremniUdaje &firma, int rok) : m_report(std::make_unique<report::Report>())
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form6"));
    r.setTitle(QStringLiteral("zúčtování HIM"));
    const double sirka = r.page().printableWidth();
    // Without this reset a second run of the same report, such as a print after a preview, would
    // add its rows to the totals of the first.
    r.onStart([this] { m_md = m_dal = 0; });
    report::Band &t = r.title(44);
    hlavickaFirmy(t, sirka, firma);
    // Empty items with a name are filled by nactiData, which uses the looked-up item at once. A
    // name changed here has to be changed there too.
    t.text(0, 22, sirka, 7, {}).named(QStringLiteral("Nadpis")).center().bold().sized(12);
    t.text(0, 31, 40, 5, QStringLiteral("Rok: %1").arg(rok));
    t.text(45, 31, 60, 5, {}).named(QStringLiteral("Dne"));
    t.text(110, 31, 45, 5, {}).named(QStringLiteral("Mesic"));
    t.text(sirka - 25, 31, 25, 5, {}).named(QStringLiteral("Davka")).right();
    report::Band &h = r.columnHeader(12);
    h.text(0, 5, 32, 5, QStringLiteral("SU / AU  st  výkon"));
    h.text(34, 0, 60, 5, QStringLiteral("z ú č t o v á n o ")).center();
    h.text(34, 5, 30, 5, QStringLiteral("Kč Má dáti")).right();
    h.text(64, 5, 30, 5, QStringLiteral("Kč Dal")).right();
    h.text(97, 5, 50, 5, QStringLiteral("t e x t"));
    h.text(148, 0, 20, 5, QStringLiteral("číslo"));
    h.text(148, 5, 20, 5, QStringLiteral("faktury"));
    h.text(170, 0, 20, 5, QStringLiteral("kalkulační"));
    h.text(170, 5, 20, 5, QStringLiteral("jednotka"));
    report::Band &d = r.detail(5);
    d.expr(0, 0, 32, 5, [](const report::Context &c) {
        const qint64 su = c.value(QStringLiteral("Su")).toLongLong(), au = c.value(QStringLiteral("Au")).toLongLong(),
                     st = c.value(QStringLiteral("St")).toLongLong(), vykon = c.value(QStringLiteral("Vykon")).toLongLong();
        // Su and Au leave dots when zero, while St and Vykon vanish with their separators. Su 551,
        // Au 0, St 2, Vykon 0 gives "551 ...-02"; Su 22, Au 1, St 0, Vykon 5 gives "022/001 005".
        return (su ? cislice(su, 3) : QStringLiteral("...")) + (au ? QLatin1Char('/') + cislice(au, 3) : QStringLiteral(" ..."))
               + (st ? QLatin1Char('-') + cislice(st, 2) : QString()) + (vykon ? QLatin1Char(' ') + cislice(vykon, 3) : QString());
    });
    d.expr(34, 0, 30, 5, [](const report::Context &c) { return castkaDokladu(c.value(QStringLiteral("Kcs_MD")).toDouble()); }).right();
    d.expr(64, 0, 30, 5, [](const report::Context &c) { return castkaDokladu(c.value(QStringLiteral("Kcs_Dal")).toDouble()); }).right();
    d.field(97, 0, 50, 5, QStringLiteral("Text"));
    d.expr(148, 0, 20, 5, [](const report::Context &c) {
        const double cfa = c.value(QStringLiteral("Cfa")).toDouble();
        return cfa == 0 ? QStringLiteral("...") : framework::desetinny_text(cfa);
    });
    d.expr(170, 0, 20, 5, [](const report::Context &c) {
        const qint64 k = c.value(QStringLiteral("Kalk_jed")).toLongLong();
        return k == 0 ? QStringLiteral("...") : QString::number(k);
    });
    // The totals grow as the rows are printed, so they are complete by the time the summary band
    // asks for them.
    d.beforePrint([this](report::Context &c) {
        m_md += c.value(QStringLiteral("Kcs_MD")).toDouble();
        m_dal += c.value(QStringLiteral("Kcs_Dal")).toDouble();
    });
    report::Band &s = r.summary(40);
    s.text(0, 2, 30, 5, QStringLiteral("Součet:")).bold();
    // An expression rather than a fixed text, because the sum is still zero while the layout is
    // being built.
    s.expr(34, 2, 30, 5, [this](const report::Context &) { return framework::cislo_na_text(15, 2, m_md); }).right().bold();
    s.expr(64, 2, 30, 5, [this](const report::Context &) { return framework::cislo_na_text(15, 2, m_dal); }).right().bold();
    s.text(0, 12, sirka / 2, 5, {}).named(QStringLiteral("Zuctovano1"));
    s.text(0, 18, sirka / 2, 5, {}).named(QStringLiteral("Zuctovano2"));
    s.text(0, 27, 60, 5, QStringLiteral("Zúčtoval:"));
    s.text(sirka / 2, 27, 60, 5, QStringLiteral("Schválil:"));
    report::Band &f = r.pageFooter(52);
    f.system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
    podpisy(f, 10);
}

TForm6::~TForm6() = default;

// Writes the heading texts, then fetches the rows of the run one by one by their counters. The
// date and month texts go to both the title and the summary.
void TForm6::nactiData(db::Database &ucet, const zuctovani::Vysledek &v, int mesic, int rok, qint32 doklad)
{
    report::Band &t = *m_report->band(report::BandType::Title);
    t.item(QStringLiteral("Nadpis"))->text = QStringLiteral("ÚČETNÍ  DOKLAD č. %1").arg(doklad);
    const QString dne = QStringLiteral("Zúčtováno dne: ") + v.datum.toString(QStringLiteral("dd.MM.yyyy"));
    // The month is padded to two digits, so March 2024 reads 03/2024.
    const QString vMesici = QStringLiteral("Zúčtováno v měsíci: %1/%2").arg(cislice(mesic, 2)).arg(rok);
    t.item(QStringLiteral("Dne"))->text = dne;
    t.item(QStringLiteral("Mesic"))->text = vMesici;
    t.item(QStringLiteral("Davka"))->text = QStringLiteral("dávka %1").arg(v.davka);
    report::Band &s = *m_report->band(report::BandType::Summary);
    s.item(QStringLiteral("Zuctovano1"))->text = dne;
    s.item(QStringLiteral("Zuctovano2"))->text = vMesici;
    // One list serves as the SELECT columns and as the names of the list source, so position i of
    // the query is position i of the printed row.
    const QStringList pole{QStringLiteral("Su"),     QStringLiteral("Au"),      QStringLiteral("St"),
                           QStringLiteral("Vykon"),  QStringLiteral("Kcs_MD"),  QStringLiteral("Kcs_Dal"),
                           QStringLiteral("Text"),   QStringLiteral("Cfa"),     QStringLiteral("Kalk_jed")};
    report::ListSource zdroj(pole);
    // The statement is prepared once and bound anew for each counter.
    db::Query q = ucet.query(QStringLiteral("SELECT ") + pole.join(QLatin1Char(',')) + QStringLiteral(" FROM Uctovano WHERE Pocitadlo = ?1"));
    // The order of the counters in the result sets the order of the printed lines; the query
    // itself sorts nothing.
    for (const qint64 p : v.pocitadla) {
        q.bindInteger(1, p);
        // A counter that finds no row adds no line, and the loop goes on with the next.
        if (q.next()) {
            QVariantList radek;
            for (int i = 0; i < pole.size(); ++i)
                radek << q.value(i);
            zdroj.add(radek);
        }
        // Needed on both paths, found or not, before the next counter can be bound to the same
        // statement.
        q.reset();
    }
    m_report->setData(zdroj);
}

} // namespace assets
