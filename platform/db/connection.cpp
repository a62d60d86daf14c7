// A connection's statements and catalogue: preparing and caching, failures, write stamps.
#include "platform/db/engine.h"
#include "platform/io/clock.h"

#include <QDir>
#include <QFileInfo>

namespace db {

namespace {

// Turns SQL text into ready statements for one SQLite connection, keeps the catalogue of tables
// and fields they are matched with, and records which tables were written. prepare() compares the
// schema version, then takes a statement from the cache or compiles one while authorize() collects
// the tables it touches; recycle() takes it back. A schema change raises `generation`, after which
// the catalogue is read again and a statement's links to field definitions are renewed at its next
// prepare(). fail() turns result codes into thrown Czech messages. markWritten() gathers table
// names, and stampTouched() writes their time, at once when no transaction is open.
bool isInternal(const QString &table)
{
    // Compared without case, as SQLite compares table names. The prefixes cover the layer's own
    // catalogue (_zorvat_tables, _zorvat_fields, _zorvat_indexes) and SQLite's tables such as
    // sqlite_master.
    return table.startsWith(QLatin1String("_zorvat"), Qt::CaseInsensitive)
           || table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}


// The first word of a statement after blanks and comments, in upper case.
QString firstKeyword(const QString &sql)
{
    int i = 0;
    const int n = int(sql.size());
    while (i < n) {
        if (sql.at(i).isSpace())
            ++i;
        else if (sql.mid(i, 2) == QLatin1String("--"))
            i = sql.indexOf(QLatin1Char('\n'), i) < 0 ? n : int(sql.indexOf(QLatin1Char('\n'), i));
        else if (sql.mid(i, 2) == QLatin1String("/*"))
            i = sql.indexOf(QLatin1String("*/"), i + 2) < 0 ? n : int(sql.indexOf(QLatin1String("*/"), i + 2)) + 2;
        else
            break;
    }
    int j = i;
    while (j < n && sql.at(j).isLetter())
        ++j;
    return sql.mid(i, j - i).toUpper();
}

} // namespace

// The callback SQLite asks about each access while it compiles a statement. It does two jobs:
// under `guarded` it refuses what a user's statement may not do, and while prepare() has lent it
// the two lists it notes the tables read and written. It sees names as SQLite resolved them, so no
// SQL has to be parsed for this.
int authorize(void *arg, int action, const char *a1, const char *, const char *dbName, const char *)
{
    auto *conn = static_cast<Database::Connection *>(arg);
    const bool mainDb = !dbName || qstrcmp(dbName, "main") == 0;
    if (conn->guarded) {
        const bool rows = action == SQLITE_READ || action == SQLITE_INSERT || action == SQLITE_UPDATE
                          || action == SQLITE_DELETE;
        const bool allowed = rows ? a1 && mainDb && !isInternal(QString::fromUtf8(a1))
                                  : action == SQLITE_SELECT || action == SQLITE_FUNCTION || action == SQLITE_RECURSIVE;
        if (!allowed) {
            // The denial makes the compile fail with a general error; the flag lets prepare() tell
            // it from faulty SQL and give its own message.
            conn->refused = true;
            return SQLITE_DENY;
        }
    }
    // prepare() sets and clears `authWrites` and `authReads` together, so testing one covers both.
    if (!conn->authWrites || !a1)
        return SQLITE_OK;
    const QString table = QString::fromUtf8(a1);
    if (isInternal(table))
        return SQLITE_OK;
    // Tables of the main database are noted by bare name, those of an attached one as
    // "alias.table". The dot is what later keeps attached tables out of the write stamps.
    const QString name = mainDb ? table : QString::fromUtf8(dbName) + QLatin1Char('.') + table;
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        if (!conn->authWrites->contains(name, Qt::CaseInsensitive))
            conn->authWrites->append(name);
        break;
    case SQLITE_READ:
        if (!conn->authReads->contains(name, Qt::CaseInsensitive))
            conn->authReads->append(name);
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

QString lockedMessage(const QString &table)
{
    return QStringLiteral("Tabulku %1 právě používá jiný program.").arg(table);
}

// The object owns its handle. SQLite refuses to close a connection that still has unfinalized
// statements, so cached ones must be gone before sqlite3_close().
Stmt::~Stmt()
{
    if (handle)
        sqlite3_finalize(handle);
}

QString Database::Connection::errorText() const
{
    return QString::fromUtf8(sqlite3_errmsg(handle));
}

// Each branch throws, so callers count on not coming back from here. `table` may be empty when the
// failing statement belongs to no single table; the messages for a lock, for writing and for a
// general failure then name the folder instead.
void Database::Connection::fail(int rc, const QString &table, const QString &field) const
{
    // Read before anything else, as SQLite keeps only the message of the latest call on the
    // handle.
    const QString detail = errorText();
    const QString where = table.isEmpty() ? QStringLiteral("ve složce %1").arg(QDir::toNativeSeparators(folder))
                                          : table;
    // The low byte is the primary code, the higher bits tell its kind: SQLITE_CONSTRAINT_NOTNULL
    // is 1299, and 1299 & 0xff = 19 = SQLITE_CONSTRAINT. The constraint branch compares the whole
    // `rc` to tell an empty field from a duplicate key.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: {
        const QString program = programOf(walWriter(file));
        if (!table.isEmpty())
            throw Error(program.isEmpty() ? lockedMessage(table)
                                          : QStringLiteral("Tabulku %1 právě používá program %2.").arg(table, program),
                        detail);
        if (!program.isEmpty())
            throw Error(QStringLiteral("Tabulky ve složce %1 právě používá program %2.")
                            .arg(QDir::toNativeSeparators(folder), program), detail);
        throw Error(QStringLiteral("Tabulky ve složce %1 právě používá jiný program.")
                        .arg(QDir::toNativeSeparators(folder)), detail);
    }
    case SQLITE_CONSTRAINT: {
        if (rc == SQLITE_CONSTRAINT_NOTNULL) {
            QString f = field;
            // SQLite names the column itself: "NOT NULL constraint failed: Osoby.Jmeno" gives
            // "Jmeno", which takes precedence over the `field` passed in.
            const QRegularExpression re(QStringLiteral("failed: [^.]*\\.(\\S+)"));
            const auto m = re.match(detail);
            if (m.hasMatch())
                f = m.captured(1);
            throw Error(QStringLiteral("Pole %1 tabulky %2 musí být vyplněno.").arg(f, table), detail);
        }
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw Error(QStringLiteral("V tabulce %1 už je záznam se stejným klíčem.").arg(table), detail);
        throw Error(QStringLiteral("Záznam tabulky %1 nesplňuje podmínky tabulky.").arg(table), detail);
    }
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        throw Error(QStringLiteral("Do tabulek %1 nelze zapisovat.").arg(where), detail);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        throw Error(QStringLiteral("Soubor %1 ve složce %2 je poškozený.")
                        .arg(Database::fileName(), QDir::toNativeSeparators(folder)), detail);
    case SQLITE_INTERRUPT:
        throw Error(QStringLiteral("Dotaz byl přerušen."), detail);
    case SQLITE_FULL:
        throw Error(QStringLiteral("Na disku není místo pro zápis tabulky %1.").arg(where), detail);
    default:
        throw Error(table.isEmpty() ? QStringLiteral("Příkaz nad tabulkami %1 se nepodařil.").arg(where)
                                    : QStringLiteral("Příkaz nad tabulkou %1 se nepodařil.").arg(table),
                    detail);
    }
}

void Database::Connection::run(const QString &sql)
{
    ++txnSteps;
    char *err = nullptr;
    const int rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (err)
        sqlite3_free(err);
    if (rc != SQLITE_OK)
        fail(rc, {});
}

// Runs a statement that the caller keeps between calls: the first call compiles it into `stmt`,
// later ones only step it. Rows it returns are dropped. After a failed compile `stmt` is null
// again, so the next call compiles anew.
void Database::Connection::runKept(sqlite3_stmt *&stmt, const char *sql)
{
    if (!stmt && sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        stmt = nullptr;
        fail(sqlite3_errcode(handle), {});
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    // Reset before the result is looked at, since fail() throws: a statement left in the middle
    // would hold its lock and could not be stepped afresh next time. The reset keeps the error
    // message of the failed step.
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        fail(rc, {});
}

// Hands out a compiled statement with its tables listed and its columns and parameters linked to
// field definitions. The caller owns it and gives it back through recycle(), or just lets it be
// destroyed. `user` marks SQL typed in the table browser, which is compiled under the guard of
// authorize().
std::unique_ptr<Stmt> Database::Connection::prepare(const QString &sql, bool user)
{
    if (gone)
        checkReplaced();
    // Before the cache is used, so that `generation` already counts a schema change made by
    // another connection and the links below are renewed in this same call.
    checkSchema();
    std::unique_ptr<Stmt> s;
    // The engine asks no authorizer about VACUUM, which may also write another file.
    if (user && firstKeyword(sql) == QLatin1String("VACUUM"))
        throw Error(QStringLiteral("Tento příkaz nelze v prohlížeči tabulek provést."), sql);
    // A user's statement is not looked up in the cache: the guard works only during compiling, and
    // a cached one may have been compiled without it.
    auto it = user ? cache.end() : cache.find(sql);
    if (it != cache.end() && !it->second.empty()) {
        // Taken out of the cache, not shared: two queries with the same text running at once each
        // have their own handle, bindings and position.
        s = std::move(it->second.back());
        it->second.pop_back();
    } else {
        s = std::make_unique<Stmt>();
        s->sql = sql;
        const QByteArray text = sql.toUtf8();
        for (int attempt = 0;; ++attempt) {
            // Lent to authorize() for this one compile and taken back right after it. Left set,
            // they would collect the tables of unrelated statements and could point into a Stmt
            // already destroyed.
            authWrites = &s->writes;
            authReads = &s->reads;
            const char *tail = nullptr;
            guarded = user;
            refused = false;
            const int rc = sqlite3_prepare_v3(handle, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                              &s->handle, &tail);
            guarded = false;
            authWrites = nullptr;
            authReads = nullptr;
            if (refused)
                throw Error(QStringLiteral("Tento příkaz nelze v prohlížeči tabulek provést."), sql);
            // While `pending`, a statement that only reads may stay as it is, but one that writes
            // is finalized before materialize() and compiled again after it. The lists are emptied
            // because the second compile fills them anew.
            if (rc == SQLITE_OK && pending && s->handle && !sqlite3_stmt_readonly(s->handle)) {
                sqlite3_finalize(s->handle);
                s->handle = nullptr;
                s->writes.clear();
                s->reads.clear();
                materialize();
                // Cancels the loop's increment, so this retry does not use up attempt 0, the only
                // one at which a missing folder is attached.
                --attempt;
                continue;
            }
            if (rc == SQLITE_OK) {
                // `tail` points behind the first statement. "SELECT 1;" leaves nothing and "SELECT
                // 1; ;" leaves a lone semicolon, both accepted; "SELECT 1; SELECT 2" leaves a
                // second statement, which SQLite would otherwise silently not run.
                if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";")
                    throw Error(QStringLiteral("Dotaz smí obsahovat jen jeden příkaz."), sql);
                // SQLite reports success but gives no handle for text made only of blanks and
                // comments.
                if (!s->handle)
                    throw Error(QStringLiteral("Dotaz neobsahuje žádný příkaz."), sql);
                break;
            }
            const QString msg = errorText();
            // The optional first group is the alias: "no such table: mzdy.Osoby" gives "mzdy" and
            // "Osoby", while "no such table: Osoby" leaves it empty.
            static const QRegularExpression noTable(QStringLiteral("^no such table: (?:(\\w+)\\.)?(.+)$"));
            static const QRegularExpression noColumn(QStringLiteral("^no such column: (.+)$"));
            auto m = noTable.match(msg);
            if (m.hasMatch()) {
                const QString alias = m.captured(1).toLower();
                // Folders known in `aliases` are attached only when a statement first needs them;
                // then the same text is compiled again. A user's statement does not cause an
                // attach.
                if (!user && attempt == 0 && !alias.isEmpty() && aliases.contains(alias) && !attached.contains(alias)) {
                    Database::attachTo(*this, alias, aliases.value(alias));
                    continue;
                }
                throw Error(QStringLiteral("Tabulka %1 neexistuje.").arg(m.captured(2)), msg + QLatin1String(": ") + sql);
            }
            m = noColumn.match(msg);
            if (m.hasMatch())
                throw Error(QStringLiteral("Pole %1 neexistuje.").arg(m.captured(1)), msg + QLatin1String(": ") + sql);
            // A lock or a damaged file says nothing about the SQL, so fail() words these; what
            // remains is reported as a faulty statement.
            if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED || (rc & 0xff) == SQLITE_NOTADB
                || (rc & 0xff) == SQLITE_CORRUPT)
                fail(rc, {});
            throw Error(QStringLiteral("Chybný příkaz SQL."), msg + QLatin1String(": ") + sql);
        }
        // Lower-case names of the main database's tables, prepared once so that markWritten() need
        // not convert them at each run of the statement.
        for (const QString &t : std::as_const(s->writes))
            if (!t.contains(QLatin1Char('.')))
                s->writesLower.append(t.toLower());
        s->firstTable = !s->writes.isEmpty() ? s->writes.first() : (!s->reads.isEmpty() ? s->reads.first() : QString());
    }
    // Renews the links to field definitions, for a cached statement only when the catalogue has
    // changed since they were made. For "SELECT Jmeno, Plat*12 FROM Osoby" the first column gets
    // the definition of Jmeno and the second stays null.
    if (s->generation != generation) {
        s->columns.assign(size_t(sqlite3_column_count(s->handle)), nullptr);
        for (int i = 0; i < int(s->columns.size()); ++i) {
            const char *dbn = sqlite3_column_database_name(s->handle, i);
            const char *tbl = sqlite3_column_table_name(s->handle, i);
            const char *col = sqlite3_column_origin_name(s->handle, i);
            // A computed column has no table or column of origin, so its entry stays null.
            if (!tbl || !col)
                continue;
            QString table = QString::fromUtf8(tbl);
            if (dbn && qstrcmp(dbn, "main") != 0)
                table = QString::fromUtf8(dbn) + QLatin1Char('.') + table;
            if (const TableDef *def = find(table))
                s->columns[size_t(i)] = def->field(QString::fromUtf8(col));
        }
        // One more than the count, because SQLite numbers parameters from 1; entry 0 is unused.
        s->params.assign(size_t(sqlite3_bind_parameter_count(s->handle)) + 1, nullptr);
        s->buffers.resize(s->params.size());
        if (!s->writes.isEmpty()) {
            if (const TableDef *def = find(s->writes.first())) {
                for (int i = 1; i < int(s->params.size()); ++i) {
                    const char *n = sqlite3_bind_parameter_name(s->handle, i);
                    // The name comes with its prefix, so ":Plat" is looked up as the field Plat of
                    // the first written table. A bare "?" has no name and "?1" starts with a
                    // question mark; both are left to positionalTargets().
                    if (n && *n && *n != '?')
                        s->params[size_t(i)] = def->field(QString::fromUtf8(n + 1));
                }
                positionalTargets(s->sql, *def, s->params);
            }
        }
        s->generation = generation;
    }
    return s;
}

// Takes a statement back for the next prepare() of the same text. At most four are kept per text;
// a fifth is destroyed on return along with its handle.
void Database::Connection::recycle(std::unique_ptr<Stmt> stmt)
{
    if (!stmt || !stmt->handle)
        return;
    // The reset ends the read or write the statement may still hold open; clearing the bindings
    // keeps this run's values from reaching the next one, as a reset alone leaves them bound.
    sqlite3_reset(stmt->handle);
    sqlite3_clear_bindings(stmt->handle);
    auto &list = cache[stmt->sql];
    if (list.size() < 4)
        list.push_back(std::move(stmt));
}

// Only marks things as out of date: the catalogue is read again by the next ensureCatalogue(), the
// statements' links by their next prepare().
void Database::Connection::invalidate()
{
    catalogueLoaded = false;
    ++generation;
}

// SQLite raises schema_version whenever a table or index is created, changed or dropped, by
// whichever connection, while changes of rows leave it alone. Comparing it is therefore enough to
// know whether the catalogue still holds.
void Database::Connection::checkSchema()
{
    // Another connection may have created the file since: read it from then on.
    if (pending && QFileInfo::exists(file))
        materialize();
    if (!schemaStmt
        && sqlite3_prepare_v3(handle, "PRAGMA schema_version", -1, SQLITE_PREPARE_PERSISTENT, &schemaStmt, nullptr)
               != SQLITE_OK) {
        schemaStmt = nullptr;
        return;
    }
    // If the version cannot be read, `v` stays -1, which differs from a version read before, so
    // the catalogue is reloaded rather than trusted.
    int v = -1;
    if (sqlite3_step(schemaStmt) == SQLITE_ROW)
        v = sqlite3_column_int(schemaStmt, 0);
    // Without the reset the kept statement would hold its read transaction open between calls.
    sqlite3_reset(schemaStmt);
    if (v != schemaVersion) {
        schemaVersion = v;
        invalidate();
    }
}

// Builds the catalogue aside in `cat` and puts it in place at the end, so a failure while listing
// the tables leaves the old one untouched. Where the layer's own tables do not exist the catalogue
// ends up empty, and find() then reads tables one at a time.
void Database::Connection::ensureCatalogue()
{
    if (catalogueLoaded)
        return;
    std::map<QString, std::shared_ptr<TableDef>> cat;
    sqlite3_stmt *st = nullptr;
    QSet<QString> present;
    if (sqlite3_prepare_v2(handle, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr) != SQLITE_OK)
        fail(sqlite3_errcode(handle), {});
    while (sqlite3_step(st) == SQLITE_ROW)
        present.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))).toLower());
    sqlite3_finalize(st);
    if (present.contains(QStringLiteral("_zorvat_tables"))) {
        sqlite3_prepare_v2(handle, "SELECT name FROM _zorvat_tables", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            // A table listed in the catalogue but no longer in the database, say dropped by plain
            // SQL, is left out; its fields and indexes are then skipped below, as their lookup in
            // `cat` fails.
            if (!present.contains(name.toLower()))
                continue;
            auto def = std::make_shared<TableDef>();
            def->name = name;
            cat[name.toLower()] = def;
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(handle, "SELECT tbl, name, type, size, required FROM _zorvat_fields ORDER BY tbl, pos", -1,
                           &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto it = cat.find(readColumn(st, 0, nullptr).toString().toLower());
            if (it == cat.end())
                continue;
            FieldDef f;
            f.name = readColumn(st, 1, nullptr).toString();
            f.type = typeFromName(readColumn(st, 2, nullptr).toString());
            f.size = sqlite3_column_int(st, 3);
            f.required = sqlite3_column_int(st, 4) != 0;
            it->second->fields.push_back(f);
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(handle, "SELECT tbl, name, fields, flags FROM _zorvat_indexes ORDER BY tbl, pos", -1, &st,
                           nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto it = cat.find(readColumn(st, 0, nullptr).toString().toLower());
            if (it == cat.end())
                continue;
            IndexDef i;
            i.name = readColumn(st, 1, nullptr).toString();
            // The fields of an index are stored as one text: "Rok;Mesic" gives two, in that order.
            i.fields = readColumn(st, 2, nullptr).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
            const int flags = sqlite3_column_int(st, 3);
            // One bit for each property: 3 = 1 + 2 is a primary unique index, 10 = 2 + 8 a unique
            // descending one.
            i.primary = flags & 1;
            i.unique = flags & 2;
            i.caseInsensitive = flags & 4;
            i.descending = flags & 8;
            it->second->indexes.push_back(i);
        }
        sqlite3_finalize(st);
    }
    // Cached statements may still point into the old definitions.
    for (auto &entry : catalogue)
        retired.push_back(entry.second);
    catalogue = std::move(cat);
    catalogueLoaded = true;
}

std::shared_ptr<TableDef> Database::Connection::loadUncatalogued(const QString &table)
{
    // A table made by plain SQL (the table browser allows it): types from the declarations.
    auto def = std::make_shared<TableDef>();
    sqlite3_stmt *st = nullptr;
    const QString schema = table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 0, 0) : QString();
    const QString plain = table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 1) : table;
    // The name is matched without case and read back, so the definition carries the spelling the
    // table was created with.
    const QString sql = QStringLiteral("SELECT name FROM %1sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE")
                            .arg(schema.isEmpty() ? QString() : quoteId(schema) + QLatin1Char('.'));
    if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        return nullptr;
    bindValue(st, 1, plain);
    if (sqlite3_step(st) != SQLITE_ROW) {
        sqlite3_finalize(st);
        return nullptr;
    }
    def->name = readColumn(st, 0, nullptr).toString();
    sqlite3_finalize(st);
    const QString info = QStringLiteral("PRAGMA %1table_info(%2)")
                             .arg(schema.isEmpty() ? QString() : quoteId(schema) + QLatin1Char('.'), quoteId(def->name));
    sqlite3_prepare_v2(handle, info.toUtf8().constData(), -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        FieldDef f;
        f.name = readColumn(st, 1, nullptr).toString();
        const QString decl = readColumn(st, 2, nullptr).toString().toUpper();
        // Tested in this order, by a part of the declared type: "INTEGER" becomes Long,
        // "NUMERIC(10,2)" Number, "VARCHAR(20)" Memo. A column declared without a type is left out
        // of the definition. Sizes and the required mark are not read here.
        if (decl.contains(QLatin1String("INT")))
            f.type = FieldType::Long;
        else if (decl.contains(QLatin1String("REAL")) || decl.contains(QLatin1String("FLOA"))
                 || decl.contains(QLatin1String("DOUB")) || decl.contains(QLatin1String("NUM")))
            f.type = FieldType::Number;
        else if (decl.contains(QLatin1String("BLOB")))
            f.type = FieldType::Blob;
        else if (decl.isEmpty())
            continue;
        else
            f.type = FieldType::Memo;
        def->fields.push_back(f);
    }
    sqlite3_finalize(st);
    if (!schema.isEmpty())
        def->name = schema + QLatin1Char('.') + def->name;
    return def;
}

static std::shared_ptr<TableDef> attachedDef(Database::Connection &conn, const QString &alias, const QString &table)
{
    // Another folder's catalogue, read through the attachment.
    sqlite3_stmt *st = nullptr;
    auto def = std::make_shared<TableDef>();
    const QString q = quoteId(alias);
    QString sql = QStringLiteral("SELECT name, type, size, required FROM %1._zorvat_fields WHERE tbl=?1 ORDER BY pos").arg(q);
    // The compile fails when the attached folder has no _zorvat_fields; its declarations are then
    // read instead, as they are below when the catalogue has no fields for the table. Indexes are
    // not loaded for an attached table.
    if (sqlite3_prepare_v2(conn.handle, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        return conn.loadUncatalogued(alias + QLatin1Char('.') + table);
    bindValue(st, 1, table);
    while (sqlite3_step(st) == SQLITE_ROW) {
        FieldDef f;
        f.name = readColumn(st, 0, nullptr).toString();
        f.type = typeFromName(readColumn(st, 1, nullptr).toString());
        f.size = sqlite3_column_int(st, 2);
        f.required = sqlite3_column_int(st, 3) != 0;
        def->fields.push_back(f);
    }
    sqlite3_finalize(st);
    if (def->fields.empty())
        return conn.loadUncatalogued(alias + QLatin1Char('.') + table);
    def->name = alias + QLatin1Char('.') + table;
    return def;
}

// Null when the table does not exist, when its alias is not attached, or for an internal table
// outside the catalogue. The definition belongs to the connection; after a reload the old one
// moves to `retired`, so a pointer handed out earlier does not dangle.
const TableDef *Database::Connection::find(const QString &table)
{
    ensureCatalogue();
    const QString key = Database::tableName(table).toLower();
    auto it = catalogue.find(key);
    if (it != catalogue.end())
        return it->second.get();
    std::shared_ptr<TableDef> def;
    if (key.contains(QLatin1Char('.'))) {
        const QString alias = key.section(QLatin1Char('.'), 0, 0);
        // "main.Osoby" and "Osoby" are the same table, so the prefix is dropped and both share one
        // definition.
        if (alias == QLatin1String("main"))
            return find(key.section(QLatin1Char('.'), 1));
        if (attached.contains(alias))
            def = attachedDef(*this, alias, Database::tableName(table).section(QLatin1Char('.'), 1));
    } else if (!isInternal(key)) {
        def = loadUncatalogued(Database::tableName(table));
    }
    if (!def)
        return nullptr;
    // Kept until the next reload, so the declarations are read once. A miss is not kept, and the
    // next call looks again.
    catalogue[key] = def;
    return def.get();
}

const TableDef &Database::Connection::require(const QString &table)
{
    if (const TableDef *def = find(table))
        return *def;
    throw Error(QStringLiteral("Tabulka %1 neexistuje ve složce %2.")
                    .arg(Database::tableName(table), QDir::toNativeSeparators(folder)));
}

// Names with a dot belong to an attached folder and are passed over, as the stamp goes only to the
// main database's _zorvat_tables.
void Database::Connection::markWritten(const QStringList &tables)
{
    for (const QString &t : tables)
        if (!t.contains(QLatin1Char('.')))
            touched.insert(t.toLower());
    if (depth == 0 && !touched.isEmpty())
        stampTouched();
}

void Database::Connection::markWritten(Stmt &stmt)
{
    // Inside a transaction the stamp is written once at commit, so once per statement is enough.
    if (depth > 0 && stmt.markedEpoch == txnEpoch)
        return;
    for (const QString &t : std::as_const(stmt.writesLower))
        touched.insert(t);
    // Remembers the transaction in which this statement's tables were already noted, which makes
    // its repeated runs there, such as a long series of inserts, leave at the test above.
    stmt.markedEpoch = txnEpoch;
    if (depth == 0 && !touched.isEmpty())
        stampTouched();
}

// Gives all touched tables the same time, taken once. `IS NOT` also counts a missing stamp as
// different, where `<>` would yield NULL and never write the first one. `touched` is empty on each
// way out, so names do not carry over into a later stamp.
void Database::Connection::stampTouched()
{
    if (touched.isEmpty())
        return;
    char now[io::Clock::kStampLength];
    io::Clock::stamp(now);
    // The catalogue table appears with the first table made through the layer. A stamp equal to
    // the stored one (commits within one millisecond) leaves its page alone.
    if (!stampStmt
        && sqlite3_prepare_v3(handle, "UPDATE _zorvat_tables SET written=?1 WHERE name=?2 AND written IS NOT ?1", -1,
                              SQLITE_PREPARE_PERSISTENT, &stampStmt, nullptr)
               != SQLITE_OK) {
        // Without the catalogue table there is nothing to stamp. The null handle makes the next
        // call try again, by which time the table may exist.
        stampStmt = nullptr;
        touched.clear();
        return;
    }
    sqlite3_stmt *st = stampStmt;
    for (const QString &t : std::as_const(touched)) {
        // Bound without a copy, which is allowed as `now` outlives the loop; the name is copied,
        // since `n` ends with each round.
        sqlite3_bind_text(st, 1, now, int(sizeof now), SQLITE_STATIC);
        const QByteArray n = t.toUtf8();
        sqlite3_bind_text(st, 2, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            // The kept statement outlives this call, while its first binding points at the local
            // `now`, so it is cleared before leaving, here as after the loop.
            sqlite3_clear_bindings(st);
            touched.clear();
            fail(rc, t);
        }
    }
    sqlite3_clear_bindings(st);
    touched.clear();
}

} // namespace db
