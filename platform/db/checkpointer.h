#pragma once
// Checkpoints of a database's write-ahead log beside its writer.
// A checkpoint copies the log's pages into the database file and syncs that file: tens of
// milliseconds in a large file, which in the writer's thread would hold up whichever write
// happened to fill the log. Here it runs on a connection and thread of its own, which SQLite lets
// go on beside the writer; the durability is the same, only the waiting moves.
// The log starts again from its beginning once a checkpoint has caught up with its last commit,
// which the thread does at the first pause of the writer. A writer that never pauses would grow
// the log without end: past a bound it waits for the thread's pass and copies the rest itself.
#include <QByteArray>
#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace db {

// The device and inode of the file at `path`; false when nothing is there.
bool fileIdentity(const QByteArray &path, quint64 &device, quint64 &inode);
// Whether `path` still holds the file of that device and inode.
bool sameFile(const QByteArray &path, quint64 device, quint64 inode);

class Checkpointer {
public:
    // Pages in the log from which a checkpoint is asked for (SQLite's own default).
    static constexpr int kPages = 1000;
    // Pages from which the writer checkpoints itself (64 MB of 4 kB pages).
    static constexpr int kWriterPages = 16 * kPages;

    // Takes over the commit hook of `writer`, a connection in WAL mode to the file `path` of
    // that device and inode; the writer's own automatic checkpoints end with it. Destroy before
    // closing `writer`.
    Checkpointer(sqlite3 *writer, QByteArray path, quint64 device, quint64 inode);
    // The same for the file at `path` now.
    Checkpointer(sqlite3 *writer, QByteArray path);
    ~Checkpointer();
    Checkpointer(const Checkpointer &) = delete;
    Checkpointer &operator=(const Checkpointer &) = delete;

    // The writer's file was replaced: no checkpoint goes on, here or in the writer, and the
    // thread's connection closes without one. The log beside the path is no longer the writer's.
    void abandon();

private:
    bool current() const; // the path still holds the writer's file
    static int afterCommit(void *self, sqlite3 *writer, const char *dbName, int pages);
    bool writerCopies(int pages);
    void run();

    QByteArray m_path;
    quint64 m_device = 0, m_inode = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done; // a pass of the thread ended
    std::thread m_thread;
    bool m_pending = false;
    bool m_copying = false;
    bool m_stop = false;
    bool m_failed = false;
    bool m_abandoned = false;
};

} // namespace db
