// Exclusive opens and write locks against a second process: writers wait for it, then name it.
#include "platform/db/db.h"
#include "platform/db/tests/journal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <optional>

#include <gtest/gtest.h>

namespace {

// The other program: holds `table` in `mode` until it is stopped.
class OtherProgram {
public:
    // heldMs > 0: the program lets go by itself after that time. program: the holder started
    // under another name (a link to it), as the suite's programs are.
    OtherProgram(const QString &folder, const QString &table, const QString &mode, int heldMs = 0,
                 const QString &program = {})
    {
        QStringList args{folder, table, mode};
        if (heldMs > 0)
            args << QString::number(heldMs);
        m_process.start(program.isEmpty() ? holderPath() : program, args);
        m_ready = m_process.waitForReadyRead(10000) && m_process.readLine().trimmed() == "ready";
    }
    ~OtherProgram() { stop(); }
    bool ready() const { return m_ready; }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    static QString holderPath()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/platform_db_lockholder");
    }

private:
    QProcess m_process;
    bool m_ready = false;
};

QString messageOf(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const db::Error &e) {
        return e.message();
    }
    return QStringLiteral("no error");
}

const QString kLocked = QStringLiteral("Tabulku Uctovano právě používá jiný program.");

TEST(Locks, ExclusiveOpenIsRefusedWhileAnotherProgramUsesTheTable)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(dbtest::journal());
    d.createTable(dbtest::journal(QStringLiteral("Listin03")));

    d.setBusyTimeout(200);
    OtherProgram other(dir.path(), QStringLiteral("uctovano.db"), QStringLiteral("open"));
    ASSERT_TRUE(other.ready());
    EXPECT_EQ(messageOf([&] { db::ExclusiveLock lock(d, QStringLiteral("Uctovano")); }), kLocked);
    { db::ExclusiveLock other(d, QStringLiteral("Listin03")); } // other tables stay free
    other.stop();
    db::ExclusiveLock lock(d, QStringLiteral("UCTOVANO"));
    db::Cursor ownUse(d, QStringLiteral("Uctovano")); // the holder itself may use it
}

// Locks are keyed by the table's full name: these two names once shared a lock byte.
TEST(Locks, TablesWhoseNamesHashAlikeAreLockedApart)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(dbtest::journal(QStringLiteral("Listin26548")));
    d.createTable(dbtest::journal(QStringLiteral("Listin169328")));

    OtherProgram other(dir.path(), QStringLiteral("Listin26548"), QStringLiteral("exclusive"));
    ASSERT_TRUE(other.ready());
    EXPECT_EQ(messageOf([&] { db::ExclusiveLock l(d, QStringLiteral("Listin169328")); }), QStringLiteral("no error"));
    EXPECT_EQ(messageOf([&] { db::ExclusiveLock l(d, QStringLiteral("LISTIN26548")); }),
              QStringLiteral("Tabulku Listin26548 právě používá jiný program."));
}

TEST(Locks, AnotherProgramsExclusiveOpenRefusesUseAndWrites)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(dbtest::journal());

    d.setBusyTimeout(200);
    OtherProgram other(dir.path(), QStringLiteral("Uctovano"), QStringLiteral("exclusive"));
    ASSERT_TRUE(other.ready());
    EXPECT_EQ(messageOf([&] { db::Cursor c(d, QStringLiteral("Uctovano")); }), kLocked);
    EXPECT_EQ(messageOf([&] { db::ExclusiveLock l(d, QStringLiteral("Uctovano")); }), kLocked);
    EXPECT_EQ(messageOf([&] {
                  db::Transaction t(d);
                  d.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(1)"));
                  t.commit();
              }),
              kLocked);
    EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), 0);
    other.stop();
    d.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(1)"));
    EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), 1);
}

TEST(Locks, WriterHeldBeyondTheBusyTimeoutGivesAMessage)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(dbtest::journal());
    d.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(1)"));

    OtherProgram other(dir.path(), QStringLiteral("Uctovano"), QStringLiteral("write"));
    ASSERT_TRUE(other.ready());
    d.setBusyTimeout(200);
    const QString m = messageOf([&] { d.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(2)")); });
    EXPECT_TRUE(m.contains(QStringLiteral("právě používá jiný program"))) << m.toStdString();
    EXPECT_TRUE(messageOf([&] { db::Transaction t(d); }).contains(QStringLiteral("jiný program")));
    EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), 1) << "readers still see the committed state";
    other.stop();
    d.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(2)"));
    EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), 2) << "the other program's uncommitted delete is gone";
}

// Counts the wait observer's calls for a scope.
struct Waits {
    static inline std::atomic<int> count{0};
    Waits()
    {
        count = 0;
        db::setWaitObserver([] { ++count; });
    }
    ~Waits() { db::setWaitObserver({}); }
};

TEST(Locks, WritersAndExclusiveOpensWaitUntilTheOtherProgramLetsGo)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(dbtest::journal());
    d.setBusyTimeout(120000); // the other program lets go long before
    const struct {
        const char *mode;  // how the other program holds the journal
        const char *write; // what this one does meanwhile
    } cases[] = {
        {"exclusive", "transaction"}, {"exclusive", "single"}, {"exclusive", "lock"},
        {"write", "transaction"},     {"write", "single"},
    };
    int rows = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " / " + c.write);
        OtherProgram other(dir.path(), QStringLiteral("Uctovano"), QString::fromLatin1(c.mode), 300);
        ASSERT_TRUE(other.ready());
        Waits waits;
        const QString m = messageOf([&] {
            const std::string w = c.write;
            if (w == "lock") {
                db::ExclusiveLock lock(d, QStringLiteral("Uctovano"));
                return;
            }
            std::optional<db::Transaction> t;
            if (w == "transaction") {
                t.emplace(d);
                // The first statement reads, as a document's writer reads the last counter.
                d.select(QStringLiteral("SELECT MAX(Pocitadlo) FROM Uctovano"));
            }
            d.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(1)"));
            if (t)
                t->commit();
            ++rows;
        });
        EXPECT_EQ(m, QStringLiteral("no error"));
        EXPECT_GT(waits.count.load(), 0) << "the wait is shown";
        EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), rows);
    }
}

TEST(Locks, PastTheWaitTheMessageNamesTheSuiteProgramHoldingTheTable)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(dbtest::journal());
    d.setBusyTimeout(200);
    const QString wagix = dir.filePath(QStringLiteral("Wagix"));
    ASSERT_TRUE(QFile::link(OtherProgram::holderPath(), wagix));
    const QString insert = QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(1)");
    const QString named = QStringLiteral("Tabulku Uctovano právě používá program Wagix.");
    {
        OtherProgram other(dir.path(), QStringLiteral("Uctovano"), QStringLiteral("exclusive"), 0, wagix);
        ASSERT_TRUE(other.ready());
        EXPECT_EQ(messageOf([&] { db::ExclusiveLock l(d, QStringLiteral("Uctovano")); }), named);
        EXPECT_EQ(messageOf([&] { d.exec(insert); }), named);
        EXPECT_EQ(messageOf([&] {
                      db::Transaction t(d);
                      d.exec(insert);
                  }),
                  named);
    }
    {
        OtherProgram other(dir.path(), QStringLiteral("Uctovano"), QStringLiteral("write"), 0, wagix);
        ASSERT_TRUE(other.ready());
        EXPECT_EQ(messageOf([&] { d.exec(insert); }), named);
        EXPECT_EQ(messageOf([&] { db::Transaction t(d); }),
                  QStringLiteral("Tabulky ve složce %1 právě používá program Wagix.").arg(dir.path()));
    }
    EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), 0);
}

} // namespace
