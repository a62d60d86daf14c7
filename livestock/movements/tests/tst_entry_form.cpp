/*
 * Drives the livestock movement entry screen with real widgets, clicks and keystrokes. A test
 * first writes categories and stock through the fixture helpers, then calls spust, which takes
 * over the code lists, accepts month 3 of 2024 and opens the screen with a substitute dialog
 * runner. The runner hands the open screen to the test's lambda, so the checks run while the
 * window is alive. Inside, the lists are worked in a fixed order: group in ListBox1, category and
 * stable in ListBox2, movement in ListBox3, which settles the panel named in Label84. Message
 * boxes end up in boxes, other windows in okna.
 */
#include "livestock/movements/entry_form.h"

#include "framework/testing/boxes.h"
#include "livestock/movements/state_views_form.h"
#include "livestock/movements/tests/entryfixture.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>

using namespace livestock;

namespace {

// Shared ground of the screen tests: a state with year 2024, a few movement kinds and the group
// 100. Categories are left to the tests, because the panel, the stables and the offered movements
// all depend on them.
class Obrazovka : public zve::Zadavani {
protected:
    StavZvirat stav;
    zt::Boxes boxes;
    ui::DialogRunner predchozi;
    QStringList okna; // other windows opened over the screen, by their first list line
    // Called while such a window is still open, so texts must be copied out here. When it is
    // empty, the window is only noted in okna.
    std::function<void(QDialog &)> jineOkno; // looks into those windows

    void SetUp() override
    {
        zve::Zadavani::SetUp();
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
        // These two numbers make 21 and 22 special kinds instead of ordinary ones. The first test
        // relies on it: movement 21 in a category with evidence 3 finds no panel.
        stav.rid_zvir.pohyb_prirustku = 21;
        stav.rid_zvir.pohyb_povyseni = 22;
        for (int p : {1, 21, 51})
            druh(p, p != 21, false);
        // Kinds 2 and 3 differ in one flag only, which is enough to send them to different panels:
        // 02 opens p12 and 03 opens p11.
        druh(2, false, false);
        druh(3, false, true);
        zve::NovaKategorie skupina;
        skupina.cislo = 100;
        skupina.nazev = QStringLiteral("Skot");
        // Selecting "100" in ListBox1 is the first step of the tests, so this group has to exist
        // before the screen opens.
        kat(skupina);
    }
    void TearDown() override { ui::setDialogRunner(predchozi); }

    // Opens the screen over month 3 and runs `telo` inside it.
    void spust(const std::function<void(TForm14 &)> &telo)
    {
        // The lists are taken over at this moment, so a category or kind added after spust has
        // begun would not get into stav by this assignment.
        stav.ciselniky = c;
        PrijatyMesic mesic = prijmi_mesic(zvirata, c, 3, 2024);
        // One runner serves every dialog. A click inside telo that opens another window comes back
        // here, nested in the first call, and takes the second branch because the cast to TForm14
        // fails.
        predchozi = ui::setDialogRunner([&](QDialog &d) {
            if (auto *f = dynamic_cast<TForm14 *>(&d)) {
                telo(*f);
                return 0;
            }
            auto *l = d.findChild<QListWidget *>(QStringLiteral("ListBox1"));
            // Falls back to the window title when there is no ListBox1 or it is empty, so an
            // opened window leaves a trace in okna either way.
            okna << (l && l->count() ? l->item(0)->text() : d.windowTitle());
            if (jineOkno)
                jineOkno(d);
            return 0;
        });
        TForm14 okno;
        PredaniZvirat predani{stav};
        okno.otevri(predani, mesic);
    }
    template <class T>
    static T *najdi(TForm14 &f, const char *nazev)
    {
        // A missing widget is reported by name and the null pointer is returned. ASSERT_TRUE
        // cannot be used here, as it works only in functions returning void.
        T *w = f.findChild<T *>(QString::fromLatin1(nazev));
        EXPECT_TRUE(w) << nazev;
        return w;
    }
    // Picks the first line that begins with the given text. For a category with several stables,
    // "110" therefore means the line of its first stable.
    static void vyber(TForm14 &f, const char *seznam, const QString &zacatek)
    {
        auto *l = najdi<QListWidget>(f, seznam);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(zacatek)) {
                // Dropping the selection first makes the next call a real change of row. Without
                // it, choosing the line that is already current would emit no signal and the
                // screen would not react.
                l->setCurrentRow(-1);
                l->setCurrentRow(i);
                return;
            }
        ADD_FAILURE() << seznam << " has no " << zacatek.toStdString();
    }
    static QStringList polozky(QComboBox *k)
    {
        QStringList p;
        // Two characters are the number at the start of a line such as "01 - ...", which keeps the
        // comparison free of the names.
        for (int i = 0; i < k->count(); ++i)
            p << k->itemText(i).left(2);
        return p;
    }
};

TEST_F(Obrazovka, SelectionFlowPicksThePanelAndPreparesIt)
{
    zve::NovaKategorie n;
    // No number is set for this category, and the tests find it as 110, the number the fixture
    // gives by default.
    n.staje = QStringLiteral("01-03,05");
    n.pohyby = QStringLiteral("01 02 03 48 98");
    kat(n);
    n.cislo = 120;
    n.evidence = 3;
    n.staje = QStringLiteral("01");
    n.pohyby = QStringLiteral("21");
    kat(n);
    spust([&](TForm14 &f) {
        EXPECT_FALSE(najdi<QGroupBox>(f, "gbKat")->isVisibleTo(&f));
        vyber(f, "ListBox1", QStringLiteral("100"));
        auto *kategorie = najdi<QListWidget>(f, "ListBox2");
        // One line for each pair of category and stable: "01-03,05" gives four for 110 and "01"
        // gives one for 120.
        EXPECT_EQ(kategorie->count(), 5);
        auto *pohyby = najdi<QListWidget>(f, "ListBox3");
        EXPECT_EQ(pohyby->count(), 0);
        emit kategorie->itemClicked(kategorie->item(0)); // the line selected for the user
        EXPECT_EQ(pohyby->count(), 4); // 48 is never offered
        vyber(f, "ListBox2", QStringLiteral("110"));
        // Rows count from 0, so row 1 is the second of the stables 01, 02, 03, 05. The target list
        // checked below depends on this choice.
        kategorie->setCurrentRow(1); // stable 02
        EXPECT_EQ(pohyby->count(), 4);
        // No stock was recorded for the category, so there is no average price to show and two
        // dots stand in its place.
        EXPECT_EQ(najdi<QLabel>(f, "Label28")->text(), QStringLiteral(".."));

        struct Pripad {
            const char *pohyb;
            const char *panel;
        };
        for (const Pripad &p : {Pripad{"02", "p12"}, Pripad{"03", "p11"}, Pripad{"98", "p14"}}) {
            SCOPED_TRACE(p.pohyb);
            vyber(f, "ListBox3", QString::fromLatin1(p.pohyb));
            EXPECT_EQ(najdi<QLabel>(f, "Label84")->text(), QString::fromLatin1(p.panel));
        }
        // Movement 98 was chosen last in the loop and offers target stables. The source stable 02
        // is left out of 01, 02, 03, 05.
        EXPECT_EQ(polozky(najdi<QComboBox>(f, "ComboBox3")), (QStringList{"01", "03", "05"}));
        // With three possible targets none is chosen for the user. A single target is preselected,
        // as the move panel test shows with ComboBox7.
        EXPECT_EQ(najdi<QComboBox>(f, "ComboBox3")->currentIndex(), -1);
        EXPECT_EQ(f.focusWidget(), najdi<QLineEdit>(f, "Edit31"));

        vyber(f, "ListBox3", QStringLiteral("03"));
        // With Edit3 and Edit4 switched off nothing is demanded of them, so the price is already
        // the third line among the missing entries.
        EXPECT_FALSE(najdi<QLineEdit>(f, "Edit3")->isEnabled());
        EXPECT_FALSE(najdi<QLineEdit>(f, "Edit4")->isEnabled());
        EXPECT_EQ(najdi<QListWidget>(f, "ListBox9")->item(2)->text(), QStringLiteral("Zadejte cenu."));

        vyber(f, "ListBox2", QStringLiteral("120"));
        vyber(f, "ListBox3", QStringLiteral("21"));
        EXPECT_TRUE(boxes.saw(QStringLiteral("Panel pro zadání nenalezen.")));
        // The panel name must be cleared as well. Otherwise p11 from the previous choice would
        // still be shown for a movement that has no panel.
        EXPECT_EQ(najdi<QLabel>(f, "Label84")->text(), QString());
    });
}

TEST_F(Obrazovka, GroupPanelShowsTheSaveOnlyWhenEverythingIsFilled)
{
    zve::NovaKategorie n;
    n.pohyby = QStringLiteral("01");
    kat(n);
    // Four pieces worth 1000 in stable 01 give the average of 250.00 checked below.
    hromadny(110, 1, 4, 0, 1000, 1);
    spust([&](TForm14 &f) {
        vyber(f, "ListBox1", QStringLiteral("100"));
        vyber(f, "ListBox2", QStringLiteral("110"));
        EXPECT_EQ(najdi<QLabel>(f, "Label28")->text(), QStringLiteral("250.00  Kč"));
        vyber(f, "ListBox3", QStringLiteral("01"));
        auto *zapis = najdi<QPushButton>(f, "btZapis");
        const std::vector<std::pair<const char *, const char *>> pole{
            {"Edit1", "15.3.2024"}, {"Edit2", "7"}, {"Edit3", "2"}, {"Edit5", "0,375"}}; // the price field keeps two decimals
        // The checks stand before the typing, so they cover the empty form and each partly filled
        // state. Only after the fourth field may the button turn on and gbKon disappear.
        for (const auto &[nazev, text] : pole) {
            EXPECT_FALSE(zapis->isEnabled()) << nazev;
            EXPECT_TRUE(najdi<QGroupBox>(f, "gbKon")->isVisibleTo(&f)) << nazev;
            QTest::keyClicks(najdi<QLineEdit>(f, nazev), QString::fromUtf8(text));
        }
        EXPECT_TRUE(zapis->isEnabled());
        EXPECT_FALSE(najdi<QGroupBox>(f, "gbKon")->isVisibleTo(&f));
        // The third decimal is refused while typing, so 0,375 ends as 0,37 and is not rounded to
        // 0,38.
        EXPECT_EQ(najdi<QLineEdit>(f, "Edit5")->text(), QStringLiteral("0,37"));
        // 2 pieces at 0,37 make 0.74. The field takes a decimal comma, while the label prints a
        // point.
        EXPECT_EQ(najdi<QLabel>(f, "Label13")->text(), QStringLiteral("0.74"));
        EXPECT_DOUBLE_EQ(f.kc_pohybu(), 0.74);
        zapis->click();
        EXPECT_TRUE(boxes.saw(QStringLiteral("Tato funkce zatím není k dispozici.")));
    });
}

// Each price field of the movement says its unit by the chosen category; the gains' price is one
// of a kilogram in every category.
TEST_F(Obrazovka, PriceFieldsShowTheirUnitByTheCategory)
{
    zve::NovaKategorie n;
    n.pohyby = QStringLiteral("01");
    kat(n);
    n.cislo = 120;
    // Price kind 2 counts by the kilogram. Category 110 keeps the fixture's default, which the
    // screen shows as a price per piece.
    n.cena = 2;
    kat(n);
    spust([&](TForm14 &f) {
        vyber(f, "ListBox1", QStringLiteral("100"));
        struct Pripad {
            const char *kategorie, *jednotka;
        };
        // Returning to 110 at the end proves that the unit is set again on every change and does
        // not stay at kilograms. No movement is chosen, so the category alone decides.
        for (const Pripad &p : {Pripad{"110", "Kč/ks"}, Pripad{"120", "Kč/kg"}, Pripad{"110", "Kč/ks"}}) {
            SCOPED_TRACE(p.kategorie);
            vyber(f, "ListBox2", QString::fromLatin1(p.kategorie));
            for (const char *cena : {"lbJednotkaEdit5", "lbJednotkaEdit25", "lbJednotkaEdit35"})
                EXPECT_EQ(najdi<QLabel>(f, cena)->text(), QString::fromUtf8(p.jednotka)) << cena;
            EXPECT_EQ(najdi<QLabel>(f, "lbJednotkaEdit63")->text(), QStringLiteral("Kč/kg"));
        }
    });
}

TEST_F(Obrazovka, AnimalListMarksCountsAndSearch)
{
    zve::NovaKategorie n;
    n.evidence = 3;
    n.pohyby = QStringLiteral("51");
    kat(n);
    zvire(110, 1, 1004, {{"kcs_0", 1000.0}});
    zvire(110, 1, 1006, {{"kcs_0", 2000.5}});
    zvire(110, 1, 1007, {{"kcs_0", 3000.0}});
    spust([&](TForm14 &f) {
        vyber(f, "ListBox1", QStringLiteral("100"));
        vyber(f, "ListBox2", QStringLiteral("110"));
        vyber(f, "ListBox3", QStringLiteral("51"));
        EXPECT_EQ(najdi<QLabel>(f, "Label84")->text(), QStringLiteral("p22"));
        najdi<QPushButton>(f, "SpeedButton5")->click();
        // SpeedButton5 marks the whole list: 1000 + 2000.5 + 3000 = 6000.50 over three animals.
        // SpeedButton6 below takes all the marks off again.
        EXPECT_EQ(najdi<QLabel>(f, "Label96")->text(), QStringLiteral("3"));
        EXPECT_EQ(najdi<QLabel>(f, "Label98")->text(), QStringLiteral("6000.50"));
        najdi<QPushButton>(f, "SpeedButton6")->click();
        EXPECT_EQ(najdi<QLabel>(f, "Label96")->text(), QStringLiteral("0"));
        EXPECT_EQ(najdi<QLabel>(f, "Label98")->text(), QStringLiteral("0.00"));
        EXPECT_TRUE(f.kontrola().chyby.contains(QStringLiteral("Zadejte zvíře.")));

        auto *hledat = najdi<QLineEdit>(f, "Edit101");
        auto *hledej = najdi<QPushButton>(f, "BitBtn4");
        EXPECT_FALSE(hledej->isEnabled());
        // 1005 lies between the existing 1004 and 1006, so a search that settled for the nearest
        // number would be caught.
        hledat->setText(QStringLiteral("1005"));
        hledej->click();
        EXPECT_TRUE(boxes.saw(QStringLiteral("Zvíře číslo 1005 v seznamu neexistuje.")));
        hledat->setText(QStringLiteral("1007"));
        hledej->click();
        auto *seznam = najdi<QListView>(f, "ListBox4");
        // The search only makes the row current: 1007 is the third animal, row 2. Marking it is
        // left to SpeedButton7, after which the sum is 3000.00, its value alone.
        EXPECT_EQ(seznam->currentIndex().row(), 2);
        najdi<QPushButton>(f, "SpeedButton7")->click();
        EXPECT_EQ(najdi<QLabel>(f, "Label98")->text(), QStringLiteral("3000.00"));

        najdi<QPushButton>(f, "btStavyPodleSkupin")->click();
    });
    // Exactly one window is expected, the state view by groups. The message about animal 1005 went
    // to boxes and does not count here.
    EXPECT_EQ(okna.size(), 1);
    EXPECT_TRUE(okna.value(0).startsWith(QStringLiteral("100 - Skot"))) << okna.value(0).toStdString();
}

// Each caption of a state view ends where the figures of its column end, in the list's pitch:
// the stable under "stáj", the pieces under "kusy", the kilograms under "kilogramy", the value under "Kč".
TEST_F(Obrazovka, StateViewsPutEachFigureUnderItsCaption)
{
    zve::NovaKategorie n;
    n.staje = QStringLiteral("01-02");
    n.pohyby = QStringLiteral("01");
    n.cena = 2;
    kat(n);
    hromadny(110, 1, 3, 150, 4500, 0);
    hromadny(110, 2, 12, 600, 12000, 0);
    // Where each run of characters other than blanks ends, counted from 1.
    const auto konce = [](const QString &radek) {
        QList<int> k;
        // A run ends at a character followed by a blank or by the end of the line: "ab  cd" gives
        // 2 and 6.
        for (int i = 0; i < radek.size(); ++i)
            if (radek.at(i) != QLatin1Char(' ') && (i + 1 == radek.size() || radek.at(i + 1) == QLatin1Char(' ')))
                k << i + 1;
        return k;
    };
    struct Pohled {
        const char *tlacitko, *okno;
        QString prvniRadek;
        // The view by category and stable has one figure more than the others, the stable number.
        int sloupcu; // figures after the name
    };
    const Pohled pohledy[] = {
        {"btStavyPodleKatStaji", "Form16", QStringLiteral("110 - kategorie 110"), 4},
        {"btStavyPodleKat", "Form16", QStringLiteral("110 - kategorie 110"), 3},
        {"btStavyPodleSkupin", "Form15", QStringLiteral("100 - Skot"), 3},
    };
    for (const Pohled &p : pohledy) {
        SCOPED_TRACE(p.tlacitko);
        QString hlavicka;
        QStringList radky;
        // Set before spust, since the window opens during the click inside it. The texts are
        // copied into locals of this pass because the checks run after the window is closed.
        jineOkno = [&](QDialog &d) {
            EXPECT_EQ(d.objectName(), QString::fromLatin1(p.okno));
            hlavicka = d.findChild<QLabel *>(QStringLiteral("lbHlavicka"))->text();
            auto *l = d.findChild<QListWidget *>(QStringLiteral("ListBox1"));
            for (int i = 0; i < l->count(); ++i)
                radky << l->item(i)->text();
        };
        spust([&](TForm14 &f) {
            vyber(f, "ListBox1", QStringLiteral("100"));
            vyber(f, "ListBox2", QStringLiteral("110"));
            najdi<QPushButton>(f, p.tlacitko)->click();
        });
        // These assertions stand outside the lambdas on purpose: a fatal one inside a lambda would
        // leave only the lambda, and the test would go on.
        ASSERT_FALSE(radky.isEmpty());
        const QString radek = radky.first();
        ASSERT_TRUE(radek.startsWith(p.prvniRadek)) << radek.toStdString();
        const QList<int> hlavni = konce(hlavicka), cisla = konce(radek);
        ASSERT_GE(hlavni.size(), p.sloupcu) << hlavicka.toStdString();
        ASSERT_GE(cisla.size(), p.sloupcu) << radek.toStdString();
        // Only the last ends are compared, because a name contains blanks of its own: "110 -
        // kategorie 110" already counts as four runs. The two checks above make sure enough runs
        // exist to count from the right.
        EXPECT_EQ(hlavni.mid(hlavni.size() - p.sloupcu), cisla.mid(cisla.size() - p.sloupcu))
            << hlavicka.toStdString() << "\n" << radek.toStdString();
    }
}

TEST_F(Obrazovka, MovePanelShowsTheMoveTableOfTheMarkedAnimals)
{
    zve::NovaKategorie n;
    n.evidence = 2;
    n.pohyby = QStringLiteral("98");
    n.staje = QStringLiteral("01-02");
    kat(n);
    for (double inv : {1001.0, 1002.0, 1003.0, 1004.0})
        zvire(110, 1, inv, {{"kg_0", 100.0}});
    spust([&](TForm14 &f) {
        vyber(f, "ListBox1", QStringLiteral("100"));
        vyber(f, "ListBox2", QStringLiteral("110"));
        vyber(f, "ListBox3", QStringLiteral("98"));
        EXPECT_EQ(najdi<QLabel>(f, "Label84")->text(), QStringLiteral("p27"));
        // The stables are 01 and 02 and the animals stand in 01, so 02 is the only target and is
        // chosen in advance.
        EXPECT_EQ(najdi<QComboBox>(f, "ComboBox7")->currentText().left(2), QStringLiteral("02"));
        auto *seznam = najdi<QListView>(f, "ListBox10");
        // Marks the first and third row, animals 1001 and 1003, 100 kg each. 1002 and 1004 stay
        // behind.
        for (int r : {0, 2}) {
            seznam->setCurrentIndex(seznam->model()->index(r, 0));
            najdi<QPushButton>(f, "SpeedButton17")->click();
        }
        najdi<QLineEdit>(f, "Edit171")->setText(QStringLiteral("1.3.2024"));
        najdi<QLineEdit>(f, "Edit172")->setText(QStringLiteral("7"));
        najdi<QLineEdit>(f, "Edit173")->setText(QStringLiteral("210"));
        auto *t = najdi<QTableWidget>(f, "StringGrid2");
        QStringList radky[2];
        for (int r = 0; r < 2; ++r)
            for (int s = 0; s < 5; ++s)
                radky[r] << t->item(r, s)->text();
        // Row of the leaving animals: 2 pieces, 200 kg on record, 210 kg entered, 10 kg more, 5 kg
        // a piece.
        EXPECT_EQ(radky[0], (QStringList{"2", "200", "210", "10", "5"}));
        // Row of those that stay: they take the opposite difference, 200 - 10 = 190 kg, so the
        // stable's total of 400 kg does not change.
        EXPECT_EQ(radky[1], (QStringList{"2", "200", "190", "-10", "-5"}));
        EXPECT_TRUE(najdi<QPushButton>(f, "btZapis")->isEnabled()) << f.kontrola().chyby.join('|').toStdString();
        najdi<QPushButton>(f, "SpeedButton18")->click(); // all leave
        // When nobody stays, there is no one to take the opposite difference, so the weight
        // already entered in Edit173 becomes an error.
        EXPECT_EQ(f.kontrola().chyby, (QStringList{"Přesouváme všechna zvířata", "  nelze zadávat kg."}));
    });
}

TEST_F(Obrazovka, EnterMovesOnFromTheGridAndTheMemo)
{
    zve::NovaKategorie n;
    n.evidence = 2;
    n.pohyby = QStringLiteral("01");
    kat(n);
    n.cislo = 120;
    n.evidence = 1;
    n.pohyby = QStringLiteral("99");
    // Category 110 is the only permitted target of the transfer from 120, which is why ComboBox1
    // is filled in without a choice.
    n.prevody = QStringLiteral("110");
    kat(n);
    spust([&](TForm14 &f) {
        // Keyboard focus is checked below, and QApplication::focusWidget reports a widget only
        // while one of the application's windows is active. The window must therefore really be
        // shown and activated.
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        vyber(f, "ListBox1", QStringLiteral("100"));
        vyber(f, "ListBox2", QStringLiteral("110"));
        vyber(f, "ListBox3", QStringLiteral("01"));
        EXPECT_EQ(najdi<QLabel>(f, "Label84")->text(), QStringLiteral("p21"));
        auto *grid = najdi<QTableWidget>(f, "StringGrid1");
        EXPECT_EQ(grid->verticalHeaderItem(0)->text(), QStringLiteral("   1."));
        EXPECT_EQ(grid->verticalHeaderItem(9)->text(), QStringLiteral(" 10."));
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        // An untouched cell has no item and editItem needs one. The grid takes ownership of the
        // new item.
        grid->setItem(0, 0, new QTableWidgetItem);
        grid->editItem(grid->item(0, 0));
        QWidget *editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && grid->isAncestorOf(editor));
        QTest::keyClicks(editor, QStringLiteral("10a01")); // the column takes digits only
        QTest::keyClick(editor, Qt::Key_Return);
        // Return must close the editor and also leave the grid. Focus on the grid itself would
        // mean that only the editing had ended.
        EXPECT_FALSE(grid->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == grid);
        EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1001"));
        // The number alone does not complete the row, so it is still reported, with rows counted
        // from 1.
        EXPECT_TRUE(f.kontrola().chyby.contains(QStringLiteral("ř. 1: chyba zadání.")));

        // A group transfer into the item category: the only target is chosen and the pieces number the memo.
        vyber(f, "ListBox2", QStringLiteral("120"));
        vyber(f, "ListBox3", QStringLiteral("99"));
        EXPECT_EQ(najdi<QLabel>(f, "Label84")->text(), QStringLiteral("p13"));
        EXPECT_EQ(najdi<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("110 - kategorie 110"));
        auto *memo = najdi<QPlainTextEdit>(f, "Memo1");
        najdi<QLineEdit>(f, "Edit23")->setText(QStringLiteral("3"));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("1\n2\n3"));
        // The closing line break makes a fourth, empty line. The button must replace both "x" and
        // that empty line.
        memo->setPlainText(QStringLiteral("7\n1000\nx\n"));
        memo->setFocus();
        QTextCursor kurzor(memo->document()->findBlockByNumber(1));
        memo->setTextCursor(kurzor);
        najdi<QPushButton>(f, "Button4")->click();
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("7\n1000\n1001\n1002"));
        EXPECT_EQ(QApplication::focusWidget(), memo);
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), memo);
        // Return moved the focus on without putting a line break into the memo.
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("7\n1000\n1001\n1002"));
        f.hide();
    });
}

} // namespace
