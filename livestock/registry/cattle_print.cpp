/*
 * Lays out the registry's paper form for cattle and fills it from the rows of the work table. The
 * rows come from one query sorted by stable, which the group on the same field needs so that a
 * stable is not split into several page runs. Band callbacks share two counters, one for the sheet
 * and one for the row, and advance them while the pages are being laid out. Numbers are first
 * padded to a fixed length, then cut and spaced to fall into the printed boxes.
 */
#include "livestock/registry/cattle_print.h"

#include "livestock/registry/cattle_registry.h"
#include "platform/report/datasource.h"

namespace livestock::registr {

// Spaces go only between characters, so the result has none at the end and an empty string stays
// empty.
QString do_policek(const QString &cislice)
{
    QString s;
    for (const QChar c : cislice) {
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        s += c;
    }
    return s;
}

namespace {

// Twelve digits as the form's three boxes of 3, 6 and 3.
QStringList tri_policka(double cislo)
{
    // Padding comes first so that the cuts fall at fixed places: 123456789 becomes 000123456789
    // and prints as "0 0 0", "1 2 3 4 5 6" and "7 8 9".
    const QString s = Dopln_nuly(cislo, 12);
    return {do_policek(s.left(3)), do_policek(s.mid(3, 6)), do_policek(s.mid(9))};
}

// Two is the least width, not a limit: 5 gives "05" and 123 would stay "123".
QString dve(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

std::unique_ptr<report::Report> tisk_UE_skotu(db::Database &z)
{
    auto r = std::make_unique<report::Report>();
    r->setTitle(QStringLiteral("hlášení pro ÚE skotu"));
    report::PageSetup &p = r->page();
    p.left = p.right = p.top = p.bottom = 10;
    const double sirka = p.printableWidth();

    // The sheet counts the pages of one stable; the row number the rows of one page.
    auto list = std::make_shared<int>(0);
    // Both counters are shared pointers because the callbacks that hold them run after this
    // function has returned.
    auto radek = std::make_shared<int>(1);
    r->onStart([list, radek] {
        *list = 0;
        *radek = 1;
    });

    // The sheet number goes up before the header prints, so a stable's first sheet shows 1 and not
    // 0. The row number starts again on each page.
    report::Band &h = r->pageHeader(52).beforePrint([list, radek](report::Context &) {
        ++*list;
        *radek = 1;
    });
    h.text(0, 0, sirka, 7, QStringLiteral("Hlášení o narození zvířat, jejich úhynu, ztrátě a přemístění")).bold().center();
    h.text(0, 10, 35, 5, QStringLiteral("Registrační číslo:"));
    h.expr(36, 10, 40, 5, [](const report::Context &c) {
         return do_policek(Dopln_nuly(c.value(QStringLiteral("Staj_UE")).toDouble()));
     }).bold();
    h.expr(150, 10, 40, 5, [list](const report::Context &) { return QStringLiteral("List  č. ") + QString::number(*list); });
    h.text(0, 18, 60, 5, QStringLiteral("Vyhotovil"));
    h.text(70, 18, 50, 5, QStringLiteral("Dne"));
    h.text(130, 18, 60, 5, QStringLiteral("Podpis"));
    h.line(0, 30, sirka, 30);
    h.text(0, 32, 8, 5, QStringLiteral("č."));
    h.text(10, 32, 8, 5, QStringLiteral("druh"));
    h.text(20, 32, 12, 5, QStringLiteral("země"));
    h.text(34, 32, 62, 5, QStringLiteral("Identifikační číslo zvířete")).center();
    h.text(34, 37, 62, 5, QStringLiteral("(Ušní známka zvířete)")).center();
    h.text(98, 32, 12, 5, QStringLiteral("kód"));
    h.text(112, 32, 28, 5, QStringLiteral("den-měsíc-rok")).center();
    h.text(142, 32, 10, 5, QStringLiteral("země"));
    h.text(152, 32, sirka - 152, 5, QStringLiteral("Ušní známka matky")).center();
    h.text(152, 37, sirka - 152, 10, QStringLiteral("nebo registrační číslo hospodářství, obchodníka, podniku")).center().wrapped();
    h.line(0, 50, sirka, 50);

    report::Group &staj = r->group(QStringLiteral("Staj_UE"), 0, 0);
    staj.header->newPage();
    // Zeroed once the stable is finished, so the header of the next stable's first page raises it
    // to 1 again.
    staj.footer->afterPrint([list](report::Context &) { *list = 0; });

    // Raised only after the row has printed, because the first expression of the band still needs
    // the row's own number.
    report::Band &d = r->detail(6).afterPrint([radek](report::Context &) { ++*radek; });
    d.expr(0, 0, 8, 5, [radek](const report::Context &) { return QString::number(*radek); });
    d.text(10, 0, 8, 5, QStringLiteral("1"));
    d.text(20, 0, 12, 5, QStringLiteral("C Z"));
    // The same three boxes are drawn twice, for the animal and for odkud_kam. The second set lies
    // 118 further right, so the starts 34, 48 and 82 become 152, 166 and 200.
    for (int i = 0; i < 3; ++i) {
        const double x[] = {34, 48, 82}, w[] = {12, 32, 12};
        d.expr(x[i], 0, w[i], 5, [i](const report::Context &c) {
             return tri_policka(c.value(QStringLiteral("Inv_cislo")).toDouble())[i];
         }).center();
        d.expr(x[i] + 118, 0, w[i] - (i == 2 ? 2 : 0), 5, [i](const report::Context &c) {
             return tri_policka(c.value(QStringLiteral("odkud_kam")).toDouble())[i];
         }).center();
    }
    d.expr(98, 0, 12, 5, [](const report::Context &c) {
        return do_policek(dve(c.value(QStringLiteral("Pohyb_UE")).toInt()));
    });
    // Day and month come from the date, the year from the row's own text, which was set from the
    // selected year when the row was added. 5 March with rok "24" prints as "0 5  0 3  2 4".
    d.expr(112, 0, 28, 5, [](const report::Context &c) {
         const QDate datum = c.value(QStringLiteral("Datum")).toDate();
         return do_policek(dve(datum.day())) + QStringLiteral("  ") + do_policek(dve(datum.month())) + QStringLiteral("  ")
             + do_policek(c.value(QStringLiteral("rok")).toString().rightJustified(2, QLatin1Char('0')));
     }).center();
    // A birth has the mother's ear tag in the next boxes and therefore a country; other movements
    // have a holding number there and get zeros.
    d.expr(142, 0, 10, 5, [](const report::Context &c) {
        return c.value(QStringLiteral("Je_to_narozeni")).toBool() ? QStringLiteral("C Z") : QStringLiteral("0 0");
    });

    r->pageFooter(6).system(0, 0, sirka, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();

    // Staj_UE has to stay the first sort key because the group breaks on it; Pocitadlo settles the
    // order of equal animals.
    const std::vector<db::Record> radky =
        z.select(QStringLiteral("SELECT * FROM Ue_skot ORDER BY Staj_UE, Inv_cislo, Pocitadlo"));
    // The column names are taken from the first row, so an empty table leaves the report without
    // data.
    if (!radky.empty()) {
        report::ListSource zdroj(radky.front().names());
        for (const db::Record &x : radky)
            zdroj.add(x.values());
        r->setData(zdroj);
    }
    return r;
}

} // namespace livestock::registr
