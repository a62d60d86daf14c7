// One SQLite connection per folder and thread: its open mark, the opening of its file, sharing
// within a thread, and its closing.
#include "platform/db/engine.h"
#include "platform/db/log_record.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace db {

namespace {

const char *const kCatalogueDdl =
    "CREATE TABLE IF NOT EXISTS _zorvat_tables(name TEXT PRIMARY KEY COLLATE NOCASE, written TEXT);"
    "CREATE TABLE IF NOT EXISTS _zorvat_fields(tbl TEXT COLLATE NOCASE, pos INTEGER, name TEXT, type TEXT,"
    " size INTEGER, required INTEGER, PRIMARY KEY(tbl, pos));"
    "CREATE TABLE IF NOT EXISTS _zorvat_indexes(tbl TEXT COLLATE NOCASE, pos INTEGER, name TEXT, fields TEXT,"
    " flags INTEGER, sqlname TEXT, PRIMARY KEY(tbl, pos));";

std::mutex registryMutex;
QHash<QString, std::weak_ptr<Database::Connection>> &registry()
{
    static QHash<QString, std::weak_ptr<Database::Connection>> r;
    return r;
}

QString registryKey(const QString &folder)
{
    return folder + QLatin1Char('|') + QString::number(quintptr(QThread::currentThreadId()));
}

// The handle's databases, main and attached, by name with their files (in-memory ones have none).
std::vector<std::pair<QByteArray, QByteArray>> databases(sqlite3 *h)
{
    std::vector<std::pair<QByteArray, QByteArray>> v;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA database_list", -1, &st, nullptr) != SQLITE_OK)
        return v;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const char *file = reinterpret_cast<const char *>(sqlite3_column_text(st, 2));
        v.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)), file ? file : "");
    }
    sqlite3_finalize(st);
    return v;
}

// Closes a handle. A closing that may copy a log into its file (the last connection to it) does
// so as that file's LogCopy; a file that is not the log's own, or a connection whose file was
// replaced (leave), gets nothing copied.
void closeHandle(sqlite3 *h, bool leave)
{
    std::vector<QByteArray> files;
    if (!leave)
        for (const auto &[name, file] : databases(h))
            if (!file.isEmpty())
                files.push_back(file);
    // In one order everywhere: two closings of the same folders never wait for each other.
    std::sort(files.begin(), files.end());
    std::vector<std::unique_ptr<LogCopy>> copies;
    for (const QByteArray &f : files) {
        copies.push_back(std::make_unique<LogCopy>(f));
        leave = leave || !copies.back()->ours();
    }
    if (leave)
        sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(h);
}

// Opens the connection's handle on its file, or on an empty in-memory stand-in.
void openHandle(Database::Connection &c, bool standIn)
{
    const QString &folder = c.folder;
    const QByteArray path = standIn ? QByteArray(":memory:") : QFile::encodeName(c.file);
    const auto nahrazuje = [&] {
        return Error(QStringLiteral("Tabulky ve složce %1 právě nahrazuje jiný program.").arg(QDir::toNativeSeparators(folder)));
    };
    // Marked open for as long as the connection lives: a folder is replaced whole only while no
    // other program has it open, and not opened while that is done. The mark comes before the
    // file: a handle opened first could hold the old file of a folder swapped meanwhile.
    if (!standIn && !c.openMarked) {
        if (!waitUntil([&] { return locks::acquireOpen(folder, locks::Mode::Shared); }, c.busyTimeoutMs))
            throw nahrazuje();
        c.openMarked = true;
    }
    // Before the engine sees the log beside the file.
    std::optional<LogOpening> logs;
    if (!standIn && !c.logMarked)
        logs.emplace(folder, path);
    sqlite3 *h = nullptr;
    int rc = SQLITE_OK;
    // The file the handle holds is the one at the path, or it is opened again: only a file
    // replaced by hand (no mark keeps that out) can come between.
    const bool same = waitUntil(
        [&] {
            if (h) {
                sqlite3_close_v2(h);
                h = nullptr;
            }
            rc = sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
            if (rc != SQLITE_OK || standIn)
                return true;
            quint64 dev = 0, ino = 0;
            int moved = 1;
            if (!fileIdentity(path, dev, ino)
                || sqlite3_file_control(h, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved
                || !sameFile(path, dev, ino))
                return false;
            c.fileDevice = dev;
            c.fileInode = ino;
            return true;
        },
        c.busyTimeoutMs);
    c.handle = h;
    if (!same)
        throw nahrazuje();
    if (rc != SQLITE_OK) {
        const QString detail = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString();
        throw Error(QStringLiteral("Databázi ve složce %1 nelze otevřít.").arg(QDir::toNativeSeparators(folder)),
                    detail);
    }
    sqlite3_extended_result_codes(h, 1);
    sqlite3_busy_handler(h, busyWait, &c);
    registerCzech(h);
    sqlite3_set_authorizer(h, authorize, &c);
    c.pending = standIn;
    if (standIn)
        return;
    c.fileName = path;
    // The first read of the header tells a damaged or foreign file apart.
    rc = sqlite3_exec(h, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY && (rc & 0xff) != SQLITE_BUSY) {
        const QString detail = QString::fromUtf8(sqlite3_errmsg(h));
        throw Error(QStringLiteral("Soubor %1 ve složce %2 není čitelná databáze tabulek.")
                        .arg(Database::fileName(), QDir::toNativeSeparators(folder)),
                    detail);
    }
    // Reads through a memory map skip a copy per page: a browse or search over a large journal
    // runs about a third faster. Writes still go through the file.
    sqlite3_exec(h, "PRAGMA synchronous=NORMAL; PRAGMA cache_size=-65536; PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr);
    if (logs)
        c.logMarked = logs->opened();
    c.checkpointer = std::make_unique<Checkpointer>(h, path, c.fileDevice, c.fileInode);
}

std::shared_ptr<Database::Connection> openConnection(const QString &folder)
{
    auto conn = std::make_shared<Database::Connection>();
    conn->folder = folder;
    conn->file = QDir(folder).filePath(Database::fileName());
    // Looking into a folder without tables leaves it without a database file.
    openHandle(*conn, !QFileInfo::exists(conn->file));
    return conn;
}

} // namespace

Database::Connection::~Connection()
{
    // Its connection closes first, so that the closing below is the last and empties the log.
    // A replaced file's log goes with the old data: the closing leaves the folder alone.
    const bool leave = replaced();
    checkpointer.reset();
    cache.clear();
    for (sqlite3_stmt *st : {schemaStmt, beginStmt, commitStmt, stampStmt})
        if (st)
            sqlite3_finalize(st);
    if (handle)
        closeHandle(handle, leave);
    if (logMarked)
        locks::releaseLogMark(folder);
    if (openMarked)
        locks::releaseOpen(folder, locks::Mode::Shared);
}

void Database::Connection::materialize()
{
    if (!pending)
        return;
    // Folders attached to the stand-in are attached again to the file.
    std::vector<std::pair<QString, QString>> files;
    for (const auto &[name, file] : databases(handle))
        if (name != "main" && name != "temp" && !file.isEmpty())
            files.emplace_back(QString::fromUtf8(name), QString::fromUtf8(file));
    cache.clear();
    for (sqlite3_stmt **kept : {&schemaStmt, &beginStmt, &commitStmt, &stampStmt})
        if (*kept) {
            sqlite3_finalize(*kept);
            *kept = nullptr;
        }
    closeHandle(handle, false);
    handle = nullptr;
    attached.clear();
    openHandle(*this, false);
    for (const auto &[alias, file] : files) {
        sqlite3_stmt *a = nullptr;
        const QString sql = QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(quoteId(alias));
        if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &a, nullptr) == SQLITE_OK) {
            bindValue(a, 1, file);
            const int rc = sqlite3_step(a);
            sqlite3_finalize(a);
            if (rc == SQLITE_DONE)
                attached.insert(alias.toLower());
        }
    }
    if (depth > 0) {
        run(QStringLiteral("BEGIN IMMEDIATE"));
        for (int i = 1; i < depth; ++i)
            run(QStringLiteral("SAVEPOINT zv_sp%1").arg(i));
    }
    schemaVersion = -1;
    catalogueLoaded = false;
    invalidate();
}

// ---- Database: opening and sharing

Database::Database(const QString &folder)
{
    const QFileInfo fi(folder);
    if (folder.isEmpty() || !fi.exists() || !fi.isDir())
        throw Error(QStringLiteral("Složka %1 neexistuje.").arg(QDir::toNativeSeparators(folder)));
    const QString canonical = fi.canonicalFilePath();
    const QString key = registryKey(canonical);
    {
        std::lock_guard<std::mutex> g(registryMutex);
        m_conn = registry().value(key).lock();
    }
    // One whose file was replaced stays with its holders; new handles get the folder's new file.
    if (m_conn && !m_conn->replaced())
        return;
    m_conn = openConnection(canonical);
    std::lock_guard<std::mutex> g(registryMutex);
    registry().insert(key, m_conn);
}

Database::~Database() = default;
Database::Database(const Database &) = default;
Database &Database::operator=(const Database &) = default;

const QString &Database::folder() const
{
    return m_conn->folder;
}

bool Database::isSideFile(const QString &name)
{
    const QString n = name.toLower();
    return n == fileName() + QStringLiteral("-wal") || n == fileName() + QStringLiteral("-shm")
        || n == fileName() + QStringLiteral("-journal") || n == fileName() + QStringLiteral("-id") || n == lockFileName();
}

bool Database::isEngineFile(const QString &name)
{
    return name.compare(fileName(), Qt::CaseInsensitive) == 0 || isSideFile(name);
}

bool Database::existsIn(const QString &folder)
{
    return QFileInfo(QDir(folder).filePath(fileName())).isFile();
}

QString Database::tableName(const QString &name)
{
    QString n = name.trimmed();
    if (n.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        n.chop(3);
    return n;
}

Database::Connection &Database::connection() const
{
    return *m_conn;
}

void Database::setBusyTimeout(int milliseconds)
{
    m_conn->busyTimeoutMs = milliseconds;
}

void Database::ensureCatalogueTables()
{
    m_conn->materialize();
    sqlite3_stmt *st = nullptr;
    bool have = false;
    if (sqlite3_prepare_v2(m_conn->handle, "SELECT 1 FROM sqlite_master WHERE name='_zorvat_indexes'", -1, &st,
                           nullptr) == SQLITE_OK) {
        have = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
    }
    if (!have)
        m_conn->run(QString::fromLatin1(kCatalogueDdl));
}

void Database::attachTo(Connection &conn, const QString &alias, const QString &folder)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!valid.match(alias).hasMatch() || alias.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0
        || alias.compare(QLatin1String("temp"), Qt::CaseInsensitive) == 0)
        throw Error(QStringLiteral("Neplatný název připojené databáze %1.").arg(alias));
    const QFileInfo fi(folder);
    if (!fi.isDir())
        throw Error(QStringLiteral("Složka %1 neexistuje.").arg(QDir::toNativeSeparators(folder)));
    const QString file = QDir(fi.canonicalFilePath()).filePath(fileName());
    if (!QFileInfo(file).isFile())
        throw Error(QStringLiteral("Ve složce %1 nejsou tabulky.").arg(QDir::toNativeSeparators(folder)));
    sqlite3_stmt *st = nullptr;
    const QString sql = QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(quoteId(alias));
    int rc = sqlite3_prepare_v2(conn.handle, sql.toUtf8().constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        bindValue(st, 1, file);
        rc = sqlite3_step(st);
        sqlite3_finalize(st);
    }
    if (rc != SQLITE_DONE && rc != SQLITE_OK)
        conn.fail(rc, {});
    conn.attached.insert(alias.toLower());
}

} // namespace db
