/*
 * Builds three printed reports on animals (item list in three variants, recapitulation per
 * category, entered or retired animals) and the dialog that starts them. A button handler turns
 * the input fields into a request, loads the rows from the animal database, hands them to a tisk_
 * function and previews the report that comes back. The print functions do no database work: they
 * format rows into a ListSource, lay out bands whose fields refer to that source by name, and take
 * sums from a separately computed totals object. Group footers are evaluated after the builder has
 * returned, so their lambdas share ownership of the totals. Handlers need the state pointer that
 * is set while the dialog runs, and they keep the buttons disabled until the preview call returns.
 */
#include "livestock/itemlists/item_list_form.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "framework/base/calendar.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "livestock/reports/report_conventions.h"
#include "livestock/reports/report_header.h"
#include "livestock/reports/report_inputs.h"
#include "platform/db/db.h"
#include "platform/report/datasource.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace livestock {

namespace polozkovy_seznam {

namespace {

// Used for sums as well as details, so a zero total prints as a formatted number and not as dots.
QString castka(double x)
{
    return framework::cislo_na_text(0, 2, x);
}
// A detail amount at most 0.001 prints a placeholder: "...  " for weight and depreciation, "...   " else.
QString tecky2(double x, int desetin = 2)
{
    // The absolute value keeps negative amounts visible: -0.5 is printed as a number, while 0.0005
    // and -0.0005 both become dots.
    return std::abs(x) <= 0.001 ? QStringLiteral("...  ") : framework::cislo_na_text(0, desetin, x);
}
QString tecky3(double x)
{
    return std::abs(x) <= 0.001 ? QStringLiteral("...   ") : castka(x);
}

// Columns of the amounts: W, month, V, A, V − A, year.
constexpr double kX0 = 170, kW = 30;
// Left edge of amount column i: xs(0) is 170, xs(5) is 320 and xs(6), used by the stock-taking
// list, is 350. That last column ends at 380, the 400 page width less two margins of 10.
double xs(int i)
{
    return kX0 + i * kW;
}

// For the tax columns: near-zero values become "..", others go through desetinny_text, which is
// given no fixed number of decimals, unlike castka.
QString plne(double x)
{
    return std::abs(x) <= 0.001 ? QStringLiteral("..") : framework::desetinny_text(x);
}
QString nebo_tecky(int x)
{
    return x == 0 ? QStringLiteral("..") : QString::number(x);
}

// Adds one line of sums to a footer or summary band. The function f picks the right Soucet when
// the band is printed, from the current context, so the same layout serves the inner group, the
// outer group and the grand total. Each printed item calls f on its own and works on the returned
// copy.
void radekSouctu(report::Band &b, double y, const QString &popisek, Druh druh,
                 std::function<Soucet(const report::Context &)> f)
{
    b.text(0, y, 60, 5, popisek);
    b.expr(62, y, 60, 5, [f](const report::Context &c) { return QStringLiteral("Počet položek: ") + QString::number(f(c).pocet); });
    if (druh == Druh::Danove) {
        // Same order as the VCD, OD and RD detail fields in tisk_seznamu; both sides place column
        // i at xs(i) + 10, so a change of order or offset has to be made in both.
        const std::function<double(const Soucet &)> dane[] = {[](const Soucet &s) { return s.vstupni_cena_danova; },
                                                              [](const Soucet &s) { return s.opravky_danove; },
                                                              [](const Soucet &s) { return s.rocni_danovy_odpis; }};
        // The selector is copied into the lambda because the array is local and gone by the time
        // the report evaluates the expression. A reference to dane[i] would dangle.
        for (int i = 0; i < 3; ++i)
            b.expr(xs(i) + 10, y, kW, 5, [f, g = dane[i]](const report::Context &c) { return castka(g(f(c))); }).right();
        // The tax page is 340 wide, so its printable part ends at 320, exactly where xs(5) would
        // begin. The six accounting columns belong to the wider lists and are left out here.
        return;
    }
    // Weight, monthly depreciation, entry price, accumulated depreciation, residual value,
    // depreciation since January: the same order as the detail fields W, M, V, A, Z, R. A swap on
    // one side would put sums under the wrong column.
    const std::function<double(const Soucet &)> sloupce[] = {
        [](const Soucet &s) { return s.kg; },        [](const Soucet &s) { return s.odpis_mesice; },
        [](const Soucet &s) { return s.hodnota; },   [](const Soucet &s) { return s.opravky; },
        [](const Soucet &s) { return s.zustatek; },  [](const Soucet &s) { return s.odpis_roku; }};
    for (int i = 0; i < 6; ++i)
        b.expr(xs(i), y, kW, 5, [f, g = sloupce[i], i](const report::Context &c) {
             // Column 0 is the weight, printed without decimals just as in the detail line; the
             // money columns get two.
             return framework::cislo_na_text(0, i == 0 ? 0 : 2, g(f(c)));
         }).right();
}

} // namespace

QString datum_konce(int mesic, int rok)
{
    // Day and month are written without leading zeros, so February 2004 gives 29.2.2004. An
    // invalid QDate would come out as 0.0.0, because its parts read as 0.
    const QDate d = sestavy::konec_mesice(mesic, rok);
    return QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
}

// Lays out the item list, the stock-taking list or the tax data, depending on z.druh. The rows are
// not sorted here: they are expected in the order that radky() gives for the same z, outer key
// first, so that the animals of one group stand together. The totals are computed up front, and
// the footers look them up by group key.
std::unique_ptr<report::Report> tisk_seznamu(const std::vector<Radek> &radky, const Zadani &z,
                                             const framework::FiremniUdaje &firma, int rok, const QString &nadpis)
{
    // Shared ownership is needed because the footer lambdas outlive this function. The sums must
    // be built with the same stajKategorie flag as the Vnejsi and Vnitrni columns below, otherwise
    // the lookup keys would be swapped and not match.
    auto soucty = std::make_shared<Soucty>(secti(radky, z.stajKategorie));
    // The names are matched by position with the values passed to add() below, 25 on each side. A
    // new column has to go into the same place in both lists. The source carries the columns of
    // the three variants alike; z.druh decides which of them get a field on the page.
    report::ListSource zdroj({QStringLiteral("Vnejsi"), QStringLiteral("Vnitrni"), QStringLiteral("Inv"),
                              QStringLiteral("Ucetni_skupina"), QStringLiteral("Odpisova_skupina"),
                              QStringLiteral("Narozeni"), QStringLiteral("Procento"), QStringLiteral("Kategorie"),
                              QStringLiteral("Staj"), QStringLiteral("Zar"), QStringLiteral("W"), QStringLiteral("M"),
                              QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("R"),
                              QStringLiteral("Skp"), QStringLiteral("SUAU"), QStringLiteral("Danova"),
                              QStringLiteral("DProcento"), QStringLiteral("Rok"), QStringLiteral("Puvodni"),
                              QStringLiteral("VCD"), QStringLiteral("OD"), QStringLiteral("RD")});
    // The first two values are the group keys and stay integers, since the footers read them back
    // with toInt(). For stable 3 and category 101 they are (3, 101) when sorting by stable first
    // and (101, 3) otherwise. The visible stable and category are separate text columns, so stable
    // 0 can print as "..." and still group as 0.
    for (const Radek &r : radky)
        zdroj.add({z.stajKategorie ? r.staj : r.kategorie, z.stajKategorie ? r.kategorie : r.staj,
                   framework::desetinny_text(r.inv), r.ucetni_skupina, r.odpisova_skupina,
                   r.datum_narozeni.isValid() ? r.datum_narozeni.toString(QStringLiteral("d.M.yyyy")) : QString(),
                   castka(r.ucetni_procento), r.kategorie_slovy,
                   r.staj == 0 ? QStringLiteral("...") : QString::number(r.staj),
                   r.mesic_zar == 0 ? QStringLiteral("..") : QString::number(r.mesic_zar), tecky2(r.kg, 0),
                   tecky2(r.odpis_mesice), tecky3(r.hodnota), tecky3(r.opravky), tecky3(r.zustatek()),
                   tecky2(r.odpis_roku), r.skp,
                   framework::ZeroPad(r.su, 3) + QStringLiteral(" / ") + framework::ZeroPad(r.au, 3),
                   nebo_tecky(r.danova_skupina), plne(r.danove_procento), nebo_tecky(r.ktery_rok), r.puvodni_zarazeni,
                   plne(r.vstupni_cena_danova), plne(r.opravky_danove), plne(r.rocni_danovy_odpis)});

    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form26"));
    r.setTitle(z.druh == Druh::Danove ? QStringLiteral("daňové údaje") : QStringLiteral("položkový seznam zvířat"));
    // The last tax column ends at xs(2) + 10 + 30 = 270 and fits the narrower page. The other
    // variants need 400, as their amounts run to 350, or to 380 with the stock-taking column.
    r.page().width = z.druh == Druh::Danove ? 340 : 400;
    r.page().length = 305;
    r.page().left = r.page().right = r.page().top = r.page().bottom = 10;
    const double sirka = r.page().printableWidth();
    const QString datum = datum_konce(z.mesic, rok);
    const QString trideni =
        z.stajKategorie ? QStringLiteral("tříděno: stáj, kategorie") : QStringLiteral("tříděno: kategorie, stáj");
    // The stock-taking list replaces this title, the tax data extends it with a suffix. The result
    // is used just when the caller passes an empty nadpis.
    QString vychozi = QStringLiteral("POLOŽKOVÝ  SEZNAM  ZVÍŘAT  k  ") + datum;
    if (z.druh == Druh::Inventurni)
        vychozi = QStringLiteral("INVENTURNÍ SOUPIS DOSPĚLÝCH ZVÍŘAT k  ") + datum;
    else if (z.druh == Druh::Danove)
        vychozi += QStringLiteral("  -  daňové údaje");
    sestavy::hlavicka_tisku(r, {firma, rok, nadpis.isEmpty() ? vychozi : nadpis, {}, Omezeni_seznam(z)});

    report::Band &h = r.columnHeader(17);
    h.text(0, 0, sirka, 5, trideni).center();
    report::Band &d = r.detail(5);
    d.field(0, 0, 20, 5, QStringLiteral("Inv")).right();
    if (z.druh == Druh::Danove) {
        // One entry places both the detail field and its caption, so the two stay aligned. The
        // caption has an upper and a lower line; an empty upper string means a one-line caption at
        // the bottom.
        const struct {
            double x, w;
            const char *pole, *horni, *dolni;
        } sloupce[] = {{22, 70, "Kategorie", "", "kategorie"},  {94, 10, "Staj", "", "stáj"},
                       {106, 10, "Zar", "měs.", "zař."},        {118, 12, "Danova", "daň.", "skup."},
                       {132, 14, "DProcento", "", "%"},          {148, 10, "Rok", "", "rok"},
                       {160, 20, "Puvodni", "původní", "zařazení"}};
        for (const auto &c : sloupce) {
            // Field names are plain ASCII and may be read as Latin-1, but the captions contain
            // Czech letters and must go through fromUtf8, or they would print garbled.
            d.field(c.x, 0, c.w, 5, QString::fromLatin1(c.pole));
            if (*c.horni)
                h.text(c.x, 6, c.w, 5, QString::fromUtf8(c.horni));
            h.text(c.x, 11, c.w, 5, QString::fromUtf8(c.dolni));
        }
        // The order has to match the three tax selectors in radekSouctu, which print the sums
        // under these columns.
        const char *dane[][2] = {{"VCD", "vstupní cena"}, {"OD", "oprávky"}, {"RD", "roční odpis"}};
        for (int i = 0; i < 3; ++i) {
            d.field(xs(i) + 10, 0, kW, 5, QString::fromLatin1(dane[i][0])).right();
            h.text(xs(i) + 10, 6, kW, 5, QString::fromUtf8(dane[i][1])).right();
        }
        h.text(xs(0) + 10, 11, kW, 5, QStringLiteral("k  1. 1.") + QString::number(rok)).right();
    } else {
        h.text(xs(1), 6, kW, 5, QStringLiteral("odpis")).right();
        h.text(xs(1), 11, kW, 5, QString::number(z.mesic) + QStringLiteral(" / ") + QString::number(rok)).right();
        h.text(xs(2), 6, kW, 5, QStringLiteral("vstupní")).right();
        h.text(xs(2), 11, kW, 5, QStringLiteral("cena")).right();
        h.text(xs(3), 6, kW, 5, QStringLiteral("oprávky")).right();
        h.text(xs(4), 6, kW, 5, QStringLiteral("zůst. hodnota")).right();
        // Spans two columns, from 260 to 320, so the closing date stands once, right-aligned,
        // below the captions for accumulated depreciation and residual value.
        h.text(xs(3), 11, 2 * kW, 5, QStringLiteral("k  ") + datum).right();
        h.text(xs(0), 11, kW, 5, QStringLiteral("kg")).right();
        // This column holds the depreciation from January to the chosen month; for month 3 the
        // caption reads "1 - 3".
        h.text(xs(5), 11, kW, 5, QStringLiteral("1 - ") + QString::number(z.mesic)).right();
        // The variants share the space between 22 and 82. The stock-taking list shows the
        // depreciation group, SKP and the account pair there, the plain list both groups and the
        // birth date. Stock-taking also gets a seventh amount column with a dotted blank, to be
        // filled in by hand with the actual state.
        if (z.druh == Druh::Inventurni) {
            d.field(32, 0, 8, 5, QStringLiteral("Odpisova_skupina")).right();
            d.field(42, 0, 20, 5, QStringLiteral("Skp"));
            d.field(62, 0, 20, 5, QStringLiteral("SUAU"));
            h.text(62, 11, 20, 5, QStringLiteral("SU/AU"));
            h.text(xs(6), 11, kW, 5, QStringLiteral("skut. stav")).right();
            d.text(xs(6), 0, kW, 5, QStringLiteral("_ _ _ _ _ _")).right();
        } else {
            d.field(22, 0, 8, 5, QStringLiteral("Ucetni_skupina")).right();
            d.field(32, 0, 8, 5, QStringLiteral("Odpisova_skupina")).right();
            d.field(42, 0, 22, 5, QStringLiteral("Narozeni"));
        }
        d.field(82, 0, 12, 5, QStringLiteral("Procento")).right();
        d.field(96, 0, 48, 5, QStringLiteral("Kategorie"));
        d.field(144, 0, 10, 5, QStringLiteral("Staj")).right();
        d.field(156, 0, 10, 5, QStringLiteral("Zar")).right();
        // The position in this array is the column index: it must agree with the captions set
        // above by xs(0) to xs(5) and with the selectors in radekSouctu.
        const char *pole[] = {"W", "M", "V", "A", "Z", "R"};
        for (int i = 0; i < 6; ++i)
            d.field(xs(i), 0, kW, 5, QString::fromLatin1(pole[i])).right();
    }
    h.line(0, 16.5, sirka, 16.5);

    const QString zaStaj = QStringLiteral("Součet za stáj:"), zaKategorii = QStringLiteral("Součet za kategorii:");
    // The outer group is created before the inner one, and both have header height 0, so they
    // appear through their footers alone. The footer heights leave room for the 5-high sum line: 1
    // + 5 within 7 for the inner, 2 + 5 within 8 for the outer, which also draws a rule.
    report::Group &vnejsi = r.group(QStringLiteral("Vnejsi"), 0, 8);
    report::Group &vnitrni = r.group(QStringLiteral("Vnitrni"), 0, 7);
    // The label names the inner key: with stable-first sorting the inner groups are categories,
    // otherwise stables. The outer footer below uses the opposite label.
    radekSouctu(*vnitrni.footer, 1, z.stajKategorie ? zaKategorii : zaStaj, z.druh, [soucty](const report::Context &c) {
        const auto it = soucty->vnitrni.find({c.value(QStringLiteral("Vnejsi")).toInt(), c.value(QStringLiteral("Vnitrni")).toInt()});
        // find() is used so that a key without a sum gives zeros and leaves the shared map
        // unchanged; operator[] would insert an entry while printing.
        return it == soucty->vnitrni.end() ? Soucet{} : it->second;
    });
    vnejsi.footer->line(0, 0.5, sirka, 0.5);
    radekSouctu(*vnejsi.footer, 2, z.stajKategorie ? zaStaj : zaKategorii, z.druh, [soucty](const report::Context &c) {
        const auto it = soucty->vnejsi.find(c.value(QStringLiteral("Vnejsi")).toInt());
        return it == soucty->vnejsi.end() ? Soucet{} : it->second;
    });

    // Has to come before the summary band is fetched and rearranged: what the band already holds
    // is moved down below, and the grand total takes the space gained at the top.
    sestavy::paticka_tisku(r, sestavy::kKonecStrankyVelke);
    report::Band &s = *r.band(report::BandType::Summary);
    const double vyska = 9;
    // Shift first, add afterwards. Items added before this loop would be moved too, and the total
    // line would no longer sit at the top of the band. The height grows by the same 9, so the
    // shifted items still fit.
    for (report::Item &i : s.items())
        i.rect.translate(0, vyska);
    s.setHeight(s.height() + vyska);
    s.line(0, 1, sirka, 1);
    // The grand total does not depend on the current row, so the context is ignored.
    radekSouctu(s, 2, QStringLiteral("C E L K O V Ý   S O U Č E T :"), z.druh,
                [soucty](const report::Context &) { return soucty->vse; });
    r.setData(zdroj);
    return rep;
}

} // namespace polozkovy_seznam

namespace rekapitulace {

// Prints one line per category from figures that are already computed, without groups. The totals
// are not added up here; they come ready in rek.celkem and pass through the same formatting as the
// detail lines.
std::unique_ptr<report::Report> tisk_rekapitulace(const Rekapitulace &rek, int mesic, const framework::FiremniUdaje &firma,
                                                  int rok)
{
    // Turns a category row or the total row into cell texts. The order of the values must match
    // the field names in pole, because the source and the summary line both address them by index.
    auto hodnoty = [](const Radek &r) {
        return QVariantList{r.kategorie_slovy,
                            framework::cislo_na_text(0, 2, r.odpis_mesice),
                            framework::cislo_na_text(0, 2, r.cena),
                            framework::cislo_na_text(0, 2, r.opravky),
                            framework::cislo_na_text(0, 2, r.zustatek()),
                            framework::cislo_na_text(0, 2, r.odpis_roku)};
    };
    const QStringList pole{QStringLiteral("Kategorie"), QStringLiteral("M"), QStringLiteral("P"), QStringLiteral("A"),
                           QStringLiteral("Z"), QStringLiteral("S")};
    report::ListSource zdroj(pole);
    for (const Radek &r : rek.kategorie)
        zdroj.add(hodnoty(r));

    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form35"));
    r.setTitle(QStringLiteral("rekapitulace DHM - zvířata"));
    r.page().width = 245;
    r.page().length = 297;
    r.page().left = r.page().right = r.page().top = r.page().bottom = 10;
    const double sirka = r.page().printableWidth();
    sestavy::hlavicka_tisku(r, {firma, rok, QStringLiteral("STAVY  ZVÍŘAT  k  ") + polozkovy_seznam::datum_konce(mesic, rok), {}, {}});
    const double x0 = 70, w = 33;
    report::Band &h = r.columnHeader(22);
    // The caption separates two bases: the first four amount columns cover animals still in stock,
    // the last one covers all animals. The yearly depreciation can therefore include animals that
    // do not appear in the other columns.
    h.text(x0, 0, sirka - x0, 5,
           QStringLiteral("< - - - - - - - - - - - - - - - jen zvířata, která jsou ve stavu - - - - - - - - - - - - - - - > "
                          "<  všechna zvířata  >"));
    h.text(0, 11, x0, 5, QStringLiteral("k a t e g o r i e"));
    h.text(x0, 6, w, 5, QStringLiteral("suma odpisů")).right();
    h.text(x0, 11, w, 5, framework::nazev_mesice(mesic, rok)).right();
    h.text(x0 + w, 6, w, 5, QStringLiteral("vstupní")).right();
    h.text(x0 + w, 11, w, 5, QStringLiteral("cena")).right();
    h.text(x0 + 2 * w, 11, w, 5, QStringLiteral("oprávky")).right();
    h.text(x0 + 3 * w, 6, w, 5, QStringLiteral("zůstatková")).right();
    h.text(x0 + 3 * w, 11, w, 5, QStringLiteral("hodnota")).right();
    h.text(x0 + 4 * w, 6, w, 5, QStringLiteral("odpisy celkem")).right();
    h.text(x0 + 4 * w, 11, w, 5, QStringLiteral("1 až ") + QString::number(mesic) + QStringLiteral(" / ") + QString::number(rok)).right();
    h.line(0, 17, sirka, 17);
    report::Band &d = r.detail(5);
    d.field(0, 0, x0, 5, pole[0]);
    // Index 0 is the category name with its own width of 70, so the amounts start at 1. Field 3
    // lands at 70 + 2 × 33 = 136, under the caption for accumulated depreciation.
    for (int i = 1; i < pole.size(); ++i)
        d.field(x0 + (i - 1) * w, 0, w, 5, pole[i]).right();

    sestavy::paticka_tisku(r);
    report::Band &s = *r.band(report::BandType::Summary);
    // Moves the existing summary items down by 8 before the total line is added at the top; the
    // band height grows by the same amount.
    for (report::Item &i : s.items())
        i.rect.translate(0, 8);
    s.setHeight(s.height() + 8);
    s.line(0, 1, sirka, 1);
    const QVariantList celkem = hodnoty(rek.celkem);
    // A fixed label replaces value 0 of the total row, which is why the loop below starts at 1 and
    // reuses the column positions of the detail line.
    s.text(0, 2, x0, 5, QStringLiteral("Celkový součet:"));
    for (int i = 1; i < celkem.size(); ++i)
        s.text(x0 + (i - 1) * w, 2, w, 5, celkem[i].toString()).right();
    r.setData(zdroj);
    return rep;
}

} // namespace rekapitulace

namespace zarazene_vyrazene {

// Lists entered or retired animals in one layout; z.vyrazene changes just the titles and the
// caption. Rows are grouped by month and are taken in the order given, so the caller has to supply
// them with the months together, whatever the finer sorting in z.trideni is.
std::unique_ptr<report::Report> tisk_zarazenych(const std::vector<Radek> &radky, const Zadani &z,
                                                const framework::FiremniUdaje &firma, int rok, const QString &nadpis)
{
    // The month footers read these sums after the function has returned, hence the shared pointer
    // captured by value.
    auto soucty = std::make_shared<Soucty>(secti(radky));
    report::ListSource zdroj({QStringLiteral("Mesic"), QStringLiteral("Inv"), QStringLiteral("Kategorie"),
                              QStringLiteral("Staj"), QStringLiteral("Hodnota"), QStringLiteral("Datum"),
                              QStringLiteral("Doklad"), QStringLiteral("Pohyb"), QStringLiteral("Text")});
    // The values follow the field names above by position. The month stays a number, because the
    // group header and footer use it both for the month name and as the key to the sums.
    for (const Radek &r : radky)
        zdroj.add({r.mesic, framework::desetinny_text(r.inv), r.kategorie, r.staj, framework::cislo_na_text(0, 2, r.hodnota),
                   r.datum, r.doklad, r.pohyb, r.text});
    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form27"));
    r.setTitle(z.vyrazene ? QStringLiteral("seznam vyřazených zvířat") : QStringLiteral("seznam zařazených zvířat"));
    r.page().width = 250;
    r.page().length = 297;
    r.page().left = r.page().right = r.page().top = r.page().bottom = 10;
    const double sirka = r.page().printableWidth();
    const QString vychozi =
        z.vyrazene ? QStringLiteral("SEZNAM  VYŘAZENÝCH  ZVÍŘAT") : QStringLiteral("SEZNAM  ZAŘAZENÝCH  ZVÍŘAT");
    sestavy::hlavicka_tisku(r, {firma, rok, nadpis.isEmpty() ? vychozi : nadpis, {}, Omezeni_zar_vyr(z)});
    report::Band &h = r.columnHeader(17);
    h.text(0, 0, sirka, 5, Jak_je_to_tridene(z.trideni)).center();
    h.text(0, 6, sirka, 5,
           z.vyrazene ? QStringLiteral("i n d i k a c e   v y ř a z e n í") : QStringLiteral("i n d i k a c e   z a ř a z e n í"))
        .center();
    // Each entry drives caption, field and alignment together. The columns run up to 146 + 84 =
    // 230, the full width between the margins. The value column at 62 with width 28 is repeated as
    // literal numbers in the month footer and the summary, so moving it means changing those too.
    const struct {
        double x, w;
        const char *pole, *nazev;
        bool vpravo;
    } sloupce[] = {{0, 22, "Inv", "inv. číslo", true},   {24, 12, "Kategorie", "kat.", true},
                   {38, 10, "Staj", "stáj", true},         {50, 10, "Mesic", "měs.", true},
                   {62, 28, "Hodnota", "hodnota", true},  {92, 22, "Datum", "datum", false},
                   {116, 16, "Doklad", "doklad", true},   {134, 10, "Pohyb", "pohyb", true},
                   {146, 84, "Text", "kategorie - pohyb", false}};
    report::Band &d = r.detail(5);
    for (const auto &c : sloupce) {
        auto &t = h.text(c.x, 11, c.w, 5, QString::fromUtf8(c.nazev));
        auto &f = d.field(c.x, 0, c.w, 5, QString::fromLatin1(c.pole));
        if (c.vpravo) {
            t.right();
            f.right();
        }
    }
    h.line(0, 16.5, sirka, 16.5);
    report::Group &g = r.group(QStringLiteral("Mesic"), 6, 8);
    // Evaluated for each group from its current month; the year is copied in because the lambda
    // outlives this call.
    auto nazev = [rok](const report::Context &c) { return framework::nazev_mesice(c.value(QStringLiteral("Mesic")).toInt(), rok); };
    g.header->expr(0, 0, 60, 5, nazev);
    g.header->expr(sirka - 60, 0, 60, 5, nazev).right();
    g.footer->line(0, 0.5, sirka, 0.5);
    g.footer->expr(0, 1, 60, 5, [rok](const report::Context &c) {
        return QStringLiteral("Součet  za  ") + framework::nazev_mesice(c.value(QStringLiteral("Mesic")).toInt(), rok)
            + QStringLiteral(" :");
    });
    // Same position and width as the value column, so the month's sum stands right under the
    // amounts it adds up.
    g.footer->expr(62, 1, 28, 5, [soucty](const report::Context &c) {
        return framework::cislo_na_text(0, 2, soucty->mesice[c.value(QStringLiteral("Mesic")).toInt()].hodnota);
    }).right();
    g.footer->expr(116, 1, 60, 5, [soucty](const report::Context &c) {
        return QStringLiteral("Počet zvířat: ") + QString::number(soucty->mesice[c.value(QStringLiteral("Mesic")).toInt()].pocet);
    });
    sestavy::paticka_tisku(r, sestavy::kKonecStrankyVelke);
    report::Band &s = *r.band(report::BandType::Summary);
    // The existing items make room before the grand total is written at the top of the band; the
    // reverse order would push the total down as well.
    for (report::Item &i : s.items())
        i.rect.translate(0, 8);
    s.setHeight(s.height() + 8);
    s.line(0, 1, sirka, 1);
    s.text(0, 2, 60, 5, QStringLiteral("C E L K O V Ý   S O U Č E T :"));
    s.text(62, 2, 28, 5, framework::cislo_na_text(0, 2, soucty->vse.hodnota)).right();
    s.text(116, 2, 60, 5, QStringLiteral("Počet zvířat: ") + QString::number(soucty->vse.pocet));
    r.setData(zdroj);
    return rep;
}

} // namespace zarazene_vyrazene

void registrujPolozkoveSeznamy()
{
    registrujOknoZvirat(QStringLiteral("acSestavyPolozkoveSeznamy"), [](QWidget *parent, PredaniZvirat &predani) {
        // Without a company there is no data directory and no year to report on, so the dialog is
        // not opened.
        if (!predani.stav.maFirmu()) {
            ui::information(QStringLiteral("Nejdříve vyberte firmu."));
            return;
        }
        // The dialog is kept between openings, so most inputs survive until the next one. QPointer
        // turns null when the parent deletes the dialog, which avoids a dangling static pointer; a
        // different parent gets a new dialog.
        static QPointer<TForm25> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm25(parent);
        okno->otevri(predani.stav);
    });
}

TForm25::TForm25(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Položkové seznamy zvířat"));
    // A length of 0 skips the report input setup. The heading field Edit21 uses this, as it takes
    // free text and not a month, category or stable number.
    auto edit = [this](const char *jmeno, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        if (delka > 0)
            sestavy::vstupSestavy(e, delka);
        return e;
    };
    Edit1 = edit("Edit1", sestavy::kDelkaMesice);
    Edit2 = edit("Edit2", sestavy::kDelkaKategorie);
    Edit3 = edit("Edit3", sestavy::kDelkaKategorie);
    Edit4 = edit("Edit4", sestavy::kDelkaStaje);
    Edit11 = edit("Edit11", sestavy::kDelkaMesice);
    Edit12 = edit("Edit12", sestavy::kDelkaMesice);
    Edit13 = edit("Edit13", sestavy::kDelkaKategorie);
    Edit14 = edit("Edit14", sestavy::kDelkaKategorie);
    Edit15 = edit("Edit15", sestavy::kDelkaStaje);
    Edit21 = edit("Edit21", 0);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The selected index is passed on as z.trideni, so the order of these entries carries meaning.
    ComboBox1->addItems(zarazene_vyrazene::polozkyTrideni());
    scTrideni = new QComboBox(this);
    scTrideni->setObjectName(QStringLiteral("scTrideni"));
    // zadani() tests for index 1 to recognise stable-first sorting; reordering these two entries
    // would silently reverse the choice.
    scTrideni->addItems({QStringLiteral("Kategorie - Stáj"), QStringLiteral("Stáj - Kategorie")});
    auto tlacitko = [this](const char *jmeno, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(jmeno));
        return b;
    };
    Button2 = tlacitko("Button2", QStringLiteral("Položkový seznam"));
    Button7 = tlacitko("Button7", QStringLiteral("Inventární seznam"));
    Button5 = tlacitko("Button5", QStringLiteral("Rekapitulace DHM"));
    Button3 = tlacitko("Button3", QStringLiteral("Zařazená zvířata"));
    Button4 = tlacitko("Button4", QStringLiteral("Vyřazená zvířata"));
    Button6 = tlacitko("Button6", QStringLiteral("Daňové údaje"));
    auto *mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Na konci měsíce"), this), 0, 0);
    mrizka->addWidget(Edit1, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Kategorie od"), this), 1, 0);
    mrizka->addWidget(Edit2, 1, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("do"), this), 1, 2);
    mrizka->addWidget(Edit3, 1, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Stáj"), this), 2, 0);
    mrizka->addWidget(Edit4, 2, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Třídění"), this), 3, 0);
    mrizka->addWidget(scTrideni, 3, 1, 1, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Období - měsíc"), this), 5, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("Od"), this), 4, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Do"), this), 4, 3);
    mrizka->addWidget(Edit11, 5, 1);
    mrizka->addWidget(Edit12, 5, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Kategorie"), this), 6, 0);
    mrizka->addWidget(Edit13, 6, 1);
    mrizka->addWidget(Edit14, 6, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Stáj číslo"), this), 7, 0);
    mrizka->addWidget(Edit15, 7, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Třídění"), this), 8, 0);
    mrizka->addWidget(ComboBox1, 8, 1, 1, 3);
    auto *rozsah = new QHBoxLayout;
    rozsah->addWidget(Button3);
    rozsah->addWidget(Button4);
    rozsah->addStretch(1);
    mrizka->addLayout(rozsah, 9, 0, 1, 4);
    mrizka->addWidget(new QLabel(QStringLiteral("Nadpis sestavy"), this), 10, 0);
    mrizka->addWidget(Edit21, 10, 1, 1, 3);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(Button7);
    tlacitka->addWidget(Button5);
    tlacitka->addWidget(Button6);
    tlacitka->addStretch(1);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mrizka);
    layout->addLayout(tlacitka);
    // Ties the four month-end buttons to the month in Edit1. Button3 and Button4 are left out
    // because they work with their own month range in Edit11 and Edit12.
    sestavy::tlacitkaPodleMesice(Edit1, {Button2, Button7, Button5, Button6});
    framework::vzhled(this);
    using polozkovy_seznam::Druh;
    // These three buttons differ just in the list kind, which each lambda copies. The
    // recapitulation has its own handler because it uses another calculation and another print
    // function.
    for (const auto &[b, druh] : {std::pair{Button2, Druh::Polozkovy}, std::pair{Button7, Druh::Inventurni},
                                  std::pair{Button6, Druh::Danove}})
        connect(b, &QPushButton::clicked, this, [this, druh] { framework::guarded([this, druh] { spust(druh); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button5Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Zarazene_vyrazene(1); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { framework::guarded([this] { Zarazene_vyrazene(2); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Reads the month-end half of the dialog. The list kind keeps its default here, and spust() sets
// it afterwards.
polozkovy_seznam::Zadani TForm25::zadani() const
{
    polozkovy_seznam::Zadani z;
    z.mesic = sestavy::mez(Edit1->text(), 0);
    z.kategorieOd = sestavy::mez(Edit2->text(), 101);
    z.kategorieDo = sestavy::mez(Edit3->text(), 999);
    // A blank field, spaces included, means every stable and is told apart before the number is
    // read.
    z.staj = Edit4->text().trimmed().isEmpty() ? -1 : sestavy::mez(Edit4->text(), -1);
    z.stajKategorie = scTrideni->currentIndex() == 1;
    return z;
}

// Runs the dialog modally on the caller's state. The pointer is borrowed for the time of
// execDialog and cleared afterwards, so a handler called outside that time returns at once. The
// sorting goes back to category first at each opening, while the other inputs are not reset.
void TForm25::otevri(StavZvirat &stav)
{
    m_stav = &stav;
    scTrideni->setCurrentIndex(0);
    Edit1->setFocus();
    ui::execDialog(*this);
    m_stav = nullptr;
}

void TForm25::spust(polozkovy_seznam::Druh druh)
{
    // The month is checked here as well as through the button state, since this method is public
    // and can be called without a click.
    if (!m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text()))
        return;
    polozkovy_seznam::Zadani z = zadani();
    z.druh = druh;
    // Must be a named local: the guard restores the buttons in its destructor, so they stay
    // disabled through loading and preview and come back on an exception too.
    const auto zpet = zakazTlacitka();
    std::vector<polozkovy_seznam::Radek> radky;
    {
        // The inner block ends the life of the database object before the preview opens; the rows
        // are declared outside because printing still needs them.
        db::Database zvirata(m_stav->dir_zvirata);
        radky = polozkovy_seznam::radky(zvirata, m_stav->ciselniky, z);
    }
    // The returned report is a temporary that lives to the end of this statement, so it exists
    // until preview() has returned.
    polozkovy_seznam::tisk_seznamu(radky, z, m_stav->firma.udaje, m_stav->firma.rok, Edit21->text().trimmed())->preview();
}

// A run disables all six buttons; at its end the range buttons come back, the month buttons by the month.
QScopeGuard<std::function<void()>> TForm25::zakazTlacitka()
{
    const QList<QPushButton *> mesicni{Button2, Button7, Button5, Button6};
    for (QPushButton *b : mesicni + QList<QPushButton *>{Button3, Button4})
        b->setEnabled(false);
    // The caller has to keep the returned guard; dropping it would enable the buttons again
    // immediately. The month buttons are decided by what Edit1 contains when the guard ends, so
    // they are not switched on for a month that allows no report.
    return QScopeGuard<std::function<void()>>([this, mesicni] {
        Button3->setEnabled(true);
        Button4->setEnabled(true);
        for (QPushButton *b : mesicni)
            b->setEnabled(sestavy::mesic_povoluje_sestavy(Edit1->text()));
    });
}

// Prints the entered animals for 1 and the retired ones for 2, using the lower half of the dialog.
// Edit1 plays no part, so there is no check of the month-end month.
void TForm25::Zarazene_vyrazene(int ktery)
{
    if (!m_stav)
        return;
    zarazene_vyrazene::Zadani z;
    z.vyrazene = ktery == 2;
    z.mesicOd = sestavy::mez(Edit11->text(), 1);
    z.mesicDo = sestavy::mez(Edit12->text(), 12);
    z.kategorieOd = sestavy::mez(Edit13->text(), 101);
    z.kategorieDo = sestavy::mez(Edit14->text(), 999);
    z.staj = Edit15->text().trimmed().isEmpty() ? -1 : sestavy::mez(Edit15->text(), -1);
    z.trideni = ComboBox1->currentIndex();
    // A range such as 5 to 3 is refused with a message and the focus goes back to the first month;
    // equal months are accepted as a single-month range. The test comes before the buttons are
    // disabled, so this early return leaves them as they were.
    if (z.mesicOd > z.mesicDo) {
        ui::information(zarazene_vyrazene::kNestandardniMesic());
        Edit11->setFocus();
        return;
    }
    const auto zpet = zakazTlacitka();
    std::vector<zarazene_vyrazene::Radek> radky;
    {
        // As in spust(), the database object is gone before the preview starts.
        db::Database zvirata(m_stav->dir_zvirata);
        radky = zarazene_vyrazene::radky(zvirata, m_stav->ciselniky, z);
    }
    zarazene_vyrazene::tisk_zarazenych(radky, z, m_stav->firma.udaje, m_stav->firma.rok, Edit21->text().trimmed())
        ->preview();
}

// The recapitulation takes the month alone: the category range, stable, sorting and custom heading
// in the dialog have no effect on it.
void TForm25::Button5Click()
{
    if (!m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text()))
        return;
    const int mesic = sestavy::mez(Edit1->text(), 0);
    const auto zpet = zakazTlacitka();
    rekapitulace::Rekapitulace rek;
    {
        db::Database zvirata(m_stav->dir_zvirata);
        rek = rekapitulace::pocitej_hodnoty(zvirata, m_stav->ciselniky, mesic);
    }
    rekapitulace::tisk_rekapitulace(rek, mesic, m_stav->firma.udaje, m_stav->firma.rok)->preview();
}

} // namespace livestock
