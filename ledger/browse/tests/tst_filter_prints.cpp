/*
 * Runs filtered journal rows through the narrow and the wide print form and checks the text that
 * lands on the page. Rows go into a report::ListSource, the form's priprav takes that source
 * together with the heading data, and layout() turns the result into a report::Document. The
 * assertions then read the document back, either as one flat list of texts or as a single printed
 * line rebuilt from item positions. Sample rows get the serials 1, 2, 3 in the order given, and a
 * printed line is looked up by that serial.
 */
#include "ledger/browse/journal_filter_print.h"

#include <gtest/gtest.h>

#include <ostream>

// Stands in the global namespace, next to QString, because GoogleTest finds PrintTo by
// argument-dependent lookup; a failed comparison then shows readable text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

using namespace ledger;

namespace {

// Values are matched to these names by position, so the order must stay the same as in the list
// that vytiskni passes to zdroj.add.
const QStringList kPole{QStringLiteral("Pocitadlo"), QStringLiteral("Mesic_zuctovani"), QStringLiteral("Davka"),
                        QStringLiteral("Datum_Zuctovani"), QStringLiteral("Doklad"), QStringLiteral("Su"),
                        QStringLiteral("Au"), QStringLiteral("St"), QStringLiteral("Vykon"), QStringLiteral("Kcs_MD"),
                        QStringLiteral("Kcs_Dal"), QStringLiteral("Text"), QStringLiteral("Puvod"),
                        QStringLiteral("Cfa"), QStringLiteral("Kalk_jed"), QStringLiteral("Nj1"), QStringLiteral("Nj2")};

// The defaults give a row on account 311/005 with no amounts. Member order matters, because some
// rows are built by position: {501, 0, 2, 14, 120.5, 0} sets su, au, st, vykon, md and dal.
struct Radek {
    int su = 311, au = 5, st = 0, vykon = 0;
    double md = 0, dal = 0, cfa = 0, nj1 = 0, nj2 = 0;
    int kalk = 0;
};

VyberKTisku vyber()
{
    return {QStringLiteral("VÝBĚR  Z  POLOŽEK  (běžný  rok)"), QStringLiteral("BEZ  OMEZENÍ"), 2024,
            {QStringLiteral("Pila s.r.o."), QStringLiteral("Lesní 1"), QStringLiteral("Hora"), QStringLiteral("123"), {}}};
}

report::Document vytiskni(TiskVyberu &tisk, const std::vector<Radek> &radky)
{
    report::ListSource zdroj(kPole);
    // Month and batch are fixed at 1 and the serial counts from 1, so the second row prints as
    // "1-1-2", the key that radekTisku searches for.
    int n = 0;
    for (const Radek &r : radky)
        zdroj.add({++n, 1, 1, QDate(2024, 1, 15), 17, r.su, r.au, r.st, r.vykon, r.md, r.dal, QStringLiteral("text"),
                   QStringLiteral("původ"), r.cfa, r.kalk, r.nj1, r.nj2});
    return tisk.priprav(zdroj, vyber()).layout();
}

QStringList texty(const report::Document &d)
{
    QStringList t;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const QString &s : d.texts(p))
            t << s.trimmed();
    return t;
}

// The texts of the printed line that starts with the row's "month-batch-serial", left to right.
QStringList radekTisku(const report::Document &d, const QString &zacatek)
{
    // The first matching item decides the line. Without a match the result is an empty list, which
    // cannot equal an expected line.
    for (const report::Page &p : d.pages)
        for (const report::PageItem &i : p.items)
            if (i.text == zacatek) {
                // A printed line has no object of its own here, so it is rebuilt from the text
                // items whose top edge lies within 0.01 of the found one. Sorting by the left edge
                // makes the result independent of the order in which the items were stored.
                std::vector<const report::PageItem *> radek;
                for (const report::PageItem &j : p.items)
                    if (j.kind == report::ItemKind::Text && qAbs(j.rect.top() - i.rect.top()) < 0.01)
                        radek.push_back(&j);
                std::sort(radek.begin(), radek.end(), [](auto a, auto b) { return a->rect.left() < b->rect.left(); });
                QStringList t;
                for (const report::PageItem *j : radek)
                    t << j->text.trimmed();
                return t;
            }
    return {};
}

TEST(TiskyVyberu, EmptyResultPrintsTitleAndZeroTotals)
{
    TForm44 uzky;
    TForm45 siroky;
    // The casts give both forms the common type TiskVyberu *, which a braced list in a range-for
    // needs to deduce its element type.
    for (TiskVyberu *t : {static_cast<TiskVyberu *>(&uzky), static_cast<TiskVyberu *>(&siroky)}) {
        const report::Document d = vytiskni(*t, {});
        const QStringList s = texty(d);
        EXPECT_EQ(d.pageCount(), 1);
        for (const char *c : {"VÝBĚR  Z  POLOŽEK  (běžný  rok)", "Rok: 2024", "BEZ  OMEZENÍ", "Pila s.r.o.", "SOUČET:",
                              "<<<  konec tisku  >>>", "Konec stránky: 1"})
            EXPECT_TRUE(s.contains(QString::fromUtf8(c))) << c;
        // The wide form prints its totals as bare numbers, while the narrow one adds the side, as
        // in "0.00 MD".
        const bool w = t == &siroky;
        EXPECT_TRUE(s.contains(w ? QStringLiteral("0.00") : QStringLiteral("0.00 MD")));
        EXPECT_TRUE(s.contains(w ? QStringLiteral("0.00") : QStringLiteral("0.00 D")));
    }
    EXPECT_EQ(uzky.QuickRep1().page().width, 210);
    EXPECT_EQ(siroky.QuickRep1().page().width, 360);
    EXPECT_EQ(siroky.QuickRep1().page().length, 305);
}

TEST(TiskyVyberu, NarrowPutsOneAmountOnItsSide)
{
    TForm44 t;
    Radek nula;
    Radek md{501, 0, 2, 14, 120.5, 0};
    Radek dal{321, 1, 0, 0, 0, 80};
    const report::Document d = vytiskni(t, {nula, md, dal});
    // Debit 0 and credit 0: 0.00 under DAL, nothing added.
    EXPECT_EQ(radekTisku(d, QStringLiteral("1-1-1")),
              (QStringList{"1-1-1", "15.1.2024", "17", "311", "/005", "", "", "", "0.00", "text"}));
    // Subaccount 0 prints as dots, centre 2 as "-02" and performance 14 as "014". The amount
    // stands under debit, so the credit text is empty.
    EXPECT_EQ(radekTisku(d, QStringLiteral("1-1-2")),
              (QStringList{"1-1-2", "15.1.2024", "17", "501", "...", "-02", "014", "120.50", "", "text"}));
    const QStringList s = texty(d);
    EXPECT_TRUE(s.contains(QStringLiteral("120.50 MD")));
    EXPECT_TRUE(s.contains(QStringLiteral("80.00 D")));
}

TEST(TiskyVyberu, WideShowsDotsForZeroes)
{
    TForm45 t;
    Radek a;
    a.md = 10;
    // An invoice number of 0.05 still counts as zero and is expected as dots, unlike 2024017 in
    // the second row.
    a.cfa = 0.05;
    // With Nj1 2.5 and Nj2 0 the shared column reads "2,5/...". When both are zero, as in the
    // second row, it is empty instead of showing dots.
    a.nj1 = 2.5;
    Radek b;
    b.dal = 5;
    b.cfa = 2024017;
    b.kalk = 33;
    const report::Document d = vytiskni(t, {a, b});
    EXPECT_EQ(radekTisku(d, QStringLiteral("1-1-1")),
              (QStringList{"1-1-1", "15.1.2024", "17", "311", "/005", "", "", "10.00", "...", "text", "původ", "...",
                           "2,5/...", "..."}));
    EXPECT_EQ(radekTisku(d, QStringLiteral("1-1-2")),
              (QStringList{"1-1-2", "15.1.2024", "17", "311", "/005", "", "", "...", "5.00", "text", "původ", "2024017",
                           "", "33"}));
    const QStringList s = texty(d);
    EXPECT_TRUE(s.contains(QStringLiteral("10.00")));
    EXPECT_TRUE(s.contains(QStringLiteral("5.00")));
}

TEST(TiskyVyberu, AccountColumns)
{
    EXPECT_EQ(sloupceUctu(311, 5, 0, 0), (QStringList{"311", "/005", "", ""}));
    // The blank before the dots of a zero subaccount is visible here because the function is
    // called directly; radekTisku trims its texts.
    EXPECT_EQ(sloupceUctu(0, 0, 3, 7), (QStringList{"...", " ...", "-03", "007"}));
}

} // namespace
