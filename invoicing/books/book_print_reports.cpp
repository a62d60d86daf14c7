/*
 * Lays out the full and the short printed list of received invoices over a work table that has
 * already been filled. Each tiskni builds a new report band by band and ends in nactiARun, which
 * attaches the rows and shows the preview. Totals live in members of the form: the start of the
 * report zeroes them, the detail band adds each row and the summary prints them. The band
 * callbacks hold a pointer to the form, so it must live as long as its report is in use.
 */
#include "invoicing/books/book_print_reports.h"

#include "framework/base/numbers.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/report/dbsource.h"

#include <cmath>

namespace invoicing {

namespace {

using report::Context;

QString castka(double x) { return framework::cislo_na_text(0, 2, x); }

double cislo(const Context &c, const char *pole) { return c.value(QString::fromLatin1(pole)).toDouble(); }
QString text(const Context &c, const char *pole) { return c.value(QString::fromLatin1(pole)).toString(); }

// Zero, null and text that is not a number all read as 0 and print as nothing.
QString celeNeboNic(const Context &c, const char *pole)
{
    const qint64 x = c.value(QString::fromLatin1(pole)).toLongLong();
    return x ? QString::number(x) : QString();
}

// Restores leading zeros lost in a numeric field: 100 prints as "0100", and an empty value as
// "0000".
QString ctyriCislice(const Context &c, const char *pole)
{
    return QStringLiteral("%1").arg(c.value(QString::fromLatin1(pole)).toInt(), 4, 10, QLatin1Char('0'));
}

// Number 17 of the year 2005 prints as "17 / 05"; the padding keeps the zero that 2005 % 100 = 5
// would lose.
QString poradi(const Context &c)
{
    const int rok = c.value(QStringLiteral("rok")).toInt();
    return QString::number(c.value(QStringLiteral("por_cislo")).toInt()) + QStringLiteral(" / ")
           + QStringLiteral("%1").arg(rok % 100, 2, 10, QLatin1Char('0'));
}

QString zbyva(const Context &c)
{
    return framework::castka_nebo_tecky(cislo(c, "Zbyva"));
}

QString cisloFaktury(const Context &c)
{
    // The number is read as a double, so it is rounded to the nearest whole rather than cut, and
    // held in 64 bits because 12 digits do not fit an int.
    return QString::number(qint64(std::llround(cislo(c, "Cfa"))));
}

bool blokovano(const Context &c) { return c.value(QStringLiteral("Blok")).toBool(); }

// Company lines, the date and time of printing, the title and the year.
void titul(report::Report &r, const VstupTiskuKnih &v, const QString &druh)
{
    // The lowest row starts at 28 and is 5 high, so it ends at 33 inside the band of 34.
    const double w = r.page().printableWidth();
    report::Band &t = r.title(34);
    t.text(0, 0, 120, 5, v.firma.Adr1);
    t.text(0, 5, 120, 5, v.firma.Adr2);
    t.text(0, 10, 120, 5, v.firma.Adr3);
    t.text(0, 15, 10, 5, QStringLiteral("IČ"));
    t.text(10, 15, 60, 5, v.firma.ICO);
    // Read once, so the printed date and time belong to the same moment even around midnight.
    const QDateTime ted = io::Clock::now();
    t.text(w - 60, 0, 60, 5, QStringLiteral("Datum: ") + ted.date().toString(QStringLiteral("d.M.yyyy"))).right();
    t.text(w - 60, 5, 60, 5, QStringLiteral("Čas: ") + ted.time().toString(QStringLiteral("H:mm"))).right();
    t.text(0, 21, w, 7, QStringLiteral("KNIHA  DOŠLÝCH  FAKTUR")).center().bold().sized(12);
    t.text(0, 28, w / 2, 5, QStringLiteral("Rok: %1").arg(v.rok)).named(QStringLiteral("lbRok"));
    t.text(w / 2, 28, w / 2, 5, druh).right();
}

// The sort and limit texts above the column titles.
void trideniAOmezeni(report::Band &h, double w, const VstupTiskuKnih &v)
{
    // The limits get a wrapped box 10 high that ends at 15, just above the column titles, which
    // both reports start at 16.
    h.text(0, 0, w, 5, v.trideni).named(QStringLiteral("lbTrideni"));
    h.text(0, 5, w, 10, v.omezeni).named(QStringLiteral("lbOmezeni")).wrapped();
}

// Each entry holds the left edge, the width and two title lines; an empty second line adds no text
// item. The widths have to be kept in step by hand with the detail band below them.
void nadpisy(report::Band &h, double y, std::initializer_list<std::tuple<double, double, const char *, const char *>> s)
{
    for (const auto &[x, sirka, a, b] : s) {
        h.text(x, y, sirka, 5, QString::fromUtf8(a));
        if (*b)
            h.text(x, y + 5, sirka, 5, QString::fromUtf8(b));
    }
}

// Closes both lists: the end mark goes under the totals in the summary, the page number into the
// footer.
void konec(report::Report &r, report::Band &s, double w)
{
    s.text(0, 8, w, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r.pageFooter(6).system(w - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
}

// The cursor and its source are locals, so the preview has to run before this returns. The rows
// come in the order of the index By_Tr1, which carries the chosen sorting.
void nactiARun(report::Report &r, db::Database &faktury, const QString &tabulka, bool nahled)
{
    db::Cursor kurzor(faktury, tabulka, QStringLiteral("By_Tr1"));
    report::CursorSource zdroj(kurzor);
    r.setData(zdroj);
    if (nahled)
        r.preview();
}

} // namespace

TForm28::TForm28() = default;
TForm28::~TForm28() = default;

void TForm28::tiskni(db::Database &faktury, const QString &tabulka, const VstupTiskuKnih &v, bool nahled)
{
    // A new report for each call, so no bands are left from the previous print.
    m_report = std::make_unique<report::Report>();
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form28"));
    r.setTitle(QStringLiteral("kniha došlých faktur úplná"));
    // Set before the width is read, because the right-hand texts and the summary line are placed
    // from w.
    r.page().landscape = true;
    const double w = r.page().printableWidth();
    // Starting from zero each time keeps a repeated run of the same report from adding to the old
    // totals.
    r.onStart([this] { m_fakturovano = m_zbyva = 0; });
    titul(r, v, QStringLiteral("úplná sestava"));

    report::Band &h = r.columnHeader(32);
    trideniAOmezeni(h, w, v);
    nadpisy(h, 16, {{0, 10, "kniha", "číslo"}, {10, 20, "pořadové", "číslo"}, {30, 20, "doručená dne", "splatná dne"},
                    {50, 25, "číslo", "faktury"}, {76, 60, "d o d a v a t e l", "číslo / adresa"},
                    {136, 25, "fakturováno", ""}, {161, 25, "zbývá", "uhradit"},
                    {188, 38, "dosud provedené platby", ""}, {228, 40, "údaje o zúčtování", "měsíc doklad účet"}});
    h.text(188, 21, 18, 5, QStringLiteral("datum"));
    h.text(206, 21, 20, 5, QStringLiteral("Kč")).right();
    h.text(76, 26, 150, 5, QStringLiteral("bankovní spojení pro úhradu faktury"));

    report::Band &d = r.detail(27);
    d.field(0, 0, 10, 5, QStringLiteral("pck"));
    d.expr(10, 0, 20, 5, poradi);
    d.field(30, 0, 20, 5, QStringLiteral("Datum_doruceni"));
    d.field(30, 5, 20, 5, QStringLiteral("Datum_splatnosti"));
    d.expr(50, 0, 25, 5, cisloFaktury);
    d.expr(76, 0, 60, 5, [](const Context &c) { return celeNeboNic(c, "Dodavatel"); });
    for (int i = 1; i <= 4; ++i)
        d.field(76, 5.0 * i - 1, 60, 4, QStringLiteral("Adr%1").arg(i));
    d.expr(136, 0, 25, 5, [](const Context &c) { return castka(cislo(c, "Fakturovano")); }).right();
    d.expr(161, 0, 25, 5, zbyva).right();
    // Payments are 4 apart, from y = 0 to 16, so the fifth ends at 20, above the bank line at 21.
    // The field name is captured by value because the callback runs long after the loop, and
    // amounts within 0.001 of zero print blank.
    for (int i = 1; i <= 5; ++i) {
        const QString datum = QStringLiteral("Zapl%1_datum").arg(i), kcs = QStringLiteral("Zapl%1_Kcs").arg(i);
        const double y = 4.0 * (i - 1);
        d.field(188, y, 18, 4, datum);
        d.expr(206, y, 20, 4, [kcs](const Context &c) {
            const double x = c.value(kcs).toDouble();
            return std::fabs(x) <= 0.001 ? QString() : castka(x);
        }).right();
    }
    d.expr(228, 0, 8, 5, [](const Context &c) { return celeNeboNic(c, "Mesic_zuctovani"); });
    d.expr(236, 0, 20, 5, [](const Context &c) { return celeNeboNic(c, "Ucetni_doklad"); });
    // An account starting with "000" counts as not filled in and prints blank.
    d.expr(228, 5, 30, 5, [](const Context &c) {
        const QString su = text(c, "SU");
        return su.startsWith(QLatin1String("000")) ? QString() : su;
    });
    d.expr(228, 10, 30, 5, [](const Context &c) { return blokovano(c) ? QStringLiteral("BLOKOVÁNO") : QString(); }).bold();
    d.text(0, 21, 12, 5, QStringLiteral("za co:"));
    d.field(12, 21, 62, 5, QStringLiteral("Za_co"));
    d.text(76, 21, 10, 5, QStringLiteral("účet:"));
    d.field(86, 21, 34, 5, QStringLiteral("Ucet"));
    d.text(121, 21, 17, 5, QStringLiteral("kód banky:"));
    d.expr(138, 21, 10, 5, [](const Context &c) { return ctyriCislice(c, "Kod_banky"); });
    d.text(150, 21, 17, 5, QStringLiteral("variabilni:"));
    d.field(167, 21, 20, 5, QStringLiteral("Variabilni"));
    d.text(189, 21, 18, 5, QStringLiteral("konstantní:"));
    d.expr(207, 21, 10, 5, [](const Context &c) { return ctyriCislice(c, "Konstantni"); });
    d.text(219, 21, 18, 5, QStringLiteral("specifický:"));
    d.field(237, 21, 40, 5, QStringLiteral("specificky"));
    // Adds the amounts as stored; rounding to two places happens only when the total is printed.
    d.beforePrint([this](Context &c) {
        m_fakturovano += cislo(c, "Fakturovano");
        m_zbyva += cislo(c, "Zbyva");
    });

    report::Band &s = r.summary(16);
    s.line(0, 0.5, w, 0.5);
    s.text(76, 1, 60, 5, QStringLiteral("Součet:")).bold();
    // The callback reads the member when the summary prints, after the last row; a value taken
    // here, during layout, would not yet hold the sum.
    s.expr(136, 1, 25, 5, [this](const Context &) { return castka(m_fakturovano); }).right().bold();
    s.expr(161, 1, 25, 5, [this](const Context &) { return castka(m_zbyva); }).right().bold();
    konec(r, s, w);
    nactiARun(r, faktury, tabulka, nahled);
}

TForm34::TForm34() = default;
TForm34::~TForm34() = default;

void TForm34::tiskni(db::Database &faktury, const QString &tabulka, const VstupTiskuKnih &v, bool nahled)
{
    m_report = std::make_unique<report::Report>();
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form34"));
    r.setTitle(QStringLiteral("kniha došlých faktur zkrácená"));
    const double w = r.page().printableWidth();
    r.onStart([this] { m_zbyva = 0; });
    titul(r, v, QStringLiteral("zkrácená sestava"));

    report::Band &h = r.columnHeader(27);
    trideniAOmezeni(h, w, v);
    nadpisy(h, 16, {{0, 10, "kniha", "číslo"}, {10, 18, "pořadové", "číslo"}, {28, 18, "splatná dne", ""},
                    {46, 24, "číslo", "faktury"}, {70, 16, "d o d a v a t e l", "číslo"},
                    {86, 54, "a  d  r  e  s  a", ""}, {140, 22, "fakturováno", "Kč"}, {162, 20, "zbývá", "uhradit"}});

    report::Band &d = r.detail(5);
    d.field(0, 0, 10, 5, QStringLiteral("pck"));
    d.expr(10, 0, 18, 5, poradi);
    d.field(28, 0, 18, 5, QStringLiteral("Datum_splatnosti"));
    d.expr(46, 0, 24, 5, cisloFaktury);
    d.expr(70, 0, 16, 5, [](const Context &c) { return celeNeboNic(c, "Dodavatel"); });
    // Only the first and fourth address lines are joined here, as a single line has no room for
    // all four.
    d.expr(86, 0, 54, 5, [](const Context &c) { return text(c, "Adr1") + QStringLiteral(",  ") + text(c, "Adr4"); });
    d.expr(140, 0, 22, 5, [](const Context &c) { return castka(cislo(c, "Fakturovano")); }).right();
    d.expr(162, 0, 20, 5, zbyva).right();
    d.expr(182, 0, 8, 5, [](const Context &c) { return blokovano(c) ? QStringLiteral("blok") : QString(); });
    // The invoiced amount is printed per row but not summed, so the summary has a single total
    // under the remainder column.
    d.beforePrint([this](Context &c) { m_zbyva += cislo(c, "Zbyva"); });

    report::Band &s = r.summary(16);
    s.line(0, 0.5, w, 0.5);
    s.text(86, 1, 54, 5, QStringLiteral("Součet:")).bold();
    s.expr(162, 1, 20, 5, [this](const Context &) { return castka(m_zbyva); }).right().bold();
    konec(r, s, w);
    nactiARun(r, faktury, tabulka, nahled);
}

} // namespace invoicing
