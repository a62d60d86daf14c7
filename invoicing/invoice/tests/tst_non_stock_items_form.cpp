#include "invoicing/invoice/non_stock_items_form.h"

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
    void TearDown() override
    {
        ui::setDialogRunner({});
        ui::setBoxAnswerer({});
    }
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
    d.edMnozstvi->setText(QStringLiteral("2x"));
    EXPECT_FALSE(d.collect().ok());
    d.edMnozstvi->setText(QStringLiteral("1 500,25"));
    ASSERT_TRUE(d.collect().ok());
    EXPECT_EQ(d.collect()->Mnozstvi, 1500.25);
}
