/*
 * Lays out two wide reports over the rows of Him: a list with accounting and tax amounts per
 * asset, and a plan with one line of monthly sums per group. The constructors build the bands and
 * leave named boxes empty; beforePrint hooks fill them by name while the report runs. The detail
 * hooks add a row to level 1, the current group, and level 2, the whole register. The group footer
 * prints level 1 and clears it, the summary prints level 2, and onStart clears both. Rows must
 * therefore arrive sorted by the grouping field, in the order that index() names.
 */
#include "assets/prints/tax_prints.h"

#include "assets/prints/tax_values.h"
#include "framework/base/numbers.h"
#include "platform/db/db.h"

namespace assets {

using namespace tisky;

namespace {

// Rebuilds the asset from the names and values of the current row, so that the value functions can
// work on a Majetek. A row without a field list gives a default Majetek, and the detail hook goes
// on with that.
Majetek majetekRadku(const report::Context &c)
{
    const report::Row &row = c.row();
    const report::Fields *f = row.fields();
    if (!f)
        return {};
    return majetekZeZaznamu(db::Record(f->names(), row.values()));
}

// Tax list columns (mm of the 320 mm line).
constexpr double kDan = 0, kUcet = 12, kInv = 24, kSkp = 54, kStred = 70, kZar = 88, kVyr = 108, kPopis = 122,
                 kProc = 152, kCastky = 170, kCastka = 30, kKategorie = 292;

// Four values of one side: entry price, annual depreciation, accumulated, remaining.
void ctyriCastky(report::Band &b, double y, const QString &predpona, bool tucne)
{
    // The boxes are named by the prefix and 0 to 3 and stay empty here. napisCtyri has to be given
    // the same prefix later, or the amounts never reach them.
    for (int i = 0; i < 4; ++i)
        b.text(kCastky + i * kCastka, y, kCastka, 4.5, {}).named(predpona + QString::number(i)).right().sized(7).bold(tucne);
}

// Takes three amounts and derives the fourth, the remaining value: 9000 with 1000 accumulated
// prints 8000. Being a plain difference, it holds for sums of assets as well as for a single one.
void napisCtyri(report::Context &c, const QString &predpona, double cena, double rocni, double opravky)
{
    const double v[4] = {cena, rocni, opravky, cena - opravky};
    for (int i = 0; i < 4; ++i)
        c.setText(predpona + QString::number(i), tec(v[i]));
}

// A block of the four categories and their total, for the group (level 1) or the register (level 2).
void blokKategorii(report::Band &b, bool tucne, const QString &nadpisKategorii)
{
    // A category takes 14 mm: its heading at y, the accounting amounts at y + 4.5 and the tax
    // amounts at y + 9. Starting from 1, the four end at 57, where the total begins.
    double y = 1;
    for (int k = 1; k <= 4; ++k) {
        // The group footer passes an empty text here and puts its own label with the group number
        // beside the first category.
        if (!nadpisKategorii.isEmpty())
            b.text(0, y, 100, 4.5, nadpisKategorii).sized(7).bold(tucne);
        b.text(100, y, 50, 4.5, index_souctu(k)).right().sized(7).bold(tucne);
        b.text(150, y, 20, 4.5, {}).named(QStringLiteral("N%1").arg(k)).sized(7).bold(tucne);
        b.text(kPopis, y + 4.5, 40, 4.5, QStringLiteral("hodnoty účetní:")).sized(7).bold(tucne);
        ctyriCastky(b, y + 4.5, QStringLiteral("U%1_").arg(k), tucne);
        b.text(kPopis, y + 9, 40, 4.5, QStringLiteral("hodnoty daňové:")).sized(7).bold(tucne);
        ctyriCastky(b, y + 9, QStringLiteral("D%1_").arg(k), tucne);
        y += 14;
    }
    b.line(0, y, kKategorie, y, tucne ? 0.6 : 0.2);
    b.text(0, y + 1, 100, 4.5, tucne ? QStringLiteral("C E L K O V Ý   S O U Č E T :") : QStringLiteral("C E L K E M :")).sized(7).bold();
    b.text(100, y + 1, 50, 4.5, QStringLiteral("počet  položek:  ")).right().sized(7).bold(tucne);
    // N0 receives a bare number because its label is the fixed text to the left, whereas napisBlok
    // writes label and number together into N1 to N4.
    b.text(150, y + 1, 20, 4.5, {}).named(QStringLiteral("N0")).sized(7).bold(tucne);
    b.text(kPopis, y + 5.5, 40, 4.5, QStringLiteral("hodnoty účetní:")).sized(7).bold(tucne);
    ctyriCastky(b, y + 5.5, QStringLiteral("U0_"), tucne);
    b.text(kPopis, y + 10, 40, 4.5, QStringLiteral("hodnoty daňové:")).sized(7).bold(tucne);
    ctyriCastky(b, y + 10, QStringLiteral("D0_"), tucne);
}

// Four categories of 14 mm and 17 mm for the total. The last amounts start at 57 + 10 = 67 and are
// 4.5 high, so they end at 71.5, within the 73. The band heights and the footer's closing line are
// derived from this, so a changed step in blokKategorii has to be carried over.
constexpr double kVyskaBloku = 4 * 14 + 17;

} // namespace

// The hooks capture this and work on the sums of this object when the report runs, so the object
// has to outlive the layout. The chosen grouping decides the subtitle, the group field and the
// footer label together.
TForm20::TForm20(const framework::FiremniUdaje &firma, int rok, Trideni trideni)
    : Sestava(QStringLiteral("Form20")), m_rok(rok)
{
    report::Report &r = *m_report;
    r.setTitle(QStringLiteral("soupis daňových odpisů"));
    r.page().width = 340;
    r.page().length = 305;
    const double w = r.page().printableWidth();
    const QString yyyy = QString::number(rok);
    const bool danova = trideni == Trideni::Danova;
    // Without this reset a second layout of the same report would add its rows to the register
    // totals of the first, as nothing else clears level 2.
    r.onStart([this] {
        m_soucty = {};
        m_pocty = {};
    });
    report::Band &titul = r.title(26);
    hlavickaFirmy(titul, w, firma, QStringLiteral("SOUPIS  DAŇOVÝCH  ODPISŮ  k  31.12.") + yyyy, QStringLiteral("Rok: ") + yyyy);
    titul.text(0, 19, w, 5, danova ? QStringLiteral("( tříděno daňovou skupinou )") : QStringLiteral("( tříděno účetní skupinou )"))
        .center().sized(8).named(QStringLiteral("Trideni"));

    report::Band &h = r.columnHeader(16);
    h.box(0, 0, w, 16, 0.4);
    // The headings are narrow literals, so they pass through fromUtf8 to keep their accents. An
    // empty second text leaves the lower line blank.
    const struct {
        double x, w;
        const char *a, *b;
    } hlavy[] = {{kDan, 12, "daňová", "skupina"},     {kUcet, 12, "účetní", "skupina"}, {kInv, 30, "inventární", "číslo"},
                 {kSkp, 16, "S K P", ""},             {kStred, 18, "střed. výkon", ""}, {kZar, 20, "zařazen", "měsíc-rok"},
                 {kVyr, 14, "vyřazen", "měsíc"},      {kProc, 18, "% odpisů", "skup/rok"},
                 {kCastky, kCastka, "vstupní cena", ""}, {kCastky + kCastka, kCastka, "roční odpis", ""},
                 {kCastky + 2 * kCastka, kCastka, "oprávky", ""}, {kCastky + 3 * kCastka, kCastka, "zůst.hodnota", ""}};
    for (const auto &s : hlavy) {
        h.text(s.x + 0.5, 1, s.w - 0.5, 4.5, QString::fromUtf8(s.a)).sized(7);
        h.text(s.x + 0.5, 5.5, s.w - 0.5, 4.5, QString::fromUtf8(s.b)).sized(7);
    }
    h.text(kCastky, 10.5, 4 * kCastka, 4.5,
           QStringLiteral("(hodnota  odpovídá  stavu  k 31.12.") + yyyy + QStringLiteral(", event. ke dni vyřazení)"))
        .center().sized(7);

    report::Band &d = r.detail(10);
    // Builds an expression that prints a numeric field rounded to a whole number. A null nula lets
    // zero print as "0"; otherwise zero prints as the given text, so centre 0 becomes "..". The
    // inner lambda copies both strings because it runs long after this call has returned.
    auto cele = [](const char *pole, const QString &nula) {
        const QString p = QString::fromLatin1(pole);
        return [p, nula](const report::Context &c) {
            const qint64 n = qRound64(c.value(p).toDouble());
            return n == 0 && !nula.isNull() ? nula : QString::number(n);
        };
    };
    d.expr(kDan, 0, 10, 4.5, cele("Danova_skupina", {})).right().sized(7);
    d.expr(kUcet, 0, 10, 4.5, cele("Ucetni_skupina", {})).right().sized(7);
    d.field(kInv + 0.5, 0, 29, 4.5, QStringLiteral("Inv_cislo")).sized(7);
    d.field(kSkp + 0.5, 0, 15, 4.5, QStringLiteral("Skp")).sized(7);
    d.expr(kStred + 0.5, 0, 8, 4.5, cele("Stredisko", QStringLiteral(".."))).sized(7);
    d.expr(kStred + 8.5, 0, 9, 4.5, cele("Vykon", QStringLiteral("..."))).sized(7);
    d.expr(kZar + 0.5, 0, 19, 4.5, [](const report::Context &c) {
        return QString::number(qRound64(cislo(c, "Mesic_zarazeni"))) + QStringLiteral(" / ")
               + QString::number(qRound64(cislo(c, "Rok_zarazeni")));
    }).sized(7);
    d.expr(kVyr + 0.5, 0, 13, 4.5, cele("Mesic_vyrazeni", {})).sized(7);
    d.text(kPopis, 0, 30, 4.5, QStringLiteral("hodnoty účetní:")).sized(7);
    d.text(kProc, 0, 17, 4.5, {}).named(QStringLiteral("ProcU")).right().sized(7);
    ctyriCastky(d, 0, QStringLiteral("U"), false);
    d.field(0, 4.5, kPopis - 1, 4.5, QStringLiteral("Nazev")).sized(7);
    d.text(kPopis, 4.5, 30, 4.5, QStringLiteral("hodnoty daňové:")).sized(7);
    d.text(kProc, 4.5, 17, 4.5, {}).named(QStringLiteral("ProcD")).right().sized(7);
    ctyriCastky(d, 4.5, QStringLiteral("D"), false);
    d.text(kKategorie + 1, 1, w - kKategorie - 1, 7, {}).named(QStringLiteral("Kategorie")).bold().sized(9);
    d.line(0, 9.7, w, 9.7);
    // Fills the named boxes of one asset and adds it to the sums in the same pass, so the footers
    // need no second reading of the table. hledej_index returns 1 to 4, which keeps the subscripts
    // inside the five slots, with slot 0 unused.
    d.beforePrint([this](report::Context &c) {
        const Majetek m = majetekRadku(c);
        const int k = hledej_index(m, m_rok);
        const HodnotyDane u = ucetniHodnoty(m), dn = danoveHodnoty(m);
        c.setText(QStringLiteral("ProcU"), tec(hodnota(m.Ucetni_procento)));
        c.setText(QStringLiteral("ProcD"), Zobrazit_danove_procento(m));
        napisCtyri(c, QStringLiteral("U"), u.cena, u.rocni, u.opravky);
        napisCtyri(c, QStringLiteral("D"), dn.cena, dn.rocni, dn.opravky);
        c.setText(QStringLiteral("Kategorie"), index_slovy(k));
        // This order is the layout of m_soucty: 0 to 2 accounting, 3 to 5 tax. napisBlok reads the
        // slots by the same positions.
        const double v[6] = {u.cena, u.rocni, u.opravky, dn.cena, dn.rocni, dn.opravky};
        for (size_t l = 1; l <= 2; ++l) {
            ++m_pocty[l][size_t(k)];
            for (size_t i = 0; i < 6; ++i)
                m_soucty[l][size_t(k)][i] += v[i];
        }
    });

    // Writes the sums of level l into the boxes made by blokKategorii. The total over the four
    // categories is worked out here and not stored, so it cannot drift from the lines above it. It
    // leaves the sums as they are; clearing is up to the caller.
    auto napisBlok = [this](report::Context &c, size_t l) {
        std::array<double, 6> celkem{};
        int pocet = 0;
        for (size_t k = 1; k <= 4; ++k) {
            const auto &s = m_soucty[l][k];
            c.setText(QStringLiteral("N%1").arg(k), QStringLiteral("počet  položek:  ") + QString::number(m_pocty[l][k]));
            napisCtyri(c, QStringLiteral("U%1_").arg(k), s[0], s[1], s[2]);
            napisCtyri(c, QStringLiteral("D%1_").arg(k), s[3], s[4], s[5]);
            for (size_t i = 0; i < 6; ++i)
                celkem[i] += s[i];
            pocet += m_pocty[l][k];
        }
        c.setText(QStringLiteral("N0"), QString::number(pocet));
        napisCtyri(c, QStringLiteral("U0_"), celkem[0], celkem[1], celkem[2]);
        napisCtyri(c, QStringLiteral("D0_"), celkem[3], celkem[4], celkem[5]);
    };
    // Has to be the field that the index of the same grouping sorts by, or a group would be split
    // into several footers.
    const QString pole = danova ? QStringLiteral("Danova_skupina") : QStringLiteral("Ucetni_skupina");
    report::Band &f = *r.group(pole, 0, kVyskaBloku + 2).footer;
    blokKategorii(f, false, {});
    f.text(0, 1, 60, 4.5, danova ? QStringLiteral("Součet za daňovou skupinu:") : QStringLiteral("Součet za účetní skupinu:"))
        .sized(7).bold().named(QStringLiteral("Skupina"));
    // Reads the number from the row that is current when the footer prints, rounded because the
    // field arrives as a real number.
    f.expr(60, 1, 20, 4.5, [pole](const report::Context &c) { return QString::number(qRound64(c.value(pole).toDouble())); })
        .sized(7).bold();
    f.line(0, kVyskaBloku + 1.5, w, kVyskaBloku + 1.5);
    // Printing comes before clearing: the other way round the footer would show zeros, and without
    // clearing the next group would include this one. Level 2 is left to grow until the summary.
    f.beforePrint([this, napisBlok](report::Context &c) {
        napisBlok(c, 1);
        m_soucty[1] = {};
        m_pocty[1] = {};
    });

    // The block needs 73 of these 81 mm; the signatures go into a child band of their own.
    report::Band &s = r.summary(kVyskaBloku + 8);
    blokKategorii(s, true, QStringLiteral("C E L K O V Ý   S O U Č E T :"));
    s.beforePrint([napisBlok](report::Context &c) { napisBlok(c, 2); });
    podpisyKomise(s.child(24), 3, w);
    konecStranky(r, w);
}

// Pairs with the pole array in the constructor: the index named here must sort by the field that
// the report groups by. The accounting grouping falls under default.
QString TForm21::index(Skupina s)
{
    switch (s) {
    case Skupina::Danova: return QStringLiteral("by_dan");
    case Skupina::Odpisova: return QStringLiteral("BY_UC_SKUP");
    default: return QStringLiteral("by_ucet");
    }
}

// The number of skupina picks the subtitle, the heading and the group field from three parallel
// arrays, so their order must follow the enum: Ucetni, Danova, Odpisova.
TForm21::TForm21(const framework::FiremniUdaje &firma, int rok, Skupina skupina)
    : Sestava(QStringLiteral("Form21"))
{
    report::Report &r = *m_report;
    r.setTitle(QStringLiteral("odpisový plán"));
    r.page().width = 460;
    r.page().length = 305;
    const double w = r.page().printableWidth();
    const QString yyyy = QString::number(rok);
    r.onStart([this] { m_hodnoty = {}; });
    const char *podtitul[] = {"podle  účetních  skupin", "podle  daňových  odpisových  skupin",
                              "podle účetních odpisových skupin"};
    const char *volba[] = {"účetní", "daňová", "odpisová"};
    const char *pole[] = {"Ucetni_skupina", "Danova_skupina", "Odpisova_skupina"};
    const int i = int(skupina);
    report::Band &titul = r.title(26);
    hlavickaFirmy(titul, w, firma, QStringLiteral("PŘEHLED  ODPISŮ  ZA  ROK ") + yyyy + QStringLiteral("  -  ODPISOVÝ  PLÁN"),
                  QStringLiteral("Rok: ") + yyyy);
    titul.text(0, 19, w, 5, QString::fromUtf8(podtitul[i])).center().sized(9).named(QStringLiteral("Podtitul"));

    // After the 20 mm group column come fourteen columns of 27 mm and a last one of 47, so the
    // line ends at 20 + 14 * 27 + 47 = 445 mm. The headings and radek share these steps.
    constexpr double kSk = 20, kSl = 27;
    report::Band &h = r.columnHeader(12);
    h.box(0, 0, w, 12, 0.4);
    h.text(0.5, 1, kSk - 1, 5, QString::fromUtf8(volba[i])).right().sized(7);
    h.text(0.5, 6, kSk - 1, 5, QStringLiteral("skupina")).right().sized(7);
    const char *mesice[] = {"leden", "únor", "březen", "duben", "květen", "červen", "červenec", "srpen",
                            "září", "říjen", "listopad", "prosinec", "celkem"};
    for (int k = 0; k < 13; ++k)
        h.text(kSk + k * kSl, 3.5, kSl, 5, QString::fromUtf8(mesice[k])).right().sized(7);
    h.text(kSk + 13 * kSl, 1, kSl, 5, QStringLiteral("daňové")).right().sized(7);
    h.text(kSk + 13 * kSl, 6, kSl, 5, QStringLiteral("odpisy")).right().sized(7);
    h.text(kSk + 14 * kSl, 1, kSl + 20, 5, QStringLiteral("rozdíl")).right().sized(7);
    h.text(kSk + 14 * kSl, 6, kSl + 20, 5, QStringLiteral("účetní - daňové")).right().sized(7);

    // The detail band serves for adding up alone: it has no height and hides itself, so an asset
    // leaves no line of its own.
    report::Band &d = r.detail(0);
    d.beforePrint([this](report::Context &c) {
        for (size_t l = 1; l <= 2; ++l) {
            for (int k = 1; k <= 12; ++k)
                m_hodnoty[l][size_t(k)] += c.value(QStringLiteral("odpis%1").arg(k)).toDouble();
            // Slots 1 to 12 are the months and 14 the tax depreciation. Slots 13 and 15 are
            // skipped here because napis derives them.
            m_hodnoty[l][14] += cislo(c, "Rocni_danovy_odpis");
        }
        c.hide();
    });
    // Makes the boxes H1 to H15 for one line. The yearly total in column 13 is bold even in group
    // lines, and the last column is 20 mm wider, like its heading. The capture by reference is
    // fine since radek is called within the constructor.
    auto radek = [&](report::Band &b, bool tucne) {
        for (int k = 1; k <= 15; ++k)
            b.text(kSk + (k - 1) * kSl, 0.5, k == 15 ? kSl + 20 : kSl, 5, {}).named(QStringLiteral("H%1").arg(k)).right()
                .sized(7).bold(tucne || k == 13);
    };
    // Completes a level and prints it. The months are added into the stored slot 13, so that slot
    // must be zero on entry and a level may be printed once between two clearings. With 24 in each
    // month and 200 of tax, slot 13 becomes 288 and slot 15 becomes 88.
    auto napis = [this](report::Context &c, size_t l) {
        auto &v = m_hodnoty[l];
        for (int k = 1; k <= 12; ++k)
            v[13] += v[size_t(k)];
        v[15] = v[13] - v[14];
        for (int k = 1; k <= 15; ++k)
            c.setText(QStringLiteral("H%1").arg(k), framework::cislo_na_text(0, 2, v[size_t(k)]));
    };
    const QString skupinovePole = QString::fromLatin1(pole[i]);
    report::Band &f = *r.group(skupinovePole, 0, 6).footer;
    f.expr(0, 0.5, kSk - 1, 5, [skupinovePole](const report::Context &c) {
        return QString::number(qRound64(c.value(skupinovePole).toDouble()));
    }).right().sized(7);
    radek(f, false);
    // Clearing after the print also returns slot 13 to zero, which napis needs for the next group.
    f.beforePrint([this, napis](report::Context &c) {
        napis(c, 1);
        m_hodnoty[1] = {};
    });

    report::Band &s = r.summary(34);
    s.line(0, 0.2, w, 0.2, 0.4);
    s.text(0, 0.5, kSk - 1, 5, QStringLiteral("Celkem")).bold().sized(7);
    radek(s, true);
    // Level 2 needs no clearing here, as onStart does it before the next run.
    s.beforePrint([napis](report::Context &c) { napis(c, 2); });
    podpisyKomise(s, 9, w);
    konecStranky(r, w);
}

} // namespace assets
