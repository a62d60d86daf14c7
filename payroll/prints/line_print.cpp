/*
 * Holds print lines as cells with their own positions and draws them into report bands. The calls
 * on Radek can be chained: one adds a cell, and velky, na and pevne then change the cell added
 * last, so their order matters. A finished line goes either into a fixed band or, with the others,
 * into a report that draws one detail row for each.
 */
#include "payroll/prints/line_print.h"

#include "platform/report/datasource.h"

#include <algorithm>
#include <memory>

namespace payroll::tisky {

Radek &Radek::text(double x, double sirka, const QString &t, bool tucne)
{
    bunky.push_back({x, sirka, t, tucne, 0, 0});
    return *this;
}

Radek &Radek::vpravo(double x, double sirka, const QString &t, bool tucne)
{
    bunky.push_back({x, sirka, t, tucne, 1, 0});
    return *this;
}

Radek &Radek::stred(double x, double sirka, const QString &t, bool tucne)
{
    bunky.push_back({x, sirka, t, tucne, 2, 0});
    return *this;
}

Radek &Radek::velky(double velikost)
{
    // On a line without cells there is no last cell to change, so the call does nothing.
    if (!bunky.empty())
        bunky.back().velikost = velikost;
    return *this;
}

Radek &Radek::na(double y)
{
    if (!bunky.empty())
        bunky.back().y = y;
    return *this;
}

Radek &Radek::pevne()
{
    if (!bunky.empty())
        bunky.back().pevne = true;
    return *this;
}

Radek &Radek::cara(double y, double sirka)
{
    cary.push_back({y, sirka});
    return *this;
}

Radek &Radky::pridej(double vyska)
{
    radky.push_back({});
    radky.back().vyska = vyska;
    // The reference points into the vector and may become invalid with the next pridej, so finish
    // one line before adding another.
    return radky.back();
}

void do_pasu(report::Band &b, const Radek &r, double sirka)
{
    for (const Bunka &c : r.bunky) {
        if (c.text.isEmpty())
            continue;
        // The cell is cut to what remains of the line: at y 5 in a line of 8 it is 3 high.
        report::Item &it = b.text(c.x, c.y, c.sirka, std::min(5.0, r.vyska - c.y), c.text).bold(c.tucne);
        if (c.zarovnani == 1)
            it.right();
        else if (c.zarovnani == 2)
            it.center();
        if (c.pevne)
            it.family(QStringLiteral("DejaVu Sans Mono")).sized(c.velikost > 0 ? c.velikost : 8);
        else if (c.velikost > 0)
            it.sized(c.velikost);
    }
    for (const auto &[y, w] : r.cary)
        b.line(0, y, w > 0 ? w : sirka, y);
}

void radky_do_reportu(report::Report &r, std::vector<Radek> radky)
{
    // The callback runs after this function has returned, so it shares ownership of the lines. The
    // data source carries only their indexes.
    auto data = std::make_shared<std::vector<Radek>>(std::move(radky));
    report::ListSource zdroj({QStringLiteral("i")});
    for (size_t i = 0; i < data->size(); ++i)
        zdroj.add({int(i)});
    const double sirka = r.page().printableWidth();
    report::Band &d = r.detail(5);
    d.beforePrint([data, sirka](report::Context &c) {
        const Radek &radek = (*data)[size_t(c.value(QStringLiteral("i")).toInt())];
        // The same detail band serves every row, so the cells of the previous line have to go
        // first.
        c.band().items().clear();
        c.band().setHeight(radek.vyska);
        do_pasu(c.band(), radek, sirka);
    });
    r.setData(zdroj);
}

} // namespace payroll::tisky
