/*
 * Drives the column windows without a user, over a temporary company and a fresh control record.
 * Most tests first save a structure through zaloz, then set fields, click buttons and read the
 * widgets, and use radek or meze to see what was really stored. Message boxes are read through
 * zt::Boxes, and modal dialogs are replaced by a runner where a test must get past them.
 */
#include "payroll/columns/column_change_form.h"
#include "payroll/columns/column_edit_form.h"
#include "payroll/columns/column_list_form.h"
#include "payroll/columns/column_picker.h"
#include "payroll/columns/structure_form.h"

#include "framework/testing/boxes.h"
#include "payroll/testing/payroll_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::sloupce;

namespace {

QStringList radky(const QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

class OknaSloupcu : public ::testing::Test {
protected:
    pt::Firma26 firma;
    StavMezd stav;
    void SetUp() override
    {
        stav.kontext = firma.kontext();
        // The default record has no structure saved yet; tests that need one call zaloz.
        stav.rid_mzdy = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    }
    // Saves the bounds and takes over the written record, as the structure window does, so the
    // file and the running state agree.
    void zaloz(const Meze &m)
    {
        const io::Result<VetaRidiciMzdy> v = uloz_strukturu(firma.mzdy(), stav.rid_mzdy, m);
        ASSERT_TRUE(v);
        stav.rid_mzdy = v.value();
    }
    // Opens the database anew on each call, so it shows what was stored and not what a form holds.
    // Returns the module's first row, or an empty one.
    RadekRidici radek(int modul)
    {
        db::Database d(firma.mzdy());
        for (const RadekRidici &r : cti_ridici(d))
            if (r.Modul == modul)
                return r;
        return {};
    }
};

TEST_F(OknaSloupcu, StructureFormChecksAsTypedAndSaves)
{
    zt::Boxes boxes;
    TForm2 okno(nullptr, stav);
    okno.Vypln_formular_2();
    okno.show();
    EXPECT_TRUE(okno.btOK->isEnabled());
    EXPECT_FALSE(okno.gbChyby->isVisible());
    // setText doesn't emit editingFinished, so the check is called by hand. The bounds now run 5,
    // 0, 7, which breaks the sequence at module 5.
    okno.edit(6)->setText(QStringLiteral("0"));
    okno.Edit1Exit();
    EXPECT_EQ(radky(okno.ListBox1), QStringList{QStringLiteral("Nenavazuje modul 5.")});
    EXPECT_FALSE(okno.btOK->isEnabled());
    // The gap from before is still there; the range error must come first in the list.
    okno.edit(18)->setText(QStringLiteral("100"));
    okno.Edit1Exit();
    EXPECT_EQ(radky(okno.ListBox1).first(), chybaRozsahu);
    okno.Vypln_formular_2();
    okno.Edit1Exit();
    ASSERT_TRUE(okno.btOK->isEnabled());
    okno.btOK->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Parametry pro projekt mezd podle Vašich požadavků byly založeny.")});
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    // The default bounds are 1 to 18, so Ridici gets 18 rows.
    EXPECT_EQ(db::Database(firma.mzdy()).rowCount(QStringLiteral("Ridici")), 18);
    EXPECT_EQ(meze(stav.rid_mzdy), vychoziMeze());
}

// The same form shows other parts for modules 4, 10 and 1; the refused save is followed by a good
// one on the same window.
TEST_F(OknaSloupcu, ParameterFormFollowsTheModule)
{
    zaloz(vychoziMeze());
    {
        TForm4 okno(nullptr, stav, radek(4));
        EXPECT_TRUE(okno.edText->isReadOnly());
        EXPECT_TRUE(okno.pnParametry1->isHidden());
        EXPECT_TRUE(okno.gbZnacky->isHidden());
    }
    {
        TForm4 okno(nullptr, stav, radek(10));
        EXPECT_FALSE(okno.edText->isReadOnly());
        EXPECT_FALSE(okno.gbZnacky->isHidden());
    }
    zt::Boxes boxes;
    TForm4 okno(nullptr, stav, radek(1));
    EXPECT_FALSE(okno.pnParametry1->isHidden());
    EXPECT_TRUE(okno.gbZnacky->isHidden());
    // The field is locked while its heading is empty, and filling the headings below unlocks it.
    EXPECT_FALSE(okno.Predrazeno[0]->isEnabled());
    for (int i = 0; i < 3; ++i)
        okno.nadpis[i]->setText(QStringLiteral("h%1").arg(i));
    EXPECT_TRUE(okno.Predrazeno[0]->isEnabled());
    okno.Predrazeno[0]->setText(QStringLiteral("1"));
    // This value is refused on saving, and the refusal must leave the row untouched: the first
    // heading is still empty in the database.
    okno.Predrazeno[2]->setText(QStringLiteral("13"));
    okno.Button2->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Údaj \"předřadit\" u \"třetí hodnoty\" neodpovídá.")});
    EXPECT_EQ(radek(1).nadpis[0], QString());
    // Clearing a heading also clears its number, which removes the refused 13 and lets the second
    // save pass.
    okno.nadpis[2]->clear();
    EXPECT_EQ(okno.Predrazeno[2]->text(), QString());
    okno.scHodiny->setCurrentIndex(3);
    okno.scVypocet->setCurrentIndex(okno.scVypocet->findText(QStringLiteral("1 x 2 / 100")));
    okno.cbStroj->setChecked(true);
    okno.Button2->click();
    const RadekRidici r = radek(1);
    EXPECT_EQ(r.nadpis[1], QStringLiteral("h1"));
    EXPECT_EQ(r.predrazeno[0], 1);
    EXPECT_EQ(r.Jake_hodiny, 3);
    // The formula is picked by its text because the stored number is what is being tested: "1 x 2
    // / 100" is saved as 6.
    EXPECT_EQ(r.var_vyp, 6);
    EXPECT_TRUE(r.Stroj);
}

TEST_F(OknaSloupcu, AddAndRemoveFormShowTheListAndTheResultLine)
{
    zaloz(vychoziMeze());
    zt::Boxes boxes;
    {
        TForm5 okno(nullptr, stav, true);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Přidat sloupec"));
        // Only the module is filled, so the input check fails and the button stays for another
        // try.
        okno.Edit1->setText(QStringLiteral("1"));
        okno.Button2->click();
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nezadali jste sloupec.")});
        EXPECT_EQ(okno.Label6->text(), QStringLiteral("Rozšíření výplatní listiny neproběhlo."));
        EXPECT_FALSE(okno.Button2->isHidden());
        // Module 1 has columns 1 to 2, so 3 is the place right after its end and the module
        // becomes 1 to 3.
        okno.Edit2->setText(QStringLiteral("3"));
        okno.Button2->click();
        EXPECT_EQ(okno.Label6->text(), QStringLiteral("Rozšíření výplatní listiny proběhlo úspěšně."));
        EXPECT_EQ(radky(okno.ListBox1).last(), QStringLiteral("Parametry byly opraveny."));
        EXPECT_TRUE(okno.Button2->isHidden());
        EXPECT_EQ(posledniSloupec(meze(stav.rid_mzdy), 1), 3);
    }
    // The added column moved everything behind it, so module 12, a single column at 16 by default,
    // is now at 17. Its removal would end a compulsory module.
    TForm5 okno(nullptr, stav, false, 12, 17);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Smazat sloupec"));
    EXPECT_EQ(okno.Edit2->text(), QStringLiteral("17"));
    okno.Button2->click();
    EXPECT_EQ(radky(okno.ListBox1),
              QStringList{QStringLiteral("Modul 12 je povinný a po vypuštění sloupce 17 by se zrušil - nelze.")});
    EXPECT_EQ(okno.Label6->text(), QStringLiteral("Sloupec z výplatní listiny nebyl vypuštěn."));
}

TEST_F(OknaSloupcu, ColumnListShowsSummaryGridAndDetail)
{
    zaloz(vychoziMeze());
    TForm3 okno(nullptr, stav);
    EXPECT_EQ(okno.grVL->rowCount(), 18);
    // Rows count from 0, so row 4 is column 5.
    EXPECT_EQ(okno.grVL->item(4, 1)->text(), QStringLiteral("naturální mzda"));
    EXPECT_TRUE(okno.lbModuly->text().contains(QStringLiteral("1 hrubé mzdy: 1 až 2")));
    EXPECT_FALSE(okno.lbDetail->isHidden());
    EXPECT_TRUE(okno.lbDetail->text().contains(QStringLiteral("Dny se nezadávají.")));
    EXPECT_TRUE(okno.lbDetail->text().contains(QStringLiteral("???")));
    // Row 2 is column 3, the only column of module 2, which has no detail to show.
    okno.grVL->setCurrentCell(2, 0);
    EXPECT_TRUE(okno.lbDetail->isHidden());
    EXPECT_EQ(souhrn_modulu(meze(stav.rid_mzdy), 2), QStringLiteral("3"));
    // The name markers are hinted while a deduction column (module 10) is the current row.
    EXPECT_TRUE(okno.gbZnacky->isHidden());
    // The row is searched by the module number in the first cell, so the test doesn't depend on
    // where module 10 starts.
    for (int i = 0; i < okno.grVL->rowCount(); ++i)
        if (okno.grVL->item(i, 0)->text() == QStringLiteral("10")) {
            okno.grVL->setCurrentCell(i, 0);
            break;
        }
    EXPECT_FALSE(okno.gbZnacky->isHidden());
    EXPECT_EQ(okno.gbZnacky->title(), QStringLiteral("Kdekoliv v názvu zadejte"));
    // Enter in the grid opens the column as a double-click does.
    QString otevreno;
    // The runner only notes the dialog's name and rejects it, so nothing waits for input. It
    // refers to a local variable and must be replaced again before the test ends.
    const ui::DialogRunner predtim = ui::setDialogRunner([&](QDialog &d) {
        otevreno = d.objectName();
        return int(QDialog::Rejected);
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(okno.grVL, &enter);
    ui::setDialogRunner(predtim);
    EXPECT_EQ(otevreno, QStringLiteral("Form4"));
    Meze bez11 = vychoziMeze();
    // With its bound at 0 module 11 counts as not set up.
    mez(bez11, 15) = 0;
    EXPECT_EQ(souhrn_modulu(bez11, 11), QStringLiteral("není"));
}

TEST_F(OknaSloupcu, PickerTicksTheSelectionAndReturnsByButton)
{
    Meze m = vychoziMeze();
    // Module 1 gets columns 1 to 7 and the other bounds move to 8 to 23, so the sequence stays
    // unbroken and the tree has seven rows.
    mez(m, 2) = 7;
    for (int p = 3; p <= 18; ++p)
        mez(m, p) = p + 5;
    zaloz(m);
    const QString vyber = QStringLiteral("3, 5,7");
    {
        TFVybratModulySloupce okno(nullptr, firma.mzdy(), 1, vyber);
        ASSERT_EQ(okno.VST->topLevelItemCount(), 7);
        QStringList zaskrtnute;
        for (int i = 0; i < 7; ++i)
            if (okno.VST->topLevelItem(i)->checkState(0) == Qt::Checked)
                zaskrtnute << okno.VST->topLevelItem(i)->text(0);
        EXPECT_EQ(zaskrtnute, (QStringList{QStringLiteral("3 hrubé mzdy - sloupec 3"),
                                           QStringLiteral("5 hrubé mzdy - sloupec 5"),
                                           QStringLiteral("7 hrubé mzdy - sloupec 7")}));
        // Column 1 is ticked last but comes first in the label, because the list follows the tree
        // and not the order of clicking.
        okno.VST->topLevelItem(0)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(okno.lbMS->text(), QStringLiteral("1,3,5,7"));
        okno.acNicExecute();
        EXPECT_EQ(okno.lbMS->text(), QString());
    }
    // Going back must return the text with its blank, while choosing returns it rebuilt without
    // one.
    for (const auto &[tlacitko, ocekavane] :
         {std::pair{"acZpet", QStringLiteral("3, 5,7")}, std::pair{"acVybrat", QStringLiteral("3,5,7")}}) {
        SCOPED_TRACE(tlacitko);
        const QString nazev = QString::fromLatin1(tlacitko);
        const ui::DialogRunner predtim = ui::setDialogRunner([&](QDialog &d) {
            // The click stands in for the user: it sets the dialog's result through accept or
            // reject, which the runner then returns.
            d.findChild<QPushButton *>(nazev)->click();
            return d.result();
        });
        EXPECT_EQ(VyberSloupce(nullptr, firma.mzdy(), 1, vyber), ocekavane);
        ui::setDialogRunner(predtim);
    }
}

} // namespace
