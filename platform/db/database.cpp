// Operations on a folder's tables by name: the old engine's file-level questions.
#include "platform/db/engine.h"
#include "platform/io/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace db {

namespace {

// Fixed width with the largest unit first, so comparing stamps as text also compares them in time;
// max(written) depends on that. Writing and parsing must share this format.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");

// Several field types share one SQL type, for example Short, Long and Logical are all INTEGER, so
// the declaration alone can't give the field type back. That is why the type name is also saved in
// _zorvat_fields.
QString columnDecl(const FieldDef &f, bool rowidKey)
{
    QString d = quoteId(f.name) + QLatin1Char(' ');
    switch (f.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        d += QLatin1String("TEXT COLLATE CZECH");
        break;
    case FieldType::AutoInc:
        // SQLite allows one primary key per table and accepts AUTOINCREMENT on an INTEGER PRIMARY
        // KEY alone, so a second AutoInc field becomes a plain INTEGER.
        d += rowidKey ? QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT") : QLatin1String("INTEGER");
        break;
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Logical:
        d += QLatin1String("INTEGER");
        break;
    case FieldType::Number:
    case FieldType::Money:
        d += QLatin1String("REAL");
        break;
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::Timestamp:
        d += QLatin1String("TEXT");
        break;
    case FieldType::Blob:
        d += QLatin1String("BLOB");
        break;
    }
    return d;
}

// The AutoInc field that is SQLite's rowid (the first one), or nullptr.
const FieldDef *rowidField(const TableDef &def)
{
    // The result points into def.fields. createTable compares it with field addresses, so it must
    // be given the same def object it loops over.
    for (const FieldDef &f : def.fields)
        if (f.type == FieldType::AutoInc)
            return &f;
    return nullptr;
}

// Index names share one namespace within an SQLite database, so two tables could not both have an
// index of the same bare name. Since the table's name is part of the result, renaming a table
// means creating its indexes again.
QString sqlIndexName(const QString &table, const QString &index)
{
    return table + QStringLiteral("::") + index;
}

// These bits are stored in the catalogue, so existing values must keep their meaning. A unique
// descending index is saved as 2 | 8 = 10.
int indexFlags(const IndexDef &i)
{
    return (i.primary ? 1 : 0) | (i.unique ? 2 : 0) | (i.caseInsensitive ? 4 : 0) | (i.descending ? 8 : 0);
}

// The two prefixes belong to the catalogue tables and to SQLite, and tables() hides names that
// start with them. The second argument is the Czech noun put into the error message.
void validateName(const QString &name, const QString &what)
{
    if (name.isEmpty() || name.contains(QLatin1Char('.')) || name.contains(QLatin1Char('"'))
        || name.startsWith(QLatin1String("_zorvat"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        throw Error(QStringLiteral("Neplatný název %1: „%2“.").arg(what, name));
}

// Values are bound by position, the first to ?1, so SQL that repeats ?1 still takes one value for
// it. A returned row counts as success, and on failure the statement is reset before the error is
// reported.
void execBound(Database::Connection &conn, const QString &sql, const QVariantList &values, const QString &table)
{
    std::unique_ptr<Stmt> s = conn.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        bindValue(s->handle, i + 1, values.at(i));
    const int rc = sqlite3_step(s->handle);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        sqlite3_reset(s->handle);
        conn.fail(rc, table);
    }
    conn.recycle(std::move(s));
}

} // namespace

bool Database::tableExists(const QString &name) const
{
    m_conn->checkSchema();
    return m_conn->find(name) != nullptr;
}

QStringList Database::tables() const
{
    QStringList out;
    sqlite3_stmt *st = nullptr;
    // An unqualified sqlite_master covers the main database, so tables of attached folders are not
    // listed.
    if (sqlite3_prepare_v2(m_conn->handle, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr)
        != SQLITE_OK)
        m_conn->fail(sqlite3_errcode(m_conn->handle), {});
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString n = readColumn(st, 0, nullptr).toString();
        // Skips the catalogue as well as SQLite's own tables, such as the sqlite_sequence that
        // AUTOINCREMENT brings.
        if (!n.startsWith(QLatin1String("_zorvat"), Qt::CaseInsensitive)
            && !n.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            out.append(n);
    }
    sqlite3_finalize(st);
    out.sort(Qt::CaseInsensitive);
    return out;
}

// Creates the SQL indexes and their catalogue rows for a table that m_conn can already look up.
// Callers call invalidate() before this when they have just changed the table, and again
// afterwards so that the new indexes are seen. It opens no transaction itself; the callers hold
// one.
void Database::createIndexes(const QString &table, const std::vector<IndexDef> &indexes)
{
    const TableDef &def = m_conn->require(table);
    const FieldDef *rowid = rowidField(def);
    for (const IndexDef &i : indexes) {
        validateName(i.name, QStringLiteral("indexu"));
        if (i.fields.isEmpty())
            throw Error(QStringLiteral("Index %1 tabulky %2 nemá pole.").arg(i.name, def.name));
        QStringList cols;
        for (const QString &f : i.fields) {
            // The lookup trims the given name, and the SQL and the catalogue then use the table's
            // own spelling of the field.
            const FieldDef *fd = def.field(f.trimmed());
            if (!fd)
                throw Error(QStringLiteral("Index %1: tabulka %2 nemá pole %3.").arg(i.name, def.name, f.trimmed()));
            cols << quoteId(fd->name) + (i.descending ? QLatin1String(" DESC") : QLatin1String(""));
        }
        QString sqlname;
        // A primary index on just the rowid field needs no SQL index, because INTEGER PRIMARY KEY
        // already is the table's key. It still gets a catalogue row, with an empty sqlname.
        const bool onRowid = i.primary && i.fields.size() == 1 && rowid
                             && rowid->name.compare(i.fields.first().trimmed(), Qt::CaseInsensitive) == 0;
        if (!onRowid) {
            sqlname = sqlIndexName(def.name, i.name);
            // A primary index on other fields becomes a UNIQUE index, since columnDecl declares a
            // primary key for the rowid field alone.
            m_conn->run(QStringLiteral("CREATE %1INDEX %2 ON %3(%4)")
                            .arg(i.unique || i.primary ? QStringLiteral("UNIQUE ") : QString(), quoteId(sqlname),
                                 quoteId(def.name), cols.join(QLatin1Char(','))));
        }
        QStringList names;
        for (const QString &f : i.fields)
            names << def.field(f.trimmed())->name;
        // The subquery puts the index after the table's existing ones: with no rows coalesce gives
        // 0 and the position is 1, with a highest position of 3 it is 4.
        execBound(*m_conn,
                  QStringLiteral("INSERT INTO _zorvat_indexes(tbl, pos, name, fields, flags, sqlname) "
                                 "VALUES(?1, (SELECT coalesce(max(pos), 0) + 1 FROM _zorvat_indexes WHERE tbl=?1), ?2, ?3, ?4, ?5)"),
                  {def.name, i.name, names.join(QLatin1Char(';')), indexFlags(i), sqlname}, def.name);
    }
}

// Names and fields are checked before anything is changed. Dropping an old table, creating the new
// one, filling the catalogue and building the indexes then run under one Transaction, with commit
// as the last step. With replace set, an existing table of that name is lost together with its
// rows.
void Database::createTable(const TableDef &def, bool replace)
{
    const QString name = tableName(def.name);
    validateName(name, QStringLiteral("tabulky"));
    if (def.fields.empty())
        throw Error(QStringLiteral("Tabulka %1 nemá žádná pole.").arg(name));
    QStringList seen;
    for (const FieldDef &f : def.fields) {
        validateName(f.name, QStringLiteral("pole"));
        // SQLite ignores letter case in column names, so "Name" and "NAME" count as the same
        // field.
        if (seen.contains(f.name, Qt::CaseInsensitive))
            throw Error(QStringLiteral("Pole %1 je v tabulce %2 dvakrát.").arg(f.name, name));
        seen << f.name;
    }
    ensureCatalogueTables();
    Transaction t(*this);
    if (tableExists(name)) {
        if (!replace)
            throw Error(QStringLiteral("Tabulka %1 už existuje.").arg(name));
        dropTable(name);
    }
    const FieldDef *rowid = rowidField(def);
    QStringList cols;
    // NOT NULL is left off the rowid field, where SQLite fills in the number itself when a row is
    // inserted without one. The test compares addresses, so it picks out one field even if others
    // are AutoInc too.
    for (const FieldDef &f : def.fields)
        cols << columnDecl(f, &f == rowid) + (f.required && &f != rowid ? QLatin1String(" NOT NULL") : QLatin1String(""));
    m_conn->run(QStringLiteral("CREATE TABLE %1(%2)").arg(quoteId(name), cols.join(QLatin1Char(','))));
    execBound(*m_conn, QStringLiteral("INSERT INTO _zorvat_tables(name, written) VALUES(?1, ?2)"),
              {name, io::Clock::now().toString(kStampFormat)}, name);
    int pos = 0;
    // Positions start at 1 in the order of def.fields. A size is kept for Alpha fields, and the
    // others store 0.
    for (const FieldDef &f : def.fields)
        execBound(*m_conn,
                  QStringLiteral("INSERT INTO _zorvat_fields(tbl, pos, name, type, size, required) VALUES(?1,?2,?3,?4,?5,?6)"),
                  {name, ++pos, f.name, typeName(f.type), f.type == FieldType::Alpha ? f.size : 0, f.required ? 1 : 0},
                  name);
    // createIndexes looks the table up through m_conn, so the schema has to be marked stale before
    // the call; the second invalidate() makes the indexes visible.
    m_conn->invalidate();
    createIndexes(name, def.indexes);
    m_conn->invalidate();
    t.commit();
}

// A table that isn't found, or whose name contains a dot, is left alone without an error. Callers
// that need the table to exist must check that themselves.
void Database::dropTable(const QString &name)
{
    m_conn->checkSchema();
    const TableDef *def = m_conn->find(name);
    if (!def || def->name.contains(QLatin1Char('.')))
        return;
    // Copies the name, so that nothing below reads through def once the table is dropped and the
    // schema invalidated.
    const QString table = def->name;
    Transaction t(*this);
    m_conn->run(QStringLiteral("DROP TABLE %1").arg(quoteId(table)));
    ensureCatalogueTables();
    // Each entry holds a catalogue table and its key column, giving for instance DELETE FROM
    // _zorvat_fields WHERE tbl=?1. The SQL indexes need no step of their own, as SQLite drops them
    // with the table.
    for (const char *cat : {"_zorvat_tables WHERE name", "_zorvat_fields WHERE tbl", "_zorvat_indexes WHERE tbl"})
        execBound(*m_conn, QStringLiteral("DELETE FROM %1=?1").arg(QLatin1String(cat)), {table}, table);
    m_conn->touched.remove(table.toLower());
    m_conn->invalidate();
    t.commit();
}

void Database::renameTable(const QString &from, const QString &to)
{
    // This is a copy, and it has to be: the index definitions in it are used again after the
    // catalogue rows they came from have been deleted.
    const TableDef def = tableDef(from);
    const QString target = tableName(to);
    validateName(target, QStringLiteral("tabulky"));
    // An existing target is an error unless it is this same table in other letter case.
    if (def.name.compare(target, Qt::CaseInsensitive) != 0 && tableExists(target))
        throw Error(QStringLiteral("Tabulka %1 už existuje.").arg(target));
    ensureCatalogueTables();
    Transaction t(*this);
    for (const IndexDef &i : def.indexes)
        m_conn->run(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteId(sqlIndexName(def.name, i.name))));
    // A change of letter case alone goes through a temporary name.
    QString current = def.name;
    if (def.name.compare(target, Qt::CaseInsensitive) == 0) {
        // SQLite ignores case in table names and would reject "Sklad" to "SKLAD" as a name already
        // taken, hence two renames. The clock's milliseconds keep the interim name apart from
        // ordinary tables.
        const QString tmp = QStringLiteral("zv_rename_") + QString::number(io::Clock::now().toMSecsSinceEpoch());
        m_conn->run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteId(current), quoteId(tmp)));
        current = tmp;
    }
    m_conn->run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteId(current), quoteId(target)));
    execBound(*m_conn, QStringLiteral("UPDATE _zorvat_tables SET name=?2 WHERE name=?1"), {def.name, target}, target);
    execBound(*m_conn, QStringLiteral("UPDATE _zorvat_fields SET tbl=?2 WHERE tbl=?1"), {def.name, target}, target);
    // Index rows are deleted, not renamed, because createIndexes below inserts them afresh;
    // keeping them would list each index twice.
    execBound(*m_conn, QStringLiteral("DELETE FROM _zorvat_indexes WHERE tbl=?1"), {def.name}, target);
    m_conn->invalidate();
    createIndexes(target, def.indexes);
    m_conn->touched.remove(def.name.toLower());
    m_conn->touched.insert(target.toLower());
    m_conn->invalidate();
    t.commit();
}

// Removes the rows and keeps the table, its indexes and its catalogue entries. AUTOINCREMENT
// numbering goes on from the old highest value, since DELETE doesn't reset it.
void Database::emptyTable(const QString &name)
{
    const TableDef &def = m_conn->require(name);
    Query q(*this, QStringLiteral("DELETE FROM %1").arg(quoteId(def.name)));
    q.exec();
    touch(def.name);
}

void Database::copyTable(const QString &name, Database &target, const QString &targetName) const
{
    TableDef def = tableDef(name);
    const QString source = def.name;
    def.name = targetName.isEmpty() ? def.name : tableName(targetName);
    // Without this check createTable, called with replace, would drop the source before a row had
    // been read. Copying to another name on the same connection is allowed.
    if (target.m_conn == m_conn && def.name.compare(source, Qt::CaseInsensitive) == 0)
        throw Error(QStringLiteral("Tabulku %1 nelze kopírovat sama na sebe.").arg(source));
    Transaction t(target);
    // The definition carries the indexes along, so they exist before the rows arrive, and a
    // duplicate under a unique index fails at the row that causes it.
    target.createTable(def, true);
    QStringList cols, marks;
    for (int i = 0; i < int(def.fields.size()); ++i) {
        cols << quoteId(def.fields[size_t(i)].name);
        marks << QStringLiteral("?%1").arg(i + 1);
    }
    // This method is const, so the reading query runs on a non-const copy of the object.
    Database self(*this);
    Query read(self, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(cols.join(QLatin1Char(',')), quoteId(source)));
    std::unique_ptr<Stmt> w = target.m_conn->prepare(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                                                         .arg(quoteId(def.name), cols.join(QLatin1Char(',')),
                                                              marks.join(QLatin1Char(','))));
    while (read.next()) {
        // Columns are selected and inserted in the order of def.fields, so column i of the reader
        // belongs to parameter i + 1 of the writer.
        for (int i = 0; i < int(def.fields.size()); ++i)
            bindValue(w->handle, i + 1, toStorage(def.fields[size_t(i)], def.name, read.value(i)));
        const int rc = sqlite3_step(w->handle);
        // The result code is taken first, then the statement is reset on success and failure
        // alike, so it can be bound again for the next row.
        sqlite3_reset(w->handle);
        if (rc != SQLITE_DONE)
            target.m_conn->fail(rc, def.name);
    }
    target.m_conn->recycle(std::move(w));
    target.touch(def.name);
    t.commit();
}

// On one connection this is a rename, which refuses an existing target; between connections it is
// a copy, which replaces one. The copy is committed before the source is dropped, so a failure
// between the two steps leaves the table in both places, not in neither.
void Database::moveTable(const QString &name, Database &target, const QString &targetName)
{
    if (target.m_conn == m_conn) {
        renameTable(name, targetName.isEmpty() ? name : targetName);
        return;
    }
    copyTable(name, target, targetName);
    dropTable(name);
}

// Returns a copy, so callers can go on using it while they change the schema; the reference from
// require() isn't meant to outlive such a change.
TableDef Database::tableDef(const QString &name) const
{
    m_conn->checkSchema();
    return m_conn->require(name);
}

// Gives an invalid QDateTime when the catalogue can't be read or has no stamp for the table. The
// table lookup stands outside the try block, so its errors are not swallowed.
QDateTime Database::lastWritten(const QString &name) const
{
    const TableDef &def = m_conn->require(name);
    QVariant v;
    try {
        Database self(*this);
        v = self.scalar(QStringLiteral("SELECT written FROM _zorvat_tables WHERE name=:name"), {{"name", def.name}});
    } catch (const Error &) {
        return {};
    }
    return QDateTime::fromString(v.toString(), kStampFormat);
}

// The stamps are text, and max() finds the latest one because of how kStampFormat orders its
// parts. With no rows the result is an invalid QDateTime.
QDateTime Database::lastWritten() const
{
    QVariant v;
    try {
        Database self(*this);
        v = self.scalar(QStringLiteral("SELECT max(written) FROM _zorvat_tables"));
    } catch (const Error &) {
        return {};
    }
    return QDateTime::fromString(v.toString(), kStampFormat);
}

qint64 Database::rowCount(const QString &name) const
{
    const TableDef &def = m_conn->require(name);
    Database self(*this);
    return self.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(quoteId(def.name))).toLongLong();
}

// An index of the same name is replaced: dropIndex returns quietly when there is none. Both steps
// share the outer Transaction, so the commit covers the removal and the new index together.
void Database::addIndex(const QString &table, const IndexDef &index)
{
    const QString name = tableDef(table).name;
    ensureCatalogueTables();
    Transaction t(*this);
    dropIndex(name, index.name);
    createIndexes(name, {index});
    m_conn->invalidate();
    t.commit();
}

void Database::dropIndex(const QString &table, const QString &index)
{
    const TableDef def = tableDef(table);
    const IndexDef *i = def.index(index);
    if (!i)
        return;
    Transaction t(*this);
    // IF EXISTS matters for a primary index on the rowid field, which has a catalogue row but no
    // SQL index behind it.
    m_conn->run(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteId(sqlIndexName(def.name, i->name))));
    execBound(*m_conn, QStringLiteral("DELETE FROM _zorvat_indexes WHERE tbl=?1 AND name=?2 COLLATE NOCASE"),
              {def.name, i->name}, def.name);
    m_conn->invalidate();
    t.commit();
}

bool Database::indexExists(const QString &table, const QString &index) const
{
    const TableDef *def = m_conn->find(table);
    return def && def->index(index);
}

// Drops and recreates the indexes from a copied definition; the table's rows are not touched. The
// catalogue rows go too, as createIndexes writes new ones.
void Database::rebuild(const QString &table)
{
    const TableDef def = tableDef(table);
    ensureCatalogueTables();
    Transaction t(*this);
    for (const IndexDef &i : def.indexes)
        m_conn->run(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteId(sqlIndexName(def.name, i.name))));
    execBound(*m_conn, QStringLiteral("DELETE FROM _zorvat_indexes WHERE tbl=?1"), {def.name}, def.name);
    m_conn->invalidate();
    createIndexes(def.name, def.indexes);
    m_conn->invalidate();
    t.commit();
}

void Database::addField(const QString &table, const FieldDef &field)
{
    const TableDef def = tableDef(table);
    validateName(field.name, QStringLiteral("pole"));
    if (def.field(field.name))
        throw Error(QStringLiteral("Pole %1 v tabulce %2 už existuje.").arg(field.name, def.name));
    // SQLite cannot add a primary key column to an existing table.
    if (field.type == FieldType::AutoInc)
        throw Error(QStringLiteral("Do tabulky %1 nelze přidat pole %2 s automatickým číslováním.").arg(def.name, field.name));
    ensureCatalogueTables();
    Transaction t(*this);
    // NOT NULL is not declared even for a required field, because SQLite refuses to add such a
    // column without a default. The requirement is recorded in the catalogue, and existing rows
    // hold NULL in the new column.
    m_conn->run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteId(def.name), columnDecl(field, false)));
    execBound(*m_conn,
              QStringLiteral("INSERT OR IGNORE INTO _zorvat_tables(name, written) VALUES(?1, ?2)"),
              {def.name, io::Clock::now().toString(kStampFormat)}, def.name);
    {
        // A table made by plain SQL gets its catalogue rows with its first change.
        QVariant have = Database(*this).scalar(QStringLiteral("SELECT count(*) FROM _zorvat_fields WHERE tbl=:t"),
                                               {{"t", def.name}});
        // def was copied before the ALTER, so it lacks the new field. Three old fields get
        // positions 1 to 3 here, and the insert below then gives the new one 4.
        if (have.toInt() == 0) {
            int pos = 0;
            for (const FieldDef &f : def.fields)
                execBound(*m_conn,
                          QStringLiteral("INSERT INTO _zorvat_fields(tbl, pos, name, type, size, required) VALUES(?1,?2,?3,?4,?5,0)"),
                          {def.name, ++pos, f.name, typeName(f.type), f.size}, def.name);
        }
    }
    execBound(*m_conn,
              QStringLiteral("INSERT INTO _zorvat_fields(tbl, pos, name, type, size, required) "
                             "VALUES(?1, (SELECT coalesce(max(pos), 0) + 1 FROM _zorvat_fields WHERE tbl=?1), ?2, ?3, ?4, ?5)"),
              {def.name, field.name, typeName(field.type), field.type == FieldType::Alpha ? field.size : 0,
               field.required ? 1 : 0},
              def.name);
    m_conn->invalidate();
    touch(def.name);
    t.commit();
}

void Database::dropField(const QString &table, const QString &field)
{
    const TableDef def = tableDef(table);
    const FieldDef *f = def.field(field);
    if (!f)
        throw Error(QStringLiteral("Tabulka %1 nemá pole %2.").arg(def.name, field));
    ensureCatalogueTables();
    Transaction t(*this);
    // SQLite won't drop a column that an index uses, so such indexes go first, as a whole, even if
    // they cover other fields too. The loop runs over a copy, which dropIndex doesn't alter.
    for (const IndexDef &i : def.indexes)
        if (i.fields.contains(f->name, Qt::CaseInsensitive))
            dropIndex(def.name, i.name);
    m_conn->run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoteId(def.name), quoteId(f->name)));
    // The remaining positions are not renumbered: removing the second of 1, 2, 3 leaves 1 and 3,
    // which keeps the order.
    execBound(*m_conn, QStringLiteral("DELETE FROM _zorvat_fields WHERE tbl=?1 AND name=?2 COLLATE NOCASE"),
              {def.name, f->name}, def.name);
    m_conn->invalidate();
    touch(def.name);
    t.commit();
}

Query Database::query(const QString &sql)
{
    return Query(*this, sql);
}

// Runs one statement or a script. The trimmed body serves just to choose the path: a semicolon
// inside a string literal also leads to the script path, where SQLite's parser finds the real
// ends. No transaction is opened here, so if a later statement of a script fails, the earlier ones
// stand unless the caller holds one.
void Database::exec(const QString &sql, const QVariantMap &params)
{
    QString body = sql.trimmed();
    while (body.endsWith(QLatin1Char(';')))
        body.chop(1);
    if (!body.contains(QLatin1Char(';'))) {
        Query q(*this, sql);
        q.bindAll(params);
        q.exec();
        return;
    }
    // A script: each statement in turn, with the parameters it names.
    const QByteArray text = sql.toUtf8();
    const char *rest = text.constData();
    while (rest && *rest) {
        sqlite3_stmt *st = nullptr;
        const char *tail = nullptr;
        // This prepare finds the statement's end and its parameters; Query then prepares the text
        // again and runs it. Going one by one lets a statement use a table that an earlier one
        // created.
        const int rc = sqlite3_prepare_v2(m_conn->handle, rest, -1, &st, &tail);
        if (rc != SQLITE_OK)
            throw Error(QStringLiteral("Chybný příkaz SQL."), m_conn->errorText());
        // What is left holds just blanks or comments.
        if (!st)
            break;
        const QString one = QString::fromUtf8(rest, int(tail - rest));
        QVariantMap mine;
        // SQLite numbers parameters from 1 and includes the prefix in the name, hence n + 1. Keys
        // match with or without a prefix and in either case, so ":Id" supplies @id. Nameless ?
        // parameters are skipped.
        for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
            const char *n = sqlite3_bind_parameter_name(st, i);
            if (!n)
                continue;
            const QString key = QString::fromUtf8(n + 1);
            for (auto it = params.begin(); it != params.end(); ++it) {
                QString k = it.key();
                if (k.startsWith(QLatin1Char(':')) || k.startsWith(QLatin1Char('@')) || k.startsWith(QLatin1Char('$')))
                    k = k.mid(1);
                if (k.compare(key, Qt::CaseInsensitive) == 0)
                    mine.insert(it.key(), it.value());
            }
        }
        sqlite3_finalize(st);
        Query q(*this, one);
        q.bindAll(mine);
        q.exec();
        rest = tail;
    }
}

// Returns the first column of the first row. With no row the QVariant is invalid, which toInt()
// and toLongLong() turn into 0.
QVariant Database::scalar(const QString &sql, const QVariantMap &params)
{
    Query q(*this, sql);
    q.bindAll(params);
    return q.next() ? q.value(0) : QVariant();
}

// Loads the whole result into memory; for large results, stepping through a Query avoids that.
std::vector<Record> Database::select(const QString &sql, const QVariantMap &params)
{
    Query q(*this, sql);
    q.bindAll(params);
    std::vector<Record> out;
    while (q.next())
        out.push_back(q.record());
    return out;
}

// An alias already in use is detached first, so it can be pointed at another folder. Aliases are
// keyed in lower case, here and in detach.
void Database::attach(const QString &alias, const QString &folder)
{
    if (m_conn->attached.contains(alias.toLower()))
        detach(alias);
    attachTo(*m_conn, alias, folder);
    m_conn->invalidate();
}

// Records the folder and nothing more; it is attach that opens a database under an alias.
void Database::setAlias(const QString &alias, const QString &folder)
{
    m_conn->aliases.insert(alias.toLower(), folder);
}

void Database::detach(const QString &alias)
{
    if (!m_conn->attached.contains(alias.toLower()))
        return;
    m_conn->cache.clear();
    m_conn->run(QStringLiteral("DETACH DATABASE %1").arg(quoteId(alias)));
    m_conn->attached.remove(alias.toLower());
    m_conn->invalidate();
}

// Writes a copy of the main database through SQLite's backup interface; attached databases are not
// included. An existing file is deleted first, and failure to do so is an error.
void Database::snapshotTo(const QString &filePath) const
{
    if (QFileInfo::exists(filePath) && !QFile::remove(filePath))
        throw Error(QStringLiteral("Soubor %1 nelze přepsat.").arg(QDir::toNativeSeparators(filePath)));
    sqlite3 *dest = nullptr;
    const QByteArray path = QFile::encodeName(filePath);
    int rc = sqlite3_open_v2(path.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *b = sqlite3_backup_init(dest, "main", m_conn->handle, "main");
        if (b) {
            // -1 copies all pages in one call. Success is SQLITE_DONE here, so it is mapped to
            // SQLITE_OK to let one test below cover opening and copying.
            rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        } else {
            rc = sqlite3_errcode(dest);
        }
    }
    // The message belongs to dest and must be read before closing. dest can be set even when
    // opening failed, so it is closed in both cases; closing null does nothing.
    const QString detail = dest ? QString::fromUtf8(sqlite3_errmsg(dest)) : QString();
    sqlite3_close_v2(dest);
    if (rc != SQLITE_OK) {
        // Removes the incomplete copy, after the close because Windows won't delete a file that is
        // still open.
        QFile::remove(filePath);
        throw Error(QStringLiteral("Kopii tabulek ze složky %1 se nepodařilo uložit.")
                        .arg(QDir::toNativeSeparators(m_conn->folder)), detail);
    }
}

void Database::touch(const QString &table)
{
    m_conn->markWritten({tableName(table)});
}

} // namespace db
