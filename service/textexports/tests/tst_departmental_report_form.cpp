/*
 * Drives the departmental report window through its widgets, found by object name, and follows one
 * statement file through several attempts. A wrong month, a missing centre, a faulty code table
 * and a missing code each stop the work in turn; only the last click appends a record. The steps
 * build on each other, so the message indexes depend on their order.
 */
#include "service/textexports/departmental_report_form.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"
#include "platform/ui/modal.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace service;

namespace {

// Opening for writing empties the file, so a second call replaces the code table. ASSERT_TRUE
// needs a function returning void and on failure leaves only this helper, not the test.
void zapis(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

TEST(RezortniVykazOkno, FaultyLinesListedThenRecordsAppendedInTheStatementFolder)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Firma"));
    framework::Firma firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
    firma.udaje.ICO = QStringLiteral("123456");
    const QString ucet = firma.ucet();
    {
        // The block closes the test's own database before the window is created.
        db::Database d(ucet);
        ledger::zaloz_ucetni_pripady(d);
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = firma.rok;
        z.Mesic_zuctovani = 3;
        z.Su = 501;
        z.Au = 1;
        z.St = 2;
        z.Vykon = 3;
        z.Kcs_MD = 12000;
        ledger::pripoj(d, z);
        // The same record is posted again with only the centre changed, which gives two groups:
        // centre 2 finds a code later on, centre 100 does not.
        z.St = 100;
        ledger::pripoj(d, z);
    }
    zapis(QDir(ucet).filePath(QStringLiteral("Muzo.txt")), "*01/***-** ***:1234 5678\r\n");
    const QString vykaz = QDir(tree.outputs()).filePath(QStringLiteral("00123456.10"));
    zapis(vykaz, "hlavicka\r\n");
    QStringList zpravy;
    // Message boxes are answered at once and their texts collected, since a real modal box would
    // block the click. The previous answerer is kept for the end of the test.
    const auto stary = ui::setBoxAnswerer([&](const ui::BoxRequest &r) {
        zpravy << r.text;
        return QMessageBox::Ok;
    });

    TForm54 form(firma);
    auto *vytvor = form.findChild<QPushButton *>(QStringLiteral("Button2"));
    // Month 13 is out of range and disables the button while the text is being edited, before any
    // click.
    form.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("13"));
    EXPECT_FALSE(vytvor->isEnabled());
    form.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("3"));
    EXPECT_TRUE(vytvor->isEnabled());
    vytvor->click();
    EXPECT_EQ(zpravy.value(0), QStringLiteral("Nezadali jste středisko, kde je provozována hlavní činnost."));
    form.findChild<QLineEdit *>(QStringLiteral("Edit3"))->setText(QStringLiteral("2"));
    vytvor->click();
    EXPECT_EQ(zpravy.value(1), QStringLiteral("Textový soubor má chybnou strukturu - nelze pokračovat."));
    auto *chyby = form.findChild<QListWidget *>(QStringLiteral("ListBox1"));
    ASSERT_EQ(chyby->count(), 1);
    EXPECT_EQ(chyby->item(0)->text(), QStringLiteral("řádek 1:   *01/***-** ***:1234 5678"));

    // A centre of three digits makes a key no line matches: nothing is appended, not even the found group.
    zapis(QDir(ucet).filePath(QStringLiteral("Muzo.txt")), "5**/***-** ***:1234 5678\r\n");
    auto *stredisko3 = form.findChild<QLineEdit *>(QStringLiteral("Edit4"));
    stredisko3->setText(QStringLiteral("100"));
    vytvor->click();
    ASSERT_EQ(chyby->count(), 1);
    EXPECT_EQ(chyby->item(0)->text(), QStringLiteral("Nebyl nalezen kód: 501/001-100 003"));
    EXPECT_EQ(zpravy.value(2), QStringLiteral("Soubor nelze nahrát - doplňte chybějící kódy."));
    EXPECT_EQ(zt::readFile(vykaz), "hlavicka\r\n");
    EXPECT_TRUE(vytvor->isEnabled());
    auto *prubeh = form.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    // Both groups are walked to the end even though one has no code, so the missing codes can be
    // listed together.
    EXPECT_EQ(prubeh->maximum(), 2);
    EXPECT_EQ(prubeh->value(), 2);

    // Without centre 100 one group remains, and the same window can be used again without being
    // reopened.
    stredisko3->clear();
    vytvor->click();
    EXPECT_EQ(zpravy.value(3), QStringLiteral("Soubor je nahraný ve složce %1.").arg(tree.outputs()));
    EXPECT_EQ(prubeh->maximum(), 1);
    EXPECT_EQ(prubeh->value(), 1);
    // 12000 appears as 1200000 hundredths, so the window's initial rounding leaves the amount
    // whole. The line that was in the file stays first.
    EXPECT_EQ(zt::readFile(vykaz), "hlavicka\r\n00123456      N 31037782501112345678  A     +0000001200000" + QByteArray(17, ' ') + "\r\n");
    // The lambda refers to zpravy, so the earlier answerer is put back while that list still
    // exists.
    ui::setBoxAnswerer(stary);
}

} // namespace
