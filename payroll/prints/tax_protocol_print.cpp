/*
 * Lays the computed tax protocol out on a page 390 wide. Headings, notes, employee lines and the
 * closing totals are first put together as lines with texts at fixed places, then handed to the
 * report. The items keep the order of the protocol, so a note prints above the employee it was
 * found with. Heading and employee cells share their x positions (45, 90, 130, 170 and so on) and
 * have to be moved together.
 */
#include "payroll/prints/run_prints.h"

#include "framework/base/numbers.h"
#include "payroll/prints/line_print.h"

namespace payroll::tisky {

namespace {

// A caption and its value side by side.
void dvojice(Radek &r, double x, double y, const QString &popis, const QString &hodnota, double sirka = 38)
{
    // The value is right-aligned and ends at x + `sirka`: at x 45 and width 42 it spans 59 to 87.
    // The caption's 16 reach 2 into that span, so a long value can come close to it.
    r.text(x, 16, popis).na(y);
    r.vpravo(x + 14, sirka - 14, hodnota).na(y);
}

QString obecne(double v)
{
    return framework::desetinny_text(v);
}

} // namespace

std::unique_ptr<report::Report> tisk_protokolu(const DanovyProtokol &p, const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form25"));
    r->setTitle(QStringLiteral("daňový protokol"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    r->page().width = 390;
    r->page().length = 305;
    const double sirka = r->page().printableWidth();
    ramec_mezd(*r, h);

    Radek z;
    // The heading band takes its height from here, so the rule at 10.5 just fits in.
    z.vyska = 11;
    z.text(0, 44, QStringLiteral("číslo  jméno pracovníka"));
    z.text(45, 44, QStringLiteral("zdaňované hodnoty"));
    z.text(90, 38, QStringLiteral("sociální pojištění"));
    z.text(130, 38, QStringLiteral("zdravotní  pojištění"));
    z.text(170, 34, QStringLiteral("Dílčí základ daně"));
    // `na(5)` puts a text on the second line, here below the heading that shares its x position.
    z.text(170, 34, QStringLiteral("Solid. základ daně")).na(5);
    z.text(205, 30, QStringLiteral("Zdanitelná mzda"));
    z.text(236, 32, QStringLiteral("Daň před slevou"));
    z.text(236, 32, QStringLiteral("Solidární daň")).na(5);
    z.text(270, 24, QStringLiteral("Uplatněná sleva"));
    z.text(296, 38, QStringLiteral("Slevy na dani"));
    z.text(336, 34, QStringLiteral("+ záloha na daň"));
    z.text(336, 34, QStringLiteral("- daňový bonus")).na(5);
    z.cara(10.5);
    do_pasu(r->columnHeader(z.vyska), z, sirka);

    Radky out;
    for (const PolozkaProtokolu &pol : p.polozky) {
        // A note item carries no employee, so its `radek` is left alone. The two cells take 0 to
        // 170 and 175 to the right edge.
        if (pol.poznamka) {
            Radek &n = out.pridej(5);
            n.text(0, 170, pol.vlevo);
            n.text(175, sirka - 175, pol.vpravo);
            continue;
        }
        const RadekProtokolu &l = pol.radek;
        // Holds four text lines at 0, 5, 10 and 15, with the closing rule at 20.5.
        Radek &d = out.pridej(21);
        d.text(0, 14, QString::number(l.cislo), true);
        d.text(14, 30, l.rc);
        d.text(0, 44, l.prijmeni, true).na(5);
        d.text(0, 30, l.jmeno).na(10);
        // Fits beside the first name, which ends at 30, and stays inside the column that ends at
        // 44.
        if (l.blok)
            d.text(32, 12, QStringLiteral("BLOK"), true).na(10);
        d.text(0, 44, l.kod).na(15);
        dvojice(d, 45, 0, QStringLiteral("hrubá:"), l.hruba, 42);
        dvojice(d, 45, 5, QStringLiteral("naturální:"), l.naturalni, 42);
        dvojice(d, 45, 10, QStringLiteral("celkem:"), l.celkem, 42);
        dvojice(d, 90, 0, QStringLiteral("kód:"), l.socKod);
        dvojice(d, 90, 5, QStringLiteral("základ:"), l.socZaklad);
        dvojice(d, 90, 10, QStringLiteral("Kč:"), l.socKc);
        dvojice(d, 130, 0, QStringLiteral("kód:"), l.zdrKod);
        dvojice(d, 130, 5, QStringLiteral("základ:"), l.zdrZaklad);
        dvojice(d, 130, 10, QStringLiteral("Kč:"), l.zdrKc);
        dvojice(d, 170, 0, QStringLiteral("kód:"), l.danKod, 34);
        // These two have no caption of their own; the two-line heading of the column names them in
        // the same order.
        d.vpravo(170, 34, l.dilciZaklad).na(5);
        d.vpravo(170, 34, l.solZaklad).na(10);
        d.text(205, 30, QStringLiteral("zaokrouhlená:"));
        d.vpravo(205, 30, l.zaokrouhlena).na(5);
        d.text(236, 32, l.druh);
        d.vpravo(236, 32, l.predSlevou).na(5);
        // Stands under the tax before relief, as "Solidární daň" does in the heading.
        d.vpravo(236, 32, l.solDan).na(10);
        d.vpravo(270, 24, l.sleva).na(5);
        dvojice(d, 296, 0, QStringLiteral("Poplatník"), l.poplatnik);
        dvojice(d, 296, 5, QStringLiteral("Invalidita"), l.invalidita);
        dvojice(d, 296, 10, QStringLiteral("Ostatní"), l.ostatni);
        dvojice(d, 296, 15, QStringLiteral("Děti"), l.deti);
        d.text(336, 34, l.popisek);
        d.vpravo(336, 34, l.dan, true).na(5);
        d.cara(20.5);
    }
    const SoucetProtokolu &s = p.soucet;
    // The totals are one more line of the same list, so they follow straight after the last
    // employee. The summary band below carries only the end of the print.
    Radek &c = out.pridej(36);
    c.text(0, 40, QStringLiteral("CELKOVÝ"), true);
    c.text(0, 40, QStringLiteral("SOUČET"), true).na(5);
    // Caption 40 and value 25 make a block 65 wide. The blocks start at 45, 115, 190 and 265, so
    // the last ends at 330.
    const auto radek = [&](double x, double y, const QString &popis, const QString &hodnota) {
        c.text(x, 40, popis).na(y);
        c.vpravo(x + 40, 25, hodnota).na(y);
    };
    radek(45, 0, QStringLiteral("hrubá celkem:"), QString::number(s.hruba));
    radek(45, 5, QStringLiteral("naturální celkem:"), QString::number(s.naturalni));
    // Both parts were rounded row by row, just as each employee's "celkem", so this equals the sum
    // of those cells when everyone is printed.
    radek(45, 10, QStringLiteral("celkem:"), QString::number(s.hruba + s.naturalni));
    radek(115, 0, QStringLiteral("sociální  základy:"), QString::number(s.socZaklady));
    radek(115, 5, QStringLiteral("sociální  Kč:"), QString::number(s.socKc));
    radek(115, 10, QStringLiteral("zdravotní  základy:"), QString::number(s.zdrZaklady));
    radek(115, 15, QStringLiteral("zdravotní  Kč:"), QString::number(s.zdrKc));
    // `predSlevou` covers every kind of tax, so the withheld part is taken off to leave the
    // advance tax: 5000 less 600 prints as 4400 with a plus.
    radek(190, 0, QStringLiteral("Daň zálohová před slevou"), Plus_minus(double(s.predSlevou - s.srazkova)));
    radek(190, 5, QStringLiteral("Daň srážková"), Plus_minus(double(s.srazkova)));
    // The only total kept with its fraction, hence the decimal text in place of a whole number.
    radek(190, 10, QStringLiteral("Uplatněné slevy celkem"), obecne(s.slevy));
    radek(190, 15, QStringLiteral("Konečná zálohová daň"), Plus_minus(double(s.zalohova)));
    radek(265, 0, QStringLiteral("Zálohy"), QString::number(s.zalohy));
    radek(265, 5, QStringLiteral("Bonusy"), QString::number(s.bonusy));
    // Moves the lines out of `out`, so nothing can be added to them after this.
    radky_do_reportu(*r, std::move(out.radky));
    konec_tisku(r->summary(8), sirka, 2);
    return r;
}

} // namespace payroll::tisky
