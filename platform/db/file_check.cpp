#include "platform/db/file_check.h"
#include "platform/db/engine.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtDebug>

#include <memory>

namespace db {

namespace {

quint32 big(const QByteArray &h, int at, int n)
{
    quint32 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | quint8(h[at + i]);
    return v;
}

struct Close {
    void operator()(sqlite3 *h) const { sqlite3_close_v2(h); }
};
struct Finalize {
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using Handle = std::unique_ptr<sqlite3, Close>;

// The reason as the user reads it; what the engine said goes to the log.
io::Status refused(const char *what, const QString &filePath, const char *reason, const QString &detail)
{
    qWarning().noquote() << what << filePath << reason << detail;
    return io::Status::failure(QString::fromUtf8(reason));
}

const char *reasonOf(int code)
{
    return (code & 0xff) == SQLITE_NOTADB ? "není databáze" : "je poškozený";
}

// Opened as the suite's connections are: the indexes on text keys name its Czech collation.
// Null with the engine's words in `why` when it does not open.
Handle openAsSuite(const QByteArray &name, int flags, QString &why)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &raw, flags, nullptr);
    Handle h(raw);
    if (rc != SQLITE_OK) {
        why = h ? QString::fromUtf8(sqlite3_errmsg(h.get())) : QString();
        return nullptr;
    }
    registerCzech(h.get());
    return h;
}

} // namespace

io::Status readInLog(const QString &filePath)
{
    const QString wal = filePath + QStringLiteral("-wal"), journal = filePath + QStringLiteral("-journal");
    const QString shm = filePath + QStringLiteral("-shm");
    // The index of a log is never taken from elsewhere: the engine builds it again from the log.
    QFile::remove(shm);
    if (!QFile::exists(wal) && !QFile::exists(journal))
        return {};
    const auto refuse = [&](const char *reason, const QString &detail) {
        return refused("database log", filePath, reason, detail);
    };
    QString why;
    Handle h = openAsSuite(QFile::encodeName(filePath), SQLITE_OPEN_READWRITE, why);
    if (!h)
        return refuse("nelze přečíst", why);
    // The first read rolls a hot journal back or finds the log; the checkpoint copies all of it.
    int r = sqlite3_exec(h.get(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    int logged = -1, copied = -1;
    if (r == SQLITE_OK && QFile::exists(wal))
        r = sqlite3_wal_checkpoint_v2(h.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &copied);
    if (r != SQLITE_OK || logged != copied)
        return refuse(reasonOf(r), QString::fromUtf8(sqlite3_errmsg(h.get())));
    h.reset();
    for (const QString &side : {wal, shm, journal})
        if (QFileInfo(side).size() > 0 || (QFile::exists(side) && !QFile::remove(side)))
            return refuse("je poškozený", QStringLiteral("%1 left").arg(side));
    return {};
}

io::Status checkDatabaseFile(const QString &filePath)
{
    const auto refuse = [&](const char *reason, const QString &detail) {
        return refused("database check", filePath, reason, detail);
    };
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly))
        return refuse("nelze přečíst", f.errorString());
    const qint64 size = f.size();
    if (size == 0)
        return refuse("je prázdný", {});
    const QByteArray header = f.read(100);
    f.close();
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return refuse("není databáze", QStringLiteral("no header"));
    const quint32 pageSize = big(header, 16, 2) == 1 ? 65536 : big(header, 16, 2);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return refuse("není databáze", QStringLiteral("page size %1").arg(pageSize));
    // The page count the header declares holds while the change counter matches its stamp.
    const quint32 pages = big(header, 28, 4);
    if (pages > 0 && big(header, 24, 4) == big(header, 92, 4) && qint64(pages) * pageSize > size)
        return refuse("je zkrácený", QStringLiteral("%1 of %2 bytes").arg(size).arg(qint64(pages) * pageSize));

    // Read-only and immutable: no journal, no shared memory, no lock beside the file.
    const QByteArray uri = QUrl::fromLocalFile(filePath).toEncoded() + "?immutable=1";
    QString why;
    const Handle h = openAsSuite(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, why);
    if (!h)
        return refuse("nelze přečíst", why);
    const auto failed = [&](int code) { return refuse(reasonOf(code), QString::fromUtf8(sqlite3_errmsg(h.get()))); };
    const auto prepare = [&](const QByteArray &sql, std::unique_ptr<sqlite3_stmt, Finalize> &out) {
        sqlite3_stmt *s = nullptr;
        const int r = sqlite3_prepare_v2(h.get(), sql.constData(), int(sql.size()), &s, nullptr);
        out.reset(s);
        return r;
    };

    std::unique_ptr<sqlite3_stmt, Finalize> check;
    if (const int r = prepare("PRAGMA quick_check", check); r != SQLITE_OK)
        return failed(r);
    QStringList problems;
    int r = 0;
    while ((r = sqlite3_step(check.get())) == SQLITE_ROW)
        problems << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check.get(), 0)));
    if (r != SQLITE_DONE)
        return failed(r);
    if (problems != QStringList{QStringLiteral("ok")})
        return refuse("je poškozený", problems.mid(0, 5).join(QStringLiteral("; ")));

    // Every row of every table, the records' contents included.
    std::unique_ptr<sqlite3_stmt, Finalize> list;
    if (const int e = prepare("SELECT name FROM sqlite_schema WHERE type = 'table'", list); e != SQLITE_OK)
        return failed(e);
    QList<QByteArray> tables;
    while ((r = sqlite3_step(list.get())) == SQLITE_ROW)
        tables << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(list.get(), 0)));
    if (r != SQLITE_DONE)
        return failed(r);
    for (const QByteArray &t : tables) {
        std::unique_ptr<sqlite3_stmt, Finalize> rows;
        QByteArray quoted = t;
        quoted.replace('"', "\"\"");
        if (const int e = prepare("SELECT * FROM \"" + quoted + '"', rows); e != SQLITE_OK)
            return failed(e);
        const int columns = sqlite3_column_count(rows.get());
        while ((r = sqlite3_step(rows.get())) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c)
                sqlite3_column_bytes(rows.get(), c);
        if (r != SQLITE_DONE)
            return failed(r);
    }
    return {};
}

} // namespace db
