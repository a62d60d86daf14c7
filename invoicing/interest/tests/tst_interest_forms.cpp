/*
 * Drives the interest windows from end to end on a temporary company tree, without a user.
 * Handlers set for dialogs, message boxes and the print preview stand in for the user: the dialog
 * handler recognises each form by its type, fills its boxes and clicks its buttons. Each test
 * opens TForm35 and then checks what the run left in the journal, and the first also checks the
 * control record and the leftover tables. TearDown removes the handlers, which are global.
 */
#include "invoicing/interest/interest_forms.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

class OknaUroku : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    FirmaUroku firma;
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Faktury"));
        firma.firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        firma.dir_faktury = tree.agenda(QStringLiteral("Faktury"));
        firma.dir_ucet = tree.agenda(QStringLiteral("Ucet"));
        // The journal and the work table share one folder here, which is why the first test can
        // look for leftover work tables next to Uctovano.
        firma.dir_ucetnictvi = firma.dir_ucet;
        db::Database d(firma.dir_ucet);
        ledger::zaloz_ucetni_pripady(d);
        ledger::UcetniZaznam f;
        f.Su = 311;
        f.Dod_odb = 7;
        f.Cfa = 1001;
        f.Kcs_MD = 20000;
        f.Datum_splatnosti = QDate(2025, 1, 31);
        ledger::pripoj(d, f);
        // Copying the invoice keeps account, partner and Cfa equal, which the matching of payments
        // to invoices needs.
        ledger::UcetniZaznam p = f;
        p.Kcs_MD = 0;
        p.Kcs_Dal = 10000;
        p.Datum_Zuctovani = QDate(2025, 2, 12);
        p.Text = QStringLiteral("Úhrada faktury 1001");
        // The counters are kept because blocking finds payments by Pocitadlo and the tests read
        // the texts back by it. This payment is 12 days late, the next one 20.
        prvni = ledger::pripoj(d, p);
        p.Datum_Zuctovani = QDate(2025, 2, 20);
        druha = ledger::pripoj(d, p);
    }
    // The handlers capture local variables of a test by reference, so they must not outlive it.
    void TearDown() override
    {
        ui::setDialogRunner({});
        ui::setBoxAnswerer({});
        report::Report::setPreviewHandler({});
    }
    // Opens the ledger anew for each call and so reads what is stored, not what a window holds.
    QString text(qint64 pocitadlo)
    {
        db::Database d(firma.dir_ucet);
        return d.scalar(QStringLiteral("SELECT Text FROM Uctovano WHERE Pocitadlo = :p"), {{QStringLiteral("p"), pocitadlo}})
            .toString();
    }
    qint64 prvni = 0, druha = 0;
};

// The whole run by its windows: a rate on the first item, the invoices, Yes to blocking.
TEST_F(OknaUroku, RunRatesInvoicesAndBlocksTheChargedPayment)
{
    QStringList zpravy;
    ui::setBoxAnswerer([&](const ui::BoxRequest &b) {
        zpravy << b.text;
        return b.kind == ui::BoxKind::Question ? QMessageBox::Yes : QMessageBox::Ok;
    });
    report::Document doklad;
    report::Report::setPreviewHandler([&](report::Report &r) { doklad = r.layout(); });
    ui::setDialogRunner([&](QDialog &d) {
        if (auto *f36 = qobject_cast<TForm36 *>(&d)) {
            // Both payments are past the due date, so both are offered before any rate is given.
            EXPECT_EQ(f36->lbZaznamu->text(), QStringLiteral("Záznamů 2"));
            // The comma tests the reading of a decimal comma. The rate goes to the current row
            // only, so the second item stays without interest.
            f36->Edit1->setText(QStringLiteral("0,05"));
            f36->DBGrid1->setCurrentRow(0);
            f36->Button2->click();
            f36->Button5->click();
            // Only the item with interest is listed for blocking; the other has neither rate nor
            // mark.
            EXPECT_EQ(f36->ListBox1->count(), 1);
            return f36->result();
        }
        if (auto *f37 = qobject_cast<TForm37 *>(&d)) {
            EXPECT_EQ(f37->Edit23->text(), QStringLiteral("10"));
            f37->Button2->click(); // nothing typed yet: the first check stops it
            f37->Edit11->setText(QStringLiteral("100124"));
            f37->Edit14->setText(QStringLiteral("0100"));
            f37->Edit15->setText(QStringLiteral("123-456"));
            f37->Edit16->setText(QStringLiteral("Banka"));
            f37->Edit17->setText(QStringLiteral("0308"));
            f37->Edit13->setText(QStringLiteral("20"));
            f37->Button2->click();
            return f37->result();
        }
        if (auto *f35 = qobject_cast<TForm35 *>(&d)) {
            f35->Button3->click();
            return 0;
        }
        // A dialog of another type fails the test by name instead of passing unnoticed.
        ADD_FAILURE() << d.objectName().toStdString();
        return 0;
    });
    TForm35 okno;
    okno.otevri(firma);

    // The exact list also proves that no other message appeared: one comes from the early click on
    // Button2, the other is the question answered with Yes.
    EXPECT_EQ(zpravy, (QStringList{QStringLiteral("Nezadali jste, od kterého čísla se mají číslovat vystavené faktury."),
                                   QStringLiteral("Vyfakturované úroky zablokovat v účetnictví pro příští fakturaci?\n")}));
    ASSERT_EQ(doklad.pageCount(), 1);
    const QStringList s = doklad.texts(0);
    EXPECT_TRUE(s.contains(QStringLiteral("FAKTURA  č.  100124")));
    EXPECT_TRUE(s.contains(QStringLiteral("Poštovné:")));
    EXPECT_TRUE(s.contains(QStringLiteral("80.00"))); // 10 000 x 0,05 % = 5,00 a day for 12 days, + 20
    // The text has 19 characters, so 8 spaces fill it up to 27 before the mark.
    EXPECT_EQ(text(prvni), QStringLiteral("Úhrada faktury 1001").leftJustified(27) + QStringLiteral("@U@"));
    EXPECT_EQ(text(druha), QStringLiteral("Úhrada faktury 1001")); // no rate: offered again

    // The rate typed last and the header data are the next run's defaults.
    const io::Result<RidUrok> rid = Cti_ridici_soubor_pro_uroky(firma.dir_faktury);
    ASSERT_TRUE(rid.ok());
    EXPECT_DOUBLE_EQ(rid->sazba_proc, 0.05);
    EXPECT_DOUBLE_EQ(rid->postovne, 20);
    EXPECT_EQ(rid->ks, QStringLiteral("0308"));
    db::Database d(firma.dir_ucet);
    // Work tables are named "U" plus a number; Uctovano is excluded since it starts with the same
    // letter.
    for (const QString &t : d.tables())
        EXPECT_FALSE(t.startsWith(QLatin1Char('U')) && t != QLatin1String("Uctovano")) << t.toStdString();
}

// Takes one item through both states, first a crown rate and then the mark that wipes it, and
// answers No to questions, so neither payment's text may change.
TEST_F(OknaUroku, NoAnswerLeavesTheJournalAndStavClearsRates)
{
    ui::setBoxAnswerer([&](const ui::BoxRequest &b) {
        return b.kind == ui::BoxKind::Question ? QMessageBox::No : QMessageBox::Ok;
    });
    report::Report::setPreviewHandler([](report::Report &) {});
    ui::setDialogRunner([&](QDialog &d) {
        if (auto *f36 = qobject_cast<TForm36 *>(&d)) {
            f36->Edit2->setText(QStringLiteral("3"));
            f36->DBGrid1->setCurrentRow(0);
            f36->Button3->click();
            // 3 crowns a day for 12 days.
            EXPECT_EQ(f36->DBGrid1->value(0, QStringLiteral("Celkem_kc")).toDouble(), 36.0);
            f36->Button4->click(); // marked: no rate and blocked
            EXPECT_TRUE(f36->DBGrid1->value(0, QStringLiteral("Neuctujeme")).toBool());
            // NULL, not zero: marking empties the total, and it stays in the table until the
            // invoices are prepared.
            EXPECT_TRUE(f36->DBGrid1->value(0, QStringLiteral("Celkem_kc")).isNull());
            f36->Button5->click();
            return f36->result();
        }
        if (auto *f35 = qobject_cast<TForm35 *>(&d)) {
            f35->Button3->click();
            return 0;
        }
        return 0;
    });
    TForm35 okno;
    okno.otevri(firma);
    EXPECT_EQ(text(prvni), QStringLiteral("Úhrada faktury 1001"));
    EXPECT_EQ(text(druha), QStringLiteral("Úhrada faktury 1001"));
}

} // namespace
