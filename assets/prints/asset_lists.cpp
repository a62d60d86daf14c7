/*
 * Builds three printed lists of assets: a wide one with a line per asset, a narrow one with a
 * block per asset and a summary with subtotals alone. All three work alike: the detail band adds
 * each row to the running sums, the footers of three nested groups write and clear levels 1 to 3,
 * and the summary band writes level 4. Totals are therefore a by-product of printing and are reset
 * whenever a report starts. Items that change get a name at layout time and their text just before
 * their band is printed.
 */
#include "assets/prints/asset_lists.h"

#include "framework/base/numbers.h"

namespace assets {

using namespace tisky;

namespace {

const QString kCelkem = QStringLiteral("C E L K O V Ý   S O U Č E T :");
const QString kPocet = QStringLiteral("Počet položek: ");

QString pole(const report::Context &c, const char *nazev)
{
    return c.value(QString::fromLatin1(nazev)).toString();
}

// Rounds to the nearest whole number, so a code kept as a floating value prints without decimals.
QString cele(const report::Context &c, const char *nazev)
{
    return QString::number(qRound64(cislo(c, nazev)));
}

// Three nested groups on the group values, the outermost on level 3; their footers by level.
std::array<report::Band *, 4> skupiny(report::Report &r, double vyska)
{
    // Slot 0 stays null, so a footer is found directly under its level number. The loop runs from
    // 3 down because the outermost group has to be created first.
    std::array<report::Band *, 4> f{};
    for (int uroven = 3; uroven >= 1; --uroven)
        f[size_t(uroven)] = r.group(QStringLiteral("Udaj_pro_soucet_%1").arg(uroven), 0, vyska).footer;
    return f;
}

// The summary band's end: "<<<  konec tisku  >>>" and the commission's child band.
void konecTisku(report::Band &s, double y, double sirka)
{
    // The signatures sit in a child band of the summary, with a height of their own, so the
    // summary's height need not include them.
    s.text(0, y, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center().sized(8);
    podpisyKomise(s.child(24), 3, sirka);
}

// Wide list: the columns' left edges and widths, in mm of the 380 mm line.
struct Sloupec {
    // h1 and h2 are the two heading lines of a column. Some of the empty h2 texts are replaced in
    // the wide list by texts that depend on the chosen month.
    double x, w;
    const char *h1, *h2;
};
// A column starts where the one before it ends, up to 284 mm; the name follows at 288 after a
// small gap and ends at 380. The code addresses columns by index, so inserting one shifts the
// amounts at 9 to 13 and the name at 14.
const Sloupec kSiroke[] = {
    {0, 28, "inventární", "číslo"}, {28, 12, "účetní", "skupina"}, {40, 14, "odpisová", "skupina"},
    {54, 16, "S K P", ""},          {70, 18, "střed. výkon", ""},  {88, 14, "místnost", ""},
    {102, 14, "stroj", ""},         {116, 14, "rok", "zařazení"},  {130, 16, "procento", "úč.odpisů"},
    {146, 30, "vstupní", "cena"},   {176, 24, "odpis", ""},        {200, 24, "odpis", "odpoč.roku"},
    {224, 30, "oprávky", ""},       {254, 30, "zůst. hodnota", ""}, {288, 92, "n  á  z  e  v", ""},
};
constexpr int kPrvniCastka = 9;  // the five amount columns follow in the order of the sums

// Five sums of one level under the amount columns, with the label and the count at the left.
void radekSouctu(report::Band &b, bool tucne)
{
    // Label and count take 0 to 140 mm and so end before the first amount column at 146.
    b.text(0, 1, 90, 5, {}).named(QStringLiteral("Popis")).bold(tucne).sized(8);
    b.text(90, 1, 50, 5, {}).named(QStringLiteral("Pocet")).bold(tucne).sized(8);
    for (int i = 0; i < 5; ++i) {
        const Sloupec &s = kSiroke[kPrvniCastka + i];
        b.text(s.x, 1, s.w, 5, {}).named(QStringLiteral("S%1").arg(i)).right().bold(tucne).sized(8);
    }
}

// Fills the named items of a footer or summary from one level of the sums. Printed place i takes
// the sum with index poradi[i], so the print order can differ from the order of adding. The band
// must already hold Popis, Pocet and S0 to S(N-1).
template <size_t N>
void napisSoucty(report::Context &c, const Urovne<N> &u, int uroven, const QString &popis,
                 const std::array<int, N> &poradi)
{
    c.setText(QStringLiteral("Popis"), popis);
    c.setText(QStringLiteral("Pocet"), kPocet + QString::number(u.n[size_t(uroven)]));
    for (size_t i = 0; i < N; ++i)
        c.setText(QStringLiteral("S%1").arg(i), castka15(u.s[size_t(uroven)][size_t(poradi[i])]));
}

// The three subtotal footers of an item list: each writes its level and clears it, and prints only
// when its sum key is filled; `vzhled` lays out the band of a level.
void souctovePaticky(report::Report &r, double vyska, const TextyVystupu &t, Urovne<5> &u,
                     const std::function<void(report::Band &, int)> &vzhled)
{
    const std::array<report::Band *, 4> paticky = skupiny(r, vyska);
    for (int uroven = 1; uroven <= 3; ++uroven) {
        report::Band &f = *paticky[size_t(uroven)];
        vzhled(f, uroven);
        // Levels count from 1, the texts and switches from 0.
        const QString popis = t.popisSouctu[size_t(uroven - 1)];
        const bool tisknout = t.tisknoutUroven[size_t(uroven - 1)];
        // The label and the switch are copied because the callback runs long after the
        // constructor's arguments may be gone. The sums are held by reference and must live as
        // long as the report.
        f.beforePrint([&u, uroven, popis, tisknout](report::Context &c) {
            napisSoucty<5>(c, u, uroven, popis, {0, 1, 2, 3, 4});
            // Cleared after writing and also when the footer is hidden; otherwise the next group
            // of this level would start with the sums of the one before.
            u.nuluj(uroven);
            if (!tisknout)
                c.hide();
        });
    }
}

// Narrow list: the five labelled value lines at the right of a block.
void petRadku(report::Band &b, const TextyVystupu &t, bool tucne)
{
    // The labels follow the order in which the detail rows are added to the sums, so line i
    // belongs to S0 to S4 in turn.
    const QString popisy[5] = {QStringLiteral("vstupní cena:"), t.odpisZa, t.odpis01, t.opravkyK, t.zustatekK};
    for (int i = 0; i < 5; ++i) {
        // Five lines of 4.5 mm take 22.5 mm, which fits the bands of 25, 27 and 34 mm that use
        // them.
        b.text(112, i * 4.5, 40, 4.5, popisy[i]).sized(8).bold(tucne);
        b.text(152, i * 4.5, 38, 4.5, {}).named(QStringLiteral("S%1").arg(i)).right().sized(8).bold(tucne);
    }
}

} // namespace

// The wide list: one line per asset on an enlarged page. Headings, cells and subtotals take their
// positions from the same column table, so they stay aligned.
TForm8::TForm8(const framework::FiremniUdaje &firma, const TextyVystupu &t)
    : Sestava(QStringLiteral("Form8"))
{
    report::Report &r = *m_report;
    r.setTitle(QStringLiteral("dlouhodobý majetek položkový široký"));
    // The size has to be set before the printable width is read, because the boxes and lines below
    // are drawn to that width.
    r.page().width = 400;
    r.page().length = 305;
    const double w = r.page().printableWidth();
    r.onStart([this] { m_soucty.nuluj(); });
    hlavickaFirmy(r.title(20), w, firma, t.nadpisPolozkovy, t.rok);

    report::Band &h = r.columnHeader(20);
    h.box(0, 0, w, 20, 0.6);
    h.text(2, 1, 125, 5, t.trideni).sized(8).named(QStringLiteral("Trideni"));
    h.text(128, 1, 124, 5, t.omezeni).center().sized(8).named(QStringLiteral("Omezeni"));
    h.text(w - 127, 1, 125, 5, t.soucty).right().sized(8).named(QStringLiteral("Soucty"));
    for (const Sloupec &s : kSiroke) {
        QString h2 = QString::fromUtf8(s.h2);
        // The columns are recognised by address, which works because s is a reference into the
        // table; a copy would never match. Column 10 takes the depreciation heading, 12 and 13 the
        // heading of the accumulated and residual values.
        if (&s == &kSiroke[kPrvniCastka + 1])
            h2 = t.hlavaOdpisu;
        else if (&s == &kSiroke[kPrvniCastka + 3] || &s == &kSiroke[kPrvniCastka + 4])
            h2 = t.hlavaK;
        // True from 146 up to, but not including, 288 mm: the five amount columns, whose headings
        // align right like their figures.
        const bool vpravo = s.x >= kSiroke[kPrvniCastka].x && s.x < kSiroke[14].x;
        report::Item &a = h.text(s.x + 1, 8, s.w - 1, 5, QString::fromUtf8(s.h1)).sized(7);
        report::Item &b = h.text(s.x + 1, 13, s.w - 1, 5, h2).sized(7);
        if (vpravo) {
            a.right();
            b.right();
        }
    }

    report::Band &d = r.detail(4.5);
    // Places a cell in column i, 1 mm in from the left edge so that neighbours do not touch.
    auto bunka = [&d](int i, std::function<QString(const report::Context &)> fn, bool vpravo) {
        report::Item &it = d.expr(kSiroke[i].x + 1, 0, kSiroke[i].w - 1, 4.5, std::move(fn)).sized(7);
        if (vpravo)
            it.right();
    };
    bunka(0, [](const report::Context &c) { return pole(c, "Inv_cislo"); }, false);
    bunka(1, [](const report::Context &c) { return cele(c, "Ucetni_skupina"); }, true);
    bunka(2, [](const report::Context &c) { return cele(c, "Odpisova_skupina"); }, true);
    bunka(3, [](const report::Context &c) { return pole(c, "Skp"); }, false);
    bunka(4, [](const report::Context &c) {
        return celeNeboTecky(c.value(QStringLiteral("Stredisko")), QStringLiteral(".."))
               + QLatin1Char(' ') + celeNeboTecky(c.value(QStringLiteral("Vykon")), QStringLiteral("..."));
    }, false);
    bunka(5, [](const report::Context &c) { return celeNeboTecky(c.value(QStringLiteral("Mistnost")), QStringLiteral("...")); }, true);
    bunka(6, [](const report::Context &c) { return celeNeboTecky(c.value(QStringLiteral("Stroj")), QStringLiteral("...")); }, true);
    bunka(7, [](const report::Context &c) { return cele(c, "Rok_zarazeni"); }, true);
    bunka(8, [](const report::Context &c) {
        const double p = cislo(c, "Ucetni_procento");
        // A rate of exactly zero prints as dots.
        return p == 0 ? QStringLiteral("...") : framework::desetinny_text(p);
    }, true);
    // The same order as in the sums and in the amount columns. Changing it here alone would put
    // the totals under the wrong headings.
    const char *castky[5] = {"Vstupni_cena", "Mesicni_odpis", "Odpis_od_poc_roku", "Opravky", "Zustatkova_hodnota"};
    for (int i = 0; i < 5; ++i) {
        const char *nazev = castky[i];
        // Entry price, accumulated and residual values have 30 mm columns and the long format; the
        // two depreciation amounts have 24 mm and the short one.
        const bool siroka = i == 0 || i >= 3;
        bunka(kPrvniCastka + i, [nazev, siroka](const report::Context &c) {
            return siroka ? castka15(cislo(c, nazev)) : castka10(cislo(c, nazev));
        }, true);
    }
    bunka(14, [](const report::Context &c) { return pole(c, "Nazev"); }, false);
    // Adds the row before it is printed, so a group's footer already includes its last asset.
    d.beforePrint([this](report::Context &c) {
        m_soucty.pridej({cislo(c, "Vstupni_cena"), cislo(c, "Mesicni_odpis"), cislo(c, "Odpis_od_poc_roku"),
                         cislo(c, "Opravky"), cislo(c, "Zustatkova_hodnota")});
    });

    souctovePaticky(r, 7, t, m_soucty, [w](report::Band &f, int uroven) {
        radekSouctu(f, uroven == 3);
        // Weight grows with the level: level 1 has no line, level 2 a thin one, level 3 a thick
        // one and bold text.
        if (uroven >= 2)
            f.line(0, 6.8, w, 6.8, uroven == 3 ? 0.6 : 0.2);
    });

    report::Band &s = r.summary(16);
    s.line(0, 0.5, w, 0.5, 0.6);
    radekSouctu(s, true);
    // Level 4 is the grand total. The footers clear levels 1 to 3 and leave it alone, so it
    // collects the rows of the entire run.
    s.beforePrint([this](report::Context &c) { napisSoucty<5>(c, m_soucty, 4, kCelkem, {0, 1, 2, 3, 4}); });
    konecTisku(s, 9, w);
    konecStranky(r, w);
}

// The narrow list: each asset fills a block of 27 mm, with codes at the top left, number and name
// below them and five labelled amounts at the right.
TForm11::TForm11(const framework::FiremniUdaje &firma, const TextyVystupu &t)
    : Sestava(QStringLiteral("Form11"))
{
    report::Report &r = *m_report;
    r.setTitle(QStringLiteral("HIM položkový úzký"));
    const double w = r.page().printableWidth();
    r.onStart([this] { m_soucty.nuluj(); });
    report::Band &titul = r.title(26);
    hlavickaFirmy(titul, w, firma, t.nadpisPolozkovy, t.rok);
    titul.text(0, 20, w, 5, t.omezeni).center().sized(8).named(QStringLiteral("Omezeni"));

    report::Band &h = r.columnHeader(18);
    h.box(0, 0, w, 18, 0.4);
    h.text(2, 1, 90, 5, t.trideni).sized(7).named(QStringLiteral("Trideni"));
    h.text(w - 92, 1, 90, 5, t.soucty).right().sized(7).named(QStringLiteral("Soucty"));
    const char *hlavy[9][2] = {{"účetní", "skupina"}, {"odpisová", "skupina"}, {"S K P", ""},
                               {"střed. výkon", ""},  {"místnost", ""},        {"stroj", ""},
                               {"rok", "zařazení"},   {"procento", "úč.odpisů"}, {"hodnotové", "údaje"}};
    // Shared by the page heading, the small labels and the values of a block. The ninth position
    // is the heading above the amounts at 152 mm; the other two use the first eight.
    const double xHlav[9] = {1, 13, 26, 40, 56, 70, 84, 96, 152};
    for (int i = 0; i < 9; ++i) {
        h.text(xHlav[i], 7, 16, 5, QString::fromUtf8(hlavy[i][0])).sized(6);
        h.text(xHlav[i], 11.5, 16, 5, QString::fromUtf8(hlavy[i][1])).sized(6);
    }

    report::Band &d = r.detail(27);
    const char *male[9] = {"účet..sk.", "odpis.sk.", "S K P", "střed. výkon", "místnost", "stroj", "rok.zař.", "% odp.", ""};
    for (int i = 0; i < 8; ++i)
        d.text(xHlav[i], 0, 14, 4, QString::fromUtf8(male[i])).sized(6);
    using Fn = std::function<QString(const report::Context &)>;
    // In the order of the small labels, since both are placed by the same index.
    const Fn hodnoty[8] = {
        [](const report::Context &c) { return cele(c, "Ucetni_skupina"); },
        [](const report::Context &c) { return cele(c, "Odpisova_skupina"); },
        [](const report::Context &c) { return pole(c, "Skp"); },
        [](const report::Context &c) {
            return celeNeboTecky(c.value(QStringLiteral("Stredisko")), QStringLiteral(".."))
                   + QLatin1Char(' ') + celeNeboTecky(c.value(QStringLiteral("Vykon")), QStringLiteral("..."));
        },
        [](const report::Context &c) { return celeNeboTecky(c.value(QStringLiteral("Mistnost")), QStringLiteral("...")); },
        [](const report::Context &c) { return celeNeboTecky(c.value(QStringLiteral("Stroj")), QStringLiteral("...")); },
        [](const report::Context &c) { return cele(c, "Rok_zarazeni"); },
        [](const report::Context &c) {
            const double p = cislo(c, "Ucetni_procento");
            return p == 0 ? QStringLiteral("...") : framework::desetinny_text(p);
        },
    };
    for (int i = 0; i < 8; ++i)
        d.expr(xHlav[i], 4, 14, 4.5, hodnoty[i]).sized(7);
    // Ends at 110 mm, just before the labels of the amounts at 112.
    d.expr(0, 11, 110, 6, [](const report::Context &c) {
        return pole(c, "Inv_cislo") + QStringLiteral("  -  ") + pole(c, "Nazev");
    }).bold().sized(10);
    petRadku(d, t, false);
    d.line(0, 26.5, w, 26.5);
    // The amounts of a block are named texts instead of expressions, because petRadku also serves
    // the footers. They have to be written anew for each asset or the previous figures would stay.
    d.beforePrint([this](report::Context &c) {
        const std::array<double, 5> v = {cislo(c, "Vstupni_cena"), cislo(c, "Mesicni_odpis"),
                                         cislo(c, "Odpis_od_poc_roku"), cislo(c, "Opravky"),
                                         cislo(c, "Zustatkova_hodnota")};
        // The long format for all but the two depreciation amounts, as in the wide list.
        for (int i = 0; i < 5; ++i)
            c.setText(QStringLiteral("S%1").arg(i), i == 1 || i == 2 ? castka10(v[size_t(i)]) : castka15(v[size_t(i)]));
        m_soucty.pridej(v);
    });

    // Holding t by reference is enough here: the layout function is called while the constructor
    // runs and is not kept.
    souctovePaticky(r, 25, t, m_soucty, [w, &t](report::Band &f, int uroven) {
        f.text(0, 2, 110, 5, {}).named(QStringLiteral("Popis")).sized(8).bold(uroven == 3);
        f.text(0, 8, 110, 5, {}).named(QStringLiteral("Pocet")).sized(8).bold(uroven == 3);
        petRadku(f, t, uroven == 3);
        f.line(0, 24, w, 24, uroven == 3 ? 0.6 : 0.2);
    });

    report::Band &s = r.summary(34);
    s.text(0, 2, 110, 5, {}).named(QStringLiteral("Popis")).bold().sized(9);
    s.text(0, 8, 110, 5, {}).named(QStringLiteral("Pocet")).bold().sized(8);
    petRadku(s, t, true);
    s.beforePrint([this](report::Context &c) { napisSoucty<5>(c, m_soucty, 4, kCelkem, {0, 1, 2, 3, 4}); });
    konecTisku(s, 27, w);
    konecStranky(r, w);
}

// The summary list: no line per asset, just one line per group. sloupce says which of the three
// sum keys stands in each key column; its values are levels from 1 to 3.
TForm9::TForm9(const framework::FiremniUdaje &firma, const TextyVystupu &t, std::array<int, 3> sloupce)
    : Sestava(QStringLiteral("Form9"))
{
    report::Report &r = *m_report;
    r.setTitle(QStringLiteral("dlouhodobý majetek sumární"));
    const double w = r.page().printableWidth();
    r.onStart([this] { m_soucty.nuluj(); });
    report::Band &titul = r.title(26);
    hlavickaFirmy(titul, w, firma, t.nadpisSumarni, t.rok);
    titul.text(0, 19, w, 5, t.stavK).center().sized(8).named(QStringLiteral("StavK"));

    // The keys share what the count and four amounts leave of 190 mm: 190 - 12 - 104 = 74, or
    // about 24.7 mm each, starting at 116.
    constexpr double kPocetW = 12, kCastka = 26, kKlic = (190 - kPocetW - 4 * kCastka) / 3;
    const double xKlice = kPocetW + 4 * kCastka;
    report::Band &h = r.columnHeader(22);
    h.box(0, 0, w, 22, 0.6);
    h.text(2, 1, w - 4, 5, t.omezeni).center().sized(7).named(QStringLiteral("Omezeni"));
    const char *hlavy[5][2] = {{"počet", "položek"}, {"vstupní", "cena"}, {"měsíční", "odpis"}, {"oprávky", ""},
                               {"zůstatková", "hodnota"}};
    for (int i = 0; i < 5; ++i) {
        // The count column has its own width; the amounts follow it at 12, 38, 64 and 90 mm.
        const double x = i == 0 ? 0 : kPocetW + (i - 1) * kCastka, sirka = i == 0 ? kPocetW : kCastka;
        h.text(x, 11, sirka, 5, QString::fromUtf8(hlavy[i][0])).right().sized(7);
        h.text(x, 16, sirka, 5, QString::fromUtf8(hlavy[i][1])).right().sized(7);
    }
    h.text(xKlice, 7, w - xKlice, 5, QStringLiteral("h o d n o t y   j s o u   s  u m a r i z o v a n é")).center().sized(7);
    for (int p = 0; p < 3; ++p)
        h.text(xKlice + p * kKlic + 1, 14, kKlic - 1, 5, t.hlavaKlice[size_t(sloupce[size_t(p)] - 1)]).sized(7);

    // The rows still have to pass through a detail band, for this is where they are added up. Its
    // height is zero and it hides itself.
    report::Band &d = r.detail(0);
    d.beforePrint([this](report::Context &c) {
        const double vstup = cislo(c, "Vstupni_cena"), opravky = cislo(c, "Opravky");
        // The residual value is worked out here from price and accumulated depreciation, not read
        // from the row. The month's depreciation comes first in the sums but second in print.
        m_soucty.pridej({cislo(c, "Mesicni_odpis"), vstup, opravky, vstup - opravky});
        c.hide();
    });

    // One line: count, entry price, month's depreciation, accumulated, remaining, the keys.
    auto radek = [&](report::Band &b, bool tucne) {
        b.text(0, 0.5, kPocetW, 5, {}).named(QStringLiteral("Pocet")).right().sized(7).bold(tucne);
        for (int i = 0; i < 4; ++i)
            b.text(kPocetW + i * kCastka, 0.5, kCastka, 5, {}).named(QStringLiteral("S%1").arg(i)).right().sized(7).bold(tucne);
        for (int p = 0; p < 3; ++p)
            b.text(xKlice + p * kKlic + 1, 0.5, kKlic - 1, 5, {}).named(QStringLiteral("K%1").arg(p)).sized(7).bold(tucne);
    };
    auto napis = [this](report::Context &c, int uroven) {
        const auto &u = m_soucty;
        c.setText(QStringLiteral("Pocet"), QString::number(u.n[size_t(uroven)]));
        // Puts the sums back into column order. An asset with price 120000, monthly 1000 and
        // accumulated 5000 is added as 1000, 120000, 5000, 115000 and prints as 120000, 1000,
        // 5000, 115000.
        const int poradi[4] = {1, 0, 2, 3};
        for (int i = 0; i < 4; ++i)
            c.setText(QStringLiteral("S%1").arg(i), castka15(u.s[size_t(uroven)][size_t(poradi[i])]));
    };
    const std::array<report::Band *, 4> paticky = skupiny(r, 6);
    for (int uroven = 1; uroven <= 3; ++uroven) {
        report::Band &f = *paticky[size_t(uroven)];
        radek(f, false);
        if (uroven >= 2)
            f.line(0, 5.8, w, 5.8, uroven == 3 ? 0.6 : 0.2);
        const bool tisknout = t.tisknoutUroven[size_t(uroven - 1)];
        // napis and sloupce are captured by value, as both are gone once the constructor returns.
        f.beforePrint([this, uroven, tisknout, sloupce, napis](report::Context &c) {
            napis(c, uroven);
            for (int p = 0; p < 3; ++p) {
                const int klic = sloupce[size_t(p)];
                c.setText(QStringLiteral("K%1").arg(p),
                          klic >= uroven ? c.value(QStringLiteral("Udaj_pro_soucet_%1").arg(klic)).toString() : QString());
            }
            // Must follow the writing of the sums, and happens for hidden footers too.
            m_soucty.nuluj(uroven);
            if (!tisknout)
                c.hide();
        });
    }

    report::Band &s = r.summary(14);
    s.line(0, 0.2, w, 0.2, 0.6);
    radek(s, true);
    // Printed over the three key items of this line, which stay empty because the callback below
    // writes just the count and the amounts.
    s.text(xKlice + 1, 0.5, w - xKlice - 1, 5, QStringLiteral("C E L K O V Ý     S O U Č E T")).sized(7).bold();
    s.beforePrint([napis](report::Context &c) { napis(c, 4); });
    konecTisku(s, 8, w);
    konecStranky(r, w);
}

} // namespace assets
