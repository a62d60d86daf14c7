/*
 * Builds three payroll printouts as report objects: worked time per employee by calendar weeks,
 * the same figures on one wide page, and an attendance grid to fill in. Each builder takes a page
 * with title and footer from zaklad, collects its rows in a Radky list, moves them into the report
 * and then closes the summary band. The figures arrive ready in DobaPracovnika, so only formatting
 * and the call of celkem() happen here.
 */
#include "payroll/prints/run_prints.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "payroll/prints/line_print.h"

namespace payroll::tisky {

namespace {

QString obecne(double v)
{
    return framework::desetinny_text(v);
}

// Prints the dots in place of a zero. The value is tested as the days of a DnyHodiny whose hours
// are 0, so v alone decides and the rule for zero stays the one of nenulove().
QString nebo(double v, const QString &tecky)
{
    return DnyHodiny{v, 0}.nenulove() ? obecne(v) : tecky;
}

// Creates the frame shared by the three prints. A sirkaStrany of 0 keeps the page size the report
// starts with.
std::unique_ptr<report::Report> zaklad(const HlavickaTisku &h, const QString &jmeno, const QString &titul,
                                       const QString &paticka, double sirkaStrany = 0)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(jmeno);
    r->setTitle(titul);
    r->setPeriod(h.rok, h.mesic, h.mesic);
    // The page size has to be set before printableWidth() is read below, because the title and the
    // footer are laid out to that width.
    if (sirkaStrany > 0) {
        r->page().width = sirkaStrany;
        r->page().length = 297;
    }
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, h.firma, h.nadpis, h.omezeni, h.rok);
    framework::patickaStranky(*r, sirka, paticka);
    return r;
}

QString titulek(const DobaPracovnika &d)
{
    return QStringLiteral("%1  -  %2  %3").arg(d.cislo).arg(d.prijmeni, d.jmeno);
}

} // namespace

std::unique_ptr<report::Report> tisk_doby_tydne(const std::vector<DobaPracovnika> &doba, const HlavickaTisku &h)
{
    auto r = zaklad(h, QStringLiteral("Form33"), QStringLiteral("odpracovaná doba"), QStringLiteral("Konec stránky: "));
    const double sirka = r->page().printableWidth();
    // The cells depend on month and year alone, so one calendar serves all employees.
    const std::array<int, 42> bunky = bunky_tydnu(h.mesic, h.rok);
    const int tydnu = tydnu_mesice(h.mesic, h.rok);
    Radky out;
    for (const DobaPracovnika &d : doba) {
        out.pridej(7).text(0, sirka, titulek(d), true);
        // The day names start eight characters apart, the width of a value cell (six characters
        // and two blanks), so each name stands over its column as long as the lines keep one
        // character width.
        out.pridej(4.5).text(20, 170, QStringLiteral(" PO      ÚT      ST      ČT      PÁ      SO      NE")).pevne();
        // Each week takes three lines: dates, days and hours. Four weeks are the least printed,
        // which gives 12 lines; a sixth week brings the block to 18.
        for (int t = 0; t < std::max(4, tydnu); ++t) {
            out.pridej(4.5).text(20, 170, radek_tydne(bunky, t)).pevne();
            out.pridej(4.5).text(0, 20, QStringLiteral("dny:")).text(20, 170, hodnoty_tydne(bunky, t, d.dny)).pevne();
            out.pridej(5).text(0, 20, QStringLiteral("hodiny:")).text(20, 170, hodnoty_tydne(bunky, t, d.hodiny)).pevne();
        }
        const DnyHodiny c = d.celkem();
        // This heading row is filled completely before hodnoty adds the next rows; keep that
        // order, since z refers into the list that is still growing.
        Radek &z = out.pridej(10);
        z.text(0, 30, QStringLiteral("REKAPITULACE"), true).text(0, 30, QStringLiteral("ZA  PRACOVNÍKA"), true).na(5);
        z.vpravo(32, 26, QStringLiteral("celkem v kalendáři"));
        z.vpravo(60, 22, QStringLiteral("jiné datum"));
        z.vpravo(84, 24, QStringLiteral("datum nezadané"));
        z.vpravo(110, 24, QStringLiteral("C E L K E M"), true);
        // Spans both columns below it: 138 + 50 = 188, the same right edge as 164 + 24 of the
        // weekend column.
        z.stred(138, 50, QStringLiteral("z   t  o  h  o"));
        z.vpravo(138, 24, QStringLiteral("pracovní dny")).na(5);
        z.vpravo(164, 24, QStringLiteral("So, Ne")).na(5);
        // Prints one recapitulation line; the member pointer selects days or hours, so both lines
        // share the columns. The positions repeat those of the heading row above and must be
        // changed together with them.
        const auto hodnoty = [&](const QString &popis, double DnyHodiny::*m) {
            Radek &x = out.pridej(5);
            x.text(10, 20, popis);
            x.vpravo(32, 26, obecne(d.kalendar.*m)).vpravo(60, 22, obecne(d.jine.*m));
            x.vpravo(84, 24, obecne(d.nezadane.*m)).vpravo(110, 24, obecne(c.*m), true);
            x.vpravo(138, 24, obecne(d.pracovni.*m)).vpravo(164, 24, obecne(d.vikend.*m));
        };
        hodnoty(QStringLiteral("dny:"), &DnyHodiny::dny);
        hodnoty(QStringLiteral("hodiny:"), &DnyHodiny::hodiny);
        out.pridej(4).cara(2);
    }
    radky_do_reportu(*r, std::move(out.radky));
    konec_tisku(r->summary(8), sirka, 2);
    return r;
}

// Wide layout: one block of four lines per employee instead of a calendar, under a column header
// common to all employees.
std::unique_ptr<report::Report> tisk_doby_siroke(const std::vector<DobaPracovnika> &doba, const HlavickaTisku &h)
{
    auto r = zaklad(h, QStringLiteral("Form71"), QStringLiteral("odpracovaná doba"), QStringLiteral("konec stránky: "), 360);
    const double sirka = r->page().printableWidth();
    const QStringList zahlavi = zahlavi_siroke(h.mesic, h.rok);
    // The header lines are stacked in a single row 4.2 apart; with four of them the last starts at
    // 12.6, inside the height of 18.
    Radek z;
    z.vyska = 18;
    for (int i = 0; i < zahlavi.size(); ++i)
        z.text(50, sirka - 50, zahlavi[i]).pevne().na(i * 4.2);
    do_pasu(r->columnHeader(z.vyska), z, sirka);
    Radky out;
    for (const DobaPracovnika &d : doba) {
        Radek &a = out.pridej(17);
        a.text(0, 48, QString::number(d.cislo));
        a.text(0, 48, d.prijmeni, true).na(4.2);
        a.text(0, 48, d.jmeno).na(8.4);
        // Three blanks push the lines of the even days to the right of the odd ones.
        const QString sude = QStringLiteral("   ");
        // Days and hours alternate here, odd dates first. The loop below picks its label by i % 2
        // and so relies on this order.
        const QString radky[4] = {hodnoty_siroke(h.mesic, h.rok, d.dny, true),
                                  hodnoty_siroke(h.mesic, h.rok, d.hodiny, true),
                                  sude + hodnoty_siroke(h.mesic, h.rok, d.dny, false),
                                  sude + hodnoty_siroke(h.mesic, h.rok, d.hodiny, false)};
        for (int i = 0; i < 4; ++i) {
            a.text(34, 16, i % 2 ? QStringLiteral("hodiny:") : QStringLiteral("dny:")).na(i * 4.2);
            a.text(50, sirka - 50, radky[i]).pevne().na(i * 4.2);
        }
        // Joins days and hours into one text, with dots for a zero half: 0 and 0 give ".. / ...".
        // The grand total skips this helper and prints its zeros as numbers.
        const auto dvojice = [](const DnyHodiny &x) {
            return nebo(x.dny, QStringLiteral("..")) + QStringLiteral(" / ") + nebo(x.hodiny, QStringLiteral("..."));
        };
        const DnyHodiny c = d.celkem();
        out.pridej(5).text(0, sirka,
                           QStringLiteral("Rekapitulace za pracovníka:  dny / hodiny:   celkem v kalendáři: ") +
                               dvojice(d.kalendar) + QStringLiteral("   jiné datum: ") + dvojice(d.jine) +
                               QStringLiteral("   datum nezadané: ") + dvojice(d.nezadane) + QStringLiteral("   CELKEM: ") +
                               obecne(c.dny) + QStringLiteral(" / ") + obecne(c.hodiny) +
                               QStringLiteral("   z toho: prac.dny: ") + dvojice(d.pracovni) +
                               QStringLiteral("   So, Ne: ") + dvojice(d.vikend));
        out.pridej(3).cara(1.5);
    }
    radky_do_reportu(*r, std::move(out.radky));
    konec_tisku(r->summary(8), sirka, 2);
    return r;
}

std::unique_ptr<report::Report> tisk_rastru(const std::vector<KartaRastru> &karty, const HlavickaTisku &h)
{
    auto r = zaklad(h, QStringLiteral("Form94"), QStringLiteral("rastr pro docházku"), QStringLiteral("konec stránky: "));
    const double sirka = r->page().printableWidth();
    const int dnu = framework::dni_v_mesici(h.mesic, h.rok);
    struct Blok {
        int od, do_;
    };
    // The third block takes the rest of the month: 8 days in a February of 28 days, 11 in a month
    // of 31.
    const Blok bloky[3] = {{1, 10}, {11, 20}, {21, dnu}};
    Radky out;
    for (const KartaRastru &k : karty) {
        Radek &a = out.pridej(9);
        a.text(0, 20, QString::number(k.cislo), true);
        a.text(22, 80, k.prijmeni, true).velky(12);
        a.text(105, 60, k.jmeno, true);
        for (const Blok &b : bloky) {
            // Numbers and weekdays fill only the top of the row; the space down to the line at 21
            // stays free for entries.
            Radek &c = out.pridej(22);
            c.text(0, sirka, cisla_rastru(b.od, b.do_)).pevne();
            c.text(0, sirka, dny_tydne_rastru(h.mesic, h.rok, b.od, b.do_)).pevne().na(4.5);
            c.cara(0).cara(21);
        }
        out.pridej(14).text(0, 30, QStringLiteral("Poznámka:")).cara(13);
    }
    radky_do_reportu(*r, std::move(out.radky));
    // The band is 14 high to hold the text below, which ends at 8 + 5 = 13.
    report::Band &s = r->summary(14);
    konec_tisku(s, sirka, 2);
    s.text(0, 8, sirka, 5, QStringLiteral(".22.")).right();
    return r;
}

} // namespace payroll::tisky
