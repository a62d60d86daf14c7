/*
 * Exercises the register windows by calling their methods, sending keys and setting cells, then
 * compares the widgets, the recorded message boxes and the stored rows. Each test starts from the
 * fixture's fresh company and inserts its rows before it opens the form, because the forms read
 * them on opening. Answers to questions are set through `boxes` before the action that asks, and a
 * dialog opened inside another is played by a runner installed with Dialogy.
 */
#include "framework/testing/boxes.h"
#include "framework/forms/tkledit.h"
#include "inventory/registers/address_book_form.h"
#include "inventory/registers/kinds_form.h"
#include "inventory/registers/prescription_print.h"
#include "inventory/registers/prescriptions_form.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "registersfixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// Drives the modal dialogs a test opens; the default rejects as closing by the title bar does.
class Dialogy {
public:
    // Keeps the previous runner and puts it back in the destructor, so a test left early by a
    // failed ASSERT does not pass its runner on to the next one.
    explicit Dialogy(std::function<int(QDialog &)> f) { m_old = ui::setDialogRunner(std::move(f)); }
    ~Dialogy() { ui::setDialogRunner(m_old); }

private:
    ui::DialogRunner m_old;
};

class FormulareZasob : public rt::Registry {
protected:
    zt::Boxes boxes;
};

} // namespace

TEST_F(FormulareZasob, GroupDialogOffersTwoRatesAndTakesMarkupsOfOneDecimal)
{
    TForm3 f;
    // The group is stored at rate 10 while the dialog is loaded with 21 and 15, so its list holds
    // "0", 21 and 15 and cannot show the stored rate.
    MaterialovaSkupina s{5, 3, QStringLiteral("Potraviny"), 10, 12.5, 0, 7};
    f.load(s, 21, 15);
    ASSERT_EQ(f.cbDph->count(), 3);
    EXPECT_EQ(f.cbDph->itemText(1), QStringLiteral("21"));
    EXPECT_EQ(f.cbDph->itemText(2), QStringLiteral("15"));
    // Stored at a rate the dialog does not offer: "0", and saving unchanged writes 0.
    EXPECT_EQ(f.cbDph->currentText(), QStringLiteral("0"));
    EXPECT_EQ(f.edA->text(), QStringLiteral("12,5"));
    const MaterialovaSkupina zpet = f.collect();
    EXPECT_EQ(zpet.proc_dph, 0);
    EXPECT_EQ(zpet.proc_skl_A, 12.5);
    EXPECT_EQ(zpet.proc_skl_C, 7);
    EXPECT_EQ(zpet.Skupina, 3);

    // Keys are filtered one by one: the second decimal of "12,55" is refused, a minus or a letter
    // is dropped wherever it stands, "123456" stops after five digits, and in "1,2,3" both the
    // second comma and the 3 fall away.
    const struct {
        const char *klavesy, *vysledek;
    } pripady[] = {{"12,5", "12,5"}, {"12,55", "12,5"}, {"-12", "12"}, {"1-2", "12"}, {"123456", "12345"},
                   {"1,2,3", "1,2"}, {"a7", "7"}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.klavesy);
        // Emptied first, as the filter judges a key together with the text already there.
        f.edB->clear();
        QTest::keyClicks(f.edB, QString::fromUtf8(c.klavesy));
        EXPECT_EQ(f.edB->text(), QString::fromUtf8(c.vysledek));
    }
}

// Covers an empty name in one dialog and a name of blanks in the other; both must show a message
// and leave the result unaccepted.
TEST_F(FormulareZasob, GroupAndKindDialogsRequireAName)
{
    TForm3 skupina;
    skupina.load({}, 21, 12);
    skupina.accept();
    EXPECT_EQ(boxes.last(), QStringLiteral("Název materiálové skupiny musí být vyplněn."));
    EXPECT_NE(skupina.result(), QDialog::Accepted);
    TForm4 druh;
    druh.load({});
    EXPECT_EQ(druh.edCislo->text(), QStringLiteral("0"));
    druh.edNazev->setText(QStringLiteral("   "));
    druh.accept();
    EXPECT_EQ(boxes.last(), QStringLiteral("Název Druhu pohybu musí být vyplněn."));
    EXPECT_NE(druh.result(), QDialog::Accepted);
}

TEST_F(FormulareZasob, KindsListComputesItsColumnsAndDeletesOnlyOnYes)
{
    RidZas rid = RidZas::vychozi();
    // The list is written to the control file before the form opens, because the fourth column
    // comes from it: kind 10 is listed and reads ANO, 13 and 50 are not and read ne.
    rid.nevyfakturovane_dodavky = {10, 12};
    ASSERT_TRUE(zapis_ridici_soubor_pro_zasoby(tree.agenda(QStringLiteral("Zasoby")), rid));
    // Inserted out of order, so the rows 10, 13, 50 prove that the list sorts by number.
    for (int d : {50, 10, 13})
        druhyPohybu().insert(*zasoby, {0, d, QStringLiteral("Druh %1").arg(d)});
    TForm2 f;
    f.otevriDruhy(firma);
    f.show();
    ui::DataGrid *g = f.grid();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Druhy pohybů - ") + firma.hlavicka);
    const QStringList ocekavane[] = {{QStringLiteral("10"), QStringLiteral("Druh 10"), QStringLiteral("Příjem"),
                                      QStringLiteral("ANO"), QStringLiteral("ne")},
                                     {QStringLiteral("13"), QStringLiteral("Druh 13"), QStringLiteral("Příjem"),
                                      QStringLiteral("ne"), QStringLiteral("ne")},
                                     {QStringLiteral("50"), QStringLiteral("Druh 50"), QStringLiteral("Výdej"),
                                      QStringLiteral("ne"), QStringLiteral("ne")}};
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(g->displayText(r, s), ocekavane[r][s]) << r << "," << s;

    // Row 1 is kind 13. Answering no must keep both the row and the cursor; answering yes removes
    // it and leaves the cursor on the row that followed, kind 50.
    g->setCurrentRow(1);
    boxes.no();
    QTest::keyClick(g, Qt::Key_Delete);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Smazat záznam?"));
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("Smazání záznam."));
    // No is the default, so pressing Enter by habit deletes nothing.
    EXPECT_EQ(boxes.shown()[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->currentRow(), 1);
    boxes.yes();
    QTest::keyClick(g, Qt::Key_Delete);
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->displayText(g->currentRow(), 0), QStringLiteral("50"));
}

TEST_F(FormulareZasob, PrescriptionGridDisablesSavingWhileTheListHoldsALineAndEnterWraps)
{
    // Group 2 goes in first, yet row 0 must be group 1, as the grid follows the group number.
    for (int s : {2, 1})
        skupiny().insert(*zasoby, {0, s, QStringLiteral("S"), 0, 0, 0, 0});
    druhyPohybu().insert(*zasoby, {0, 12, QStringLiteral("Nákup")});
    TForm11 f;
    f.otevri(firma);
    QTableWidget *g = f.StringGrid1;
    ASSERT_EQ(g->rowCount(), 2);
    ASSERT_EQ(g->columnCount(), 2);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("   maj.účet "));
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("   pohyb 12"));
    EXPECT_EQ(g->verticalHeaderItem(0)->text(), QStringLiteral("    msk 1"));
    // One line for each of the two groups without an asset account; the blank kind cells add none.
    EXPECT_EQ(f.ListBox1->count(), 2);
    EXPECT_FALSE(f.Button2->isEnabled());
    EXPECT_FALSE(f.Button3->isEnabled());

    // Starts from (0, 0), which opening selects, and passes through all four cells back to it.
    const std::pair<int, int> cesta[] = {{0, 1}, {1, 0}, {1, 1}, {0, 0}};
    for (const auto &[r, s] : cesta) {
        f.dalsi_bunka();
        EXPECT_EQ(g->currentRow(), r);
        EXPECT_EQ(g->currentColumn(), s);
    }
    // Setting an item's text fires cellChanged just as typing does, so the matrix and the buttons
    // follow without key events.
    g->item(0, 0)->setText(QStringLiteral("112"));
    g->item(1, 0)->setText(QStringLiteral("113"));
    EXPECT_TRUE(f.Button2->isEnabled());
    // The trailing blank alone makes the account fail. Both asset accounts are filled by now, so
    // this is the first line of the list.
    g->item(1, 1)->setText(QStringLiteral("501 "));
    EXPECT_EQ(f.ListBox1->item(0)->text(), QStringLiteral("CHYBA: skupina 2 - pohyb 12"));
    EXPECT_FALSE(f.Button3->isEnabled());
    g->item(1, 1)->setText(QStringLiteral("501,2"));
    ASSERT_TRUE(f.Button2->isEnabled());
    f.Button2Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const auto radky = nacti_predpisy(*zasoby);
    // Group 1 gives its asset row, group 2 its asset row and the one for kind 12, and the blank
    // cell of group 1 gives none; index 2 is therefore the kind row.
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[2].predpis, QStringLiteral("501,2"));
}

// Kind 13 and group 4 have prescriptions but no record in their registers, so the print has to
// keep them and name them as unknown.
TEST_F(FormulareZasob, PrintShowsTheGroupsAssetAccountAndEachKindsAccountAndUnit)
{
    skupiny().insert(*zasoby, {0, 1, QStringLiteral("Materiál"), 0, 0, 0, 0});
    druhyPohybu().insert(*zasoby, {0, 12, QStringLiteral("Nákup")});
    predpisy().insert(*zasoby, {0, 1, 0, QStringLiteral("112")});
    predpisy().insert(*zasoby, {0, 1, 12, QStringLiteral("501,2")});
    predpisy().insert(*zasoby, {0, 1, 13, QStringLiteral("502")});
    predpisy().insert(*zasoby, {0, 4, 0, QStringLiteral("131")});
    const report::Document d = tisk_predpisu(*zasoby, firma)->layout();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList t = d.texts(0);
    for (const char *text : {"PARAMETRY  PRO  ZÚČTOVÁNÍ  ZÁSOB", "Rok: 2024", "Sklad Horní Dolní s.r.o.", "IČ",
                             "majetkový účet: 112", "Materiál", "majetkový účet: 131", "neznámá materiálová skupina",
                             "neznámý druh pohybu", "<<<  konec tisku  >>>", "konec stránky: 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(text))) << text;
    // Takes the three texts after the first one equal to the number: account, unit and name.
    // "501,2" is split into 501 and 2, and "502", which has no unit, prints dots in its place.
    const auto za = [&t](const QString &text) { return t.mid(t.indexOf(text) + 1, 3); };
    EXPECT_EQ(za(QStringLiteral("12")), (QStringList{QStringLiteral("501"), QStringLiteral("2"), QStringLiteral("Nákup")}));
    EXPECT_EQ(za(QStringLiteral("13")),
              (QStringList{QStringLiteral("502"), QStringLiteral(".."), QStringLiteral("neznámý druh pohybu")}));
    // The asset rows print no line of their own.
    EXPECT_EQ(t.count(QStringLiteral("112")), 0);
}

TEST_F(FormulareZasob, AddressNumberZeroIsRefusedAndStornoChangesNothing)
{
    TForm23 f;
    f.otevri(firma, RezimAdres::Dodavatel);
    f.show();
    // Plays the user in the dialog that Button1Click opens: fills a line, confirms with number 0
    // and, once refused, leaves as by Storno. The cast relies on that dialog being TForm24.
    Dialogy dialogy([](QDialog &d) {
        auto &adresa = static_cast<TForm24 &>(d);
        adresa.edRadek1->setText(QStringLiteral("Nová firma"));
        adresa.btOkClick(); // number 0
        return adresa.result() == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected;
    });
    f.Button1Click();
    EXPECT_EQ(boxes.last(),
              QStringLiteral("Zápornou adresu (=vlastní adresa) a adresu číslo \"0\" můžete zadávat\npouze ve fakturaci."));
    // The refusal must leave the table, the count and the disabled edit action as they were.
    EXPECT_EQ(ucet->scalar(QStringLiteral("SELECT COUNT(*) FROM Adresy")).toInt(), 0);
    EXPECT_EQ(f.lbPocet->text(), QStringLiteral("Počet adres v adresáři: 0"));
    EXPECT_FALSE(f.acUpravit->isEnabled());
}

TEST_F(FormulareZasob, DeletingTheLastAddressDisablesEditingAndTheCountReadsZero)
{
    ledger::Adresa a;
    a.Cislo = 3;
    a.Radek1 = QStringLiteral("Jediná");
    ledger::pridej(*ucet, a);
    // The same record is added again under a negative number; the count of 1 below shows that the
    // customer mode leaves it out.
    a.Cislo = -1;
    ledger::pridej(*ucet, a);
    TForm23 f;
    f.otevri(firma, RezimAdres::Odberatel);
    f.show();
    EXPECT_EQ(f.lbPocet->text(), QStringLiteral("Počet adres v adresáři: 1"));
    EXPECT_TRUE(f.acSmazat->isEnabled());
    // The answer has to be set before the delete asks its question.
    boxes.yes();
    f.acSmazatExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Opravdu chcete vypustit označenou adresu?"));
    EXPECT_EQ(f.lbPocet->text(), QStringLiteral("Počet adres v adresáři: 0"));
    EXPECT_FALSE(f.acUpravit->isEnabled());
    EXPECT_FALSE(f.acSmazat->isEnabled());
    // Choosing with no address left still gives a result: number 0 and the request to clear the
    // pick-up place.
    f.btVybratClick();
    ASSERT_TRUE(f.vysledek().has_value());
    EXPECT_EQ(f.vysledek()->cislo, 0);
    EXPECT_TRUE(f.vysledek()->vymazatOdberneMisto);
}

// Writes through the grid's model, as in-place editing does. The name may be blank here, and 12,55
// keeps both decimals, where the dialog's field would stop at 12,5.
TEST_F(FormulareZasob, GroupsAreEditedInPlaceWithoutTheDialogsChecks)
{
    skupiny().insert(*zasoby, {0, 4, QStringLiteral("Kovy"), 21, 0, 0, 0});
    TForm43 f;
    f.otevriSkupiny(firma);
    f.show();
    QAbstractItemModel *m = f.grid()->model();
    ASSERT_EQ(m->rowCount(), 1);
    ASSERT_TRUE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->setData(m->index(0, 1), QStringLiteral("   ")));
    EXPECT_TRUE(m->setData(m->index(0, 3), QStringLiteral("12,55")));
    // A text that is no number is refused with a single message, and the stored markup stays 0.
    EXPECT_FALSE(m->setData(m->index(0, 4), QStringLiteral("x")));
    EXPECT_EQ(boxes.shown().size(), 1u);
    const auto ulozene = skupiny().select(*zasoby, QStringLiteral("SELECT * FROM Skupiny"));
    ASSERT_EQ(ulozene.size(), 1u);
    EXPECT_EQ(ulozene[0].Nazev, QString()); // blanks stored as typed; the layer drops trailing blanks
    EXPECT_EQ(ulozene[0].proc_skl_A, 12.55);
    EXPECT_EQ(ulozene[0].proc_skl_B, 0);
}
