/*
 * Lays out three reports over the counted stables: the monthly summary, the yearly table by months
 * and the daily states. Each builder fills a list source with one row per stable, mostly as
 * finished text, and places bands that fetch the values by column name. The category footers of
 * the first and third report take their figures from sums prepared in advance, because days with
 * animals and averages cannot be added up from the rows. The stables should arrive sorted by
 * category, as the grouping follows the rows.
 */
#include "livestock/herd/feeding_days_print.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "livestock/data/code_lists.h"
#include "livestock/reports/report_header.h"
#include "platform/report/datasource.h"

#include <map>

namespace livestock::stado {

namespace {

// One name serves the source column, the group and the lookup in `souctem`; the three must agree.
const QString kKategorie = QStringLiteral("Kategorie");

// The side margins take 20 off the width, so a page of 225 leaves 205 between them.
std::unique_ptr<report::Report> novy(const QString &forma, const QString &titul, double sirka)
{
    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    rep->setFormName(forma);
    rep->setTitle(titul);
    rep->page().width = sirka;
    rep->page().length = 297;
    rep->page().left = rep->page().right = 10;
    rep->setWidthHint(int(sirka));
    return rep;
}

// The category sums, looked up by the footer of each category group.
std::shared_ptr<std::map<int, KrmneDny>> soucty(const std::vector<KrmneDny> &staje, int mesic)
{
    // Collects the stables of a category wherever they stand in the list, as `soucet_kategorie`
    // expects a single category at a time.
    std::map<int, std::vector<KrmneDny>> podle;
    for (const KrmneDny &k : staje)
        podle[k.Kategorie].push_back(k);
    // Shared ownership keeps the sums alive for the footer expressions, which hold on to them
    // after the builder has returned.
    auto s = std::make_shared<std::map<int, KrmneDny>>();
    for (const auto &[kategorie, radky] : podle)
        (*s)[kategorie] = soucet_kategorie(radky, mesic);
    return s;
}

// The sum line of the category of the band's row; zeros outside a category.
const KrmneDny &souctem(const std::map<int, KrmneDny> &s, const report::Context &ctx)
{
    // Static because a reference to it is returned; a local object would be gone by then.
    static const KrmneDny nic;
    const auto it = s.find(ctx.value(kKategorie).toInt());
    return it == s.end() ? nic : it->second;
}

QString prumer_text(int krmneDny, int dny)
{
    return framework::cislo_na_text(0, 2, prumer(krmneDny, dny));
}

// The three lines of half a month: the day numbers, each day's change and the state at its end.
QStringList polovina(const KrmneDny &k, int od, int po)
{
    // Both lines grow day by day in the same order as `zahlavi_dni`, and an unchanged day still
    // adds its blanks so that later days keep their place.
    QString zmeny = QStringLiteral("změna:"), stavy = QStringLiteral("stav:");
    for (int d = od; d <= po; ++d) {
        zmeny += zobrazit_diferenci(k.zmena[d]);
        stavy += framework::cislo_na_text(7, 0, k.stav[d]);
    }
    return {QStringLiteral("den:") + zahlavi_dni(od, po), zmeny, stavy};
}

} // namespace

QString kategorie_tisku(const Ciselniky &c, int kategorie)
{
    // The number is not padded here, while `staj_tisku` pads the stable to two digits.
    return QString::number(kategorie) + QStringLiteral("  -  ") + c.kategorie_slovy(kategorie).trimmed().toUpper();
}

QString staj_tisku(const Ciselniky &c, int staj)
{
    // Stable 3 starts with "03", and 12 stays "12".
    return QStringLiteral("%1").arg(staj, 2, 10, QLatin1Char('0')) + QStringLiteral("  -  ")
           + c.staj_slovy(staj).trimmed().toUpper();
}

QString zobrazit_diferenci(int zmena, int sirka)
{
    // No change gives blanks of full width instead of an empty string, which would pull the
    // following days to the left.
    if (zmena == 0)
        return QString(sirka, QLatin1Char(' '));
    // A rise gets an explicit plus; a fall already carries its minus. With width 7, a change of 3
    // becomes five blanks and "+3". A text longer than the width is not cut.
    const QString s = zmena > 0 ? QStringLiteral("+%1").arg(zmena) : QString::number(zmena);
    return s.rightJustified(sirka, QLatin1Char(' '));
}

QString zahlavi_dni(int od, int po)
{
    QString s;
    // Six places for the number and one for the dot make 7 characters a day, so days 1 to 15 take
    // 105.
    for (int d = od; d <= po; ++d)
        s += QStringLiteral("%1.").arg(d, 6);
    return s;
}

std::unique_ptr<report::Report> tisk_krmnych_dni(const std::vector<KrmneDny> &staje, const Ciselniky &c,
                                                 const TiskKrmnych &t)
{
    auto rep = novy(QStringLiteral("Form38"), QStringLiteral("Sumární statistika"), 225);
    report::Report &r = *rep;
    const double sirka = r.page().printableWidth();
    const QString mesic = framework::nazev_mesice(t.mesic, t.rok);
    sestavy::hlavicka_tisku(r, {t.firma, t.rok, QStringLiteral("STATISTIKA  KRMNÝCH  DNÍ  -  ") + mesic, {}, {}});

    // The upper row names the period over a pair of columns: the month spans 115 to 155, the year
    // to date 160 to 200. The detail and footer use the same left edges, so a column has to be
    // moved in all three bands.
    report::Band &h = r.columnHeader(12);
    h.text(0, 5, 60, 5, QStringLiteral("k a t e g o r i e"));
    h.text(62, 5, 50, 5, QStringLiteral("s  t  á  j"));
    h.text(115, 0, 40, 5, mesic).center();
    h.text(115, 5, 20, 5, QStringLiteral("krmné dny")).right();
    h.text(135, 5, 20, 5, QStringLiteral("průměr")).right();
    h.text(160, 0, 40, 5, QStringLiteral("od počátku roku")).center();
    h.text(160, 5, 20, 5, QStringLiteral("krmné dny")).right();
    h.text(180, 5, 20, 5, QStringLiteral("průměr")).right();
    h.line(0, 11.5, sirka, 11.5);

    // The names pair with the values of `add` by position, so both lists must change together.
    report::ListSource zdroj({kKategorie, QStringLiteral("kat_text"), QStringLiteral("staj_text"), QStringLiteral("kd"),
                              QStringLiteral("prumer"), QStringLiteral("kd_rok"), QStringLiteral("prumer_rok")});
    for (const KrmneDny &k : staje)
        zdroj.add({k.Kategorie, kategorie_tisku(c, k.Kategorie), staj_tisku(c, k.Staj), k.krmne_dny[t.mesic],
                   prumer_text(k.krmne_dny[t.mesic], k.dny_se_zviraty[t.mesic]), k.krmne_dny_od_pocatku(t.mesic),
                   prumer_text(k.krmne_dny_od_pocatku(t.mesic), k.dny_od_pocatku(t.mesic))});

    const auto s = soucty(staje, t.mesic);
    // A copy of the month lets the footer expressions do without the caller's `t`.
    const int m = t.mesic;
    report::Group &g = r.group(kKategorie, 0, 7);
    g.footer->line(115, 0.5, sirka, 0.5);
    g.footer->text(62, 1.5, 50, 5, QStringLiteral("S  O  U  Č  E  T  :"));
    // The return type is written out to hand on a reference; a deduced one would copy the whole
    // sum on each call.
    const auto soucet = [s](const report::Context &ctx) -> const KrmneDny & { return souctem(*s, ctx); };
    g.footer->expr(115, 1.5, 20, 5, [=](const report::Context &ctx) {
        return QString::number(soucet(ctx).krmne_dny[m]);
    }).right();
    // Divides the category's feeding days by the largest day count among its stables. Stables with
    // 40 feeding days over 20 days and 62 over 31 give 102 / 31 = 3.29, where adding their
    // averages would give 4.00.
    g.footer->expr(135, 1.5, 20, 5, [=](const report::Context &ctx) {
        return prumer_text(soucet(ctx).krmne_dny[m], soucet(ctx).dny_se_zviraty[m]);
    }).right();
    g.footer->expr(160, 1.5, 20, 5, [=](const report::Context &ctx) {
        return QString::number(soucet(ctx).krmne_dny_od_pocatku(m));
    }).right();
    // For a sum line `dny_od_pocatku` returns the stored maximum, so the yearly average follows
    // the same rule as the monthly one.
    g.footer->expr(180, 1.5, 20, 5, [=](const report::Context &ctx) {
        return prumer_text(soucet(ctx).krmne_dny_od_pocatku(m), soucet(ctx).dny_od_pocatku(m));
    }).right();

    report::Band &d = r.detail(5);
    d.field(0, 0, 60, 5, QStringLiteral("kat_text"));
    d.field(62, 0, 50, 5, QStringLiteral("staj_text"));
    d.field(115, 0, 20, 5, QStringLiteral("kd")).right();
    d.field(135, 0, 20, 5, QStringLiteral("prumer")).right();
    d.field(160, 0, 20, 5, QStringLiteral("kd_rok")).right();
    d.field(180, 0, 20, 5, QStringLiteral("prumer_rok")).right();

    sestavy::paticka_tisku(r);
    r.setData(zdroj);
    return rep;
}

std::unique_ptr<report::Report> tisk_krmnych_dni_rocni(const std::vector<KrmneDny> &staje, const Ciselniky &c,
                                                       const TiskKrmnych &t)
{
    auto rep = novy(QStringLiteral("Form39"), QStringLiteral("Sumární statistika roční"), 335);
    report::Report &r = *rep;
    const double sirka = r.page().printableWidth();
    sestavy::hlavicka_tisku(r, {t.firma, t.rok, QStringLiteral("STATISTIKA  KRMNÝCH  DNÍ  PODLE  MĚSÍCŮ"), {}, {}});
    // Month `i` starts at `x0 + (i - 1) * w`, March thus at 116. The headings and both detail
    // lines use this formula and move together.
    const double x0 = 75, w = 20.5;
    report::Band &h = r.columnHeader(7);
    for (int i = 1; i <= 12; ++i)
        h.text(x0 + (i - 1) * w, 0, w, 5, framework::nazev_mesice(i, 0)).right();
    h.line(0, 6.5, sirka, 6.5);

    // The columns alternate as kd1, pr1, kd2, pr2 and so on, and the rows below are filled in the
    // same order. There is no category column, as this report has no groups.
    QStringList pole{QStringLiteral("kat_text"), QStringLiteral("staj_text")};
    for (int i = 1; i <= 12; ++i)
        pole << QStringLiteral("kd%1").arg(i) << QStringLiteral("pr%1").arg(i);
    report::ListSource zdroj(pole);
    for (const KrmneDny &k : staje) {
        QVariantList radek{kategorie_tisku(c, k.Kategorie), staj_tisku(c, k.Staj)};
        // Months after the report month are passed as 0, so a row has its full 24 figures whatever
        // the month.
        for (int i = 1; i <= 12; ++i)
            radek << framework::int_nebo_tecky(i <= t.mesic ? k.krmne_dny[i] : 0)
                  << framework::castka_nebo_tecky(i <= t.mesic ? prumer(k.krmne_dny[i], k.dny_se_zviraty[i]) : 0);
        zdroj.add(radek);
    }
    // The two names stand above the figures, feeding days at 11 and averages at 16; the closing
    // line at 21.5 still fits the band height of 22.
    report::Band &d = r.detail(22);
    d.field(0, 0, 74, 5, QStringLiteral("kat_text"));
    d.field(0, 5, 74, 5, QStringLiteral("staj_text"));
    d.text(45, 11, 28, 5, QStringLiteral("krmné dny:")).right();
    d.text(45, 16, 28, 5, QStringLiteral("průměr:")).right();
    for (int i = 1; i <= 12; ++i) {
        d.field(x0 + (i - 1) * w, 11, w, 5, QStringLiteral("kd%1").arg(i)).right();
        d.field(x0 + (i - 1) * w, 16, w, 5, QStringLiteral("pr%1").arg(i)).right();
    }
    d.line(0, 21.5, sirka, 21.5);
    sestavy::paticka_tisku(r);
    r.setData(zdroj);
    return rep;
}

std::unique_ptr<report::Report> tisk_dennich_stavu(const std::vector<KrmneDny> &staje, const Ciselniky &c,
                                                   const TiskKrmnych &t)
{
    auto rep = novy(QStringLiteral("Form40"), QStringLiteral("Denní stavy zvířat"), 350);
    report::Report &r = *rep;
    const double sirka = r.page().printableWidth();
    sestavy::hlavicka_tisku(
        r, {t.firma, t.rok, QStringLiteral("DENNÍ  STAVY  ZVÍŘAT - ") + framework::nazev_mesice(t.mesic, t.rok), {}, {}});
    // The second half runs from the 16th to this day. In a month of 31 days it has 16 days, so its
    // dashes number 16 × 7 + 6 = 118; with 30 days both halves have 15 and the dashes number 111.
    const int posledni = framework::dni_v_mesici(t.mesic, t.rok);
    // In February the second half is the shorter one.
    const QString carka = QString((t.mesic == 2 ? zahlavi_dni(1, 15) : zahlavi_dni(16, posledni)).size() + 6,
                                  QLatin1Char('-'));

    // The first three names hold the lines of days 1 to 15, the last three those from the 16th on.
    const QStringList radky{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"),
                            QStringLiteral("r4"), QStringLiteral("r5"), QStringLiteral("r6")};
    report::ListSource zdroj(QStringList{kKategorie, QStringLiteral("kat_text"), QStringLiteral("staj_text")} + radky);
    for (const KrmneDny &k : staje) {
        QVariantList radek{k.Kategorie, kategorie_tisku(c, k.Kategorie), staj_tisku(c, k.Staj)};
        // Two halves of three lines give six values, matching the six names in `radky`.
        for (const QString &l : polovina(k, 1, 15) + polovina(k, 16, posledni))
            radek << l;
        zdroj.add(radek);
    }
    // A fixed-width font is needed because the day columns are made of padded characters.
    const auto pismo = [](report::Item &i) { i.family(QStringLiteral("Courier New")).sized(7); };
    // Places six lines and two rows of dashes, for the detail and the footer alike. With `y0` 6
    // the lines stand at 6, 10 and 14, the dashes at 18, the second half at 20, 24 and 28 and its
    // dashes at 32. The extra 2 from the fourth line on makes room for the first dashes.
    const auto bloky = [&](report::Band &b, double y0, const std::function<QString(const report::Context &, int)> &l) {
        for (int i = 0; i < 6; ++i) {
            const double y = y0 + i * 4 + (i >= 3 ? 2 : 0);
            // `l` and `i` are captured by value, because the expression is evaluated after the
            // loop has ended.
            pismo(b.expr(0, y, sirka, 4, [l, i](const report::Context &ctx) { return l(ctx, i); }));
        }
        pismo(b.text(0, y0 + 12, sirka, 2, carka));
        pismo(b.text(0, y0 + 26, sirka, 2, carka));
    };

    const auto s = soucty(staje, t.mesic);
    report::Group &g = r.group(kKategorie, 0, 36);
    g.footer->text(0, 0, 70, 5, QStringLiteral("C E L K E M   K A T E G O R I E")).bold();
    g.footer->field(72, 0, 120, 5, QStringLiteral("kat_text")).bold();
    // Builds the six lines anew from the category's sum and picks one, with `i` from 0 to 5. The
    // changes and states are those of its stables added day by day.
    bloky(*g.footer, 6, [s, posledni](const report::Context &ctx, int i) {
        const KrmneDny &k = souctem(*s, ctx);
        return (polovina(k, 1, 15) + polovina(k, 16, posledni)).at(i);
    });

    report::Band &d = r.detail(36);
    d.field(0, 0, 100, 5, QStringLiteral("kat_text"));
    d.field(105, 0, 100, 5, QStringLiteral("staj_text"));
    // The detail needs no counting, as its six lines already lie in the row as text; the copied
    // name list outlives this function inside the expression.
    bloky(d, 6, [radky](const report::Context &ctx, int i) { return ctx.value(radky.at(i)).toString(); });

    sestavy::paticka_tisku(r);
    r.setData(zdroj);
    return rep;
}

} // namespace livestock::stado
