#pragma once
// Tables of a data folder: the stand-in for the old desktop table engine.
// A folder's tables live in one SQLite file, tables.sqlite; names ignore case and ".db".
// Nothing outside platform/db includes sqlite3.h.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace db {

// Field types with the old engine's meaning, kept in the layer's own catalogue.
enum class FieldType {
    Alpha,      // text cut to size characters on write, trailing blanks dropped
    Short,      // 16-bit integer
    Long,       // 32-bit integer
    AutoInc,    // counter, keeps insertion order
    Number,     // double
    Money,      // double
    Date,       // QDate
    Time,       // QTime
    Timestamp,  // QDateTime
    Logical,    // bool, NULL reads false
    Memo,       // text of any length
    Blob,       // QByteArray
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Alpha;
    int size = 0; // characters for Alpha, otherwise 0
    bool required = false;
};

struct IndexDef {
    QString name;        // "Index1" for the primary index, "By_..." for secondary ones
    QStringList fields;
    bool primary = false;
    bool unique = false;
    bool caseInsensitive = true;
    bool descending = false;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;

    const FieldDef *field(const QString &name) const; // ignores case
    const IndexDef *index(const QString &name) const; // ignores case
};

// A failure of the table layer. message() is Czech and names the table and field;
// detail() carries the engine's own words for the log.
class Error : public std::runtime_error {
public:
    Error(QString message, QString detail = {});
    const QString &message() const { return m_message; }
    const QString &detail() const { return m_detail; }

private:
    QString m_message;
    QString m_detail;
};

// One row of a query or cursor: values by field name (ignoring case) or position.
class Record {
public:
    Record() = default;
    Record(QStringList names, QVariantList values);
    int count() const { return int(m_values.size()); }
    int indexOf(const QString &name) const; // -1 when missing
    bool contains(const QString &name) const { return indexOf(name) >= 0; }
    QVariant value(int i) const { return m_values.value(i); }
    QVariant value(const QString &name) const; // throws Error for an unknown field
    void setValue(const QString &name, const QVariant &v);
    const QStringList &names() const { return m_names; }
    const QVariantList &values() const { return m_values; }

private:
    QStringList m_names;
    QVariantList m_values;
};

class Database;

// A prepared statement in SQLite's dialect. Parameters are bound by name (":name") or position;
// values from users never reach SQL any other way. In a write, a parameter named after a field of
// the written table, and a positional one that is a whole VALUES item or SET value, is stored
// with that field's conversion (texts cut and without trailing blanks, dates in their form ...).
class Query {
public:
    Query(Database &db, const QString &sql);
    // A statement a person typed (the table browser): one statement that reads or writes rows of
    // the folder's own tables; anything else (schema changes, ATTACH, PRAGMA, the layer's own
    // tables, transactions) throws Error "Tento příkaz nelze v prohlížeči tabulek provést.".
    static Query fromUser(Database &db, const QString &sql);
    ~Query();
    Query(Query &&) noexcept;
    Query &operator=(Query &&) noexcept;

    Query &bind(const QString &name, const QVariant &value);
    Query &bind(int position, const QVariant &value); // 1-based
    Query &bindAll(const QVariantMap &params);
    // Typed binds for statements run many times: the same field rules as bind(), no QVariant
    // on the common path. An invalid date, time or stamp binds NULL.
    Query &bindInteger(int position, qint64 value);
    Query &bindNumber(int position, double value);
    Query &bindLogical(int position, bool value);
    Query &bindText(int position, const QString &value);
    Query &bindDate(int position, const QDate &value);
    Query &bindTime(int position, const QTime &value);
    Query &bindStamp(int position, const QDateTime &value);
    Query &bindNull(int position);
    // A text stored exactly as given, blanks and length kept, whatever field it goes into: for
    // fixed-width texts read back by position (print lines, notes with figures at set columns).
    Query &bindTextAsIs(int position, const QString &value);
    void exec();          // for statements without rows; resets for re-use with new bindings
    bool next();          // steps a row statement; false at the end
    QVariant value(int column) const;
    QVariant value(const QString &column) const;
    // Typed reads for long scans: NULL reads 0, empty text or an invalid date. A stored real
    // reads rounded as an integer, as value() reads it for an integer field.
    qint64 integer(int column) const;
    double number(int column) const;
    QString text(int column) const;
    QDate date(int column) const; // a "yyyy-mm-dd" text
    bool isNull(int column) const;
    Record record() const;
    int columnCount() const;
    QString columnName(int column) const;
    int column(const QString &name) const;    // position of a result column by name (ignoring case), -1 when missing
    int parameter(const QString &name) const; // position of a named parameter (":" optional), 0 when missing
    const FieldDef *columnField(int column) const; // the table field a column reads, or nullptr
    bool isReadOnly() const;                       // the engine's word: the statement changes nothing
    qint64 lastInsertId() const;
    int changes() const;
    void reset();         // keeps bindings

private:
    Query() = default;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Scoped transaction: commit() makes the work durable, the destructor rolls back otherwise.
// Nested scopes become savepoints.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    Database *m_db;
    QString m_savepoint;
    bool m_done = false;
    std::shared_ptr<void> m_keep; // the connection outlives the scope
};

// For its scope, the statements of the database's connection on this thread ask `pokracovat`
// every few thousand steps; false stops the statement with Error "Dotaz byl přerušen.".
class Preruseni {
public:
    Preruseni(Database &db, std::function<bool()> pokracovat);
    ~Preruseni();
    Preruseni(const Preruseni &) = delete;
    Preruseni &operator=(const Preruseni &) = delete;

private:
    std::shared_ptr<void> m_conn;
    std::function<bool()> m_pokracovat;
};

// The old engine's "open exclusively": an advisory lock on one table shared by all processes.
class ExclusiveLock {
public:
    ExclusiveLock(Database &db, const QString &table); // throws Error with a Czech message when held elsewhere
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock &) = delete;
    ExclusiveLock &operator=(const ExclusiveLock &) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A folder tree's tables held against every other program while the tree is replaced whole (a
// company received or rebuilt): refused while another program has a database of the tree open or
// holds one of its tables; while held, no other program opens one. Released with the object.
class FolderHold {
public:
    explicit FolderHold(const QString &root);
    ~FolderHold();
    FolderHold(const FolderHold &) = delete;
    FolderHold &operator=(const FolderHold &) = delete;
    bool held() const { return m_folder.isEmpty(); }
    // When refused: the folder another program holds, that program's name (empty when it is not
    // one of the suite's), and "Tabulky ve složce … právě používá program …."
    const QString &folder() const { return m_folder; }
    const QString &program() const { return m_program; }
    QString message() const;

private:
    QStringList m_held;
    QString m_folder;
    QString m_program;
};

// A table for one run: fresh unique name with a prefix, dropped when the object goes away.
// Its exclusive lock is held for the object's life.
class WorkTable {
public:
    WorkTable(Database &db, const QString &prefix, const std::vector<FieldDef> &fields,
              const std::vector<IndexDef> &indexes = {});
    ~WorkTable();
    WorkTable(const WorkTable &) = delete;
    WorkTable &operator=(const WorkTable &) = delete;
    const QString &name() const { return m_name; }
    // Leaves the table in place (for a later step that drops it itself).
    void release() { m_released = true; }

private:
    Database *m_db;
    QString m_name;
    bool m_released = false;
};

// Drops the work tables named `prefix` and digits that no run holds any more (their run died);
// returns how many.
int dropLeftoverWorkTables(Database &db, const QString &prefix);

// Navigable view of one table through a named index, with an edit buffer.
class Cursor {
public:
    Cursor(Database &db, const QString &table, const QString &index = {});
    ~Cursor();
    Cursor(Cursor &&) noexcept;

    const QString &table() const;
    void setIndex(const QString &index);            // empty: insertion order (Pocitadlo / rowid)
    QString index() const;
    void setRange(const QVariantList &from, const QVariantList &to); // on a prefix of the index fields
    void clearRange();
    void setFilter(std::function<bool(const Record &)> filter);     // nullptr clears
    void refresh();                                  // re-reads, keeps position where the row still exists

    void first();
    void last();
    void next();
    void prior();
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    int recordCount() const;
    int recNo() const;                               // 1-based, 0 when empty
    void moveTo(int recNo);

    using Bookmark = qint64;                         // the row's identity
    Bookmark bookmark() const;
    bool gotoBookmark(Bookmark b);

    bool locate(const QStringList &fields, const QVariantList &values, bool caseInsensitive = true,
                bool partialKey = false);
    bool findKey(const QVariantList &keyValues);     // exact match on the current index fields
    void findNearest(const QVariantList &keyValues);

    QVariant value(const QString &field) const;
    Record record() const;
    Record recordAt(int recNo) const;               // a row by its number without moving (for grids)
    const TableDef &definition() const;

    enum class State { Browse, Insert, Edit };
    State state() const;
    void append();                                   // new row at the end, editing
    void insert();                                   // same as append for SQL tables
    void edit();
    void setValue(const QString &field, const QVariant &value); // in Insert/Edit state
    void post();                                     // writes the edit buffer
    void cancel();                                   // a cancelled append leaves no row
    void remove();                                   // deletes the current row

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// One data folder's database. Handles to one folder share a connection within a thread.
class Database {
public:
    // Opens (creating when missing) folder/tables.sqlite. Throws Error for an unusable folder or file.
    explicit Database(const QString &folder);
    ~Database();
    Database(const Database &);
    Database &operator=(const Database &);

    const QString &folder() const;
    static QString fileName() { return QStringLiteral("tables.sqlite"); }
    static QString lockFileName() { return QStringLiteral("tables.lock"); }
    // The engine's companions of the database file (journal, shared memory, the record of the file
    // its log belongs to, lock): never data
    // of their own, never to be copied or archived beside a snapshot.
    static bool isSideFile(const QString &name);
    // The database file or one of its companions.
    static bool isEngineFile(const QString &name);
    // True when the folder holds a tables.sqlite (without creating it).
    static bool existsIn(const QString &folder);

    // Table names as the old files were named: case and a ".db" extension are ignored.
    static QString tableName(const QString &name);

    bool tableExists(const QString &name) const;
    QStringList tables() const;                      // user tables, as created
    void createTable(const TableDef &def, bool replace = false);
    void dropTable(const QString &name);             // no error when missing
    void renameTable(const QString &from, const QString &to);
    void emptyTable(const QString &name);
    void copyTable(const QString &name, Database &target, const QString &targetName = {}) const;
    void moveTable(const QString &name, Database &target, const QString &targetName = {});
    TableDef tableDef(const QString &name) const;    // fields with types and sizes, indexes
    QDateTime lastWritten(const QString &name) const;
    QDateTime lastWritten() const;                   // of any table of the folder
    qint64 rowCount(const QString &name) const;

    void addIndex(const QString &table, const IndexDef &index);
    void dropIndex(const QString &table, const QString &index);
    bool indexExists(const QString &table, const QString &index) const;
    void rebuild(const QString &table);              // reindex and pack

    void addField(const QString &table, const FieldDef &field);
    void dropField(const QString &table, const QString &field);

    // Statements in SQLite's dialect naming tables by their plain names.
    Query query(const QString &sql);
    void exec(const QString &sql, const QVariantMap &params = {});
    QVariant scalar(const QString &sql, const QVariantMap &params = {});
    std::vector<Record> select(const QString &sql, const QVariantMap &params = {});

    // Another folder's database under an alias for statements that join across folders.
    void attach(const QString &alias, const QString &folder);
    void detach(const QString &alias);

    // A consistent snapshot of the whole database into a new file (for backups and copies).
    void snapshotTo(const QString &filePath) const;

    // Marks tables written (the layer also does so on every write through it).
    void touch(const QString &table);

    // An alias attached on first use by a statement that names it (alias.Table).
    void setAlias(const QString &alias, const QString &folder);

    // How long a statement or a table lock waits for another program before it fails (default 5 s).
    void setBusyTimeout(int milliseconds);

    struct Connection;
    Connection &connection() const;
    std::shared_ptr<Connection> sharedConnection() const { return m_conn; }

private:
    void ensureCatalogueTables();
    static void attachTo(Connection &conn, const QString &alias, const QString &folder);
    void createIndexes(const QString &table, const std::vector<IndexDef> &indexes);

    std::shared_ptr<Connection> m_conn;
};

// Called now and then, on the waiting thread, while a statement or a lock waits for another
// program, so that a program can show that it waits. Process-wide; none by default.
using WaitObserver = std::function<void()>;
void setWaitObserver(WaitObserver observer);

// Told when the layer did something the user should know of that is no failure (a log that did
// not belong to its database file set aside), with the Czech text; process-wide, logged always.
using NoticeObserver = std::function<void(const QString &text)>;
void setNoticeObserver(NoticeObserver observer);

// Delphi date serials: day 0 = 30.12.1899 means no date.
QDate fromDelphiDate(double serial);
double toDelphiDate(const QDate &date);

// Czech comparison used for text keys and ORDER BY (ch after h, case-insensitive).
int compareCzech(const QString &a, const QString &b);
QString upperCzech(const QString &s);

} // namespace db
