// The grid model: rows in the cursor's order, display formats, edits through the cursor, and the
// grid finding its fields through the model's header.
#include "platform/db/tests/journal.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh database in its own temporary directory, with three entries numbered 3,
// 1 and 2. They are inserted out of order on purpose of the checks: a model that shows 1, 2, 3
// must have followed an index or an ORDER BY. Amounts are 1234567.5 times the number, so they run
// 1234567.5, 2469135 and 3703702.5, and the day of the date equals the number.
class TableModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.createTable(dbtest::journal());
        for (int doc : {3, 1, 2})
            d.exec(QStringLiteral("INSERT INTO Uctovano(Rok_zuctovani, Mesic_zuctovani, Doklad, Kcs_MD, Datum_Zuctovani, "
                                  "Text) VALUES(2024, 3, :Doklad, :Kcs_MD, :Datum_Zuctovani, 'x')"),
                   {{"Doklad", doc}, {"Kcs_MD", 1234567.5 * doc}, {"Datum_Zuctovani", QDate(2024, 3, doc)}});
    }
    // Declared before the database, so the directory is removed only after the database in it has
    // been destroyed.
    QTemporaryDir dir;
    db::Database d{dir.path()};
};

TEST_F(TableModelTest, ShowsTheCursorsRowsAndWritesEditsBack)
{
    db::Cursor c(d, QStringLiteral("Uctovano"), QStringLiteral("By_Tr3"));
    ui::TableModel m(c, {{QStringLiteral("Doklad"), QStringLiteral("Doklad")},
                         {QStringLiteral("Kcs_MD"), QStringLiteral("Kč  Má  dáti"), 90, QStringLiteral("#,##0.00")},
                         {QStringLiteral("Datum_Zuctovani"), QStringLiteral("Datum")}});
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Kč  Má  dáti")));
    EXPECT_EQ(m.data(m.index(0, 0)), QVariant(QStringLiteral("1")));
    // The Czech locale groups digits with a no-break space, so the plain spaces of the expected
    // text are replaced.
    EXPECT_EQ(m.data(m.index(0, 1)), QVariant(QStringLiteral("1 234 567,50").replace(' ', QChar(0xA0))));
    EXPECT_EQ(m.data(m.index(2, 2)), QVariant(QStringLiteral("3.3.2024")));
    // The edit role gives the raw number, 3 times 1234567.5, without the column's format.
    EXPECT_EQ(m.data(m.index(2, 1), Qt::EditRole), QVariant(3703702.5));

    EXPECT_FALSE(m.setData(m.index(0, 0), 9)) << "read-only until made editable";
    m.setEditable(true);
    EXPECT_TRUE(m.setData(m.index(0, 0), 9));
    // Entry 1 became 9, so the order is now 2, 3, 9 and the edited row is the last.
    EXPECT_EQ(m.data(m.index(2, 0)), QVariant(QStringLiteral("9"))) << "the edited row moves in index order";
    QSignalSpy refused(&m, &ui::TableModel::writeFailed);
    // Text that is no date is refused by the cursor; the model turns the error into a false result
    // and one signal, and nothing is thrown here.
    EXPECT_FALSE(m.setData(m.index(0, 2), QStringLiteral("zítra")));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.at(0).at(0).toString().contains(QStringLiteral("Datum_Zuctovani")));
    EXPECT_EQ(c.state(), db::Cursor::State::Browse) << "the refused edit was cancelled";
}

// A code kept as a number (a bank code) shows and edits with its leading zeros.
TEST_F(TableModelTest, ACodeColumnKeepsItsLeadingZeros)
{
    db::Cursor c(d, QStringLiteral("Uctovano"), QStringLiteral("By_Tr3"));
    ui::TableModel m(c, {{QStringLiteral("Doklad"), QStringLiteral("Kód"), 40, QStringLiteral("0000")}});
    m.setEditable(true);
    EXPECT_EQ(m.data(m.index(0, 0)), QVariant(QStringLiteral("0001")));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::EditRole), QVariant(QStringLiteral("0001")));
    // The editor's text is stored as the number 100, which sorts after 2 and 3, so the row moves
    // to position 2 and its zeros come from the format again.
    ASSERT_TRUE(m.setData(m.index(0, 0), QStringLiteral("0100")));
    EXPECT_EQ(m.data(m.index(2, 0)), QVariant(QStringLiteral("0100")));
    EXPECT_EQ(m.data(m.index(2, 0), Qt::EditRole), QVariant(QStringLiteral("0100")));
}

TEST_F(TableModelTest, QueryRowsAreReadOnlyAndReadAgainOnReload)
{
    // The parameter leaves out entry 1, so the rows are 2 and 3. With no columns declared, the
    // model takes both from the statement.
    ui::TableModel q(d, QStringLiteral("SELECT Doklad, Kcs_MD FROM Uctovano WHERE Doklad > :od ORDER BY Doklad"),
                     {{"od", 1}}, {});
    ASSERT_EQ(q.rowCount(), 2);
    EXPECT_EQ(q.columnCount(), 2);
    EXPECT_EQ(q.data(q.index(1, 0)), QVariant(QStringLiteral("3")));
    EXPECT_FALSE(q.flags(q.index(0, 0)) & Qt::ItemIsEditable);
    // Without a cursor the request has no effect, since there is nothing to write an edit through.
    q.setEditable(true);
    EXPECT_FALSE(q.flags(q.index(0, 0)) & Qt::ItemIsEditable) << "a statement's rows are never edited";

    d.exec(QStringLiteral("UPDATE Uctovano SET Doklad = 7 WHERE Doklad = 3"));
    EXPECT_EQ(q.data(q.index(1, 0)), QVariant(QStringLiteral("3"))) << "rows stay as read";
    q.reload();
    EXPECT_EQ(q.data(q.index(1, 0)), QVariant(QStringLiteral("7")));
    // The rows are now 2 and 7. Entry 1 exists in the table but not in the result, so it is not
    // found.
    EXPECT_EQ(q.rowOf(QStringLiteral("Doklad"), 7), 1);
    EXPECT_EQ(q.rowOf(QStringLiteral("Doklad"), 1), -1);
}

// Columns the rows lack and rows past the end read as empty, never as a thrown error inside the view.
TEST_F(TableModelTest, MissingFieldsAndRowsReadEmpty)
{
    // The three columns are a real field, a field the statement does not select, and one computed
    // from the row. A statement's columns are not checked against its fields, so the second is
    // accepted and reads empty.
    ui::TableModel q(d, QStringLiteral("SELECT Doklad FROM Uctovano ORDER BY Doklad"), {},
                     {{QStringLiteral("Doklad")}, {QStringLiteral("Nic")},
                      {QStringLiteral("Lichy"), QStringLiteral("Lichý"), 0, {}, {}, false,
                       [](const db::Record &r) { return QVariant(r.value(QStringLiteral("Doklad")).toInt() % 2 == 1); }}});
    ASSERT_EQ(q.rowCount(), 3);
    EXPECT_EQ(q.data(q.index(0, 1)), QVariant(QString()));
    // Row 1 holds entry 2, and 2 % 2 is 0, so the computed value is false and shows as "Ne".
    EXPECT_EQ(q.data(q.index(1, 2)), QVariant(QStringLiteral("Ne")));
    EXPECT_EQ(q.value(5, QStringLiteral("Doklad")), QVariant());
    EXPECT_EQ(q.recordAt(-1).count(), 0);

    db::Cursor c(d, QStringLiteral("Uctovano"));
    EXPECT_THROW(ui::TableModel(c, {{QStringLiteral("Nic")}}), db::Error) << "a cursor's fields are checked";
    ui::TableModel m({{QStringLiteral("Doklad")}});
    EXPECT_EQ(m.rowCount(), 0);
    m.setCursor(&c);
    EXPECT_EQ(m.rowCount(), 3);
    c.first();
    // Removed through the cursor, behind the model's back; reload() drops the cached records and
    // tells the views.
    c.remove();
    m.reload();
    EXPECT_EQ(m.rowCount(), 2);
    m.clear();
    EXPECT_EQ(m.rowCount(), 0);
}

// The grid takes the model's titles and widths and finds a field by name, not by its title.
TEST_F(TableModelTest, GridShowsTheDeclaredColumnsAndFindsFields)
{
    db::Cursor c(d, QStringLiteral("Uctovano"), QStringLiteral("By_Tr3"));
    ui::TableModel m(c, {{QStringLiteral("Doklad"), QStringLiteral("Číslo"), 55},
                         {QStringLiteral("Kcs_MD"), QStringLiteral("Kč MD"), 120, QStringLiteral("0.00")}});
    ui::DataGrid grid;
    grid.setSourceModel(&m);
    EXPECT_EQ(grid.visibleColumnCount(), 2);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Kč MD"));
    EXPECT_EQ(grid.columnWidth(0), 55);
    EXPECT_EQ(grid.columnWidth(1), 120);
    // The title is "Kč MD", so this column can be found only by the field name the model gives in
    // its header, ignoring case.
    EXPECT_EQ(grid.fieldColumn(QStringLiteral("kcs_md")), 1);
    EXPECT_EQ(grid.value(2, QStringLiteral("Doklad")).toInt(), 3);
    // Row 1 is entry 2: 2 times 1234567.5 is 2469135. The format "0.00" has no comma, so the
    // digits are not grouped.
    EXPECT_EQ(grid.displayText(1, 1), QStringLiteral("2469135,00"));
}

// Choosing an index on a grid over a statement sorts its rows: Czech order for texts, empty first.
TEST_F(TableModelTest, GridIndexChoiceSortsAStatementsRows)
{
    // Entries 1 to 3 get these texts in turn; entry 4 gets "cihla" and entry 5 none, so its Text
    // is null.
    const char *texty[] = {"chata", "Hrad", "Čára"};
    int doklad = 1;
    for (const char *t : texty)
        d.exec(QStringLiteral("UPDATE Uctovano SET Text = :t WHERE Doklad = :d"),
               {{"t", QString::fromUtf8(t)}, {"d", doklad++}});
    d.exec(QStringLiteral("INSERT INTO Uctovano(Doklad, Text) VALUES(4, 'cihla')"));
    d.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(5)"));
    ui::TableModel m(d, QStringLiteral("SELECT Doklad, Text FROM Uctovano ORDER BY Doklad"), {},
                     {{QStringLiteral("Doklad")}, {QStringLiteral("Text")}});
    ui::DataGrid grid;
    grid.setSourceModel(&m);
    grid.setIndexes({{"By_Doklad", "Doklad", {"Doklad"}}, {"By_Text", "Text", {"Text"}}});
    ASSERT_TRUE(grid.chooseIndex(QStringLiteral("By_Text")));
    QStringList order;
    for (int r = 0; r < grid.rowCount(); ++r)
        order << grid.displayText(r, 1);
    // In Czech "č" follows "c" and "ch" is a letter of its own after "h", so "chata" comes last,
    // behind "Hrad"; plain character order would put it elsewhere. Case does not count, and the
    // null comes first.
    EXPECT_EQ(order, QStringList({QString(), QStringLiteral("cihla"), QStringLiteral("Čára"), QStringLiteral("Hrad"),
                                  QStringLiteral("chata")}));
    EXPECT_EQ(m.value(0, QStringLiteral("Doklad")).toInt(), 5) << "whole rows move";
    ASSERT_TRUE(grid.chooseIndex(QStringLiteral("By_Doklad")));
    // Sorting by number brings entry 1, "chata", back to the top.
    EXPECT_EQ(grid.displayText(0, 1), QStringLiteral("chata"));
}

} // namespace
