/*
 * Builds the costing reports as ready report objects that the caller previews or prints: an item
 * listing, a summary by performance and centre, a summary by calculation unit and a costing by
 * formulas. Names are loaded once into a Nazvy, and each builder lays out its bands and takes its
 * rows from the query of the finished run. Most of the work happens later, in the band hooks,
 * which run while the report prints, after the builder has returned. The hooks therefore share
 * sums, names and the group colour through shared pointers, and footers print a sum and clear it
 * for the next group.
 */
#include "ledger/costing/costing_prints.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "ledger/costing/formula_costing.h"
#include "ledger/costing/shared_pieces.h"
#include "platform/report/dbsource.h"
#include "platform/report/mask.h"

#include <array>
#include <cmath>

namespace ledger::costing {

namespace {

const QString kMaska = QStringLiteral("###,###,###,##0.00");
// Colours carry meaning in the prints: green marks the total over all performances and all
// centres, blue a total over just one of the two, black ordinary figures and red a loss.
const QColor kZelena(Qt::darkGreen);
const QColor kModra(Qt::blue);
const QColor kCerna(Qt::black);
const QColor kCervena(Qt::red);

// Returns the text by value, with the caller's own wording when the number is not in the map, so a
// gap in the code lists shows on paper instead of stopping the print.
QString najdi(const std::map<int, QString> &m, int klic, const QString &jinak)
{
    const auto it = m.find(klic);
    return it == m.end() ? jinak : it->second;
}

void nactiMapu(db::Database &d, const QString &tabulka, const QString &klic, std::map<int, QString> &m,
               const QString &text = QStringLiteral("Text"))
{
    // A missing table leaves the map empty, and the lookups then give their "unknown" texts.
    if (!d.tableExists(tabulka))
        return;
    // The first record of a number wins, as a search from the first record finds it.
    db::Query q = d.query(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY rowid").arg(klic, text, tabulka));
    while (q.next())
        m.emplace(int(q.integer(0)), q.text(1));
}

QString castka(double x) { return framework::cislo_na_text(15, 2, x); }

// A database amount with the mask; a zero shows dots.
QString maskou(double x)
{
    // Zero is recognised by its formatted text and not by the number, so the literal has to match
    // exactly what formatMask writes for zero under kMaska, decimal comma included. A change of
    // the mask needs a change here.
    const QString t = report::formatMask(x, kMaska);
    return t == QStringLiteral("0,00") ? QStringLiteral("...") : t;
}

QString naturalni(double x)
{
    // Unlike maskou this tests the number itself, so a tiny quantity that is not zero is still
    // printed.
    return x == 0 ? QStringLiteral("...") : report::formatValue(x);
}

void rozsah(report::Report &r, db::Database &ucet, const Beh &beh)
{
    // Nothing here sorts the rows. The groups and their footers rely on the order in which
    // beh.sql() delivers them, so rows of one group have to come together.
    db::Query q = ucet.query(beh.sql());
    report::QuerySource zdroj(q);
    r.setData(zdroj);
}

void paticka(report::Report &r, const QString &stranka, const QString &konec)
{
    // Read the width only after the page size is final: the page number is placed 60 units from
    // the right edge and the closing text is centred over this width.
    const double sirka = r.page().printableWidth();
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, stranka).right();
    r.summary(8).text(0, 2, sirka, 5, konec).center();
}

// Recolours the items of the band being printed, except the one named in krome, which lets a
// caller give that item its own colour.
void obarvi(report::Context &c, const QColor &barva, const QString &krome = {})
{
    for (report::Item &it : c.band().items())
        if (it.name != krome)
            it.color = barva;
}

// Sums of a group level, kept between the bands of one print.
struct Soucty {
    // The row count is used only by the account footer of sumarniTelo; the item listing keeps just
    // the two amounts.
    double md = 0, dal = 0;
    int radku = 0;
};

// The detail, synthetic-account footer and result footer shared by the summary and unit reports.
void sumarniTelo(report::Report &r, const QString &skupina, const VolbyKalkulace &v, const Nazvy &nazvy, bool podleOsnovy,
                 std::function<QColor(const report::Row &)> barva)
{
    // The names are copied because the hooks run after this function has returned, when the
    // caller's object may be gone.
    const auto pn = std::make_shared<const Nazvy>(nazvy);
    // su gathers one synthetic account and celkem the whole outer group. Each detail row is added
    // to both, and each footer clears only its own sum.
    auto su = std::make_shared<Soucty>();
    auto celkem = std::make_shared<Soucty>();
    auto barvaSkupiny = std::make_shared<QColor>(kCerna);
    // Clears the sums at each start, so a repeated run of the same report doesn't begin with
    // leftovers from the one before.
    r.onStart([su, celkem] { *su = {}; *celkem = {}; });

    auto &g1 = r.group(skupina, 7, 7);
    // These two items stay empty here. The caller fills them by name in its own header hook, or
    // throws them out and puts in others, as tiskJednotek does.
    g1.header->text(0, 1, 95, 5, {}).named(QStringLiteral("Vlevo")).bold();
    g1.header->text(95, 1, 95, 5, {}).named(QStringLiteral("Vpravo")).right().bold();
    auto &g2 = r.group(QStringLiteral("Indikace_pro_SU"), 0, 5);

    const bool jenSu = v.jenSu;
    report::Band &d = r.detail(5);
    d.text(0, 0, 12, 5, {}).named(QStringLiteral("Klic")).right();
    d.text(13, 0, 10, 5, {}).named(QStringLiteral("St")).right();
    d.text(25, 0, 10, 5, {}).named(QStringLiteral("Su")).right();
    d.text(35, 0, 10, 5, {}).named(QStringLiteral("Au"));
    d.text(45, 0, 30, 5, {}).named(QStringLiteral("Kcs_MD")).right();
    d.text(75, 0, 30, 5, {}).named(QStringLiteral("Kcs_Dal")).right();
    d.text(107, 0, 30, 5, {}).named(QStringLiteral("Nj"));
    d.text(138, 0, 52, 5, {}).named(QStringLiteral("Nazev"));
    d.beforePrint([su, celkem, barvaSkupiny, jenSu, pn, podleOsnovy, skupina](report::Context &c) {
        const int s = c.value(QStringLiteral("Su")).toInt(), a = c.value(QStringLiteral("Au")).toInt();
        const double md = c.value(QStringLiteral("Kcs_MD")).toDouble(), dal = c.value(QStringLiteral("Kcs_Dal")).toDouble();
        // The group field also tells which columns the query has: Vykon and St for the summary,
        // Jednotka for the units. A new group field would fall into the second branch and needs a
        // Jednotka column.
        if (skupina == QLatin1String("Vykon_St")) {
            const int vykon = c.value(QStringLiteral("Vykon")).toInt(), st = c.value(QStringLiteral("St")).toInt();
            // The special numbers for "all performances" and "all centres" are left blank, as the
            // group header already says it in words.
            c.setText(QStringLiteral("Klic"), vykon == kVsechnyVykony ? QString() : QString::number(vykon));
            c.setText(QStringLiteral("St"), st == kVsechnaStrediska ? QString() : QString::number(st));
        } else {
            c.setText(QStringLiteral("Klic"), c.value(QStringLiteral("Jednotka")).toString());
        }
        c.setText(QStringLiteral("Su"), QString::number(s));
        // With synthetic accounts only, there is no analytic part to show. Otherwise it is padded
        // to three digits, so account 5 prints as /005.
        c.setText(QStringLiteral("Au"), jenSu ? QString() : QLatin1Char('/') + framework::ZeroPad(a, 3));
        c.setText(QStringLiteral("Kcs_MD"), maskou(md));
        c.setText(QStringLiteral("Kcs_Dal"), maskou(dal));
        c.setText(QStringLiteral("Nj"), naturalni(c.value(QStringLiteral("Nj1")).toDouble()) + QStringLiteral(" / ")
                                            + naturalni(c.value(QStringLiteral("Nj2")).toDouble()));
        // The chart of accounts is searched by the pair of synthetic and analytic number, the
        // template names by the synthetic number alone.
        c.setText(QStringLiteral("Nazev"), podleOsnovy ? pn->ucet(s, a) : pn->synteticky(s));
        obarvi(c, *barvaSkupiny);
        // Adding up belongs in the detail hook because both footers depend on it. For rows of 100
        // and 50 on one account, su reaches 150 with two rows, and celkem grows by the same 150.
        su->md += md;
        su->dal += dal;
        ++su->radku;
        celkem->md += md;
        celkem->dal += dal;
    });

    // The header comes before the rows of its group, so the colour chosen here from the current
    // row is the one that the detail lines and both footers then take over.
    g1.header->beforePrint([barva, barvaSkupiny](report::Context &c) {
        *barvaSkupiny = barva(c.row());
        obarvi(c, *barvaSkupiny);
    });

    g2.footer->text(25, 0, 20, 5, {}).named(QStringLiteral("Su")).right();
    g2.footer->text(45, 0, 30, 5, {}).named(QStringLiteral("Md")).right();
    g2.footer->text(75, 0, 30, 5, {}).named(QStringLiteral("Dal")).right();
    g2.footer->beforePrint([su, barvaSkupiny](report::Context &c) {
        // The sum is copied and cleared before the test below, because that test may leave early.
        // Otherwise the amount of a hidden footer would run into the next account.
        const Soucty s = *su;
        *su = {};
        // A subtotal of a single row would only repeat that row, so the footer appears from two
        // rows up.
        if (s.radku < 2) {
            c.hide();
            return;
        }
        // Zero is again found by its text, but cislo_na_text is a different formatter from the one
        // in maskou, and the literal here has a decimal point.
        auto tecky = [](double x) {
            const QString t = framework::cislo_na_text(0, 2, x).trimmed();
            return t == QStringLiteral("0.00") ? QStringLiteral("...") : t;
        };
        c.setText(QStringLiteral("Su"), c.value(QStringLiteral("Su")).toString() + QLatin1Char(':'));
        c.setText(QStringLiteral("Md"), tecky(s.md));
        c.setText(QStringLiteral("Dal"), tecky(s.dal));
        obarvi(c, *barvaSkupiny);
    });

    report::Band &f = *g1.footer;
    f.text(13, 1, 30, 5, QStringLiteral("součet:")).named(QStringLiteral("Soucet"));
    f.text(45, 1, 30, 5, {}).named(QStringLiteral("Md")).right();
    f.text(75, 1, 30, 5, {}).named(QStringLiteral("Dal")).right();
    f.text(107, 1, 80, 5, {}).named(QStringLiteral("Vysledek")).bold();
    f.beforePrint([celkem, barvaSkupiny](report::Context &c) {
        const Soucty s = *celkem;
        *celkem = {};
        c.setText(QStringLiteral("Md"), castka(s.md));
        c.setText(QStringLiteral("Dal"), castka(s.dal));
        // The result item is left out because it gets its own colour below, whatever the colour of
        // the group.
        obarvi(c, *barvaSkupiny, QStringLiteral("Vysledek"));
        // Debit holds costs and credit revenues. With 800 debit and 1000 credit this prints a
        // profit of 200; with the amounts swapped, a loss of 200 in red. The smaller is subtracted
        // from the larger, so the printed figure carries no minus sign.
        if (s.md < s.dal) {
            c.setText(QStringLiteral("Vysledek"), QStringLiteral("ZISK ") + castka(s.dal - s.md) + QStringLiteral(" Kč"));
            c.setColor(QStringLiteral("Vysledek"), kCerna);
        } else {
            c.setText(QStringLiteral("Vysledek"), QStringLiteral("ZTRÁTA ") + castka(s.md - s.dal) + QStringLiteral(" Kč"));
            c.setColor(QStringLiteral("Vysledek"), kCervena);
        }
    });
}

// The column offsets repeat those of the detail band in sumarniTelo. Move a column in both places,
// or the headings no longer stand above their figures.
void sumarniNadpisy(report::Report &r, const QString &prvni)
{
    report::Band &h = r.columnHeader(11);
    h.text(0, 0, 12, 5, prvni);
    h.text(13, 5, 10, 5, prvni == QLatin1String("výkon") ? QStringLiteral("stred.") : QString());
    h.text(25, 5, 20, 5, QStringLiteral("SU / AU"));
    h.text(45, 0, 60, 5, QStringLiteral("zúčtováno  Kč")).center();
    h.text(45, 5, 30, 5, QStringLiteral("MÁ  DÁTI")).right();
    h.text(75, 5, 30, 5, QStringLiteral("DAL")).right();
    h.text(107, 0, 30, 5, QStringLiteral("naturální  jednotky"));
    h.text(107, 5, 30, 5, QStringLiteral("NJ 1  /  NJ 2 "));
    h.text(138, 5, 52, 5, QStringLiteral("ú č e t   s l o v y"));
    h.line(0, 10.5, r.page().printableWidth(), 10.5);
}

} // namespace

Nazvy Nazvy::nacti(db::Database &ucet, const QString &dirSablony, int typOrganizace)
{
    Nazvy n;
    nactiMapu(ucet, QStringLiteral("Vykony"), QStringLiteral("Vykon"), n.vykony);
    nactiMapu(ucet, QStringLiteral("Stredisk"), QStringLiteral("Stred"), n.strediska);
    nactiMapu(ucet, QStringLiteral("Kalk_jed"), QStringLiteral("Cislo"), n.jednotky);
    // The chart has a two-part key of synthetic and analytic number, so it can't go through
    // nactiMapu, but the rule is the same: the first record of a pair wins.
    if (ucet.tableExists(QStringLiteral("Osnova"))) {
        db::Query q = ucet.query(QStringLiteral("SELECT Su, Au, Nazev FROM Osnova ORDER BY rowid"));
        while (q.next())
            n.ucty.emplace(std::pair{int(q.integer(0)), int(q.integer(1))}, q.text(2));
    }
    // The template directory is opened only when it is given and a database exists there. Without
    // it the synthetic names stay empty, and synteticky() answers with the unknown account text
    // for each number.
    if (!dirSablony.isEmpty() && db::Database::existsIn(dirSablony)) {
        db::Database vzor(dirSablony);
        // Organisation type 1 has its own template of accounts; all other types share the second
        // table.
        nactiMapu(vzor, typOrganizace == 1 ? QStringLiteral("uc_vzor_hos") : QStringLiteral("uc_vzor_pri"),
                  QStringLiteral("Su"), n.synteticke, QStringLiteral("Nazev"));
    }
    return n;
}

QString Nazvy::ucet(int su, int au) const
{
    const auto it = ucty.find({su, au});
    return it == ucty.end() ? QStringLiteral("NEZNÁMÝ ÚČET") : it->second;
}

QString Nazvy::synteticky(int su) const { return najdi(synteticke, su, QStringLiteral("NEZNÁMÝ ÚČET")); }
QString Nazvy::stredisko(int st) const { return najdi(strediska, st, QStringLiteral("NEZNÁMÉ STŘEDISKO")); }
QString Nazvy::jednotka(int cislo) const { return najdi(jednotky, cislo, QStringLiteral("NEZNÁMÁ KALKULAČNÍ JEDNOTKA")); }

std::unique_ptr<report::Report> tiskPolozkovy(db::Database &ucet, const Beh &beh, const VolbyKalkulace &v,
                                              const framework::Firma &firma, const Nazvy &nazvy)
{
    const auto pn = std::make_shared<const Nazvy>(nazvy);
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form39"));
    r->setTitle(QStringLiteral("rozpis kalkulací"));
    r->setPeriod(firma.rok, v.od, v.do_);
    // The wide page has to be set before printableWidth() is read below, since the title, the last
    // column and the footers are placed by that width.
    r->page().width = 340;
    r->page().length = 305;
    const double sirka = r->page().printableWidth();

    report::Band &t = r->title(30);
    titulekFirmy(t, sirka, firma);
    QString nadpis = QStringLiteral("POLOŽKOVÝ  ROZPIS  KALKULACÍ  (za  období %1").arg(v.od);
    // A run over one month prints just that month: from 3 to 3 gives "3 / year", from 1 to 3 gives
    // "1 - 3 / year".
    if (v.od != v.do_)
        nadpis += QStringLiteral(" - %1").arg(v.do_);
    nadpis += QStringLiteral(" / %1)").arg(firma.rok);
    t.text(sirka / 2 - 80, 4, 160, 8, nadpis).center().bold().sized(12);
    t.text(sirka / 2 - 80, 22, 160, 5, zobraz_filtr(v)).center();

    // Left edges of the thirteen columns. The headings, the detail and the footers all take their
    // places from this array, so a shift here moves them together; the last column runs to the
    // right margin.
    const double x[] = {0, 14, 44, 54, 74, 94, 112, 126, 156, 186, 208, 230, 280};
    report::Band &h = r->columnHeader(11);
    const char *hlavicky[] = {"výkon", "SU - AU - st", "měs.", "datum", "doklad", "položka", "dávka", "MÁ DÁTI", "DAL"};
    // Only the first nine headings fit the loop. The others have two lines or their own widths and
    // are written one by one below.
    for (int i = 0; i < 9; ++i)
        h.text(x[i], 5, x[i + 1] - x[i], 5, QString::fromUtf8(hlavicky[i]));
    h.text(x[3], 0, 40, 5, QStringLiteral("z  ú  č  t  o  v  á  n  o"));
    h.text(x[9], 0, 22, 5, QStringLiteral("naturální"));
    h.text(x[9], 5, 22, 5, QStringLiteral("jednotka 1"));
    h.text(x[10], 0, 22, 5, QStringLiteral("naturální"));
    h.text(x[10], 5, 22, 5, QStringLiteral("jednotka 2"));
    h.text(x[11], 5, 50, 5, QStringLiteral("původ účetní operace"));
    h.text(x[12], 5, 40, 5, QStringLiteral("t e x t"));
    h.line(0, 10.5, sirka, 10.5);

    // Sums of the performance, synthetic and analytic account.
    auto soucty = std::make_shared<std::array<Soucty, 3>>();
    r->onStart([soucty] { *soucty = {}; });
    // The groups go from the outermost to the innermost, and their sums sit in soucty in the same
    // order: 0 for the performance, 1 for the synthetic and 2 for the analytic account.
    auto &gV = r->group(QStringLiteral("Vykon"), 7, 7);
    auto &gS = r->group(QStringLiteral("Su"), 0, 6);
    auto &gA = r->group(QStringLiteral("Au"), 0, 6);
    gV.header->text(0, 1, 120, 5, {}).named(QStringLiteral("Vlevo")).bold();
    gV.header->text(sirka - 120, 1, 120, 5, {}).named(QStringLiteral("Vpravo")).right().bold();
    gV.header->beforePrint([pn](report::Context &c) {
        const int vykon = c.value(QStringLiteral("Vykon")).toInt();
        const QString t = QString::number(vykon) + QStringLiteral(": ") + najdi(pn->vykony, vykon, QStringLiteral("neznámý  výkon"));
        c.setText(QStringLiteral("Vlevo"), t);
        c.setText(QStringLiteral("Vpravo"), t);
    });

    report::Band &d = r->detail(5);
    // These are the item names, and for most columns also the query fields they are filled from.
    // Ucet is no field of its own: the detail hook joins it from Su, Au and St.
    const char *pole[] = {"Vykon", "Ucet", "Mesic_zuctovani", "Datum_zuctovani", "Doklad", "Polozka", "Davka", "Kcs_MD", "Kcs_Dal",
                          "Nj1", "Nj2", "Puvod", "Text"};
    for (int i = 0; i < 13; ++i) {
        // One unit is left free between neighbours, so the debit column from 126 to 156 is 29
        // wide. Columns 7 to 10 hold amounts and quantities and are aligned right.
        const double w = (i + 1 < 13 ? x[i + 1] : sirka) - x[i] - 1;
        report::Item &it = d.text(x[i], 0, w, 5, {}).named(QString::fromLatin1(pole[i]));
        if (i >= 7 && i <= 10)
            it.right();
    }
    d.beforePrint([soucty](report::Context &c) {
        for (const char *p : {"Vykon", "Mesic_zuctovani", "Doklad", "Polozka", "Davka", "Puvod", "Text"})
            c.setText(QString::fromLatin1(p), c.value(QString::fromLatin1(p)).toString());
        c.setText(QStringLiteral("Datum_zuctovani"), report::formatValue(c.value(QStringLiteral("Datum_zuctovani"))));
        c.setText(QStringLiteral("Ucet"), c.value(QStringLiteral("Su")).toString() + QStringLiteral(" - ")
                                              + c.value(QStringLiteral("Au")).toString() + QStringLiteral(" - ")
                                              + c.value(QStringLiteral("St")).toString());
        const double md = c.value(QStringLiteral("Kcs_MD")).toDouble(), dal = c.value(QStringLiteral("Kcs_Dal")).toDouble();
        c.setText(QStringLiteral("Kcs_MD"), report::formatMask(md, kMaska));
        c.setText(QStringLiteral("Kcs_Dal"), report::formatMask(dal, kMaska));
        for (const char *p : {"Nj1", "Nj2"}) {
            const QString n = report::formatValue(c.value(QString::fromLatin1(p)).toDouble());
            c.setText(QString::fromLatin1(p), n == QStringLiteral("0") ? QStringLiteral("...") : n);
        }
        // Each row goes into all three levels at once. Rows of 100 on 501/1 and 50 on 501/2 give
        // analytic totals of 100 and 50 and a synthetic total of 150, with no footer handing its
        // sum to another.
        for (Soucty &s : *soucty) {
            s.md += md;
            s.dal += dal;
        }
    });

    // This local helper hides the function of the same name, which is why the page footer below is
    // called as costing::paticka. It may capture by reference because it is used only inside this
    // builder; the hook it installs outlives the builder and so copies what it needs.
    auto paticka = [&, soucty](report::Band &b, int uroven, std::function<QString(const report::Context &)> text) {
        b.text(x[1], 1, 90, 5, {}).named(QStringLiteral("Text")).bold();
        b.text(x[7], 1, x[8] - x[7] - 1, 5, {}).named(QStringLiteral("Md")).right().bold();
        b.text(x[8], 1, x[9] - x[8] - 1, 5, {}).named(QStringLiteral("Dal")).right().bold();
        b.beforePrint([soucty, uroven, text](report::Context &c) {
            Soucty &s = (*soucty)[size_t(uroven)];
            c.setText(QStringLiteral("Text"), text(c));
            c.setText(QStringLiteral("Md"), report::formatMask(s.md, kMaska));
            c.setText(QStringLiteral("Dal"), report::formatMask(s.dal, kMaska));
            // Clears only this level; the outer ones go on adding until their own group ends.
            s = {};
        });
    };
    paticka(*gA.footer, 2, [](const report::Context &c) {
        return QStringLiteral("Součet  za  účet  ") + c.value(QStringLiteral("Su")).toString() + QStringLiteral(" / ")
            + c.value(QStringLiteral("Au")).toString();
    });
    paticka(*gS.footer, 1, [](const report::Context &c) {
        return QStringLiteral("SÚ ") + c.value(QStringLiteral("Su")).toString() + QStringLiteral("  celkem :");
    });
    paticka(*gV.footer, 0, [](const report::Context &c) {
        return QStringLiteral("Součet za výkon ") + c.value(QStringLiteral("Vykon")).toString();
    });

    costing::paticka(*r, QStringLiteral("Konec stránky: "), QStringLiteral("<<<  konec tisku  >>>"));
    rozsah(*r, ucet, beh);
    return r;
}

std::unique_ptr<report::Report> tiskSumarni(db::Database &ucet, const Beh &beh, const VolbyKalkulace &v,
                                            const framework::Firma &firma, const Nazvy &nazvy)
{
    const auto pn = std::make_shared<const Nazvy>(nazvy);
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form40"));
    r->setTitle(QStringLiteral("kalkulace"));
    r->setPeriod(firma.rok, v.od, v.do_);
    const double sirka = r->page().printableWidth();
    report::Band &t = r->title(34);
    titulekFirmy(t, sirka, firma);
    t.text(sirka / 2 - 60, 4, 120, 8, QStringLiteral("PŘEHLED  NÁKLADŮ  A  VÝNOSŮ  NA  VÝKONY")).center().bold().sized(12);
    t.text(sirka / 2 - 60, 22, 120, 5, obdobi(v, firma.rok, true)).center();
    t.text(sirka / 2 - 60, 27, 120, 5, zobraz_filtr(v)).center();
    sumarniNadpisy(*r, QStringLiteral("výkon"));
    sumarniTelo(*r, QStringLiteral("Vykon_St"), v, nazvy, !v.jenSu, [](const report::Row &row) {
        const int vykon = row.value(QStringLiteral("Vykon")).toInt(), st = row.value(QStringLiteral("St")).toInt();
        // Vykon_St packs both numbers into one key, performance times 1000 plus centre, so this
        // value is the group where both are totals. It must be tested first, since the condition
        // below would also hold for it and give blue.
        if (row.value(QStringLiteral("Vykon_St")).toInt() == kVsechnyVykony * 1000 + kVsechnaStrediska)
            return kZelena;
        return vykon == kVsechnyVykony || st == kVsechnaStrediska ? kModra : kCerna;
    });
    // The hook set by sumarniTelo is taken along as h and called at the end. Without that call the
    // group colour would stay as it was and the details and footers would print in the wrong one.
    r->groups().front().header->beforePrint([pn, h = r->groups().front().header->before()](report::Context &c) {
        const int vykon = c.value(QStringLiteral("Vykon")).toInt(), st = c.value(QStringLiteral("St")).toInt();
        c.setText(QStringLiteral("Vlevo"), vykon == kVsechnyVykony ? QStringLiteral("SUMÁŘ ZA VŠECHNY VÝKONY")
                                                                   : najdi(pn->vykony, vykon, QStringLiteral("NEZNÁMÝ VÝKON")));
        c.setText(QStringLiteral("Vpravo"),
                  st == kVsechnaStrediska ? QStringLiteral("SUMÁŘ ZA VŠECHNA STŘEDISKA") : pn->stredisko(st));
        h(c);
    });
    costing::paticka(*r, QStringLiteral("Konec stránky: "), QStringLiteral("<<<  konec tisku >>>"));
    rozsah(*r, ucet, beh);
    return r;
}

std::unique_ptr<report::Report> tiskJednotek(db::Database &ucet, const Beh &beh, const VolbyKalkulace &v,
                                             const framework::Firma &firma, const Nazvy &nazvy)
{
    const auto pn = std::make_shared<const Nazvy>(nazvy);
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form100"));
    r->setTitle(QStringLiteral("kalkulační jednotky"));
    r->setPeriod(firma.rok, v.od, v.do_);
    const double sirka = r->page().printableWidth();
    report::Band &t = r->title(30);
    titulekFirmy(t, sirka, firma);
    t.text(sirka / 2 - 60, 4, 120, 7, QStringLiteral("PŘEHLED  NÁKLADŮ  A  VÝNOSŮ")).center().bold().sized(12);
    t.text(sirka / 2 - 60, 11, 120, 7, QStringLiteral("PODLE  KALKULAČNÍCH  JEDNOTEK")).center().bold().sized(12);
    t.text(sirka / 2 - 60, 22, 120, 5, obdobi(v, firma.rok, false)).center();
    sumarniNadpisy(*r, QStringLiteral("kalkulační"));
    // Second line of the two-line heading "kalkulační jednotka"; sumarniNadpisy writes only the
    // upper one.
    r->band(report::BandType::ColumnHeader)->text(0, 5, 24, 5, QStringLiteral("jednotka"));
    sumarniTelo(*r, QStringLiteral("Jednotka"), v, nazvy, true, [](const report::Row &) { return kCerna; });
    report::Band *hlavicka = r->groups().front().header;
    // The left and right items from sumarniTelo are replaced by one centred name, so a hook that
    // sets Vlevo or Vpravo would find nothing here.
    hlavicka->items().clear();
    hlavicka->text(0, 1, sirka, 5, {}).named(QStringLiteral("Jednotka")).center().bold();
    // The colour hook of sumarniTelo isn't called from here, and needn't be: the shared colour
    // starts as black, the same colour the function passed above returns.
    hlavicka->beforePrint([pn](report::Context &c) {
        c.setText(QStringLiteral("Jednotka"), pn->jednotka(c.value(QStringLiteral("Jednotka")).toInt()));
    });
    costing::paticka(*r, QStringLiteral("Konec stránky: "), QStringLiteral("<<<  konec tisku >>>"));
    rozsah(*r, ucet, beh);
    return r;
}

std::unique_ptr<report::Report> tiskVzorcu(db::Database &ucet, const Beh &beh, const VolbyKalkulace &v,
                                           const framework::Firma &firma, const Nazvy &nazvy, const QStringList &radky)
{
    const auto pn = std::make_shared<const Nazvy>(nazvy);
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form68"));
    r->setTitle(QStringLiteral("kalkulace"));
    r->setPeriod(firma.rok, v.od, v.do_);
    const double sirka = r->page().printableWidth();
    report::Band &t = r->title(34);
    titulekFirmy(t, sirka, firma);
    t.text(sirka / 2 - 60, 4, 120, 8, QStringLiteral("K A L K U L A C E")).center().bold().sized(12);
    t.text(sirka / 2 - 60, 22, 120, 5, obdobi(v, firma.rok, true)).center();
    t.text(sirka / 2 - 60, 27, 120, 5, zobraz_filtr(v)).center();

    const double x[] = {0, 10, 22, 36, 86, 120, 152};
    report::Band &h = r->columnHeader(11);
    const char *horni[] = {"vzo-", "stře-", "řádek", "t   e   x   t", "zúčtované hodnoty", "nasturální", "Kč na naturální"};
    const char *dolni[] = {"rec", "disko", "", "", "v  Kč", "jednotky", "jednotku"};
    for (int i = 0; i < 7; ++i) {
        h.text(x[i], 0, (i < 6 ? x[i + 1] : sirka) - x[i], 5, QString::fromUtf8(horni[i]));
        h.text(x[i], 5, (i < 6 ? x[i + 1] : sirka) - x[i], 5, QString::fromUtf8(dolni[i]));
    }
    h.line(0, 10.5, sirka, 10.5);

    struct Sumy {
        double kcs = 0, nj = 0;
    };
    auto s = std::make_shared<Sumy>();
    auto barva = std::make_shared<QColor>(kCerna);
    r->onStart([s] { *s = {}; });
    // The outer group is one pair of performance and centre. The inner one is a single formula
    // line, and its footer is what appears on paper as that line.
    auto &g1 = r->group(QStringLiteral("Indikace2"), 7, 4);
    auto &g2 = r->group(QStringLiteral("Indikace1"), 0, 5);
    g1.header->text(0, 1, 95, 5, {}).named(QStringLiteral("Vlevo")).bold();
    g1.header->text(95, 1, sirka - 95, 5, {}).named(QStringLiteral("Vpravo")).right().bold();
    g1.header->beforePrint([pn, barva](report::Context &c) {
        const int p = c.value(QStringLiteral("Vykon")).toInt(), st = c.value(QStringLiteral("Stredisko")).toInt();
        QString vlevo = QStringLiteral("SUMÁŘ ZA VŠECHNY VÝKONY");
        if (p < 1001) {
            const auto it = pn->vykony.find(p);
            // A known number is printed padded before its name, so performance 7 starts with
            // "007:". An unknown one keeps its bare number, to make it traceable.
            vlevo = it == pn->vykony.end() ? QStringLiteral("NEZNÁMÝ VÝKON %1").arg(p)
                                             : framework::ZeroPad(p, 3) + QStringLiteral(":  ") + it->second;
        }
        QString vpravo = QStringLiteral("SUMÁŘ ZA VŠECHNA STŘEDISKA");
        if (st != kVsechnaStrediska) {
            const auto it = pn->strediska.find(st);
            vpravo = it == pn->strediska.end() ? QStringLiteral("NEZNÁMÉ STŘEDISKO")
                                                 : framework::ZeroPad(st, 2) + QStringLiteral(":  ") + it->second;
        }
        c.setText(QStringLiteral("Vlevo"), vlevo);
        c.setText(QStringLiteral("Vpravo"), vpravo);
        *barva = st != kVsechnaStrediska && p < 1000 ? kCerna : (st == kVsechnaStrediska && p > 999 ? kZelena : kModra);
        // The colour is black for one performance in one centre, green when both are totals and
        // blue when just one is. It stays in barva for the formula lines and the dashed line that
        // follow.
        obarvi(c, *barva);
    });
    g1.footer->text(0, 1, sirka, 3, QString(100, QLatin1Char('-'))).named(QStringLiteral("Cara"));
    g1.footer->beforePrint([barva](report::Context &c) { obarvi(c, *barva); });

    report::Band &d = r->detail(0);
    // The detail never shows. It only adds the row to the sums for the footer of its formula line,
    // then hides itself.
    d.beforePrint([s](report::Context &c) {
        s->kcs += c.value(QStringLiteral("Kcs")).toDouble();
        s->nj += c.value(QStringLiteral("Nj")).toDouble();
        c.hide();
    });

    const char *nazvyPoli[] = {"Vzorec", "Stredisko", "Radek", "Text", "Kcs", "Nj", "NaJednotku"};
    for (int i = 0; i < 7; ++i) {
        report::Item &it = g2.footer->text(x[i], 0, (i < 6 ? x[i + 1] : sirka) - x[i] - 1, 5, {}).named(QString::fromLatin1(nazvyPoli[i]));
        if (i >= 4)
            it.right();
    }
    const int desetin = v.desetin;
    g2.footer->beforePrint([s, barva, radky, desetin](report::Context &c) {
        const Sumy soucet = *s;
        *s = {};
        // Sums of doubles that cancel out can leave a tiny remainder, hence the tolerance instead
        // of a test for zero. The sum is already cleared by now, so a line left out adds nothing
        // to the next one. A line with quantity but no amount is left out too.
        if (std::fabs(soucet.kcs) <= 0.001) {
            c.hide();
            return;
        }
        const int vzorec = c.value(QStringLiteral("Vzorec")).toInt(), st = c.value(QStringLiteral("Stredisko")).toInt();
        const QString radek = c.value(QStringLiteral("Radek")).toString();
        c.setText(QStringLiteral("Vzorec"), framework::ZeroPad(vzorec, 2));
        c.setText(QStringLiteral("Stredisko"), st == kVsechnaStrediska ? QStringLiteral("vše") : framework::ZeroPad(st, 2));
        c.setText(QStringLiteral("Radek"), radek);
        c.setText(QStringLiteral("Text"), textRadkuVzorce(radky, vzorec, radek));
        c.setText(QStringLiteral("Kcs"), castka(soucet.kcs));
        c.setText(QStringLiteral("Nj"), soucet.nj == 0 ? QStringLiteral("...") : framework::cislo_na_text(15, 3, soucet.nj));
        // The price per unit stays empty when the quantity is practically zero, which also keeps
        // the division from a zero divisor. An amount of 1500 over 40 units gives 37.5, shown with
        // the decimals chosen in the options.
        c.setText(QStringLiteral("NaJednotku"), std::fabs(soucet.nj) <= 0.001
                                                    ? QString()
                                                    : framework::cislo_na_text(15, desetin, soucet.kcs / soucet.nj));
        obarvi(c, *barva);
    });
    costing::paticka(*r, QStringLiteral("konec stránky: "), QStringLiteral("<<<  konec tisku  >>>"));
    rozsah(*r, ucet, beh);
    return r;
}

} // namespace ledger::costing
