// The grid model: rows in the cursor's order, display formats, edits through the cursor.
#include "platform/db/tablemodel.h"
#include "platform/db/tests/journal.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives db::TableModel first over a cursor and then over a plain SELECT. Journal rows go in out
// of order, the model shows them in the order of the cursor's index with formatted text, and edits
// made through the model reach the table. The query model at the end counts on the rows those
// edits left, so the steps depend on their order.
TEST(TableModel, ShowsTheCursorsRowsAndWritesEditsBack)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(dbtest::journal());
    // Inserting 3, 1, 2 makes index order differ from insertion order.
    for (int doc : {3, 1, 2})
        d.exec(QStringLiteral("INSERT INTO Uctovano(Rok_zuctovani, Mesic_zuctovani, Doklad, Kcs_MD, Datum_Zuctovani, Text) "
                              "VALUES(2024, 3, :Doklad, :Kcs_MD, :Datum_Zuctovani, 'x')"),
               {{"Doklad", doc}, {"Kcs_MD", 1234567.5 * doc}, {"Datum_Zuctovani", QDate(2024, 3, doc)}});
    db::Cursor c(d, QStringLiteral("Uctovano"), QStringLiteral("By_Tr3"));
    db::TableModel m(c, {{QStringLiteral("Doklad"), QStringLiteral("Doklad")},
                         {QStringLiteral("Kcs_MD"), QStringLiteral("Kč  Má  dáti"), 12, QStringLiteral("#,##0.00")},
                         {QStringLiteral("Datum_Zuctovani"), QStringLiteral("Datum")}});
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Kč  Má  dáti")));
    EXPECT_EQ(m.data(m.index(0, 0)), QVariant(QStringLiteral("1")));
    EXPECT_EQ(m.data(m.index(0, 1)), QVariant(QStringLiteral("1 234 567,50").replace(' ', QChar(0xA0))));
    EXPECT_EQ(m.data(m.index(2, 2)), QVariant(QStringLiteral("3.3.2024")));
    // The edit role gives the raw number without the column's format: 3 * 1234567.5 = 3703702.5.
    EXPECT_EQ(m.data(m.index(2, 1), Qt::EditRole), QVariant(3703702.5));

    EXPECT_FALSE(m.setData(m.index(0, 0), 9)) << "read-only until made editable";
    m.setEditable(true);
    EXPECT_TRUE(m.setData(m.index(0, 0), 9));
    // Changing 1 to 9 turns the order 1, 2, 3 into 2, 3, 9, so the row goes from 0 to 2.
    EXPECT_EQ(m.data(m.index(2, 0)), QVariant(QStringLiteral("9"))) << "the edited row moves in index order";
    QSignalSpy refused(&m, &db::TableModel::writeFailed);
    EXPECT_FALSE(m.setData(m.index(0, 2), QStringLiteral("zítra")));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.at(0).at(0).toString().contains(QStringLiteral("Datum_Zuctovani")));

    // Doklad now holds 2, 3 and 9, so the filter leaves 3 and 9; with an empty column list the
    // columns come from the SELECT.
    db::TableModel q(d, QStringLiteral("SELECT Doklad, Kcs_MD FROM Uctovano WHERE Doklad > :od ORDER BY Doklad"),
                     {{"od", 2}}, {});
    ASSERT_EQ(q.rowCount(), 2);
    EXPECT_EQ(q.columnCount(), 2);
    EXPECT_EQ(q.data(q.index(1, 0)), QVariant(QStringLiteral("9")));
    EXPECT_FALSE(q.flags(q.index(0, 0)) & Qt::ItemIsEditable);
}

} // namespace
