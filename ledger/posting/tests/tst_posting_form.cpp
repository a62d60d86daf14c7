/*
 * Drives the posting form with keys and clicks as a user would, then reads back its cells,
 * findings, message boxes and the rows it wrote to the journal. A test builds the form on the
 * context from kontext(), shows it, finds the widgets by object name and fills the grid through
 * napis(), where Return moves the cursor on. The journal lives in the folder held by the fixture,
 * whose boxes collect and answer the messages. A write needs a period and a document number chosen
 * first. The last test fills the monthly recap window directly, without the posting form.
 */
#include "framework/testing/boxes.h"
#include "framework/testing/typed_boxes.h"
#include "ledger/posting/entry_grid.h"
#include "ledger/posting/grid_editing.h"
#include "ledger/posting/monthly_recap_form.h"
#include "ledger/posting/posting_form.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"
#include "pomoc.h"

#include <QComboBox>
#include <QScreen>
#include <QScrollArea>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

KontextUctovani kontext(const QString &slozka)
{
    KontextUctovani k;
    k.ucetFolder = slozka;
    k.rok = 2024;
    k.hlavicka = QStringLiteral("Firma  |  2024  |  FIRMA24");
    // A chart entry is a text of fixed width: three digits of SU, three of AU, two more digits, 18
    // characters and four at the end. Tests that need another account append it in the same shape.
    for (const char *u : {"211000", "221000", "261000"})
        k.seznamy.osnova << QString::fromLatin1(u) + QStringLiteral("00") + QString(18, u'.') + QStringLiteral("....");
    return k;
}

// The fixture holds the journal folder and the message boxes but not the form, since several tests
// change the context or the journal before they build one.
class Formular : public ::testing::Test {
protected:
    // The fixed day lies in March 2024, the month the writing tests post to, so today's date
    // raises no finding there.
    void SetUp() override { io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(9, 0))); }
    void TearDown() override { io::Clock::reset(); }
    pomoc::UcetniSlozka u;
    zt::Boxes boxes;
};

// Types one cell after another, each closed with Return. An empty string is just a Return, which
// passes the cell as it is, so the position in the list decides the column.
void napis(QWidget *w, const QStringList &bunky)
{
    for (const QString &b : bunky) {
        for (QChar c : b) {
            // For ASCII the key code equals the capital letter, so "v" is sent as Key_V with the
            // text "v". A letter such as "ž" has no such code and travels in the text alone. The
            // event may live on the stack because sendEvent() delivers it before it returns.
            QKeyEvent stisk(QEvent::KeyPress, c.unicode() < 128 ? int(c.toUpper().unicode()) : Qt::Key_unknown,
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &stisk);
        }
        QTest::keyClick(w, Qt::Key_Return);
    }
}

TEST_F(Formular, ThreeLineDocumentTypedWithTheKeyboard)
{
    // This row takes batch 1 of March, so the form has to offer batch 2. It is also the first of
    // the seven rows counted after the write.
    u.pridej(3, 2024, 1, 501, 5, 5);
    TForm10 f(kontext(u.cesta()));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto *obdobi = f.findChild<QComboBox *>(QStringLiteral("scUcetniObdobi"));
    obdobi->setFocus();
    for (int i = 0; i < 4; ++i) // from no entry to "březen 2024"
        QTest::keyClick(obdobi, Qt::Key_Down);
    EXPECT_EQ(f.mesic_zuctovani(), 3);
    EXPECT_EQ(f.volna_davka(), 2);
    auto *doklad = f.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    doklad->setFocus();
    // Typing has to replace the number already there, not add to it.
    doklad->selectAll();
    QTest::keyClicks(doklad, QStringLiteral("41"));
    QTest::keyClick(doklad, Qt::Key_Return);
    auto *grid = f.findChild<TMrizka *>(QStringLiteral("StringGrid1"));
    ASSERT_EQ(QApplication::focusWidget(), grid);
    // Fourteen cells make a whole line, and the Return in the last one brings the cursor to the
    // start of the next line, where the following call goes on.
    napis(grid, {"100", "211", "", "", "", "221", "", "", "", "Vklad", "", "", "", ""});
    // The slash in the text cell copies the text from the line above.
    napis(grid, {"50,5", "261", "", "", "", "221", "", "", "", "/", "", "", "", ""});
    // A minus into digits, a second comma and a third decimal are refused.
    napis(grid, {"25-,5,55", "211", "", "", "", "261", "", "", "", "Peníze na cestě"});
    EXPECT_EQ(grid->bunka(2, sl::Text), QStringLiteral("Vklad"));
    // Of "25-,5,55" the minus, the second comma and the last 5 are dropped, which leaves 25,55.
    EXPECT_EQ(grid->bunka(3, sl::Castka), QStringLiteral("25,55"));
    EXPECT_TRUE(f.findChild<QPlainTextEdit *>(QStringLiteral("scChyby"))->toPlainText().isEmpty())
        << f.findChild<QPlainTextEdit *>(QStringLiteral("scChyby"))->toPlainText().toStdString();
    auto *zapsat = f.findChild<QPushButton *>(QStringLiteral("btZapsat"));
    ASSERT_TRUE(zapsat->isEnabled());
    // Sent to whichever widget has the focus, since F2 has to write from anywhere in the form.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    const auto v = u.radky();
    ASSERT_EQ(v.size(), 7u);
    // Each line becomes two rows, debit first and credit second, both with the line's text. The
    // second line shows the text copied by the slash, not the slash.
    const struct {
        int su;
        double md, dal;
        const char *text;
    } o[] = {{211, 100, 0, "Vklad"},   {221, 0, 100, "Vklad"},   {261, 50.5, 0, "Vklad"},
             {221, 0, 50.5, "Vklad"}, {211, 25.55, 0, "Peníze na cestě"}, {261, 0, 25.55, "Peníze na cestě"}};
    for (size_t i = 0; i < std::size(o); ++i) {
        SCOPED_TRACE(i);
        // Shifted by one to pass over the row added at the start of the test.
        const UcetniZaznam &z = v[i + 1];
        EXPECT_EQ(z.Su, o[i].su);
        EXPECT_DOUBLE_EQ(z.Kcs_MD, o[i].md);
        EXPECT_DOUBLE_EQ(z.Kcs_Dal, o[i].dal);
        EXPECT_EQ(z.Text, QString::fromUtf8(o[i].text));
        EXPECT_EQ(z.Davka, 2);
        EXPECT_EQ(z.Doklad, 41);
        EXPECT_EQ(z.Mesic_zuctovani, 3);
    }
    // The next document: number raised, grid cleared, writing off until something is typed.
    EXPECT_EQ(doklad->text(), QStringLiteral("42"));
    EXPECT_TRUE(grid->bunka(1, sl::MdSu).isEmpty());
    EXPECT_FALSE(zapsat->isEnabled());
}

// F2 pressed in a cell's editor leaves the grid as "Zapsat" does: the VAT panel is filled from the
// lines and checked before anything is written, so no VAT line goes out without its VAT data.
TEST_F(Formular, F2InACellEditorFillsAndChecksTheVatPanelFirst)
{
    KontextUctovani k = kontext(u.cesta());
    // 343/021 has to be in the chart, otherwise the finding about an unknown account would mix
    // with the VAT check this test is after.
    k.seznamy.osnova << QStringLiteral("343021") + QStringLiteral("00") + QString(18, u'.') + QStringLiteral("....");
    TForm10 f(k);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto *obdobi = f.findChild<QComboBox *>(QStringLiteral("scUcetniObdobi"));
    obdobi->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(obdobi, Qt::Key_Down);
    auto *doklad = f.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    doklad->setFocus();
    doklad->selectAll();
    QTest::keyClicks(doklad, QStringLiteral("41"));
    QTest::keyClick(doklad, Qt::Key_Return);
    auto *grid = f.findChild<TMrizka *>(QStringLiteral("StringGrid1"));
    ASSERT_EQ(QApplication::focusWidget(), grid);
    napis(grid, {"1000", "211", "", "", "", "221", "", "", "", "Tržba", "77", "", "", ""});
    // The line on 343/21 is what makes this a VAT document. It shares invoice number 77 with the
    // line above, which holds the base of 1000.
    napis(grid, {"210", "211", "", "", "", "343", "21", "", "", "", "77"});
    grid->jdiNa(1, sl::Text);
    // Opens the editor inside the cell. The focus moves from the grid to that child widget, so F2
    // arrives there first, and the two assertions below make sure of it.
    grid->editItem(grid->currentItem());
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    ASSERT_TRUE(grid->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_F2);
    // Filled from the lines, the panel now lacks its control-statement section: nothing is written.
    EXPECT_EQ(f.findChild<QLineEdit *>(QStringLiteral("scKod1"))->text(), QStringLiteral("1"));
    // The tax comes from the amount of the 343 line, written with two decimals.
    EXPECT_EQ(f.findChild<QLineEdit *>(QStringLiteral("scDan1"))->text(), QStringLiteral("210,00"));
    EXPECT_TRUE(f.findChild<QPlainTextEdit *>(QStringLiteral("scChyby"))->toPlainText().contains(
        QStringLiteral("Není vybrána sekce")));
    EXPECT_TRUE(u.radky().empty()) << "written without its VAT data";
}

// The second line's invoice number comes from the line above as the cell is reached; what the user
// types there replaces it (two payments of two invoices in one statement), Backspace edits it.
TEST_F(Formular, TypingOverTheInvoiceNumberFromAboveReplacesIt)
{
    // The first key decides what happens to the prefilled 2600117. A digit replaces it whole,
    // Backspace takes off the last 7 so that 8 makes 2600118, and a refused letter changes
    // nothing, so the 5 after it still replaces the number.
    const struct {
        const char *nazev;
        const char *klavesy; // "\b" is Backspace
        const char *cfa;
    } pripady[] = {
        {"digits typed", "26", "26"},
        {"backspace first", "\b8", "2600118"},
        {"nothing typed", "", "2600117"},
        {"a letter refused", "a5", "5"},
    };
    KontextUctovani k = kontext(u.cesta());
    k.seznamy.osnova << QStringLiteral("343021") + QStringLiteral("00") + QString(18, u'.') + QStringLiteral("....");
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // A new form for each case, so the state of the prefilled cell does not carry over.
        TForm10 f(k);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        auto *grid = f.findChild<TMrizka *>(QStringLiteral("StringGrid1"));
        grid->setFocus();
        grid->jdiNa(1, 1);
        napis(grid, {"1000", "211", "", "", "", "221", "", "", "", "Tržba", "2600117", "", "", ""});
        // Ten cells end with the cursor in the eleventh, the invoice number, without touching it.
        napis(grid, {"210", "211", "", "", "", "343", "21", "", "", ""});
        // The Qt column counts from 0, the sl constants from 1.
        ASSERT_EQ(grid->currentColumn() + 1, sl::Cfa);
        EXPECT_EQ(grid->bunka(2, sl::Cfa), QStringLiteral("2600117"));
        for (const char *z = c.klavesy; *z; ++z) {
            if (*z == '\b') {
                QTest::keyClick(grid, Qt::Key_Backspace);
                continue;
            }
            // Sent without a closing Return, unlike in napis(), so the cell can be checked while
            // the cursor is still in it and again after it is left.
            QKeyEvent stisk(QEvent::KeyPress, QChar(*z).toUpper().unicode(), Qt::NoModifier, QString(QChar(*z)));
            QApplication::sendEvent(grid, &stisk);
        }
        EXPECT_EQ(grid->bunka(2, sl::Cfa), QString::fromLatin1(c.cfa));
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(grid->bunka(2, sl::Cfa), QString::fromLatin1(c.cfa)) << "leaving the cell keeps it";
    }
}

// A received invoice numbered "FV2026015" by its supplier: the invoice number, a number, refuses
// the letters with a word instead of keeping "2026015" as if typed so; the VAT document takes the
// invoice's number as the supplier's, and what the user types there whole stays through the
// prefills that follow.
TEST_F(Formular, ReceivedInvoiceKeepsTheSuppliersNumberTypedIntoTheVatDocument)
{
    TForm10 f(kontext(u.cesta()));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.findChild<QRadioButton *>(QStringLiteral("rbDruh1"))->click();
    auto *doklad = f.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *cislo = f.findChild<QLineEdit *>(QStringLiteral("Edit35"));
    auto *dokladDph = f.findChild<QLineEdit *>(QStringLiteral("scDokladDPH"));
    doklad->setFocus();
    doklad->selectAll();
    // The refused letter does not stop the typing: the 4 after it is taken.
    QTest::keyClicks(doklad, QStringLiteral("P4"));
    EXPECT_EQ(doklad->text(), QStringLiteral("4"));
    EXPECT_EQ(boxes.last(), QStringLiteral("Do pole „Doklad“ lze psát jen číslice, písmeno „P“ nelze zapsat."));
    cislo->setFocus();
    // F and V are refused one after the other, so the last message names V.
    QTest::keyClicks(cislo, QStringLiteral("FV2026015"));
    EXPECT_EQ(cislo->text(), QStringLiteral("2026015"));
    EXPECT_EQ(boxes.last(), QStringLiteral("Do pole „Číslo faktury“ lze psát jen číslice, písmeno „V“ nelze zapsat. "
                                          "Číslo dokladu dodavatele s písmeny zapište do pole „Doklad DPH“."));
    doklad->setFocus(); // leaving the invoice number prefills the VAT document
    EXPECT_EQ(dokladDph->text(), QStringLiteral("2026015"));
    // Focus gained by Tab selects the whole text, so typing replaces the prefilled number.
    dokladDph->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dokladDph, QStringLiteral("FV2026015"));
    // Leaves the two fields several times, as each departure could prefill the VAT document again
    // over the number typed by hand.
    for (QLineEdit *e : {cislo, doklad, cislo}) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Tab);
    }
    EXPECT_EQ(dokladDph->text(), QStringLiteral("FV2026015"));
    // Choosing the prefill again is asked for: it replaces what was typed.
    auto *predsazovat = f.findChild<QComboBox *>(QStringLiteral("scPredsazovat"));
    // The index set from code does not emit activated(), so the user's choice is completed by the
    // signal below.
    predsazovat->setCurrentIndex(2);
    emit predsazovat->activated(2);
    EXPECT_EQ(dokladDph->text(), QStringLiteral("2026015"));
}

// With the VAT panel shown the form still fits the screen (it scrolls), and the findings box
// keeps its place when findings come and go: the grid never moves while the user types.
TEST_F(Formular, FitsTheScreenAndTheFindingsKeepTheirPlace)
{
    KontextUctovani k = kontext(u.cesta());
    k.seznamy.osnova << QStringLiteral("343021") + QStringLiteral("00") + QString(18, u'.') + QStringLiteral("....");
    TForm10 f(k);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto *grid = f.findChild<TMrizka *>(QStringLiteral("StringGrid1"));
    auto *chyby = f.findChild<QPlainTextEdit *>(QStringLiteral("scChyby"));
    grid->setFocus();
    grid->jdiNa(1, 1);
    // An account of 343 in the line brings up the VAT panel, the case in which the form needs the
    // most height.
    napis(grid, {"210", "211", "", "", "", "343", "21"});
    ASSERT_TRUE(f.findChild<QWidget *>(QStringLiteral("pnDPH"))->isVisible());
    // The layout settles in the event loop, so sizes read before this call could still be the old
    // ones.
    QApplication::processEvents();
    const QRect obrazovka = f.screen()->availableGeometry();
    EXPECT_LE(f.width(), obrazovka.width());
    EXPECT_LE(f.height(), obrazovka.height());
    auto *plocha = f.findChild<QScrollArea *>(QStringLiteral("sbPlocha"));
    ASSERT_NE(plocha, nullptr);

    ASSERT_TRUE(chyby->isVisible());
    // Positions are measured against the form, so a shift of a parent panel is noticed as well.
    auto misto = [&](QWidget *w) { return QRect(w->mapTo(&f, QPoint()), w->size()); };
    const QRect mrizka = misto(grid), rekapitulace = misto(f.findChild<QWidget *>(QStringLiteral("DBGrid1")));
    // Hiding the box plays the moment when the last finding disappears. Its space has to stay
    // reserved, or the grid and the recap would move.
    chyby->hide();
    QApplication::processEvents();
    EXPECT_EQ(misto(grid), mrizka);
    EXPECT_EQ(misto(f.findChild<QWidget *>(QStringLiteral("DBGrid1"))), rekapitulace);
}

// Esc and "Smazat" over typed lines ask first; "No" keeps the lines, an empty document or the
// lines a write left behind ask nothing.
TEST_F(Formular, TypedWorkIsThrownAwayOnlyWhenTheUserAgrees)
{
    const QString esc = QStringLiteral("Rozpracovaný doklad nebude zapsán. Opravdu ukončit?");
    const QString smazat = QStringLiteral("Rozpracovaný doklad bude smazán a nebude zapsán. Opravdu smazat?");
    TForm10 f(kontext(u.cesta()));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto *grid = f.findChild<TMrizka *>(QStringLiteral("StringGrid1"));
    // Esc hides the form but the object lives on, so it can be shown again below and keeps its
    // state.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(boxes.texts().isEmpty()) << "an empty document asks nothing";
    EXPECT_FALSE(f.isVisible());

    f.show();
    // After being shown again the form has to be active, otherwise the grid would not get the
    // focus for the keys that follow.
    QApplication::setActiveWindow(&f);
    grid->setFocus();
    grid->jdiNa(1, 1);
    napis(grid, {"100", "211"});
    // The answer is set before the key that raises the question.
    boxes.no();
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(boxes.texts(), QStringList{esc});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(grid->bunka(1, sl::MdSu), QStringLiteral("211"));

    boxes.clear();
    boxes.no();
    f.findChild<QPushButton *>(QStringLiteral("btSmazat"))->click();
    EXPECT_EQ(boxes.texts(), QStringList{smazat});
    EXPECT_EQ(grid->bunka(1, sl::Castka), QStringLiteral("100"));
    boxes.yes();
    f.findChild<QPushButton *>(QStringLiteral("btSmazat"))->click();
    EXPECT_TRUE(grid->bunka(1, sl::Castka).isEmpty());
    boxes.clear();
    // The grid has just been cleared, so neither a second "Smazat" nor Esc has anything to ask
    // about.
    f.findChild<QPushButton *>(QStringLiteral("btSmazat"))->click();
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_FALSE(f.isVisible());

    // Written with "Po zápisu vyčistit tabulku" off: the accounts stay for the next document.
    f.show();
    QApplication::setActiveWindow(&f);
    auto *obdobi = f.findChild<QComboBox *>(QStringLiteral("scUcetniObdobi"));
    obdobi->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(obdobi, Qt::Key_Down);
    // The first option is the clearing of the grid after a write. With it off the lines stay
    // visible, and the form has to know them as already written.
    f.findChild<QListWidget *>(QStringLiteral("scVolby"))->item(0)->setCheckState(Qt::Unchecked);
    auto *doklad = f.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    doklad->setFocus();
    doklad->selectAll();
    QTest::keyClicks(doklad, QStringLiteral("41"));
    QTest::keyClick(doklad, Qt::Key_Return);
    napis(grid, {"100", "211", "", "", "", "221"});
    boxes.clear();
    f.findChild<QPushButton *>(QStringLiteral("btZapsat"))->click();
    ASSERT_EQ(u.radky().size(), 2u) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(grid->bunka(1, sl::MdSu), QStringLiteral("211"));
    // The grid still shows 211, yet nothing in it has been typed since the write, so Esc closes
    // without a question.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_FALSE(f.isVisible());
}

// Twenty nines typed into an amount: the cell keeps thirteen and the user is told why.
TEST_F(Formular, AmountIsRefusedBeyondWhatTheJournalHolds)
{
    TForm10 f(kontext(u.cesta()));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto *grid = f.findChild<TMrizka *>(QStringLiteral("StringGrid1"));
    grid->setFocus();
    grid->jdiNa(1, 1);
    napis(grid, {QStringLiteral("99999999999999999999")});
    EXPECT_EQ(grid->bunka(1, sl::Castka), QStringLiteral("9999999999999"));
    ASSERT_FALSE(boxes.texts().isEmpty());
    // Each of the surplus digits may bring its own message, so just the first one is compared.
    EXPECT_EQ(boxes.texts().first(), hlaskaRozsahuCastky());
    EXPECT_FALSE(f.findChild<QPushButton *>(QStringLiteral("btZapsat"))->isEnabled());
}

// The posting date takes the usual Czech forms typed by hand, refuses an impossible date with a
// message, and a date outside the chosen month blocks the write.
TEST_F(Formular, PostingDateTypedInCzechForms)
{
    TForm10 f(kontext(u.cesta()));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QApplication::setActiveWindow(&f);
    auto *datum = f.findChild<QDateEdit *>(QStringLiteral("DateTimePicker1"));
    // Typed over the selected date into the box itself, as a user types.
    auto napisDatum = [&](const QString &text) {
        datum->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(datum, text);
        QTest::keyClick(datum, Qt::Key_Return);
    };
    // Single digits, a two-digit year and a missing year are all completed: "7.3.24" is 7 March
    // 2024 and "1.3." is 1 March 2024. The last entry leaves the date the refused ones below must
    // not change.
    const struct {
        const char *text;
        QDate datum;
    } t[] = {
        {"15.01.2024", {2024, 1, 15}}, {"5.3.2024", {2024, 3, 5}}, {"7.3.24", {2024, 3, 7}},
        {"09.03.2024", {2024, 3, 9}},  {"1.3.", {2024, 3, 1}},
    };
    for (const auto &c : t) {
        SCOPED_TRACE(c.text);
        napisDatum(QString::fromLatin1(c.text));
        EXPECT_EQ(datum->date(), c.datum);
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
    }
    // A day the month does not have, a day above 31, a month above 12 and a year of five digits.
    for (const char *spatne : {"31.2.2024", "32.3.2024", "1.13.2024", "1.3.20245"}) {
        SCOPED_TRACE(spatne);
        boxes.clear();
        napisDatum(QString::fromLatin1(spatne));
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("„Uskuteč. účet. případu“: Hodnota ") + QString::fromLatin1(spatne)
                                             + QStringLiteral(" není platné datum")});
        EXPECT_EQ(datum->date(), QDate(2024, 3, 1)) << "the last good date stays";
    }
    zt::overPsaniDatumu(datum, QStringLiteral("Uskuteč. účet. případu"));
    boxes.clear();
    // The shared check above types dates of its own, so the rest of the test starts again from a
    // day in March.
    napisDatum(QStringLiteral("1.3.2024"));

    auto *obdobi = f.findChild<QComboBox *>(QStringLiteral("scUcetniObdobi"));
    obdobi->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(obdobi, Qt::Key_Down);
    f.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("41"));
    auto *grid = f.findChild<TMrizka *>(QStringLiteral("StringGrid1"));
    grid->setFocus();
    grid->jdiNa(1, 1);
    napis(grid, {"100", "211", "", "", "", "221"});
    auto *chyby = f.findChild<QPlainTextEdit *>(QStringLiteral("scChyby"));
    auto *zapsat = f.findChild<QPushButton *>(QStringLiteral("btZapsat"));
    EXPECT_TRUE(chyby->toPlainText().isEmpty()) << chyby->toPlainText().toStdString();
    EXPECT_TRUE(zapsat->isEnabled());
    // A real date, as 2024 is a leap year, so it is accepted without a message. It lies outside
    // March, though, and that becomes a finding which switches writing off.
    napisDatum(QStringLiteral("29.2.2024"));
    EXPECT_EQ(chyby->toPlainText(),
              QStringLiteral("Datum uskutečnění účetního případu 29.2.2024 neleží ve zvoleném měsíci 3/2024."));
    EXPECT_FALSE(zapsat->isEnabled());
}

TEST_F(Formular, ClosedMonthOnlyWarnsWhenChosen)
{
    // The month is closed before the form is built.
    u.uzavri(2);
    TForm10 f(kontext(u.cesta()));
    f.show();
    auto *obdobi = f.findChild<QComboBox *>(QStringLiteral("scUcetniObdobi"));
    obdobi->setFocus();
    // Three steps from no entry reach February, the closed month. The open periods passed on the
    // way must not warn, hence exactly one message.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(obdobi, Qt::Key_Down);
    EXPECT_EQ(boxes.last(), QStringLiteral("POZOR: tento měsíc je již uzavřený !!!"));
    EXPECT_EQ(boxes.texts().size(), 1);
}

TEST_F(Formular, RecapMarksUnbalancedMonths)
{
    // January differs by 0.0005, which is still taken as balanced, February by 0.01, a whole
    // haléř, which is not.
    u.pridej(1, 2024, 1, 501, 1000, 0);
    u.pridej(1, 2024, 1, 211, 0, 999.9995);
    u.pridej(2, 2024, 1, 501, 1000, 0);
    u.pridej(2, 2024, 1, 211, 0, 999.99);
    TForm16 f(u.cesta(), 2024, framework::FiremniUdaje{});
    RidUcet rid = pomoc::ridUcet();
    rid.uzavreno[3] = true;
    // The control data are handed over in memory, so the change to uzavreno[3] does not need to be
    // written to the folder.
    f.nacti(rekapitulaceMesicu(u.db(), 2024), rid);
    f.show();
    EXPECT_FALSE(f.znacka(2));
    EXPECT_TRUE(f.znacka(3));
    EXPECT_FALSE(f.znacka(5));
    EXPECT_FALSE(f.findChild<QPushButton *>(QStringLiteral("Button3"))->isEnabled());
    // The report is laid out without being printed, which is enough to count its pages.
    const report::Document d = f.statistika(1)->layout();
    EXPECT_EQ(d.pageCount(), 1);
}

} // namespace
