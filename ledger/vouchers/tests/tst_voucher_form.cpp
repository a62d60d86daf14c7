// The voucher window and the document print reached through the posting form's buttons.
#include "framework/testing/boxes.h"
#include "ledger/adresar/address_book.h"
#include "ledger/adresar/address_picker_form.h"
#include "ledger/journal/registers.h"
#include "ledger/posting/entry_grid.h"
#include "ledger/posting/posting_form.h"
#include "ledger/vouchers/cash_voucher_form.h"
#include "ledger/vouchers/cash_voucher_list_form.h"
#include "platform/ui/datagrid.h"
#include "ledger/vouchers/cash_vouchers.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include "../../posting/tests/pomoc.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace ledger;
using testing::Contains;

namespace {

// Drives the real posting form by keys and clicks. Modal windows do not run their own loop: a
// handler installed beforehand receives the dialog, works with it and returns its result to the
// form that opened it.
class PokladniDokladFormulare : public ::testing::Test {
protected:
    void SetUp() override
    {
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
        // The context replaces what the application would supply: the folder, the year, the title
        // line and the chart the typed accounts are looked up in.
        KontextUctovani k;
        k.ucetFolder = u.cesta();
        k.rok = 2024;
        k.hlavicka = QStringLiteral("Firma  |  2024  |  FIRMA24");
        // An entry is six digits of account, two of centre and 22 dots, 30 characters in all.
        for (const char *ucet : {"211000", "221000", "261000"})
            k.seznamy.osnova << QString::fromLatin1(ucet) + QStringLiteral("00") + QString(22, u'.'); // centre 0
        f = std::make_unique<TForm10>(k);
        f->show();
        // Key events and focus need a window that is shown and active.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        QApplication::setActiveWindow(f.get());
    }
    void TearDown() override
    {
        // The handler is global and refers to this fixture, so it must be removed before the
        // fixture goes away.
        ui::setDialogRunner({});
        f.reset();
        io::Clock::reset();
    }

    // March, document 41 and the lines typed cell by cell.
    void napis(const std::vector<QStringList> &radky)
    {
        auto *obdobi = f->findChild<QComboBox *>(QStringLiteral("scUcetniObdobi"));
        obdobi->setFocus();
        // The month is chosen by keys, so the form reacts as it does to a user.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(obdobi, Qt::Key_Down);
        auto *doklad = f->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        doklad->setFocus();
        doklad->selectAll();
        QTest::keyClicks(doklad, QStringLiteral("41"));
        QTest::keyClick(doklad, Qt::Key_Return);
        auto *grid = f->findChild<TMrizka *>(QStringLiteral("StringGrid1"));
        // Return in the number field has to lead into the grid; otherwise the keys below would go
        // to the wrong place. A failed assertion here leaves this helper, not the test that called
        // it.
        ASSERT_EQ(QApplication::focusWidget(), grid);
        // All fourteen columns are walked, since Return in a cell is what moves on. A list shorter
        // than that is fine: value() gives an empty string past its end, and the cell stays blank.
        for (const QStringList &radek : radky)
            for (int c = 0; c < 14; ++c) {
                QTest::keyClicks(grid, radek.value(c));
                QTest::keyClick(grid, Qt::Key_Return);
            }
    }
    // The form's own list of errors, used to explain a button that is unexpectedly disabled.
    std::string chyby() const
    {
        return f->findChild<QPlainTextEdit *>(QStringLiteral("scChyby"))->toPlainText().toStdString();
    }
    QPushButton *tlacitko(const char *jmeno) { return f->findChild<QPushButton *>(QString::fromLatin1(jmeno)); }
    // The namespace is needed in the call below, because this method hides the function of the
    // same name.
    std::vector<PokladniDoklad> pokladna()
    {
        return ledger::pokladna().select(u.db(), QStringLiteral("SELECT * FROM pokladna ORDER BY Pocitadlo"));
    }
    // Runs `obsluha` inside the next modal window instead of its loop.
    void vOkne(std::function<void(TForm123 &)> obsluha)
    {
        // The handler is kept by value, as it runs after this method has returned, when a button
        // is clicked.
        ui::setDialogRunner([this, obsluha](QDialog &d) {
            auto *okno = qobject_cast<TForm123 *>(&d);
            EXPECT_NE(okno, nullptr);
            d.show();
            QApplication::setActiveWindow(&d);
            // Read while the dialog is open, because the posting form shows its buttons again
            // afterwards.
            tlacitkaSkryta = f->findChild<QWidget *>(QStringLiteral("pnTlacitka"))->isHidden();
            if (okno)
                obsluha(*okno);
            // The form receives this as if the dialog had been run normally.
            return d.result();
        });
    }
    // The old text is selected first, so the typing replaces it instead of adding to it.
    static void napisDo(QDialog &d, const char *jmeno, const QString &text)
    {
        auto *e = d.findChild<QLineEdit *>(QString::fromLatin1(jmeno));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Labels and edit fields are read alike: a label is tried first, then an edit field of that
    // name.
    static QString text(QDialog &d, const char *jmeno)
    {
        if (auto *l = d.findChild<QLabel *>(QString::fromLatin1(jmeno)))
            return l->text();
        return d.findChild<QLineEdit *>(QString::fromLatin1(jmeno))->text();
    }

    pomoc::UcetniSlozka u; // 211 is the cash account
    zt::Boxes boxes;
    std::unique_ptr<TForm10> f;
    bool tlacitkaSkryta = false;
};

// Two debits of cash, 1000 and 100, become one voucher of 1100. The save is tried twice in the
// same window: once without the party and once complete.
TEST_F(PokladniDokladFormulare, ReceiptCompletedCheckedAndStored)
{
    napis({{"1000", "211", "", "", "", "221", "", "", "", "Vklad"}, {"100", "211", "", "", "", "261", "", "", "", "Prevod"}});
    ASSERT_TRUE(tlacitko("btPokladniDoklad")->isEnabled()) << chyby();
    // Set inside the handler. If the window never opened, none of the checks in it would run, and
    // this flag is what reveals that.
    bool otevreno = false;
    vOkne([&](TForm123 &o) {
        otevreno = true;
        EXPECT_EQ(text(o, "lbNadpis"), QStringLiteral("TISK  PŘÍJMOVÉHO  POKLADNÍHO  DOKLADU"));
        EXPECT_EQ(text(o, "lbKdo"), QStringLiteral("přijato  od:"));
        EXPECT_EQ(text(o, "lbCastka"), QStringLiteral("1100.00  Kč"));
        EXPECT_EQ(text(o, "edCislo"), QStringLiteral("41"));
        EXPECT_EQ(text(o, "edSlovy"), QStringLiteral("jedentisícjednostokorun "));
        EXPECT_EQ(text(o, "edUcel"), QStringLiteral("Prevod"));
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Firma  |  2024  |  FIRMA24"));
        // The refused save must show its message, put the cursor in the field concerned and leave
        // the window open for the rest of the handler.
        o.acUlozit->trigger();
        EXPECT_EQ(boxes.last(), QStringLiteral("Nezadali jste údaj  \"přijato  od:\" ."));
        EXPECT_EQ(QApplication::focusWidget(), o.findChild<QLineEdit *>(QStringLiteral("edStrana1")));
        EXPECT_TRUE(o.isVisible());
        napisDo(o, "edStrana1", QStringLiteral("Jan Novak"));
        // The date is typed with commas on purpose.
        napisDo(o, "edKde", QStringLiteral("V Praze dne 20,3,2024"));
        EXPECT_EQ(text(o, "edKde"), QStringLiteral("V Praze dne 20.3.2024")) << "commas become full stops";
        o.acUlozit->trigger();
        EXPECT_FALSE(o.isVisible());
    });
    tlacitko("btPokladniDoklad")->click();
    ASSERT_TRUE(otevreno);
    EXPECT_TRUE(tlacitkaSkryta) << "the posting form's buttons wait while the voucher is open";
    EXPECT_TRUE(tlacitko("btZapsat")->isVisible());
    // Read from the table, not from the window, to show what was really stored.
    const auto v = pokladna();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].PV, 1);
    EXPECT_EQ(v[0].Doklad, 41);
    EXPECT_EQ(v[0].Kcs, QStringLiteral("1100.00"));
    EXPECT_EQ(v[0].Od_koho_komu_1, QStringLiteral("Jan Novak"));
    EXPECT_EQ(v[0].Kde, QStringLiteral("V Praze dne 20.3.2024"));
    EXPECT_EQ(v[0].U2, QStringLiteral("      100.00   211/... - ..  ...     261/... - ..  ..."));
    EXPECT_TRUE(u.radky().empty()) << "the voucher writes nothing into the journal";
}

// Cash is credited here, so the voucher is an expense. Leaving the window asks whether to store
// it: No closes it without a row, and Yes goes through the same check as saving.
TEST_F(PokladniDokladFormulare, EscapeAsksAndAFailedCheckKeepsTheWindow)
{
    napis({{"500", "221", "", "", "", "211", "", "", "", "Odvod"}});
    const QString otazka = QStringLiteral("Zapsat větu do pokladny?");
    vOkne([&](TForm123 &o) {
        EXPECT_EQ(text(o, "lbKdo"), QStringLiteral("vyplaceno  komu:"));
        // The answer is set before the key, since the question is asked while the key is being
        // handled.
        boxes.no();
        QTest::keyClick(&o, Qt::Key_Escape);
        EXPECT_EQ(boxes.last(), otazka);
        EXPECT_FALSE(o.isVisible());
    });
    tlacitko("btPokladniDoklad")->click();
    EXPECT_TRUE(pokladna().empty());

    // The voucher was not stored the first time, so the same posting lines can open the window
    // again.
    vOkne([&](TForm123 &o) {
        boxes.yes();
        o.acZpet->trigger();
        EXPECT_EQ(boxes.last(), QStringLiteral("Nezadali jste údaj  \"vyplaceno  komu:\" ."));
        EXPECT_TRUE(o.isVisible());
        // The second party line alone is enough. The number, words and purpose are already filled
        // from the posting document.
        napisDo(o, "edStrana2", QStringLiteral("Praha"));
        napisDo(o, "edKde", QStringLiteral("Praha"));
        boxes.yes();
        o.acZpet->trigger();
        EXPECT_FALSE(o.isVisible());
    });
    tlacitko("btPokladniDoklad")->click();
    const auto v = pokladna();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].PV, 2);
    EXPECT_EQ(v[0].Od_koho_komu_2, QStringLiteral("Praha"));
}

// The button stays enabled for a document without cash; the refusal comes on the click, as a
// message.
TEST_F(PokladniDokladFormulare, DocumentWithoutCashIsRefused)
{
    napis({{"100", "261", "", "", "", "221"}});
    ASSERT_TRUE(tlacitko("btPokladniDoklad")->isEnabled());
    // Opening any window is a failure here, so the handler itself reports it.
    vOkne([](TForm123 &) { ADD_FAILURE() << "no voucher window"; });
    tlacitko("btPokladniDoklad")->click();
    EXPECT_EQ(boxes.last(), hlaskaBezPokladny());
    EXPECT_TRUE(tlacitko("btZapsat")->isVisible());
}

// The preview handler catches the report and keeps its layout, so the content can be read without
// a preview window.
TEST_F(PokladniDokladFormulare, WriteAndDocumentPreviewsTheRowsJustWritten)
{
    // An older row in the journal, with an account the new document does not use, to see that it
    // stays off the print.
    u.pridej(3, 2024, 1, 501, 5, 0);
    report::Document nahled;
    // The handler writes into a local variable, so the previous one is put back right after the
    // key has been handled.
    const auto predchozi = report::Report::setPreviewHandler([&](report::Report &r) { nahled = r.layout(); });
    napis({{"1000", "211", "", "", "", "221", "", "", "", "Vklad"}});
    ASSERT_TRUE(tlacitko("btZapsatDoklad")->isEnabled());
    // The key goes to whichever widget has the focus, as it would for a user, and not to the
    // button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    report::Report::setPreviewHandler(predchozi);
    // The older row and the two sides of the typed line.
    ASSERT_EQ(u.radky().size(), 3u);
    ASSERT_EQ(nahled.pageCount(), 1) << boxes.texts().join(u'|').toStdString();
    const QStringList t = nahled.texts(0);
    EXPECT_THAT(t, Contains(QStringLiteral("ÚČETNÍ DOKLAD č. 41")));
    EXPECT_THAT(t, Contains(QStringLiteral("211")));
    EXPECT_THAT(t, Contains(QStringLiteral("221")));
    EXPECT_FALSE(t.contains(QStringLiteral("501"))) << "an older journal row is not on the document";
    // One posting line gives two journal rows, and both carry its text.
    EXPECT_EQ(t.count(QStringLiteral("Vklad")), 2);
    // The form is ready for the next document: the number went from 41 to 42.
    EXPECT_EQ(f->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("42"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
}

// Without a preview window the print fails with its message; the document is written and cleared.
TEST_F(PokladniDokladFormulare, AFailedPrintLeavesTheWriteDone)
{
    // An empty handler makes the preview fail, and that happens after the journal has been
    // written.
    const auto predchozi = report::Report::setPreviewHandler({});
    napis({{"1000", "211", "", "", "", "221", "", "", "", "Vklad"}});
    tlacitko("btZapsatDoklad")->click();
    report::Report::setPreviewHandler(predchozi);
    // The failed print must not take back the rows, or show more than its one message.
    EXPECT_EQ(u.radky().size(), 2u);
    EXPECT_EQ(boxes.texts(), QStringList{report::Report::noPreviewText()});
    EXPECT_EQ(f->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("42"));
    // With the lines cleared there is nothing left to write, so the same document cannot be posted
    // twice.
    EXPECT_FALSE(tlacitko("btZapsat")->isEnabled());
}

// The picked address has four lines and a postal code, while the voucher has two party lines, so
// the parts are joined.
TEST_F(PokladniDokladFormulare, AddressBookFillsBothPartyLines)
{
    zaloz_adresy(u.db());
    Adresa a;
    a.Cislo = 7;
    a.Radek1 = QStringLiteral("Pila");
    a.Radek2 = QStringLiteral("Horní s.r.o.");
    a.Radek3 = QStringLiteral("Lesní 5");
    a.Radek4 = QStringLiteral("Dolní Lhota");
    a.Psc = QStringLiteral("123 45");
    adresy().insert(u.db(), a);
    // Used directly, without the posting form opening it, so the dialog handler is free for the
    // address picker.
    TForm123 okno(f.get());
    okno.load({u.cesta(), 2024, {}, {21, 12, 0}}, {});
    // Accepts the picker as it opens. The table holds a single address, so that is the one picked.
    ui::setDialogRunner([](QDialog &d) {
        EXPECT_NE(qobject_cast<TForm138 *>(&d), nullptr);
        d.show();
        d.accept();
        return d.result();
    });
    okno.acAdresar->trigger();
    // The first three address lines make the first party line; the postal code and the fourth make
    // the second.
    EXPECT_EQ(text(okno, "edStrana1"), QStringLiteral("Pila Horní s.r.o., Lesní 5"));
    EXPECT_EQ(text(okno, "edStrana2"), QStringLiteral("123 45 Dolní Lhota"));

    // The picker now ends as cancelled without being shown.
    ui::setDialogRunner([](QDialog &) { return int(QDialog::Rejected); });
    napisDo(okno, "edStrana1", QStringLiteral("Jiny"));
    okno.acAdresar->trigger();
    EXPECT_EQ(text(okno, "edStrana1"), QStringLiteral("Jiny")) << "a cancelled pick changes nothing";
}

// The register keeps its row across orders, asks before a delete and disables both commands
// once it is empty.
TEST_F(PokladniDokladFormulare, RegisterOrdersAndDeletes)
{
    // Stored with the higher number first, so the unsorted order and the order by number differ.
    for (const auto &[cislo, adresa] : {std::pair{5, "Beta"}, {3, "Alfa"}}) {
        PokladniDoklad v;
        v.Doklad = cislo;
        v.Od_koho_komu_1 = QString::fromLatin1(adresa);
        ASSERT_TRUE(Zapis_vetu_pokladny(u.db(), v).ok());
    }
    TForm125 seznam(f.get());
    seznam.otevri(u.cesta(), QStringLiteral("Firma"));
    seznam.show();
    ASSERT_EQ(seznam.DBGrid1->rowCount(), 2);
    EXPECT_EQ(seznam.DBGrid1->value(0, QStringLiteral("Doklad")).toInt(), 5) << "unsorted first";
    // Voucher 5 is made current before the order changes. Sorting puts voucher 3 above it, and the
    // selection must move with the voucher to row 1.
    seznam.DBGrid1->setCurrentRow(0);
    seznam.cbTrideni->setCurrentText(QStringLiteral("doklad"));
    EXPECT_EQ(seznam.DBGrid1->value(0, QStringLiteral("Doklad")).toInt(), 3);
    EXPECT_EQ(seznam.DBGrid1->currentRow(), 1) << "still on voucher 5";

    // No keeps both rows.
    boxes.no();
    seznam.acSmazat->trigger();
    EXPECT_EQ(boxes.last(), QStringLiteral("Opravdu chcete vypustit označenou adresu?"));
    EXPECT_EQ(seznam.DBGrid1->rowCount(), 2);
    boxes.yes();
    seznam.acSmazat->trigger();
    ASSERT_EQ(seznam.DBGrid1->rowCount(), 1);
    // The current row was voucher 5, so voucher 3 is the one that stays.
    EXPECT_EQ(seznam.DBGrid1->value(0, QStringLiteral("Doklad")).toInt(), 3);
    boxes.yes();
    seznam.acSmazat->trigger();
    // The table is asked as well as the grid, so the deletion is known to have reached the data.
    EXPECT_EQ(u.db().rowCount(tabulkaPokladny()), 0);
    EXPECT_FALSE(seznam.acOpravit->isEnabled());
    EXPECT_FALSE(seznam.acSmazat->isEnabled());
}

} // namespace
