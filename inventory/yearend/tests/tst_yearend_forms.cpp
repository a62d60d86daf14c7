// The year-end windows: the exchange's folder enabling its actions and kept on closing, the
// transfer's No writing nothing.
#include "framework/store/value_store.h"
#include "framework/testing/boxes.h"
#include "inventory/yearend/exchange.h"
#include "inventory/yearend/exchange_form.h"
#include "inventory/yearend/transfer_form.h"
#include "ledger/journal/setup.h"
#include "yearendfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// Prepares a company with an inventory and loads it the way the windows receive it. The boxes
// member stands in for the message boxes, so no test waits for a user.
class OknaZasob : public ::testing::Test {
protected:
    void SetUp() override
    {
        it::firma(tree.companyDir());
        yt::zasoby(tree.companyDir());
        firma = ledger::nactiFirmu(tree.dataRoot(), tree.company()).value();
    }
    zt::CompanyTree tree;
    framework::Firma firma;
    zt::Boxes boxes;
};

TEST_F(OknaZasob, ExchangeFolderEnablesTheActionsAndIsKeptOnClosing)
{
    TForm37 f;
    f.otevri(firma);
    auto *slozka = f.findChild<QLineEdit *>(QStringLiteral("edSlozka"));
    auto *exportAkce = f.findChild<QAction *>(QStringLiteral("acExport"));
    auto *dohraniAkce = f.findChild<QAction *>(QStringLiteral("acDohrani"));
    // Nothing is stored for a new company yet, so the default appears, and it names no folder
    // here.
    EXPECT_EQ(slozka->text(), QStringLiteral("X:\\"));
    EXPECT_FALSE(exportAkce->isEnabled());
    EXPECT_FALSE(dohraniAkce->isEnabled());
    slozka->setText(tree.home());
    // Setting the text does not itself enable the actions; the timer's next tick does. Waiting 600
    // ms covers its 500 ms interval.
    QTest::qWait(600);
    EXPECT_TRUE(exportAkce->isEnabled());
    EXPECT_TRUE(dohraniAkce->isEnabled());
    // reject goes through the form's done, which writes the folder to the store.
    f.reject();
    EXPECT_EQ(framework::Hodnoty(firma.ucet()).cti(QString::fromLatin1(dohrani::kKlicSlozky), {}), tree.home());
    // A second form shows that the value comes back from the store and not from the first window.
    TForm37 znovu;
    znovu.otevri(firma);
    EXPECT_EQ(znovu.findChild<QLineEdit *>(QStringLiteral("edSlozka"))->text(), tree.home());
    znovu.reject();
}

TEST_F(OknaZasob, TransferAnsweredNoWritesNothing)
{
    const QString nova = tree.addCompany(QStringLiteral("FIRMA25"));
    it::firma(nova);
    TForm25 f;
    f.otevri(firma);
    // The answer must be set before the click, because Button2Click asks its question at once.
    boxes.no();
    f.Button2Click();
    EXPECT_TRUE(boxes.saw(QStringLiteral("Opravdu chcete převést soubory aktuální agendy do nového roku?")));
    // No report line and no price list in the next year: the answer is checked before the transfer
    // starts.
    EXPECT_EQ(f.findChild<QListWidget *>(QStringLiteral("ListBox1"))->count(), 0);
    EXPECT_FALSE(db::Database(nova + QStringLiteral("/Zasoby")).tableExists(tabulkaCenik()));
}

} // namespace
