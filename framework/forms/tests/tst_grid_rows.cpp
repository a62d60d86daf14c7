/*
 * Runs insert, update and delete through the grid helpers against a real table and checks both the
 * rows shown and the row left current. Each test starts from the same three rows in a database of
 * its own. The helpers get the database, view and model through one grid structure, so they can
 * change the table and bring the view up to date.
 */
#include "framework/forms/grid_rows.h"
#include "framework/testing/boxes.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A register grid over a table of a temporary folder, shown through the grid model: key and name.
class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.createTable({QStringLiteral("Texty"), {db::autoinc("Pocitadlo"), db::alpha("Text", 40)},
                              {db::index1()}});
        for (const char *t : {"jedna", "dva", "tři"})
            database.exec(QStringLiteral("INSERT INTO Texty (Text) VALUES (:t)"), {{QStringLiteral("t"), QString::fromUtf8(t)}});
        // Ordering by the counter keeps the rows as inserted, so the tests can address "jedna",
        // "dva" and "tři" as rows 0, 1 and 2.
        model.setQuery(database, QStringLiteral("SELECT Pocitadlo, Text FROM Texty ORDER BY Pocitadlo"));
        view.setSourceModel(&model);
        // The structure holds plain pointers to the fixture's members and owns none of them.
        grid.database = &database;
        grid.view = &view;
        grid.model = &model;
    }
    QStringList texts() const
    {
        QStringList out;
        for (int r = 0; r < view.rowCount(); ++r)
            out << view.value(r, QStringLiteral("Text")).toString();
        return out;
    }
    QString current() const { return view.value(view.currentRow(), QStringLiteral("Text")).toString(); }

    // Declared before the database, so the folder exists when the database opens in it and is
    // removed after the database is gone.
    QTemporaryDir dir;
    db::Database database{dir.path()};
    ui::TableModel model{{{QStringLiteral("Text"), QStringLiteral("Text")}}};
    ui::DataGrid view;
    framework::Mrizka grid;
    zt::Boxes boxes;
};

TEST_F(Grid, InsertShowsTheNewRow)
{
    // Starting on the first row shows that the insert itself moves the current row to the new one.
    view.setCurrentRow(0);
    auto q = database.query(QStringLiteral("INSERT INTO Texty (Text) VALUES (:t)"));
    q.bind(QStringLiteral(":t"), QStringLiteral("čtyři"));
    EXPECT_TRUE(framework::vloz_zaznam(q, grid, QStringLiteral("Texty"), QStringLiteral("Pocitadlo")));
    EXPECT_EQ(texts().size(), 4);
    EXPECT_EQ(current(), QStringLiteral("čtyři"));
}

TEST_F(Grid, UpdateOfARowDeletedElsewhereChangesNothing)
{
    view.setCurrentRow(1);
    // Deleted straight in the database, so the view still stands on "dva" when the update runs.
    database.exec(QStringLiteral("DELETE FROM Texty WHERE Text = 'dva'"));
    // The test leaves :Pocitadlo unbound; uprav_zaznam is given the column name and fills it from
    // the current row.
    auto q = database.query(QStringLiteral("UPDATE Texty SET Text = 'x' WHERE Pocitadlo = :Pocitadlo"));
    EXPECT_FALSE(framework::uprav_zaznam(q, grid, QStringLiteral("Texty"), QStringLiteral("Pocitadlo")));
    EXPECT_EQ(boxes.last(), QStringLiteral("Záznam byl pravděpodobně již smazán."));
    EXPECT_EQ(database.rowCount(QStringLiteral("Texty")), 2);
    // The count of two rows would not reveal a neighbour overwritten by mistake; this does.
    EXPECT_EQ(database.scalar(QStringLiteral("SELECT COUNT(*) FROM Texty WHERE Text = 'x'")).toInt(), 0);
}

TEST_F(Grid, UpdateChangesTheCurrentRowOnly)
{
    view.setCurrentRow(1);
    auto q = database.query(QStringLiteral("UPDATE Texty SET Text = :t WHERE Pocitadlo = :Pocitadlo"));
    q.bind(QStringLiteral(":t"), QStringLiteral("DVA"));
    EXPECT_TRUE(framework::uprav_zaznam(q, grid, QStringLiteral("Texty"), QStringLiteral("Pocitadlo")));
    EXPECT_EQ(texts(), QStringList({QStringLiteral("jedna"), QStringLiteral("DVA"), QStringLiteral("tři")}));
    EXPECT_EQ(current(), QStringLiteral("DVA"));
}

TEST_F(Grid, DeleteMovesToTheNextRow)
{
    // With the first of three rows gone, the next one moves up into its place and becomes current.
    view.setCurrentRow(0);
    EXPECT_TRUE(framework::smaz_zaznam(grid, QStringLiteral("Texty"), QStringLiteral("Pocitadlo")));
    EXPECT_EQ(texts(), QStringList({QStringLiteral("dva"), QStringLiteral("tři")}));
    EXPECT_EQ(current(), QStringLiteral("dva"));
}

TEST_F(Grid, DeletingTheLastRowLeavesTheRowBefore)
{
    // No row follows the last one, so the current row falls back from "tři" to "dva".
    view.setCurrentRow(2);
    framework::smaz_zaznam(grid, QStringLiteral("Texty"), QStringLiteral("Pocitadlo"));
    EXPECT_EQ(texts(), QStringList({QStringLiteral("jedna"), QStringLiteral("dva")}));
    EXPECT_EQ(current(), QStringLiteral("dva"));
}

} // namespace
