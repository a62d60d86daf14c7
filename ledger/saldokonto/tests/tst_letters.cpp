/*
 * Checks the offsetting letter, the reminders and the due-date recapitulation by laying the forms
 * out and searching the placed texts, without a printer. The letter is built straight from a
 * filled structure, while the other two prints first load journal rows into a work table and hand
 * its name to the form. The last test drives the recapitulation window itself, where a mark kept
 * in the list text decides what is printed. Expected amounts, days and distances follow from the
 * small invoices built by the helpers.
 */
#include "ledger/saldokonto/aging_form.h"
#include "ledger/saldokonto/offsetting_letter.h"
#include "ledger/saldokonto/reminders_form.h"
#include "saldo_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using namespace ledger;
using namespace ledger::saldokonto;
using saldo_test::radek;

namespace {

// Compares the whole text, so dots and blanks have to match exactly. The pointer leads into the
// page's own items and is valid only while the document lives; it is null when nothing matches.
const report::PageItem *najdi(const report::Page &p, const QString &text)
{
    const auto it = std::find_if(p.items.begin(), p.items.end(), [&](const report::PageItem &i) { return i.text == text; });
    return it == p.items.end() ? nullptr : &*it;
}

// One receivable of 500 stands against the given number of payables of 100, so one row leaves a
// difference of 400 and three rows leave 200.
DopisZapoctu dopis(int radkuVpravo)
{
    DopisZapoctu d;
    d.adresat = {QStringLiteral("Kovárna Brod"), {}, {}, {}};
    d.texty = prazdneTexty();
    d.texty[9] = QStringLiteral("S pozdravem");
    d.misto = QStringLiteral("V Dolní dne 31.7.2024");
    d.pohledavky = {{7, 123, 311, 0, 0, 500}};
    for (int i = 0; i < radkuVpravo; ++i)
        d.zavazky.push_back({7, 55 + i, 321, 0, 0, 100});
    d.soucetPohledavek = QStringLiteral("         500.00 Kč");
    // The totals are set by hand and have to agree with the rows above, as the difference line is
    // checked against them.
    d.vlevo = 500;
    d.vpravo = 100.0 * radkuVpravo;
    return d;
}

// Account 321 gets the amount on the credit side, any other account on the debit side. The due
// date may be a null date.
UcetniZaznam faktura(int su, double castka, double cfa, int dod, const QDate &splatnost)
{
    UcetniZaznam z = su == 321 ? radek(su, 0, castka, cfa, dod) : radek(su, castka, 0, cfa, dod);
    z.Datum_splatnosti = splatnost;
    z.Datum_vystaveni = QDate(2024, 6, 1);
    return z;
}

} // namespace

TEST(DopisZapoctu, LinesAndTheLongerColumnMovingTheEnd)
{
    TForm89 kratky(dopis(1));
    const report::Document a = kratky.report().layout();
    ASSERT_EQ(a.pageCount(), 1);
    EXPECT_TRUE(najdi(a.pages[0], QStringLiteral("FA č. 123: .................. 500.00 Kč")));
    EXPECT_TRUE(najdi(a.pages[0], QStringLiteral("S o u č e t :                 500.00 Kč")));
    EXPECT_TRUE(najdi(a.pages[0], QStringLiteral("ROZDÍL ZÁPOČTU: 400.00 Kč v náš prospěch.")));

    TForm89 delsi(dopis(3));
    const report::Document b = delsi.report().layout();
    ASSERT_EQ(b.pageCount(), 1);
    EXPECT_TRUE(najdi(b.pages[0], QStringLiteral("ROZDÍL ZÁPOČTU: 200.00 Kč v náš prospěch.")));
    // two more lines in the longer column: the place line 34 report pixels lower
    const report::PageItem *m1 = najdi(a.pages[0], QStringLiteral("V Dolní dne 31.7.2024"));
    const report::PageItem *m3 = najdi(b.pages[0], QStringLiteral("V Dolní dne 31.7.2024"));
    ASSERT_TRUE(m1 && m3);
    // The left column has one line in both letters, so the longer column grows from one line to
    // three: 2 lines of 17 pixels, converted to the millimetres of the item rectangles.
    EXPECT_NEAR(m3->rect.top() - m1->rect.top(), 34 / report::kPxPerMm, 0.01);
}

TEST(TiskUpominek, OnePagePerPartnerWithDaysOverdue)
{
    saldo_test::Slozka s;
    VolbyUpominek v;
    v.rok = 2024;
    v.den = QDate(2024, 7, 31);
    // Invoice 1 is 1000 with 400 paid, which leaves the 600.00 expected below.
    const auto up = nacti_finalni_soubor(s.db(),
                                         {faktura(311, 1000, 1, 1, QDate(2024, 7, 31)), radek(311, 0, 400, 1, 1),
                                          faktura(311, 200, 2, 2, QDate(2024, 6, 15))},
                                         saldo_test::rid(), v);
    TForm93 t(s.db(), up->name(), prazdneTexty(), QStringLiteral("V Dolní dne 31.7.2024"), v.den, false);
    const report::Document d = t.report().layout();
    ASSERT_EQ(d.pageCount(), 2);
    const QString prvni = d.texts(0).join(u'\n');
    EXPECT_TRUE(prvni.contains(QStringLiteral("(vyhodnoceno ke dni 31.7.2024)")));
    // due on the day: 0 days
    EXPECT_TRUE(prvni.contains(QStringLiteral("           1 1.6.2024    31.7.2024        0        1000.00         600.00"))) << prvni.toStdString();
    // From 15 June to 31 July: 15 days left in June and 31 in July make 46.
    EXPECT_TRUE(d.texts(1).join(u'\n').contains(QStringLiteral("15.6.2024       46         200.00         200.00")));
}

TEST(TiskRekapitulace, MarkedBandsOnlyWithTheirSums)
{
    saldo_test::Slozka s;
    VolbyRekapitulace v;
    v.rok = 2024;
    v.mesic = 7;
    const auto ss = Nacti_data_pro_rekapitulaci(s.db(),
                                                {faktura(311, 10, 1, 1, QDate(2024, 7, 1)), faktura(311, 5, 2, 1, QDate(2024, 7, 2)),
                                                 faktura(321, 7, 3, 2, QDate()), faktura(311, 9, 4, 1, QDate(2024, 6, 15))},
                                                saldo_test::rid(), v);
    // Each pair marks a side and a band: issued invoices overdue up to a month (10 + 5 = 15.00),
    // and received ones not yet due, where invoice 3 falls for want of a due date.
    TForm117 t(s.db(), ss->name(), {{1, 2}, {2, 1}}, QStringLiteral("ke konci účetního období:   červenec 2024"), {}, 2024);
    EXPECT_DOUBLE_EQ(t.report().page().width, 230);
    const report::Document d = t.report().layout();
    const QString vse = d.allText();
    for (const char *text : {"FAKTURY VYSTAVENÉ", "po lhůtě do 1 měsíc", "skupina \"po lhůtě do 1 měsíc\" celkem:",
                             "FAKTURY VYSTAVENÉ CELKEM:", "FAKTURY PŘIJATÉ", "skupina \"splatnost neprošla\" celkem:",
                             "FAKTURY PŘIJATÉ CELKEM:", "<<<  konec tisku >>>", "15.00", "7.00"})
        EXPECT_TRUE(vse.contains(QString::fromUtf8(text))) << text;
    // band 3 is not marked: invoice 4 and its 9.00 stay out
    EXPECT_FALSE(vse.contains(QStringLiteral("9.00")));
    EXPECT_FALSE(vse.contains(QStringLiteral("po lhůtě nad 1 do 2 měsíců")));
}

TEST(OknoRekapitulace, DoubleClickMarksAZeroBandForPrint)
{
    zt::CompanyTree tree;
    const framework::Firma firma = saldo_test::firmaSDenikem(tree, {});
    const std::vector<UcetniZaznam> dotaz = {faktura(311, 10, 1, 1, QDate(2024, 7, 1))};
    TForm116 f;
    f.nastav(firma, dotaz, saldo_test::rid(), 7, QStringLiteral("červenec 2024"));
    f.Nacti_data_pro_rekapitulaci();
    auto *seznam = f.findChild<QListWidget *>(QStringLiteral("ListBox1"));
    ASSERT_EQ(seznam->count(), kPasem);
    EXPECT_TRUE(tisknout(seznam->item(1)->text()));
    QListWidgetItem *nula = seznam->item(0);
    EXPECT_FALSE(tisknout(nula->text()));
    emit seznam->itemDoubleClicked(nula);
    // The mark is read from the item's text again, so the double click has to rewrite that same
    // item.
    EXPECT_TRUE(tisknout(nula->text()));
    // The window is never shown, so isVisible would be false for any child; isHidden tells that
    // the button itself is hidden.
    EXPECT_TRUE(f.findChild<QPushButton *>(QStringLiteral("Button3"))->isHidden());
}
