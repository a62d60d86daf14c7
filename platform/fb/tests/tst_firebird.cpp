/*
 * Checks the Firebird client in two ways: the rewriting of named parameters on plain text, and the
 * rest against a live private server. Each FirebirdServer test gets its own fixture object, hence
 * its own server and a new t.fdb with the table vse, so no rows carry over between tests. The
 * round-trip tests write and commit in one transaction and read back in a second.
 */
#include "platform/fb/firebird.h"
#include "platform/fb/testing/private_server.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>

namespace {

TEST(FirebirdParameters, NamedBecomePositionalOutsideLiteralsAndComments)
{
    // `names` has one entry per placeholder, in order, so a name used twice is listed twice.
    struct Case {
        const char *sql;
        const char *expected;
        QStringList names;
    };
    // The doubled quote in 'it''s :no' must not end the literal, or :no would be taken for a
    // parameter. In the execute block only the header's :x becomes "?"; the :x and :y of the body
    // stay.
    const Case cases[] = {
        {"insert into t (a, b) values (:a, :B_2)", "insert into t (a, b) values (?, ?)", {"a", "b_2"}},
        {"select ':x', \":y\" from t where c = :c", "select ':x', \":y\" from t where c = ?", {"c"}},
        {"select 'it''s :no' from t -- :no\nwhere a = :a /* :no */", "select 'it''s :no' from t -- :no\nwhere a = ? /* :no */", {"a"}},
        {"update t set a = :v where b = :v", "update t set a = ? where b = ?", {"v", "v"}},
        {"select a from t where b = :Čas", "select a from t where b = ?", {"čas"}},
        {"execute block (x integer = :x) as declare y integer; begin y = :x; insert into t values (:y); end",
         "execute block (x integer = ?) as declare y integer; begin y = :x; insert into t values (:y); end", {"x"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        QStringList names;
        // The source strings are UTF-8, so they are decoded explicitly; :Čas must come back as
        // "čas", which needs lower-casing beyond ASCII.
        EXPECT_EQ(fb::positionalParameters(QString::fromUtf8(c.sql), &names).toStdString(), c.expected);
        EXPECT_EQ(names, c.names);
    }
}

class FirebirdServer : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no test goes on with a null db.
    void SetUp() override
    {
        ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
        db = fb::Database::create(server.settings(), server.file(QStringLiteral("t.fdb")));
        db->executeImmediate(QStringLiteral(
            "create table vse (i integer, s smallint, b bigint, d double precision, t varchar(40), "
            "dt date, ts timestamp, ok boolean)"));
    }
    // Goes through scalar(), which is given the database but none of the test's own transactions.
    int rows()
    {
        return fb::scalar(*db, QStringLiteral("select count(*) from vse")).toInt();
    }

    // Declared before db so that db is destroyed first, while the server it is attached to still
    // runs.
    fb::testing::PrivateServer server;
    std::unique_ptr<fb::Database> db;
};

// Sends one row of values and one of nulls through the same prepared statement, then expects both
// back column by column.
TEST_F(FirebirdServer, EveryKindGoesInAndComesBack)
{
    fb::Transaction tr(*db);
    fb::Statement ins(*db, tr, QStringLiteral("insert into vse (i, s, b, d, t, dt, ts, ok) values (:i, :s, :b, :d, :t, :dt, :ts, :ok)"));
    ins.setInt(QStringLiteral("i"), -123456);
    ins.setSmallInt(QStringLiteral("s"), 321);
    // Larger than 32 bits can hold, so a value cut short on the way would show.
    ins.setInt64(QStringLiteral("b"), 9000000000LL);
    ins.setDouble(QStringLiteral("d"), 100.46);
    ins.setText(QStringLiteral("t"), QStringLiteral("Středisko 7 – žluťoučký"));
    ins.setDate(QStringLiteral("dt"), QDate(2023, 2, 28));
    ins.setTimestamp(QStringLiteral("ts"), QDateTime(QDate(2023, 3, 1), QTime(13, 45, 7, 250)));
    ins.setBool(QStringLiteral("ok"), true);
    ins.execute();
    // The statement keeps the values; those set to null go as null of the column's type.
    for (const char *n : {"i", "s", "b", "d", "t", "dt", "ts", "ok"})
        ins.setNull(QString::fromLatin1(n));
    ins.execute();
    tr.commit();

    fb::Transaction rd(*db);
    // "nulls last" fixes the order: the row of values comes first, the row of nulls second.
    fb::Statement sel(*db, rd, QStringLiteral("select i, s, b, d, t, dt, ts, ok from vse order by i nulls last"));
    sel.execute();
    ASSERT_TRUE(sel.next());
    EXPECT_EQ(sel.value(0).toInt(), -123456);
    EXPECT_EQ(sel.value(1).toInt(), 321);
    EXPECT_EQ(sel.value(2).toLongLong(), 9000000000LL);
    EXPECT_DOUBLE_EQ(sel.value(3).toDouble(), 100.46);
    EXPECT_EQ(sel.value(4).toString(), QStringLiteral("Středisko 7 – žluťoučký"));
    EXPECT_EQ(sel.value(5).toDate(), QDate(2023, 2, 28));
    EXPECT_EQ(sel.value(6).toDateTime(), QDateTime(QDate(2023, 3, 1), QTime(13, 45, 7, 250)));
    EXPECT_EQ(sel.value(7).toBool(), true);
    ASSERT_TRUE(sel.next());
    // A null must arrive as an invalid QVariant, not as 0 or an empty text.
    for (int c = 0; c < sel.columnCount(); ++c)
        EXPECT_FALSE(sel.value(c).isValid()) << c;
    EXPECT_FALSE(sel.next());
}

// Unlike a Statement, which keeps its values between executions, a batch starts each row with
// nothing set.
TEST_F(FirebirdServer, BatchedRowsArriveInOrderWithUnsetParametersNull)
{
    fb::Transaction tr(*db);
    fb::BatchInsert ins(*db, tr, QStringLiteral("insert into vse (i, t, d, dt, ok) values (:i, :t, :d, :dt, :ok)"), 8);
    EXPECT_EQ(ins.rowsPerBlock(), 8);
    const int n = 27; // three blocks and three rows left for flush()
    for (int r = 0; r < n; ++r) {
        ins.setInt(QStringLiteral("i"), r);
        // Odd rows leave t unset. Row 1 follows row 0, which had a text, so a value carried over
        // would be seen there.
        if (r % 2 == 0)
            ins.setText(QStringLiteral("t"), QStringLiteral("řádek %1").arg(r));
        // Quarters are exact in binary (row 5 gives 1.25), so the plain equality check below is
        // sound.
        ins.setDouble(QStringLiteral("d"), r / 4.0);
        // Every third row, from row 0, passes an invalid QDate, which has to arrive as null; row 4
        // gets 5 January 2023.
        ins.setDate(QStringLiteral("dt"), r % 3 ? QDate(2023, 1, 1).addDays(r) : QDate());
        ins.setBool(QStringLiteral("ok"), r % 5 == 0);
        ins.add();
    }
    // Rows 24 to 26 do not fill a block and would miss the commit without this.
    ins.flush();
    tr.commit();

    fb::Transaction rd(*db);
    fb::Statement sel(*db, rd, QStringLiteral("select i, t, d, dt, ok from vse order by i"));
    sel.execute();
    for (int r = 0; r < n; ++r) {
        SCOPED_TRACE(r);
        ASSERT_TRUE(sel.next());
        EXPECT_EQ(sel.value(0).toInt(), r);
        // Compares whole QVariants, so an unset text must be an invalid one; toString() would turn
        // null into an empty string and hide the difference.
        EXPECT_EQ(sel.value(1), r % 2 == 0 ? QVariant(QStringLiteral("řádek %1").arg(r)) : QVariant());
        EXPECT_EQ(sel.value(2).toDouble(), r / 4.0);
        EXPECT_EQ(sel.value(3), r % 3 ? QVariant(QDate(2023, 1, 1).addDays(r)) : QVariant());
        EXPECT_EQ(sel.value(4).toBool(), r % 5 == 0);
    }
    EXPECT_FALSE(sel.next());
}

TEST_F(FirebirdServer, UncommittedWorkIsRolledBackAndErrorsCarryTheServersText)
{
    {
        // The inner scope ends without commit(), so the destructor has to roll the row back before
        // rows() counts.
        fb::Transaction tr(*db);
        fb::Statement ins(*db, tr, QStringLiteral("insert into vse (i) values (:i)"));
        ins.setInt(QStringLiteral("i"), 1);
        ins.execute();
    }
    EXPECT_EQ(rows(), 0);

    fb::Transaction tr(*db);
    try {
        // The constructor prepares the statement, so the missing table must be reported here,
        // before any execute().
        fb::Statement bad(*db, tr, QStringLiteral("insert into chybi (a) values (:a)"));
        FAIL() << "a missing table was prepared";
    } catch (const fb::Error &e) {
        // Firebird folds unquoted names to upper case, hence CHYBI for the chybi of the statement.
        EXPECT_TRUE(e.message().contains(QStringLiteral("CHYBI"))) << e.what();
    }
    fb::Statement ins(*db, tr, QStringLiteral("insert into vse (t) values (:t)"));
    // One character more than varchar(40) takes. Setting it must pass; the error is expected from
    // execute().
    ins.setText(QStringLiteral("t"), QString(41, QLatin1Char('x')));
    EXPECT_THROW(ins.execute(), fb::Error);
    // A name the statement does not have is refused by the setter itself.
    EXPECT_THROW(ins.setInt(QStringLiteral("nic"), 1), fb::Error);
}

TEST_F(FirebirdServer, CreatingOverAFileOrWithAWrongPasswordFails)
{
    const QString path = server.file(QStringLiteral("t.fdb"));
    // SetUp() has already made t.fdb, so this create() must fail and leave the file in place.
    EXPECT_THROW(fb::Database::create(server.settings(), path), fb::Error);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(fb::scalar(*db, QStringLiteral("select mon$page_size from mon$database")).toInt(), 16384);
    // The system table pads the name with blanks, so it is trimmed before comparing.
    EXPECT_EQ(fb::scalar(*db, QStringLiteral("select trim(rdb$character_set_name) from rdb$database")).toString(),
              QStringLiteral("UTF8"));

    fb::Settings wrong = server.settings();
    // Changes a copy; server.settings() keeps the right password for the create() further down.
    wrong.password += QStringLiteral("x");
    EXPECT_THROW(fb::Database::attach(wrong, path), fb::Error);
    // A path with quotes reaches the server as a parameter only.
    const QString odd = server.file(QStringLiteral("a'b; drop.fdb"));
    EXPECT_NO_THROW(fb::Database::create(server.settings(), odd));
    EXPECT_TRUE(QFile::exists(odd));
}

} // namespace
