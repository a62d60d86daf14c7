// Statements with bound parameters, typed results and scoped transactions.
#include "platform/db/engine.h"

#include <cmath>

namespace db {

// One prepared statement with the state of its run. The flag stepped says the statement has been
// started since its last reset, atEnd that it has no more rows, and hasRow that the column readers
// have a row to read. conn stands before s, so on destruction the statement goes first and its
// connection after it. lastId and changes outlive a reset.
struct Query::Impl {
    std::shared_ptr<Database::Connection> conn;
    std::unique_ptr<Stmt> s;
    bool stepped = false;
    bool atEnd = false;
    bool hasRow = false;
    qint64 lastId = 0;
    int changes = 0;

    // Puts the statement back before its first row. sqlite3_reset leaves the bound values in
    // place, so the statement can run again with the same parameters.
    void rewind()
    {
        if (stepped)
            sqlite3_reset(s->handle);
        stepped = atEnd = hasRow = false;
    }

    // Has to come before the first step of a run, both in exec() and in next(). Inside a
    // transaction a statement goes through enterTables even when it only reads; outside one, only
    // a statement that writes has to wait.
    void beforeFirstStep()
    {
        if (conn->depth > 0)
            conn->enterTables(*s);
        else if (!s->writes.isEmpty())
            conn->waitForWrites(s->writes);
    }

    // Both numbers belong to the connection, not to the statement, so they are taken right after
    // SQLITE_DONE, before another statement can change them. A SELECT leaves them as the last
    // write set them, which is why writes is tested before anything is marked as written.
    void afterDone()
    {
        changes = sqlite3_changes(conn->handle);
        lastId = sqlite3_last_insert_rowid(conn->handle);
        if (!s->writes.isEmpty() && changes > 0)
            conn->markWritten(*s);
    }

    [[noreturn]] void failStep(int rc)
    {
        // The reset comes before the throw, so the statement is not left active and a caller who
        // catches the error can bind and run it again.
        sqlite3_reset(s->handle);
        stepped = atEnd = hasRow = false;
        conn->fail(rc, s->firstTable);
    }

    // The field a parameter is stored into (nullptr for none); the statement made ready for binds.
    const FieldDef *paramField(int position)
    {
        // SQLite refuses a bind on a statement that is being stepped. Binding in the middle of a
        // result therefore gives up the remaining rows, and the next next() starts a new run.
        rewind();
        // Positions count from 1 and slot 0 of params is only filler: with two parameters the size
        // is 3, so 1 and 2 pass while 0 and 3 throw.
        if (position < 1 || position >= int(s->params.size()))
            throw Error(QStringLiteral("Dotaz nemá parametr číslo %1.").arg(position), s->sql);
        return s->params[size_t(position)];
    }

    void check(int rc)
    {
        if (rc != SQLITE_OK)
            conn->fail(rc, s->firstTable);
    }

    // A typed value: straight in where the field takes it as it is, else the QVariant way, which
    // converts or names the field in its error.
    template <typename V, typename Stored, typename Plain>
    void bindTyped(int position, const V &value, Stored stored, Plain plain)
    {
        // stored answers false when the field does not take the value unchanged; rc is then not
        // used, and bindAt does the whole bind again from the QVariant.
        const FieldDef *field = paramField(position);
        int rc;
        if (!field)
            rc = plain(s->handle, position);
        else if (!stored(s->handle, position, *field, value, &rc)) {
            bindAt(position, QVariant(value));
            return;
        }
        check(rc);
    }

    // The same for the kinds bound through the parameter's buffer.
    template <typename V, typename Stored, typename Plain>
    void bindBuffered(int position, const V &value, Stored stored, Plain plain)
    {
        bindTyped(position, value,
                  [&](sqlite3_stmt *h, int p, const FieldDef &f, const V &v, int *rc) {
                      // Each position has a buffer of its own, so binding one parameter does not
                      // overwrite the bytes prepared for another.
                      return stored(h, p, f, v, s->buffers[size_t(p)], rc);
                  },
                  plain);
    }

    // Three ways: a parameter with no field is bound as it comes, a value the field takes directly
    // goes through bindStored, and the rest is converted by toStorage first.
    void bindAt(int position, const QVariant &value)
    {
        const FieldDef *field = paramField(position);
        int rc;
        if (!field)
            rc = bindValue(s->handle, position, value);
        else if (!bindStored(s->handle, position, *field, value, s->buffers[size_t(position)], &rc))
            rc = bindValue(s->handle, position, toStorage(*field, s->firstTable, value));
        check(rc);
    }

    // Finds a position by name, with or without its prefix, and returns 0 for an unknown one, as
    // SQLite does. The exact spelling is tried first: "castka" is looked up as ":castka", and only
    // then does the scan find ":Castka" or "@Castka".
    int parameterIndex(const QString &name) const
    {
        QString key = name;
        if (!key.startsWith(QLatin1Char(':')) && !key.startsWith(QLatin1Char('@')) && !key.startsWith(QLatin1Char('$')))
            key.prepend(QLatin1Char(':'));
        int i = sqlite3_bind_parameter_index(s->handle, key.toUtf8().constData());
        if (i > 0)
            return i;
        const QString bare = key.mid(1);
        for (int p = 1; p < int(s->params.size()); ++p) {
            // A plain ? has no name and is skipped. n + 1 steps over the prefix character, so
            // prefixes are not compared; among names differing only in case the lowest position
            // wins.
            const char *n = sqlite3_bind_parameter_name(s->handle, p);
            if (n && *n && QString::fromUtf8(n + 1).compare(bare, Qt::CaseInsensitive) == 0)
                return p;
        }
        return 0;
    }
};

Query::Query(Database &db, const QString &sql) : d(std::make_unique<Impl>())
{
    d->conn = db.sharedConnection();
    d->s = d->conn->prepare(sql);
}

Query Query::fromUser(Database &db, const QString &sql)
{
    Query q;
    q.d = std::make_unique<Impl>();
    q.d->conn = db.sharedConnection();
    q.d->s = q.d->conn->prepare(sql, true);
    return q;
}

// SQLite answers this from the compiled statement, so it can be asked before the first step.
bool Query::isReadOnly() const
{
    return sqlite3_stmt_readonly(d->s->handle) != 0;
}

// The statement is handed back to the connection for recycling instead of being dropped with Impl.
// After a move d is null, hence the test.
Query::~Query()
{
    if (d && d->s)
        d->conn->recycle(std::move(d->s));
}

Query::Query(Query &&) noexcept = default;
// Written out because the default would destroy the old Impl without recycling its statement.
// Without the self-assignment test the query would give away the statement it is about to keep.
Query &Query::operator=(Query &&other) noexcept
{
    if (this != &other) {
        if (d && d->s)
            d->conn->recycle(std::move(d->s));
        d = std::move(other.d);
    }
    return *this;
}

Query &Query::bind(const QString &name, const QVariant &value)
{
    const int i = d->parameterIndex(name);
    if (i == 0)
        throw Error(QStringLiteral("Dotaz nemá parametr %1.").arg(name), d->s->sql);
    d->bindAt(i, value);
    return *this;
}

Query &Query::bind(int position, const QVariant &value)
{
    d->bindAt(position, value);
    return *this;
}

// Parameters missing from the map keep what they had, NULL if never bound. An unknown name throws,
// and the values bound before it stay bound.
Query &Query::bindAll(const QVariantMap &params)
{
    for (auto it = params.begin(); it != params.end(); ++it)
        bind(it.key(), it.value());
    return *this;
}

Query &Query::bindInteger(int position, qint64 value)
{
    d->bindTyped(position, value, bindStoredInteger,
                 [value](sqlite3_stmt *h, int p) { return sqlite3_bind_int64(h, p, value); });
    return *this;
}

Query &Query::bindNumber(int position, double value)
{
    d->bindTyped(position, value, bindStoredNumber,
                 [value](sqlite3_stmt *h, int p) { return sqlite3_bind_double(h, p, value); });
    return *this;
}

Query &Query::bindLogical(int position, bool value)
{
    d->bindTyped(position, value, bindStoredLogical,
                 [value](sqlite3_stmt *h, int p) { return sqlite3_bind_int64(h, p, value ? 1 : 0); });
    return *this;
}

Query &Query::bindText(int position, const QString &value)
{
    d->bindBuffered(position, value, bindStoredText, [&](sqlite3_stmt *h, int p) {
        return bindUtf8(h, p, value, d->s->buffers[size_t(p)]);
    });
    return *this;
}

Query &Query::bindDate(int position, const QDate &value)
{
    d->bindBuffered(position, value, bindStoredDate,
                 [&value](sqlite3_stmt *h, int p) { return bindValue(h, p, value); });
    return *this;
}

Query &Query::bindTime(int position, const QTime &value)
{
    d->bindBuffered(position, value, bindStoredTime,
                 [&value](sqlite3_stmt *h, int p) { return bindValue(h, p, value); });
    return *this;
}

Query &Query::bindStamp(int position, const QDateTime &value)
{
    d->bindBuffered(position, value, bindStoredStamp,
                 [&value](sqlite3_stmt *h, int p) { return bindValue(h, p, value); });
    return *this;
}

// paramField is called for its rewind and its range check; the field itself does not matter, since
// NULL needs no conversion.
Query &Query::bindNull(int position)
{
    d->paramField(position);
    d->check(sqlite3_bind_null(d->s->handle, position));
    return *this;
}

// Goes past the field's conversion on purpose: the text is bound as given whatever the type of the
// field.
Query &Query::bindTextAsIs(int position, const QString &value)
{
    d->paramField(position);
    d->check(bindUtf8(d->s->handle, position, value, d->s->buffers[size_t(position)]));
    return *this;
}

// Runs the statement to its end and leaves it reset, so it can be called repeatedly, with new
// binds in between or without. A read begun by next() is abandoned first.
void Query::exec()
{
    d->rewind();
    d->beforeFirstStep();
    d->stepped = true;
    int rc;
    // Rows are thrown away, but they have to be stepped through: a statement that returns rows is
    // complete only at SQLITE_DONE.
    while ((rc = sqlite3_step(d->s->handle)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        d->failStep(rc);
    d->afterDone();
    // An unreset statement could go on holding its read lock. afterDone has already saved the
    // counters by now.
    sqlite3_reset(d->s->handle);
    d->stepped = d->atEnd = d->hasRow = false;
}

bool Query::next()
{
    if (!d->stepped) {
        d->beforeFirstStep();
        d->stepped = true;
    }
    // Stepping again after SQLITE_DONE would run the statement from the beginning, so a finished
    // query keeps answering false until it is reset, bound again or executed.
    if (d->atEnd)
        return false;
    const int rc = sqlite3_step(d->s->handle);
    if (rc == SQLITE_ROW) {
        d->hasRow = true;
        return true;
    }
    // Set before the error test for the normal end; on an error failStep clears all three flags,
    // so a later next() begins a new run.
    d->hasRow = false;
    d->atEnd = true;
    if (rc != SQLITE_DONE)
        d->failStep(rc);
    d->afterDone();
    return false;
}

// No row or a column out of range gives an invalid QVariant, not an error. The column's field,
// where it has one, is passed on to the reading.
QVariant Query::value(int column) const
{
    if (!d->hasRow || column < 0 || column >= int(d->s->columns.size()))
        return {};
    return readColumn(d->s->handle, column, d->s->columns[size_t(column)]);
}

qint64 Query::integer(int column) const
{
    if (!d->hasRow)
        return 0;
    // One column call, then the value's own reads: the connection is used by one thread only.
    sqlite3_value *v = sqlite3_column_value(d->s->handle, column);
    // sqlite3_value_int64 would cut the fraction off. Rounding goes to the nearest whole number,
    // halves away from zero: 2.9 gives 3 and -2.5 gives -3.
    if (sqlite3_value_type(v) == SQLITE_FLOAT)
        return qint64(std::llround(sqlite3_value_double(v)));
    return sqlite3_value_int64(v);
}

double Query::number(int column) const
{
    return d->hasRow ? sqlite3_column_double(d->s->handle, column) : 0.0;
}

QString Query::text(int column) const
{
    if (!d->hasRow)
        return {};
    // The order matters: sqlite3_column_text may convert the value to UTF-8, and only then does
    // sqlite3_column_bytes give the length of that text. For NULL the pointer is null and the
    // length 0, which makes a null QString.
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(d->s->handle, column));
    return QString::fromUtf8(p, sqlite3_column_bytes(d->s->handle, column));
}

QDate Query::date(int column) const
{
    return d->hasRow ? readDate(d->s->handle, column) : QDate();
}

bool Query::isNull(int column) const
{
    return !d->hasRow || sqlite3_column_type(d->s->handle, column) == SQLITE_NULL;
}

QVariant Query::value(const QString &name) const
{
    if (const int i = column(name); i >= 0)
        return value(i);
    throw Error(QStringLiteral("Pole %1 v dotazu není.").arg(name), d->s->sql);
}

// Without a current row the record still has all the names, each with an invalid value.
Record Query::record() const
{
    QStringList names;
    QVariantList values;
    const int n = columnCount();
    names.reserve(n);
    values.reserve(n);
    for (int i = 0; i < n; ++i) {
        names << columnName(i);
        values << value(i);
    }
    return Record(names, values);
}

// The columns are known once the statement is prepared, so this and columnName() work before the
// first step, even for a query that returns no rows.
int Query::columnCount() const
{
    return int(d->s->columns.size());
}

QString Query::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(d->s->handle, column));
}

// Letter case is ignored. When two columns share a name the first one is returned, so the second
// can be read only by its number.
int Query::column(const QString &name) const
{
    for (int i = 0; i < int(d->s->columns.size()); ++i)
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Query::parameter(const QString &name) const
{
    return d->parameterIndex(name);
}

const FieldDef *Query::columnField(int column) const
{
    if (column < 0 || column >= int(d->s->columns.size()))
        return nullptr;
    return d->s->columns[size_t(column)];
}

// As saved at the end of the last completed run, 0 before the first; other statements run since on
// the connection do not change it.
qint64 Query::lastInsertId() const
{
    return d->lastId;
}

int Query::changes() const
{
    return d->changes;
}

void Query::reset()
{
    d->rewind();
}

// ---- Transaction

Transaction::Transaction(Database &db) : m_db(&db)
{
    auto conn = db.sharedConnection();
    // Keeps the connection alive until the destructor, which may still have to roll back on it.
    m_keep = conn;
    // Only the outermost transaction is a real one; those inside it become savepoints named by
    // depth, so the first nested one, at depth 1, is zv_sp1.
    if (conn->depth == 0) {
        conn->checkReplaced();
        // IMMEDIATE takes the write lock at once, so the transaction cannot start by reading and
        // then be refused at its first write.
        conn->runKept(conn->beginStmt, "BEGIN IMMEDIATE");
        ++conn->txnEpoch;
        conn->txnSteps = 0;
        // The starting value of a running total, against which the changes made in this
        // transaction can be counted.
        conn->txnChanges = sqlite3_total_changes64(conn->handle);
    } else {
        m_savepoint = QStringLiteral("zv_sp%1").arg(conn->depth);
        conn->run(QStringLiteral("SAVEPOINT ") + m_savepoint);
    }
    // Raised last: if BEGIN or SAVEPOINT throws, the destructor does not run and the depth must
    // not have moved.
    ++conn->depth;
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    auto *conn = static_cast<Database::Connection *>(m_keep.get());
    if (m_savepoint.isEmpty()) {
        // After some errors SQLite rolls back by itself and returns to autocommit; a ROLLBACK
        // would then only fail. Results are ignored here because a destructor must not throw.
        if (!sqlite3_get_autocommit(conn->handle))
            sqlite3_exec(conn->handle, "ROLLBACK", nullptr, nullptr, nullptr);
        conn->touched.clear();
        conn->releaseTransactionLocks();
    } else {
        const QByteArray sp = m_savepoint.toUtf8();
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to follow.
        sqlite3_exec(conn->handle, ("ROLLBACK TO " + sp + "; RELEASE " + sp).constData(), nullptr, nullptr, nullptr);
    }
    --conn->depth;
}

// Releasing an inner savepoint only hands its changes to the transaction around it, which can
// still roll them back. In the outermost one the stamps come before COMMIT and the locks are let
// go after it. A second call does nothing.
void Transaction::commit()
{
    if (m_done)
        return;
    auto *conn = static_cast<Database::Connection *>(m_keep.get());
    if (m_savepoint.isEmpty()) {
        conn->checkReplaced(); // the destructor then rolls back
        conn->stampTouched();
        conn->runKept(conn->commitStmt, "COMMIT");
        conn->releaseTransactionLocks();
    } else {
        conn->run(QStringLiteral("RELEASE ") + m_savepoint);
    }
    // Reached only when nothing threw; otherwise m_done stays false and the destructor rolls back
    // and lowers the depth.
    m_done = true;
    --conn->depth;
}

} // namespace db
