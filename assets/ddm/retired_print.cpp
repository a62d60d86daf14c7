/*
 * Lays out the printed list of retired small assets, grouped by month of retirement with a total
 * for each month and for the whole list. The constructor merely describes the bands; their lambdas
 * run later, while the report goes through the rows given to it by nactiData. Two running sums in
 * the object link the bands: the detail adds to them and the footers print them. The object must
 * therefore stay at its address as long as the report can run, because the lambdas hold its this
 * pointer.
 */
#include "assets/ddm/retired_print.h"

#include "assets/ddm/small_assets.h"
#include "assets/search/print_parts.h"
#include "framework/base/numbers.h"
#include "platform/report/dbsource.h"

namespace assets {

namespace {

// Fixed width of 15 with 2 decimals, used for prices and totals alike.
QString castka(double x) { return framework::cislo_na_text(15, 2, x); }

// A zero code prints as dots ("..", "...") or, for the document, as nothing.
QString kod(const report::Context &c, const char *pole, const QString &nula)
{
    // A blank or missing value converts to 0 too, and so prints as the text given in nula.
    const qint64 x = c.value(QString::fromLatin1(pole)).toLongLong();
    return x ? QString::number(x) : nula;
}

} // namespace

TForm30::TForm30(const framework::FiremniUdaje &firma, int rok) : m_report(std::make_unique<report::Report>())
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form30"));
    r.setTitle(QStringLiteral("soupis DDM položkový"));
    const double sirka = r.page().printableWidth();
    // Without this reset a second run of the same report would add to the sums left from the
    // first.
    r.onStart([this] { m_mesic = m_celkem = 0; });
    report::Band &t = r.title(38);
    hlavickaFirmy(t, sirka, firma);
    t.text(sirka - 45, 10, 45, 5, QStringLiteral("Rok: %1").arg(rok)).right();
    t.text(0, 24, sirka, 7, QStringLiteral("SOUPIS  VYŘAZENÉHO  DDM  v roce %1").arg(rok)).center().bold().sized(12);
    report::Band &h = r.columnHeader(11);
    // Left edge, width and the two lines of a column heading; an empty second line is for headings
    // that fit on one.
    const std::tuple<double, double, const char *, const char *> hlavicky[] = {
        {0, 10, "stře-", "disko"},       {10, 15, "místnost", ""},  {25, 17, "odpovědná", "osoba"},
        {42, 14, "skupina", ""},         {56, 22, "inventární", "číslo"}, {78, 40, "n á z e v", ""},
        {118, 12, "počet", "kusů"},      {130, 20, "cena", "za  kus"}, {150, 22, "celková", "hodnota"},
        {172, 18, "Doklad", ""}};
    for (const auto &[x, w, a, b] : hlavicky) {
        h.text(x, 0, w, 5, QString::fromUtf8(a));
        h.text(x, 5, w, 5, QString::fromUtf8(b));
    }
    // A new group starts whenever Mes_vyr changes from one row to the next, so the rows must come
    // sorted by month, or a month would get several headings and partial totals.
    report::Group &g = r.group(QStringLiteral("Mes_vyr"), 7, 8);
    // The year is captured by value, because the lambda is called after the constructor's
    // parameters are gone.
    g.header->expr(0, 1, 80, 5, [rok](const report::Context &c) {
        return ddm::Mesic_slovy(c.value(QStringLiteral("Mes_vyr")).toInt()) + QLatin1Char(' ') + QString::number(rok);
    }).bold();
    report::Band &d = r.detail(5);
    d.expr(0, 0, 10, 5, [](const report::Context &c) { return kod(c, "Stred", QStringLiteral("..")); });
    d.expr(10, 0, 15, 5, [](const report::Context &c) { return kod(c, "Mistnost", QStringLiteral("...")); });
    d.expr(25, 0, 17, 5, [](const report::Context &c) { return kod(c, "Osoba", QStringLiteral("...")); });
    d.expr(42, 0, 14, 5, [](const report::Context &c) { return kod(c, "Skupina", QStringLiteral("...")); });
    // The inventory number is text, so kod does not suit it; blank and "0" are both shown as dots.
    d.expr(56, 0, 22, 5, [](const report::Context &c) {
        const QString cislo = c.value(QStringLiteral("Cislo")).toString().trimmed();
        return cislo.isEmpty() || cislo == QLatin1String("0") ? QStringLiteral("...") : cislo;
    });
    d.field(78, 0, 40, 5, QStringLiteral("Nazev"));
    d.field(118, 0, 12, 5, QStringLiteral("Kusy")).right();
    d.expr(128, 0, 22, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Cena")).toDouble()); }).right();
    d.expr(150, 0, 22, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Celkem")).toDouble()); }).right();
    d.expr(174, 0, 18, 5, [](const report::Context &c) { return kod(c, "Doklad", QString()); });
    // The sums grow once per detail row, before the footer of its group prints. Rows of 100 and
    // 250 in March and 50 in April give monthly totals of 350 and 50 and a final total of 400.
    d.beforePrint([this](report::Context &c) {
        const double celkem = c.value(QStringLiteral("Celkem")).toDouble();
        m_mesic += celkem;
        m_celkem += celkem;
    });
    // A second line under the item for its note. It is hidden when the note is blank, so such
    // items take a single line.
    report::Band &text = d.child(5);
    text.field(78, 0, 110, 5, QStringLiteral("Text")).italic();
    text.beforePrint([](report::Context &c) {
        if (c.value(QStringLiteral("Text")).toString().trimmed().isEmpty())
            c.hide();
    });
    g.footer->expr(78, 1, 70, 5, [rok](const report::Context &c) {
        return QStringLiteral("Celkem ") + ddm::Mesic_slovy(c.value(QStringLiteral("Mes_vyr")).toInt()) + QLatin1Char(' ')
               + QString::number(rok) + QLatin1Char(':');
    }).bold();
    g.footer->expr(150, 1, 22, 5, [this](const report::Context &) { return castka(m_mesic); }).right().bold();
    // The month's sum may be cleared only after the footer has printed it; cleared earlier, the
    // footer would show zero.
    g.footer->afterPrint([this](report::Context &) { m_mesic = 0; });
    report::Band &s = r.summary(12);
    s.text(78, 1, 70, 5, QStringLiteral("CELKEM  VYŘAZENO :")).bold();
    s.expr(150, 1, 22, 5, [this](const report::Context &) { return castka(m_celkem); }).right().bold();
    s.text(0, 7, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    podpisy(s.child(45), 3);
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
}

TForm30::~TForm30() = default;

void TForm30::nactiData(db::Database &invMaj)
{
    // Mes_vyr must stay first for the month groups. Pocitadlo at the end gives items with the same
    // number a fixed order.
    db::Query q = invMaj.query(QStringLiteral("SELECT * FROM Dhim_vyr ORDER BY Mes_vyr, Cislo, Pocitadlo"));
    report::QuerySource zdroj(q);
    m_report->setData(zdroj);
}

} // namespace assets
