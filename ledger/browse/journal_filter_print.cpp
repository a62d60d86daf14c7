/*
 * Builds the report of selected journal rows, in a narrow and a wide form, from a single layout
 * routine. priprav makes a new report, sets the page size, has stavba define the bands, and
 * attaches the rows last. stavba also registers callbacks that fill the named boxes of each row
 * and keep the debit and credit totals. These totals live in the object and are shared by the
 * start, detail and summary callbacks. The callbacks hold a pointer to the object, so it must
 * outlive any run of its report.
 */
#include "ledger/browse/journal_filter_print.h"

#include "framework/base/numbers.h"
#include "ledger/browse/journal_filter.h"

#include <cmath>

namespace ledger {

namespace {

// Pads with leading zeros to at least `mist` digits and never cuts: 5 in three places gives 005,
// while 1234 in three places stays 1234.
QString cislo(int n, int mist)
{
    return QStringLiteral("%1").arg(n, mist, 10, QLatin1Char('0'));
}

QString castka(double v)
{
    return framework::cislo_na_text(15, 2, v);
}


// An overload that reads a column of the current row. A value that does not convert to a number
// comes back as 0, which the detail callback treats as no amount.
double cislo(const report::Context &c, const char *pole)
{
    return c.value(QString::fromLatin1(pole)).toDouble();
}

} // namespace

// A zero part has its own form: dots for SU and AU, nothing for the other two. Su 21, au 5, st 0,
// vykon 0 gives "021", "/005" and two empty strings. The result has four items in a fixed order,
// and the detail callback picks them by index.
QStringList sloupceUctu(int su, int au, int st, int vykon)
{
    return {su == 0 ? QStringLiteral("...") : cislo(su, 3), au == 0 ? QStringLiteral(" ...") : QLatin1Char('/') + cislo(au, 3),
            st == 0 ? QString() : QLatin1Char('-') + cislo(st, 2), vykon == 0 ? QString() : cislo(vykon, 3)};
}

TiskVyberu::TiskVyberu(bool siroky, const QString &formName) : m_siroky(siroky), m_formName(formName) {}

TiskVyberu::~TiskVyberu() = default;

// Each call replaces the report, so a reference obtained from an earlier call no longer holds. The
// page size has to be set before stavba, which reads the printable width to place its boxes.
report::Report &TiskVyberu::priprav(report::DataSource &radky, const VyberKTisku &v)
{
    m_report = std::make_unique<report::Report>();
    m_report->setFormName(m_formName);
    m_report->setTitle(QStringLiteral("výběr položek"));
    if (m_siroky) {
        m_report->page().width = 360;
        m_report->page().length = 305;
    }
    stavba(v);
    m_report->setData(radky);
    return *m_report;
}

// Does nothing until priprav has created a report.
void TiskVyberu::QuickRep1Preview()
{
    if (m_report)
        m_report->preview();
}

void TiskVyberu::stavba(const VyberKTisku &v)
{
    report::Report &r = *m_report;
    const bool w = m_siroky;
    const double sirka = r.page().printableWidth();
    // Zeroed by the start callback and not just once here, so that another run of the same report
    // does not add to the totals of the run before.
    r.onStart([this] { m_md = m_dal = 0; });

    report::Band &t = r.title(34);
    t.text(0, 0, 80, 5, v.firma.Adr1).bold();
    t.text(0, 5, 80, 5, v.firma.Adr2);
    t.text(0, 10, 80, 5, v.firma.Adr3);
    t.text(0, 16, 8, 5, QStringLiteral("IČ"));
    t.text(8, 16, 40, 5, v.firma.ICO);
    t.system(sirka - 45, 0, 45, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 45, 5, 45, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(sirka / 2 - 60, 0, 120, 7, v.titulek).center().bold().sized(12);
    t.text(sirka / 2 - 60, 8, 120, 5, QStringLiteral("Rok: %1").arg(v.rok)).named(QStringLiteral("lbRok")).center();
    t.text(0, 24, sirka, 5, v.omezeni).named(QStringLiteral("lbOmezeni")).stretched();

    // Columns: x of each part from the left.
    const double xMes = 0, xDatum = w ? 30 : 27, xDoklad = w ? 50 : 46, xUcet = w ? 70 : 64, xMd = w ? 108 : 100,
                 xDal = w ? 138 : 128, xText = w ? 170 : 158, xPuvod = 235, xCfa = 280, xNj = 305, xKalk = 325;
    // Header and detail boxes use the same x constants, so moving a column means changing its
    // constant and not the single calls. The debit column is 28 wide in the narrow print (100 to
    // 128) and 30 in the wide one (108 to 138).
    report::Band &h = r.columnHeader(11);
    h.text(xMes, 0, xDoklad - xMes, 5, QStringLiteral("z  ú  č  t  o  v  á  n  o")).center();
    h.text(xMes, 5, xDatum - xMes, 5, w ? QStringLiteral("měs.-dávka-polož.") : QStringLiteral("měs.-dáv.-položka"));
    h.text(xDatum, 5, xDoklad - xDatum, 5, QStringLiteral("datum"));
    h.text(xDoklad, 0, xUcet - xDoklad, 5, QStringLiteral("číslo")).center();
    h.text(xDoklad, 5, xUcet - xDoklad, 5, QStringLiteral("dokladu")).center();
    h.text(xUcet, 0, xMd - xUcet, 5, QStringLiteral("zúčtovací předpis")).center();
    h.text(xUcet, 5, xMd - xUcet, 5, w ? QStringLiteral("SU/AU    st výkon") : QStringLiteral("SU/AU  st  výkon"));
    h.text(xMd, 0, xText - xMd, 5, QStringLiteral("zúčtovaná  částka")).center();
    h.text(xMd, 5, xDal - xMd, 5, QStringLiteral("MÁ  DÁTI")).right();
    h.text(xDal, 5, xText - xDal, 5, w ? QStringLiteral("D AL") : QStringLiteral("DAL")).right();
    h.text(xText + 2, 2, 60, 5, QStringLiteral("t  e  x  t"));
    if (w) {
        h.text(xPuvod, 2, xCfa - xPuvod, 5, QStringLiteral("původ účetní operace"));
        h.text(xCfa, 2, xNj - xCfa, 5, QStringLiteral("číslo faktury"));
        h.text(xNj, 2, xKalk - xNj, 5, QStringLiteral("nj1 / nj2"));
        h.text(xKalk, 0, sirka - xKalk, 5, QStringLiteral("kalkulační"));
        h.text(xKalk, 5, sirka - xKalk, 5, QStringLiteral("jednotka"));
    }
    h.line(0, 10.5, sirka, 10.5);

    // Boxes made with field name the column they show. Those made with an empty text get their
    // content in beforePrint, found by the name given here, so a name must be changed in both
    // places.
    report::Band &d = r.detail(5);
    d.text(xMes, 0, xDatum - xMes, 5, {}).named(QStringLiteral("MesDavPol"));
    d.text(xDatum, 0, xDoklad - xDatum, 5, {}).named(QStringLiteral("Datum"));
    d.field(xDoklad, 0, xUcet - xDoklad - 2, 5, QStringLiteral("Doklad")).right();
    d.text(xUcet, 0, 7, 5, {}).named(QStringLiteral("Su"));
    d.text(xUcet + 7, 0, 9, 5, {}).named(QStringLiteral("Au"));
    d.text(xUcet + 16, 0, 6, 5, {}).named(QStringLiteral("St"));
    d.text(xUcet + 23, 0, 8, 5, {}).named(QStringLiteral("Vykon"));
    d.text(xMd, 0, xDal - xMd, 5, {}).named(QStringLiteral("Md")).right();
    d.text(xDal, 0, xText - xDal, 5, {}).named(QStringLiteral("Dal")).right();
    // The text column ends where the next one begins in the wide print (235 - 170 - 2 = 63 wide)
    // and runs to the page edge in the narrow one.
    d.field(xText + 2, 0, (w ? xPuvod : sirka) - xText - 2, 5, QStringLiteral("Text"));
    if (w) {
        d.field(xPuvod, 0, xCfa - xPuvod, 5, QStringLiteral("Puvod"));
        d.text(xCfa, 0, xNj - xCfa - 2, 5, {}).named(QStringLiteral("Cfa")).right();
        d.text(xNj, 0, xKalk - xNj, 5, {}).named(QStringLiteral("Nj"));
        d.text(xKalk, 0, sirka - xKalk, 5, {}).named(QStringLiteral("Kalk")).right();
    }
    d.beforePrint([this, w](report::Context &c) {
        const QDate datum = c.value(QStringLiteral("Datum_Zuctovani")).toDate();
        // Month 3, batch 12 and item 457 print as 3-12-457.
        c.setText(QStringLiteral("MesDavPol"), QStringLiteral("%1-%2-%3")
                                                   .arg(c.value(QStringLiteral("Mesic_zuctovani")).toInt())
                                                   .arg(c.value(QStringLiteral("Davka")).toInt())
                                                   .arg(c.value(QStringLiteral("Pocitadlo")).toLongLong()));
        c.setText(QStringLiteral("Datum"), datum.isValid() ? datum.toString(QStringLiteral("d.M.yyyy")) : QString());
        const QStringList ucet = sloupceUctu(c.value(QStringLiteral("Su")).toInt(), c.value(QStringLiteral("Au")).toInt(),
                                             c.value(QStringLiteral("St")).toInt(), c.value(QStringLiteral("Vykon")).toInt());
        // Box names in the order in which sloupceUctu returns its parts.
        const char *casti[] = {"Su", "Au", "St", "Vykon"};
        for (int i = 0; i < 4; ++i)
            c.setText(QString::fromLatin1(casti[i]), ucet.at(i));
        const double md = cislo(c, "Kcs_MD"), dal = cislo(c, "Kcs_Dal");
        if (!w) {
            // One amount: the credit when the debit is exactly 0.
            const bool naDal = md == 0;
            // The total below takes the same amount that is printed, so it agrees with the column
            // above it. A row with both amounts zero shows its zero on the credit side.
            c.setText(QStringLiteral("Md"), naDal ? QString() : castka(md));
            c.setText(QStringLiteral("Dal"), naDal ? castka(dal) : QString());
            (naDal ? m_dal : m_md) += naDal ? dal : md;
            // The remaining boxes exist only in the wide layout.
            return;
        }
        const QString nic = QStringLiteral("...    ");
        c.setText(QStringLiteral("Md"), md == 0 ? nic : castka(md));
        c.setText(QStringLiteral("Dal"), dal == 0 ? nic : castka(dal));
        m_md += md;
        m_dal += dal;
        const double cfa = cislo(c, "Cfa");
        // The number is read as a real, so anything within 0.1 of zero counts as no invoice
        // number.
        c.setText(QStringLiteral("Cfa"), std::fabs(cfa) > 0.1 ? proste_cislo(cfa) : QStringLiteral("..."));
        const int kalk = c.value(QStringLiteral("Kalk_jed")).toInt();
        c.setText(QStringLiteral("Kalk"), kalk == 0 ? QStringLiteral("...") : QString::number(kalk));
        const double nj1 = cislo(c, "Nj1"), nj2 = cislo(c, "Nj2");
        auto nj = [](double x) { return x == 0 ? QStringLiteral("...") : proste_cislo(x); };
        // Both units zero leave the box empty. If just one is zero, dots stand on its side of the
        // slash, so the reader still sees which unit the number belongs to.
        c.setText(QStringLiteral("Nj"), nj1 == 0 && nj2 == 0 ? QString() : nj(nj1) + QLatin1Char('/') + nj(nj2));
    });

    report::Band &s = r.summary(16);
    s.line(0, 0.5, sirka, 0.5);
    s.text(xUcet, 1, xMd - xUcet, 5, QStringLiteral("SOUČET:")).bold();
    const QString mdPripona = w ? QString() : QStringLiteral(" MD"), dalPripona = w ? QString() : QStringLiteral(" D");
    // Evaluated when the summary is printed, after the rows have been added up; a text fixed here
    // would show the totals as they were before the run. The box starts 10 further left than the
    // column to make room for a longer sum, yet its right edge stays at xDal.
    s.expr(xMd - 10, 1, xDal - xMd + 10, 5, [this, mdPripona](const report::Context &) { return castka(m_md) + mdPripona; })
        .right().bold();
    // In the narrow print the box reaches 8 past the column to make room for the suffix.
    s.expr(xDal, 1, xText - xDal + (w ? 0 : 8), 5,
           [this, dalPripona](const report::Context &) { return castka(m_dal) + dalPripona; })
        .right().bold();
    s.text(sirka / 2 - 40, 9, 80, 5, QStringLiteral("<<<  konec tisku  >>>")).center();

    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
}

} // namespace ledger
