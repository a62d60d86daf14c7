/*
 * Builds the landscape accounting document of one posting run from the journal. The rows above the
 * counter noted before the run are read into a list while the report is being built, and the bands
 * then draw from that list. The totals are shared by three steps that must come in order: the
 * start clears them, each detail row adds to them and the summary prints them. The helpers at the
 * top turn zero and near-zero values into dots, so that empty columns are easy to tell from real
 * amounts.
 */
#include "inventory/monthend/stock_posting_print.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "platform/report/datasource.h"

#include <cmath>

namespace inventory {

namespace {

// Pads with zeros on the left, so 5 in width 3 gives "005"; a longer number is not cut.
QString cislice(qint64 x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }

// The tolerance catches remainders of binary arithmetic: 0.0004 prints as dots, while 0.01 and
// -0.01 print as amounts.
QString castka(double x) { return std::fabs(x) <= 0.001 ? QStringLiteral("...     ") : framework::cislo_na_text(15, 2, x); }

// A tighter limit than for money, because units may have three decimals: 0.001 must still print.
QString jednotky(double x) { return std::fabs(x) <= 0.0001 ? QStringLiteral("...") : QString::number(x); }

// The totals live with the report: reset when it starts, summed as rows print.
struct Soucty {
    double md = 0, dal = 0;
};

} // namespace

std::unique_ptr<report::Report> ucetni_doklad_zasoby(db::Database &ucet, const framework::Firma &firma,
                                                     const zuctovani_zasob::Vysledek &v, const QString &mesic,
                                                     bool spolecnyDoklad)
{
    // One list serves as the SELECT columns and as the names the bands ask for. The order matters
    // too: Datum_Zuctovani has to stay at index 12, where the loop reads the date.
    const QStringList pole{QStringLiteral("Su"),  QStringLiteral("Au"),       QStringLiteral("St"),
                           QStringLiteral("Vykon"), QStringLiteral("Kcs_MD"), QStringLiteral("Kcs_Dal"),
                           QStringLiteral("Text"), QStringLiteral("Nj1"),     QStringLiteral("Nj2"),
                           QStringLiteral("Kalk_jed"), QStringLiteral("Doklad"), QStringLiteral("Pocitadlo"),
                           QStringLiteral("Datum_Zuctovani")};
    report::ListSource zdroj(pole);
    QDate posledni;
    db::Query q = ucet.query(QStringLiteral("SELECT ") + pole.join(QLatin1Char(','))
                             + QStringLiteral(" FROM Uctovano WHERE Pocitadlo > ?1 ORDER BY Pocitadlo"));
    // With posledniPred 120, for example, the document starts at row 121.
    q.bindInteger(1, v.posledniPred);
    while (q.next()) {
        QVariantList radek;
        for (int i = 0; i < pole.size(); ++i)
            radek << q.value(i);
        // Rows come by rising counter, so the date of the last one remains. Without rows it stays
        // a null date, which prints as empty text.
        posledni = q.date(12);
        zdroj.add(radek);
    }

    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("Form13"));
    r->setTitle(QStringLiteral("účetní doklad zásoby"));
    r->page().landscape = true; // eleven columns
    const double sirka = r->page().printableWidth();
    const QString obdobi = mesic.trimmed() + QLatin1Char('/') + QString::number(firma.rok);
    framework::titulniPas(*r, sirka, firma.udaje, QStringLiteral("ÚČETNÍ  DOKLAD  -  zúčtování zásob ") + obdobi,
                              zuctovani_zasob::text_davky(spolecnyDoklad, v.davka), firma.rok);
    // Held by shared_ptr because the callbacks below run after this function has returned, and all
    // of them must see the same sums.
    auto soucty = std::make_shared<Soucty>();
    r->onStart([soucty] { *soucty = {}; });

    // Two lines of headings, at 0 and 5. The horizontal positions are repeated by hand in the
    // detail band, and those of the two amounts in the summary as well, so a column has to be
    // moved in each of them.
    report::Band &h = r->columnHeader(12);
    h.text(0, 5, 32, 5, QStringLiteral("SU / AU  st  výkon"));
    h.text(34, 0, 60, 5, QStringLiteral("z ú č t o v á n o ")).center();
    h.text(34, 5, 30, 5, QStringLiteral("Kč Má dáti")).right();
    h.text(64, 5, 30, 5, QStringLiteral("Kč Dal")).right();
    h.text(97, 5, 40, 5, QStringLiteral("t e x t"));
    h.text(138, 5, 30, 5, QStringLiteral("NJ1 / NJ2"));
    h.text(170, 0, 20, 5, QStringLiteral("kalkulační"));
    h.text(170, 5, 20, 5, QStringLiteral("jednotka"));
    h.text(192, 0, 20, 5, QStringLiteral("číslo"));
    h.text(192, 5, 20, 5, QStringLiteral("úč.dokladu"));
    h.text(214, 0, 20, 5, QStringLiteral("položka"));
    h.text(214, 5, 20, 5, QStringLiteral("účetnictví"));

    report::Band &d = r->detail(5);
    auto cislo = [](const report::Context &c, const char *p) { return c.value(QString::fromLatin1(p)).toLongLong(); };
    // Account 501, analytic 1, centre 1 and performance 5 give "501/001-01 005"; with only 501 set
    // the result is "501 ...". A null column converts to 0 and is treated as not set.
    d.expr(0, 0, 32, 5, [cislo](const report::Context &c) {
        const qint64 su = cislo(c, "Su"), au = cislo(c, "Au"), st = cislo(c, "St"), vykon = cislo(c, "Vykon");
        return (su ? cislice(su, 3) : QStringLiteral("...")) + (au ? QLatin1Char('/') + cislice(au, 3) : QStringLiteral(" ..."))
               + (st ? QLatin1Char('-') + cislice(st, 2) : QString()) + (vykon ? QLatin1Char(' ') + cislice(vykon, 3) : QString());
    });
    d.expr(34, 0, 30, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Kcs_MD")).toDouble()); }).right();
    d.expr(64, 0, 30, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Kcs_Dal")).toDouble()); }).right();
    d.field(97, 0, 40, 5, QStringLiteral("Text"));
    d.expr(138, 0, 30, 5, [](const report::Context &c) {
        return jednotky(c.value(QStringLiteral("Nj1")).toDouble()) + QStringLiteral(" / ")
               + jednotky(c.value(QStringLiteral("Nj2")).toDouble());
    });
    d.expr(170, 0, 20, 5, [cislo](const report::Context &c) {
        const qint64 k = cislo(c, "Kalk_jed");
        return k == 0 ? QStringLiteral("...") : QString::number(k);
    });
    d.field(192, 0, 20, 5, QStringLiteral("Doklad"));
    d.field(214, 0, 20, 5, QStringLiteral("Pocitadlo"));
    // Adds the stored values, not the printed text, so an amount shown as dots still counts.
    d.beforePrint([soucty](report::Context &c) {
        soucty->md += c.value(QStringLiteral("Kcs_MD")).toDouble();
        soucty->dal += c.value(QStringLiteral("Kcs_Dal")).toDouble();
    });

    report::Band &s = r->summary(40);
    s.text(0, 2, 30, 5, QStringLiteral("Součet:")).bold();
    // An expression, since the sums are known only once the rows have printed; a plain text would
    // be fixed now, at zero.
    s.expr(34, 2, 30, 5, [soucty](const report::Context &) { return framework::cislo_na_text(15, 2, soucty->md); }).right().bold();
    s.expr(64, 2, 30, 5, [soucty](const report::Context &) { return framework::cislo_na_text(15, 2, soucty->dal); }).right().bold();
    s.text(0, 12, sirka / 2, 5, QStringLiteral("Zúčtováno dne: ") + posledni.toString(QStringLiteral("d.M.yyyy")));
    s.text(0, 18, sirka / 2, 5, QStringLiteral("Zúčtováno v měsíci:  ") + obdobi);
    s.text(0, 27, 60, 5, QStringLiteral("Zúčtoval:"));
    s.text(sirka / 2, 27, 60, 5, QStringLiteral("Schválil:"));
    framework::patickaStranky(*r, sirka, QStringLiteral("Konec stránky: "));
    r->setData(zdroj);
    return r;
}

} // namespace inventory
