// Exclusive opens and write locks against a second process: writers wait for it, then name it;
// a folder replaced whole only while no other program has it open.
#include "platform/db/db.h"
#include "platform/db/tests/journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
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

// A busy writer of short transactions, as a ledger writer posting documents: an exclusive open
// waiting beside it gets the table within its wait, each time, and the writer is never refused.
TEST(Locks, AWaitingExclusiveOpenIsServedBeforeABusyWriterTakesTheTableAgain)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(dbtest::journal());
    d.setBusyTimeout(2000);
    QProcess busy;
    busy.start(OtherProgram::holderPath(), {dir.path(), QStringLiteral("Uctovano"), QStringLiteral("busy"), QStringLiteral("3000")});
    ASSERT_TRUE(busy.waitForReadyRead(10000));
    ASSERT_EQ(busy.readLine().trimmed(), QByteArray("ready"));
    QThread::msleep(200);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        qint64 before = 0;
        EXPECT_EQ(messageOf([&] {
                      db::ExclusiveLock lock(d, QStringLiteral("Uctovano"));
                      before = d.rowCount(QStringLiteral("Uctovano"));
                      QThread::msleep(100);
                      EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), before) << "the table is this program's alone";
                  }),
                  QStringLiteral("no error"));
        QThread::msleep(100);
    }
    ASSERT_TRUE(busy.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(busy.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("done (\\d+) refused (\\d+)")).match(out);
    ASSERT_TRUE(m.hasMatch()) << out.toStdString();
    EXPECT_GT(m.captured(1).toInt(), 0);
    EXPECT_EQ(m.captured(2).toInt(), 0) << out.toStdString();
    EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), m.captured(1).toInt());
}

// A writer of short transactions that had to wait for another program's exclusive run goes
// before that program's next run, which waits until the writer had its turn: neither side of a
// busy table takes it again and again while the other waits.
TEST(Locks, AWriterThatWaitedForAnExclusiveRunGoesBeforeTheNextRun)
{
    QTemporaryDir dir;
    db::Database d(dir.path());
    d.createTable(dbtest::journal());
    std::optional<db::ExclusiveLock> run(std::in_place, d, QStringLiteral("Uctovano"));
    QProcess busy;
    busy.start(OtherProgram::holderPath(), {dir.path(), QStringLiteral("Uctovano"), QStringLiteral("busy"), QStringLiteral("1000")});
    ASSERT_TRUE(busy.waitForReadyRead(10000));
    ASSERT_EQ(busy.readLine().trimmed(), QByteArray("ready"));
    while (!busy.canReadLine())
        ASSERT_TRUE(busy.waitForReadyRead(10000));
    ASSERT_EQ(busy.readLine().trimmed(), QByteArray("waiting")) << "its first transaction waits for the run";
    EXPECT_EQ(d.rowCount(QStringLiteral("Uctovano")), 0);
    run.reset();
    {
        db::ExclusiveLock next(d, QStringLiteral("Uctovano"));
        EXPECT_GT(d.rowCount(QStringLiteral("Uctovano")), 0) << "the waiting writer had its turn first";
    }
    ASSERT_TRUE(busy.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(busy.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("done (\\d+) refused (\\d+)")).match(out);
    ASSERT_TRUE(m.hasMatch()) << out.toStdString();
    EXPECT_EQ(m.captured(2).toInt(), 0) << out.toStdString();
}

// Another program with the folder's tables open in any way refuses the hold and is named; with
// none the hold is taken, and a program that opens the folder meanwhile waits until it ends.
TEST(Locks, AFolderIsHeldWholeOnlyWhileNoOtherProgramHasItOpen)
{
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    const QString agenda = folder + QStringLiteral("/Ucet");
    QDir().mkpath(agenda);
    {
        db::Database d(agenda);
        d.createTable(dbtest::journal());
    }
    const QString ledgix = dir.filePath(QStringLiteral("Ledgix"));
    ASSERT_TRUE(QFile::link(OtherProgram::holderPath(), ledgix));
    for (const char *mode : {"connect", "open", "exclusive", "write"}) {
        SCOPED_TRACE(mode);
        OtherProgram other(agenda, QStringLiteral("Uctovano"), QString::fromLatin1(mode), 0, ledgix);
        ASSERT_TRUE(other.ready());
        const db::FolderHold hold(folder);
        EXPECT_FALSE(hold.held());
        EXPECT_EQ(hold.folder(), agenda);
        EXPECT_EQ(hold.program(), QStringLiteral("Ledgix"));
        EXPECT_EQ(hold.message(), QStringLiteral("Tabulky ve složce %1 právě používá program Ledgix.").arg(agenda));
    }
    std::optional<db::FolderHold> hold(std::in_place, folder);
    ASSERT_TRUE(hold->held()) << hold->message().toStdString();
    QProcess opening;
    opening.start(OtherProgram::holderPath(), {agenda, QStringLiteral("Uctovano"), QStringLiteral("connect"), QStringLiteral("100")});
    EXPECT_FALSE(opening.waitForReadyRead(500)) << "no other program opens a held folder";
    hold.reset();
    ASSERT_TRUE(opening.waitForReadyRead(10000));
    EXPECT_EQ(opening.readLine().trimmed(), QByteArray("ready"));
    opening.waitForFinished(10000);
}

// A connection whose folder was replaced under it writes nothing more into the old file, and
// says so; a new one opens the folder's new file.
TEST(Locks, AConnectionWhoseFolderWasReplacedWritesNoMore)
{
    QTemporaryDir dir;
    const QString agenda = dir.filePath(QStringLiteral("Ucet"));
    QDir().mkpath(agenda);
    db::Database old(agenda);
    old.createTable(dbtest::journal());
    old.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(1)"));
    ASSERT_TRUE(QDir().rename(agenda, dir.filePath(QStringLiteral("Ucet.old"))));
    QDir().mkpath(agenda);
    db::Database fresh(agenda);
    EXPECT_FALSE(fresh.tableExists(QStringLiteral("Uctovano"))) << "the new folder's own file";
    fresh.createTable(dbtest::journal());

    const QString replaced = QStringLiteral("Tabulky ve složce %1 mezitím nahradil jiný program (příjem nebo konsolidace "
                                            "firmy); nic se do nich nezapsalo. Zavřete okno a firmu otevřete znovu.")
                                 .arg(QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/Ucet"));
    EXPECT_EQ(messageOf([&] { old.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(2)")); }), replaced);
    EXPECT_EQ(messageOf([&] {
                  db::Transaction t(old);
                  old.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(3)"));
                  t.commit();
              }),
              replaced);
    EXPECT_EQ(db::Database(dir.filePath(QStringLiteral("Ucet.old"))).rowCount(QStringLiteral("Uctovano")), 1);
    fresh.exec(QStringLiteral("INSERT INTO Uctovano(Doklad) VALUES(4)"));
    EXPECT_EQ(db::Database(agenda).rowCount(QStringLiteral("Uctovano")), 1);
}

// A backup put back by hand over an open folder's file: the connection and its checkpointer
// touch the folder no more. The restored file stays byte for byte as it was, the old log beside
// it as well; once that log is gone with the old data, the file opens whole. Either with the
// checkpointer's own connection open on the old file, or before it has one.
TEST(Locks, AFileReplacedByHandIsLeftAloneByTheConnectionAndItsCheckpointer)
{
    const auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("chybi");
    };
    for (const int rows : {50, 4000}) {
        SCOPED_TRACE(rows);
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        const QString file = QDir(folder).filePath(db::Database::fileName());
        const QString backup = dir.filePath(QStringLiteral("zaloha.sqlite"));
        const db::TableDef zaznamy{QStringLiteral("Zaznamy"), {{QStringLiteral("Text"), db::FieldType::Memo, 0, false}}, {}};
        {
            db::Database d(folder);
            d.createTable(zaznamy);
            for (int i = 0; i < 10; ++i)
                d.exec(QStringLiteral("INSERT INTO Zaznamy(Text) VALUES('zaloha')"));
        }
        ASSERT_TRUE(QFile::copy(file, backup));
        const QByteArray restored = bytes(backup);
        QByteArray log, index;
        {
            db::Database d(folder);
            d.setBusyTimeout(200);
            // Past the checkpoint's threshold the checkpointer has its own connection.
            db::Query ins = d.query(QStringLiteral("INSERT INTO Zaznamy(Text) VALUES(:t)"));
            for (int i = 0; i < rows; ++i) {
                db::Transaction t(d);
                ins.bindText(1, QString(900, QLatin1Char('n')));
                ins.exec();
                t.commit();
            }
            ASSERT_EQ(::rename(QFile::encodeName(backup).constData(), QFile::encodeName(file).constData()), 0);
            log = bytes(file + QStringLiteral("-wal"));
            index = bytes(file + QStringLiteral("-shm"));
            const QString replaced = QStringLiteral("Tabulky ve složce %1 mezitím nahradil jiný program (příjem nebo "
                                                    "konsolidace firmy); nic se do nich nezapsalo. Zavřete okno a firmu "
                                                    "otevřete znovu.")
                                         .arg(folder);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(messageOf([&] {
                              db::Transaction t(d);
                              ins.bindText(1, QString(900, QLatin1Char('n')));
                              ins.exec();
                              t.commit();
                          }),
                          replaced);
            EXPECT_EQ(messageOf([&] { d.rowCount(QStringLiteral("Zaznamy")); }), replaced) << "nor read";
        }
        EXPECT_EQ(bytes(file), restored) << "the restored file unchanged";
        EXPECT_EQ(bytes(file + QStringLiteral("-wal")), log) << "the old log left as it was";
        // A checkpoint already running at the replacement ends into the old file, which the path
        // no longer holds; only its marks in the index (bytes 96-135) may move.
        const auto withoutCheckpointMarks = [](QByteArray shm) {
            if (shm.size() >= 136)
                shm.replace(96, 40, QByteArray(40, '\0'));
            return shm;
        };
        EXPECT_EQ(withoutCheckpointMarks(bytes(file + QStringLiteral("-shm"))), withoutCheckpointMarks(index));
        QFile::remove(file + QStringLiteral("-wal"));
        QFile::remove(file + QStringLiteral("-shm"));
        db::Database d(folder);
        EXPECT_EQ(d.select(QStringLiteral("PRAGMA integrity_check")).at(0).value(0).toString(), QStringLiteral("ok"));
        EXPECT_EQ(d.rowCount(QStringLiteral("Zaznamy")), 10);
    }
}

} // namespace
