/*
 * Drives the fixed-item, child and supporting-person windows without a user and checks both what
 * they show and what lands in the wage database. The fixture replaces the global dialog runner, so
 * a window opened by the program is handed to a callback of the test, which fills the fields,
 * calls the slots and returns the dialog's result. Message boxes are caught by Boxes, whose last
 * text is compared. A test sets naDialog before the action that opens a window, and TearDown puts
 * the earlier runner back. Some editors are loaded directly instead, and then no runner takes
 * part.
 */
#include "payroll/fixed/children_form.h"
#include "payroll/fixed/fixed_items_form.h"
#include "payroll/fixed/fixed_prints.h"

#include "framework/base/globals.h"
#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "payroll/app/windows.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace payroll;

// Common ground of the window tests. GoogleTest builds a new fixture object for each test, so
// rows, modules and callbacks set in one test do not reach the next.
class OknaFixnich : public ::testing::Test {
protected:
    pt::Firma26 firma;
    // Initialised from firma, so firma has to be declared first; members are destroyed in reverse
    // order, so this handle goes before the company it came from.
    db::Database mzdy{firma.mzdy()};
    zt::Boxes boxes;
    // The runner found at SetUp. The one installed there captures this, so it has to be replaced
    // again before the fixture dies.
    ui::DialogRunner predchozi;
    StavMezd stav;
    void SetUp() override
    {
        firma.tree().startAs(QStringLiteral("Wagix8"));
        mzdy.createTable(tabulky::vyzivuje());
        // The three dashes at the end of the caption make column 14 a negative one, where a minus
        // may be typed; column 13 has no such mark.
        mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (10, 13, 'Půjčka'), "
                                 "(10, 14, 'Vratka ---'), (13, 17, 'Záloha')"));
        stav.firma.nazev = QStringLiteral("FIRMA26");
        stav.firma.rok = 2026;
        stav.firma.hlavicka = QStringLiteral("Firma 26 s.r.o.");
        stav.kontext = firma.kontext();
        moduly({7, 8, 13, 14, 17});
        // Has to follow the INSERT above, because the captions are read from the database here and
        // later served from stav.seznamy.
        stav.seznamy.Nacti_sloupce_slovy(mzdy);
        registrujFixniPolozky();
        predchozi = ui::setDialogRunner([this](QDialog &d) {
            if (auto *s = qobject_cast<TForm11 *>(&d)) {
                if (naSeznam)
                    naSeznam(*s);
                // The list always ends as cancelled; its callback has already done the work on the
                // live window, and no result is needed from it.
                return int(QDialog::Rejected);
            }
            // A test that sets no naDialog gets every other window closed without OK.
            return naDialog ? naDialog(d) : int(QDialog::Rejected);
        });
    }
    // One runner for the whole test: the list goes to naSeznam, every other window to naDialog.
    std::function<void(TForm11 &)> naSeznam;
    std::function<int(QDialog &)> naDialog;
    void TearDown() override { ui::setDialogRunner(predchozi); }
    // Writes the five bounds into slots 6, 7, 12, 13 and 16 of the 18 module boundaries and leaves
    // the others at fixed values. With 7, 8, 13, 14, 17 the row runs 1, 1, 2, 3, 4, 5, 7, 8, 9 and
    // so on to 18. Calling it again overwrites all 18 slots, so a test may switch structure
    // midway.
    void moduly(const ModulyFixnich &m)
    {
        const int hranice[18] = {1, 1, 2, 3, 4, 5, m.d5a, m.d5b, 9, 10, 11, 12, m.s10a, m.s10b, 15, 16, m.z13, 18};
        for (int i = 0; i < 18; ++i)
            stav.rid_mzdy.setModul(i, hranice[i]);
    }
    // Opens the list the way the program does, through the window registered as acFixniPolozky.
    // The callback runs inside this call, so the test can check its captured variables right after
    // it. If the list refuses to open, the callback is not run at all.
    void otevriSeznam(std::function<void(TForm11 &)> vSeznamu)
    {
        naSeznam = std::move(vSeznamu);
        QWidget hlavni;
        oknoMezd(QStringLiteral("acFixniPolozky"))(&hlavni, stav);
    }
};

TEST_F(OknaFixnich, ListOpensOnlyWithAModuleAndEditorRefusesColumnsOutside)
{
    // An empty structure defines none of the three modules, so the user gets a message and no
    // list; the flag proves that the callback was not reached.
    moduly({});
    bool otevren = false;
    otevriSeznam([&](TForm11 &) { otevren = true; });
    EXPECT_FALSE(otevren);
    EXPECT_EQ(boxes.last(),
              QStringLiteral("Fixní položky nelze zadávat - není definován modul 5 ani modul 10 ani modul 13."));

    // The default structure: column 3 is refused with the whole list of intervals.
    moduly({7, 8, 13, 14, 17});
    // Loaded directly and never passed to the runner, so the slots are called by hand where a user
    // would leave a field.
    TForm12 editor;
    editor.load(mzdy, firma.mzdy(), QStringLiteral("F"), ModulyFixnich::z(stav.rid_mzdy), stav.seznamy, {}, {});
    // No employee has number 99, so the label shows the notice instead of a name.
    editor.edCislo->setText(QStringLiteral("99"));
    editor.cisloOpusteno();
    EXPECT_EQ(editor.lbKdo->text(), QStringLiteral("  pracovník není v souboru"));
    editor.edCislo->setText(QStringLiteral("1"));
    editor.cisloOpusteno();
    EXPECT_EQ(editor.lbKdo->text(), QStringLiteral("Dvořák  Jan"));
    editor.edSloupec->setText(QStringLiteral("3"));
    editor.acUlozitExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Sloupec musí být v intervalu 7 - 8 nebo 13 - 14 nebo 17."));
    // After a refusal the cursor returns to the field at fault, here the column.
    EXPECT_EQ(editor.focusWidget(), editor.edSloupec);
    // Two benefit columns, a separator, two deduction columns, a separator and the advance: 2 + 1
    // + 2 + 1 + 1 = 7 rows.
    EXPECT_EQ(editor.lbStruktura->count(), 7);

    // Module 13 alone: the list opens, the editor takes column 17 only, the bulk operations nothing.
    moduly({0, 0, 0, 0, 17});
    otevriSeznam([&](TForm11 &s) {
        otevren = true;
        QStringList vysledky;
        naDialog = [&](QDialog &d) -> int {
            auto *e = qobject_cast<TForm12 *>(&d);
            e->edCislo->setText(QStringLiteral("2"));
            e->edSloupec->setText(QStringLiteral("13"));
            e->edKcs->setText(QStringLiteral("100"));
            e->acUlozitExecute();
            // The refused save leaves the editor usable, so the same window goes on with column
            // 17. The message is kept now because the checks on it run only after the window has
            // closed.
            vysledky << boxes.last();
            e->edSloupec->setText(QStringLiteral("17"));
            e->sloupecOpusten();
            // Column 17 belongs to module 13, which carries no bank connection, so the account
            // field is locked once the column field is left.
            EXPECT_FALSE(e->edUcet->isEnabled());
            e->acUlozitExecute();
            // The result was set by the second save; returning it tells the program whether the
            // item was accepted.
            return d.result();
        };
        // Runs the naDialog callback above before it returns, so vysledky is filled by the next
        // line.
        s.acPridat->trigger();
        EXPECT_EQ(vysledky, QStringList{QStringLiteral("Sloupec musí být v intervalu 17.")});
        // Bulk operations work on modules 5 and 10 only. With module 13 alone both are undefined,
        // so even column 17, which the editor has just accepted, is refused below.
        s.edPridejSloupec->setText(QStringLiteral("5"));
        s.btPridej->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Sloupec 5 neodpovídá intervalu dávek ani srážek."));
        s.edProSloupec->setText(QStringLiteral("17"));
        s.btVynuluj->click();
        EXPECT_EQ(boxes.last(), QStringLiteral("Sloupec 17 neodpovídá intervalu dávek ani srážek."));
    });
    EXPECT_TRUE(otevren);
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Sloupec FROM Fixni")).toInt(), 17);
}

TEST_F(OknaFixnich, BankConnectionCasesOfTheEditor)
{
    // The word for "no account" is refused with a variable symbol beside it and accepted alone.
    // The third case has account, code and variable symbol but an empty constant symbol. Column 7
    // is a benefit, so it needs no bank data.
    const struct {
        const char *sloupec, *ucet, *kod, *vs, *ks;
        bool ulozeno;
    } pripady[] = {{"13", "ne", "", "123", "", false},
                   {"13", "NE", "", "", "", true},
                   {"13", "123456-1234567890", "0800", "11", "", false},
                   {"7", "", "", "", "", true}};
    const ModulyFixnich m = ModulyFixnich::z(stav.rid_mzdy);
    for (const auto &p : pripady) {
        // Clears the messages of the previous case, so that last() cannot answer with an old
        // refusal.
        boxes.clear();
        TForm12 e;
        e.load(mzdy, firma.mzdy(), QStringLiteral("F"), m, stav.seznamy, {}, {});
        e.edCislo->setText(QStringLiteral("1"));
        e.edSloupec->setText(QString::fromLatin1(p.sloupec));
        // setText moves no focus, so leaving the column field has to be signalled by hand for the
        // editor to adapt to the column.
        e.sloupecOpusten();
        e.edKcs->setText(QStringLiteral("100"));
        e.edUcet->setText(QString::fromLatin1(p.ucet));
        e.edKod->setText(QString::fromLatin1(p.kod));
        e.edVS->setText(QString::fromLatin1(p.vs));
        e.edKS->setText(QString::fromLatin1(p.ks));
        e.acUlozitExecute();
        EXPECT_EQ(e.result() == QDialog::Accepted, p.ulozeno) << p.ucet;
        if (!p.ulozeno) {
            EXPECT_EQ(boxes.last(), QStringLiteral("Chybně zadané bankovní spojení (podrobnosti v Nápovědě)."));
            EXPECT_EQ(e.focusWidget(), e.edUcet);
        }
    }
}

TEST_F(OknaFixnich, ArchiveRestoresTheWholeAccountInBothEditors)
{
    const ModulyFixnich m = ModulyFixnich::z(stav.rid_mzdy);
    TForm13 e13;
    // The lambda is called on the spot, so the callback is set and the window run in one
    // expression, and the id of the new item can be const. Zero would mean that nothing was saved.
    const qint64 ulozeno = [&] {
        naDialog = [&](QDialog &d) -> int {
            auto &e = static_cast<TForm13 &>(d);
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Fixní položka pro pracovníka č. 1 - Dvořák Jan"));
            EXPECT_EQ(e.edKod->text(), QStringLiteral("0000"));
            e.edSloupec->setText(QStringLiteral("13"));
            e.sloupecOpusten();
            // Enabled by hand to reach the slot while no archive line is selected; it must answer
            // with a message and not fill anything in.
            e.btDosad->setEnabled(true);
            e.acDosadExecute();
            EXPECT_EQ(boxes.last(), QStringLiteral("Neoznačili jste v archivu žádnou položku."));
            e.edUcet->setText(QStringLiteral("123456-1234567890"));
            e.edKod->setText(QStringLiteral("0800"));
            e.edVS->setText(QStringLiteral("55"));
            e.edKS->setText(QStringLiteral("308"));
            e.acArchivujExecute();
            e.edUcet->setText(QStringLiteral("999"));
            e.edKod->clear();
            e.acSmazatVseExecute();
            EXPECT_TRUE(e.btDosad->isEnabled()); // the employee-list editor keeps it
            e.acArchivujExecute();
            // Replaces the archive by a single known line, so that row 0 is certain to be the
            // account expected below.
            e.lbArchiv->clear();
            e.lbArchiv->addItem(radekArchivu({QStringLiteral("123456-1234567890"), QStringLiteral("0800"),
                                              QStringLiteral("55"), QStringLiteral("308"), {}}));
            e.lbArchiv->setCurrentRow(0);
            e.acDosadExecute();
            EXPECT_EQ(e.edUcet->text(), QStringLiteral("123456-1234567890"));
            // This editor returns the code with its leading zero, while TForm12 further down shows
            // 800 for the same archived 0800.
            EXPECT_EQ(e.edKod->text(), QStringLiteral("0800"));
            e.edKcs->setText(QStringLiteral("700"));
            e.acUlozitExecute();
            return d.result();
        };
        return upravFixniPracovnika(e13, mzdy, m, stav.seznamy, 1, QStringLiteral("Dvořák"), QStringLiteral("Jan"), 0);
    }();
    // The code below takes the first row of Fixni, which exists only if the save succeeded, so a
    // failure has to stop the test here.
    ASSERT_NE(ulozeno, 0);
    const auto r = mzdy.select(QStringLiteral("SELECT * FROM Fixni")).front();
    EXPECT_EQ(r.value(QStringLiteral("Ucet")).toString(), QStringLiteral("123456-1234567890"));
    // The bank code is stored as a number, so 0800 becomes 800.
    EXPECT_EQ(r.value(QStringLiteral("Kod_banky")).toInt(), 800);
    EXPECT_EQ(r.value(QStringLiteral("Cislo_pracovnika")).toInt(), 1);

    TForm12 e12;
    e12.load(mzdy, firma.mzdy(), QStringLiteral("F"), m, stav.seznamy, {}, {});
    e12.edSloupec->setText(QStringLiteral("13"));
    e12.sloupecOpusten();
    e12.edUcet->setText(QStringLiteral("123456-1234567890"));
    e12.edKod->setText(QStringLiteral("0800"));
    e12.acArchivujExecute();
    // Emptied first, so that the account found afterwards can only have come from the archive.
    e12.edUcet->clear();
    e12.lbArchiv->setCurrentRow(0);
    e12.acDosadExecute();
    EXPECT_EQ(e12.edUcet->text(), QStringLiteral("123456-1234567890"));
    EXPECT_EQ(e12.edKod->text(), QStringLiteral("800"));
    e12.acSmazatVseExecute();
    EXPECT_FALSE(e12.btDosad->isEnabled());

    // Left without OK, nothing is written.
    naDialog = [](QDialog &) { return int(QDialog::Rejected); };
    // Passing the id of the stored item opens it for a change instead of adding one. A cancelled
    // window returns 0, and the table keeps its single row.
    EXPECT_EQ(upravFixniPracovnika(e13, mzdy, m, stav.seznamy, 1, {}, {}, ulozeno), 0);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Fixni")), 1);
}

TEST_F(OknaFixnich, MinusIsTypedOnlyIntoANegativeColumn)
{
    TForm12 e;
    e.load(mzdy, firma.mzdy(), QStringLiteral("F"), ModulyFixnich::z(stav.rid_mzdy), stav.seznamy, {}, {});
    e.edSloupec->setText(QStringLiteral("13"));
    e.sloupecOpusten();
    // Real key events are needed here: they pass through the field's input filter, which setText
    // would bypass. In column 13 the minus is swallowed and the digits stay.
    QTest::keyClicks(e.edKcs, QStringLiteral("-500"));
    EXPECT_EQ(e.edKcs->text(), QStringLiteral("500"));
    e.edKcs->clear();
    e.edSloupec->setText(QStringLiteral("14"));
    // The permission for a minus follows the caption of the current column, so it changes only
    // when the column field is left again.
    e.sloupecOpusten();
    EXPECT_EQ(e.lbCo->text(), QStringLiteral("Vratka ---"));
    QTest::keyClicks(e.edKcs, QStringLiteral("-500"));
    EXPECT_EQ(e.edKcs->text(), QStringLiteral("-500"));
}

TEST_F(OknaFixnich, ListBulkOperationsRefreshTotalsAndPrintJoinsNames)
{
    otevriSeznam([&](TForm11 &s) {
        EXPECT_FALSE(s.btPridej->isEnabled());
        // With a lower bound of 5 and no upper one, employees 7 and 12 qualify, hence two new
        // items.
        s.edOd->setText(QStringLiteral("5"));
        s.edPridejSloupec->setText(QStringLiteral("13"));
        s.btPridej->click();
        EXPECT_EQ(boxes.last(), zpravaPridani(13, 2));
        EXPECT_TRUE(s.edPridejSloupec->text().isEmpty());
        EXPECT_EQ(s.DBGrid1->rowCount(), 2);
        EXPECT_EQ(s.DBGrid1->displayText(0, 4), QStringLiteral("  Králová  Eva"));
        // Totals have one row for each column, and both items are in column 13.
        EXPECT_EQ(s.DBGridSumy->rowCount(), 1);

        // The sort order also decides which field stands first in the grid: the employee number
        // for index 1, the column for index 0.
        s.cbTrideni->setCurrentIndex(1);
        EXPECT_EQ(s.DBGrid1->columns().front().field, QStringLiteral("Cislo_pracovnika"));
        s.cbTrideni->setCurrentIndex(0);
        EXPECT_EQ(s.DBGrid1->columns().front().field, QStringLiteral("Sloupec"));

        // Answering no to the question must leave both rows in place. The column number stays in
        // its field, so the second click asks about 13 again.
        boxes.no();
        s.edProSloupec->setText(QStringLiteral("13"));
        s.btSmaz->click();
        EXPECT_EQ(s.DBGrid1->rowCount(), 2);
        boxes.yes();
        s.btSmaz->click();
        EXPECT_EQ(boxes.last(), zpravaVypusteni(13, 2));
        EXPECT_EQ(s.DBGrid1->rowCount(), 0);
        EXPECT_EQ(s.DBGridSumy->rowCount(), 0);
    });

    // The list has just deleted its items, so this is the only row to print. An id of 0 adds a new
    // item.
    ASSERT_TRUE(uloz_fixni(mzdy, 0, {QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("4321"), {}},
                           ModulyFixnich::z(stav.rid_mzdy)));
    report::TemplateReport r;
    pripravTiskFixnich(r, mzdy, 2026, QStringLiteral("FIRMA26"));
    ASSERT_TRUE(r.loadFromFile(framework::globals().DirSablony + QStringLiteral("/mz_fixni_polozky.fr3")).ok());
    const QString text = r.prepare().value().allText();
    // Each text comes from another source: the company name passed in, the surname joined from the
    // employee cards, the caption of column 13 and the amount with its thousands separated.
    for (const char *c : {"FIRMA26", "Horák", "Půjčka", "4 321"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(c))) << c << text.toStdString();
}

TEST_F(OknaFixnich, AmountGridEditsOnlyTheAmountAndTheListTotalsFollow)
{
    // The range 7 to 7 adds one item, and bulk adding leaves its amount empty.
    ASSERT_TRUE(hromadne_pridej(mzdy, ModulyFixnich::z(stav.rid_mzdy), 13, QStringLiteral("7"), QStringLiteral("7")));
    QString titul;
    naDialog = [&](QDialog &d) -> int {
        auto &o = static_cast<TForm75 &>(d);
        titul = o.windowTitle();
        // The model is asked directly, without the view: the first two columns are read-only and
        // the third, the amount, can be edited.
        QAbstractItemModel *m = o.DBGrid1->sourceModel();
        EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
        EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
        EXPECT_TRUE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
        EXPECT_TRUE(m->setData(m->index(0, 2), 2500));
        EXPECT_EQ(m->data(m->index(0, 5)).toString(), QStringLiteral("  Králová  Eva"));
        // Returned although an amount was changed: the grid writes at once, so the 2500 is in the
        // table without any OK.
        return int(QDialog::Rejected);
    };
    otevriSeznam([&](TForm11 &s) {
        // The sum is blank and not zero, because the only item has no amount yet.
        EXPECT_EQ(s.DBGridSumy->displayText(0, 1), QString());
        s.acOpravaKorun->trigger();
        // The list reads its totals and rows again after the amount window closes. The thousands
        // separator is a no-break space.
        EXPECT_EQ(s.DBGridSumy->displayText(0, 1), QStringLiteral("2\u00a0500"));
        EXPECT_EQ(s.DBGrid1->displayText(0, 3), QStringLiteral("2\u00a0500"));
    });
    EXPECT_EQ(titul, QStringLiteral("Oprava korun u fixních položek - Firma 26 s.r.o."));
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Kcs FROM Fixni")).toInt(), 2500);
}

// The clerk sets the order in the spin: the proposed credit follows it, a typed one stays, and
// a stored child opens with what was saved.
TEST_F(OknaFixnich, ChildCreditFollowsTheOrderSetInTheSpin)
{
    TForm9 dite;
    naDialog = [&](QDialog &d) -> int {
        auto &o = static_cast<TForm9 &>(d);
        o.edJmeno->setText(QStringLiteral("Eva"));
        o.edPrijmeni->setText(QStringLiteral("Dvořáková"));
        // The credit is 1267 for the first child, 1860 for the second and 2320 from the third on.
        // The last two steps go back down, so the proposal must follow in both directions.
        const std::pair<int, const char *> kroky[] = {{2, "1860"}, {3, "2320"}, {4, "2320"}, {1, "1267"}, {2, "1860"}};
        for (const auto &[poradi, sleva] : kroky) {
            o.sePoradi->setValue(poradi);
            EXPECT_EQ(o.edSleva->text(), QString::fromLatin1(sleva)) << poradi;
        }
        // The credit follows the spin only while it equals the proposal for the order being left.
        // At order 2 that would be 1860, so 930 counts as the clerk's.
        o.edSleva->setText(QStringLiteral("930"));
        o.sePoradi->setValue(3);
        EXPECT_EQ(o.edSleva->text(), QStringLiteral("930")) << "the clerk's own credit is not overwritten";
        // Order 2 with 1860 is a matching pair, which the second half of the test relies on.
        o.sePoradi->setValue(2);
        o.edSleva->setText(QStringLiteral("1860"));
        o.acUlozitExecute();
        return d.result();
    };
    ASSERT_TRUE(pridej_dite(dite, mzdy, 12, 3, 2026));
    const std::vector<db::Record> r = mzdy.select(QStringLiteral("SELECT Pocitadlo, Odpocitatelna_dan, Poradi FROM Deti WHERE Cislo_pracovnika = 12"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(1).toInt(), 1860);
    EXPECT_EQ(r[0].value(2).toInt(), 2);

    // No order has a credit of 1000, so the window can show it only by reading the stored value
    // and not by proposing again.
    mzdy.exec(QStringLiteral("UPDATE Deti SET Odpocitatelna_dan = 1000 WHERE Cislo_pracovnika = 12"));
    naDialog = [&](QDialog &d) -> int {
        auto &o = static_cast<TForm9 &>(d);
        EXPECT_EQ(o.sePoradi->value(), 2);
        EXPECT_EQ(o.edSleva->text(), QStringLiteral("1000"));
        o.sePoradi->setValue(3);
        EXPECT_EQ(o.edSleva->text(), QStringLiteral("1000"));
        // The spin stands at 3, whose proposal is 2320, so 1860 is a typed value here and survives
        // the move to order 1.
        o.edSleva->setText(QStringLiteral("1860"));
        o.sePoradi->setValue(1);
        EXPECT_EQ(o.edSleva->text(), QStringLiteral("1860")) << "1860 typed for a third child is the clerk's";
        // Now order and credit match again, so the next step of the spin replaces 1860 by 2320.
        o.sePoradi->setValue(2);
        o.edSleva->setText(QStringLiteral("1860"));
        o.sePoradi->setValue(3);
        EXPECT_EQ(o.edSleva->text(), QStringLiteral("2320")) << "a stored child's credit of its order follows too";
        o.acUlozitExecute();
        return d.result();
    };
    ASSERT_TRUE(uprav_dite(dite, mzdy, r[0].value(0).toLongLong(), 3, 2026));
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Odpocitatelna_dan FROM Deti WHERE Cislo_pracovnika = 12")).toInt(), 2320);
}

TEST_F(OknaFixnich, ChildWindowSuggestsAndBlocksAndSupportingPersonNeedsAChild)
{
    TForm9 dite;
    naDialog = [&](QDialog &d) -> int {
        auto &o = static_cast<TForm9 &>(d);
        EXPECT_EQ(o.edSleva->text(), QStringLiteral("1267"));
        EXPECT_EQ(o.dtNarozeni->date(), io::Clock::today()) << "a new child starts at today, not at 30.12.1899";
        // memoChyby holds the errors that block saving, memoNavrhy the hints that do not: below, a
        // doubtful birth number leaves the action enabled.
        EXPECT_FALSE(o.acUlozit->isEnabled());
        EXPECT_EQ(o.memoChyby->toPlainText(), QStringLiteral("Zadejte jméno.\nZadejte příjmení."));
        o.edJmeno->setText(QStringLiteral("Ema"));
        o.edPrijmeni->setText(QStringLiteral("Horáková"));
        // Read as year 20, month 53 and day 15; women have 50 added to the month, which gives 15
        // March 2020. The number leaves a remainder of 5 when divided by 11, yet the date is still
        // taken from it.
        o.edRc->setText(QStringLiteral("2053150005"));
        o.rcOpusteno();
        EXPECT_TRUE(o.acUlozit->isEnabled());
        EXPECT_EQ(o.memoNavrhy->toPlainText(), QStringLiteral("Neplatný formát českého RČ."));
        // isHidden looks at the memo's own state, so it works even if the window around it is not
        // on screen.
        EXPECT_FALSE(o.memoNavrhy->isHidden());
        EXPECT_EQ(o.dtNarozeni->date(), QDate(2020, 3, 15));
        o.acUlozitExecute();
        return d.result();
    };
    // Has to come before the child is added: employee 12 has no child yet, so no supporting person
    // may be entered and the returned id is empty.
    EXPECT_FALSE(lze_pridat_vyzivujiciho(mzdy, 12));
    TVyzivujeDet osoba;
    EXPECT_TRUE(pridej_vyzivujiciho(osoba, mzdy, 12).isEmpty());
    ASSERT_TRUE(pridej_dite(dite, mzdy, 12, 3, 2026));
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Odpocitatelna_dan FROM Deti WHERE Cislo_pracovnika = 12")).toInt(), 1267);
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT rc FROM Deti WHERE Cislo_pracovnika = 12")).toString(),
              QStringLiteral("2053150005"));

    // The new person's birth date starts at 1 January of the program's year, not the computer's.
    io::Clock::setFixed(QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
    naDialog = [&](QDialog &d) -> int {
        auto &o = static_cast<TVyzivujeDet &>(d);
        EXPECT_EQ(o.dtNarozeni->date(), QDate(2024, 1, 1));
        EXPECT_EQ(o.edMesice->text(), QStringLiteral("1-12"));
        o.edPrijmeni->setText(QStringLiteral("Horáková"));
        o.edJmeno->setText(QStringLiteral("Alena"));
        // Year 85, month 55 less 50 and day 15; this number is divisible by 11.
        o.edRc->setText(QStringLiteral("8555150010"));
        EXPECT_TRUE(o.acUlozit->isEnabled());
        o.edMesice->clear();
        EXPECT_FALSE(o.acUlozit->isEnabled());
        EXPECT_EQ(o.memoChyby->toPlainText(), QStringLiteral("Zadejte měsíce vyživování."));
        // Calling the slot directly gets past the disabled action, so the slot itself has to
        // refuse and leave the result at Rejected.
        o.acUlozitExecute();
        EXPECT_EQ(o.result(), QDialog::Rejected);
        o.edMesice->setText(QStringLiteral("1-6"));
        o.acUlozitExecute();
        return d.result();
    };
    const QString id = pridej_vyzivujiciho(osoba, mzdy, 12);
    // Comes before the assertion, because a failed ASSERT leaves the test at once and the fixed
    // time would stay for the tests that follow.
    io::Clock::reset();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(nacti_vyzivujiciho(mzdy, id)->mesice, QStringLiteral("1-6"));
}

} // namespace
