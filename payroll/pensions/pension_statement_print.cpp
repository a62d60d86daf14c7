/*
 * Lays out the statement as a report: title strip, three-row column headings, a two-row detail
 * band per employee and a summary with the totals. The amounts are turned into text before they
 * enter the data source, so the detail fields only place them. Headings, detail fields and totals
 * repeat the same x positions and widths, and a moved column has to be changed in all three.
 */
#include "payroll/pensions/pension_statement_print.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "platform/report/datasource.h"

namespace payroll {

namespace {

QString castka(double x)
{
    return castka_vyuctovani(x, framework::desetinny_text);
}

} // namespace

std::unique_ptr<report::Report> tisk_vyuctovani_pf(const VyuctovaniPf &v, const HlavickaVyuctovaniPf &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form86"));
    r->setTitle(QStringLiteral("penzijní připojištění"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, h.firma, h.nadpis, h.omezeni, h.rok);

    // value() gives an empty string when the list is shorter, and the loop below skips empty
    // headings.
    const QString limit1 = h.limity.value(0), limit2 = h.limity.value(1), nad = h.limity.value(2);
    report::Band &z = r->columnHeader(17);
    const struct {
        double x, w;
        QString a, b, c;
        bool vpravo;
    } hlavy[] = {
        {0, 13, QStringLiteral("číslo"), QStringLiteral("pracovníka"), {}, false},
        {14, 30, QStringLiteral("jméno - příjmení"), {}, {}, false},
        {44, 16, QStringLiteral("výdělek"), QStringLiteral("pracovníka"), {}, true},
        {60, 16, limit1, QStringLiteral("z příjmu v Kč"), {}, true},
        {76, 16, {}, QStringLiteral("celkem"), {}, true},
        {92, 16, {}, QStringLiteral("z toho"), QStringLiteral("daňový náklad"), true},
        {108, 17, {}, QStringLiteral("z toho"), QStringLiteral("nedaňový náklad"), true},
        {125, 16, limit2, QStringLiteral("z příjmu v Kč"), {}, true},
        {141, 17, QStringLiteral("pracovník zdaňuje Kč"), nad, {}, true},
        {158, 12, QStringLiteral("číslo"), QStringLiteral("smlouvy"), {}, true},
        {171, 19, QStringLiteral("penzijní fond slovy"), {}, {}, false},
    };
    for (const auto &c : hlavy) {
        int i = 0;
        for (const QString &t : {c.a, c.b, c.c}) {
            if (!t.isEmpty()) {
                auto &it = z.text(c.x, 5.0 * i, c.w, 5, t).sized(6.5).wrapped();
                if (c.vpravo)
                    it.right();
            }
            // Advances for an empty text too, so each text keeps its own row: "celkem" prints at 5
            // even though nothing stands above it.
            ++i;
        }
    }
    // Spans the A, D and N columns, 16 + 16 + 17 = 49 wide from 76, in the top row those three
    // leave empty.
    z.text(76, 0, 49, 5, QStringLiteral("organizace platí příspěvek")).center().sized(6.5);
    z.line(0, 16, sirka, 16);

    report::ListSource zdroj(QStringList{QStringLiteral("Cislo"), QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"),
                                         QStringLiteral("E"), QStringLiteral("L1"), QStringLiteral("A"), QStringLiteral("D"),
                                         QStringLiteral("N"), QStringLiteral("L2"), QStringLiteral("T"), QStringLiteral("Smlouva"),
                                         QStringLiteral("Fond")});
    // The values must follow the order of the names given to zdroj, since they are matched by
    // position.
    for (const RadekVypisuPf &p : v.radky)
        zdroj.add({p.cislo, p.prijmeni, p.jmeno, castka(p.vydelek), castka(p.limit1), castka(p.prispevek), castka(p.danovy),
                   castka(p.nedanovy), castka(p.limit2), castka(p.zdanuje), QString::number(p.smlouva), p.fond});
    r->setData(zdroj);
    report::Band &d = r->detail(10);
    d.field(0, 0, 13, 5, QStringLiteral("Cislo"));
    d.field(14, 0, 30, 5, QStringLiteral("Prijmeni")).bold();
    d.field(14, 5, 30, 5, QStringLiteral("Jmeno"));
    const std::pair<const char *, double> sloupce[] = {{"E", 44}, {"L1", 60}, {"A", 76}, {"D", 92}, {"N", 108}, {"L2", 125}, {"T", 141}};
    // Picks the width by the first letter: N and T are 17 wide like their headings, the others 16.
    // A new column starting with either letter would also get 17.
    for (const auto &[pole, x] : sloupce)
        d.field(x, 0, pole[0] == 'N' || pole[0] == 'T' ? 17 : 16, 5, QString::fromLatin1(pole)).right();
    d.field(158, 0, 12, 5, QStringLiteral("Smlouva")).right();
    d.field(171, 0, 19, 5, QStringLiteral("Fond")).wrapped();

    report::Band &s = r->summary(16);
    s.line(0, 0.5, sirka, 0.5);
    s.text(14, 2, 30, 5, QStringLiteral("Celkem:")).bold();
    // Totals skip castka, so a zero total is not replaced by dots. They are the sums kept while
    // the lines were built, placed under A, D and N.
    s.text(76, 2, 16, 5, framework::desetinny_text(v.celkemPrispevek)).right().bold();
    s.text(92, 2, 16, 5, framework::desetinny_text(v.celkemDanovy)).right().bold();
    s.text(108, 2, 17, 5, framework::desetinny_text(v.celkemNedanovy)).right().bold();
    s.text(0, 9, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    framework::patickaStranky(*r, sirka, QStringLiteral("Konec stránky: "));
    return r;
}

} // namespace payroll
