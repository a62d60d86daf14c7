/*
 * Drives the overhead input form TForm49 and the run dialog TForm50 through their real widgets,
 * which the tests find by object name. The fixture prepares a company folder, a database and the
 * control file with the account ranges before a test opens the form. Typed input then leads to the
 * checks, the saved parameter files, the run and the printed protocol. Dialogs, print preview and
 * beeps go through replaceable handlers, so no test waits for a user. Those handlers are global
 * and capture locals of a test, so each test puts the previous one back before it ends.
 */
#include "framework/base/key_filters.h"
#include "framework/testing/boxes.h"
#include "ledger/costing/overhead_parameters_form.h"
#include "ledger/costing/overhead_protocol.h"
#include "ledger/costing/overhead_run_form.h"
#include "ledger/costing/tests/rezie_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// Rezie's folder named Ucet inside a company folder of its own.
class Formulare : public ::testing::Test {
protected:
    // The order matters: the folder must exist before the database opens in it, and the control
    // file must be there before a form reads it. Accounts 500 to 599 are costs and 600 to 699
    // revenues. If the ASSERT fails, gtest skips the test body.
    void SetUp() override
    {
        ucet = QDir(firma.path()).filePath(QStringLiteral("Ucet"));
        QDir().mkpath(ucet);
        d = std::make_unique<db::Database>(ucet);
        ledger::zaloz_ucetni_pripady(*d);
        RidUcet rid;
        rid.naklady_od = 500;
        rid.naklady_do = 599;
        rid.vynosy_od = 600;
        rid.vynosy_do = 699;
        ASSERT_TRUE(zapis_ridici_soubor(ucet, rid));
        f.nazev = QStringLiteral("FIRMA24");
        // The company folder is the parent; the accounting data lie in Ucet below it.
        f.slozka = firma.path();
        f.rok = 2024;
        f.udaje = {QStringLiteral("Pila Horní Dolní s.r.o."), QStringLiteral("Hlavní 1"), QStringLiteral("Dolní"),
                   QStringLiteral("12345678"), QString()};
        f.hlavicka = QStringLiteral("Pila  |  2024  |  FIRMA24");
    }
    void zapis(int mesic, int su, int st, int vykon, double md) { costing_test::zapis(*d, mesic, su, st, vykon, md); }
    // Members are destroyed in reverse order, so the database closes before the temporary folder
    // is deleted. Keep firma declared ahead of d.
    QTemporaryDir firma;
    QString ucet;
    std::unique_ptr<db::Database> d;
    framework::Firma f;
    zt::Boxes boxes;
};

TEST_F(Formulare, GridTypingFollowsTheColumnRules)
{
    int pipnuti = 0;
    const auto stare = framework::nastavPipnuti([&] { ++pipnuti; });
    TForm49 okno;
    ASSERT_TRUE(okno.otevri(f));
    auto *grid = okno.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    grid->setCurrentCell(0, 0);
    // 21 characters are typed and the cell keeps 20, so the last digit is refused with the first
    // beep.
    QTest::keyClicks(grid, QStringLiteral("dilna 123456789012345"));
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("dilna 12345678901234"));
    QTest::keyClick(grid, Qt::Key_Return);
    // The column takes digits only: "-", "a" and "x" are refused, which brings the beeps to 1 + 3
    // = 4.
    QTest::keyClicks(grid, QStringLiteral("9-6a1x"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("961"));
    EXPECT_EQ(pipnuti, 4);
    grid->setCurrentCell(0, 4);
    // "a" is stored as a capital and "x" is refused; Return then completes the lone A to ANO and
    // steps to the next column.
    QTest::keyClicks(grid, QStringLiteral("ax"));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->item(0, 4)->text(), QStringLiteral("ANO"));
    EXPECT_EQ(grid->currentColumn(), 5);
    grid->setCurrentCell(1, 4);
    QTest::keyClicks(grid, QStringLiteral("n"));
    // Leaving the cell by moving the cursor, without Return, must complete the N to NE as well.
    grid->setCurrentCell(1, 6);
    EXPECT_EQ(grid->item(1, 4)->text(), QStringLiteral("NE"));
    QTest::keyClicks(grid, QStringLiteral("xp"));
    EXPECT_EQ(grid->item(1, 6)->text(), QStringLiteral("P"));
    // Return in the last cell wraps round to the first one.
    grid->setCurrentCell(14, 6);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
    framework::nastavPipnuti(stare);
}

TEST_F(Formulare, ProcessIsEnabledByCompleteInput)
{
    ASSERT_TRUE(zapis_ridici_soubor_pro_rezie_2(ucet, {}));
    TForm49 okno;
    ASSERT_TRUE(okno.otevri(f));
    costing_test::Rezie vzor;
    vzor.rezieRv();
    okno.nastav(vzor.p.rid, {});
    okno.show();
    auto *zpracovat = okno.findChild<QPushButton *>(QStringLiteral("Button2"));
    EXPECT_TRUE(zpracovat->isEnabled());
    auto *memo = okno.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    // The first line has one digit too few at the start, the second has seven digits at the end
    // where six are the limit.
    for (const char *spatne : {"2-140-10-1280", "02-140-10-1234567"}) {
        SCOPED_TRACE(spatne);
        memo->setPlainText(QString::fromLatin1(spatne));
        EXPECT_FALSE(zpracovat->isEnabled());
        // Button3 must bring the form back to valid input, otherwise the next pass would start
        // with the button already disabled and prove nothing.
        okno.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
        EXPECT_TRUE(zpracovat->isEnabled());
    }
    // A zero counts as not filled in, so it blocks processing like an empty field.
    okno.findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("0"));
    EXPECT_FALSE(zpracovat->isEnabled());
}

TEST_F(Formulare, FailedChecksKeepTheWindowAndSaveNothing)
{
    TForm49 okno;
    ASSERT_TRUE(okno.otevri(f));
    costing_test::Rezie vzor;
    vzor.rezieRv().radekRezie(2, QStringLiteral("dílna"), QStringLiteral("061"), QStringLiteral("1"),
                              QStringLiteral("5"), QStringLiteral("NE"), QStringLiteral("1"), QStringLiteral("N"));
    // Row 1 has 61 and row 2 has 061. They are compared as numbers, so they clash although the
    // texts differ.
    vzor.p.rid.vykon_rezie[0] = QStringLiteral("61");
    okno.nastav(vzor.p.rid, {});
    okno.Button2Click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Na řádku 1 a 2 je uveden stejný výkon pro režii.\r\n"
                                                        "Nepřípustné - nelze pokračovat.")});
    // The parameters are written after the checks pass, so the stored file still has its empty
    // first row.
    EXPECT_TRUE(precti_ridici_soubor_pro_rezie_1(ucet)->nazev_rezie[0].isEmpty());
}

TEST_F(Formulare, RunShowsTheListsAndPrintsTheProtocol)
{
    // An overhead of 100 on performance 961 and a base of 1 on each of 101, 102 and 103, all in
    // March.
    zapis(3, 501, 1, 961, 100);
    for (int vykon : {101, 102, 103})
        zapis(3, 501, 1, vykon, 1);
    TForm49 okno;
    ASSERT_TRUE(okno.otevri(f));
    costing_test::Rezie vzor;
    vzor.rezieRv();
    okno.nastav(vzor.p.rid, {QStringLiteral("01-140-10-5")});

    std::unique_ptr<report::Document> tisk;
    // The handler gets the report by reference, so its layout is kept in a Document that can be
    // examined after the dialog has ended.
    const auto staryTisk = report::Report::setPreviewHandler(
        [&](report::Report &r) { tisk = std::make_unique<report::Document>(r.layout()); });
    QStringList seznamy, kontrola;
    // Stands in for showing the dialog modally: it calls pracuj itself, reads the lists and prints
    // while the dialog still exists. The texts are copied out because the widgets are not
    // reachable after Button2Click.
    const auto stary = ui::setDialogRunner([&](QDialog &dlg) {
        auto &beh = dynamic_cast<TForm50 &>(dlg);
        beh.pracuj();
        // Expected counts follow from the March bookings carrying on to December: 10 months of one
        // overhead, and 10 months times 3 performances make 30 base rows.
        for (const char *s : {"ListBox1", "ListBox2", "ListBox3", "ListBox4"})
            seznamy << QString::number(beh.findChild<QListWidget *>(QLatin1String(s))->count());
        // The third base row takes the remainder of the division: 100 - 33.33 - 33.33 = 33.34.
        auto *zakladna = beh.findChild<QListWidget *>(QStringLiteral("ListBox2"));
        seznamy << zakladna->item(2)->text();
        kontrola << beh.findChild<QLabel *>(QStringLiteral("LabelMd"))->text().trimmed()
                 << beh.findChild<QLabel *>(QStringLiteral("LabelDal"))->text().trimmed();
        auto *tlacitko = beh.findChild<QPushButton *>(QStringLiteral("ButtonTisk"));
        // Printing stays disabled until a period is entered; the 3 typed here comes back as period
        // 03 in the heading of the protocol.
        EXPECT_FALSE(tlacitko->isEnabled());
        beh.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("3"));
        EXPECT_TRUE(tlacitko->isEnabled());
        tlacitko->click();
        return int(QDialog::Accepted);
    });
    okno.Button2Click();
    ui::setDialogRunner(stary);
    report::Report::setPreviewHandler(staryTisk);

    EXPECT_EQ(seznamy, (QStringList{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("0"), QStringLiteral("10"),
                                    QStringLiteral("ř.01: měs.01-03: 103-01: ") + costing::mezera15(1) + QStringLiteral("  ") + costing::mezera15(33.34)}));
    // Ten months of 100 each on both sides.
    EXPECT_EQ(kontrola, (QStringList{QStringLiteral("1000.00 má dáti"), QStringLiteral("1000.00 dal")}));
    EXPECT_EQ(precti_ridici_soubor_pro_rezie_1(ucet)->nazev_rezie[0], QStringLiteral("režie RV"));
    // A finished run stores the ratio lines along with the parameters.
    EXPECT_EQ(precti_ridici_soubor_pro_rezie_2(ucet).value(), QStringList{QStringLiteral("01-140-10-5")});

    ASSERT_TRUE(tisk);
    QStringList texty;
    for (const QString &t : tisk->texts(0))
        texty << t.trimmed();
    // These literals hold Czech letters in UTF-8, hence fromUtf8 below and not fromLatin1.
    for (const char *t : {"PROTOKOL  O  ROZPUŠTĚNÝCH  REŽIÍCH", "(stav ke konci zúčtovacího období 03)", "režie RV",
                          "598/912 - 698/912", "01 - 961", "100.00", "33.33", "33.34", "S o u č e t :",
                          "<<<  konec tisku  >>>", "Rok: 2024", "Pila Horní Dolní s.r.o."}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t)));
    }
    // Performances 101 and 102 get 33.33 each; 103 shows 33.34.
    EXPECT_EQ(texty.count(QStringLiteral("33.33")), 2);
    EXPECT_EQ(texty.count(QStringLiteral("100.00")), 3); // the row, and the sums of credited and allocated
}

TEST_F(Formulare, NoOverheadsTellsSoAndKeepsTheTable)
{
    // The only cost is on 101, inside the base. Nothing is booked on the overhead performance 961,
    // so the run has no amount to allocate.
    zapis(3, 501, 1, 101, 1);
    TForm49 okno;
    ASSERT_TRUE(okno.otevri(f));
    costing_test::Rezie vzor;
    vzor.rezieRv();
    okno.nastav(vzor.p.rid, {});
    const auto stary = ui::setDialogRunner([&](QDialog &dlg) {
        dynamic_cast<TForm50 &>(dlg).pracuj();
        return int(QDialog::Rejected);
    });
    okno.Button2Click();
    ui::setDialogRunner(stary);
    EXPECT_EQ(boxes.last(), QStringLiteral("Nebyla zúčtovaná žádná řežie - není co rozpouštět."));
    // The result table must not appear as a side effect of a run that had nothing to write.
    EXPECT_FALSE(d->tableExists(QStringLiteral("Rezie")));
}

} // namespace
