/*
 * Builds the printable accounting document of one posting run. doklad reads the journal rows
 * listed in the run's result into a list source, then describes the bands of the report. The
 * callbacks given to the bands work later, when the report is printed: the detail band adds up the
 * totals, and the group header and summary read them. The two public functions differ only in the
 * mechanizace flag, which changes the titles, swaps one column and drops the group headings.
 */
#include "payroll/posting/posting_document.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "platform/report/datasource.h"

#include <cmath>

namespace payroll {

namespace {

// Pads to at least sirka digits: 7 at width 3 gives 007, while 1234 stays whole.
QString cislice(qint64 x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }
// Two decimals after a decimal comma, blank digit groups, as the program writes its amounts.
QString sCarkou(double x) { return framework::cislo_na_text(15, 2, x).replace(QLatin1Char('.'), QLatin1Char(',')); }
// Amounts within 0.001 of zero print as dots in the rows; the totals call sCarkou directly and so
// print a zero as a number.
QString castka(double x) { return std::fabs(x) <= 0.001 ? QStringLiteral("...     ") : sCarkou(x); }
// Index 5 is the first character of the three-character code that the detail band prints; a Puvod
// with 301 there gives 3. A shorter Puvod yields a null character, which has no heading.
QChar skupina(const QString &puvod) { return puvod.size() > 5 ? puvod.at(5) : QChar(); }

// Running state of one printout; radku also tells the group header whether a row has been printed
// yet.
struct Soucty {
    double md = 0, dal = 0;
    int radku = 0;
};

} // namespace

QString nadpis_skupiny(QChar cislice)
{
    switch (cislice.unicode()) {
    case '1': return QStringLiteral("nákladové  mzdy");
    case '2': return QStringLiteral("dávky");
    case '3': return QStringLiteral("srážky");
    case '4': return QStringLiteral("sociální  pojištění nákladové");
    case '5': return QStringLiteral("zdravotní  pojištění nákladové");
    case '9': return QStringLiteral("Sociální pojištění - 1/2 náhrad a slevy");
    default: return {};
    }
}

namespace {

std::unique_ptr<report::Report> doklad(db::Database &ucet, const framework::Firma &firma, const zuctovani_mezd::Vysledek &v,
                                       const QString &mesic, bool mechanizace)
{
    // The order matters: the values are copied by position, and Datum_Zuctovani must stay at index
    // 10, where q.date reads it.
    const QStringList pole{QStringLiteral("Pocitadlo"), QStringLiteral("Puvod"), QStringLiteral("Doklad"),
                           QStringLiteral("Su"),        QStringLiteral("Au"),    QStringLiteral("St"),
                           QStringLiteral("Vykon"),     QStringLiteral("Kcs_MD"), QStringLiteral("Kcs_Dal"),
                           QStringLiteral("Text"),      QStringLiteral("Datum_Zuctovani"), QStringLiteral("Nj1")};
    report::ListSource zdroj(pole);
    QDate posledni;
    // The rows the run appended, found by their counters: rows another program appended meanwhile are not the run's.
    for (const qint64 pocitadlo : v.pocitadla) {
        db::Query q = ucet.query(QStringLiteral("SELECT ") + pole.join(QLatin1Char(','))
                                 + QStringLiteral(" FROM Uctovano WHERE Pocitadlo = ?1"));
        q.bindInteger(1, pocitadlo);
        // A row no longer in the journal is left out of the document, and the rest still prints.
        if (!q.next())
            continue;
        QVariantList radek;
        for (int i = 0; i < pole.size(); ++i)
            radek << q.value(i);
        // Ends up as the date of the last row found; with no rows it stays invalid and the summary
        // leaves the date blank.
        posledni = q.date(10);
        zdroj.add(radek);
    }

    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(mechanizace ? QStringLiteral("Form65") : QStringLiteral("Form37"));
    r->setTitle(mechanizace ? QStringLiteral("účetní doklad mechanizace") : QStringLiteral("účetní doklad mzdy"));
    r->page().landscape = true;
    // Taken after the page is turned to landscape, so that the widths below follow that
    // orientation.
    const double sirka = r->page().printableWidth();
    const int m = mesic.trimmed().toInt();
    const QString obdobi = mesic.trimmed() + QLatin1Char('/') + QString::number(firma.rok);
    framework::titulniPas(*r, sirka, firma.udaje,
                              (mechanizace ? QStringLiteral("ÚČETNÍ  DOKLAD  -  zúčtování mechanizace  -  ")
                                          : QStringLiteral("ÚČETNÍ  DOKLAD  -  zúčtování mezd  -  "))
                                  + framework::nazev_mesice(m, firma.rok),
                              QStringLiteral("dávka  ") + QString::number(v.davka), firma.rok);
    // Shared ownership, because the band callbacks hold it after doklad has returned.
    auto soucty = std::make_shared<Soucty>();

    // The left edges 0, 22, 38, 62, 100, 130 and 164 come back in the detail band, and 100 and 130
    // in the summary, so a column has to be moved in all of them together.
    report::Band &h = r->columnHeader(12);
    h.text(0, 0, 20, 5, QStringLiteral("položka"));
    h.text(0, 5, 20, 5, QStringLiteral("účetnictví"));
    h.text(22, 0, 14, 5, mechanizace ? QStringLiteral("natur.jed. 1") : QStringLiteral("kód"));
    h.text(22, 5, 14, 5, mechanizace ? QStringLiteral("(hodiny)") : QStringLiteral("původu"));
    h.text(38, 0, 22, 5, QStringLiteral("číslo"));
    h.text(38, 5, 22, 5, QStringLiteral("úč.dokladu"));
    h.text(62, 5, 36, 5, QStringLiteral("SU / AU  st  výkon"));
    h.text(100, 0, 60, 5, QStringLiteral("z ú č t o v á n o ")).center();
    h.text(100, 5, 30, 5, QStringLiteral("Kč Má dáti")).right();
    h.text(130, 5, 30, 5, QStringLiteral("Kč Dal")).right();
    h.text(164, 5, 60, 5, QStringLiteral("t e x t"));

    // A heading whenever the first digit of the origin code changes; another digit keeps the last heading.
    auto nadpis = std::make_shared<QString>();
    if (!mechanizace) {
    // Starts with empty totals and no remembered heading, so nothing from an earlier pass gets
    // into the sums.
    r->onStart([soucty, nadpis] {
        *soucty = {};
        nadpis->clear();
    });
    // Rows are not sorted by code, so a heading can come back: digits 1, 3, 1 make three groups.
    report::Group &g = r->group([](const report::Row &row) { return QVariant(skupina(row.value(QStringLiteral("Puvod")).toString())); }, 9);
    g.header->line(0, 1, sirka, 1).name = QStringLiteral("oddelovac");
    g.header->expr(0, 3, 120, 5, [nadpis](const report::Context &c) {
        // Digit 3 followed by 7 prints the heading of 3 again; an unlisted digit in the first
        // group prints an empty one.
        const QString n = nadpis_skupiny(skupina(c.value(QStringLiteral("Puvod")).toString()));
        if (!n.isEmpty())
            *nadpis = n;
        return *nadpis;
    }).bold();
    // Hides the line above the first heading: radku is still 0 there, as only the detail band
    // raises it.
    g.header->beforePrint([soucty](report::Context &c) {
        if (report::Item *oddelovac = c.item(QStringLiteral("oddelovac")))
            oddelovac->visible = soucty->radku > 0;
    });
    }

    report::Band &d = r->detail(5);
    auto cislo = [](const report::Context &c, const char *p) { return c.value(QString::fromLatin1(p)).toLongLong(); };
    d.field(0, 0, 20, 5, QStringLiteral("Pocitadlo"));
    // The same place holds the hours from Nj1, with dots for zero, or the three characters of
    // Puvod from index 5.
    if (mechanizace)
        d.expr(22, 0, 14, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Nj1")).toDouble()); }).right();
    else
        d.expr(22, 0, 14, 5, [](const report::Context &c) { return c.value(QStringLiteral("Puvod")).toString().mid(5, 3); });
    d.field(38, 0, 22, 5, QStringLiteral("Doklad"));
    d.expr(62, 0, 36, 5, [cislo](const report::Context &c) {
        // SU 331, AU 7, centre 5 and performance 12 print as 331/007-05 012. A zero SU or AU shows
        // dots, while a zero centre or performance is left out.
        const qint64 su = cislo(c, "Su"), au = cislo(c, "Au"), st = cislo(c, "St"), vykon = cislo(c, "Vykon");
        return (su ? cislice(su, 3) : QStringLiteral("...")) + (au ? QLatin1Char('/') + cislice(au, 3) : QStringLiteral(" ..."))
               + (st ? QLatin1Char('-') + cislice(st, 2) : QString()) + (vykon ? QLatin1Char(' ') + cislice(vykon, 3) : QString());
    });
    d.expr(100, 0, 30, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Kcs_MD")).toDouble()); }).right();
    d.expr(130, 0, 30, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Kcs_Dal")).toDouble()); }).right();
    d.field(164, 0, 70, 5, QStringLiteral("Text"));
    // Adds the stored values, not the printed texts, so amounts shown as dots still count in the
    // totals.
    d.beforePrint([soucty](report::Context &c) {
        soucty->md += c.value(QStringLiteral("Kcs_MD")).toDouble();
        soucty->dal += c.value(QStringLiteral("Kcs_Dal")).toDouble();
        ++soucty->radku;
    });

    report::Band &s = r->summary(40);
    s.text(62, 2, 36, 5, QStringLiteral("Součet:")).bold();
    // Evaluated when the summary prints, after the rows have been added; a plain text here would
    // be fixed while the report is being built, with the totals still 0.
    s.expr(100, 2, 30, 5, [soucty](const report::Context &) { return sCarkou(soucty->md); }).right().bold();
    s.expr(130, 2, 30, 5, [soucty](const report::Context &) { return sCarkou(soucty->dal); }).right().bold();
    // Can be a fixed text, since the rows were read above and the date is already known.
    s.text(0, 12, sirka / 2, 5, QStringLiteral("Zúčtováno dne: ") + (posledni.isValid() ? posledni.toString(QStringLiteral("d.M.yyyy")) : QString()));
    s.text(0, 18, sirka / 2, 5, QStringLiteral("Zúčtováno v měsíci:  ") + obdobi);
    s.text(0, 27, 60, 5, QStringLiteral("Zúčtoval:"));
    s.text(sirka / 2, 27, 60, 5, QStringLiteral("Schválil:"));
    framework::patickaStranky(*r, sirka, QStringLiteral("Konec stránky: "));
    r->setData(zdroj);
    return r;
}

} // namespace

std::unique_ptr<report::Report> ucetni_doklad_mzdy(db::Database &ucet, const framework::Firma &firma,
                                                  const zuctovani_mezd::Vysledek &v, const QString &mesic)
{
    return doklad(ucet, firma, v, mesic, false);
}

std::unique_ptr<report::Report> ucetni_doklad_mechanizace(db::Database &ucet, const framework::Firma &firma,
                                                         const zuctovani_mezd::Vysledek &v, const QString &mesic)
{
    return doklad(ucet, firma, v, mesic, true);
}

} // namespace payroll
