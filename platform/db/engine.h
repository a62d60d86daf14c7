#pragma once
// The SQLite side of the table layer: one connection per folder and thread, its catalogue,
// statement cache and the conversions between catalogue types and stored values.
// Only platform/db includes this header.
#include "platform/db/checkpointer.h"
#include "platform/db/db.h"

#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <map>
#include <unordered_map>

namespace db {

// A parameter's own bytes: texts are encoded into it and bound without a copy, so a statement
// run again and again allocates nothing for them. SQLite reads it until the parameter is bound again.
using ParamBuffer = std::vector<char>;

// A prepared statement with what the layer learned about it when it was prepared.
struct Stmt {
    sqlite3_stmt *handle = nullptr;
    QString sql;
    quint64 generation = 0;                 // catalogue generation the types below belong to
    std::vector<const FieldDef *> columns;  // typed column sources, nullptr for expressions
    std::vector<const FieldDef *> params;   // fields the parameters are stored into, or nullptr
    std::vector<ParamBuffer> buffers;       // by parameter position
    QStringList writes;                     // tables the statement writes
    QStringList writesLower;                // the same in lower case, for the write stamps
    QStringList reads;                      // tables the statement reads
    QString firstTable;                     // for messages
    quint64 checkedEpoch = 0;               // transaction in which the exclusive locks were checked
    quint64 markedEpoch = 0;                // transaction in which its tables were marked written
    ~Stmt();
};

struct Database::Connection {
    sqlite3 *handle = nullptr;
    // Checkpoints the log beside the writer; goes before the handle closes.
    std::unique_ptr<Checkpointer> checkpointer;
    QString folder;
    QString file;
    int depth = 0;                          // open Transaction scopes
    quint64 txnEpoch = 1;                   // changes with every outermost transaction
    quint64 generation = 1;                 // catalogue generation
    int schemaVersion = -1;
    int busyTimeoutMs = 5000;
    QElapsedTimer busySince;                // the current wait for SQLite's write lock
    QDeadlineTimer turnEnds;                // till then a fresh transaction takes its tables
                                            // before another program's waiting exclusive writer
    int txnSteps = 0;                       // statements run in the outermost transaction
    sqlite3_int64 txnChanges = 0;           // the engine's change count when it began
    QStringList txnLocks;                   // tables held shared until the transaction ends
    QSet<QString> touched;                  // written tables not yet stamped, lower case
    QHash<QString, QString> aliases;        // lazily attached folders, lower-case alias
    QSet<QString> attached;                 // lower-case aliases attached now
    std::map<QString, std::shared_ptr<TableDef>> catalogue; // lower-case name -> definition
    std::vector<std::shared_ptr<TableDef>> retired;
    bool catalogueLoaded = false;
    std::unordered_map<QString, std::vector<std::unique_ptr<Stmt>>> cache;
    // Fixed statements run for every transaction or prepare, kept prepared.
    sqlite3_stmt *schemaStmt = nullptr;
    sqlite3_stmt *beginStmt = nullptr;
    sqlite3_stmt *commitStmt = nullptr;
    sqlite3_stmt *stampStmt = nullptr;
    // Authorizer output while a statement is prepared.
    QStringList *authWrites = nullptr;
    QStringList *authReads = nullptr;
    // While a person's statement is prepared: only reads and row writes of the folder's own
    // tables pass; refused records that something else was asked for.
    bool guarded = false;
    bool refused = false;
    // The folder has no database file yet: reads run on an empty stand-in, and the first
    // statement that writes creates the file (materialize) and runs there.
    bool pending = false;
    // The database file as opened, and its open mark held (locks::acquireOpen).
    bool openMarked = false;
    bool logMarked = false;                 // locks::acquireLogMark, taken once its log was judged
    quint64 fileDevice = 0, fileInode = 0;
    mutable bool gone = false;              // the file was found replaced
    QByteArray fileName;                    // `file`, encoded

    ~Connection();

    // The folder's file is no longer the one opened (a received company took its place): true
    // here from then on, and an Error from checkReplaced, so nothing goes on into the old file;
    // the checkpointer stops with it.
    bool replaced() const;
    void checkReplaced() const;

    // Statements
    // user: a statement typed by a person, prepared fresh under the guard below.
    std::unique_ptr<Stmt> prepare(const QString &sql, bool user = false);
    void recycle(std::unique_ptr<Stmt> stmt);
    void run(const QString &sql);                // a fixed statement without parameters
    void runKept(sqlite3_stmt *&stmt, const char *sql); // the same, prepared once per connection
    [[noreturn]] void fail(int rc, const QString &table, const QString &field = {}) const;
    QString errorText() const;

    // Catalogue
    void ensureCatalogue();
    void checkSchema();
    const TableDef *find(const QString &table);  // nullptr when missing
    const TableDef &require(const QString &table);
    std::shared_ptr<TableDef> loadUncatalogued(const QString &table);
    void invalidate();

    // Writes
    void markWritten(const QStringList &tables);
    void markWritten(Stmt &stmt);                // once per transaction and statement
    void stampTouched();
    // Another program's exclusive use of a table: a transaction holds the tables it writes in
    // shared use until it ends; its first statement waits for them (and for the tables it reads)
    // outside the engine's write lock. A write outside a transaction waits the same way.
    void enterTables(Stmt &stmt);
    void waitForWrites(const QStringList &tables);
    void releaseTransactionLocks();

    // Creates the folder's database file in place of the stand-in; open transactions carry over.
    void materialize();
};

// Fields the positional parameters ("?", "?NNN") of a write into `def` store into: a VALUES item
// or a SET value that is the parameter alone; `params` is indexed by parameter number.
void positionalTargets(const QString &sql, const TableDef &def, std::vector<const FieldDef *> &params);

// Identifier quoting for names that come from definitions (never from user input).
QString quoteId(const QString &name);
// Text forms of the catalogue types.
QString typeName(FieldType type);
FieldType typeFromName(const QString &name, bool *ok = nullptr);

// Converts a value for storage into `field` of `table`; throws Error naming both.
QVariant toStorage(const FieldDef &field, const QString &table, const QVariant &value);
// The typed value a stored form reads back as.
QVariant fromStorage(const FieldDef &field, const QVariant &stored);
// Binds an already converted value.
int bindValue(sqlite3_stmt *stmt, int position, const QVariant &value);
// Converts and binds the common cases (numbers, text, dates of their own types) in one step,
// as toStorage and bindValue would; false leaves the value to them.
bool bindStored(sqlite3_stmt *stmt, int position, const FieldDef &field, const QVariant &value, ParamBuffer &buf,
                int *rc);
// The same for one value type each, without a QVariant.
bool bindStoredInteger(sqlite3_stmt *stmt, int position, const FieldDef &field, qint64 n, int *rc);
bool bindStoredNumber(sqlite3_stmt *stmt, int position, const FieldDef &field, double d, int *rc);
bool bindStoredLogical(sqlite3_stmt *stmt, int position, const FieldDef &field, bool b, int *rc);
bool bindStoredText(sqlite3_stmt *stmt, int position, const FieldDef &field, const QString &text, ParamBuffer &buf,
                    int *rc);
bool bindStoredDate(sqlite3_stmt *stmt, int position, const FieldDef &field, const QDate &d, ParamBuffer &buf, int *rc);
bool bindStoredTime(sqlite3_stmt *stmt, int position, const FieldDef &field, const QTime &t, ParamBuffer &buf, int *rc);
bool bindStoredStamp(sqlite3_stmt *stmt, int position, const FieldDef &field, const QDateTime &t, ParamBuffer &buf,
                     int *rc);
// Text encoded as UTF-8 into the parameter's buffer and bound from there.
int bindUtf8(sqlite3_stmt *stmt, int position, QStringView text, ParamBuffer &buf);
// A date column in its stored text form ("yyyy-mm-dd"); invalid for NULL or another text.
QDate readDate(sqlite3_stmt *stmt, int column);
// Reads a column typed by `field` (nullptr: SQLite's own type).
QVariant readColumn(sqlite3_stmt *stmt, int column, const FieldDef *field);

// The authorizer of every connection (its argument is the connection): records the tables a
// statement reads and writes, and refuses what a guarded statement may not do.
int authorize(void *connection, int action, const char *a1, const char *a2, const char *dbName, const char *trigger);

// Czech text functions and collations on a new connection.
void registerCzech(sqlite3 *handle);

// Process-wide advisory table locks (one lock file per folder).
namespace locks {
enum class Mode { Shared, Exclusive };
// False when held elsewhere; behindWaiting: a first shared hold also yields to another program's
// writer waiting for the exclusive lock (markWaiting), for a caller that can wait and try again.
bool acquire(const QString &folder, const QString &table, Mode mode, bool behindWaiting = false);
void release(const QString &folder, const QString &table, Mode mode);
void markWaiting(const QString &folder, const QString &table, bool waiting);
// The same for a transaction waiting for the shared lock; a new exclusive holder waits until
// another program's such transaction had its turn.
void markSharedWaiting(const QString &folder, const QString &table, bool waiting);
bool sharedWaitingElsewhere(const QString &folder, const QString &table);
// The folder's open mark: every connection to its database file holds it shared, a hold of the
// whole folder (FolderHold) exclusively.
bool acquireOpen(const QString &folder, Mode mode);
void releaseOpen(const QString &folder, Mode mode);
// Held by every connection that has the folder's database file open since it judged the log
// beside it (log_record.h): a connection opening meanwhile finds the log in use, never judges it.
void acquireLogMark(const QString &folder);
void releaseLogMark(const QString &folder);
bool logMarked(const QString &folder); // by any connection, here or in another program
// The folder's lock file was made for a hold: its last exclusive release removes it.
void markMade(const QString &folder);
// Another program holding anything in the folder's lock file, 0 for none (-1: not known which).
qint64 holderOfFolder(const QString &folder);
bool heldElsewhere(const QString &folder, const QString &table);      // exclusively, by another process
bool heldHere(const QString &folder, const QString &table);           // in any mode, by this process
// The process that keeps `mode` from being granted, 0 for none.
qint64 holder(const QString &folder, const QString &table, Mode mode);
} // namespace locks

// Tries `attempt` until it succeeds or `timeoutMs` pass, telling the wait observer meanwhile;
// the pauses between tries grow up to `maxPauseMs`.
bool waitUntil(const std::function<bool()> &attempt, int timeoutMs, int maxPauseMs = 50);
// Between two writers handing a table to each other every few milliseconds, a long pause would
// leave it unused.
constexpr int kHandoverPauseMs = 2;
// The longest turn a transaction that waited for a table keeps it against a waiting exclusive
// writer: as long as it waited, at most this.
constexpr int kMaxTurnMs = 1000;
// SQLite's busy handler of every connection (its argument is the connection).
int busyWait(void *connection, int count);
// The process holding the write lock of a database file in WAL mode, 0 when none is seen.
qint64 walWriter(const QString &file);

QString lockedMessage(const QString &table);
// The same naming the program that holds the table, when it is one of the suite's programs.
QString lockedMessage(const QString &table, qint64 holderPid);
// A suite program's name for a process ("Wagix"), empty for any other.
QString programOf(qint64 pid);

} // namespace db
