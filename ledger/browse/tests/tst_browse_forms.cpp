/*
 * Drives the journal browse and the record editor against a temporary company folder, without a
 * user. Message boxes are answered and collected in hlasky, and a dialog runner takes the place of
 * the modal loop: it hands an opened editor to the test's vEditoru and then returns the dialog's
 * result. A test therefore adds rows, shows the browse, sets vEditoru, triggers acUpravit and
 * checks both the grid and the stored rows. Controls are found by object name, so renaming one in
 * a form breaks these tests.
 */
#include "framework/store/value_store.h"
#include "ledger/browse/journal_browse_form.h"
#include "ledger/browse/record_editor_form.h"
#include "ledger/posting/document_writer.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "slozka.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

class Prohlizeni : public ::testing::Test {
protected:
    // The values and the account table have to be in place before a test builds its form. The
    // previous box answerer and dialog runner are kept so that TearDown can put them back; both
    // lambdas capture this fixture and must not outlive it.
    void SetUp() override
    {
        framework::Hodnoty(u.cesta()).zaloz();
        zaloz_osnovu(u.db());
        for (int su : {211, 221})
            u.db().exec(QStringLiteral("INSERT INTO Osnova (Su, Au, St1, Nazev) VALUES (:su, 0, 0, 'Účet')"),
                        {{QStringLiteral(":su"), su}});
        m_boxy = ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            hlasky << r.text;
            return QMessageBox::Ok;
        });
        m_beh = ui::setDialogRunner([this](QDialog &d) {
            auto *editor = qobject_cast<TForm14 *>(&d);
            // Any dialog other than the editor is closed at once with 0, the value of
            // QDialog::Rejected, and is not counted.
            if (!editor)
                return 0;
            ++otevrenoEditoru;
            if (vEditoru)
                vEditoru(*editor);
            return d.result();
        });
    }
    void TearDown() override
    {
        ui::setBoxAnswerer(m_boxy);
        ui::setDialogRunner(m_beh);
    }

    template <class T>
    static T *prvek(QWidget &f, const char *jmeno)
    {
        // A missing control is reported by its name here, before the caller goes on to use the
        // null pointer.
        T *w = f.findChild<T *>(QString::fromLatin1(jmeno));
        EXPECT_NE(w, nullptr) << jmeno;
        return w;
    }
    static QAction *upravit(TForm13 &f) { return prvek<QAction>(f, "acUpravit"); }
    static ui::DataGrid *mrizka(TForm13 &f) { return prvek<ui::DataGrid>(f, "DBGrid1"); }
    // Reads the counters from the grid rather than the table, so a comparison checks the order the
    // user sees.
    static QStringList pocitadla(TForm13 &f)
    {
        QStringList p;
        for (int r = 0; r < mrizka(f)->rowCount(); ++r)
            p << mrizka(f)->value(r, QStringLiteral("Pocitadlo")).toString();
        return p;
    }

    bt::Slozka u;
    QStringList hlasky;
    int otevrenoEditoru = 0;
    // Runs while the editor is being opened, so it must be set before acUpravit is triggered. Left
    // empty, the editor is still counted but nothing is done in it.
    std::function<void(TForm14 &)> vEditoru;

private:
    ui::BoxAnswerer m_boxy;
    ui::DialogRunner m_beh;
};

TEST_F(Prohlizeni, EmptyJournalCountsZeroAndFollowsTheOpeningState)
{
    // With no row to judge by, the state of month 0 decides whether editing is enabled. The first
    // pass leaves it open, the second closes it in the same folder.
    for (bool uzavrenyStav : {false, true}) {
        SCOPED_TRACE(uzavrenyStav);
        if (uzavrenyStav)
            u.uzavri(0);
        TForm13 f(u.firma());
        f.show();
        EXPECT_EQ(prvek<QLabel>(f, "lbPocetZaznamu")->text(), QStringLiteral("0 záznamů"));
        EXPECT_EQ(upravit(f)->isEnabled(), !uzavrenyStav);
        EXPECT_TRUE(prvek<QPushButton>(f, "Button1")->isVisible());
    }
}

TEST_F(Prohlizeni, FromTheMainMenuThereIsNoUpravit)
{
    u.pridej(bt::radek(4, 211, 100, 0));
    TForm13 f(u.firma());
    f.setUpravitViditelne(false);
    f.show();
    EXPECT_FALSE(prvek<QPushButton>(f, "Button1")->isVisible());
    EXPECT_FALSE(upravit(f)->isEnabled());
    // Double-clicking is a second way into the editor, so it is called directly to prove that
    // hiding the button closes this way as well.
    f.DBGrid1DblClick();
    EXPECT_EQ(otevrenoEditoru, 0);
}

TEST_F(Prohlizeni, ClosedMonthDisablesUpravitOtherYearsFollowTheOpeningState)
{
    u.pridej(bt::radek(3, 211, 100, 0));
    // May 2023 lies outside the open year 2024, so the closed months of 2024 do not apply to it;
    // month 0 decides instead. Row 0 is March, row 1 this one and row 2 April.
    UcetniZaznam loni = bt::radek(5, 211, 50, 0);
    loni.Rok_zuctovani = 2023;
    u.pridej(loni);
    u.pridej(bt::radek(4, 211, 20, 0));
    u.uzavri(3);
    TForm13 f(u.firma());
    f.show();
    // The grid opens on the highest counter.
    EXPECT_EQ(mrizka(f)->currentRow(), 2);
    EXPECT_TRUE(upravit(f)->isEnabled());
    mrizka(f)->setCurrentRow(0);
    EXPECT_FALSE(upravit(f)->isEnabled());
    f.DBGrid1DblClick();
    EXPECT_EQ(otevrenoEditoru, 0);
    mrizka(f)->setCurrentRow(1);
    EXPECT_TRUE(upravit(f)->isEnabled());

    // The browse is hidden and shown again after the opening state is closed, and then last year's
    // row can no longer be edited.
    u.uzavri(0);
    f.hide();
    f.show();
    mrizka(f)->setCurrentRow(1);
    EXPECT_FALSE(upravit(f)->isEnabled());
    f.DBGrid1DblClick();
    EXPECT_EQ(otevrenoEditoru, 0);
}

TEST_F(Prohlizeni, SortChoiceOrdersByItsIndexAndShowingResetsIt)
{
    auto z = [](int su, int st, int rok, int mesic, int doklad) {
        UcetniZaznam r = bt::radek(mesic, su, 1, 0);
        r.St = st;
        r.Rok_zuctovani = rok;
        r.Doklad = doklad;
        return r;
    };
    u.pridej(z(501, 1, 2024, 3, 5));
    u.pridej(z(211, 0, 2024, 4, 1));
    u.pridej(z(501, 1, 2024, 2, 9));
    u.pridej(z(211, 0, 2024, 4, 0));
    u.pridej(z(311, 0, 2023, 12, 3));
    TForm13 f(u.firma());
    f.show();
    auto *combo = prvek<QComboBox>(f, "ComboBox1");
    ASSERT_EQ(combo->count(), 11);
    combo->setCurrentIndex(combo->findText(QStringLiteral("SU-AU-stř-měs-dokl")));
    f.ComboBox1Change();
    // Account 211 comes first, where document 0 (counter 4) precedes document 1 (counter 2). Then
    // comes 311 (5), and last 501, where month 2 (3) precedes month 3 (1).
    EXPECT_EQ(pocitadla(f), (QStringList{"4", "2", "5", "3", "1"}));
    EXPECT_EQ(f.Table1().index(), QStringLiteral("By_Tr4"));
    // The cursor follows the grid: search, filter and editor see the row the user sees.
    mrizka(f)->setCurrentRow(1);
    EXPECT_EQ(f.Table1().value(QStringLiteral("Pocitadlo")).toInt(), 2);
    f.hide();
    f.show();
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(pocitadla(f), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST_F(Prohlizeni, ShowingAgainCountsRowsAppendedMeanwhile)
{
    TForm13 f(u.firma());
    f.show();
    f.hide();
    u.pridej(bt::radek(4, 211, 100, 0));
    u.pridej(bt::radek(4, 221, 0, 100));
    f.show();
    EXPECT_EQ(prvek<QLabel>(f, "lbPocetZaznamu")->text(), QStringLiteral("2 záznamů"));
    EXPECT_EQ(mrizka(f)->rowCount(), 2);
    // The form was first shown over an empty journal; on the second showing the cursor lands on
    // the newer of the two rows, index 1.
    EXPECT_EQ(mrizka(f)->currentRow(), 1);
}

TEST_F(Prohlizeni, EditorSavesTheTypedRowAndNoOther)
{
    u.pridej(bt::radek(4, 211, 100, 0, QStringLiteral("Vklad")));
    u.pridej(bt::radek(4, 221, 0, 100, QStringLiteral("Vklad")));
    // A snapshot taken before the edit, to prove that the row not being edited keeps all its
    // values.
    const std::vector<UcetniZaznam> pred = u.radky();
    TForm13 f(u.firma());
    f.show();
    vEditoru = [&](TForm14 &e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Pila  |  2024  |  FIRMA24"));
        EXPECT_EQ(prvek<QLineEdit>(e, "Kcs_Dal")->text(), QStringLiteral("100,00"));
        prvek<QLineEdit>(e, "Text")->setText(QStringLiteral("Opraveno"));
        // Typed with a decimal comma and one decimal place; it must be stored as 150.5, and Kcs
        // must follow the changed credit.
        prvek<QLineEdit>(e, "Kcs_Dal")->setText(QStringLiteral("150,5"));
        EXPECT_EQ(prvek<QPlainTextEdit>(e, "scChyby")->toPlainText(), QString());
        prvek<QAction>(e, "acUlozit")->trigger();
    };
    upravit(f)->trigger();
    EXPECT_EQ(otevrenoEditoru, 1);
    EXPECT_EQ(hlasky, QStringList());
    const std::vector<UcetniZaznam> po = u.radky();
    ASSERT_EQ(po.size(), 2u);
    EXPECT_EQ(po[0].hodnoty(), pred[0].hodnoty());
    EXPECT_EQ(po[1].Text, QStringLiteral("Opraveno"));
    EXPECT_EQ(po[1].Kcs_Dal, 150.5);
    EXPECT_EQ(po[1].Kcs, 150.5);
    EXPECT_EQ(mrizka(f)->currentRow(), 1);
    EXPECT_EQ(mrizka(f)->value(1, QStringLiteral("Text")).toString(), QStringLiteral("Opraveno"));
}

TEST_F(Prohlizeni, EditorBlocksFaultsAndAMonthClosedMeanwhile)
{
    u.pridej(bt::radek(4, 211, 100, 0, QStringLiteral("Vklad")));
    const std::vector<UcetniZaznam> pred = u.radky();
    TForm13 f(u.firma());
    f.show();
    vEditoru = [&](TForm14 &e) {
        // The row already has 100 on the debit side, so a credit of 5 puts amounts on both sides.
        prvek<QLineEdit>(e, "Kcs_Dal")->setText(QStringLiteral("5"));
        EXPECT_EQ(prvek<QPlainTextEdit>(e, "scChyby")->toPlainText(), QStringLiteral("Koruny nemohou být MD i Dal."));
        EXPECT_FALSE(prvek<QPushButton>(e, "btUlozit")->isEnabled());
        // Triggers the action itself, going past the disabled button, to show that saving is
        // refused there too.
        prvek<QAction>(e, "acUlozit")->trigger();
        prvek<QLineEdit>(e, "Kcs_Dal")->setText(QStringLiteral("0"));
        prvek<QLineEdit>(e, "Text")->setText(QStringLiteral("Opraveno"));
        EXPECT_TRUE(prvek<QPushButton>(e, "btUlozit")->isEnabled());
        // The month is closed after the row was loaded and while its boxes hold no fault, so the
        // refusal has to come from a check made at saving.
        u.uzavri(4);
        prvek<QAction>(e, "acUlozit")->trigger();
        EXPECT_FALSE(e.result() == QDialog::Accepted);
        EXPECT_EQ(prvek<QPlainTextEdit>(e, "scChyby")->toPlainText(), QStringLiteral("POZOR: měsíc 4 je již uzavřený !!!"));
        prvek<QAction>(e, "acStorno")->trigger();
    };
    upravit(f)->trigger();
    // Exactly one message: the attempt with the faulty amounts showed no box, the one into the
    // closed month did.
    EXPECT_EQ(hlasky, QStringList{hlaskaUzavrenoZapis()});
    EXPECT_EQ(u.radky().front().hodnoty(), pred.front().hodnoty());
}

TEST_F(Prohlizeni, EditorFillsAnEmptyAddressFromTheAddressBook)
{
    u.db().exec(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Radek2, Radek3, Radek4) VALUES (123, 'Partner', 'Ulice', 'Město', '')"));
    u.pridej(bt::radek(4, 211, 100, 0));
    TForm13 f(u.firma());
    f.show();
    vEditoru = [&](TForm14 &e) {
        prvek<QLineEdit>(e, "DBEdit16")->setText(QStringLiteral("123"));
        // The runner does not show the editor, so no focus change would call this; the test does
        // it by hand.
        e.DBEdit16Exit();
        EXPECT_EQ(prvek<QLineEdit>(e, "A1")->text(), QStringLiteral("Partner"));
        EXPECT_EQ(prvek<QLineEdit>(e, "A3")->text(), QStringLiteral("Město"));
        // Clicking the label undoes the choice: the number goes back to 0 and the address is
        // emptied.
        e.Label19Click();
        EXPECT_EQ(prvek<QLineEdit>(e, "DBEdit16")->text(), QStringLiteral("0"));
        EXPECT_EQ(prvek<QLineEdit>(e, "A1")->text(), QString());
    };
    upravit(f)->trigger();
    EXPECT_EQ(otevrenoEditoru, 1);
}

} // namespace
