/*
 * Drives the export form through its widgets: columns are ticked or dragged, a button is clicked,
 * and the text file or spreadsheet is read back from disk. The fixture opens the form on a one-row
 * table and replaces both the message box answerer and the file opener, so no dialog waits for a
 * user and nothing is launched. Message texts collect in zpravy, where the tests check them.
 */
#include "service/textexports/table_export_form.h"

#include "framework/testing/fixture.h"
#include "framework/testing/xlsx_cells.h"
#include "framework/ui/shell.h"
#include "platform/db/definitions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace service;

namespace {

class ExportDat : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Firma"));
        db::Database d(slozka);
        db::TableDef def;
        def.name = QStringLiteral("Lide");
        def.fields = {db::alpha("JMENO", 30), db::amount("CASTKA"), db::integer("KOD")};
        d.createTable(def);
        d.exec(QStringLiteral("INSERT INTO Lide (JMENO, CASTKA, KOD) VALUES ('Novák', 12.5, 7)"));
        // The call hands back the previous answerer, which TearDown needs. The replacement records
        // the text and answers Ok at once.
        stary = ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            zpravy << r.text;
            return QMessageBox::Ok;
        });
        otevirac = framework::nastavOtevirac([](const QUrl &) { return true; });
        // Comes last, when the table has its row and both replacements are in place.
        form.otevri(slozka, QStringLiteral("Lide"));
    }
    void TearDown() override
    {
        // The answerer captures this, so it must be taken out before the fixture is destroyed; a
        // later message box would otherwise call into a dead object.
        ui::setBoxAnswerer(stary);
        framework::nastavOtevirac(otevirac);
    }
    QListWidget *seznam() { return form.findChild<QListWidget *>(QStringLiteral("List")); }
    // Looks the button up by object name. A name the form doesn't use gives a null pointer, and
    // the click on it would crash the test instead of failing it.
    QPushButton *tlacitko(const char *n) { return form.findChild<QPushButton *>(QString::fromLatin1(n)); }

    // The order matters: slozka is computed from tree, and form, being last, is destroyed before
    // the company folders go away.
    zt::CompanyTree tree;
    QString slozka = tree.agenda(QStringLiteral("Ucet"));
    ui::BoxAnswerer stary;
    framework::Otevirac otevirac;
    QStringList zpravy;
    TFExpHlav form;
};

TEST_F(ExportDat, UntickedColumnLeavesTheTextButNotTheSpreadsheet)
{
    // Item 0 is JMENO, so the text file below starts with CASTKA.
    seznam()->item(0)->setCheckState(Qt::Unchecked);
    tlacitko("Button2")->click();
    EXPECT_EQ(zt::readFile(QDir(slozka).filePath(QStringLiteral("Lide.csv"))), QByteArray("CASTKA\tKOD\t\r\n12,5\t7\t\r\n"));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Data byla exportována do souboru:\n")));
    EXPECT_EQ(tlacitko("Button2")->text(), QStringLiteral("Exportovat"));

    // The ticks don't apply to the spreadsheet: JMENO is still unticked but fills column A, and
    // KOD stays in column C.
    tlacitko("Button4")->click();
    const QStringList xlsx = QDir(tree.outputs()).entryList({QStringLiteral("*.xlsx")});
    ASSERT_EQ(xlsx.size(), 1);
    const auto c = zt::xlsxList(QDir(tree.outputs()).filePath(xlsx[0])).bunky;
    EXPECT_EQ(c.value(QStringLiteral("A1")), QStringLiteral("JMENO"));
    EXPECT_EQ(c.value(QStringLiteral("A2")), QStringLiteral("Novák"));
    EXPECT_EQ(c.value(QStringLiteral("C2")), QStringLiteral("7"));

    // JMENO is already unticked, so clearing items 1 and 2 leaves no column chosen. That disables
    // both buttons, the spreadsheet one included, and a single tick enables them again.
    for (int i = 1; i < 3; ++i)
        seznam()->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(tlacitko("Button2")->isEnabled());
    EXPECT_FALSE(tlacitko("Button4")->isEnabled());
    seznam()->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(tlacitko("Button2")->isEnabled());
    EXPECT_TRUE(tlacitko("Button4")->isEnabled());
}

TEST_F(ExportDat, SpreadsheetHoldsNumbersAndDatesAndSaysWhereItWent)
{
    db::Database d(slozka);
    db::TableDef def;
    def.name = QStringLiteral("Doklady");
    def.fields = {db::alpha("TEXT", 30), db::amount("CASTKA"), db::date("DATUM"), db::alpha("UCET", 10)};
    d.createTable(def);
    d.exec(QStringLiteral("INSERT INTO Doklady (TEXT, CASTKA, DATUM, UCET) VALUES ('Lis', 565000, '2024-03-05', '0311')"));
    // The second row has no date and an account without a leading zero, the counterpart to '0311'
    // above.
    d.exec(QStringLiteral("INSERT INTO Doklady (TEXT, CASTKA, DATUM, UCET) VALUES ('Vůz', 98260.88, NULL, '311')"));
    // The same form is opened again on another table, so its grid and list must follow the new
    // columns.
    form.otevri(slozka, QStringLiteral("Doklady"));
    // The grid shows the amounts with the decimal comma; the file gets the values.
    auto *grid = form.findChild<ui::DataGrid *>(QStringLiteral("DBGrid1"));
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), QStringLiteral("98260,88"));

    tlacitko("Button4")->click();
    const QStringList xlsx = QDir(tree.outputs()).entryList({QStringLiteral("*.xlsx")});
    ASSERT_EQ(xlsx.size(), 1);
    const QString soubor = QDir(tree.outputs()).filePath(xlsx[0]);
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy[0], QStringLiteral("Data byla exportována do souboru:\n") + QDir::toNativeSeparators(soubor));

    const zt::XlsxList l = zt::xlsxList(soubor);
    const auto &c = l.bunky;
    const auto &typy = l.typy;
    EXPECT_EQ(c.value(QStringLiteral("B1")), QStringLiteral("CASTKA"));
    EXPECT_EQ(c.value(QStringLiteral("B2")), QStringLiteral("565000"));
    EXPECT_EQ(typy.value(QStringLiteral("B2")), QStringLiteral("n"));
    // The value is stored with a decimal point and type n, whatever the grid displays, so a
    // spreadsheet can calculate with it.
    EXPECT_EQ(c.value(QStringLiteral("B3")), QStringLiteral("98260.88"));
    EXPECT_EQ(typy.value(QStringLiteral("B3")), QStringLiteral("n"));
    // 1 January 2024 is day 45292; 31 days of January, 29 of February and 4 more give 45356.
    EXPECT_EQ(c.value(QStringLiteral("C2")), QStringLiteral("45356")); // 5.3.2024 counted from 1900
    EXPECT_EQ(typy.value(QStringLiteral("C2")), QStringLiteral("d"));
    // A null date must leave the cell out altogether, not write a zero or an empty text.
    EXPECT_FALSE(c.contains(QStringLiteral("C3")));
    // Texts that look like numbers stay texts, their leading zero kept.
    EXPECT_EQ(c.value(QStringLiteral("D2")), QStringLiteral("0311"));
    EXPECT_EQ(typy.value(QStringLiteral("D2")), QStringLiteral("s"));
    EXPECT_EQ(typy.value(QStringLiteral("A3")), QStringLiteral("s"));
}

TEST_F(ExportDat, DraggedColumnMovesInTheListAndTheFile)
{
    auto *grid = form.findChild<ui::DataGrid *>(QStringLiteral("DBGrid1"));
    // CASTKA is unticked before the move, to show that the tick state travels with its column.
    seznam()->item(1)->setCheckState(Qt::Unchecked);
    // Moves the section at visual position 2 to position 0, which turns JMENO, CASTKA, KOD into
    // KOD, JMENO, CASTKA.
    grid->horizontalHeader()->moveSection(2, 0); // KOD first
    ASSERT_EQ(seznam()->count(), 3);
    EXPECT_EQ(seznam()->item(0)->text(), QStringLiteral("KOD"));
    EXPECT_EQ(seznam()->item(2)->text(), QStringLiteral("CASTKA"));
    EXPECT_EQ(seznam()->item(2)->checkState(), Qt::Unchecked);
    // The second choice in the box switches the output to semicolons and the .txt extension; texts
    // are still quoted.
    form.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
    tlacitko("Button2")->click();
    EXPECT_EQ(zt::readFile(QDir(slozka).filePath(QStringLiteral("Lide.txt"))), QByteArray("KOD;JMENO;\r\n7;\"Nov\xE1k\";\r\n"));
}

} // namespace
