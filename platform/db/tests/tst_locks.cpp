// Exclusive opens and write locks against a second process.
#include "platform/db/db.h"
#include "platform/db/tests/journal.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The other program: holds `table` in `mode` until it is stopped.
class OtherProgram {
public:
    OtherProgram(const QString &folder, const QString &table, const QString &mode)
    {
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/platform_db_lockholder"),
                        {folder, table, mode});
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

} // namespace
