/*
 * Runs the journal browse window TForm13 and the search, filter and result dialogs it opens, with
 * nobody at the keyboard. The fixture swaps the box answerer, the dialog runner and the report
 * preview handler, so each dialog goes to a callback of the running test, message texts gather in
 * hlasky and previewed layouts in nahledy. A test fills the journal, shows the window, sets its
 * callbacks and then clicks a button; the callback runs inside that click, so it must be assigned
 * beforehand and its results can be checked straight after.
 */
#include "ledger/browse/filter_result_form.h"
#include "ledger/browse/journal_browse_form.h"
#include "ledger/browse/journal_filter_form.h"
#include "ledger/browse/journal_search_form.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "slozka.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// The callbacks start empty and may stay so: a dialog without one is passed over and ends with the
// result it already had.
class HledaniAFiltr : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_boxy = ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            hlasky << r.text;
            return QMessageBox::Ok;
        });
        // Takes the place of running the dialog modally. The callback presses the dialog's own
        // buttons, and the result those clicks leave is handed back as if a user had closed it.
        m_beh = ui::setDialogRunner([this](QDialog &d) {
            if (auto *h = qobject_cast<TForm41 *>(&d); h && vHledani)
                vHledani(*h);
            if (auto *f = qobject_cast<TForm42 *>(&d); f && veFiltru)
                veFiltru(*f);
            if (auto *v = qobject_cast<TForm43 *>(&d); v && veVysledku)
                veVysledku(*v);
            return d.result();
        });
        m_nahled = report::Report::setPreviewHandler([this](report::Report &r) { nahledy.push_back(r.layout()); });
    }
    void TearDown() override
    {
        // The installed handlers capture this fixture, so the previous ones go back before it is
        // destroyed; otherwise a later dialog would call into a dead object.
        ui::setBoxAnswerer(m_boxy);
        ui::setDialogRunner(m_beh);
        report::Report::setPreviewHandler(m_nahled);
    }
    // Finds a child widget by object name at any depth. EXPECT_NE does not stop the test, so a
    // wrong name is logged first and the null pointer then reaches the caller, which dereferences
    // it.
    template <class T>
    static T *prvek(QWidget &f, const QString &jmeno)
    {
        T *w = f.findChild<T *>(jmeno);
        EXPECT_NE(w, nullptr) << jmeno.toStdString();
        return w;
    }
    static ui::DataGrid *mrizka(QWidget &f) { return prvek<ui::DataGrid>(f, QStringLiteral("DBGrid1")); }
    static QString pocitadlo(TForm13 &f)
    {
        // Tests identify the current record by its serial number and not by its row index, which
        // counts from 0: row 7 of a freshly filled journal holds serial 8.
        return mrizka(f)->value(mrizka(f)->currentRow(), QStringLiteral("Pocitadlo")).toString();
    }

    bt::Slozka u;
    QStringList hlasky;
    // Kept by value, so a layout can still be read once the dialog that printed it has closed.
    std::vector<report::Document> nahledy;
    std::function<void(TForm41 &)> vHledani;
    std::function<void(TForm42 &)> veFiltru;
    std::function<void(TForm43 &)> veVysledku;

private:
    ui::BoxAnswerer m_boxy;
    ui::DialogRunner m_beh;
    report::Report::PreviewHandler m_nahled;
};

TEST_F(HledaniAFiltr, SearchMovesTheBrowseRowOrReportsAndStays)
{
    u.pridej(bt::radek(1, 311, 100, 0, QStringLiteral("FAKTURA 12")));
    u.pridej(bt::radek(2, 321, 0, 50, QStringLiteral("úhrada")));
    u.pridej(bt::radek(3, 311, 100.0004, 0, QStringLiteral("faktura 13")));
    TForm13 f(u.firma());
    f.show();
    // Row index 1 is record 2, so a forward search from the cursor has to pass over record 1 and
    // stop at record 3.
    mrizka(f)->setCurrentRow(1);
    bool prekreslovani = true;
    vHledani = [&](TForm41 &h) {
        EXPECT_EQ(h.windowTitle(), u.firma().hlavicka);
        // Nothing has been entered yet, so the button must be off. The typed text has to enable
        // it, because click() does nothing on a disabled button.
        EXPECT_FALSE(prvek<QPushButton>(h, QStringLiteral("Button2"))->isEnabled());
        QTest::keyClicks(prvek<QLineEdit>(h, QStringLiteral("Edit13")), QStringLiteral("faktura"));
        prvek<QRadioButton>(h, QStringLiteral("rbOdKurzoru"))->setChecked(true);
        prvek<QPushButton>(h, QStringLiteral("Button2"))->click();
        // Read while the dialog callback is still running, to show that the search has already
        // switched grid repainting back on and does not leave that to the closing of the dialog.
        prekreslovani = mrizka(f)->updatesEnabled();
    };
    prvek<QPushButton>(f, QStringLiteral("Button2"))->click();
    EXPECT_EQ(pocitadlo(f), QStringLiteral("3"));
    EXPECT_TRUE(prekreslovani);
    EXPECT_TRUE(hlasky.isEmpty());
    // The entries stay; from the last row nothing more is found and the row stays.
    vHledani = [&](TForm41 &h) {
        EXPECT_EQ(h.collect().text, QStringLiteral("faktura"));
        prvek<QPushButton>(h, QStringLiteral("Button2"))->click();
    };
    prvek<QPushButton>(f, QStringLiteral("Button2"))->click();
    EXPECT_EQ(hlasky, QStringList{QStringLiteral("Nebyla nalezena žádná položka.")});
    EXPECT_EQ(pocitadlo(f), QStringLiteral("3"));
    EXPECT_TRUE(mrizka(f)->updatesEnabled());
    // Typing a serial number searches from the start; keys the box refuses do not arrive.
    vHledani = [&](TForm41 &h) {
        // Clears the text kept from the previous search, so that only the serial number decides
        // the match.
        h.load({});
        // The cursor stands on record 3, so record 2 can be reached only from the start. Choosing
        // the cursor option first proves that typing in Edit1 switches the choice over.
        prvek<QRadioButton>(h, QStringLiteral("rbOdKurzoru"))->setChecked(true);
        QTest::keyClicks(prvek<QLineEdit>(h, QStringLiteral("Edit1")), QStringLiteral("2x"));
        EXPECT_EQ(prvek<QLineEdit>(h, QStringLiteral("Edit1"))->text(), QStringLiteral("2"));
        EXPECT_TRUE(prvek<QRadioButton>(h, QStringLiteral("rbOdZacatku"))->isChecked());
        prvek<QPushButton>(h, QStringLiteral("Button2"))->click();
    };
    prvek<QPushButton>(f, QStringLiteral("Button2"))->click();
    EXPECT_EQ(pocitadlo(f), QStringLiteral("2"));
}

TEST_F(HledaniAFiltr, FilterShowsTheSelectionPrintsItAndDropsTheWorkTable)
{
    u.pridej(bt::radek(1, 311, 100, 0, QStringLiteral("Faktura")));
    // Of the four rows two must pass the range 311 to 311: the first one and this one, whose Au of
    // 999 sits exactly on the upper end 311/999. The 321 row lies outside the range, and the last
    // row, with 0 as its first argument, is not expected either.
    UcetniZaznam a = bt::radek(2, 311, 0, 40);
    a.Au = 999;
    u.pridej(a);
    u.pridej(bt::radek(2, 321, 0, 60));
    u.pridej(bt::radek(0, 311, 5, 0));
    TForm13 f(u.firma());
    f.show();
    mrizka(f)->setCurrentRow(2);
    // Starts at -1 so that a result dialog that never opens fails the row count check.
    int radku = -1;
    QString omezeniText, titulek, tabulka;
    veFiltru = [&](TForm42 &filtr) {
        EXPECT_EQ(filtr.windowTitle(), QStringLiteral("Filtr položek - ") + u.firma().hlavicka);
        QTest::keyClicks(prvek<QLineEdit>(filtr, QStringLiteral("Od5")), QStringLiteral("311"));
        QTest::keyClicks(prvek<QLineEdit>(filtr, QStringLiteral("Do5")), QStringLiteral("311"));
        prvek<QPushButton>(filtr, QStringLiteral("Button2"))->click();
        // isVisibleTo asks whether the button would show if the dialog did, so the answer does not
        // depend on the dialog being on screen.
        EXPECT_FALSE(prvek<QPushButton>(filtr, QStringLiteral("Button1"))->isVisibleTo(&filtr));
    };
    veVysledku = [&](TForm43 &v) {
        radku = mrizka(v)->rowCount();
        titulek = prvek<QLabel>(v, QStringLiteral("Label1"))->text();
        omezeniText = prvek<QLabel>(v, QStringLiteral("Label2"))->text();
        tabulka = v.tabulka();
        // While the result is open its work table is the one table listed under F; after the click
        // on Button3 returns, the same list must be empty.
        EXPECT_EQ(u.tabulky(QStringLiteral("F")), QStringList{tabulka});
        prvek<QPushButton>(v, QStringLiteral("Button2"))->click();
    };
    prvek<QPushButton>(f, QStringLiteral("Button3"))->click();
    EXPECT_EQ(radku, 2);
    EXPECT_EQ(titulek, QStringLiteral("VÝBĚR  Z  POLOŽEK  (běžný  rok)"));
    EXPECT_EQ(omezeniText, QStringLiteral("OMEZENÍ: účet: 311/000 - 311/999   "));
    // ASSERT stops the test here, since the next line would otherwise index an empty vector.
    ASSERT_EQ(nahledy.size(), 1u);
    const QString text = nahledy[0].allText();
    EXPECT_TRUE(text.contains(QStringLiteral("OMEZENÍ: účet: 311/000 - 311/999")));
    EXPECT_TRUE(text.contains(QStringLiteral("100.00 MD")));
    EXPECT_TRUE(text.contains(QStringLiteral("40.00 D")));
    EXPECT_TRUE(u.tabulky(QStringLiteral("F")).isEmpty());
    // The browse window stood on row index 2, serial 3, and filtering must not move it.
    EXPECT_EQ(pocitadlo(f), QStringLiteral("3"));
}

TEST_F(HledaniAFiltr, InterruptedFilterShowsNothingAndLeavesNoTable)
{
    {
        db::Transaction tx(u.db());
        for (int i = 0; i < 60; ++i)
            u.pridej(bt::radek(1, 311, i, 0));
        tx.commit();
    }
    TForm13 f(u.firma());
    f.show();
    mrizka(f)->setCurrentRow(7);
    bool vysledekUkazan = false;
    veVysledku = [&](TForm43 &) { vysledekUkazan = true; };
    veFiltru = [&](TForm42 &filtr) {
        // "Přerušit" pressed while the scan lets events through.
        QMetaObject::invokeMethod(prvek<QPushButton>(filtr, QStringLiteral("Button1")), "click", Qt::QueuedConnection);
        prvek<QPushButton>(filtr, QStringLiteral("Button2"))->click();
        // After an interruption the start button must be usable again for another attempt.
        EXPECT_TRUE(prvek<QPushButton>(filtr, QStringLiteral("Button2"))->isEnabled());
    };
    prvek<QPushButton>(f, QStringLiteral("Button3"))->click();
    EXPECT_FALSE(vysledekUkazan);
    EXPECT_TRUE(u.tabulky(QStringLiteral("F")).isEmpty());
    EXPECT_EQ(pocitadlo(f), QStringLiteral("8"));
    EXPECT_TRUE(mrizka(f)->updatesEnabled());
}

} // namespace
