/*
 * Turns the category table into flat rows of seven strings and lays them out as a printed report.
 * radkyTiskuKategorii reads the records and expands each into rows, and the TForm11 constructor
 * builds the bands without touching data. nactiData then joins the two by filling a list source
 * whose column names are the ones the detail fields ask for. Rows come in three kinds, a group
 * name, a category heading and a text line, and each kind leaves the columns of the others empty.
 */
#include "livestock/registers/categories_print.h"

#include "framework/base/texts.h"
#include "livestock/registers/categories_form.h"
#include "platform/io/clock.h"

namespace livestock {

// Sorting by Cislo puts a group such as 300 directly ahead of its categories 301 to 399, so its
// name works as their heading. Pocitadlo only settles the order of equal numbers.
std::vector<RadekTiskuKategorii> radkyTiskuKategorii(db::Database &zvirata, const Ciselniky &c)
{
    std::vector<RadekTiskuKategorii> radky;
    for (const Kategorie &k : kategorie().select(zvirata, QStringLiteral("SELECT * FROM Kateg ORDER BY Cislo, Pocitadlo"))) {
        // A number divisible by 100 is a group: it prints its name alone, and its accounts and
        // rule texts are skipped.
        if (k.Cislo % 100 == 0) {
            radky.push_back({k.Nazev, {}, {}, {}, {}, {}, {}});
            continue;
        }
        const QString ucty = framework::ZeroPad(k.SU, 3) + QStringLiteral(" / ") + framework::ZeroPad(k.AU, 3)
                             + QStringLiteral("  ") + framework::ZeroPad(k.Vykon, 3);
        // A code outside the known choices leaves the column blank, and the same holds for the
        // kind of records below.
        const QString cena = k.Jaka_cena == 1 ? QStringLiteral("kus") : k.Jaka_cena == 2 ? QStringLiteral("kg") : QString();
        const QString evidence = k.Jaka_evidence == 1   ? QStringLiteral("hromadná")
                                 : k.Jaka_evidence == 2 ? QStringLiteral("položková")
                                 : k.Jaka_evidence == 3 ? QStringLiteral("položková HIM")
                                                        : QString();
        radky.push_back({{}, QString::number(k.Cislo), k.Nazev, ucty, cena, evidence, {}});
        const std::pair<QString, RadkyTextu> bloky[] = {
            {QStringLiteral("Povolené pohyby"), radky_pohybu(k.povolene_pohyby, c)},
            {QStringLiteral("Povoluje se převod do kategorie"), radky_prevodu(k.povolene_prevody, c)},
            {QStringLiteral("Povolené stáje"), radky_staji(k.povolene_staje, c)},
            {QStringLiteral("Převod stáje na účetní středisko"), radky_stredisek(k.prevody_staj_stredisko)}};
        // The heading of a block is printed even when the block has no lines, so a category takes
        // at least five rows. With two movements in the first text and the other three empty it
        // takes seven: 1 + 4 + 2.
        for (const auto &[nadpis, blok] : bloky) {
            radky.push_back({{}, {}, {}, {}, {}, {}, nadpis + QLatin1Char(':')});
            for (const QString &r : blok.radky)
                radky.push_back({{}, {}, {}, {}, {}, {}, QStringLiteral("    ") + r});
        }
    }
    return radky;
}

TForm11::TForm11(const framework::FiremniUdaje &firma, int rok)
    : m_report(std::make_unique<report::Report>())
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form11"));
    r.setTitle(QStringLiteral("povolené kategorie"));
    const double sirka = r.page().printableWidth();
    report::Band &t = r.title(40);
    t.text(0, 0, 110, 5, firma.Adr1).bold();
    t.text(0, 5, 110, 5, firma.Adr2);
    t.text(0, 10, 110, 5, firma.Adr3);
    t.text(0, 15, 110, 5, QStringLiteral("IČ ") + firma.ICO);
    // The clock is read once so that the printed date and time belong to the same moment.
    const QDateTime ted = io::Clock::now();
    t.text(sirka - 50, 0, 50, 5, QStringLiteral("Datum: ") + ted.toString(QStringLiteral("d.M.yyyy"))).right();
    t.text(sirka - 50, 5, 50, 5, QStringLiteral("Čas: ") + ted.toString(QStringLiteral("HH:mm"))).right();
    t.text(sirka - 50, 10, 50, 5, QStringLiteral("Rok: %1").arg(rok)).right();
    t.text(0, 26, sirka, 7, QStringLiteral("POVOLENÉ  KATEGORIE  ZVÍŘAT")).center().bold().sized(12);
    report::Band &h = r.columnHeader(6);
    h.text(0, 0, 15, 5, QStringLiteral("číslo"));
    h.text(15, 0, 65, 5, QStringLiteral("název"));
    h.text(80, 0, 35, 5, QStringLiteral("SU / AU  výkon"));
    h.text(115, 0, 20, 5, QStringLiteral("cena za"));
    h.text(135, 0, 40, 5, QStringLiteral("evidence"));
    // The fields of this band overlap on purpose: Skupina covers the place of Cislo and Nazev, and
    // Text runs across everything from Nazev on. This stays legible only while a row fills the
    // columns of one kind.
    report::Band &d = r.detail(5);
    d.field(0, 0, 80, 5, QStringLiteral("Skupina")).bold();
    d.field(0, 0, 15, 5, QStringLiteral("Cislo"));
    d.field(15, 0, 65, 5, QStringLiteral("Nazev"));
    d.field(80, 0, 35, 5, QStringLiteral("Ucty"));
    d.field(115, 0, 20, 5, QStringLiteral("Cena"));
    d.field(135, 0, 40, 5, QStringLiteral("Evidence"));
    d.field(15, 0, sirka - 15, 5, QStringLiteral("Text"));
    r.summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
}

TForm11::~TForm11() = default;

void TForm11::nactiData(db::Database &zvirata, const Ciselniky &c)
{
    // These names must match those given to the detail fields in the constructor, and the values
    // added below must keep the same order.
    m_zdroj = std::make_unique<report::ListSource>(QStringList{QStringLiteral("Skupina"), QStringLiteral("Cislo"),
                                                               QStringLiteral("Nazev"), QStringLiteral("Ucty"),
                                                               QStringLiteral("Cena"), QStringLiteral("Evidence"),
                                                               QStringLiteral("Text")});
    for (const RadekTiskuKategorii &r : radkyTiskuKategorii(zvirata, c))
        m_zdroj->add({r.skupina, r.cislo, r.nazev, r.ucty, r.cena, r.evidence, r.text});
    m_report->setData(*m_zdroj);
}

} // namespace livestock
