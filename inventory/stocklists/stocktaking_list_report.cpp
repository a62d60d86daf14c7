/*
 * Builds the count sheet: book quantity and value for each item, empty boxes for the counted
 * state, and sums by material group, store and whole print. The selection gives the query, whose
 * order by store and group drives the two nested groups. Running sums sit in one shared block: the
 * detail band adds to it, the footers and the summary print from it, and each group footer clears
 * its own level afterwards. The function only sets this up; the lambdas do their work when the
 * report runs.
 */
#include "inventory/stocklists/stocktaking_list_report.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "platform/report/dbsource.h"

namespace inventory {

namespace {

QString castka(double x) { return framework::cislo_na_text(15, 2, x); }
double hodnota(const report::Context &c, const char *pole) { return c.value(QString::fromLatin1(pole)).toDouble(); }

// The total (0), the store's (1) and the material group's (2) values; a group's restarts after its footer.
struct Soucty {
    // Indexes are fixed by use: 0 is printed by the summary, 1 by the store footer, 2 by the
    // material group footer.
    std::array<double, 3> kc{};
};

} // namespace

std::unique_ptr<report::Report> inventurni_soupis_sestava(db::Database &zasoby, const inventurni_soupis::Vyber &v,
                                                          const QString &mistoADen, const framework::Firma &firma)
{
    namespace is = inventurni_soupis;
    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("Form29"));
    r->setTitle(QStringLiteral("Inventurní soupis"));
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, firma.udaje, QStringLiteral("INVENTURNÍ  SOUPIS  ZÁSOB"),
                              is::radek_trideni(v.podleNazvu), firma.rok);
    // Held by shared_ptr because the lambdas use it after this function has returned; each of them
    // keeps it alive.
    auto soucty = std::make_shared<Soucty>();
    // The sums start from zero at each run, or a repeated run of the same report would add to the
    // previous one's total.
    r->onStart([soucty] { *soucty = {}; });

    report::Band &h = r->columnHeader(17);
    // Position, width and three heading lines of each column. The positions are repeated by hand
    // in the detail band and the footers, so a moved column has to be moved there too. The empty
    // top lines from 116 on leave room for the spanning titles below, such as 40 wide at 116 for
    // the columns of 18 and 22.
    const std::tuple<double, double, const char *, const char *, const char *> sloupce[] = {
        {0, 10, "poř.", "číslo", ""},     {10, 8, "sklad", "", ""},          {18, 10, "mater.", "skup.", ""},
        {28, 22, "nomenklatura", "", ""}, {50, 36, "n á z e v", "", ""},     {86, 14, "měrná", "jednotka", ""},
        {100, 16, "cena", "skladová", ""}, {116, 18, "", "", "množství"},    {134, 22, "", "", "Kč"},
        {156, 16, "", "", "množství"},    {172, 18, "", "(- manko  +přebytek)", "Kč"}};
    for (const auto &[x, w, a, b, c] : sloupce) {
        h.text(x, 0, w, 5, QString::fromUtf8(a)).sized(7);
        h.text(x, 5, w, 5, QString::fromUtf8(b)).sized(6);
        h.text(x, 10, w, 5, QString::fromUtf8(c)).sized(7).right();
    }
    h.text(116, 0, 40, 5, QStringLiteral("účetní  stav")).center().sized(7);
    h.text(156, 0, 16, 5, QStringLiteral("skutečný stav")).center().sized(6);
    h.text(172, 0, 18, 5, QStringLiteral("r o z d í l")).center().sized(7);
    h.line(0, 16, sirka, 16);

    report::Group &sklad = r->group(QStringLiteral("sklad"), 7, 7);
    sklad.header->expr(0, 1, 80, 5, [](const report::Context &c) {
        return QStringLiteral("SKLAD  ") + QString::number(c.value(QStringLiteral("sklad")).toInt());
    }).bold();
    sklad.footer->text(50, 1, 66, 5, QStringLiteral("SOUČET  ZA  SKLAD:")).bold();
    sklad.footer->expr(134, 1, 22, 5, [soucty](const report::Context &) { return castka(soucty->kc[1]); }).right().bold().sized(7);
    // Clears only after printing; done earlier, the footer would show 0.
    sklad.footer->afterPrint([soucty](report::Context &) { soucty->kc[1] = 0; });

    report::Group &skupina = r->group(QStringLiteral("mat_sk"), 7, 7);
    // The group names are read once, while the report is being built, and travel inside the
    // lambda, so headings need no further query.
    skupina.header->expr(0, 1, sirka, 5, [nazvy = is::nazvy_skupin(zasoby)](const report::Context &c) {
        return is::zahlavi_skupiny(c.value(QStringLiteral("mat_sk")).toInt(), nazvy);
    });
    skupina.footer->text(50, 1, 66, 5, QStringLiteral("Součet za materiálovou skupinu:"));
    skupina.footer->expr(134, 1, 22, 5, [soucty](const report::Context &) { return castka(soucty->kc[2]); }).right().sized(7);
    skupina.footer->afterPrint([soucty](report::Context &) { soucty->kc[2] = 0; });

    report::Band &d = r->detail(6);
    d.expr(0, 0.5, 10, 5, [](const report::Context &c) { return QString::number(c.rowNumber()) + QLatin1Char('.'); }).sized(7);
    d.field(10, 0.5, 8, 5, QStringLiteral("sklad")).sized(7);
    d.field(18, 0.5, 10, 5, QStringLiteral("mat_sk")).sized(7);
    d.field(28, 0.5, 22, 5, QStringLiteral("Nomenklatura")).sized(7);
    d.field(50, 0.5, 36, 5, QStringLiteral("Nazev")).sized(7);
    d.field(86, 0.5, 14, 5, QStringLiteral("MJ")).sized(7);
    d.expr(100, 0.5, 16, 5, [](const report::Context &c) { return framework::desetinny_text(hodnota(c, "cena_skladova")); })
        .right()
        .sized(7);
    d.expr(116, 0.5, 18, 5, [](const report::Context &c) { return castka(hodnota(c, "mnozstvi")); }).right().sized(7);
    d.expr(134, 0.5, 22, 5, [](const report::Context &c) { return castka(hodnota(c, "Kcs_celkem")); }).right().sized(7);
    // Empty frames to be filled in by hand: the counted quantity and the difference in Kč.
    d.box(157, 0, 15, 6);
    d.box(173, 0, 17, 6);
    // Each item's value goes into all three levels before its line prints. Items of 100 in group 1
    // and 25 in group 2 of one store run so: 100, 100, 100; group 1's footer clears the last to 0;
    // then 125, 125, 25. The store and the total both print 125.
    d.beforePrint([soucty](report::Context &c) {
        for (double &x : soucty->kc)
            x += hodnota(c, "Kcs_celkem");
    });

    report::Band &s = r->summary(16);
    s.text(50, 2, 66, 5, QStringLiteral("C E L K O V Ý   S O U Č E T :")).bold();
    s.expr(134, 2, 22, 5, [soucty](const report::Context &) { return castka(soucty->kc[0]); }).right().bold().sized(7);
    s.text(0, 10, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();

    // The signatures belong to the page footer and not to the summary, so that each sheet can be
    // signed on its own. The lowest line ends at 37 + 5 = 42, within the band's 44.
    report::Band &p = r->pageFooter(44);
    p.system(sirka - 60, 0, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
    p.text(0, 6, 60, 5, QStringLiteral("Vyhotovil :"));
    p.text(100, 6, 60, 5, QStringLiteral("Datum,  podpis :"));
    p.text(0, 13, 80, 5, QStringLiteral("Členové  inventarizační  komise :"));
    p.text(100, 13, 60, 5, QStringLiteral("Datum,  podpis :"));
    p.text(0, 22, sirka, 5,
           QStringLiteral("Prohlašuji,  že  inventura  zásob  proběhla  za  mé  účasti  a  že  jsem  žádné  zásoby  nezatajil ."))
        .sized(8);
    p.text(0, 29, 100, 5, QStringLiteral("Datum  a  podpis  odpovědného  pracovníka :"));
    p.text(0, 37, sirka, 5, mistoADen);

    // Uses the same selection as the heading line above, so the stated order is the order of the
    // rows.
    const is::Dotaz dotaz = is::dotaz_soupisu(v);
    db::Query q = zasoby.query(dotaz.sql);
    q.bindAll(dotaz.params);
    report::QuerySource zdroj(q);
    r->setData(zdroj);
    return r;
}

} // namespace inventory
