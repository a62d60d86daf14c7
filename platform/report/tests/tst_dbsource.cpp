/*
 * Fills a throwaway database with three rows and reads them back through two report sources, one
 * over an open cursor and one over a bound query. The fixture's names() puts a source through a
 * real one-band layout, so the order of the texts on the page is the order in which the source
 * delivered its rows.
 */
#include "platform/report/dbsource.h"

#include "platform/report/report.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

struct DbFixture : ::testing::Test {
    DbFixture() : database(dir.path())
    {
        db::TableDef def;
        def.name = QStringLiteral("Strediska");
        def.fields = {{QStringLiteral("Pocitadlo"), db::FieldType::AutoInc},
                      {QStringLiteral("Cislo"), db::FieldType::Long},
                      {QStringLiteral("Nazev"), db::FieldType::Alpha, 30}};
        def.indexes = {{QStringLiteral("Index1"), {QStringLiteral("Pocitadlo")}, true, true},
                       {QStringLiteral("By_Nazev"), {QStringLiteral("Nazev")}}};
        database.createTable(def);
        for (auto [c, n] : {std::pair{10, "Správa"}, {20, "Dílna"}, {30, "Čalounictví"}})
            database.exec(QStringLiteral("insert into Strediska (Cislo, Nazev) values (:c, :n)"),
                          {{QStringLiteral("c"), c}, {QStringLiteral("n"), QString::fromUtf8(n)}});
    }
    static Document names(DataSource &src)
    {
        Report rep;
        // Asks for nazev while the table calls the column Nazev, so finding a field must not
        // depend on case.
        rep.detail(5).field(0, 0, 50, 5, QStringLiteral("nazev"));
        rep.setData(src);
        return rep.layout();
    }
    // Declared before database so that the directory exists when the database is built and goes
    // away after it.
    QTemporaryDir dir;
    db::Database database;
};

} // namespace

TEST_F(DbFixture, CursorRowsInIndexOrderAndPositionKept)
{
    db::Cursor cur(database, QStringLiteral("strediska.db"), QStringLiteral("By_Nazev"));
    cur.first();
    cur.next();
    // After first() and next() in index order this is Dílna, the middle row; printing runs through
    // the rows and must bring the cursor back here.
    const QString before = cur.value(QStringLiteral("Nazev")).toString();
    CursorSource src(cur);
    EXPECT_EQ(names(src).texts(0), QStringList({QStringLiteral("Čalounictví"), QStringLiteral("Dílna"),
                                                QStringLiteral("Správa")}));
    EXPECT_EQ(cur.value(QStringLiteral("Nazev")).toString(), before);
}

TEST_F(DbFixture, QueryRowsWithBoundValues)
{
    db::Query q = database.query(QStringLiteral("select Cislo, Nazev from Strediska where Cislo >= :od order by Cislo"));
    q.bind(QStringLiteral("od"), 20);
    QuerySource src(q);
    EXPECT_EQ(names(src).texts(0), QStringList({QStringLiteral("Dílna"), QStringLiteral("Čalounictví")}));
}
