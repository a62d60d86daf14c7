/*
 * Drives the limits window and the two browsers it opens, for movements and for cards, without a
 * user. A replacement dialog runner hands each dialog to a callback set by the test, so the clicks
 * happen inside the nested call: the limits window opens, its callback presses a button, and the
 * browser opened by that press reaches its own callback before the press returns. Message boxes
 * are caught and answered from a prepared queue. The tests then check how often browsers opened,
 * what the database holds and that no work table remains.
 */
#include "livestock/browse/browse_forms.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "livestock/data/tests/movementfixture.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace livestock;

namespace {

class OknaProhlizeni : public zvp::Zvirata {
protected:
    StavZvirat stav;
    zt::Boxes boxes;
    ui::DialogRunner predchozi;
    // A test sets the callbacks it expects before calling spust. A dialog whose callback was left
    // empty makes std::function throw, so an unexpected browser does not go unnoticed.
    std::function<void(TForm18 &)> naPohyby;
    std::function<void(TForm19 &)> naKarty;
    std::function<void(TForm17 &)> naVyber;
    int pohybyUkazany = 0, kartyUkazany = 0;

    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2026;
        stav.rid_zvir.pohyb_prirustku = 30;
        stav.rid_zvir.pohyb_povyseni = 31;
        // The counter goes up before the callback runs, so a callback can tell by it which opening
        // it is in: 1 means the first. The 0 returned is QDialog::Rejected, as if the dialog had
        // been closed without accepting.
        predchozi = ui::setDialogRunner([this](QDialog &d) {
            if (auto *f = dynamic_cast<TForm18 *>(&d)) {
                ++pohybyUkazany;
                naPohyby(*f);
            } else if (auto *f = dynamic_cast<TForm19 *>(&d)) {
                ++kartyUkazany;
                naKarty(*f);
            } else if (auto *f = dynamic_cast<TForm17 *>(&d)) {
                naVyber(*f);
            }
            return 0;
        });
    }
    // The runner captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { ui::setDialogRunner(predchozi); }

    // Children are looked up by object name, which makes the names in the forms part of what these
    // tests depend on.
    template <typename T>
    static T *dite(QWidget &w, const char *jmeno)
    {
        T *c = w.findChild<T *>(QLatin1String(jmeno));
        EXPECT_NE(c, nullptr) << jmeno;
        return c;
    }
    void zadej(TForm17 &f, const char *box, const QString &text) { dite<framework::TklEdit>(f, box)->setText(text); }
    void spust()
    {
        // Tests add their categories after SetUp, so the code lists can be read only now. The
        // window is local and is gone when spust returns, which lets the tests check for leftover
        // work tables right after.
        stav.ciselniky.nacti(zvirata);
        TForm17 okno;
        okno.otevri(stav);
    }
    QStringList pracovniTabulky()
    {
        QStringList t;
        // Work tables are named by P or K followed by digits alone, so permanent tables such as
        // Pohyby do not match.
        for (const QString &n : zvirata.tables())
            if (QRegularExpression(QStringLiteral("^[PK][0-9]+$")).match(n).hasMatch())
                t << n;
        return t;
    }
};

// The cursor has to land in the box at fault: Edit1 for 5 to 3, Edit2 for an empty lower month
// with 13 above it.
TEST_F(OknaProhlizeni, MonthCheckStopsBeforeAnythingIsBuilt)
{
    naVyber = [&](TForm17 &f) {
        zadej(f, "Edit1", QStringLiteral("5"));
        zadej(f, "Edit2", QStringLiteral("3"));
        dite<QPushButton>(f, "Button3")->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Účetní období Od nemůže být větší než účetní období Do."));
        EXPECT_EQ(f.focusWidget(), dite<QWidget>(f, "Edit1"));
        zadej(f, "Edit1", {});
        zadej(f, "Edit2", QStringLiteral("13"));
        dite<QPushButton>(f, "Button3")->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Měsíc musí být v intervalu 1 až 12."));
        EXPECT_EQ(f.focusWidget(), dite<QWidget>(f, "Edit2"));
    };
    spust();
    EXPECT_EQ(pohybyUkazany, 0);
    EXPECT_TRUE(pracovniTabulky().isEmpty());
}

TEST_F(OknaProhlizeni, BrowserSortsGuardsAndRemovesTheLastRow)
{
    kategorie(101, 1);
    hromadny(101, 1, 5, 0, 500, 2);
    hromadny(101, 1, 3, 0, 300, 3, 48);
    hromadny(101, 1, 2, 0, 200, 4);
    // Rows with document 0 are not listed, so each row gets its own counter as document. The
    // counter also ends the write stamp, which keeps the stamps distinct and rising.
    zvirata.exec(QStringLiteral("UPDATE Zvi_hrom SET Doklad = Pocitadlo, Datum_Zapisu = '26010100000' || Pocitadlo"));
    int kolo = 0;
    // Runs twice, once per press of Button3. The first round removes the last row; the second
    // opens with month 1 typed and two rows left.
    naPohyby = [&](TForm18 &f) {
        ui::DataGrid *g = f.mrizka();
        auto *smazat = dite<QPushButton>(f, "Button2");
        auto *trideni = dite<QComboBox>(f, "ComboBox1");
        if (kolo++ == 0) {
            EXPECT_EQ(dite<QLabel>(f, "Label11")->text(), QStringLiteral("bez omezení"));
            ASSERT_EQ(g->rowCount(), 3);
            EXPECT_EQ(g->currentRow(), 2);
            EXPECT_EQ(dite<QLabel>(f, "lbTyp")->text(), QStringLiteral("Hromadná evidence"));
            EXPECT_TRUE(smazat->isEnabled());
            trideni->setCurrentIndex(1);
            f.ComboBox1Change();
            EXPECT_FALSE(smazat->isEnabled());
            trideni->setCurrentIndex(0);
            f.ComboBox1Change();
            EXPECT_TRUE(smazat->isEnabled());
            // On the transfer row the removal is refused.
            g->setCurrentRow(1);
            f.Button2Click();
            EXPECT_EQ(boxes.last(), QStringLiteral("U převodu (přesunu) musíte vypouštět od věty 99 (98)."));
            // The removal covers the rows from the cursor to the end, so on row 2 of 0 to 2 it
            // takes just one. The answer must be queued before the click, because the question
            // comes up inside it.
            g->setCurrentRow(2);
            boxes.yes();
            smazat->click();
            EXPECT_TRUE(boxes.saw(QStringLiteral("Opravdu chcete vypustit poslední položku?")));
            EXPECT_EQ(boxes.last(), QStringLiteral("Bylo smazáno posledních 1 položek."));
        } else {
            // Sort changed, a limit typed and the cursor on a transfer: all three reasons at once.
            // A typed default is no restriction to show, yet it still blocks the removal.
            EXPECT_EQ(dite<QLabel>(f, "Label11")->text(), QStringLiteral("bez omezení"));
            trideni->setCurrentIndex(1);
            f.ComboBox1Change();
            for (int r = 0; r < g->rowCount(); ++r)
                if (g->value(r, QStringLiteral("Pohyb")).toInt() == 48)
                    g->setCurrentRow(r);
            boxes.clear();
            // Calls the slot directly, since a click on a button disabled by the sorting would do
            // nothing. Two blank lines in a single box mean three reasons.
            f.Button2Click();
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.last().count(QStringLiteral("\n\n")), 2);
        }
    };
    naVyber = [&](TForm17 &f) {
        dite<QPushButton>(f, "Button3")->click();
        zadej(f, "Edit1", QStringLiteral("1"));
        dite<QPushButton>(f, "Button3")->click();
    };
    spust();
    EXPECT_EQ(pohybyUkazany, 2);
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Zvi_hrom")), 2);
    EXPECT_TRUE(pracovniTabulky().isEmpty()) << pracovniTabulky().join(QLatin1Char(',')).toStdString();
}

TEST_F(OknaProhlizeni, CardViewerFillsItsTabs)
{
    kategorie(201, 2);
    kategorie(301, 3, false, 1, 20);
    zvire(201, 1, 7, {{QStringLiteral("mesic_zuctovani_zar"), 4}, {QStringLiteral("kg_0"), 100},
                      {QStringLiteral("kg_5"), 5}, {QStringLiteral("kg_kor_5"), -2}});
    zvire(301, 1, 8, {{QStringLiteral("kcs_0"), 10000}, {QStringLiteral("Vstupni_cena_danova_11"), 9500},
                      {QStringLiteral("Opravky_danove_11"), 9500}, {QStringLiteral("Danove_procento"), 20},
                      {QStringLiteral("Radek2"), QStringLiteral("druhý řádek")}});
    naKarty = [&](TForm19 &f) {
        EXPECT_EQ(dite<QLabel>(f, "Label20")->text(), QStringLiteral("bez omezení"));
        ui::DataGrid *g = f.mrizka();
        ASSERT_EQ(g->rowCount(), 2);
        if (kartyUkazany > 1)
            return; // a second run over a new work table
        auto *tabs = dite<QTabWidget>(f, "PageControl1");
        auto *skupina6 = dite<QGroupBox>(f, "GroupBox6");
        // The last row: the animal kept as an asset.
        EXPECT_FALSE(dite<QGroupBox>(f, "GroupBox4")->isHidden());
        // The opening value of 10000 against the tax value of 9500 leaves 500.
        EXPECT_TRUE(dite<QLabel>(f, "lbRozdil")->text().endsWith(QStringLiteral("500.00"))
                    || dite<QLabel>(f, "lbRozdil")->text().endsWith(QStringLiteral("500,00")));
        EXPECT_EQ(dite<QListWidget>(f, "lbxKarta")->item(1)->text(), QStringLiteral("druhý řádek"));
        EXPECT_EQ(dite<QListWidget>(f, "lbxHIM")->count(), 13);
        EXPECT_EQ(dite<QLabel>(f, "lbDanoveProcento")->text(), QString()); // nothing left to depreciate
        EXPECT_EQ(dite<QLabel>(f, "lbKteryRok")->text(), QString());
        tabs->setCurrentIndex(2);
        EXPECT_FALSE(skupina6->isHidden());
        // The animal kept by weight. Index 5 in its list is month 5, where 5 and -2 first show as
        // their sum 3 and, after RadioButton2, apart.
        g->setCurrentRow(0);
        EXPECT_TRUE(dite<QGroupBox>(f, "GroupBox4")->isHidden());
        auto *seznam = dite<QListWidget>(f, "lbxNeHIM");
        ASSERT_EQ(seznam->count(), 13);
        EXPECT_TRUE(seznam->item(5)->text().contains(QStringLiteral("             3")));
        dite<QRadioButton>(f, "RadioButton2")->click();
        EXPECT_TRUE(seznam->item(5)->text().contains(QStringLiteral("          5/-2")));
        tabs->setCurrentIndex(0);
        EXPECT_TRUE(skupina6->isHidden());
        EXPECT_FALSE(dite<QLabel>(f, "lbNeodepisuje")->isHidden());
        f.acOpravitExecute();
        EXPECT_EQ(boxes.last(), QStringLiteral("Tato funkce zatím není k dispozici."));
    };
    naVyber = [&](TForm17 &f) {
        dite<QPushButton>(f, "Button4")->click();
        dite<QPushButton>(f, "Button4")->click();
    };
    spust();
    EXPECT_EQ(kartyUkazany, 2);
    EXPECT_TRUE(pracovniTabulky().isEmpty());
}

// Above ten rows a second question follows the first. Yes and then no must leave the 11 rows in
// place.
TEST_F(OknaProhlizeni, MoreThanTenRowsAskTwiceAndAStopShowsNothing)
{
    kategorie(101, 1);
    for (int i = 0; i < 11; ++i)
        hromadny(101, 1, 1, 0, 100, 5);
    zvirata.exec(QStringLiteral("UPDATE Zvi_hrom SET Doklad = Pocitadlo"));
    naPohyby = [&](TForm18 &f) {
        f.mrizka()->setCurrentRow(0);
        boxes.yes();
        boxes.no();
        f.Button2Click();
        EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Opravdu chcete vypustit posledních 11 položek?"),
                                              prohlizeni::kPrilisMnoho()}));
    };
    naVyber = [&](TForm17 &f) {
        dite<QPushButton>(f, "Button3")->click();
        // "Přerušit" pressed while the rows are read.
        QTimer::singleShot(0, dite<QPushButton>(f, "Button2"), &QPushButton::click);
        // The click on Button2 waits in the event queue and can arrive only while the fill lets
        // events through. The fill then stops, no second browser opens, and the buttons return to
        // their resting state.
        dite<QPushButton>(f, "Button3")->click();
        EXPECT_TRUE(dite<QPushButton>(f, "Button2")->isHidden());
        EXPECT_TRUE(dite<QPushButton>(f, "Button3")->isEnabled());
    };
    spust();
    EXPECT_EQ(pohybyUkazany, 1);
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Zvi_hrom")), 11);
    EXPECT_TRUE(pracovniTabulky().isEmpty());
}

} // namespace
