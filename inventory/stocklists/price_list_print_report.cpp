/*
 * Builds the price-list report in one of three layouts chosen by druh: by item, summed by key, or
 * by account. sestava_ceniku sets up the page and title band, lets one layout function add its
 * bands, then attaches a cursor over the given work table. The layout functions print nothing
 * themselves; they register callbacks that run later, while the report goes through the rows.
 * Those callbacks share one Soucty object: detail bands add to it, footers and the summary read
 * it. The totals are right only if the rows arrive sorted by the group keys.
 */
#include "inventory/stocklists/price_list_print_report.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "platform/report/dbsource.h"

namespace inventory::tisk_ceniku {

namespace {

QString castka(double x) { return framework::cislo_na_text(15, 2, x); }
double cislo(const report::Context &c, const char *pole) { return c.value(QString::fromLatin1(pole)).toDouble(); }

// Accumulated per level (1 innermost .. 3 outermost) and over the report (0); a level restarts
// after its footer has printed.
struct Soucty {
    // Both arrays start at zero. The item layout uses only kc, the summary layout uses both, and
    // the account layout uses only kc[0].
    std::array<double, 4> kc{}, mnozstvi{};
};

// A title typed by the user wins, trimmed; one made of blanks counts as missing and the layout's
// own title is used.
QString nadpis(const Sestava &s)
{
    if (!s.zadani.nadpis.trimmed().isEmpty())
        return s.zadani.nadpis.trimmed();
    switch (s.druh) {
    case Druh::Polozkovy: return QStringLiteral("AKTUÁLNÍ  TISK  CENÍKU  POLOŽKOVÝ");
    case Druh::Sumarizovany: return QStringLiteral("AKTUÁLNÍ  TISK  CENÍKU  SUMÁRNÍ");
    // Leaves the switch for the return below it, which also ends the function for a value outside
    // the enumeration.
    case Druh::Ucetni: break;
    }
    return QStringLiteral("ÚČETNÍ  STAV  CENÍKU");
}

void konecTisku(report::Band &b, double sirka, double y)
{
    b.text(0, y, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
}

// Each row's amount goes into all four totals before the row prints, and each level's footer shows
// its own total and then zeroes it. With amounts 100 and 50 in one innermost group and 30 in the
// next, the level 1 footers show 150 and 30, while a level 2 footer around both shows 180.
void polozkovy(report::Report &r, double sirka, const Sestava &s, const std::shared_ptr<Soucty> &soucty)
{
    const Zadani &z = s.zadani;
    report::Band &h = r.columnHeader(28);
    h.text(0, 0, sirka, 5, jak_je_to_tridene(z));
    h.text(0, 5, sirka, 5, jake_jsou_tu_soucty(z));
    h.text(0, 10, sirka, 5, jake_bylo_omezeni(z, s.meze));
    // Left edge, width, two heading lines and whether they are right-aligned. The detail fields
    // below repeat these edges and widths by hand, and the footers and the summary repeat those of
    // the "celkem" column, so a column has to be moved in all these places.
    const std::tuple<double, double, const char *, const char *, bool> sloupce[] = {
        {0, 12, "sklad", "", false},        {12, 14, "mater.", "skup.", false},   {26, 32, "nomenklatura", "", false},
        {58, 62, "n á z e v", "", false},   {120, 18, "měrná", "jednotka", false}, {138, 30, "množství", "", true},
        {168, 32, "cena", "skladová", true}, {200, 34, "celkem", "Kč", true},     {240, 30, "SU / AU", "", false}};
    for (const auto &[x, w, a, b, vpravo] : sloupce) {
        report::Item &i1 = h.text(x, 17, w, 5, QString::fromUtf8(a)).bold();
        report::Item &i2 = h.text(x, 22, w, 5, QString::fromUtf8(b)).bold();
        if (vpravo) {
            i1.right();
            i2.right();
        }
    }
    h.line(0, 27.5, sirka, 27.5);

    // The outermost level is registered first so that the inner groups nest inside it. Levels
    // count from 1 but z.soucty from 0, hence u - 1.
    for (int u = 3; u >= 1; --u) {
        report::Group &g = r.group(QStringLiteral("Udaj_pro_soucet_%1").arg(u), 0, 7);
        const int k = klic(z.soucty[size_t(u - 1)]);
        g.footer->text(58, 1, 110, 5, za_co_je_soucet(k)).bold();
        g.footer->expr(200, 1, 34, 5, [soucty, u](const report::Context &) { return castka(soucty->kc[size_t(u)]); })
            .right()
            .bold();
        // A key of 0 means the user left this level empty, so its footer is hidden.
        g.footer->beforePrint([k](report::Context &c) {
            if (!k)
                c.hide();
        });
        // Zeroed only after the footer has printed; doing it earlier would print 0. The other
        // levels keep their sums.
        g.footer->afterPrint([soucty, u](report::Context &) { soucty->kc[size_t(u)] = 0; });
    }

    report::Band &d = r.detail(5);
    d.field(0, 0, 12, 5, QStringLiteral("sklad"));
    d.field(12, 0, 14, 5, QStringLiteral("mat_sk"));
    d.field(26, 0, 32, 5, QStringLiteral("Nomenklatura"));
    d.field(58, 0, 62, 5, QStringLiteral("Nazev"));
    d.field(120, 0, 18, 5, QStringLiteral("MJ"));
    d.expr(138, 0, 30, 5, [](const report::Context &c) { return framework::desetinny_text(cislo(c, "mnozstvi")); }).right();
    d.expr(168, 0, 32, 5, [](const report::Context &c) { return castka(cislo(c, "cena_skladova")); }).right();
    d.expr(200, 0, 34, 5, [](const report::Context &c) { return castka(cislo(c, "Kcs_celkem")); }).right();
    // The account is looked up from the row's material group. The list is copied into the callback
    // because s is only a reference to the caller's object, while the callback runs during
    // printing. When no account is found, just the first three characters of the substitute text
    // are printed.
    d.expr(240, 0, 30, 5, [ucty = s.ucty](const report::Context &c) {
        const QString u = ucet_skupiny(ucty, c.value(QStringLiteral("mat_sk")).toInt());
        return u == bez_uctu() ? u.left(3) : u;
    });
    d.beforePrint([soucty](report::Context &c) {
        for (double &x : soucty->kc)
            x += cislo(c, "Kcs_celkem");
    });

    // Slot 0 is not reset by any footer, so here it holds the sum of all rows.
    report::Band &sh = r.summary(16);
    sh.text(58, 2, 110, 5, QStringLiteral("C E L K O V Ý   S O U Č E T :")).bold();
    sh.expr(200, 2, 34, 5, [soucty](const report::Context &) { return castka(soucty->kc[0]); }).right().bold();
    konecTisku(sh, sirka, 10);
}

// Rows are not printed one by one: the detail band has zero height and only adds to the totals,
// and the visible lines are the group footers.
void sumarizovany(report::Report &r, double sirka, const Sestava &s, const std::shared_ptr<Soucty> &soucty)
{
    const Zadani &z = s.zadani;
    // Key columns from the left: the filled levels, outermost first.
    std::vector<int> urovne;
    // With levels 1 and 3 filled and 2 empty this gives {3, 1}: level 3 takes the leftmost key
    // column and level 1 the next one, with no gap for level 2.
    for (int u = 3; u >= 1; --u)
        if (klic(z.soucty[size_t(u - 1)]))
            urovne.push_back(u);
    // The key area is split into thirds even when fewer levels are filled, so the column width
    // does not depend on the choice.
    const double xKlice = 70, wKlice = (sirka - xKlice) / 3;

    report::Band &h = r.columnHeader(28);
    h.text(0, 0, 60, 5, QStringLiteral("stav  ceníku")).center().bold();
    h.text(0, 5, 30, 5, QStringLiteral("množství")).right().bold();
    h.text(30, 5, 34, 5, QStringLiteral("Kč")).right().bold();
    h.text(xKlice, 0, sirka - xKlice, 5, jake_bylo_omezeni(z, s.meze));
    h.text(xKlice, 5, sirka - xKlice, 5, QStringLiteral("h o d n o t y   j s o u   s  u m a r i z o v a n é"));
    for (size_t j = 0; j < urovne.size(); ++j)
        h.text(xKlice + double(j) * wKlice, 12, wKlice, 5, nadpis_souctu(klic(z.soucty[size_t(urovne[j] - 1)]))).bold();
    h.line(0, 18, sirka, 18);

    for (int u = 3; u >= 1; --u) {
        report::Group &g = r.group(QStringLiteral("Udaj_pro_soucet_%1").arg(u), 0, 6);
        g.footer->expr(0, 0, 30, 5, [soucty, u](const report::Context &) {
            return framework::cislo_na_text(15, 3, soucty->mnozstvi[size_t(u)]);
        }).right();
        g.footer->expr(30, 0, 34, 5, [soucty, u](const report::Context &) { return castka(soucty->kc[size_t(u)]); }).right();
        for (size_t j = 0; j < urovne.size(); ++j) {
            const int uroven = urovne[j];
            // A footer shows its own key and those outside it. With all three levels filled, the
            // level 2 footer prints keys 3 and 2 and leaves the column of level 1 blank, because
            // its sum covers many level 1 values.
            if (uroven < u)
                continue;
            g.footer->field(xKlice + double(j) * wKlice, 0, wKlice, 5, QStringLiteral("Udaj_pro_soucet_%1").arg(uroven));
        }
        const bool tisknout = u > 1 || klic(z.soucty[0]);
        g.footer->beforePrint([tisknout](report::Context &c) {
            if (!tisknout)
                c.hide();
        });
        g.footer->afterPrint([soucty, u](report::Context &) {
            soucty->kc[size_t(u)] = 0;
            soucty->mnozstvi[size_t(u)] = 0;
        });
    }
    // Adds the row to every level and to the report total, for amount and quantity alike.
    r.detail(0).beforePrint([soucty](report::Context &c) {
        for (size_t i = 0; i < soucty->kc.size(); ++i) {
            soucty->kc[i] += cislo(c, "Kcs_celkem");
            soucty->mnozstvi[i] += cislo(c, "mnozstvi");
        }
    });

    report::Band &sh = r.summary(16);
    sh.expr(0, 2, 30, 5, [soucty](const report::Context &) { return framework::cislo_na_text(15, 3, soucty->mnozstvi[0]); })
        .right()
        .bold();
    sh.expr(30, 2, 34, 5, [soucty](const report::Context &) { return castka(soucty->kc[0]); }).right().bold();
    sh.text(xKlice, 2, 100, 5, QStringLiteral("C E L K O V Ý     S O U Č E T")).bold();
    konecTisku(sh, sirka, 10);
}

// The rows already carry one amount and one account each, so there are no groups and only the
// report total is kept.
void ucetni(report::Report &r, double sirka, const std::shared_ptr<Soucty> &soucty)
{
    report::Band &h = r.columnHeader(8);
    h.text(0, 1, 40, 5, QStringLiteral("SU  -  AU")).bold();
    h.text(40, 1, 40, 5, QStringLiteral("stav  ceníku v Kč")).right().bold();
    h.line(0, 7, 80, 7);
    report::Band &d = r.detail(5);
    // The account text is cut by position: "132/100" prints as "132" here and "/ 100" in the next
    // column, the character at index 3 being dropped.
    d.expr(0, 0, 10, 5, [](const report::Context &c) { return c.value(QStringLiteral("ucet")).toString().left(3); });
    d.expr(10, 0, 20, 5, [](const report::Context &c) {
        return QStringLiteral("/ ") + c.value(QStringLiteral("ucet")).toString().mid(4, 3);
    });
    d.expr(40, 0, 40, 5, [](const report::Context &c) { return castka(cislo(c, "Kcs")); }).right();
    d.beforePrint([soucty](report::Context &c) { soucty->kc[0] += cislo(c, "Kcs"); });
    report::Band &sh = r.summary(16);
    sh.text(0, 2, 30, 5, QStringLiteral("CELKEM:")).bold();
    sh.expr(40, 2, 40, 5, [soucty](const report::Context &) { return castka(soucty->kc[0]); }).right().bold();
    konecTisku(sh, sirka, 10);
}

} // namespace

std::unique_ptr<report::Report> sestava_ceniku(db::Database &zasoby, const QString &tabulka, const Sestava &s)
{
    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(s.druh == Druh::Polozkovy ? QStringLiteral("Form15")
                   : s.druh == Druh::Sumarizovany ? QStringLiteral("Form16")
                                                  : QStringLiteral("Form17"));
    const QString titulek = nadpis(s);
    r->setTitle(titulek);
    // Has to precede printableWidth(), since the bands are laid out from the width read there.
    r->page().landscape = s.druh == Druh::Polozkovy; // nine columns
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, s.firma.udaje, titulek, jaka_rekonstrukce(s.rekonstrukce, s.firma.rok),
                              s.firma.rok);
    // Shared by the callbacks, which keep it alive after this function has returned.
    auto soucty = std::make_shared<Soucty>();
    // Clears the report total as well, which no footer does; without it a second run of the same
    // report would add to the sums of the first.
    r->onStart([soucty] { *soucty = {}; });
    switch (s.druh) {
    case Druh::Polozkovy: polozkovy(*r, sirka, s, soucty); break;
    case Druh::Sumarizovany: sumarizovany(*r, sirka, s, soucty); break;
    case Druh::Ucetni: ucetni(*r, sirka, soucty); break;
    }
    framework::patickaStranky(*r, sirka, QStringLiteral("Konec stránky: "));
    // The index has to match the layout: group footers come out once per key only if rows with
    // equal keys lie next to each other.
    db::Cursor kurzor(zasoby, tabulka, s.druh == Druh::Ucetni ? QStringLiteral("By_ucet") : QStringLiteral("By_Tr1"));
    report::CursorSource zdroj(kurzor);
    r->setData(zdroj);
    return r;
}

} // namespace inventory::tisk_ceniku
