// Repeated writes: stored forms of dates and times, write stamps per transaction, kept statements.
#include "platform/db/checkpointer.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Kolik is the key by which the tests find their rows. Den must stay at index 1, because the test
// of remade tables changes fields[1].
db::TableDef moments()
{
    return db::TableDef{QStringLiteral("Okamziky"),
                        {{QStringLiteral("Pocitadlo"), db::FieldType::AutoInc, 0, false},
                         {QStringLiteral("Den"), db::FieldType::Date, 0, false},
                         {QStringLiteral("Cas"), db::FieldType::Time, 0, false},
                         {QStringLiteral("Zapis"), db::FieldType::Timestamp, 0, false},
                         {QStringLiteral("Kolik"), db::FieldType::Long, 0, false}},
                        {}};
}

// The destructor resets the clock on every way out of the scope, an early return from a failed
// ASSERT included, so no later test inherits the fixed time. No earlier time is kept, so guards
// are not meant to be nested.
struct FixedClock {
    explicit FixedClock(const QDateTime &t) { io::Clock::setFixed(t); }
    ~FixedClock() { io::Clock::reset(); }
};

TEST(Writes, DatesAndTimesAreStoredInTheirTextFormsAndReadBack)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(moments());
    // Years 1 and 987 need padding to four digits. The 999 milliseconds must be dropped and not
    // rounded up, which would carry the stamp into the next year.
    const struct {
        QDate den;
        QTime cas;
        const char *den_text;
        const char *zapis_text;
    } cases[] = {
        {QDate(2024, 3, 5), QTime(7, 4, 9), "2024-03-05", "2024-03-05 07:04:09"},
        {QDate(1, 1, 1), QTime(0, 0, 0), "0001-01-01", "0001-01-01 00:00:00"},
        {QDate(987, 12, 31), QTime(23, 59, 59, 999), "0987-12-31", "0987-12-31 23:59:59"},
        {QDate(9999, 12, 31), QTime(12, 30, 0), "9999-12-31", "9999-12-31 12:30:00"},
    };
    // One statement serves all the rows and then the typed text below, so the same parameters
    // receive dates in one run and strings in another.
    db::Query ins = d.query(QStringLiteral("INSERT INTO Okamziky(Den, Cas, Zapis, Kolik) VALUES(:Den, :Cas, :Zapis, :Kolik)"));
    int k = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.den_text);
        ins.bind(QStringLiteral("Den"), c.den).bind(QStringLiteral("Cas"), c.cas)
            .bind(QStringLiteral("Zapis"), QDateTime(c.den, c.cas)).bind(QStringLiteral("Kolik"), ++k);
        ins.exec();
        const QVariantMap key{{"k", k}};
        // Joining an empty text makes the result an expression instead of a field, so the stored
        // characters come back and not a converted date.
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT Den || '' FROM Okamziky WHERE Kolik = :k"), key).toString(),
                  QLatin1String(c.den_text));
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT Zapis || '' FROM Okamziky WHERE Kolik = :k"), key).toString(),
                  QLatin1String(c.zapis_text));
        // The first 11 characters are the date and the blank after it; the rest is the time,
        // "07:04:09" in the first case.
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT Cas || '' FROM Okamziky WHERE Kolik = :k"), key).toString(),
                  QString::fromLatin1(c.zapis_text).mid(11));
        const auto rows = d.select(QStringLiteral("SELECT Den, Zapis FROM Okamziky WHERE Kolik = :k"), key);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].value(0), QVariant(c.den));
        // The expected time is rebuilt without its milliseconds, since the stored form ends at
        // whole seconds.
        EXPECT_EQ(rows[0].value(1).toDateTime(), QDateTime(c.den, QTime(c.cas.hour(), c.cas.minute(), c.cas.second())));
    }
    // Typed text is still parsed as before.
    ins.bind(QStringLiteral("Den"), QStringLiteral("5.3.2024")).bind(QStringLiteral("Cas"), QStringLiteral("7:04"))
        .bind(QStringLiteral("Zapis"), QStringLiteral("5.3.2024 7:04:09")).bind(QStringLiteral("Kolik"), ++k);
    ins.exec();
    // The day comes first in the typed dates, and "7:04" gains zero seconds.
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT Den || ' ' || Cas || ' ' || Zapis FROM Okamziky WHERE Kolik = :k"),
                       {{"k", k}}).toString(),
              QStringLiteral("2024-03-05 07:04:00 2024-03-05 07:04:09"));
}

TEST(Writes, EveryCommittedTransactionStampsItsTablesAndARollbackDoesNot)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(moments());
    const QString sql = QStringLiteral("INSERT INTO Okamziky(Kolik) VALUES(:k)");
    auto write = [&](const QDateTime &at, bool commit) {
        // The clock is declared before the transaction and so destroyed after it: commit and
        // rollback both still run under the fixed time.
        FixedClock clock(at);
        db::Transaction t(d);
        for (int i = 0; i < 3; ++i)
            d.exec(sql, {{"k", i}});
        // Without a commit, the transaction is rolled back when it goes out of scope.
        if (commit)
            t.commit();
    };
    const QDateTime first(QDate(2024, 3, 5), QTime(8, 0, 0));
    const QDateTime second(QDate(2024, 3, 6), QTime(9, 30, 0));
    write(first, true);
    EXPECT_EQ(d.lastWritten(QStringLiteral("Okamziky")), first);
    // The same kept statement in the next transaction stamps again.
    write(second, true);
    // The table is asked for in lower case and with a .db ending, and must still be recognised as
    // the same one.
    EXPECT_EQ(d.lastWritten(QStringLiteral("okamziky.db")), second);
    write(QDateTime(QDate(2024, 3, 7), QTime(10, 0, 0)), false);
    EXPECT_EQ(d.lastWritten(QStringLiteral("Okamziky")), second);
    // Two committed rounds of three rows each make 6; the three rows rolled back are gone.
    EXPECT_EQ(d.rowCount(QStringLiteral("Okamziky")), 6);

    // A statement that changes nothing leaves the stamp; a write outside a transaction sets it at once.
    {
        FixedClock clock(QDateTime(QDate(2024, 3, 8), QTime(11, 0, 0)));
        // The rows hold 0, 1 and 2 in Kolik, so this matches none.
        d.exec(QStringLiteral("DELETE FROM Okamziky WHERE Kolik = 99"));
    }
    EXPECT_EQ(d.lastWritten(QStringLiteral("Okamziky")), second);
    const QDateTime single(QDate(2024, 3, 9), QTime(12, 0, 0));
    {
        // The block ends the fixed time before the stamp is read, so the value compared must have
        // been kept at the write.
        FixedClock clock(single);
        d.exec(sql, {{"k", 7}});
    }
    EXPECT_EQ(d.lastWritten(QStringLiteral("Okamziky")), single);
}

TEST(Writes, KeptStatementsFollowATableMadeAgain)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    const QString sql = QStringLiteral("INSERT INTO Okamziky(Den, Kolik) VALUES(:d, :k)");
    // Den goes from date to number and back to date, so a form remembered from the round before
    // would be wrong both times.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        db::TableDef def = moments();
        if (round == 1) // the date field becomes a number: the kept statement must not bind it as a date
            def.fields[1].type = db::FieldType::Number;
        // The table is made afresh each round, which is why the row count below stays at 1.
        d.createTable(def, true);
        db::Transaction t(d);
        d.exec(sql, {{"d", round == 1 ? QVariant(2.5) : QVariant(QDate(2024, 1, round + 1))}, {"k", round}});
        t.commit();
        EXPECT_EQ(d.rowCount(QStringLiteral("Okamziky")), 1);
        const QVariant den = d.scalar(QStringLiteral("SELECT Den FROM Okamziky"));
        // A statement still treating Den as a date would fail on 2.5, since toStorage refuses a
        // number for a date field.
        EXPECT_EQ(den, round == 1 ? QVariant(2.5) : QVariant(QDate(2024, 1, round + 1)));
    }
}

// Checkpoints run on their own thread: the log stays bounded however fast one transaction
// follows another, and closing the last connection copies it into the file.
TEST(Writes, TheLogIsCheckpointedBesideTheWriterAndEmptiedOnClose)
{
    QTemporaryDir dir;
    // SQLite keeps its write-ahead log beside the database file, under the same name with "-wal"
    // added.
    const QString log = QDir(dir.path()).filePath(db::Database::fileName() + QStringLiteral("-wal"));
    const QString text(900, QLatin1Char('x'));
    constexpr int kZapisu = 8000; // over 100 MB of log if nothing checkpointed it
    qint64 nejvetsi = 0;
    {
        // The connection lives only in this block, because the checks after it need the database
        // closed.
        db::Database d(dir.path());
        d.createTable(db::TableDef{QStringLiteral("Zaznamy"),
                                   {{QStringLiteral("Pocitadlo"), db::FieldType::AutoInc, 0, false},
                                    {QStringLiteral("Text"), db::FieldType::Memo, 0, false}},
                                   {}});
        db::Query ins = d.query(QStringLiteral("INSERT INTO Zaznamy(Text) VALUES(:t)"));
        for (int i = 0; i < kZapisu; ++i) {
            db::Transaction t(d);
            ins.bindText(1, text);
            ins.exec();
            t.commit();
            if (i % 500 == 0)
                nejvetsi = std::max(nejvetsi, QFileInfo(log).size());
        }
        // The last sample in the loop falls at i = 7500; this one covers the writes after it.
        nejvetsi = std::max(nejvetsi, QFileInfo(log).size());
    }
    // This shows that the log did exist at this path. With a wrong path the two checks below would
    // hold without proving anything.
    EXPECT_GT(nejvetsi, 0);
    // The limit is counted in pages of 4096 bytes, with 100 pages of slack over the checkpointer's
    // own figure.
    EXPECT_LT(nejvetsi, (db::Checkpointer::kWriterPages + 100) * 4096);
    EXPECT_FALSE(QFileInfo::exists(log));
    // With the log gone, each of the rows has to come from the database file itself.
    db::Database znovu(dir.path());
    EXPECT_EQ(znovu.rowCount(QStringLiteral("Zaznamy")), kZapisu);
}

} // namespace
