#include "platform/db/checkpointer.h"
#include "platform/db/log_record.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <cstring>
#include <system_error>
#include <utility>

namespace db {

Checkpointer::Checkpointer(sqlite3 *writer, QByteArray path, quint64 device, quint64 inode)
    : m_path(std::move(path)), m_device(device), m_inode(inode)
{
    sqlite3_wal_hook(writer, &Checkpointer::afterCommit, this);
}

bool fileIdentity(const QByteArray &path, quint64 &device, quint64 &inode)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return false;
    device = quint64(st.st_dev);
    inode = quint64(st.st_ino);
    return true;
}

bool sameFile(const QByteArray &path, quint64 device, quint64 inode)
{
    quint64 d = 0, i = 0;
    return fileIdentity(path, d, i) && d == device && i == inode;
}

namespace {

std::pair<quint64, quint64> identityOf(const QByteArray &path)
{
    quint64 device = 0, inode = 0;
    fileIdentity(path, device, inode);
    return {device, inode};
}

} // namespace

Checkpointer::Checkpointer(sqlite3 *writer, QByteArray path)
    : Checkpointer(writer, path, identityOf(path).first, identityOf(path).second)
{
}

Checkpointer::~Checkpointer()
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void Checkpointer::abandon()
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_abandoned = true;
        m_pending = false;
    }
    m_wake.notify_one();
    m_done.notify_all();
}

bool Checkpointer::current() const
{
    return sameFile(m_path, m_device, m_inode);
}

// An attached database's log is checkpointed by the writer as SQLite would.
int Checkpointer::afterCommit(void *self, sqlite3 *writer, const char *dbName, int pages)
{
    if (pages < kPages)
        return SQLITE_OK;
    auto *c = static_cast<Checkpointer *>(self);
    const bool main = std::strcmp(dbName, "main") == 0;
    if (main && !c->writerCopies(pages))
        return SQLITE_OK;
    const char *file = sqlite3_db_filename(writer, dbName);
    if (!file || !*file)
        return SQLITE_OK;
    const LogCopy copy{QByteArray(file)};
    if (copy.ours())
        sqlite3_wal_checkpoint_v2(writer, dbName, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    else if (main)
        c->abandon();
    return SQLITE_OK;
}

bool Checkpointer::writerCopies(int pages)
{
    std::unique_lock<std::mutex> g(m_mutex);
    if (m_abandoned)
        return false;
    if (m_failed)
        return true;
    if (pages >= kWriterPages && (m_copying || m_pending)) {
        // The thread falls behind: the writer takes over once its pass, which holds the
        // checkpoint, ends. One large transaction alone still goes to the thread.
        m_pending = false;
        m_done.wait(g, [this] { return !m_copying; });
        return !m_abandoned;
    }
    m_pending = true;
    if (!m_thread.joinable()) {
        // Called from inside SQLite: nothing may be thrown through it.
        try {
            m_thread = std::thread(&Checkpointer::run, this);
        } catch (const std::system_error &) {
            m_failed = true;
            return true;
        }
    }
    m_wake.notify_one();
    return false;
}

void Checkpointer::run()
{
    sqlite3 *h = nullptr;
    // Opened as the writer was: the file the handle holds is the writer's, else nothing is
    // copied (a log applied to another file than its own damages it). The writer's open mark
    // keeps a swap of the folder out; only a file replaced by hand can differ.
    // A connection finds the log at its first read; before it, a checkpoint has nothing to copy.
    int moved = 1;
    const bool opened = sqlite3_open_v2(m_path.constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
                            == SQLITE_OK
                        && sqlite3_file_control(h, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && !moved
                        && current();
    if (!opened || sqlite3_exec(h, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        std::lock_guard<std::mutex> g(m_mutex);
        // Another file at the path: the writer copies nothing either.
        if (!current())
            m_abandoned = true;
        m_failed = true;
        m_done.notify_all();
        return;
    }
    std::unique_lock<std::mutex> g(m_mutex);
    for (;;) {
        m_wake.wait(g, [this] { return m_pending || m_stop || m_abandoned; });
        if (m_stop || m_abandoned)
            break;
        m_pending = false;
        m_copying = true;
        g.unlock();
        // Passive: copies what no reader still needs and never waits for a lock.
        bool still = current();
        if (still) {
            const LogCopy copy(m_path);
            still = copy.ours();
            if (still)
                sqlite3_wal_checkpoint_v2(h, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        g.lock();
        if (!still)
            m_abandoned = true;
        m_copying = false;
        m_done.notify_all();
    }
    const bool leave = m_abandoned;
    g.unlock();
    if (leave)
        sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(h);
}

} // namespace db
