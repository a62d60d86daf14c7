// A table seen through an index, row by row, with an edit buffer: what the old table component did.
#include "platform/db/engine.h"
#include <algorithm>

namespace db {

namespace {

// Case-blind and partial matching apply to these two types; a field of another type is compared by
// plain equality or order, whatever flags the caller gave.
bool isText(const FieldDef &f)
{
    return f.type == FieldType::Alpha || f.type == FieldType::Memo;
}

// Backslash goes first: done later, it would double the backslashes just put before the wildcards.
// So 50%_a becomes 50\%\_a, which LIKE with ESCAPE reads as the literal text.
QString likeEscaped(QString s)
{
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    s.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return s;
}

} // namespace

// The cursor's whole state. The rows are a snapshot of rowids in index order, taken by load() and
// kept until something clears `loaded`; field values are fetched one record at a time. Changes go
// to the edit buffer first and reach the table in post().
struct Cursor::Impl {
    explicit Impl(Database &database) : db(database) {}

    // A copy of the handle shares its connection, so the connection lives at least as long as the
    // cursor.
    Database db;
    TableDef def;
    // Position in def.indexes, or -1 for no index: rows then come in rowid order, and ranges and
    // key searches throw.
    int indexPos = -1;
    QVariantList from, to;
    bool ranged = false;
    std::function<bool(const Record &)> filter;

    std::vector<qint64> rows;
    // Row positions by rowid: an array over the rowids' span when they lie close together (the
    // usual case, built in one pass even for millions of rows), a hash when they are scattered.
    std::vector<int> posOfDense;
    qint64 posOfBase = 0;
    QHash<qint64, int> posOf;
    bool posOfValid = false;
    bool loaded = false;
    int pos = -1;
    bool eof = true;
    bool bof = true;
    // While `loaded` is false, this says that `target` is the rowid to stand on after the next
    // load. load() uses it up.
    bool hasTarget = false;
    qint64 target = 0;

    // The record last fetched and its rowid, so that reading many fields of one row costs one
    // query. Setting currentRowid to -1 makes the next read go to the table again.
    Record current;
    qint64 currentRowid = -1;

    State state = State::Browse;
    QVariantList typed;   // edit buffer as read back
    QVariantList stored;  // edit buffer as written
    QSet<int> changed;
    bool locked = false;

    const FieldDef &field(const QString &name) const
    {
        const FieldDef *f = def.field(name);
        if (!f)
            throw Error(QStringLiteral("Tabulka %1 nemá pole %2.").arg(def.name, name));
        return *f;
    }

    // The pointer difference relies on def.field() returning an element of def.fields itself. The
    // result also indexes `typed` and `stored`, which hold one value per field in the same order.
    int fieldPos(const QString &name) const
    {
        const FieldDef *f = &field(name);
        return int(f - def.fields.data());
    }

    QStringList keyFields() const
    {
        QStringList out;
        if (indexPos < 0)
            return out;
        // An index may spell a field with spaces around it; looking it up gives the table's own
        // name for it, and throws when the index names a field the table lacks.
        for (const QString &f : def.indexes[size_t(indexPos)].fields)
            out << field(f.trimmed()).name;
        return out;
    }

    bool caseInsensitive() const { return indexPos >= 0 && def.indexes[size_t(indexPos)].caseInsensitive; }
    bool descending() const { return indexPos >= 0 && def.indexes[size_t(indexPos)].descending; }

    QString keyExpr(const QString &name) const
    {
        const QString q = quoteId(name);
        return isText(field(name)) && caseInsensitive() ? q + QLatin1String(" COLLATE CZECH_CI") : q;
    }

    QString orderBy() const
    {
        QStringList parts;
        for (const QString &k : keyFields())
            parts << quoteId(k) + (descending() ? QLatin1String(" DESC") : QLatin1String(""));
        // The rowid settles ties, so rows with equal keys keep one order from load to load. A
        // descending index over A and B gives ORDER BY A DESC,B DESC,rowid.
        parts << QStringLiteral("rowid");
        return QStringLiteral(" ORDER BY ") + parts.join(QLatin1Char(','));
    }

    // Key prefix `values` compared by `op` (>=, <=, =) in the index's collation.
    QString keyCompare(const QVariantList &values, const QString &op, QVariantList &binds) const
    {
        // Fewer values than key fields are allowed and compare the leading ones: on an index over
        // A and B, an upper bound of one value 2 takes in all rows with A = 2, whatever their B.
        const QStringList keys = keyFields();
        if (keys.isEmpty())
            throw Error(QStringLiteral("Tabulka %1 nemá nastavený index.").arg(def.name));
        if (values.size() > keys.size())
            throw Error(QStringLiteral("Index tabulky %1 má jen %2 polí.").arg(def.name).arg(keys.size()));
        QStringList lhs, rhs;
        for (int i = 0; i < values.size(); ++i) {
            lhs << keyExpr(keys.at(i));
            // Numbering goes on from what `binds` already holds, so several comparisons can share
            // one statement: a lower bound of two values takes ?1 and ?2, and the upper bound
            // starts at ?3.
            rhs << QStringLiteral("?%1").arg(binds.size() + 1);
            binds << toStorage(field(keys.at(i)), def.name, values.at(i));
        }
        if (values.size() == 1)
            return lhs.first() + QLatin1Char(' ') + op + QLatin1Char(' ') + rhs.first();
        if (op == QLatin1String("=")) {
            QStringList eq;
            for (int i = 0; i < lhs.size(); ++i)
                eq << lhs.at(i) + QLatin1String(" = ") + rhs.at(i);
            return eq.join(QLatin1String(" AND "));
        }
        // A row value compares field by field from the left, as the index sorts. (A,B) >= (1,5)
        // admits (1,7) and (2,0) but not (1,4); separate conditions on A and B joined by AND would
        // wrongly lose (2,0).
        return QLatin1Char('(') + lhs.join(QLatin1Char(',')) + QLatin1String(") ") + op + QLatin1String(" (")
               + rhs.join(QLatin1Char(',')) + QLatin1Char(')');
    }

    QString rangeWhere(QVariantList &binds) const
    {
        QStringList conds;
        if (ranged) {
            if (!from.isEmpty())
                conds << keyCompare(from, QStringLiteral(">="), binds);
            if (!to.isEmpty())
                conds << keyCompare(to, QStringLiteral("<="), binds);
        }
        return conds.join(QLatin1String(" AND "));
    }

    // The range's conditions come first and fill `binds` from ?1; `extra` must bring parameters
    // that do not collide with them, which seek() takes care of.
    QString select(const QString &what, const QString &extra, QVariantList &binds) const
    {
        QString where = rangeWhere(binds);
        if (!extra.isEmpty())
            where = where.isEmpty() ? extra : where + QLatin1String(" AND ") + extra;
        return QStringLiteral("SELECT %1 FROM %2%3%4")
            .arg(what, quoteId(def.name), where.isEmpty() ? QString() : QLatin1String(" WHERE ") + where, orderBy());
    }

    // Reads the rowids again and settles the position: on the target if it is still among the
    // rows, otherwise at the old position held within the new bounds. A first load starts from -1
    // and so lands on row 0.
    void load()
    {
        const int previous = pos;
        QVariantList binds;
        // Without a filter the rowids are enough. A filter needs the whole record, so column 0 is
        // the rowid and the fields start at column 1.
        Query q(db, select(filter ? QStringLiteral("rowid, *") : QStringLiteral("rowid"), {}, binds));
        for (int i = 0; i < binds.size(); ++i)
            q.bind(i + 1, binds.at(i));
        rows.clear();
        while (q.next()) {
            if (filter) {
                QStringList names;
                QVariantList values;
                for (int c = 1; c < q.columnCount(); ++c) {
                    names << q.columnName(c);
                    values << q.value(c);
                }
                if (!filter(Record(names, values)))
                    continue;
            }
            rows.push_back(q.integer(0));
        }
        loaded = true;
        posOfValid = false;
        pos = -1;
        if (hasTarget) {
            for (int i = 0; i < int(rows.size()); ++i)
                if (rows[size_t(i)] == target) {
                    pos = i;
                    break;
                }
        }
        // The target may be deleted, or may have left the range or the filter. With an old
        // position of 4 and 4 rows left, the cursor lands on position 3, the last row.
        if (pos < 0 && !rows.empty())
            pos = qBound(0, previous, int(rows.size()) - 1);
        hasTarget = false;
        eof = bof = rows.empty();
    }

    void ensure()
    {
        if (!loaded)
            load();
    }

    // Row position of a rowid, or -1 if the snapshot lacks it. The lookup is built on first use
    // after a load; callers call ensure() beforehand, since this does not load rows itself.
    int positionOf(qint64 rowid)
    {
        if (!posOfValid) {
            posOf.clear();
            posOfDense.clear();
            if (!rows.empty()) {
                const auto [lo, hi] = std::minmax_element(rows.begin(), rows.end());
                // Counted unsigned, because the distance between a large negative and a large
                // positive rowid does not fit a signed number.
                const quint64 span = quint64(*hi) - quint64(*lo) + 1;
                // The array may have up to four slots per row plus 1024. Rowids 10, 12 and 1000
                // span 991 slots, within 1036, and use the array; rowids 1 and 5000 span 5000,
                // above 1032, and use the hash.
                if (span <= 4 * quint64(rows.size()) + 1024) {
                    posOfBase = *lo;
                    // Slots of rowids missing from the snapshot stay -1, the same answer as for a
                    // rowid outside the span.
                    posOfDense.assign(size_t(span), -1);
                    for (int i = 0; i < int(rows.size()); ++i)
                        posOfDense[size_t(rows[size_t(i)] - posOfBase)] = i;
                } else {
                    posOf.reserve(qsizetype(rows.size()));
                    for (int i = 0; i < int(rows.size()); ++i)
                        posOf.insert(rows[size_t(i)], i);
                }
            }
            posOfValid = true;
        }
        if (!posOfDense.empty()) {
            // A rowid below the base wraps round to a huge number, so the one comparison below
            // rejects both ends: with base 10, rowid 7 is out of bounds and gives -1.
            const quint64 at = quint64(rowid) - quint64(posOfBase);
            return at < posOfDense.size() ? posOfDense[size_t(at)] : -1;
        }
        return posOf.value(rowid, -1);
    }

    // Rowid of the current row, 0 when there is none. A pending target answers without a load, so
    // asking for a bookmark straight after post() does not read the table's rows.
    qint64 currentId()
    {
        if (!loaded && hasTarget)
            return target;
        ensure();
        return pos >= 0 && pos < int(rows.size()) ? rows[size_t(pos)] : 0;
    }

    // The reference points at the cached record, whose contents change when another row is fetched
    // or the row is read afresh; copy it to keep it.
    const Record &currentRecord()
    {
        const qint64 id = currentId();
        if (id == currentRowid)
            return current;
        QStringList names;
        QVariantList values;
        // What an empty table, or a row deleted since the load, reads as: false for Logical fields
        // and null for the others.
        for (const FieldDef &f : def.fields) {
            names << f.name;
            values << (f.type == FieldType::Logical ? QVariant(false) : QVariant());
        }
        if (id != 0) {
            Query q(db, QStringLiteral("SELECT * FROM %1 WHERE rowid=?1").arg(quoteId(def.name)));
            q.bind(1, id);
            if (q.next())
                for (int i = 0; i < q.columnCount() && i < values.size(); ++i)
                    values[i] = q.value(i);
        }
        current = Record(names, values);
        currentRowid = id;
        return current;
    }

    // Called before the cursor moves or its view changes, so an unfinished edit is written first.
    // If post() throws, the caller's move does not take place.
    void autoPost(Cursor &c)
    {
        if (state != State::Browse)
            c.post();
    }

    // Goes to the first row in index order that meets `cond` within the range. `cond` marks its
    // parameters ?c1, ?c2 and so on, because their final numbers depend on how many the range
    // uses. When nothing fits, the position stays as it was.
    bool seek(const QString &cond, const QVariantList &condBinds)
    {
        ensure();
        QVariantList binds;
        // With two range values, ?c1 becomes ?3 and ?c2 becomes ?4. The replacing runs from the
        // highest number down, or ?c1 would also hit the start of ?c12.
        QString sql = select(QStringLiteral("rowid"), QStringLiteral("(") + cond + QLatin1Char(')'), binds);
        // Condition parameters follow the range's.
        for (int i = condBinds.size(); i >= 1; --i)
            sql.replace(QStringLiteral("?c%1").arg(i), QStringLiteral("?%1").arg(binds.size() + i));
        Query q(db, sql);
        for (int i = 0; i < binds.size(); ++i)
            q.bind(i + 1, binds.at(i));
        for (int i = 0; i < condBinds.size(); ++i)
            q.bind(binds.size() + i + 1, condBinds.at(i));
        while (q.next()) {
            // The query knows nothing of the filter, nor of rows added since the load: a match
            // absent from the snapshot is passed over and the next one tried.
            const int p = positionOf(q.value(0).toLongLong());
            if (p >= 0) {
                pos = p;
                eof = bof = false;
                return true;
            }
        }
        return false;
    }
};

Cursor::Cursor(Database &db, const QString &table, const QString &index) : d(std::make_unique<Impl>(db))
{
    d->def = db.tableDef(table);
    // The shared lock tells others that the table is in use. It is taken and released under the
    // definition's name for the table, not the caller's spelling, so both calls name the same
    // lock.
    if (!locks::acquire(db.folder(), d->def.name, locks::Mode::Shared))
        throw Error(lockedMessage(d->def.name));
    d->locked = true;
    setIndex(index);
}

Cursor::~Cursor()
{
    // A cursor that was moved from has no `d` left; its lock went with the state to the new cursor
    // and is released there.
    if (d && d->locked)
        locks::release(d->db.folder(), d->def.name, locks::Mode::Shared);
}

Cursor::Cursor(Cursor &&) noexcept = default;

const QString &Cursor::table() const
{
    return d->def.name;
}

// An empty name means rowid order. An unknown one throws before the view is touched. The range is
// dropped, as its values belong to the old index's fields.
void Cursor::setIndex(const QString &index)
{
    d->autoPost(*this);
    int found = -1;
    if (!index.isEmpty()) {
        for (int i = 0; i < int(d->def.indexes.size()); ++i)
            if (d->def.indexes[size_t(i)].name.compare(index, Qt::CaseInsensitive) == 0)
                found = i;
        if (found < 0)
            throw Error(QStringLiteral("Tabulka %1 nemá index %2.").arg(d->def.name, index));
    }
    // During construction nothing is loaded yet, so there is no row to return to and the load
    // starts at the first.
    const qint64 id = d->loaded ? d->currentId() : 0;
    d->indexPos = found;
    d->ranged = false;
    d->loaded = false;
    d->hasTarget = id != 0;
    d->target = id;
    d->ensure();
}

QString Cursor::index() const
{
    return d->indexPos < 0 ? QString() : d->def.indexes[size_t(d->indexPos)].name;
}

void Cursor::setRange(const QVariantList &from, const QVariantList &to)
{
    d->autoPost(*this);
    QVariantList probe;
    // Both checks run before anything is stored: a range with more values than the index has
    // fields throws and leaves the former one in force. An empty list passes and leaves that side
    // open.
    d->keyCompare(from, QStringLiteral(">="), probe); // rejects a range without an index
    d->keyCompare(to, QStringLiteral("<="), probe);
    d->from = from;
    d->to = to;
    d->ranged = true;
    d->loaded = false;
    first();
}

void Cursor::clearRange()
{
    d->autoPost(*this);
    const qint64 id = d->currentId();
    d->ranged = false;
    d->loaded = false;
    d->hasTarget = id != 0;
    d->target = id;
    d->ensure();
}

// An empty function turns filtering off. The filter runs in load() over the rows of the range, so
// a change in what it depends on shows after refresh().
void Cursor::setFilter(std::function<bool(const Record &)> filter)
{
    d->autoPost(*this);
    d->filter = std::move(filter);
    d->loaded = false;
    first();
}

void Cursor::refresh()
{
    d->autoPost(*this);
    const qint64 id = d->currentId();
    d->loaded = false;
    d->hasTarget = id != 0;
    d->target = id;
    // The rowid usually stays the same, so without this the cached record would hide changes made
    // by others.
    d->currentRowid = -1;
    d->ensure();
}

void Cursor::first()
{
    d->autoPost(*this);
    d->ensure();
    d->pos = d->rows.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->rows.empty();
}

// Sets eof at once, while the cursor still stands on the last row; a backward loop therefore tests
// bof.
void Cursor::last()
{
    d->autoPost(*this);
    d->ensure();
    d->pos = int(d->rows.size()) - 1;
    d->eof = true;
    d->bof = d->rows.empty();
}

void Cursor::next()
{
    d->autoPost(*this);
    d->ensure();
    if (d->pos + 1 < int(d->rows.size())) {
        ++d->pos;
        d->bof = d->eof = false;
    } else {
        // The position stays on the last row and eof alone reports the failed step. With three
        // rows, the third next() after first() sets it, so a loop until eof sees each row once.
        d->eof = true;
    }
}

void Cursor::prior()
{
    d->autoPost(*this);
    d->ensure();
    if (d->pos > 0) {
        --d->pos;
        d->bof = d->eof = false;
    } else {
        // As in next(), the cursor stays where it is, on the first row, and the flag tells that
        // there was nothing before it.
        d->bof = true;
    }
}

bool Cursor::eof() const
{
    // Even these const queries may run a load, when a post or a change of view has left the rows
    // out of date.
    d->ensure();
    return d->eof;
}

bool Cursor::bof() const
{
    d->ensure();
    return d->bof;
}

bool Cursor::isEmpty() const
{
    d->ensure();
    return d->rows.empty();
}

int Cursor::recordCount() const
{
    d->ensure();
    return int(d->rows.size());
}

int Cursor::recNo() const
{
    d->ensure();
    // Counted from 1; 0 means that there are no rows.
    return d->rows.empty() ? 0 : d->pos + 1;
}

void Cursor::moveTo(int recNo)
{
    d->autoPost(*this);
    d->ensure();
    if (d->rows.empty())
        return;
    // A number out of bounds goes to the nearest end: with 5 rows, 0 leads to the first and 9 to
    // the fifth.
    d->pos = qBound(1, recNo, int(d->rows.size())) - 1;
    d->bof = d->eof = false;
}

Cursor::Bookmark Cursor::bookmark() const
{
    // A bookmark is a rowid, not a position, so it still finds its row after a change of index,
    // range or filter, as long as the row is in view.
    return d->currentId();
}

bool Cursor::gotoBookmark(Bookmark b)
{
    d->autoPost(*this);
    d->ensure();
    const int p = d->positionOf(b);
    if (p < 0)
        return false;
    d->pos = p;
    d->bof = d->eof = false;
    return true;
}

// Looks for a row by any fields, indexed or not, and all conditions must hold. With no fields the
// condition is 1, which any row meets, so the search stops at the first one in view.
bool Cursor::locate(const QStringList &fields, const QVariantList &values, bool caseInsensitive, bool partialKey)
{
    d->autoPost(*this);
    if (fields.size() != values.size())
        throw Error(QStringLiteral("Hledání v tabulce %1: počet polí a hodnot nesouhlasí.").arg(d->def.name));
    QStringList conds;
    QVariantList binds;
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef &f = d->field(fields.at(i));
        const QVariant v = toStorage(f, d->def.name, values.at(i));
        const QString col = quoteId(f.name);
        // Nothing equals NULL in SQL, so an empty value needs its own test. It takes no parameter,
        // and the ?c numbers follow `binds` rather than the field's place in the list.
        if (!v.isValid()) {
            conds << col + QLatin1String(" IS NULL");
            continue;
        }
        binds << v;
        const QString mark = QStringLiteral("?c%1").arg(binds.size());
        if (isText(f) && partialKey) {
            if (caseInsensitive) {
                // The wildcard is added after escaping, so it is the one that matches freely: 50%
                // is searched as 50\%% and finds texts that begin with 50%.
                binds.last() = likeEscaped(v.toString()) + QLatin1Char('%');
                conds << col + QLatin1String(" LIKE ") + mark + QLatin1String(" ESCAPE '\\'");
            } else {
                conds << QStringLiteral("substr(%1, 1, %2) = %3").arg(col).arg(v.toString().size()).arg(mark);
            }
        } else if (isText(f) && caseInsensitive) {
            conds << col + QLatin1String(" = ") + mark + QLatin1String(" COLLATE CZECH_CI");
        } else {
            conds << col + QLatin1String(" = ") + mark;
        }
    }
    return d->seek(conds.isEmpty() ? QStringLiteral("1") : conds.join(QLatin1String(" AND ")), binds);
}

bool Cursor::findKey(const QVariantList &keyValues)
{
    d->autoPost(*this);
    QVariantList binds;
    // keyCompare() numbers its parameters from ?1, where the range's would be too, so they are
    // renamed to ?c1 and on for seek(). Again from the highest down, so that ?1 does not catch
    // ?12.
    QString cond = d->keyCompare(keyValues, QStringLiteral("="), binds);
    for (int i = binds.size(); i >= 1; --i)
        cond.replace(QStringLiteral("?%1").arg(i), QStringLiteral("?c%1").arg(i));
    return d->seek(cond, binds);
}

void Cursor::findNearest(const QVariantList &keyValues)
{
    d->autoPost(*this);
    QVariantList binds;
    // The first row at or past the key in index order. Keys 10, 20, 30 searched for 25 give 30; a
    // descending index runs 30, 20, 10 and needs <= to stop at 20. If no row qualifies, the cursor
    // goes to the last row.
    QString cond = d->keyCompare(keyValues, d->descending() ? QStringLiteral("<=") : QStringLiteral(">="), binds);
    for (int i = binds.size(); i >= 1; --i)
        cond.replace(QStringLiteral("?%1").arg(i), QStringLiteral("?c%1").arg(i));
    if (!d->seek(cond, binds))
        last();
}

QVariant Cursor::value(const QString &field) const
{
    const int p = d->fieldPos(field);
    // During an edit the buffer answers, so values set but not yet posted are seen.
    if (d->state != State::Browse)
        return d->typed.at(p);
    return d->currentRecord().value(p);
}

Record Cursor::record() const
{
    if (d->state != State::Browse) {
        QStringList names;
        for (const FieldDef &f : d->def.fields)
            names << f.name;
        return Record(names, d->typed);
    }
    return d->currentRecord();
}

// Reads a row by its number without moving the cursor. During an edit it reads the current row
// from the table too, so unposted changes do not show here. A number out of bounds gives an empty
// Record.
Record Cursor::recordAt(int recNo) const
{
    d->ensure();
    if (recNo < 1 || recNo > int(d->rows.size()))
        return {};
    if (d->state == State::Browse && recNo - 1 == d->pos)
        return d->currentRecord();
    QStringList names;
    QVariantList values;
    for (const FieldDef &f : d->def.fields) {
        names << f.name;
        values << (f.type == FieldType::Logical ? QVariant(false) : QVariant());
    }
    Query q(d->db, QStringLiteral("SELECT * FROM %1 WHERE rowid=?1").arg(quoteId(d->def.name)));
    q.bind(1, d->rows[size_t(recNo - 1)]);
    if (q.next())
        for (int i = 0; i < q.columnCount() && i < values.size(); ++i)
            values[i] = q.value(i);
    return Record(names, values);
}

const TableDef &Cursor::definition() const
{
    return d->def;
}

Cursor::State Cursor::state() const
{
    return d->state;
}

void Cursor::append()
{
    d->autoPost(*this);
    d->typed.clear();
    d->stored.clear();
    for (const FieldDef &f : d->def.fields) {
        // A Logical field reads as false at once, but its stored value stays null, so an untouched
        // one is left out of the INSERT and the column gets its default.
        d->typed << (f.type == FieldType::Logical ? QVariant(false) : QVariant());
        d->stored << QVariant();
    }
    d->changed.clear();
    d->state = State::Insert;
}

void Cursor::insert()
{
    append();
}

void Cursor::edit()
{
    // A second call during an edit or insert changes nothing, so the values already set are kept.
    if (d->state != State::Browse)
        return;
    if (isEmpty())
        throw Error(QStringLiteral("Tabulka %1 je prázdná.").arg(d->def.name));
    const Record &r = d->currentRecord();
    d->typed = r.values();
    d->stored.clear();
    for (int i = 0; i < int(d->def.fields.size()); ++i)
        d->stored << toStorage(d->def.fields[size_t(i)], d->def.name, r.value(i));
    d->changed.clear();
    d->state = State::Edit;
}

void Cursor::setValue(const QString &field, const QVariant &value)
{
    if (d->state == State::Browse)
        throw Error(QStringLiteral("Záznam tabulky %1 se právě neupravuje.").arg(d->def.name));
    const int p = d->fieldPos(field);
    const FieldDef &f = d->def.fields[size_t(p)];
    // Converted to storage form and back, so value() gives what the stored value will read as. The
    // conversion comes first: if it throws, the buffer is unchanged.
    const QVariant s = toStorage(f, d->def.name, value);
    d->stored[p] = s;
    d->typed[p] = fromStorage(f, s);
    d->changed.insert(p);
}

// Writes the buffer as an INSERT or UPDATE and returns to Browse. If a check or the statement
// throws, the state and buffer remain, to be corrected and posted again or cancelled; a record
// deleted meanwhile is the exception.
void Cursor::post()
{
    if (d->state == State::Browse)
        return;
    const QString table = quoteId(d->def.name);
    qint64 id = 0;
    if (d->state == State::Insert) {
        for (int i = 0; i < int(d->def.fields.size()); ++i) {
            const FieldDef &f = d->def.fields[size_t(i)];
            // AutoInc is exempt, as its number is not known until the row is inserted.
            if (f.required && f.type != FieldType::AutoInc && !d->stored.at(i).isValid())
                throw Error(QStringLiteral("Pole %1 tabulky %2 musí být vyplněno.").arg(f.name, d->def.name));
        }
        QStringList cols, marks;
        QVariantList values;
        for (int i = 0; i < int(d->def.fields.size()); ++i) {
            if (!d->changed.contains(i) || !d->stored.at(i).isValid())
                continue;
            cols << quoteId(d->def.fields[size_t(i)].name);
            values << d->stored.at(i);
            marks << QStringLiteral("?%1").arg(values.size());
        }
        // An INSERT with empty column and value lists is not valid SQLite, hence the DEFAULT
        // VALUES form.
        Query q(d->db, cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                      : QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                                            .arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (int i = 0; i < values.size(); ++i)
            q.bind(i + 1, values.at(i));
        q.exec();
        id = q.lastInsertId();
    } else {
        id = d->currentId();
        // Only fields that were set are written, so what others changed in the rest of the row
        // survives. Nothing set means no statement at all.
        if (!d->changed.isEmpty()) {
            QStringList sets;
            QVariantList values;
            for (int i : std::as_const(d->changed)) {
                // The set has no fixed order, so value and parameter number are added together.
                // Two changed fields take ?1 and ?2, and the rowid becomes ?3.
                values << d->stored.at(i);
                sets << quoteId(d->def.fields[size_t(i)].name) + QStringLiteral("=?%1").arg(values.size());
            }
            values << id;
            Query q(d->db, QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?%3")
                               .arg(table, sets.join(QLatin1Char(',')))
                               .arg(values.size()));
            for (int i = 0; i < values.size(); ++i)
                q.bind(i + 1, values.at(i));
            q.exec();
            if (q.changes() == 0) {
                // The edit ends before the throw; otherwise the next move would try to post the
                // same lost record and fail again.
                cancel();
                throw Error(QStringLiteral("Záznam tabulky %1 byl mezitím smazán.").arg(d->def.name));
            }
        }
    }
    d->state = State::Browse;
    d->changed.clear();
    // The rows are not read again here but when next needed. A run of append() and post() thus
    // writes many records without one reload between them.
    d->loaded = false;
    d->hasTarget = true;
    d->target = id;
    d->currentRowid = -1;
}

// Drops the buffer without touching the table; the cursor still stands where it did before the
// edit.
void Cursor::cancel()
{
    d->state = State::Browse;
    d->changed.clear();
    d->typed.clear();
    d->stored.clear();
}

void Cursor::remove()
{
    // An unfinished edit is dropped rather than posted.
    if (d->state != State::Browse)
        cancel();
    d->ensure();
    if (d->rows.empty())
        throw Error(QStringLiteral("Tabulka %1 je prázdná.").arg(d->def.name));
    const qint64 id = d->rows[size_t(d->pos)];
    Query q(d->db, QStringLiteral("DELETE FROM %1 WHERE rowid=?1").arg(quoteId(d->def.name)));
    q.bind(1, id);
    q.exec();
    d->loaded = false;
    // Without a target, load() keeps the old position, where the row after the deleted one now
    // stands. Deleting the last row moves the cursor to the one before it.
    d->hasTarget = false;
    d->currentRowid = -1;
    d->ensure();
}

} // namespace db
