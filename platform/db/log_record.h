#pragma once
// Which database file a write-ahead log was written for. The engine applies a log to whatever
// file lies beside it, and nothing in the log names its file: a file put back by hand (a backup
// extracted over a company after a crash, or under a program still open) would take the old
// file's log and be damaged by it, or have the restore silently undone.
// So a record beside the file (<file>-id) holds the identity of the file its log belongs to:
// device, inode, size and modification time to the nanosecond. An extraction may write the file
// in place (`unzip -o`), so the inode alone would not tell; it puts the archive's time on the
// file, and every write puts the time of its own. Nothing but the log's copies
// (checkpoints and the last closing) writes the file, and each copy records the file as it left
// it; a copy killed half-way leaves the time it began, and the same file written since then is
// still the log's own. A record copied with its folder (another inode of its own) says nothing,
// and then the log is applied as the engine would.
#include <QByteArray>
#include <QString>

namespace db {

// A checkpoint or a closing that may copy the log into `file`, for its length: one at a time per
// file across programs. ours(): the file is the one the log was written for (or nothing says
// otherwise); when not, nothing may be copied into it. The record then takes the file as the
// copy left it.
class LogCopy {
public:
    explicit LogCopy(const QByteArray &file);
    ~LogCopy();
    LogCopy(const LogCopy &) = delete;
    LogCopy &operator=(const LogCopy &) = delete;
    bool ours() const { return m_ours; }

private:
    QByteArray m_file;
    int m_fd = -1;
    bool m_ours = true;
    quint64 m_device = 0, m_inode = 0; // the file the copy went into
};

// A connection's opening of `file` in `folder`, before the engine sees the log, held while it
// opens: one at a time per file. When no other connection has the file open, a log beside a file
// that is not the recorded one is moved aside (<file>-wal.predchozi, its -shm with it) and a
// notice names the folder; opened() records the file as the opening left it and marks the
// connection's use of the log (released by locks::releaseLogMark).
class LogOpening {
public:
    LogOpening(const QString &folder, const QByteArray &file);
    ~LogOpening();
    LogOpening(const LogOpening &) = delete;
    LogOpening &operator=(const LogOpening &) = delete;
    // True when it took the mark.
    bool opened();

private:
    QString m_folder;
    QByteArray m_file;
    int m_fd = -1;
    bool m_alone = false; // no other connection has the file open
};

// What the layer tells that is no failure (a log set aside), in Czech; logged, and handed to the
// observer (db::setNoticeObserver).
void notice(const QString &text);

} // namespace db
