/*
 * Drives the register windows and the category print as a user would, by setting fields, running
 * actions and reading back labels, grids and tables. Modal dialogs never wait for input: a test
 * installs a runner that receives the dialog, fills it and returns its result, while message boxes
 * are collected in boxes. The windows work from the shared stav, whose code lists are read in
 * SetUp and must be read again when a test adds categories or stables afterwards. TearDown puts
 * the dialog runner and the clock back, as both outlive a single test.
 */
#include "livestock/registers/categories_form.h"
#include "livestock/registers/categories_print.h"
#include "livestock/registers/movement_kinds_form.h"
#include "livestock/registers/opening_form.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "registersfixture.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace livestock;

namespace {

class OknaRegistru : public zvr::Registry {
protected:
    StavZvirat stav;
    zt::Boxes boxes;
    // Holds the runner that was in place before dialogy replaced it, for TearDown to restore.
    ui::DialogRunner predchozi;
    void SetUp() override
    {
        zvr::Registry::SetUp();
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.ciselniky.nacti(zvirata);
    }
    void TearDown() override
    {
        ui::setDialogRunner(predchozi);
        io::Clock::reset();
    }
    // Meant to be called once in a test. A second call would store the test's own first runner in
    // predchozi, and TearDown would then leave that one installed with references to locals that
    // are gone.
    void dialogy(std::function<int(QDialog &)> runner) { predchozi = ui::setDialogRunner(std::move(runner)); }
};

TEST_F(OknaRegistru, FixedKindsAreLockedAndBackAfterAddLeavesTheTable)
{
    int dialogu = 0;
    // The runner counts the dialogs it is given, which lets the test tell a blocked action, with
    // no dialog at all, from one that opened and was refused.
    dialogy([&](QDialog &d) {
        ++dialogu;
        auto *f = qobject_cast<TForm3 *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        // 48 lies in the gap between the permitted ranges 1-47 and 51-97, so saving must fail.
        f->Edit1->setText(QStringLiteral("48"));
        f->Edit2->setText(QStringLiteral("nový"));
        f->acUlozitExecute();
        // Saving sets the dialog's result only when it succeeds, so a refused number leaves it at
        // Rejected, and the window sees the same as if the user had backed out.
        return f->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    TForm2 okno;
    okno.otevri(stav);
    okno.show();
    ui::DataGrid *grid = okno.grid();
    ASSERT_EQ(grid->rowCount(), 4);
    QAction *opravit = okno.findChild<QAction *>(QStringLiteral("acOpravit"));
    QAction *smazat = okno.findChild<QAction *>(QStringLiteral("acSmazat"));
    // The four rows present from the start are the fixed kinds, and standing on one must switch
    // both actions off.
    for (int r = 0; r < 4; ++r) {
        grid->setCurrentRow(r);
        EXPECT_FALSE(opravit->isEnabled()) << r;
        EXPECT_FALSE(smazat->isEnabled()) << r;
    }
    // The keys lead to the same actions as the buttons, so they must do nothing here, not even
    // show a message.
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(dialogu, 0);
    EXPECT_TRUE(boxes.shown().empty());
    // The signal is emitted directly and does not pass through the disabled action, so the window
    // has to refuse by itself, this time with a message.
    emit grid->doubleClicked(grid->model()->index(0, 0));
    EXPECT_EQ(boxes.last(), QStringLiteral("Nelze opravovat povinné pohyby"));

    // Row 2 is chosen because it is neither the first nor the last, so a list that jumped to
    // either end after the refusal would be noticed.
    grid->setCurrentRow(2);
    okno.acPridatExecute();
    EXPECT_EQ(dialogu, 1);
    EXPECT_EQ(boxes.last(),
              QStringLiteral("Číslo pohybu může být zadáváno pouze pro interval \"1-47\" nebo \"51-97\"."));
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Pohyby")), 4);
    EXPECT_EQ(grid->currentRow(), 2);
}

TEST_F(OknaRegistru, AddedKindIsInTheCodeListAtOnce)
{
    dialogy([&](QDialog &d) {
        auto *f = qobject_cast<TForm3 *>(&d);
        f->Edit1->setText(QStringLiteral("5"));
        f->Edit2->setText(QStringLiteral("narození"));
        f->RadioGroup2->setCurrentIndex(1);
        f->acUlozitExecute();
        return f->result();
    });
    TForm2 okno;
    okno.otevri(stav);
    okno.show();
    okno.acPridatExecute();
    // The list in stav is asked without reading it again here, so the window itself must have
    // refreshed it after the save.
    EXPECT_TRUE(stav.ciselniky.Pohyb_existuje(5));
    ASSERT_EQ(okno.grid()->rowCount(), 5);
    EXPECT_EQ(okno.grid()->value(okno.grid()->currentRow(), QStringLiteral("Cislo")).toInt(), 5);
}

TEST_F(OknaRegistru, OpeningGroupRowShowsThePriceAndStampsFromOne)
{
    pridej(kategorie(100));
    pridej(kategorie(110, 2, 1));
    staj(1);
    // SetUp read the lists before these categories and the stable existed. Without a second
    // reading the window would not know 110.
    stav.ciselniky.nacti(zvirata);
    io::Clock::setFixed(QDateTime(QDate(2024, 1, 2), QTime(8, 30, 0)));
    TForm8 okno;
    okno.otevri(stav);
    okno.show();
    okno.Edit1->setText(QStringLiteral("110"));
    okno.Edit2->setText(QStringLiteral("1"));
    okno.Edit3->setText(QStringLiteral("5"));
    okno.Edit4->setText(QStringLiteral("1200"));
    // A price that rounds to 0 is shown as such (and refused on saving); no quantity shows nothing.
    okno.Edit5->setText(QStringLiteral("0.004"));
    okno.spocitejCenu();
    // 0.004 / 1200 rounds to zero but is still a computed price, so it shows as 0.00. An empty
    // quantity leaves nothing to divide by and the label stays empty.
    EXPECT_EQ(okno.lbCena->text(), QStringLiteral("0.00"));
    okno.Edit4->setText(QString());
    okno.spocitejCenu();
    EXPECT_EQ(okno.lbCena->text(), QString());
    okno.Edit4->setText(QStringLiteral("1200"));
    okno.Edit5->setText(QStringLiteral("36000"));
    okno.spocitejCenu();
    EXPECT_EQ(okno.lbCena->text(), QStringLiteral("30.00"));
    okno.acUlozitExecute();
    // GoogleTest evaluates the streamed text only on failure, so last() is not called while the
    // list of boxes is empty.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.last().toStdString();
    const auto r = vsechnyRadky(zvirata, zvirataHromadna());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Ksp, 5);
    EXPECT_TRUE(r[0].Datum_Zapisu.endsWith(QStringLiteral("001")));
    // A successful save clears the entry for the next row and the label returns to its unset text,
    // while the saved row appears in the grid.
    EXPECT_EQ(okno.Edit1->text(), QString());
    EXPECT_EQ(okno.lbKategorie->text(), QStringLiteral("kategorie nezadaná"));
    EXPECT_EQ(okno.grid()->rowCount(), 1);
}

TEST_F(OknaRegistru, CategoryPrintListsTheStablesOfARange)
{
    pridej(kategorie(100));
    Kategorie k = kategorie(110, 2, 3);
    k.SU = 124;
    k.AU = 1;
    k.Vykon = 7;
    // The list mixes a single stable with a range, so 01,03-05 must print as 1, 3, 4 and 5,
    // leaving out 2.
    k.povolene_staje = QStringLiteral("01,03-05");
    pridej(k);
    for (int s : {1, 3, 4, 5})
        staj(s);
    TForm11 tisk(framework::FiremniUdaje{QStringLiteral("ZD Zvířata a.s."), {}, {}, QStringLiteral("12345678"), {}}, 2024);
    tisk.nactiData(zvirata, c);
    const QString text = tisk.report().layout().texts(0).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("POVOLENÉ  KATEGORIE  ZVÍŘAT")));
    // Account and performance are padded to three digits, so 1 and 7 are printed as 001 and 007.
    EXPECT_TRUE(text.contains(QStringLiteral("124 / 001  007")));
    EXPECT_TRUE(text.contains(QStringLiteral("položková HIM")));
    EXPECT_TRUE(text.contains(QStringLiteral("<<<  konec tisku  >>>")));
    // Stable lines are recognised by the text between number and name, and their first two
    // characters are the number.
    QStringList staje;
    for (const QString &radek : text.split(QLatin1Char('\n')))
        if (radek.contains(QStringLiteral(" - stáj ")))
            staje << radek.trimmed().left(2);
    EXPECT_EQ(staje, (QStringList{"01", "03", "04", "05"}));
}

} // namespace

// The same dialog is loaded twice, because choices left from a correction could leak into a new
// category. A second argument of 0 means a new one, another number a correction.
TEST_F(OknaRegistru, NewCategoryStartsOnPieceAndGroupAfterACorrection)
{
    TForm5 dialog;
    dialog.load(zvirata, 7, kategorie(110, 2, 3), c);
    ASSERT_EQ(dialog.rgCena->currentIndex(), 1);
    ASSERT_EQ(dialog.rgEvidence->currentIndex(), 2);
    dialog.load(zvirata, 0, Kategorie{}, c);
    EXPECT_EQ(dialog.rgCena->currentText(), QStringLiteral("kus"));
    EXPECT_EQ(dialog.rgEvidence->currentText(), QStringLiteral("hromadná"));
    // The dialog is never shown, so isVisible would be false whatever the panel's state.
    // isVisibleTo tells whether it would appear with the dialog.
    EXPECT_FALSE(dialog.Panel2->isVisibleTo(&dialog));
}

// Both prices say what they are per, following "Cenu sledovat za" as it is chosen; the typed
// price stays as typed.
TEST_F(OknaRegistru, CategoryPricesShowTheirUnitByThePriceKind)
{
    TForm5 dialog;
    // Reads the labels anew at each call, so it can be compared after every change.
    auto jednotky = [&] {
        return QStringList{dialog.findChild<QLabel *>(QStringLiteral("lbJednotkaPrichovku"))->text(),
                           dialog.findChild<QLabel *>(QStringLiteral("lbJednotkaPrirustku"))->text()};
    };
    Kategorie k = kategorie(110, 2);
    k.Cena_prichovku = 120;
    dialog.load(zvirata, 7, k, c);
    EXPECT_EQ(jednotky(), (QStringList{"Kč/kg", "Kč/kg"}));
    // Compared with its own earlier text, so the test does not depend on how 120 is formatted.
    const QString cena = dialog.edCenaPrichovku->text();
    dialog.rgCena->setCurrentIndex(0);
    EXPECT_EQ(jednotky(), (QStringList{"Kč/ks", "Kč/ks"}));
    EXPECT_EQ(dialog.edCenaPrichovku->text(), cena);
    dialog.load(zvirata, 0, Kategorie{}, c);
    EXPECT_EQ(jednotky(), (QStringList{"Kč/ks", "Kč/ks"}));
}

// A category stored with AU 0 and no performance opens for a correction with both shown as 0, so
// it saves again without retyping them.
TEST_F(OknaRegistru, CorrectionOfACategoryKeepsItsZeroAccountAndPerformance)
{
    staj(1);
    DruhPohybu nakup;
    nakup.Cislo = 1;
    nakup.Nazev = QStringLiteral("Nákup");
    pohyby().insert(zvirata, nakup);
    // The movement kind was inserted straight into the table, so it has to be read into the lists
    // before the category's permitted 01 can be matched.
    c.Nacti_pohyby(zvirata);
    pridej(kategorie(100));
    Kategorie k = kategorie(101);
    k.SU = 124;
    k.povolene_pohyby = QStringLiteral("01");
    k.povolene_staje = QStringLiteral("01");
    pridej(k);
    TForm5 dialog;
    dialog.load(zvirata, 2, k, c);
    EXPECT_EQ(dialog.edSU->text(), QStringLiteral("124"));
    EXPECT_EQ(dialog.edAU->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.edVykon->text(), QStringLiteral("0"));
    EXPECT_TRUE(dialog.acUlozit->isEnabled()) << dialog.Memo1->toPlainText().toStdString();
    // A new category starts with the three empty, to be typed.
    dialog.load(zvirata, 0, Kategorie{}, c);
    EXPECT_TRUE(dialog.edAU->text().isEmpty());
    // An empty account is reported as missing, whereas the 0 above counts as entered. The two must
    // not be merged.
    EXPECT_TRUE(dialog.Memo1->toPlainText().contains(QStringLiteral("Nezadali jste analytický účet.")));
}
