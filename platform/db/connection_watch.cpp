// A connection's watch on its file: a folder swapped for another (a received company) leaves
// its old connections out of the new file, and a file put back by hand takes no log that is not
// its own.
#include "platform/db/engine.h"
#include "platform/db/log_record.h"

#include <QDir>
#include <QtDebug>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>

namespace db {

bool Database::Connection::replaced() const
{
    if (gone)
        return true;
    if (pending || fileInode == 0)
        return false;
    if (sameFile(fileName, fileDevice, fileInode))
        return false;
    // Once replaced, for good: nothing reads or writes the folder through this handle again.
    gone = true;
    if (checkpointer)
        checkpointer->abandon();
    return true;
}

void Database::Connection::checkReplaced() const
{
    if (replaced())
        throw Error(QStringLiteral("Tabulky ve složce %1 mezitím nahradil jiný program (příjem nebo konsolidace firmy); "
                                   "nic se do nich nezapsalo. Zavřete okno a firmu otevřete znovu.")
                        .arg(QDir::toNativeSeparators(folder)));
}

namespace {

struct Identity {
    quint64 device = 0, inode = 0;
    qint64 size = 0, modified = 0; // modified: nanoseconds since the epoch
    bool operator==(const Identity &) const = default;
};

// From the file's status alone: a descriptor of the database file opened and closed here would
// drop the locks the engine holds on it in this program (a file's POSIX locks go with any close).
bool identityOf(const QByteArray &file, Identity &id)
{
    struct stat st {};
    if (::stat(file.constData(), &st) != 0)
        return false;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

// The record beside `file`, locked (flock: held per open file, so two threads of one program
// exclude each other too); -1 where there is none or it cannot be made (a folder without write
// access). Only an opening makes one: a folder merely attached, a template, gets none.
int openRecord(const QByteArray &file, bool make)
{
    const int fd = ::open((file + "-id").constData(), O_RDWR | O_CLOEXEC | (make ? O_CREAT : 0), 0666);
    if (fd < 0)
        return -1;
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    return fd;
}

struct Entry {
    Identity file;
    bool copying = false;
    qint64 since = 0; // when the copy began, nanoseconds since the epoch
};

// Fixed width, so that a record written again never leaves a tail of the one before.
constexpr const char *kFormat = "zorvat-id 1 %020llu %020llu %020lld %020lld %d %020lld %020llu %020llu\n";

qint64 nowNs()
{
    struct timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Whether the log belongs to the file as it is now. A copy that died half-way left a file its
// record no longer describes: it is the log's own while it is the same file written since the copy
// began (the file system's clock runs behind by a tick; an extraction puts the archive's older
// time on it).
bool belongs(const Entry &e, const Identity &now)
{
    constexpr qint64 kSlackNs = 2LL * 1000000000;
    return e.file == now
           || (e.copying && now.device == e.file.device && now.inode == e.file.inode && now.modified >= e.since - kSlackNs);
}

std::optional<Entry> readRecord(int fd)
{
    char buf[256] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    struct stat self {};
    if (n <= 0 || ::fstat(fd, &self) != 0)
        return std::nullopt;
    unsigned long long dev = 0, ino = 0, selfDev = 0, selfIno = 0;
    long long size = 0, modified = 0, since = 0;
    int copying = 0;
    if (std::sscanf(buf, "zorvat-id 1 %llu %llu %lld %lld %d %lld %llu %llu", &dev, &ino, &size, &modified, &copying,
                    &since, &selfDev, &selfIno)
        != 8)
        return std::nullopt;
    // Copied with its folder: it speaks of another folder's file.
    if (selfDev != quint64(self.st_dev) || selfIno != quint64(self.st_ino))
        return std::nullopt;
    return Entry{{dev, ino, size, modified}, copying != 0, since};
}

void writeRecord(int fd, const Entry &e)
{
    struct stat self {};
    if (::fstat(fd, &self) != 0)
        return;
    char buf[256];
    const int n = std::snprintf(buf, sizeof buf, kFormat, (unsigned long long)e.file.device,
                                (unsigned long long)e.file.inode, (long long)e.file.size, (long long)e.file.modified,
                                e.copying ? 1 : 0, (long long)e.since, (unsigned long long)self.st_dev,
                                (unsigned long long)self.st_ino);
    if (n <= 0 || ::pwrite(fd, buf, size_t(n), 0) != n || ::ftruncate(fd, n) != 0)
        qWarning("log record of %d not written", fd);
}

std::mutex noticeMutex;
NoticeObserver &noticeObserver()
{
    static NoticeObserver o;
    return o;
}

} // namespace

void setNoticeObserver(NoticeObserver observer)
{
    std::lock_guard<std::mutex> g(noticeMutex);
    noticeObserver() = std::move(observer);
}

void notice(const QString &text)
{
    qWarning().noquote() << text;
    NoticeObserver o;
    {
        std::lock_guard<std::mutex> g(noticeMutex);
        o = noticeObserver();
    }
    if (o)
        o(text);
}

LogCopy::LogCopy(const QByteArray &file) : m_file(file), m_fd(openRecord(file, false))
{
    if (m_fd < 0)
        return;
    Identity now;
    const bool there = identityOf(file, now);
    const std::optional<Entry> e = readRecord(m_fd);
    if (e && there && !belongs(*e, now)) {
        // Written in place by something else since (an extraction over it): the log is not its own.
        qWarning("%s changed outside its connections: its log is not copied into it", file.constData());
        m_ours = false;
        return;
    }
    m_device = there ? now.device : 0;
    m_inode = there ? now.inode : 0;
    // Marked first: a copy killed half-way leaves a file the record no longer describes.
    const qint64 since = nowNs();
    writeRecord(m_fd, e ? Entry{e->file, true, e->copying ? std::min(e->since, since) : since} : Entry{now, true, since});
}

LogCopy::~LogCopy()
{
    if (m_fd < 0)
        return;
    // A file put in its place meanwhile (an extraction that makes the file anew) is not the one the
    // copy went into: the record stays marked, and judges it by the copy's start.
    Identity now;
    if (m_ours && m_inode != 0 && identityOf(m_file, now) && now.device == m_device && now.inode == m_inode)
        writeRecord(m_fd, Entry{now, false, 0});
    ::close(m_fd);
}

LogOpening::LogOpening(const QString &folder, const QByteArray &file)
    : m_folder(folder), m_file(file), m_fd(openRecord(file, true))
{
    if (m_fd < 0)
        return;
    // A log another connection uses is live: its file is the one it is being written for.
    m_alone = !locks::logMarked(folder);
    const QByteArray wal = file + "-wal";
    struct stat ws {};
    Identity now;
    if (!m_alone || ::stat(wal.constData(), &ws) != 0 || ws.st_size == 0 || !identityOf(file, now))
        return;
    const std::optional<Entry> e = readRecord(m_fd);
    if (!e || belongs(*e, now))
        return;
    const QByteArray shm = file + "-shm";
    const QByteArray aside = QByteArrayLiteral(".predchozi");
    if (::rename(wal.constData(), (wal + aside).constData()) != 0) {
        ::close(m_fd);
        m_fd = -1;
        throw Error(QStringLiteral("Databázi ve složce %1 nelze otevřít: protokol změn %2-wal k ní nepatří a nelze ho odložit.")
                        .arg(QDir::toNativeSeparators(folder), Database::fileName()));
    }
    if (::rename(shm.constData(), (shm + aside).constData()) != 0)
        ::unlink(shm.constData());
    notice(QStringLiteral("Soubor %1 ve složce %2 byl nahrazen (například obnovou ze zálohy) a protokol změn, který u něj "
                          "zůstal, k němu nepatří: nepoužil se a je odložen jako %1-wal.predchozi.")
               .arg(Database::fileName(), QDir::toNativeSeparators(folder)));
}

bool LogOpening::opened()
{
    if (m_fd < 0)
        return false;
    Identity now;
    if (m_alone && identityOf(m_file, now)) {
        const std::optional<Entry> e = readRecord(m_fd);
        if (!e || e->copying || !(e->file == now))
            writeRecord(m_fd, Entry{now, false, 0});
    }
    locks::acquireLogMark(m_folder);
    return true;
}

LogOpening::~LogOpening()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace db
