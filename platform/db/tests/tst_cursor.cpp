// Cursors: order by index, range, locate, bookmarks and the edit buffer.
#include "platform/db/db.h"
#include "platform/db/tests/journal.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs cursors over a real Uctovano table that is built anew for each test. SetUp fills the table
// with six rows, and each test opens its own cursor on it and checks rows by their Doklad number,
// which is unique here. Changes made through d behind the cursor's back show what the cursor
// caches and what it reads again. A separate test outside the fixture builds its own tables to try
// bookmarks on unusual rowids.
class CursorTest : public ::testing::Test {
protected:
    // The rows go in out of key order, so a walk in insertion order (30, 20, 31, 99, 32, 40)
    // cannot pass for an index order. Documents 30 and 32 share year, month and batch, which gives
    // the partial keys a duplicate to deal with.
    void SetUp() override
    {
        d = std::make_unique<db::Database>(dir.path());
        d->createTable(dbtest::journal());
        // year, month, batch, document, account, text
        const struct {
            int year, month, batch, doc, su;
            const char *text;
        } rows[] = {
            {2024, 3, 2, 30, 311, "březen d2 a"}, {2024, 2, 1, 20, 321, "únor"},
            {2024, 3, 1, 31, 211, "březen d1"},   {2023, 3, 1, 99, 311, "loni"},
            {2024, 3, 2, 32, 221, "březen d2 b"}, {2024, 4, 1, 40, 311, "duben"},
        };
        db::Transaction t(*d);
        for (const auto &r : rows)
            d->exec(QStringLiteral("INSERT INTO Uctovano(Rok_zuctovani, Mesic_zuctovani, Davka, Doklad, Su, Text) "
                                   "VALUES(:r, :m, :b, :d, :su, :Text)"),
                    {{"r", r.year}, {"m", r.month}, {"b", r.batch}, {"d", r.doc}, {"su", r.su},
                     {"Text", QString::fromUtf8(r.text)}});
        t.commit();
    }

    // Moves the cursor it is given and leaves it at eof, so callers must position it again before
    // they read a current row.
    static QList<int> documents(db::Cursor &c)
    {
        QList<int> out;
        for (c.first(); !c.eof(); c.next())
            out << c.value(QStringLiteral("Doklad")).toInt();
        return out;
    }

    // Declared before d so that it is destroyed after it: the database closes before its folder is
    // removed.
    QTemporaryDir dir;
    std::unique_ptr<db::Database> d;
};

TEST_F(CursorTest, RangeAndLocateOnACompositeIndex)
{
    db::Cursor c(*d, QStringLiteral("Uctovano"), QStringLiteral("By_Tr1"));
    EXPECT_EQ(documents(c), (QList<int>{99, 20, 31, 30, 32, 40}));

    // A bound may name just the leading index fields; this one takes every batch of March 2024,
    // and recNo then counts within the range, from 1.
    c.setRange({2024, 3}, {2024, 3});
    EXPECT_EQ(c.recordCount(), 3);
    EXPECT_EQ(documents(c), (QList<int>{31, 30, 32}));
    EXPECT_TRUE(c.locate({QStringLiteral("doklad")}, {32}));
    EXPECT_EQ(c.recNo(), 3);
    EXPECT_FALSE(c.locate({QStringLiteral("Doklad")}, {40})) << "outside the range";
    EXPECT_EQ(c.recNo(), 3) << "a failed locate keeps the position";
    // The flags are case-insensitive, then prefix match. The cursor stands on row 3, yet row 2 is
    // found, so the search does not start from the current row.
    EXPECT_TRUE(c.locate({QStringLiteral("Text")}, {QStringLiteral("BŘEZEN D2")}, true, true));
    EXPECT_EQ(c.value(QStringLiteral("Doklad")), QVariant(30));
    EXPECT_FALSE(c.locate({QStringLiteral("Text")}, {QStringLiteral("BŘEZEN D2")}, false, true));

    c.setRange({2024, 3, 2}, {2024, 3, 2});
    EXPECT_EQ(documents(c), (QList<int>{30, 32}));
    // The bounds may differ in length: from any batch of February up to batch 1 of March, which
    // leaves out batch 2 with documents 30 and 32.
    c.setRange({2024, 2}, {2024, 3, 1});
    EXPECT_EQ(documents(c), (QList<int>{20, 31}));

    c.clearRange();
    EXPECT_EQ(c.recordCount(), 6);
    EXPECT_TRUE(c.findKey({2024, 3, 2}));
    EXPECT_EQ(c.value(QStringLiteral("Doklad")), QVariant(30));
    EXPECT_FALSE(c.findKey({2025}));
    // No batch 5 exists in March, so the cursor lands on the next higher key, April's document 40.
    c.findNearest({2024, 3, 5});
    EXPECT_EQ(c.value(QStringLiteral("Doklad")), QVariant(40));

    c.setIndex(QStringLiteral("by_tr4"));
    EXPECT_EQ(c.value(QStringLiteral("Doklad")), QVariant(40)) << "switching the index keeps the row";
    // Accounts run 211, 221, 311, 311, 311, 321; among the three 311 rows the one from 2023 comes
    // first.
    EXPECT_EQ(documents(c), (QList<int>{31, 32, 99, 30, 40, 20}));
    EXPECT_THROW(c.setIndex(QStringLiteral("By_Nic")), db::Error);
}

TEST_F(CursorTest, NavigationBookmarksAndFilter)
{
    db::Cursor c(*d, QStringLiteral("Uctovano"));
    EXPECT_EQ(c.recNo(), 1);
    EXPECT_FALSE(c.eof());
    // After last, eof is already true although row 6 is current and readable; a walk with next
    // reaches eof only after passing that row.
    c.last();
    EXPECT_TRUE(c.eof());
    EXPECT_EQ(c.value(QStringLiteral("Doklad")), QVariant(40));
    c.prior();
    c.prior();
    EXPECT_EQ(c.recNo(), 4);
    const auto mark = c.bookmark();
    c.first();
    c.prior();
    EXPECT_TRUE(c.bof());
    EXPECT_TRUE(c.gotoBookmark(mark));
    EXPECT_EQ(c.value(QStringLiteral("Doklad")), QVariant(99));
    c.moveTo(2);
    EXPECT_EQ(c.value(QStringLiteral("Doklad")), QVariant(20));

    c.setFilter([](const db::Record &r) { return r.value(QStringLiteral("Su")).toInt() == 311; });
    EXPECT_EQ(documents(c), (QList<int>{30, 99, 40}));
    c.setFilter(nullptr);
    EXPECT_EQ(c.recordCount(), 6);

    d->exec(QStringLiteral("DELETE FROM Uctovano WHERE Doklad = 20"));
    // The cursor still holds its old six positions, so 3 means document 31 even though 20 is
    // deleted. After refresh, 31 is second and position 3 would be 99, which is why the check
    // tells keeping the row from keeping the number.
    c.moveTo(3);
    c.refresh();
    EXPECT_EQ(c.recordCount(), 5);
    EXPECT_EQ(c.value(QStringLiteral("Doklad")), QVariant(31)) << "refresh keeps the row";
}

TEST_F(CursorTest, EditBuffer)
{
    db::Cursor c(*d, QStringLiteral("Uctovano"), QStringLiteral("By_Tr3"));
    c.append();
    c.setValue(QStringLiteral("Doklad"), 50);
    EXPECT_EQ(c.state(), db::Cursor::State::Insert);
    c.cancel();
    EXPECT_EQ(d->rowCount(QStringLiteral("Uctovano")), 6) << "a cancelled append leaves no row";

    c.append();
    c.setValue(QStringLiteral("Rok_zuctovani"), 2024);
    c.setValue(QStringLiteral("Mesic_zuctovani"), 3);
    c.setValue(QStringLiteral("Doklad"), 33);
    c.setValue(QStringLiteral("Datum_Zuctovani"), QDate(2024, 3, 31));
    c.post();
    EXPECT_EQ(c.state(), db::Cursor::State::Browse);
    // The table assigns the counter on post and the cursor reads it back; 7 follows the six rows,
    // so the cancelled append used up no number.
    EXPECT_EQ(c.value(QStringLiteral("Pocitadlo")), QVariant(7));
    EXPECT_EQ(c.value(QStringLiteral("Datum_Zuctovani")), QVariant(QDate(2024, 3, 31)));
    EXPECT_EQ(c.recNo(), 6) << "the new row sits in index order";

    c.edit();
    c.setValue(QStringLiteral("Text"), QStringLiteral("opraveno"));
    // The move still happens after the post: the cursor goes from 33 to 40, the row edited next.
    c.next(); // navigation posts the buffer
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT Text FROM Uctovano WHERE Doklad = 33")), QVariant("opraveno"));

    c.edit();
    c.setValue(QStringLiteral("Text"), QStringLiteral("zahozeno"));
    c.cancel();
    EXPECT_EQ(c.value(QStringLiteral("Doklad")), QVariant(40));
    EXPECT_NE(c.value(QStringLiteral("Text")), QVariant("zahozeno"));

    c.remove();
    EXPECT_EQ(c.recordCount(), 6);
    EXPECT_EQ(c.value(QStringLiteral("Doklad")), QVariant(33)) << "the last row gone, the one before is current";
    EXPECT_THROW(c.setValue(QStringLiteral("Text"), QStringLiteral("x")), db::Error) << "not editing";

    // A row deleted by someone else cannot be posted silently.
    c.edit();
    c.setValue(QStringLiteral("Text"), QStringLiteral("pozdě"));
    d->exec(QStringLiteral("DELETE FROM Uctovano WHERE Doklad = 33"));
    EXPECT_THROW(c.post(), db::Error);
}

} // namespace

// Positions by rowid are kept one way for rowids close together and another for scattered ones.
TEST(CursorBookmarks, FoundWhetherRowidsLieCloseOrFarApart)
{
    // The first list is dense with a gap at 3 and 4; the second is unsorted, with a negative rowid
    // and one beyond 32 bits.
    const QList<qint64> pripady[] = {{-2, -1, 0, 1, 2, 5}, {-7, 3, 9, 40000000000LL, 2000000}};
    for (const QList<qint64> &rowidy : pripady) {
        QTemporaryDir dir;
        db::Database d(dir.path());
        d.createTable(dbtest::journal());
        for (qint64 r : rowidy)
            d.exec(QStringLiteral("INSERT INTO Uctovano(rowid, Doklad) VALUES(:r, :d)"),
                   {{"r", r}, {"d", int(r % 1000)}});
        db::Cursor c(d, QStringLiteral("Uctovano"));
        for (qint64 r : rowidy) {
            SCOPED_TRACE(r);
            ASSERT_TRUE(c.gotoBookmark(r));
            // Needed beside the Doklad check, since 40000000000 and 2000000 both give Doklad 0.
            EXPECT_EQ(c.bookmark(), r);
            EXPECT_EQ(c.value(QStringLiteral("Doklad")).toInt(), int(r % 1000));
        }
        // 4 is in neither list but lies between existing rowids in both, so a lookup must not
        // settle for a neighbour. The next line tries 6, just past the end of the first list, and
        // 2000001 in the second.
        EXPECT_FALSE(c.gotoBookmark(4));
        EXPECT_FALSE(c.gotoBookmark(rowidy.last() + 1));
    }
}
