/*
 * Drives the window of non-stock items and its edit dialog against a temporary company tree.
 * Adding and editing open TForm160 through a dialog runner that fills it in and accepts it, and
 * deleting asks through a box answerer, so nothing waits for a user. Results are checked both in
 * the grid and in the database. The last test sends the filtered list through the delivered
 * template to the preview and reads the texts of its page.
 */
#include "invoicing/invoice/non_stock_items_form.h"

#include "framework/preview/preview_window.h"
#include "framework/preview/template_reports.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "framework/upgrade/data_upgrade.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

class NeskladoveOkno : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    framework::Firma firma;
    QString faktury;
    void SetUp() override
    {
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        faktury = firma.agenda(framework::Agenda::Faktury);
        framework::dmUpdate().zaloz_fnespol(faktury);
    }
    // The runner and the answerer are set outside the windows, so they would otherwise carry over
    // into the next test.
    void TearDown() override
    {
        ui::setDialogRunner({});
        ui::setBoxAnswerer({});
    }
    // Opens its own database, so it sees what was really saved and not what the grid shows.
    std::vector<NeskladovaPolozka> radky()
    {
        db::Database d(faktury);
        return seznam_neskladovych(d, {});
    }
};

} // namespace

TEST_F(NeskladoveOkno, AddEditUnchangedAndDeleteFirstLine)
{
    TForm159 okno;
    okno.otevri(firma);
    okno.show();
    // the dialog is answered: a new line "Servis" with 1000 in total, then saved unchanged
    ui::setDialogRunner([](QDialog &d) {
        auto &f = dynamic_cast<TForm160 &>(d);
        // One runner serves both actions: an empty text means a new item. On editing nothing is
        // touched, so the 1000 has to survive being shown and read back.
        if (f.edText->text().isEmpty()) {
            f.edText->setText(QStringLiteral("Servis"));
            f.edCelkemBez->setText(QStringLiteral("1000"));
        }
        return int(QDialog::Accepted);
    });
    okno.edFiltr->setText(QStringLiteral("nic takového"));
    okno.acPridat->trigger();
    EXPECT_TRUE(okno.edFiltr->text().isEmpty()); // the filter hid the new line
    ASSERT_EQ(radky().size(), 1u);
    EXPECT_EQ(okno.vybrana().Text, "Servis");
    okno.acUpravit->trigger();
    EXPECT_EQ(radky().front().CelkemBez, 1000.0);

    ui::setDialogRunner([](QDialog &d) {
        dynamic_cast<TForm160 &>(d).edText->setText(QStringLiteral("Montáž"));
        return int(QDialog::Accepted);
    });
    okno.acPridat->trigger();
    EXPECT_EQ(okno.vybrana().Text, "Montáž");
    // "Montáž" sorts before "Servis", so it is the first line. After its delete the cursor must
    // stay on row 0, now "Servis".
    okno.DBGrid1->setCurrentRow(0);
    ui::setBoxAnswerer([](const ui::BoxRequest &) { return QMessageBox::Yes; });
    okno.acSmazat->trigger();
    ASSERT_EQ(radky().size(), 1u);
    EXPECT_EQ(okno.DBGrid1->currentRow(), 0);
    EXPECT_EQ(okno.vybrana().Text, "Servis");
}

TEST_F(NeskladoveOkno, AmountThatIsNoNumberStopsTheSave)
{
    TForm160 d;
    d.load({});
    // The letter makes collect return an error instead of a number cut off at 2; below, a grouping
    // blank and a decimal comma are accepted.
    d.edMnozstvi->setText(QStringLiteral("2x"));
    EXPECT_FALSE(d.collect().ok());
    d.edMnozstvi->setText(QStringLiteral("1 500,25"));
    ASSERT_TRUE(d.collect().ok());
    EXPECT_EQ(d.collect()->Mnozstvi, 1500.25);
}

// "Náhled": the delivered template prints the lines the filter lists, in text order, with the
// year and the amounts, and the list stays on the line it stood on.
TEST_F(NeskladoveOkno, PreviewPrintsTheFilteredListAndKeepsTheLine)
{
    tree.startAs(QStringLiteral("Faktury"));
    {
        db::Database d(faktury);
        // The leading 0 is the key, which the insert does not take from here. The items go in out
        // of text order, so the print has to show the sorting.
        pridej_neskladovou(d, {0, QStringLiteral("Servis"), QStringLiteral("hod"), 2, 450, 900, 0.15, 21});
        pridej_neskladovou(d, {0, QStringLiteral("Doprava"), QStringLiteral("km"), 120, 12.5, 1500, 0, 21});
        pridej_neskladovou(d, {0, QStringLiteral("Balné"), QStringLiteral("ks"), 1.5, 1234.5, 1851.75, 50, 12});
    }
    // Fixes the Ctrl key as not pressed, so a key held on the real keyboard cannot alter the
    // preview; the former probe is put back after the trigger.
    const auto ctrl = framework::setCtrlProbe([] { return false; });
    zt::Boxes boxy;
    // The form is not given this window, yet the print ends up in it, so it has to exist before
    // the action is triggered.
    framework::TFUsrPrev nahled;
    TForm159 okno;
    okno.otevri(firma);
    okno.show();
    okno.edFiltr->setText(QStringLiteral("a"));
    // Setting the text does not replace the filter action. "Servis" has no a in it, which leaves
    // "Balné" on row 0 and "Doprava" on row 1.
    okno.acFiltruj->trigger();
    okno.DBGrid1->setCurrentRow(1);
    ASSERT_TRUE(okno.acNahled->isEnabled());
    okno.acNahled->trigger();
    framework::setCtrlProbe(ctrl);

    EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.texts().join('|').toStdString();
    ASSERT_EQ(nahled.document().pageCount(), 1);
    const QStringList t = nahled.document().texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("Rok: 2024"))) << t.join('|').toStdString();
    // A text that is absent gives -1, so "Balné" is checked on its own before the order.
    const int balne = int(t.indexOf(QStringLiteral("Balné"))), doprava = int(t.indexOf(QStringLiteral("Doprava")));
    EXPECT_GE(balne, 0);
    EXPECT_GT(doprava, balne);
    EXPECT_FALSE(t.contains(QStringLiteral("Servis")));
    // Quantities and rates are printed without added decimals, as in 1,5 and 120, while prices,
    // totals and discounts get two.
    for (const char *castka : {"1,5", "1 234,50", "1 851,75", "50,00", "12", "120", "12,50", "1 500,00", "21"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(castka))) << castka;
    EXPECT_TRUE(t.contains(QStringLiteral("Počet položek: 2")));
    EXPECT_EQ(okno.DBGrid1->currentRow(), 1);
    EXPECT_EQ(okno.vybrana().Text, "Doprava");

    // With no line listed there is nothing to print, so the action is disabled.
    okno.edFiltr->setText(QStringLiteral("nic takového"));
    okno.acFiltruj->trigger();
    EXPECT_FALSE(okno.acNahled->isEnabled());
}
