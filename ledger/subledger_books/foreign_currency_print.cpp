/*
 * Lays out the printed overview of foreign-currency postings and hands back a report ready for
 * preview. priprav builds a new report on each call: heading texts come from its second argument,
 * rows from the data source. Plain columns are bound to fields, while date, account, amounts and
 * invoice are empty named cells that a callback fills for each row, replacing zeros with dots. The
 * report stays in m_report, so the returned reference holds until the next call.
 */
#include "ledger/subledger_books/foreign_currency_print.h"

#include "framework/base/numbers.h"

#include <cmath>

namespace ledger::subledger_books {

namespace {

const QString kNic = QStringLiteral("...    ");

// Pads with zeros to mist digits: nuly(5, 3) gives "005". A longer number is not cut.
QString nuly(int n, int mist)
{
    return QStringLiteral("%1").arg(n, mist, 10, QLatin1Char('0'));
}

// A NULL reads as 0, so the side on which nothing was posted prints as dots. The amount 0 of an
// unreadable mark does the same.
QString castka(const report::Context &c, const char *pole)
{
    const double v = c.value(QString::fromLatin1(pole)).toDouble();
    return std::fabs(v) <= 0.001 ? kNic : framework::cislo_na_text(0, 2, v);
}

} // namespace

// Returns three parts, one for each cell of the account column. The separator belongs to its
// number and disappears with it: 221, 5, 0 gives "221", "/005" and dots.
QStringList ucet_cizi_meny(int su, int au, int st)
{
    return {su == 0 ? kNic : nuly(su, 3), au == 0 ? kNic : QLatin1Char('/') + nuly(au, 3),
            st == 0 ? kNic : QLatin1Char('-') + nuly(st, 2)};
}

// radky is only referenced by the caller's promise: it has to stay alive for as long as the report
// is previewed, as btTiskClick sees to.
report::Report &TForm78::priprav(report::DataSource &radky, const TiskCiziMeny &v)
{
    m_report = std::make_unique<report::Report>();
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form78"));
    r.setTitle(QStringLiteral("cizí měna"));
    r.page().width = 300;
    r.page().length = 297;
    const double sirka = r.page().printableWidth();

    report::Band &t = r.title(36);
    t.text(0, 0, 90, 5, v.firma.Adr1).bold();
    t.text(0, 5, 90, 5, v.firma.Adr2);
    t.text(0, 10, 90, 5, v.firma.Adr3);
    t.text(0, 15, 8, 5, QStringLiteral("IČ"));
    t.text(8, 15, 60, 5, v.firma.ICO);
    t.system(sirka - 50, 0, 50, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 50, 5, 50, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(sirka - 50, 10, 50, 5, QStringLiteral("Rok: %1").arg(v.rok)).right();
    t.text(sirka / 2 - 70, 2, 140, 8, QStringLiteral("ZÚČTOVÁNÍ  CIZÍ  MĚNY")).center().bold().sized(12);
    t.text(0, 23, sirka, 5, v.omezeni).named(QStringLiteral("lbOmezeni"));
    t.text(0, 29, sirka, 5, QStringLiteral("Třídění: ") + v.trideni).named(QStringLiteral("lbTrideni"));

    // Left edges: month, item, batch, document, date, account, currency, debit, credit, invoice, text.
    const double x[] = {0, 10, 28, 40, 60, 82, 118, 140, 172, 204, 232, sirka};
    report::Band &h = r.columnHeader(12);
    // Writes a two-line heading over column i. The last entry of x is the right edge and no
    // column, so x[i + 1] exists for i up to 10.
    auto dva = [&](int i, const QString &a, const QString &b) {
        h.text(x[i], 0, x[i + 1] - x[i], 5, a).center();
        h.text(x[i], 5, x[i + 1] - x[i], 5, b).center();
    };
    dva(0, QStringLiteral("mě-"), QStringLiteral("síc"));
    dva(1, QStringLiteral("polož-"), QStringLiteral("ka"));
    dva(2, QString(), QStringLiteral("dávka"));
    dva(3, QStringLiteral("číslo"), QStringLiteral("dokladu"));
    dva(4, QStringLiteral("datum"), QStringLiteral("zúčtování"));
    dva(5, QStringLiteral("zúčtovací předpis"), QStringLiteral("SU/ AU-st"));
    dva(6, QString(), QStringLiteral("měna"));
    // One caption spans debit and credit, from 140 to 204, with the two column names below it.
    h.text(x[7], 0, x[9] - x[7], 5, QStringLiteral("zúčtováno v zadané měně")).center();
    h.text(x[7], 5, x[8] - x[7], 5, QStringLiteral("M Á   D Á T I")).right();
    h.text(x[8], 5, x[9] - x[8], 5, QStringLiteral("D AL")).right();
    dva(9, QStringLiteral("číslo"), QStringLiteral("faktury"));
    h.text(x[10] + 2, 2, x[11] - x[10] - 2, 5, QStringLiteral("t  e  x  t"));
    h.line(0, 11.5, sirka, 11.5);

    // Right-aligned cells end 2 short of the next column, so that neighbouring numbers do not
    // touch. Cells made with text() are filled in beforePrint and found by name; the others take
    // their field directly.
    report::Band &d = r.detail(5);
    d.field(x[0], 0, x[1] - x[0] - 2, 5, QStringLiteral("Mesic_zuctovani")).right();
    d.field(x[1], 0, x[2] - x[1] - 2, 5, QStringLiteral("Pocitadlo")).right();
    d.field(x[2], 0, x[3] - x[2] - 2, 5, QStringLiteral("Davka")).right();
    d.field(x[3], 0, x[4] - x[3] - 2, 5, QStringLiteral("Doklad")).right();
    d.text(x[4], 0, x[5] - x[4] - 2, 5, {}).named(QStringLiteral("Datum")).right();
    // The account's three parts share the column from 82 to 118: they start at 84, 94 and 106, and
    // the last ends at 116.
    d.text(x[5] + 2, 0, 10, 5, {}).named(QStringLiteral("Su"));
    d.text(x[5] + 12, 0, 12, 5, {}).named(QStringLiteral("Au"));
    d.text(x[5] + 24, 0, 10, 5, {}).named(QStringLiteral("St"));
    d.field(x[6], 0, x[7] - x[6], 5, QStringLiteral("Mena"));
    d.text(x[7], 0, x[8] - x[7] - 2, 5, {}).named(QStringLiteral("Md")).right();
    d.text(x[8], 0, x[9] - x[8] - 2, 5, {}).named(QStringLiteral("Dal")).right();
    d.text(x[9], 0, x[10] - x[9] - 2, 5, {}).named(QStringLiteral("Cfa")).right();
    d.field(x[10] + 2, 0, x[11] - x[10] - 2, 5, QStringLiteral("Text"));
    // Runs for each row before it is printed. The names passed to setText must match those given
    // with named() above.
    d.beforePrint([](report::Context &c) {
        const QDate datum = c.value(QStringLiteral("Datum_Zuctovani")).toDate();
        // A missing date leaves the cell empty instead of printing dots.
        c.setText(QStringLiteral("Datum"), datum.isValid() ? datum.toString(QStringLiteral("d.M.yyyy")) : QString());
        const QStringList ucet = ucet_cizi_meny(c.value(QStringLiteral("Su")).toInt(), c.value(QStringLiteral("Au")).toInt(),
                                                c.value(QStringLiteral("St")).toInt());
        c.setText(QStringLiteral("Su"), ucet.at(0));
        c.setText(QStringLiteral("Au"), ucet.at(1));
        c.setText(QStringLiteral("St"), ucet.at(2));
        c.setText(QStringLiteral("Md"), castka(c, "MD_cizi_mena"));
        c.setText(QStringLiteral("Dal"), castka(c, "Dal_cizi_mena"));
        const double cfa = c.value(QStringLiteral("Cfa")).toDouble();
        c.setText(QStringLiteral("Cfa"), std::fabs(cfa) <= 0.001 ? QStringLiteral("...   ") : framework::desetinny_text(cfa));
    });

    r.summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
    r.setData(radky);
    return r;
}

} // namespace ledger::subledger_books
