/*
 * Lays the computed overview out as a report and offers the work table's rows as a data set for a
 * template. tisk_prehledu_hrubych collects all body rows in one list, employee by employee and
 * column by column, adds the two summaries and only then hands the list to the report. One set of
 * column positions serves both the headings and the rows, so the two stay aligned. sada_hrube is
 * independent of that layout and takes the rows just as they are given.
 */
#include "payroll/prints/run_prints.h"

#include "framework/base/numbers.h"
#include "payroll/prints/line_print.h"

#include <cmath>

namespace payroll::tisky {

namespace {

bool nenula(double v)
{
    return std::abs(v) > 0.001;
}

QString obecne(double v)
{
    return framework::desetinny_text(v);
}

QString dve(double v)
{
    return framework::cislo_na_text(0, 2, v);
}

QString nebo(double v, const QString &tecky)
{
    // Dots stand for a value of about zero, so that an empty cell is seen as such and not as a
    // missing print.
    return nenula(v) ? obecne(v) : tecky;
}

// Left edges of the columns; the detailed overview adds machine, text and breakdown.
struct Sloupce {
    // A position moved here moves its heading and its values together. The plain overview uses the
    // columns up to slovy and ends at 190, exactly where the detailed one goes on with stroj.
    double prac = 0, sl = 14, dny = 24, hod = 46, kc = 80, blok = 103, st = 116, vy = 127, dat = 138, slovy = 152;
    double stroj = 190, text = 202, rozpis = 262, konec = 190;
};

Radek popisky(const Sloupce &s, bool podrobny)
{
    Radek r;
    // High enough for the two-line headings, with the rule at 9.5 just inside the lower edge.
    r.vyska = 10;
    const auto dva = [&](double x, double w, const char *a, const char *b) {
        r.text(x, w, QString::fromUtf8(a));
        r.text(x, w, QString::fromUtf8(b)).na(4.5);
    };
    dva(s.prac, 14, "pracov-", "ník");
    dva(s.sl, 10, "slou-", "pec");
    dva(s.dny, 22, "d  n  y", "odpr-neodpr.");
    dva(s.hod, 34, "h o d i n y", "odpr - neodpr - vedl");
    r.vpravo(s.kc, 22, QStringLiteral("Kč"));
    dva(s.blok, 13, "číslo", "bloku");
    r.text(s.st, 11, QStringLiteral("střed."));
    r.text(s.vy, 11, QStringLiteral("výkon"));
    dva(s.dat, 12, "da-", "tum");
    r.text(s.slovy, 38, QStringLiteral("sloupec slovy"));
    if (podrobny) {
        r.text(s.stroj, 12, QStringLiteral("stroj"));
        r.text(s.text, 60, QStringLiteral("t  e  x  t"));
        r.text(s.rozpis, 78, QStringLiteral("r  o  z  p  i  s"));
    }
    r.cara(9.5, s.konec);
    return r;
}

} // namespace

std::unique_ptr<report::Report> tisk_prehledu_hrubych(const PrehledHrubych &p, const HlavickaTisku &h, bool podrobny,
                                                      ZahlaviPrehledu zahlavi, const NazevSloupce &nazev)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(podrobny ? QStringLiteral("Form24") : QStringLiteral("Form23"));
    r->setTitle(QStringLiteral("hrubé mzdy"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    // The page size has to be set before printableWidth is read below, as the rules, the heading
    // and the breakdown column are all measured by that width.
    if (podrobny) {
        r->page().width = 360;
        r->page().length = 297;
    }
    const double sirka = r->page().printableWidth();
    ramec_mezd(*r, h);
    Sloupce s;
    s.konec = podrobny ? sirka : 190;
    // Built once for two independent uses: the heading of each page and a copy after each
    // employee's name. Either, both or neither may be switched on.
    const Radek zahlaviRadek = popisky(s, podrobny);
    if (zahlavi.naStrance)
        do_pasu(r->columnHeader(zahlaviRadek.vyska), zahlaviRadek, sirka);

    Radky out;
    const QString celkemPredpona = podrobny ? QStringLiteral("CELKEM:  ") : QStringLiteral("CELKEM ");
    const QString celkemPripona = podrobny ? QStringLiteral("  Kč") : QStringLiteral(" Kč");
    for (const PracovnikPrehledu &pr : p.pracovnici) {
        out.pridej(7).text(0, 150, QStringLiteral("%1  -  %2  %3").arg(pr.cislo).arg(pr.prijmeni, pr.jmeno), true);
        if (zahlavi.zaJmenem)
            out.radky.push_back(zahlaviRadek);
        for (const SloupecPrehledu &sl : pr.sloupce) {
            for (const RadekPrehledu &rp : sl.radky) {
                const RadekHM &w = rp.r;
                Radek &d = out.pridej(4.5);
                d.vpravo(s.prac, 12, QString::number(w.Cislo_pracovnika));
                d.vpravo(s.sl, 8, QString::number(w.Sloupec));
                d.vpravo(s.dny, 10, nebo(w.Dny_od, QStringLiteral("..")));
                d.vpravo(s.dny + 10, 10, nebo(w.Dny_neod, QStringLiteral("..")));
                d.vpravo(s.hod, 11, nebo(w.Hod_od, QStringLiteral("..  ")));
                d.vpravo(s.hod + 11, 11, nebo(w.Hod_neod, QStringLiteral("..  ")));
                d.vpravo(s.hod + 22, 11, nebo(w.Hod_vedl, QStringLiteral("..  ")));
                d.vpravo(s.kc, 22, dve(w.Kc_cel));
                // Modules above 99 come from the payslip and have no gross-wage row, so their
                // por_cis of 0 is printed as dots; below, their name is taken from the note
                // instead of from the column.
                d.vpravo(s.blok, 12, w.Modul > 99 ? QStringLiteral(".. ") : QString::number(w.por_cis));
                d.vpravo(s.st, 10, w.Stredisko ? QString::number(w.Stredisko) : QStringLiteral(".."));
                d.vpravo(s.vy, 10, w.Vykon ? QString::number(w.Vykon) : QStringLiteral(".."));
                d.text(s.dat + 1, 13, w.Datum);
                d.text(s.slovy, 38, w.Modul > 99 ? w.staly_plat_slovy : nazev(w.Sloupec));
                if (podrobny) {
                    d.vpravo(s.stroj, 10, w.Stroj ? QString::number(w.Stroj) : QStringLiteral(".."));
                    d.text(s.rozpis, sirka - s.rozpis, rp.rozpis);
                    // The text gets a row of its own: starting at 202 and 120 wide it reaches 322,
                    // across the breakdown that begins at 262. Rows of module 4 go without it.
                    if (w.Modul != 4 && !w.Text.trimmed().isEmpty())
                        out.pridej(4.5).text(s.text, 120, w.Text);
                }
            }
            Radek &f = out.pridej(podrobny ? 10 : 5);
            f.cara(0.3, s.konec);
            f.vpravo(s.kc - 40, 40, QStringLiteral("Sloupec celkem:"));
            f.vpravo(s.kc, 22, dve(sl.soucet), true);
            f.vpravo(s.blok, 20, QStringLiteral("zaokr.:"));
            f.vpravo(s.st, 22, dve(sl.zaokr), true);
            if (podrobny) {
                if (nenula(sl.hodiny))
                    f.vpravo(s.hod, 11, obecne(sl.hodiny));
                // The average divides the unrounded sum by the hours worked: 12000 over 160 hours
                // gives 75.00. The test of the hours also guards the division.
                if (nenula(sl.hodiny) && nenula(sl.soucet))
                    f.text(s.slovy, 60, QStringLiteral("hodinový průměr: ") + dve(sl.soucet / sl.hodiny) +
                                            QStringLiteral(" Kč"));
            }
        }
        Radek &z = out.pridej(6);
        z.cara(0.3, s.konec);
        z.text(0, 24, podrobny ? QStringLiteral("SOUČET ZA PRACOV- NÍKA") : QStringLiteral("SOUČET  ZA  PRACOV- NÍKA"),
               true);
        z.vpravo(s.dny, 10, obecne(pr.dnyHodiny[0]));
        z.vpravo(s.dny + 10, 10, obecne(pr.dnyHodiny[1]));
        z.vpravo(s.hod, 11, dve(pr.dnyHodiny[2]));
        z.vpravo(s.hod + 11, 11, dve(pr.dnyHodiny[3]));
        z.vpravo(s.hod + 22, 11, dve(pr.dnyHodiny[4]));
        Radek &k = out.pridej(5);
        // Gross wage and social benefits share this row because they are the two parts of
        // celkem(); wages in kind and compensations follow on the next row and are not in the bold
        // total.
        const auto kat = [&](Radek &x, const Kategorie &c) {
            x.text(40, 40, QStringLiteral("HRUBÁ  CELKEM"));
            x.vpravo(80, 25, dve(c.hruba));
            x.text(110, 40, QStringLiteral("SOCIÁLNÍ  DÁVKY"));
            x.vpravo(150, 25, dve(c.socialni));
        };
        kat(k, pr.k);
        Radek &k2 = out.pridej(5);
        k2.text(40, 40, QStringLiteral("NATURÁLNÍ  MZDA"));
        k2.vpravo(80, 25, dve(pr.k.naturalni));
        k2.text(110, 40, QStringLiteral("Náhrady"));
        k2.vpravo(150, 25, dve(pr.k.nahrady));
        out.pridej(5).text(110, 80, celkemPredpona + dve(pr.k.celkem()) + celkemPripona, true);
        out.pridej(6).stred(0, s.konec, QStringLiteral("zde  rozstřihněte")).cara(5.5, s.konec);
    }
    // The summary: the printed employees, then every employee of the payslips.
    Radek &c = out.pridej(6);
    c.cara(0.3, s.konec);
    c.text(0, 50, QStringLiteral("CELKOVÝ  SOUČET:"), true);
    c.text(50, 80, QStringLiteral("(jen pracovníci ze sestavy)"));
    // Prints one summary block, used for the selection and then for the control sums. The control
    // block leaves out the compensations, which prehled_hrubych does not compute for it.
    const auto kategorie = [&](const Kategorie &k, bool kontrola) {
        Radek &a = out.pridej(5);
        a.text(40, 40, QStringLiteral("HRUBÁ  CELKEM"));
        a.vpravo(80, 25, dve(k.hruba));
        a.text(110, 40, QStringLiteral("SOCIÁLNÍ  DÁVKY"));
        a.vpravo(150, 25, dve(k.socialni));
        Radek &b = out.pridej(5);
        b.text(40, 40, QStringLiteral("NATURÁLNÍ  MZDA"));
        b.vpravo(80, 25, dve(k.naturalni));
        if (!kontrola) {
            b.text(110, 40, QStringLiteral("Náhrady"));
            b.vpravo(150, 25, dve(k.nahrady));
        }
        out.pridej(5).text(110, 80, celkemPredpona + dve(k.celkem()) + (kontrola ? QStringLiteral(" Kč") : celkemPripona),
                           true);
    };
    kategorie(p.celkem, false);
    Radek &kk = out.pridej(7);
    kk.text(0, 50, QStringLiteral("KONTROLNÍ  SOUČET:"), true);
    kk.text(50, 90, QStringLiteral("(všichni pracovníci podle výplatní listiny)"));
    kategorie(p.kontrola, true);
    // Moves the rows out of the list, so it has to follow the last pridej.
    radky_do_reportu(*r, std::move(out.radky));
    konec_tisku(r->summary(8), sirka, 2);
    return r;
}

report::ListSource sada_hrube(const std::vector<RadekHM> &radky, const NazevSloupce &nazev)
{
    QStringList pole;
    // The names come from the table's definition but the values below are listed by hand: a field
    // added to or moved in radkyHM must be added or moved there too, with Sloupec_slovy kept last.
    for (const auto &f : radkyHM().fields())
        pole << f.name();
    pole << QStringLiteral("Sloupec_slovy");
    report::ListSource z(pole);
    // Numbers the rows from 1 in the order given, replacing the table's own Pocitadlo, which
    // follows the order of loading.
    int pocitadlo = 0;
    for (const RadekHM &w : radky)
        z.add({++pocitadlo, w.por_cis, w.Cislo_pracovnika, w.Prijmeni, w.Jmeno, w.Modul, w.Sloupec, w.Dny_od,
               w.Dny_neod, w.Hod_od, w.Hod_neod, w.Hod_vedl, w.Datum, w.Stredisko, w.Vykon, w.Stroj, w.Kc1, w.Kc2,
               w.Kc3, w.Kc4, w.Kc_cel, w.Text, w.staly_plat_slovy, w.Mes, w.Den, nazev(w.Sloupec)});
    return z;
}

} // namespace payroll::tisky
