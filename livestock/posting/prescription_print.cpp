/*
 * Lays out the printed prescription as a report whose detail rows come from a seven-column list
 * source. The group and the detail fields refer to that source by column name, so a renamed column
 * has to change in both places. The rows are copied in the order of radky without sorting;
 * poPohybu only selects the caption and the grouping column, so the caller must pass rows already
 * in the matching order.
 */
#include "livestock/posting/prescription_print.h"

#include "platform/report/datasource.h"

namespace livestock::predpis {

std::unique_ptr<report::Report> tisk_predpisu(const std::vector<RadekTisku> &radky, const framework::FiremniUdaje &firma,
                                              int rok, bool poPohybu)
{
    report::ListSource zdroj({QStringLiteral("Kategorie"), QStringLiteral("Pohyb"), QStringLiteral("Md"),
                              QStringLiteral("Dal"), QStringLiteral("NJ"), QStringLiteral("Hodnota"),
                              QStringLiteral("Poznamka")});
    // Values are matched to the columns above by position, so both lists must keep the same order.
    for (const RadekTisku &r : radky)
        zdroj.add({r.Kategorie, r.Pohyb, r.md, r.dal, r.nj, r.hodnota, r.poznamka});

    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form34"));
    r.setTitle(QStringLiteral("tisk účetního předpisu - zvířata"));
    const double sirka = r.page().printableWidth();
    sestavy::hlavicka_tisku(r, {firma, rok, QStringLiteral("TISK  ÚČETNÍHO  PŘEDPISU  -  ZVÍŘATA"), {}, {}});

    report::Band &h = r.columnHeader(17);
    h.text(0, 0, sirka, 5, poPohybu ? QStringLiteral("tříděno:  pohyb - kategorie") : QStringLiteral("tříděno:  kategorie - pohyb"))
        .center()
        .named(QStringLiteral("trideni"));
    // Each x repeats the x of the detail field below it: debit, for instance, starts at 26 with
    // width 42 in both. An empty upper text leaves only the lower heading line.
    const struct {
        double x, w;
        const char *horni, *dolni;
    } sloupce[] = {{0, 12, "kate-", "gorie"},
                   {12, 12, "", "pohyb"},
                   {26, 42, "M Á   D Á T I", "SU / AU - střed. výkon"},
                   {70, 42, "D  A  L", "SU / AU - střed. výkon"},
                   {114, 10, "", "N J ?"},
                   {125, 14, "jaká", "hodnota"}};
    for (const auto &s : sloupce) {
        if (*s.horni)
            h.text(s.x, 6, s.w, 5, QString::fromUtf8(s.horni));
        h.text(s.x, 11, s.w, 5, QString::fromUtf8(s.dolni));
    }
    h.line(0, 16.5, sirka, 16.5);

    report::Group &g = r.group(poPohybu ? QStringLiteral("Pohyb") : QStringLiteral("Kategorie"), 0, 2);
    g.footer->line(0, 1, sirka, 1);

    report::Band &d = r.detail(5);
    d.field(0, 0, 10, 5, QStringLiteral("Kategorie")).right();
    d.field(12, 0, 10, 5, QStringLiteral("Pohyb")).right();
    d.field(26, 0, 42, 5, QStringLiteral("Md"));
    d.field(70, 0, 42, 5, QStringLiteral("Dal"));
    d.field(114, 0, 10, 5, QStringLiteral("NJ"));
    d.field(125, 0, 14, 5, QStringLiteral("Hodnota"));
    // The note takes what is left of the page: a printable width of 190 would give it 50.
    d.field(140, 0, sirka - 140, 5, QStringLiteral("Poznamka"));

    sestavy::paticka_tisku(r);
    r.setData(zdroj);
    return rep;
}

} // namespace livestock::predpis
