/*
 * Builds two reports: the listing of the stored formulas, and a plain listing of lines handed in
 * by the caller. For the first, named fields are laid out in bands, callbacks fill them from the
 * current row, and a list source supplies the rows. Field names, source columns and the names in
 * the callbacks are joined only by their text, so they must match.
 */
#include "ledger/costing/formula_list_print.h"

#include "ledger/costing/calculation_formulas.h"
#include "ledger/costing/shared_pieces.h"
#include "platform/report/datasource.h"

namespace ledger::costing {

std::unique_ptr<report::Report> opisVzorcu(db::Database &ucet, const framework::Firma &firma)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form66"));
    r->setTitle(QStringLiteral("kalkulační vzorce"));
    const double sirka = r->page().printableWidth();

    report::Band &t = r->title(24);
    titulekFirmy(t, sirka, firma);
    // Half the width less half of the 100 wide box centres it: a width of 190 puts it at 45.
    t.text(sirka / 2 - 50, 4, 100, 8, QStringLiteral("OPIS  ZADANÝCH  KALKULAČNÍCH  VZORCŮ")).center().bold().sized(12);

    // Columns: formula, order, text, value accounts, natural-unit accounts, which unit.
    const double xPor = 14, xText = 32, xHod = 92, xNj = 136, xKtera = 180;
    report::Band &h = r->columnHeader(11);
    h.text(0, 0, 14, 5, QStringLiteral("vzorec"));
    h.text(xPor, 0, 18, 5, QStringLiteral("pořadí"));
    h.text(xText, 0, 58, 5, QStringLiteral("t e x t"));
    h.text(xHod, 0, 44, 5, QStringLiteral("účty pro hodnotové údaje"));
    h.text(xHod, 5, 44, 5, QStringLiteral("SU/AU až SU/AU"));
    h.text(xNj, 0, 44, 5, QStringLiteral("účty pro naturální jednotky"));
    h.text(xNj, 5, 44, 5, QStringLiteral("SU/AU až SU/AU"));
    h.text(xKtera, 0, 10, 5, QStringLiteral("poř."));
    h.text(xKtera, 5, 10, 5, QStringLiteral("NJ"));
    h.line(0, 10.5, sirka, 10.5);

    // The group breaks when Cislo_vzorce changes, so the lines of a formula must follow one
    // another in the data.
    auto &g = r->group(QStringLiteral("Cislo_vzorce"), 12, 4);
    g.header->text(0, 1, 60, 5, QStringLiteral("KALKULAČNÍ VZOREC č. ")).named(QStringLiteral("Vlevo")).bold();
    g.header->text(sirka - 60, 1, 60, 5, {}).named(QStringLiteral("Vpravo")).right().bold();
    g.header->text(0, 6, sirka, 5, {}).named(QStringLiteral("Vykony"));
    // The callback captures nothing, so it does not depend on locals of this function that are
    // gone when the report prints.
    g.header->beforePrint([](report::Context &c) {
        const QString nadpis = QStringLiteral("KALKULAČNÍ VZOREC č. ") + c.value(QStringLiteral("Cislo_vzorce")).toString();
        c.setText(QStringLiteral("Vlevo"), nadpis);
        c.setText(QStringLiteral("Vpravo"), nadpis);
        c.setText(QStringLiteral("Vykony"), c.value(QStringLiteral("PlatiPro")).toString());
    });

    // Five intervals at 5 each take 25 of the height of 36; the rest is the gap before the next
    // line.
    report::Band &d = r->detail(36);
    d.text(0, 0, 12, 5, {}).named(QStringLiteral("Cislo_vzorce")).right();
    d.text(xPor, 0, 18, 5, {}).named(QStringLiteral("Poradi"));
    d.text(xText, 0, 58, 5, {}).named(QStringLiteral("Text"));
    for (int i = 0; i < 5; ++i)
        d.text(xHod, i * 5.0, 44, 5, {}).named(QStringLiteral("Hodnota%1").arg(i + 1));
    for (int i = 0; i < 2; ++i)
        d.text(xNj, i * 5.0, 44, 5, {}).named(QStringLiteral("NJ%1").arg(i + 1));
    d.text(xKtera, 0, 10, 5, {}).named(QStringLiteral("Ktera_NJ"));
    d.beforePrint([](report::Context &c) {
        for (const char *pole : {"Cislo_vzorce", "Poradi", "Text", "Ktera_NJ"})
            c.setText(QString::fromLatin1(pole), c.value(QString::fromLatin1(pole)).toString());
        // radekUctu gets the interval number counted from 1 along with the text, while the fields
        // above are copied unchanged.
        for (int i = 0; i < 5; ++i) {
            const QString p = QStringLiteral("Hodnota%1").arg(i + 1);
            c.setText(p, radekUctu(i + 1, c.value(p).toString()));
        }
        for (int i = 0; i < 2; ++i) {
            const QString p = QStringLiteral("NJ%1").arg(i + 1);
            c.setText(p, radekUctu(i + 1, c.value(p).toString()));
        }
    });

    r->pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
    r->summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();

    // The twelve names stand in the order in which the values are appended below; a column added
    // here needs its value at the same place there.
    QStringList pole{QStringLiteral("Cislo_vzorce"), QStringLiteral("Poradi"), QStringLiteral("Text")};
    for (int i = 1; i <= 5; ++i)
        pole << QStringLiteral("Hodnota%1").arg(i);
    pole << QStringLiteral("NJ1") << QStringLiteral("NJ2") << QStringLiteral("Ktera_NJ") << QStringLiteral("PlatiPro");
    report::ListSource zdroj(pole);
    const std::vector<RadekVzorce> radky = nactiVzorce(ucet);
    QString platiPro;
    for (size_t i = 0; i < radky.size(); ++i) {
        const RadekVzorce &v = radky[i];
        // PlatiPro is worked out from the first line of a formula and repeated on its other lines.
        // Napln_listbox_3 likewise takes the performances from the first line only.
        if (i == 0 || radky[i - 1].cislo_vzorce != v.cislo_vzorce)
            platiPro = platiProVykony(v);
        QVariantList hodnoty{v.cislo_vzorce, v.poradi, v.text};
        for (const QString &x : v.hodnota)
            hodnoty << x;
        hodnoty << v.nj[0] << v.nj[1] << v.ktera_nj << platiPro;
        zdroj.add(hodnoty);
    }
    r->setData(zdroj);
    return r;
}

// Each string becomes one row. The fixed-pitch font keeps columns made with blanks aligned, and an
// empty list gives no detail rows.
std::unique_ptr<report::Report> tiskChybVzorcu(const QStringList &radky)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form67"));
    r->setTitle(QStringLiteral("kontrola kalkulačních vzorců"));
    r->detail(4.5).field(0, 0, r->page().printableWidth(), 4.5, QStringLiteral("Radek")).family(QStringLiteral("Courier New"));
    report::ListSource zdroj({QStringLiteral("Radek")});
    for (const QString &t : radky)
        zdroj.add({t});
    r->setData(zdroj);
    return r;
}

} // namespace ledger::costing
