// Advisory table locks shared by all processes, and work tables for one run.
#include "platform/db/engine.h"
#include "platform/db/shared_lock.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <mutex>

namespace db {

namespace locks {

namespace {

struct Counts {
    int shared = 0;
    int exclusive = 0;
    int waiting = 0; // this process's writers waiting for the exclusive lock
    int sharedWaiting = 0; // this process's transactions waiting for the shared lock
};

// The byte every open connection holds shared and a whole-folder hold takes exclusively; table
// bytes lie below it, the fallback bytes of a list that cannot grow above it.
constexpr qint64 kOpenByte = 0x3FFFFFFF;
// The byte of the connections that judged the file's log (acquireLogMark), below the open byte.
constexpr qint64 kLogByte = kOpenByte - 1;
// A writer waiting for a table's exclusive lock holds the table's byte this far up shared: new
// shared holders wait behind it, so a busy writer of short transactions cannot starve it.
constexpr qint64 kWaitingMark = qint64(1) << 40;
// A transaction that had to wait for a table holds its byte this far up shared: a new exclusive
// holder lets it in first, so that a busy exclusive writer cannot starve it either.
constexpr qint64 kSharedWaitingMark = qint64(2) << 40;

// One descriptor per folder for the life of the process: closing any descriptor of a file
// would drop all of the process's locks on it.
struct LockFile {
    int fd = -1;
    int held = 0; // locks of any kind this process holds in it
    bool made = false; // made for a hold of the folder, and removed with it
    int openError = 0; // why the lock file could not be opened
    QHash<qint64, Counts> counts;
    QHash<QString, qint64> bytes; // table name in lower case -> its byte
};

std::mutex mutex;

QHash<QString, LockFile> &files()
{
    static QHash<QString, LockFile> f;
    return f;
}

QByteArray lockPath(const QString &folder)
{
    return QFile::encodeName(QDir(folder).filePath(Database::lockFileName()));
}

// A folder swapped for another one (a received company) has a lock file of its own: once this
// process holds nothing in the old one, its locks go to the new one.
bool replaced(const LockFile &lf, const QByteArray &path)
{
    struct stat mine {}, now {};
    if (::fstat(lf.fd, &mine) != 0)
        return true;
    return ::stat(path.constData(), &now) != 0 || mine.st_ino != now.st_ino || mine.st_dev != now.st_dev;
}

LockFile &fileFor(const QString &folder)
{
    LockFile &lf = files()[folder];
    const QByteArray path = lockPath(folder);
    if (lf.fd >= 0 && lf.held == 0 && replaced(lf, path)) {
        ::close(lf.fd);
        lf = LockFile();
    }
    if (lf.fd < 0) {
        lf.fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        lf.openError = lf.fd < 0 ? errno : 0;
    }
    return lf;
}

bool setLock(int fd, qint64 offset, short type, bool wait = false)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = 1;
    return ::fcntl(fd, wait ? F_SETLKW : F_SETLK, &fl) == 0;
}

// The process of another program whose lock keeps `type` on `len` bytes from `offset` (0: to the
// end and beyond), 0 when none.
qint64 conflicting(int fd, qint64 offset, short type, qint64 len = 1)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = len;
    if (::fcntl(fd, F_GETLK, &fl) != 0 || fl.l_type == F_UNLCK)
        return 0;
    return fl.l_pid > 0 ? fl.l_pid : -1;
}

// Each table has a byte of its own, keyed by its full name: the lock file lists the names, one a
// line, and a table's byte is 1 + its line. A hash of the name could give two tables one byte, and
// a lock on one would refuse the other. The list grows under a lock on byte 0.
qint64 offsetOf(LockFile &lf, const QString &table)
{
    const QString name = Database::tableName(table).toLower();
    if (const auto it = lf.bytes.constFind(name); it != lf.bytes.constEnd())
        return *it;
    setLock(lf.fd, 0, F_WRLCK, true);
    QByteArray list;
    char buf[4096];
    for (off_t pos = 0;;) {
        const ssize_t n = ::pread(lf.fd, buf, sizeof buf, pos);
        if (n <= 0)
            break;
        list.append(buf, n);
        pos += n;
    }
    const QList<QByteArray> lines = list.split('\n');
    qint64 line = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) // the last piece is what follows the final line end
        lf.bytes.insert(QString::fromUtf8(lines[i]), 1 + line++);
    if (!lf.bytes.contains(name)) {
        const QByteArray entry = name.toUtf8() + '\n';
        // A torn last line (a writer that died mid-line) is closed first, so no name is merged into it.
        const QByteArray prefix = list.isEmpty() || list.endsWith('\n') ? QByteArray() : QByteArray("\n");
        if (!prefix.isEmpty())
            ++line;
        const QByteArray data = prefix + entry;
        const bool written = ::pwrite(lf.fd, data.constData(), size_t(data.size()), off_t(list.size())) == data.size();
        // A list that cannot grow: a byte far past the listed ones, apart from other such tables.
        lf.bytes.insert(name, written ? 1 + line : 0x40000000 + lf.bytes.size());
    }
    setLock(lf.fd, 0, F_UNLCK);
    return lf.bytes.value(name);
}

bool acquireAt(LockFile &lf, qint64 off, Mode mode, bool behindWaiting = false)
{
    Counts &c = lf.counts[off];
    if (mode == Mode::Shared) {
        if (c.shared == 0 && c.exclusive == 0
            && ((behindWaiting && conflicting(lf.fd, off + kWaitingMark, F_WRLCK) != 0) || !setLock(lf.fd, off, F_RDLCK)))
            return false;
        ++c.shared;
    } else {
        if (c.exclusive == 0 && !setLock(lf.fd, off, F_WRLCK))
            return false;
        ++c.exclusive;
    }
    ++lf.held;
    return true;
}

void releaseAt(LockFile &lf, qint64 off, Mode mode)
{
    Counts &c = lf.counts[off];
    bool was = false;
    if (mode == Mode::Shared && c.shared > 0) {
        --c.shared;
        was = true;
    }
    if (mode == Mode::Exclusive && c.exclusive > 0) {
        --c.exclusive;
        was = true;
    }
    if (was && lf.held > 0)
        --lf.held;
    if (c.exclusive == 0)
        setLock(lf.fd, off, c.shared > 0 ? F_RDLCK : F_UNLCK);
}

} // namespace

bool acquire(const QString &folder, const QString &table, Mode mode, bool behindWaiting)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    if (lf.fd < 0)
        return true; // a folder without write access cannot be shared-written either
    return acquireAt(lf, offsetOf(lf, table), mode, behindWaiting);
}

void release(const QString &folder, const QString &table, Mode mode)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    if (lf.fd < 0)
        return;
    releaseAt(lf, offsetOf(lf, table), mode);
}

// One mark byte per kind of waiting, held while any of this process's waiters of that kind waits.
static void markAt(const QString &folder, const QString &table, bool waiting, int Counts::*count,
                   qint64 mark)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    if (lf.fd < 0)
        return;
    const qint64 off = offsetOf(lf, table);
    int &c = lf.counts[off].*count;
    if (waiting) {
        if (c++ == 0)
            setLock(lf.fd, off + mark, F_RDLCK);
        ++lf.held;
    } else if (c > 0) {
        if (--c == 0)
            setLock(lf.fd, off + mark, F_UNLCK);
        --lf.held;
    }
}

void markWaiting(const QString &folder, const QString &table, bool waiting)
{
    markAt(folder, table, waiting, &Counts::waiting, kWaitingMark);
}

void markSharedWaiting(const QString &folder, const QString &table, bool waiting)
{
    markAt(folder, table, waiting, &Counts::sharedWaiting, kSharedWaitingMark);
}

bool sharedWaitingElsewhere(const QString &folder, const QString &table)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    if (lf.fd < 0)
        return false;
    const qint64 off = offsetOf(lf, table);
    return lf.counts.value(off).exclusive == 0 && conflicting(lf.fd, off + kSharedWaitingMark, F_WRLCK) != 0;
}

bool acquireOpen(const QString &folder, Mode mode)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    // Not there between the two renames of a swap: the folder comes again under its name.
    if (lf.fd < 0)
        return lf.openError != ENOENT;
    const Counts c0 = lf.counts.value(kOpenByte);
    const bool first = mode == Mode::Shared ? c0.shared == 0 && c0.exclusive == 0 : c0.exclusive == 0;
    if (first) {
        if (!setLock(lf.fd, kOpenByte, mode == Mode::Shared ? F_RDLCK : F_WRLCK))
            return false;
        // Swapped meanwhile: the mark belongs into the folder's new lock file, on the next try.
        if (lf.held == 0 && replaced(lf, lockPath(folder))) {
            setLock(lf.fd, kOpenByte, F_UNLCK);
            return false;
        }
    }
    Counts &c = lf.counts[kOpenByte];
    ++(mode == Mode::Shared ? c.shared : c.exclusive);
    ++lf.held;
    return true;
}

void releaseOpen(const QString &folder, Mode mode)
{
    std::lock_guard<std::mutex> g(mutex);
    const auto it = files().find(folder);
    if (it == files().end() || it->fd < 0)
        return;
    LockFile &lf = *it;
    if (!lf.made || mode != Mode::Exclusive) {
        releaseAt(lf, kOpenByte, mode);
        return;
    }
    // Removed while still held, so that a program waiting for the mark takes it in a new file;
    // one that took the folder's name meanwhile (a swap) is another's.
    const QByteArray path = lockPath(folder);
    if (lf.held == 1 && lf.counts.value(kOpenByte).exclusive == 1 && !replaced(lf, path))
        ::unlink(path.constData());
    releaseAt(lf, kOpenByte, mode);
    if (lf.held == 0) {
        ::close(lf.fd);
        files().erase(it);
    } else {
        lf.made = false;
    }
}

void acquireLogMark(const QString &folder)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    if (lf.fd >= 0)
        acquireAt(lf, kLogByte, Mode::Shared);
}

void releaseLogMark(const QString &folder)
{
    std::lock_guard<std::mutex> g(mutex);
    const auto it = files().find(folder);
    if (it != files().end() && it->fd >= 0)
        releaseAt(*it, kLogByte, Mode::Shared);
}

bool logMarked(const QString &folder)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    if (lf.fd < 0)
        return false;
    return lf.counts.value(kLogByte).shared > 0 || conflicting(lf.fd, kLogByte, F_WRLCK) != 0;
}

void markMade(const QString &folder)
{
    std::lock_guard<std::mutex> g(mutex);
    const auto it = files().find(folder);
    if (it != files().end() && it->fd >= 0)
        it->made = true;
}

qint64 holderOfFolder(const QString &folder)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    if (lf.fd < 0)
        return 0;
    return conflicting(lf.fd, 0, F_WRLCK, 0);
}

bool heldElsewhere(const QString &folder, const QString &table)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    if (lf.fd < 0)
        return false;
    const qint64 off = offsetOf(lf, table);
    if (lf.counts.value(off).exclusive > 0)
        return false;
    return conflicting(lf.fd, off, F_RDLCK) != 0;
}

bool heldHere(const QString &folder, const QString &table)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    if (lf.fd < 0)
        return false;
    const Counts c = lf.counts.value(offsetOf(lf, table));
    return c.shared > 0 || c.exclusive > 0;
}

qint64 holder(const QString &folder, const QString &table, Mode mode)
{
    std::lock_guard<std::mutex> g(mutex);
    LockFile &lf = fileFor(folder);
    if (lf.fd < 0)
        return 0;
    const qint64 off = offsetOf(lf, table);
    qint64 pid = conflicting(lf.fd, off, mode == Mode::Exclusive ? F_WRLCK : F_RDLCK);
    if (pid == 0 && mode == Mode::Shared)
        pid = conflicting(lf.fd, off + kWaitingMark, F_WRLCK);
    return std::max<qint64>(0, pid);
}

} // namespace locks

// ---- FolderHold

FolderHold::FolderHold(const QString &root)
{
    QStringList folders;
    if (QFileInfo(root).isDir())
        folders << QFileInfo(root).canonicalFilePath();
    QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo d(it.next());
        if (!d.canonicalFilePath().isEmpty() && !folders.contains(d.canonicalFilePath()))
            folders << d.canonicalFilePath();
    }
    for (const QString &f : std::as_const(folders)) {
        // Every program that opens a folder's tables makes its lock file first: none, no holder.
        // A folder with tables gets one now, or a program starting meanwhile would make it and
        // open the tables unheld; it goes again with the hold.
        const bool lockFile = QFileInfo::exists(QDir(f).filePath(Database::lockFileName()));
        if (!lockFile && !Database::existsIn(f))
            continue;
        const qint64 pid = lockFile ? locks::holderOfFolder(f) : 0;
        if (pid != 0 || !locks::acquireOpen(f, locks::Mode::Exclusive)) {
            m_folder = f;
            m_program = programOf(pid != 0 ? pid : locks::holderOfFolder(f));
            break;
        }
        m_held << f;
        if (!lockFile)
            locks::markMade(f);
    }
    if (!m_folder.isEmpty()) {
        for (const QString &f : std::as_const(m_held))
            locks::releaseOpen(f, locks::Mode::Exclusive);
        m_held.clear();
    }
}

FolderHold::~FolderHold()
{
    for (const QString &f : std::as_const(m_held))
        locks::releaseOpen(f, locks::Mode::Exclusive);
}

QString FolderHold::message() const
{
    if (m_folder.isEmpty())
        return {};
    return QStringLiteral("Tabulky ve složce %1 právě používá %2.")
        .arg(QDir::toNativeSeparators(m_folder),
             m_program.isEmpty() ? QStringLiteral("jiný program") : QStringLiteral("program ") + m_program);
}

// ---- ExclusiveLock

struct ExclusiveLock::Impl {
    QString folder;
    QString table;
};

ExclusiveLock::ExclusiveLock(Database &db, const QString &table) : d(std::make_unique<Impl>())
{
    d->folder = db.folder();
    const TableDef *def = db.connection().find(table);
    d->table = def ? def->name : Database::tableName(table);
    // Another program's transaction that waited for the table meanwhile goes first: one turn each.
    waitUntil([this] { return !locks::sharedWaitingElsewhere(d->folder, d->table); }, db.connection().busyTimeoutMs,
              kHandoverPauseMs);
    // Another program's run or document ends soon: wait for it as a write waits, marked as
    // waiting, so that the other program takes the table again only after this one had it.
    if (locks::acquire(d->folder, d->table, locks::Mode::Exclusive))
        return;
    locks::markWaiting(d->folder, d->table, true);
    const bool taken = waitUntil([this] { return locks::acquire(d->folder, d->table, locks::Mode::Exclusive); },
                                 db.connection().busyTimeoutMs, kHandoverPauseMs);
    locks::markWaiting(d->folder, d->table, false);
    if (!taken)
        throw Error(lockedMessage(d->table, locks::holder(d->folder, d->table, locks::Mode::Exclusive)));
}

ExclusiveLock::~ExclusiveLock()
{
    locks::release(d->folder, d->table, locks::Mode::Exclusive);
}

// ---- SharedLock

SharedLock::SharedLock(Database &db, const QString &table) : m_folder(db.folder())
{
    const TableDef *def = db.connection().find(table);
    m_table = def ? def->name : Database::tableName(table);
    if (!waitUntil([this] { return locks::acquire(m_folder, m_table, locks::Mode::Shared, true); },
                   db.connection().busyTimeoutMs))
        throw Error(lockedMessage(m_table, locks::holder(m_folder, m_table, locks::Mode::Shared)));
}

SharedLock::~SharedLock()
{
    locks::release(m_folder, m_table, locks::Mode::Shared);
}

// ---- WorkTable

WorkTable::WorkTable(Database &db, const QString &prefix, const std::vector<FieldDef> &fields,
                     const std::vector<IndexDef> &indexes)
    : m_db(&db)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString name = prefix + QString::number(QRandomGenerator::global()->bounded(1, 1000000));
        // Held for the table's life, so a sweep of left-over work tables never takes a live one.
        if (!locks::acquire(db.folder(), name, locks::Mode::Exclusive))
            continue;
        if (db.tableExists(name)) {
            locks::release(db.folder(), name, locks::Mode::Exclusive);
            continue;
        }
        try {
            db.createTable(TableDef{name, fields, indexes}, false);
        } catch (const Error &) {
            locks::release(db.folder(), name, locks::Mode::Exclusive);
            if (db.tableExists(name))
                continue; // another program took the name meanwhile
            throw;
        }
        m_name = name;
        return;
    }
    throw Error(QStringLiteral("Pracovní tabulku %1… nelze založit.").arg(prefix));
}

int dropLeftoverWorkTables(Database &db, const QString &prefix)
{
    const QRegularExpression name(QRegularExpression::anchoredPattern(QRegularExpression::escape(prefix) + QStringLiteral("\\d+")),
                                  QRegularExpression::CaseInsensitiveOption);
    int dropped = 0;
    for (const QString &t : db.tables()) {
        // A live work table's lock is held by its run, here or in another program.
        if (!name.match(t).hasMatch() || locks::heldHere(db.folder(), t)
            || !locks::acquire(db.folder(), t, locks::Mode::Exclusive))
            continue;
        try {
            db.dropTable(t);
            ++dropped;
        } catch (const Error &e) {
            qWarning("left-over work table %s not dropped: %s", qPrintable(t), qPrintable(e.detail()));
        }
        locks::release(db.folder(), t, locks::Mode::Exclusive);
    }
    return dropped;
}

WorkTable::~WorkTable()
{
    if (m_name.isEmpty())
        return;
    if (!m_released) {
        try {
            m_db->dropTable(m_name);
        } catch (const Error &e) {
            qWarning("work table %s not dropped: %s", qPrintable(m_name), qPrintable(e.detail()));
        }
    }
    locks::release(m_db->folder(), m_name, locks::Mode::Exclusive);
}

} // namespace db
