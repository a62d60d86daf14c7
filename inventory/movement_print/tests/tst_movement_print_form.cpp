/*
 * Drives the movement print form as a user would: movements are stored first, fields are filled by
 * object name, a button is pressed, and the resulting report is read back as plain texts. The
 * fixture puts its own preview handler in place, which lays out each report and collects it in
 * tisky, so a refused or interrupted print shows as nothing added there. Messages to the user are
 * read from boxy. Several tests end by looking for leftover work tables, since a print has to drop
 * its table before the click returns.
 */
#include "inventory/movement_print/movement_print_form.h"
#include "inventory/movement_print/movement_print_layouts.h"
#include "printfixture.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace inventory;
using namespace inventory::tisk_pohybu;

namespace {

// The non-empty texts of every page, trimmed, in the order they were placed.
QStringList texty(const report::Document &d)
{
    // Pages are joined into one list, so a run of texts searched for later may also continue
    // across a page break.
    QStringList out;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const QString &t : d.texts(p))
            if (!t.trimmed().isEmpty())
                out << t.trimmed();
    return out;
}

// True when rada occurs in t as an unbroken run. Neighbours matter, so a match also proves that
// nothing was printed between the listed texts. A rada longer than t is never found, and an empty
// one always is.
bool obsahujeRadu(const QStringList &t, const QStringList &rada)
{
    for (int i = 0; i + rada.size() <= t.size(); ++i)
        if (t.mid(i, rada.size()) == rada)
            return true;
    return false;
}

// The left edges (mm) of the texts equal to `text` on the first page.
std::vector<double> leve(const report::Document &d, const QString &text)
{
    // The result keeps one entry per occurrence, so comparing it with a one-element list checks
    // the position and also that the text stands there just once.
    std::vector<double> out;
    for (const report::PageItem &i : d.pages.at(0).items)
        if (i.kind == report::ItemKind::Text && i.text.trimmed() == text)
            out.push_back(i.rect.left());
    return out;
}

// Each test gets a fresh temporary stock folder and a form opened on it. The folder and its tables
// are made when sklad is constructed, which is before SetUp hands the path to the form.
class Formular : public testing::Test {
protected:
    mp::Sklad sklad;
    std::vector<report::Document> tisky;
    report::Report::PreviewHandler puvodni;
    zt::Boxes boxy;
    std::unique_ptr<TForm18> okno;

    void SetUp() override
    {
        // The clock is fixed before the form is created, so a date or time taken from it is the
        // same in every run.
        io::Clock::setFixed(QDateTime(QDate(2024, 4, 5), QTime(9, 30)));
        framework::Firma f;
        f.nazev = QStringLiteral("FIRMA24");
        f.slozka = sklad.firma;
        f.rok = 2024;
        f.udaje = {QStringLiteral("Sklad Horní Dolní s.r.o."), QStringLiteral("Hlavní 1"), QStringLiteral("Dolní"),
                   QStringLiteral("12345678"), {}};
        f.hlavicka = QStringLiteral("Sklad Horní Dolní s.r.o.  |  2024  |  FIRMA24");
        // The handler receives the report by reference for the duration of the call, so its layout
        // is what gets stored. The previous handler is kept for TearDown, because this lambda
        // captures the fixture and must not stay installed after it.
        puvodni = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });
        okno = std::make_unique<TForm18>();
        okno->otevri(f);
    }
    // The form goes first, while the handler and the fixed clock it ran under are still in place;
    // then both are given back so that later tests start from the normal state.
    void TearDown() override
    {
        okno.reset();
        report::Report::setPreviewHandler(puvodni);
        io::Clock::reset();
    }
    // A failed ASSERT leaves only this helper. The calling test runs on with the field unchanged,
    // so the field name in the message is the thing to look for first.
    void pole(const char *jmeno, const QString &text)
    {
        auto *e = okno->findChild<framework::TklEdit *>(QString::fromLatin1(jmeno));
        ASSERT_NE(e, nullptr) << jmeno;
        e->setText(text);
    }
    // A1 twice and B1 in March, C1 in April; the B1 issue not yet posted.
    void triPolozky()
    {
        // The sums used by the tests come from here: A1 has 2 + 1 = 3 pieces for 100 + 30 = 130,
        // B1 has -4 for -40 and C1 has 5 for 5. All together that is 4 pieces for 95, and March
        // alone gives -1 for 90.
        inventory::Pohyb a = mp::pohyb("A1", 3, 10, 2, 100);
        a.polozka_ucetnictvi = 1;
        sklad.pridej(a);
        a.mnozstvi = 1;
        a.celkem_Kc = 30;
        sklad.pridej(a);
        sklad.pridej(mp::pohyb("B1", 3, 60, -4, -40));
        inventory::Pohyb c = mp::pohyb("C1", 4, 10, 5, 5);
        c.polozka_ucetnictvi = 2;
        sklad.pridej(c);
    }
};

// Edit21 to Edit23 hold the sort keys and Edit24 to Edit26 the sum levels 1 to 3; key 6 is the
// nomenclature. The month range 3 to 3 keeps C1 out, so the grand total is 3 - 4 = -1 pieces and
// 130 - 40 = 90.
TEST_F(Formular, ItemPrintWithOnlyTheFirstSumFieldShowsLevelOneFootersAndTheGrandTotal)
{
    triPolozky();
    pole("Edit1", QStringLiteral("3"));
    pole("Edit2", QStringLiteral("3"));
    pole("Edit21", QStringLiteral("6"));
    pole("Edit24", QStringLiteral("6"));
    okno->Button2Click();
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_EQ(tisky[0].title, QStringLiteral("pohyby položkový stav"));
    const QStringList t = texty(tisky[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("POHYBY  VE SKLADU  (položkové)")));
    // Blank fields keep their separators, as the descriptions are built.
    EXPECT_TRUE(t.contains(QStringLiteral("TŘÍDĚNO:  nomenklatura  -    -")));
    EXPECT_TRUE(t.contains(QStringLiteral("OMEZENÍ:  úč.období 3 až 3")));
    EXPECT_TRUE(t.contains(QStringLiteral("SOUČTY  ZA:  nomenklatura  -    -")));
    EXPECT_FALSE(t.contains(QStringLiteral("C1")));
    EXPECT_EQ(t.count(QStringLiteral("U")), 1); // only B1 is not posted
    // No level-2 or level-3 footer between the last level-1 footer and the grand total.
    EXPECT_TRUE(obsahujeRadu(t, {"Součet za nomenklaturu:", "3.00", "130.00"})) << t.join('|').toStdString();
    EXPECT_TRUE(obsahujeRadu(t, {"Součet za nomenklaturu:", "-4.00", "-40.00", "C E L K O V Ý   S O U Č E T :",
                                 "-1.00", "90.00", "<<<  konec tisku  >>>"}))
        << t.join('|').toStdString();
    // The collected document is still held here, so its work table must be gone independently of
    // the report's lifetime.
    EXPECT_EQ(sklad.pracovniTabulky(), QStringList());
}

// Without a month filter C1 counts too, and the totals become 3 - 4 + 5 = 4 pieces and 130 - 40 +
// 5 = 95. The pair 4.000 and 95.00 is expected three times in a row: for the blank level 2, the
// blank level 3 and the grand total, whose label follows its numbers.
TEST_F(Formular, SummaryPrintClosesBlankLevelsOnceAndMovesTheFilledKeyLeft)
{
    triPolozky();
    pole("Edit21", QStringLiteral("6"));
    pole("Edit24", QStringLiteral("6"));
    okno->Button3Click();
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_EQ(tisky[0].title, QStringLiteral("tisk ceníku sumární"));
    const QStringList t = texty(tisky[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("POHYBY  VE  SKLADU  (sumární)")));
    // One level-1 footer per nomenclature, then levels 2 and 3 once with the totals.
    EXPECT_TRUE(obsahujeRadu(t, {"3.000", "130.00", "A1", "-4.000", "-40.00", "B1", "5.000", "5.00", "C1", "4.000",
                                 "95.00", "4.000", "95.00", "4.000", "95.00", "C E L K O V Ý     S O U Č E T"}))
        << t.join('|').toStdString();
    // The filled level's heading and values stand in the left key column.
    const double vlevo = 10 + 70;
    EXPECT_EQ(leve(tisky[0], QStringLiteral("A1")), std::vector<double>{vlevo});
    EXPECT_EQ(leve(tisky[0], QStringLiteral("nomenklatura")), std::vector<double>{vlevo});

    // With every level filled the outermost stands left again.
    tisky.clear();
    // Level 2 now sums by material group and level 3 by month. Level 3 is the outermost, so the
    // month takes the left column at 80 mm, while the nomenclature of level 1 moves to the last
    // key column at 160 mm.
    pole("Edit25", QStringLiteral("5"));
    pole("Edit26", QStringLiteral("1"));
    okno->Button3Click();
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_EQ(leve(tisky[0], QStringLiteral("úč.období")), std::vector<double>{vlevo});
    EXPECT_EQ(leve(tisky[0], QStringLiteral("nomenklatura")), std::vector<double>{vlevo + 80});
}

// The flags are indexed by level, level 1 first, and the result names the levels from left to
// right. Filled levels come first and blank ones after them, both in falling order: with levels 1
// and 3 filled the columns are 3, 1 and then the blank 2.
TEST(SloupceSumarni, FilledLevelsFirstOutermostFirst)
{
    const struct {
        std::array<bool, 3> vyplnene;
        std::array<int, 3> poradi;
    } pripady[] = {{{false, false, false}, {3, 2, 1}}, {{true, false, false}, {1, 3, 2}},
                   {{true, true, false}, {2, 1, 3}},   {{false, true, true}, {3, 2, 1}},
                   {{true, false, true}, {3, 1, 2}},   {{true, true, true}, {3, 2, 1}}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::PrintToString(p.vyplnene));
        EXPECT_EQ(sloupce(p.vyplnene), p.poradi);
    }
}

// Sorting and the third sum level use the same key 11, so the issues of one indication value stand
// together and form one note. The receipt shares the value 123 with the first issue and would show
// up on that note if receipts were let through.
TEST_F(Formular, CollectiveIssueNoteHasANotePerIndicationValueWithPositiveIssuesOnly)
{
    inventory::Pohyb p = mp::pohyb("A1", 3, 60, -2, -100);
    p.ind_2 = 123;
    sklad.pridej(p);
    p.ind_2 = 456;
    sklad.pridej(p);
    p = mp::pohyb("R1", 3, 10, 9, 900); // a receipt the kind filter admits
    p.ind_2 = 123;
    sklad.pridej(p);
    pole("Edit21", QStringLiteral("11"));
    pole("Edit26", QStringLiteral("11"));
    pole("Edit5", QStringLiteral("0"));
    pole("Edit39", QStringLiteral("nepoužije se"));
    okno->Button7Click();
    ASSERT_EQ(tisky.size(), 1u);
    const report::Document &d = tisky[0];
    EXPECT_EQ(d.title, QStringLiteral("hromadná výdejka"));
    // An ASSERT, because the checks below read the second page directly.
    ASSERT_EQ(d.pageCount(), 2);
    const QStringList t = texty(d);
    EXPECT_FALSE(t.contains(QStringLiteral("R1")));
    EXPECT_FALSE(t.contains(QStringLiteral("nepoužije se")));
    EXPECT_TRUE(d.texts(0).contains(QStringLiteral("Zakázka  123")));
    EXPECT_TRUE(d.texts(1).contains(QStringLiteral("Zakázka  456")));
    // Issues are stored as negatives and printed with the sign turned: -2 pieces for -100 appear
    // as 2.000 at 50.00, giving 100.00.
    EXPECT_TRUE(obsahujeRadu(t, {"A1", "Šroub A1", "ks", "2.000", "50.00", "100.00", "Součet:", "100.00"}))
        << t.join('|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Podpis příjemce:")));
    EXPECT_TRUE(t.contains(QStringLiteral("SOUČTY  ZA:    -    -  IND 2")));
    EXPECT_EQ(sklad.pracovniTabulky(), QStringList());
}

// Edit21 starts with key 1 on its own, so typing 1 into Edit22 is enough for a duplicate. Every
// refused click adds one message and no document, hence three messages after three clicks.
TEST_F(Formular, RefusalsReadNothing)
{
    sklad.pridej(mp::pohyb("A1", 3, 60, -2, -100));
    okno->Button7Click();
    EXPECT_EQ(boxy.last(), QStringLiteral("Není vyplněné třetí okno pro součty - opravte."));
    pole("Edit22", QStringLiteral("1"));
    okno->Button2Click();
    EXPECT_EQ(boxy.last(), QStringLiteral("V políčku 1 a 2 je zadaná stejná položka\npro třídění - nepřípustné."));
    okno->Button3Click();
    EXPECT_EQ(boxy.shown().size(), 3u);
    EXPECT_TRUE(tisky.empty());
    // "1" and "01" are two texts: accepted, and both sort by the month.
    pole("Edit22", QStringLiteral("01"));
    okno->Button2Click();
    // Still three messages: the accepted print has shown none.
    EXPECT_EQ(boxy.shown().size(), 3u);
    EXPECT_EQ(tisky.size(), 1u);
}

// In March group 1 has 100 received and 30 issued, leaving 70, and group 5 has no account and 7
// received, so the totals are 107, -30 and 77. The first click comes before the months are typed
// and covers the whole year; the April receipt of 1000 must be missing from the second print. The
// account is printed in two texts, split at the slash.
TEST_F(Formular, AccountingOverviewPeriodLinesAndAccounts)
{
    sklad.predpis(1, 0, "112/1");
    sklad.pridej(mp::pohyb("A1", 3, 10, 2, 100, 1));
    sklad.pridej(mp::pohyb("A1", 3, 60, -1, -30, 1));
    sklad.pridej(mp::pohyb("X1", 3, 10, 1, 7, 5));
    sklad.pridej(mp::pohyb("A1", 4, 10, 1, 1000, 1));
    okno->Button6Click();
    pole("Edit1", QStringLiteral("3"));
    pole("Edit2", QStringLiteral("3"));
    okno->Button6Click();
    ASSERT_EQ(tisky.size(), 2u);
    EXPECT_TRUE(texty(tisky[0]).contains(QStringLiteral("(účetní období bez omezení)")));
    const QStringList t = texty(tisky[1]);
    EXPECT_EQ(tisky[1].title, QStringLiteral("pohyby - účetní stav"));
    EXPECT_TRUE(t.contains(QStringLiteral("POHYBY  -  ÚČETNÍ  STAV")));
    EXPECT_TRUE(t.contains(QStringLiteral("za účetní období 03/2024")));
    EXPECT_TRUE(obsahujeRadu(t, {"112", "/ 001", "100.00", "-30.00", "70.00"})) << t.join('|').toStdString();
    EXPECT_TRUE(obsahujeRadu(t, {"???", "/ ???", "7.00", "0.00", "7.00"}));
    EXPECT_TRUE(obsahujeRadu(t, {"CELKEM:", "107.00", "-30.00", "77.00"}));
    EXPECT_EQ(sklad.pracovniTabulky(), QStringList());
}

TEST_F(Formular, InterruptPrintsNothingAndLeavesNoWorkTable)
{
    for (int i = 0; i < 30; ++i)
        sklad.pridej(mp::pohyb("A1", 3, 10, 1, 10));
    for (QPushButton *tlacitko : {okno->Button2, okno->Button3, okno->Button6}) {
        bool bezelo = false;
        // The click below runs the whole print before it returns, so the zero timer can fire only
        // when the print lets events through. The lambda borrows locals of this round and has to
        // run within that click, which bezelo confirms.
        QTimer::singleShot(0, okno.get(), [&] {
            // The form is never shown in this test, so isVisible would be false for any child;
            // isVisibleTo tells whether the button would be visible together with its window.
            bezelo = okno->Button4->isVisibleTo(okno.get()) && !tlacitko->isEnabled();
            okno->Button4->click();
        });
        tlacitko->click();
        EXPECT_TRUE(bezelo);
        EXPECT_TRUE(tisky.empty());
        EXPECT_EQ(sklad.pracovniTabulky(), QStringList());
        // The buttons must return to their resting state, also for the next round, since click()
        // does nothing on a disabled button.
        EXPECT_TRUE(tlacitko->isEnabled());
        EXPECT_FALSE(okno->Button4->isVisibleTo(okno.get()));
    }
}

TEST_F(Formular, DefaultsEmptyTheFiltersAndTheTitleOnly)
{
    for (const char *jmeno : {"Edit1", "Edit4", "Edit11", "Edit13", "Edit28", "Edit38", "Edit39"})
        pole(jmeno, QStringLiteral("12"));
    pole("Edit23", QStringLiteral("5"));
    pole("Edit24", QStringLiteral("6"));
    okno->RadioButton2->setChecked(true);
    okno->Button8Click();
    const Zadani z = okno->zadani();
    // Joining the halves gives an empty text only when both are empty; Qt treats a null and an
    // empty QString as equal here.
    for (const auto &par : z.meze)
        EXPECT_EQ(par[0] + par[1], QString());
    EXPECT_EQ(z.nadpis, QString());
    // The leading 1 was not typed by the test: it is the form's own first sort key, which the
    // reset keeps along with the typed 5.
    EXPECT_EQ(z.trideni, (std::array<QString, 3>{QStringLiteral("1"), QString(), QStringLiteral("5")}));
    EXPECT_EQ(z.soucty[0], QStringLiteral("6"));
    EXPECT_TRUE(z.zadanaCast);
}

TEST_F(Formular, ShowingNamesTheIndicationRows)
{
    // The control record changes after SetUp has already opened the form on the folder, so the
    // captions are right only if the names are read when the window is shown.
    sklad.rid.indikace[1] = QStringLiteral("Velmi dlouhý název");
    ASSERT_TRUE(inventory::zapis_ridici_soubor_pro_zasoby(sklad.slozka, sklad.rid).ok());
    okno->show();
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Tisk pohybů - Sklad Horní Dolní s.r.o.  |  2024  |  FIRMA24"));
    EXPECT_EQ(okno->popisky[Ind1]->text(), QStringLiteral("10. Parcela"));
    // A name is cut to 15 characters, and the number before it is the key number of the row.
    EXPECT_EQ(okno->popisky[Ind2]->text(), QStringLiteral("11. Velmi dlouhý ná"));
    EXPECT_EQ(okno->popisky[Ind4]->text(), QStringLiteral("13. Plodina"));
    okno->close();
}

} // namespace
