/*
 * Builds the printed accounting document for a posting just saved. Rows of the provisional journal
 * are read into an in-memory list first, so the page layout works on that list and no longer on
 * the database. The bands are then described with closures that run when the report is printed:
 * the detail band adds its amounts to a shared total, and the summary band prints that total. The
 * caller supplies the number of rows to skip, which has to be counted before the posting appends
 * its own.
 */
#include "invoicing/posting/posting_print.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "ledger/journal/journal.h"
#include "platform/report/datasource.h"

#include <cmath>

namespace invoicing {

namespace {

// Pads with leading zeros to at least sirka digits: 21 with width 3 gives "021". A longer number
// is not cut.
QString cislice(qint64 x, int sirka)
{
    return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0'));
}

QString castka(double x)
{
    return x == 0 ? QStringLiteral("...     ") : framework::cislo_na_text(15, 2, x);
}

// Running totals shared by the closures of the report. The date is the one of the row printed
// last.
struct Soucty {
    double md = 0, dal = 0;
    QDate datum;
};

} // namespace

std::unique_ptr<report::Report> ucetni_doklad_faktur(db::Database &faktury, const framework::Firma &firma,
                                                     const QString &titulek, const QString &mesic, qint64 puvodniDelka)
{
    const QStringList pole{QStringLiteral("Su"),     QStringLiteral("Au"),   QStringLiteral("St"),
                           QStringLiteral("Vykon"),  QStringLiteral("Kcs_MD"), QStringLiteral("Kcs_Dal"),
                           QStringLiteral("Text"),   QStringLiteral("Cfa"),  QStringLiteral("Datum_Zuctovani")};
    report::ListSource zdroj(pole);
    // Without the table the list stays empty, and the report still comes out with its headings and
    // a zero sum shown as dots.
    if (faktury.tableExists(ledger::tabulkaUctovano())) {
        // The table has no index: a row's record number is its place in the order of appending.
        db::Query q = faktury.query(QStringLiteral("SELECT ") + pole.join(QLatin1Char(','))
                                    + QStringLiteral(" FROM Uctovano ORDER BY Pocitadlo LIMIT -1 OFFSET ?1"));
        // With 7 rows held before the posting, OFFSET 7 makes the eighth row the first one
        // printed. LIMIT -1 means no limit and is there because OFFSET needs a LIMIT before it.
        q.bindInteger(1, puvodniDelka);
        while (q.next()) {
            QVariantList radek;
            // The values are added in the order of pole, which is also the SELECT order, so
            // position i matches field name i.
            for (int i = 0; i < pole.size(); ++i)
                radek << q.value(i);
            zdroj.add(radek);
        }
    }

    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("Form9"));
    r->setTitle(QStringLiteral("účetní doklad"));
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, firma.udaje, titulek, QString(), firma.rok);
    // Held by shared_ptr because the closures run after this function has returned.
    auto soucty = std::make_shared<Soucty>();
    // Clears the totals at each start; otherwise a second run of the same report would add to the
    // sums of the first.
    r->onStart([soucty] { *soucty = {}; });

    report::Band &h = r->columnHeader(12);
    h.text(0, 5, 34, 5, QStringLiteral("SU / AU  st  výkon"));
    h.text(36, 0, 60, 5, QStringLiteral("z ú č t o v á n o ")).center();
    h.text(36, 5, 30, 5, QStringLiteral("Kč Má dáti")).right();
    h.text(66, 5, 30, 5, QStringLiteral("Kč Dal")).right();
    h.text(100, 5, 60, 5, QStringLiteral("t e x t"));
    h.text(162, 0, 24, 5, QStringLiteral("číslo"));
    h.text(162, 5, 24, 5, QStringLiteral("faktury"));

    report::Band &d = r->detail(5);
    auto cislo = [](const report::Context &c, const char *p) { return c.value(QString::fromLatin1(p)).toLongLong(); };
    // Su 343 with Au 21 prints "343/021"; Su 604 with Au 0 and Vykon 1 prints "604 ... 001". A
    // zero St or Vykon is left out, while a zero Su or Au shows dots.
    d.expr(0, 0, 34, 5, [cislo](const report::Context &c) {
        const qint64 su = cislo(c, "Su"), au = cislo(c, "Au"), st = cislo(c, "St"), vykon = cislo(c, "Vykon");
        return (su ? cislice(su, 3) : QStringLiteral("...")) + (au ? QLatin1Char('/') + cislice(au, 3) : QStringLiteral(" ..."))
               + (st ? QLatin1Char('-') + cislice(st, 2) : QString()) + (vykon ? QLatin1Char(' ') + cislice(vykon, 3) : QString());
    });
    d.expr(36, 0, 30, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Kcs_MD")).toDouble()); }).right();
    d.expr(66, 0, 30, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Kcs_Dal")).toDouble()); }).right();
    d.field(100, 0, 60, 5, QStringLiteral("Text"));
    d.expr(162, 0, 24, 5, [](const report::Context &c) {
        const double cfa = c.value(QStringLiteral("Cfa")).toDouble();
        return cfa == 0 ? QStringLiteral("...") : QString::number(cfa, 'f', 0);
    });
    // Adds up the raw amounts, not the formatted texts.
    d.beforePrint([soucty](report::Context &c) {
        soucty->md += c.value(QStringLiteral("Kcs_MD")).toDouble();
        soucty->dal += c.value(QStringLiteral("Kcs_Dal")).toDouble();
        soucty->datum = c.value(QStringLiteral("Datum_Zuctovani")).toDate();
    });

    report::Band &s = r->summary(40);
    s.text(0, 2, 34, 5, QStringLiteral("Součet:")).bold();
    s.expr(36, 2, 30, 5, [soucty](const report::Context &) { return castka(soucty->md); }).right().bold();
    s.expr(66, 2, 30, 5, [soucty](const report::Context &) { return castka(soucty->dal); }).right().bold();
    // With no rows the date is invalid and its text empty, so just the label is printed.
    s.expr(0, 12, sirka / 2, 5, [soucty](const report::Context &) {
        return QStringLiteral("Zúčtováno dne: ") + soucty->datum.toString(QStringLiteral("d.M.yyyy"));
    });
    s.text(0, 18, sirka / 2, 5, mesic);
    s.text(0, 27, 60, 5, QStringLiteral("Zúčtoval:"));
    s.text(sirka / 2, 27, 60, 5, QStringLiteral("Schválil:"));
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    r->setData(zdroj);
    return r;
}

} // namespace invoicing
