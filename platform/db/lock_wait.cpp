// Waiting for another program: SQLite's busy handler, the waits for advisory table locks, and
// the message that names the program holding one.
#include "platform/db/engine.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <mutex>

namespace db {

namespace {

std::mutex observerMutex;

WaitObserver &observer()
{
    static WaitObserver o;
    return o;
}

void tellWaiting()
{
    WaitObserver o;
    {
        std::lock_guard<std::mutex> g(observerMutex);
        o = observer();
    }
    if (o)
        o();
}

// Short first pauses: most waits end with the other program's next commit.
int pauseMs(int round, int maxMs)
{
    return qMin(2 << qMin(round, 5), maxMs);
}

bool sharedTable(const QString &table)
{
    return !table.contains(QLatin1Char('.')) && !table.startsWith(QLatin1String("_zorvat"), Qt::CaseInsensitive)
           && !table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

} // namespace

void setWaitObserver(WaitObserver o)
{
    std::lock_guard<std::mutex> g(observerMutex);
    observer() = std::move(o);
}

bool waitUntil(const std::function<bool()> &attempt, int timeoutMs, int maxPauseMs)
{
    if (attempt())
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    for (int round = 0; !deadline.hasExpired(); ++round) {
        tellWaiting();
        const qint64 rest = std::max<qint64>(1, deadline.remainingTime());
        QThread::msleep(ulong(std::min<qint64>(pauseMs(round, maxPauseMs), rest)));
        if (attempt())
            return true;
    }
    return false;
}

int busyWait(void *arg, int count)
{
    auto *conn = static_cast<Database::Connection *>(arg);
    if (count == 0)
        conn->busySince.start();
    if (conn->busySince.elapsed() >= conn->busyTimeoutMs)
        return 0;
    tellWaiting();
    QThread::msleep(ulong(pauseMs(count, 50)));
    return 1;
}

qint64 walWriter(const QString &file)
{
    // SQLite keeps the writer's lock on one byte of the shared-memory file; the kernel's lock
    // list names its process without opening that file (a second descriptor would drop our locks).
    constexpr qint64 kWriteLockByte = 120;
    struct stat st {};
    if (::stat(QFile::encodeName(file + QStringLiteral("-shm")).constData(), &st) != 0)
        return 0;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QString inode = QStringLiteral(":%1").arg(quint64(st.st_ino));
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 8 || f.at(1) == "->" || f.at(3) != "WRITE" || !QString::fromLatin1(f.at(5)).endsWith(inode))
            continue;
        const qint64 start = f.at(6).toLongLong();
        const qint64 end = f.at(7) == "EOF" ? std::numeric_limits<qint64>::max() : f.at(7).toLongLong();
        const qint64 pid = f.at(4).toLongLong();
        if (start <= kWriteLockByte && kWriteLockByte <= end && pid != ::getpid())
            return pid;
    }
    return 0;
}

QString programOf(qint64 pid)
{
    if (pid <= 0)
        return {};
    // The name the program was started by: the launcher starts each program under its own name.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    const QString name = QString::fromLocal8Bit(comm.readAll().trimmed());
    static const QStringList programs = {
        QStringLiteral("Zorvat"),  QStringLiteral("Ledgix"),  QStringLiteral("Wagix"),
        QStringLiteral("Faktury"), QStringLiteral("Zasoby"),  QStringLiteral("Zvirata"),
        QStringLiteral("Him"),     QStringLiteral("Spolecne"), QStringLiteral("Obsluzne")};
    return programs.contains(name) ? name : QString();
}

QString lockedMessage(const QString &table, qint64 holderPid)
{
    const QString program = programOf(holderPid);
    if (program.isEmpty())
        return lockedMessage(table);
    return QStringLiteral("Tabulku %1 právě používá program %2.").arg(table, program);
}

void Database::Connection::releaseTransactionLocks()
{
    for (const QString &t : std::as_const(txnLocks))
        locks::release(folder, t, locks::Mode::Shared);
    txnLocks.clear();
}

void Database::Connection::enterTables(Stmt &s)
{
    // Until the transaction has run anything, it may still give the engine's lock back and wait:
    // the other program needs that lock to finish what it holds the table for.
    const bool fresh = txnSteps++ == 0 && depth == 1 && sqlite3_total_changes64(handle) == txnChanges;
    if (s.checkedEpoch == txnEpoch)
        return;
    // Only while it can still give everything back and wait does the transaction yield to a writer
    // waiting for a table's exclusive lock; later statements take what they need as before.
    auto take = [this](const QString &t, bool behindWaiting = false) {
        if (txnLocks.contains(t, Qt::CaseInsensitive))
            return true;
        if (!locks::acquire(folder, t, locks::Mode::Shared, behindWaiting))
            return false;
        txnLocks.append(t);
        return true;
    };
    if (fresh) {
        QStringList tables;
        for (const QStringList *list : {&s.writes, &s.reads})
            for (const QString &t : *list)
                if (sharedTable(t) && !tables.contains(t, Qt::CaseInsensitive))
                    tables.append(t);
        // In its turn (below) it goes before a waiting exclusive writer.
        const bool yielding = turnEnds.hasExpired();
        QStringList refused;
        for (const QString &t : std::as_const(tables))
            if (!take(t, yielding))
                refused.append(t);
        if (!refused.isEmpty()) {
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            releaseTransactionLocks();
            // Marked as waiting for the tables it did not get: the exclusive writer's next run
            // lets it in first, and it keeps them for as long as it waited, so that each side of
            // a busy table gets its share.
            for (const QString &t : std::as_const(refused))
                locks::markSharedWaiting(folder, t, true);
            QElapsedTimer waited;
            waited.start();
            waitUntil(
                [&] {
                    for (const QString &t : std::as_const(tables))
                        if (!take(t, true)) {
                            releaseTransactionLocks();
                            return false;
                        }
                    return true;
                },
                busyTimeoutMs, kHandoverPauseMs);
            for (const QString &t : std::as_const(refused))
                locks::markSharedWaiting(folder, t, false);
            turnEnds = QDeadlineTimer(std::min<qint64>(waited.elapsed(), kMaxTurnMs));
            // Past the wait, tables only read go on unheld, as before; a written one fails below.
            for (const QString &t : std::as_const(tables))
                take(t);
            runKept(beginStmt, "BEGIN IMMEDIATE");
            txnChanges = sqlite3_total_changes64(handle);
        }
    }
    for (const QString &t : std::as_const(s.writes))
        if (sharedTable(t) && !take(t))
            throw Error(lockedMessage(t, locks::holder(folder, t, locks::Mode::Shared)));
    s.checkedEpoch = txnEpoch;
}

void Database::Connection::waitForWrites(const QStringList &tables)
{
    checkReplaced();
    for (const QString &t : tables) {
        if (!sharedTable(t))
            continue;
        if (!waitUntil([&] { return !locks::heldElsewhere(folder, t); }, busyTimeoutMs))
            throw Error(lockedMessage(t, locks::holder(folder, t, locks::Mode::Shared)));
    }
}

} // namespace db
