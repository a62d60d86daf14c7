/*
 * Drives three stock list forms the way a user does: it seeds items and movements, fills in the
 * fields, clicks buttons and compares what comes out. No preview opens, because the fixture
 * replaces the report preview handler and keeps the layout of every previewed print. Tests then
 * read the newest layout as a flat list of texts, in which a value is found by its distance from a
 * label. Message boxes are collected in the same way, and pracovni() is expected to be empty after
 * the runs that might leave a work table behind.
 */
#include "framework/forms/tests/printing.h"
#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "inventory/stocklists/price_list_print_form.h"
#include "inventory/stocklists/stock_card_form.h"
#include "inventory/stocklists/stocktaking_list_form.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "stocklistsfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Shared ground of the tests: a company to open the forms on and the lists that collect prints and
// message boxes. GoogleTest builds a new fixture object for each test, so counts such as
// tisky.size() start from 0 every time.
class StockListForms : public ::testing::Test {
protected:
    // Prepares the company before any form opens it, then swaps the preview handler. The handler
    // captures this, so it must not outlive the fixture; the previous one is kept for TearDown.
    void SetUp() override
    {
        firma = framework::firmaVeSlozce(s.tree.dataRoot(), QStringLiteral("FIRMA24"));
        framework::sestav(firma, {QStringLiteral("Sklad Horní Dolní s.r.o."), QStringLiteral("Hlavní 1"),
                                  QStringLiteral("Dolní"), QStringLiteral("12345678"), {}});
        puvodni = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });
    }
    void TearDown() override { report::Report::setPreviewHandler(puvodni); }

    // Finds a field by its object name and types into it. ASSERT_TRUE leaves only this helper, not
    // the calling test, so after a wrong name the test runs on with the field unchanged and is
    // reported as failed.
    static void napis(QWidget *okno, const char *pole, const QString &text)
    {
        auto *e = okno->findChild<framework::TklEdit *>(QLatin1String(pole));
        ASSERT_TRUE(e) << pole;
        e->setText(text);
    }
    // Requires the button to be enabled first, because QPushButton::click() does nothing on a
    // disabled one, and a test expecting no print would then pass for the wrong reason. The click
    // runs the form's slot before it returns.
    static void klikni(QWidget *okno, const char *tlacitko)
    {
        auto *b = okno->findChild<QPushButton *>(QLatin1String(tlacitko));
        ASSERT_TRUE(b) << tlacitko;
        ASSERT_TRUE(b->isEnabled()) << tlacitko;
        b->click();
    }
    // Texts of the newest print in layout order, or an empty list when nothing was printed.
    // QStringList::contains and indexOf match whole entries, so expected strings must have the
    // exact spacing of the print.
    QStringList texty() const { return tisky.empty() ? QStringList() : tisky.back().allText().split(u'\n'); }

    st::Sklad s;
    framework::Firma firma;
    zt::Boxes boxy;
    // One layout for each preview, oldest first; its size tells how many prints a test has caused.
    std::vector<report::Document> tisky;
    report::Report::PreviewHandler puvodni;
};

// Sorts by item but sums by group. In the order A, B, C the groups run 1, 2, 1, so the group
// changes twice and the end closes the third run: three subtotals for two groups. The total is 10
// + 20 + 40 = 70.
TEST_F(StockListForms, ItemPrintSumsAtEveryChangeOfAKeyItIsNotSortedBy)
{
    s.predpis(1, 0, "112");
    s.polozka(1, 1, "A", 1, 10, 10);
    s.polozka(1, 2, "B", 2, 10, 20);
    s.polozka(1, 1, "C", 4, 10, 40);
    s.polozka(1, 1, "D", 0, 0, 0); // price 0: left out without a lower bound
    inventory::TForm14 okno;
    okno.otevri(firma);
    napis(&okno, "edTrideni1", QStringLiteral("3"));
    napis(&okno, "edSoucet1", QStringLiteral("2"));
    klikni(&okno, "btAktPolozkovy");
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = texty();
    EXPECT_EQ(t.count(QStringLiteral("Součet za materiálovou skupinu:")), 3);
    EXPECT_TRUE(t.contains(QStringLiteral("AKTUÁLNÍ  TISK  CENÍKU  POLOŽKOVÝ")));
    EXPECT_TRUE(t.contains(QStringLiteral("TŘÍDĚNO:  nomenklatura")));
    EXPECT_TRUE(t.contains(QStringLiteral("SOUČTY  ZA:  mat.skupina")));
    // Group 1 has the account 112 from predpis(), printed with a three-digit second part; group 2
    // has none and prints question marks.
    EXPECT_TRUE(t.contains(QStringLiteral("112/000")));
    EXPECT_TRUE(t.contains(QStringLiteral("\?\?\?")));
    EXPECT_FALSE(t.contains(QStringLiteral("D")));
    const qsizetype celkem = t.indexOf(QStringLiteral("C E L K O V Ý   S O U Č E T :"));
    ASSERT_GE(celkem, 0);
    EXPECT_EQ(t.value(celkem + 1).trimmed(), QStringLiteral("70.00"));
    EXPECT_TRUE(t.contains(QStringLiteral("<<<  konec tisku  >>>")));
    EXPECT_EQ(s.pracovni(), QStringList());
}

// Covers two kinds of refusal: a missing sort key and a date that does not exist. Neither may
// print, leave a work table or keep the buttons locked.
TEST_F(StockListForms, ChecksAndBadDatesStopBeforeAnyWorkTable)
{
    s.polozka(1, 1, "A", 1, 10, 10);
    inventory::TForm14 okno;
    okno.otevri(firma);
    okno.show();
    // The focus check below needs a window that is really on screen, as focusWidget() reports only
    // a widget of the active window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    napis(&okno, "edTrideni1", QString());
    klikni(&okno, "btAktPolozkovy");
    EXPECT_EQ(boxy.last(), QStringLiteral("U této volby musíte zadat třídící hledisko."));
    EXPECT_EQ(QApplication::focusWidget(), okno.findChild<QWidget *>(QStringLiteral("edTrideni1")));
    // The summarised print needs no sort key.
    klikni(&okno, "btAktSumarizovany");
    EXPECT_EQ(tisky.size(), 1u);

    // The rebuilding buttons depend on the period: month 13 keeps them disabled, month 3 enables
    // them, and a month together with a day disables them again.
    auto *rek = okno.findChild<QPushButton *>(QStringLiteral("btRekPolozkovy"));
    EXPECT_FALSE(rek->isEnabled());
    napis(&okno, "edMesic", QStringLiteral("13"));
    EXPECT_FALSE(rek->isEnabled());
    napis(&okno, "edMesic", QStringLiteral("3"));
    EXPECT_TRUE(rek->isEnabled());
    napis(&okno, "edDen", QStringLiteral("1.1.2024"));
    EXPECT_FALSE(rek->isEnabled());
    napis(&okno, "edMesic", QString());
    // An impossible day still enables the button, since the date is judged only on the click. The
    // message must quote the text as typed.
    napis(&okno, "edDen", QStringLiteral("32.1.2024"));
    ASSERT_TRUE(rek->isEnabled());
    boxy.clear();
    klikni(&okno, "btRekUcetni");
    ASSERT_EQ(boxy.shown().size(), 1u);
    EXPECT_TRUE(boxy.last().contains(QStringLiteral("32.1.2024")));
    // Still the one summarised print from above; the refused run added none.
    EXPECT_EQ(tisky.size(), 1u);
    EXPECT_TRUE(rek->isEnabled());
    EXPECT_TRUE(okno.findChild<QPushButton *>(QStringLiteral("btAktUcetni"))->isEnabled());
    EXPECT_FALSE(okno.btPrerusit->isVisible());
    EXPECT_EQ(s.pracovni(), QStringList());
}

// Interrupts a rebuilding run from inside and checks that the form returns to its idle state with
// no print.
TEST_F(StockListForms, InterruptedRunShowsNothingAndLeavesNoWorkTable)
{
    for (int i = 0; i < 30; ++i)
        s.polozka(1, 1, "A", 1, 10, 10);
    inventory::TForm14 okno;
    okno.otevri(firma);
    napis(&okno, "edMesic", QStringLiteral("2"));
    bool behem = false;
    // Must be queued before the click, because klikni() returns only when the run is over. The
    // timer fires once the run lets events through; there it records the locked buttons and
    // presses the interrupt button.
    QTimer::singleShot(0, &okno, [&] {
        behem = !okno.btAktualni[0]->isEnabled() && !okno.btRekonstruovany[0]->isEnabled() && !okno.btVychozi->isEnabled()
                && !okno.btPrerusit->isHidden();
        okno.btPrerusit->click();
    });
    klikni(&okno, "btRekPolozkovy");
    // Also proves that the timer fired during the run, as behem starts false.
    EXPECT_TRUE(behem);
    EXPECT_TRUE(tisky.empty());
    EXPECT_EQ(s.pracovni(), QStringList());
    EXPECT_TRUE(okno.btAktualni[0]->isEnabled());
    EXPECT_TRUE(okno.btRekonstruovany[0]->isEnabled());
    // This form is never shown, so isVisible() would be false for every child whatever its state;
    // isHidden() reads the button's own flag.
    EXPECT_TRUE(okno.btPrerusit->isHidden());
}

// Rebuilds the state at the end of January by taking later movements back from today's value. Item
// A stands at 100; without the February receipt of 40 and the March issue of -20 it is 100 - 40 +
// 20 = 80. Item B has no movements and keeps 7, giving 87 in total.
TEST_F(StockListForms, AccountingPrintRebuiltForAMonthSumsGroupsWithoutAccount)
{
    s.predpis(1, 0, "112/1");
    s.polozka(1, 1, "A", 10, 10, 100);
    s.polozka(1, 4, "B", 1, 7, 7);
    s.pohyb(1, 1, "A", QDate(2024, 2, 5), 10, 4, 40, 12, 120);
    s.pohyb(1, 1, "A", QDate(2024, 3, 5), 60, -2, -20, 10, 100);
    inventory::TForm14 okno;
    okno.otevri(firma);
    napis(&okno, "edMesic", QStringLiteral("1"));
    klikni(&okno, "btRekUcetni");
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = texty();
    EXPECT_TRUE(t.contains(QStringLiteral("ÚČETNÍ  STAV  CENÍKU")));
    EXPECT_TRUE(t.contains(QStringLiteral("rekonstrukce ke konci účetního období 1/2024")));
    const qsizetype a = t.indexOf(QStringLiteral("112"));
    ASSERT_GE(a, 0);
    EXPECT_EQ(t.value(a + 1), QStringLiteral("/ 001"));
    EXPECT_EQ(t.value(a + 2).trimmed(), QStringLiteral("80.00"));
    // Group 4 has no account, yet its value must appear under question marks, or the total would
    // not match the lines above it.
    const qsizetype b = t.indexOf(QStringLiteral("\?\?\?"));
    ASSERT_GE(b, 0);
    EXPECT_EQ(t.value(b + 1), QStringLiteral("/ \?\?\?"));
    EXPECT_EQ(t.value(b + 2).trimmed(), QStringLiteral("7.00"));
    const qsizetype celkem = t.indexOf(QStringLiteral("CELKEM:"));
    EXPECT_EQ(t.value(celkem + 1).trimmed(), QStringLiteral("87.00"));
}

// Checks which keys each footer carries when the middle level has no key of its own.
TEST_F(StockListForms, SummarisedFootersShowTheKeysOfTheirLevelAndOutside)
{
    s.polozka(1, 1, "A", 1, 10, 10);
    s.polozka(1, 2, "B", 2, 10, 20);
    s.polozka(2, 1, "C", 4, 10, 40);
    inventory::TForm14 okno;
    okno.otevri(firma);
    // Level 1 by group, level 3 by store, level 2 empty: the columns hold the store, then the group.
    napis(&okno, "edTrideni2", QStringLiteral("2"));
    napis(&okno, "edSoucet1", QStringLiteral("2"));
    napis(&okno, "edSoucet3", QStringLiteral("1"));
    klikni(&okno, "btAktSumarizovany");
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = texty();
    EXPECT_TRUE(t.contains(QStringLiteral("h o d n o t y   j s o u   s  u m a r i z o v a n é")));
    const qsizetype sklad = t.indexOf(QStringLiteral("sklad"));
    ASSERT_GE(sklad, 0);
    EXPECT_EQ(t.value(sklad + 1), QStringLiteral("mater. skupina"));
    // Store 1: groups 1 and 2, the middle footer, the store's footer; then store 2 alike; the total.
    QStringList radky;
    // Rebuilds the printed rows from the flat list. A quantity has three decimals, so an entry
    // ending in ".000" opens a row; the next entry is the value, and the keys follow up to the
    // next quantity or the total's label. A value such as "10.00" cannot open a row.
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (!t[i].trimmed().endsWith(QLatin1String(".000")))
            continue;
        QStringList r{t[i].trimmed(), t[i + 1].trimmed()};
        for (qsizetype j = i + 2; j < t.size() && !t[j].trimmed().endsWith(QLatin1String(".000"))
                                  && !t[j].startsWith(QLatin1String("C E L"));
             ++j)
            r << t[j];
        radky << r.join(u' ');
    }
    // The empty middle level repeats the sums and key of its store, so each store closes with two
    // equal rows. The last row is the grand total, 1 + 2 + 4 = 7 pieces and 70.00, with no key.
    EXPECT_EQ(radky, (QStringList{QStringLiteral("1.000 10.00 01 1"), QStringLiteral("2.000 20.00 01 2"),
                                  QStringLiteral("3.000 30.00 01"), QStringLiteral("3.000 30.00 01"),
                                  QStringLiteral("4.000 40.00 02 1"), QStringLiteral("4.000 40.00 02"),
                                  QStringLiteral("4.000 40.00 02"), QStringLiteral("7.000 70.00")}));
    const qsizetype celkem = t.indexOf(QStringLiteral("C E L K O V Ý     S O U Č E T"));
    ASSERT_GE(celkem, 0);
    // Here the label follows its value, while the item print puts the label first.
    EXPECT_EQ(t.value(celkem - 1).trimmed(), QStringLiteral("70.00"));
}

// Opens the card of one item by the number polozka() returned. The movement of A2 must stay out,
// which leaves two rows in the grid.
TEST_F(StockListForms, StockCardShowsMonthlyOpeningAndClosingStates)
{
    const qint64 k = s.polozka(1, 2, "A1", 6, 10, 60, "Šroub");
    s.pohyb(1, 2, "A1", QDate(2024, 2, 10), 10, 10, 100, 10, 100);
    s.pohyb(1, 2, "A1", QDate(2024, 2, 12), 60, -4, -40, 6, 60);
    s.pohyb(1, 2, "A2", QDate(2024, 2, 12), 60, -1, -10, 0, 0);
    inventory::TForm26 okno;
    ASSERT_TRUE(okno.otevri(firma, k));
    okno.edMesicOd->setText(QStringLiteral("5"));
    okno.show();
    // A new showing lists the whole year.
    EXPECT_EQ(okno.edMesicOd->text(), QString());
    EXPECT_EQ(okno.grid()->rowCount(), 2);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Skladová karta [Šroub] - ") + firma.hlavicka);
    EXPECT_EQ(okno.lbMJ->text(), QStringLiteral("MJ:ks"));
    EXPECT_EQ(okno.lbSkupina->text(), QStringLiteral("Materiálová skupina: 2"));
    okno.NahledClick();
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_DOUBLE_EQ(tisky.back().pages.at(0).size.width(), 250);
    QStringList t = texty();
    EXPECT_TRUE(t.contains(QStringLiteral("SKLADOVÁ   KARTA")));
    EXPECT_TRUE(t.contains(QStringLiteral("únor  2024")));
    const qsizetype zacatek = t.indexOf(QStringLiteral("stav  k  1.2.2024 :"));
    ASSERT_GE(zacatek, 0);
    // The first movement is a receipt of 10 that leaves 10 in stock, so February opens at 0. The
    // issue of 4 then leaves 6 pieces worth 60, the closing state expected below; 2024 is a leap
    // year, hence the 29th.
    EXPECT_EQ(t.mid(zacatek + 1, 2), (QStringList{QStringLiteral("0.000"), QStringLiteral("0.00")}));
    const qsizetype konec = t.indexOf(QStringLiteral("stav  k  29.2.2024 :"));
    ASSERT_GE(konec, 0);
    EXPECT_EQ(t.mid(konec + 1, 2), (QStringList{QStringLiteral("6.000"), QStringLiteral("60.00")}));
    EXPECT_TRUE(t.contains(QStringLiteral("10.000")));
    EXPECT_TRUE(t.contains(QStringLiteral("-4.000")));

    // A period without movements: the headings and the end only.
    okno.edMesicOd->setText(QStringLiteral("3"));
    okno.edMesicDo->setText(QStringLiteral("3"));
    okno.Filtruj();
    EXPECT_EQ(okno.grid()->rowCount(), 0);
    okno.NahledClick();
    t = texty();
    EXPECT_TRUE(t.contains(QStringLiteral("za  období  3 / 2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("<<<  konec tisku  >>>")));
    // Joined into one string because the search is for a part of an entry, which contains() on the
    // list would not find.
    EXPECT_FALSE(t.join(u'|').contains(QStringLiteral("stav  k")));
}

TEST_F(StockListForms, StocktakingListSelectsBySlotsAndQuantity)
{
    s.skupina(3, "Hutní materiál");
    s.polozka(1, 3, "A", 2, 10, 20, "Plech");
    s.polozka(1, 3, "B", 0.0005, 10, 0, "Drobné");
    s.polozka(1, 7, "C", -0.002, 10, -0.02, "Záporné");
    s.polozka(1, 5, "D", 1, 10, 10, "Jiná skupina");
    s.polozka(2, 7, "E", 3, 0, 0, "Bez hodnoty");
    inventory::TForm28 okno;
    okno.otevri(firma);
    klikni(&okno, "btNahled");
    EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste údaj \"V Praze dne ...\""));
    EXPECT_TRUE(tisky.empty());
    okno.edMisto->setText(QStringLiteral("V Dolní dne 31.12.2024"));
    okno.edSkupiny[2]->setText(QStringLiteral("3"));
    okno.edSkupiny[6]->setText(QStringLiteral("7"));
    klikni(&okno, "btNahled");
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_TRUE(okno.btNahled->isEnabled());
    QStringList t = texty();
    EXPECT_TRUE(t.contains(QStringLiteral("INVENTURNÍ  SOUPIS  ZÁSOB")));
    EXPECT_TRUE(t.contains(QStringLiteral("tříděno:  sklad - materiálová skupina - nomenklatura")));
    EXPECT_TRUE(t.contains(QStringLiteral("SKLAD  1")));
    EXPECT_TRUE(t.contains(QStringLiteral("MATERIÁLOVÁ  SKUPINA  3 :    Hutní materiál")));
    EXPECT_TRUE(t.contains(QStringLiteral("MATERIÁLOVÁ  SKUPINA  7 :  neznámá materiálová skupina")));
    EXPECT_TRUE(t.contains(QStringLiteral("Plech")));
    EXPECT_TRUE(t.contains(QStringLiteral("Záporné")));
    EXPECT_TRUE(t.contains(QStringLiteral("Bez hodnoty")));
    EXPECT_FALSE(t.contains(QStringLiteral("Drobné")));
    EXPECT_FALSE(t.contains(QStringLiteral("Jiná skupina")));
    // Three items are listed, the third in another store, so the numbering runs on across stores.
    EXPECT_TRUE(t.contains(QStringLiteral("3.")));
    EXPECT_FALSE(t.contains(QStringLiteral("4.")));
    // The place and date must stand once on each page.
    EXPECT_EQ(t.count(QStringLiteral("V Dolní dne 31.12.2024")), tisky.back().pageCount());

    // Store 9 holds nothing: headings, a total of 0 and the footer.
    okno.edSklad->setText(QStringLiteral("9"));
    klikni(&okno, "btNahled");
    t = texty();
    const qsizetype celkem = t.indexOf(QStringLiteral("C E L K O V Ý   S O U Č E T :"));
    ASSERT_GE(celkem, 0);
    EXPECT_EQ(t.value(celkem + 1).trimmed(), QStringLiteral("0.00"));
    EXPECT_TRUE(t.contains(QStringLiteral("Členové  inventarizační  komise :")));
    EXPECT_TRUE(t.contains(QStringLiteral("V Dolní dne 31.12.2024")));
    EXPECT_FALSE(t.join(u'|').contains(QStringLiteral("SKLAD  ")));
}

} // namespace
