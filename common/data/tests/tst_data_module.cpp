/*
 * Runs the data helpers against real tables in a temporary company tree, with one small table,
 * Vykony, that the tests create themselves. Failures are checked together with their side effects:
 * no database appears after a refused opening, and the row count stays the same after a refused
 * name. The list-statement and next-row tests are pure functions and need no folder.
 */
#include "common/data/data_module.h"

#include "framework/testing/fixture.h"
#include "platform/db/definitions.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace common;

namespace {

db::TableDef vykony()
{
    return {QStringLiteral("Vykony"), {db::autoinc("Pocitadlo"), db::smallint("Vykon")}, {db::index1()}};
}

// Pocitadlo is left to the autoincrement, so the first rows get 1, 2, 3 in the order of the calls;
// the tests below count on that.
void vloz(db::Database &d, int vykon)
{
    d.exec(QStringLiteral("INSERT INTO Vykony (Vykon) VALUES (:v)"), {{QStringLiteral("v"), vykon}});
}

// The registers edit what the agenda programs made: a folder without the table stays without a database.
TEST(DataModule, OpeningNeverCreatesADatabase)
{
    zt::CompanyTree tree;
    const QString ucet = tree.agenda(QStringLiteral("Ucet"));
    // The agenda folder exists here but holds no database, which is a different path from the
    // missing folder tried next.
    io::Result<db::Database> r = otevriTabulku(ucet, QStringLiteral("Vykony"));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), QStringLiteral("Tabulka Vykony neexistuje ve složce %1.").arg(QDir::toNativeSeparators(ucet)));
    EXPECT_FALSE(db::Database::existsIn(ucet));

    const QString chybi = tree.companyDir() + QStringLiteral("/Neni");
    r = otevriTabulku(chybi, QStringLiteral("Vykony"));
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().contains(QStringLiteral("neexistuje"))) << r.error().toStdString();
    EXPECT_FALSE(QFileInfo::exists(chybi));

    // For an empty folder name only the failure is fixed, not its text.
    r = otevriTabulku(QString(), QStringLiteral("Vykony"));
    EXPECT_FALSE(r);

    db::Database(ucet).createTable(vykony());
    // The name is given in lower case and with an extension, and must still find Vykony.
    EXPECT_TRUE(otevriTabulku(ucet, QStringLiteral("vykony.db")));
}

TEST(DataModule, MaxIntegerIsZeroForAnEmptyTableAndRefusesNamesThatAreNotPlain)
{
    zt::CompanyTree tree;
    db::Database d(tree.agenda(QStringLiteral("Ucet")));
    d.createTable(vykony());
    EXPECT_EQ(MaxInteger(d, QStringLiteral("Vykony"), QStringLiteral("Vykon")).value(), 0);
    for (int v : {1, 7, 2})
        vloz(d, v);
    EXPECT_EQ(MaxInteger(d, QStringLiteral("Vykony"), QStringLiteral("Vykon")).value(), 7);
    // Three inserts, so the highest counter is 3, while the highest Vykon is 7.
    EXPECT_EQ(MaxInteger(d, QStringLiteral("Vykony"), QStringLiteral("Pocitadlo")).value(), 3);

    // The first name would close the MAX call and append a DELETE if it were pasted into the SQL;
    // a bare digit and an empty name must fail too.
    for (const char *pole : {"Vykon) FROM Vykony; DELETE FROM Vykony --", "1", ""}) {
        SCOPED_TRACE(pole);
        EXPECT_FALSE(MaxInteger(d, QStringLiteral("Vykony"), QString::fromUtf8(pole)));
    }
    EXPECT_FALSE(MaxInteger(d, QStringLiteral("Vykony WHERE 1=1"), QStringLiteral("Vykon")));
    // All three rows are still there, so none of the refused names ran as SQL.
    EXPECT_EQ(d.rowCount(QStringLiteral("Vykony")), 3);
}

TEST(DataModule, TableOfAListStatement)
{
    const struct {
        const char *sql;
        const char *tabulka; // nullptr: the error
        const char *chyba;
    } pripady[] = {
        {"SELECT * FROM Vykony ORDER BY Vykon", "Vykony", nullptr},
        {"select * from Osnova", "Osnova", nullptr},
        {"SELECT * FROM Stroje\r\nORDER BY Stroj", "Stroje", nullptr},
        {"SELECT * FROM   Osnova\nWHERE Su = 1", "Osnova", nullptr},
        {"SELECT 1", nullptr, "Z dotazu TQuery nelze určit název tabulky (chybí FROM)."},
        {"SELECT * FROM ", nullptr, "Nepodařilo se detekovat název tabulky."},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.sql);
        const io::Result<QString> t = tabulkaZDotazu(QString::fromUtf8(p.sql));
        // One of tabulka and chyba is set in each case, and it decides whether the value or the
        // error is compared.
        if (p.tabulka)
            EXPECT_EQ(t.value(), QString::fromUtf8(p.tabulka));
        else
            EXPECT_EQ(t.error(), QString::fromUtf8(p.chyba));
    }
}

TEST(DataModule, RowShownAfterADelete)
{
    const std::vector<qint64> tri{4, 9, 12};
    EXPECT_EQ(pocitadloPoSmazani(tri, 0), 9);
    EXPECT_EQ(pocitadloPoSmazani(tri, 1), 12);
    EXPECT_EQ(pocitadloPoSmazani(tri, 2), 9) << "the last row: the one before it";
    EXPECT_EQ(pocitadloPoSmazani({5}, 0), 0) << "the only row: an empty list";
}

TEST(DataModule, DeleteRemovesOnlyTheRowOfTheCounter)
{
    zt::CompanyTree tree;
    db::Database d(tree.agenda(QStringLiteral("Ucet")));
    d.createTable(vykony());
    for (int v : {1, 2, 3})
        vloz(d, v);
    // Counters and Vykon values run side by side here, so counter 2 is the row with Vykon 2, and 1
    // and 3 remain.
    ASSERT_TRUE(SmazatZaznam(d, QStringLiteral("SELECT * FROM Vykony ORDER BY Vykon"), 2));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT group_concat(Vykon) FROM Vykony")).toString(), QStringLiteral("1,3"));
    EXPECT_EQ(SmazatZaznam(d, QStringLiteral("SELECT 1"), 1).error(),
              QStringLiteral("Z dotazu TQuery nelze určit název tabulky (chybí FROM)."));
    // There is no space before the semicolon, so "Vykony;DROP" comes out as one table name and is
    // refused as an identifier.
    EXPECT_FALSE(SmazatZaznam(d, QStringLiteral("SELECT * FROM Vykony;DROP"), 1));
    EXPECT_EQ(d.rowCount(QStringLiteral("Vykony")), 2);
}

} // namespace
