/*
 * Checks inserting, updating and deleting a record through a grid that ties a database table to a
 * table view. Each test starts from the same three rows, puts the view on one of them, makes one
 * framework call and compares the outcome with the table, the model or the current row. The model
 * is a copy filled by the reopen callback, so a change made in the database shows in texts() only
 * once the grid has been reopened.
 */
#include "platform/db/definitions.h"
#include "framework/tables/mrizka.h"
#include "framework/testing/boxes.h"
#include "platform/db/db.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A register grid over a table of a temporary folder: column 0 key, column 1 name.
class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The inserts below name only Text, so the autoinc column supplies each key.
        database.createTable({QStringLiteral("Texty"), {db::autoinc("Pocitadlo"), db::alpha("Text", 40)},
                              {db::index1()}});
        for (const char *t : {"jedna", "dva", "tři"})
            database.exec(QStringLiteral("INSERT INTO Texty (Text) VALUES (:t)"), {{QStringLiteral("t"), QString::fromUtf8(t)}});
        view.setModel(&model);
        grid.database = &database;
        grid.view = &view;
        grid.keyColumn = 0;
        // Clearing comes first because the rows are appended: without it a second call would turn
        // three rows into six.
        grid.reopen = [this] {
            model.removeRows(0, model.rowCount());
            for (const db::Record &r : database.select(QStringLiteral("SELECT Pocitadlo, Text FROM Texty ORDER BY Pocitadlo")))
                {
                    // The key goes in as the database value, not as text; the model takes
                    // ownership of both items.
                    auto *key = new QStandardItem;
                    key->setData(r.value(0), Qt::EditRole);
                    model.appendRow({key, new QStandardItem(r.value(1).toString())});
                }
        };
        grid.reopen();
    }
    QStringList texts() const
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.index(r, 1).data().toString();
        return out;
    }
    // With no current row the index is invalid and the result is an empty string.
    QString current() const { return model.index(view.currentIndex().row(), 1).data().toString(); }

    // Declared before the database, so the folder exists when the database is built on its path
    // and is removed only after the database is gone.
    QTemporaryDir dir;
    db::Database database{dir.path()};
    QStandardItemModel model;
    QTableView view;
    framework::Mrizka grid;
    zt::Boxes boxes;
};

TEST_F(Grid, InsertShowsTheNewRow)
{
    // Starting on the first row makes the final check prove that the selection moved to the new
    // one.
    view.setCurrentIndex(model.index(0, 1));
    auto q = database.query(QStringLiteral("INSERT INTO Texty (Text) VALUES (:t)"));
    q.bind(QStringLiteral(":t"), QStringLiteral("čtyři"));
    EXPECT_TRUE(framework::vloz_zaznam(q, grid, QStringLiteral("Texty"), QStringLiteral("Pocitadlo")));
    EXPECT_EQ(texts().size(), 4);
    EXPECT_EQ(current(), QStringLiteral("čtyři"));
}

TEST_F(Grid, UpdateOfARowDeletedElsewhereChangesNothing)
{
    view.setCurrentIndex(model.index(1, 1));
    // This delete bypasses the grid, so the model still shows "dva" and the view still stands on
    // it.
    database.exec(QStringLiteral("DELETE FROM Texty WHERE Text = 'dva'"));
    auto q = database.query(QStringLiteral("UPDATE Texty SET Text = 'x' WHERE Pocitadlo = :Pocitadlo"));
    EXPECT_FALSE(framework::uprav_zaznam(q, grid, QStringLiteral("Texty"), QStringLiteral("Pocitadlo")));
    EXPECT_EQ(boxes.last(), QStringLiteral("Záznam byl pravděpodobně již smazán."));
    // Three rows less the one deleted leaves two, and none of them may have taken the new text.
    EXPECT_EQ(database.rowCount(QStringLiteral("Texty")), 2);
    EXPECT_EQ(database.scalar(QStringLiteral("SELECT COUNT(*) FROM Texty WHERE Text = 'x'")).toInt(), 0);
}

TEST_F(Grid, UpdateChangesTheCurrentRowOnly)
{
    view.setCurrentIndex(model.index(1, 1));
    // Only :t is bound here; the key of the current row is left for uprav_zaznam to supply.
    auto q = database.query(QStringLiteral("UPDATE Texty SET Text = :t WHERE Pocitadlo = :Pocitadlo"));
    q.bind(QStringLiteral(":t"), QStringLiteral("DVA"));
    EXPECT_TRUE(framework::uprav_zaznam(q, grid, QStringLiteral("Texty"), QStringLiteral("Pocitadlo")));
    EXPECT_EQ(texts(), QStringList({QStringLiteral("jedna"), QStringLiteral("DVA"), QStringLiteral("tři")}));
    EXPECT_EQ(current(), QStringLiteral("DVA"));
}

TEST_F(Grid, DeleteMovesToTheNextRow)
{
    view.setCurrentIndex(model.index(0, 1));
    EXPECT_TRUE(framework::smaz_zaznam(grid, QStringLiteral("Texty"), QStringLiteral("Pocitadlo")));
    EXPECT_EQ(texts(), QStringList({QStringLiteral("dva"), QStringLiteral("tři")}));
    EXPECT_EQ(current(), QStringLiteral("dva"));
}

TEST_F(Grid, DeletingTheLastRowLeavesTheRowBefore)
{
    // Row 2 is the last of three; after the delete the rows are 0 and 1, so the current one has to
    // be row 1, "dva".
    view.setCurrentIndex(model.index(2, 1));
    framework::smaz_zaznam(grid, QStringLiteral("Texty"), QStringLiteral("Pocitadlo"));
    EXPECT_EQ(texts(), QStringList({QStringLiteral("jedna"), QStringLiteral("dva")}));
    EXPECT_EQ(current(), QStringLiteral("dva"));
}

} // namespace
