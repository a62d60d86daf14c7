/*
 * Lays the finished payroll list out as a report: column captions, a two-line detail band per
 * employee and a summary band with the totals. The figures are turned into text before they enter
 * the data source, so the bands only place them. Captions, fields and totals take their horizontal
 * position from x(), which keeps them in line.
 */
#include "payroll/prints/payroll_list_print.h"

namespace payroll::tisky {

namespace {

constexpr double Cislo = 19;       // "pracovníka" takes the number column's width
constexpr double Jmeno = 20;       // the name's left edge
constexpr double Popis = 52;       // the month captions' left edge
constexpr double Prvni = 70;       // the first figure's left edge
constexpr double Sloupec = 16.875; // sixteen figures over the rest of the 340 mm

// Left edge of a slot's column: slot 0 starts at 70, slot 15 at 70 + 15 * 16.875 = 323.125 and
// ends at 340.
double x(int slot)
{
    return Prvni + slot * Sloupec;
}

// Two caption lines for each slot, indexed by the numbers slot_modulu returns, so the order must
// match it. Empty pairs leave the columns next to a shared caption blank.
const char *const nadpisy[][2] = {{"d n y", "odpr.-neodpr."}, {"", ""}, {"h o d i n y", "odpr.-neodpr.-vedl."},
                                  {"", ""}, {"", ""}, {"hrubá", "mzda"}, {"sociální", "dávky"}, {"jiné", "dávky"},
                                  {"příjem", "celkem"}, {"sociální", "pojištění"}, {"zdravotní", "pojištění"},
                                  {"daň", "z příjmu"}, {"ostatní", "srážky"}, {"srážky", "celkem"}, {"záloha", ""},
                                  {"k výplatě", ""}};

// Builds the name that ties a data column to its detail field: set 'm' and slot 3 give "m3".
QString pole(char sada, int slot)
{
    return QStringLiteral("%1%2").arg(QLatin1Char(sada)).arg(slot);
}

} // namespace

std::unique_ptr<report::Report> tisk_listiny(const VyplatniListina &l, const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form27"));
    r->setTitle(QStringLiteral("výplatní listina"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    r->page().width = 360;
    r->page().length = 305;
    // Read after the page width is set, because the ruled lines use it as their length.
    const double sirka = r->page().printableWidth();
    ramec_mezd(*r, h);
    const QString mesic = QStringLiteral("%1 :").arg(h.mesic);
    const QString odLedna = QStringLiteral("1 - %1 :").arg(h.mesic);

    report::Band &z = r->columnHeader(12);
    z.text(0, 0, Cislo, 5, QStringLiteral("číslo"));
    z.text(0, 5, Cislo, 5, QStringLiteral("pracovníka"));
    z.text(Jmeno, 2.5, Popis - Jmeno, 5, QStringLiteral("příjmení- jméno"));
    for (int s = 0; s < SlotuListiny; ++s) {
        z.text(x(s), 0, Sloupec, 5, QString::fromUtf8(nadpisy[s][0])).right();
        z.text(x(s), 5, Sloupec, 5, QString::fromUtf8(nadpisy[s][1])).right();
    }
    z.line(0, 11, sirka, 11);

    // The order here must equal that of the values added below: number, surname, first name, then
    // m0 to m15 and c0 to c15, 35 columns in all.
    QStringList pole_{QStringLiteral("Cislo"), QStringLiteral("Prijmeni"), QStringLiteral("Jmeno")};
    for (char sada : {'m', 'c'})
        for (int s = 0; s < SlotuListiny; ++s)
            pole_ << pole(sada, s);
    report::ListSource zdroj(pole_);
    for (const BlokListiny &b : l.bloky) {
        QVariantList v{b.cislo, b.prijmeni, b.jmeno};
        for (const Sloty *sada : {&b.mesic, &b.celkem})
            for (double hodnota : *sada)
                v << cislo_nebo_tecky(hodnota);
        zdroj.add(v);
    }

    report::Band &d = r->detail(10);
    d.field(0, 0, Cislo, 5, QStringLiteral("Cislo"));
    d.field(Jmeno, 0, Popis - Jmeno, 5, QStringLiteral("Prijmeni"));
    d.field(Jmeno, 5, Popis - Jmeno, 5, QStringLiteral("Jmeno"));
    d.text(Popis, 0, Prvni - Popis, 5, mesic).right();
    d.text(Popis, 5, Prvni - Popis, 5, odLedna).right();
    for (int s = 0; s < SlotuListiny; ++s) {
        d.field(x(s), 0, Sloupec, 5, pole('m', s)).right();
        d.field(x(s), 5, Sloupec, 5, pole('c', s)).right();
    }

    report::Band &souhrn = r->summary(36);
    souhrn.line(0, 0.5, sirka, 0.5);
    souhrn.text(0, 2, 30, 5, QStringLiteral("CELKOVÝ")).bold();
    souhrn.text(0, 7, 30, 5, QStringLiteral("SOUČET")).bold();
    souhrn.text(0, 12, Popis, 5, QStringLiteral("( všichni pracovníci )"));
    // Each total under its column; odd slots on the upper line, even ones on the lower, so that
    // a total wider than its column has the free neighbour of its line to run into.
    const auto radek = [&](double y, const QString &popis, const Sloty &hodnoty) {
        // Counted from 0 as in this loop, even slots print at y and odd ones 5 lower. With y = 2
        // the figures stand at 2 and 7, and the caption at 4.5 is centred between them.
        souhrn.text(Popis, y + 2.5, Prvni - Popis, 5, popis).right();
        for (int s = 0; s < SlotuListiny; ++s)
            souhrn.text(x(s), y + (s % 2 == 0 ? 0 : 5), Sloupec, 5, cislo_nebo_tecky(hodnoty[size_t(s)])).right();
    };
    radek(2, mesic, l.mesic);
    // Starts at 13 because the month's two lines fill 2 to 12.
    radek(13, odLedna, l.celkem);
    konec_tisku(souhrn, sirka, 28);
    r->setData(zdroj);
    return r;
}

} // namespace payroll::tisky
