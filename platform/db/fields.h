#pragma once
// A record type declared once: its fields (name, type and size, struct member) give the table's
// field list, the values bound into a write and the struct read back from a row.
// Values go through the layer's named parameters and typed columns, so its field rules
// (texts cut to size, range checks) hold as for any other write.
#include "platform/db/db.h"
#include "platform/db/definitions.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <initializer_list>
#include <variant>
#include <vector>

namespace db {

namespace detail {
QVariant toVariant(int v);
QVariant toVariant(qint64 v);
QVariant toVariant(double v);
QVariant toVariant(bool v);
QVariant toVariant(const QString &v);
QVariant toVariant(const QDate &v);     // an invalid date is a typed NULL
QVariant toVariant(const QTime &v);
QVariant toVariant(const QDateTime &v);
QVariant toVariant(const QByteArray &v);
void fromVariant(const QVariant &v, int &out);
void fromVariant(const QVariant &v, qint64 &out);
void fromVariant(const QVariant &v, double &out);
void fromVariant(const QVariant &v, bool &out);
void fromVariant(const QVariant &v, QString &out);
void fromVariant(const QVariant &v, QDate &out);
void fromVariant(const QVariant &v, QTime &out);
void fromVariant(const QVariant &v, QDateTime &out);
void fromVariant(const QVariant &v, QByteArray &out);
// Whether a member of the variant's alternative `kind` (1 int .. 9 QByteArray) can hold the field.
bool fits(FieldType type, std::size_t kind);
QString insertSql(const QString &table, const QStringList &fields);
} // namespace detail

// One field of a record type: the table field and the struct member it stands for.
// A field without a member (a counter the struct does not keep) is only part of the table.
template <typename T>
class Field {
public:
    using Member = std::variant<std::monostate, int T::*, qint64 T::*, double T::*, bool T::*, QString T::*,
                                QDate T::*, QTime T::*, QDateTime T::*, QByteArray T::*>;

    Field(FieldDef def) : m_def(std::move(def)) {} // NOLINT: a bare field reads as one entry of the list
    template <typename M>
    Field(FieldDef def, M T::*member) : m_def(std::move(def)), m_member(member)
    {
        Q_ASSERT_X(detail::fits(m_def.type, m_member.index()), "db::Field", qPrintable(m_def.name));
    }

    const FieldDef &def() const { return m_def; }
    const QString &name() const { return m_def.name; }
    bool hasMember() const { return m_member.index() != 0; }
    // Written by the layer's counter, never bound.
    bool counter() const { return m_def.type == FieldType::AutoInc; }

    QVariant get(const T &row) const
    {
        return std::visit(
            [&](auto m) -> QVariant {
                if constexpr (std::is_same_v<decltype(m), std::monostate>)
                    return {};
                else
                    return detail::toVariant(row.*m);
            },
            m_member);
    }

    // NULL reads as the member type's empty value.
    void set(T &row, const QVariant &v) const
    {
        std::visit(
            [&](auto m) {
                if constexpr (!std::is_same_v<decltype(m), std::monostate>)
                    detail::fromVariant(v, row.*m);
            },
            m_member);
    }

    // The member bound by its own type, under the same field rules as get() bound as a QVariant.
    void bind(Query &q, int position, const T &row) const
    {
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                if constexpr (std::is_same_v<M, std::monostate>)
                    q.bindNull(position);
                else if constexpr (std::is_same_v<M, int T::*> || std::is_same_v<M, qint64 T::*>)
                    q.bindInteger(position, row.*m);
                else if constexpr (std::is_same_v<M, double T::*>)
                    q.bindNumber(position, row.*m);
                else if constexpr (std::is_same_v<M, bool T::*>)
                    q.bindLogical(position, row.*m);
                else if constexpr (std::is_same_v<M, QString T::*>)
                    q.bindText(position, row.*m);
                else if constexpr (std::is_same_v<M, QDate T::*>)
                    q.bindDate(position, row.*m);
                else if constexpr (std::is_same_v<M, QTime T::*>)
                    q.bindTime(position, row.*m);
                else if constexpr (std::is_same_v<M, QDateTime T::*>)
                    q.bindStamp(position, row.*m);
                else
                    q.bind(position, detail::toVariant(row.*m));
            },
            m_member);
    }

    // Whether read() can take a column of this field type without going through a QVariant.
    bool readsTyped(const FieldDef *column) const
    {
        if (!column)
            return false;
        switch (m_member.index()) {
        case 1: case 2: // int, qint64
            return column->type == FieldType::Short || column->type == FieldType::Long
                   || column->type == FieldType::AutoInc;
        case 3: return column->type == FieldType::Number || column->type == FieldType::Money;
        case 4: return column->type == FieldType::Logical;
        case 5: return column->type == FieldType::Alpha || column->type == FieldType::Memo;
        case 6: return column->type == FieldType::Date;
        default: return false;
        }
    }

    // A column read by its type into the member; `typed` as readsTyped() answered for the column.
    void read(const Query &q, int column, bool typed, T &row) const
    {
        if (!typed) {
            set(row, q.value(column));
            return;
        }
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                // An integer field reads as 32 bits, as value() reads it.
                if constexpr (std::is_same_v<M, int T::*> || std::is_same_v<M, qint64 T::*>)
                    row.*m = int(q.integer(column));
                else if constexpr (std::is_same_v<M, double T::*>)
                    row.*m = q.number(column);
                else if constexpr (std::is_same_v<M, bool T::*>)
                    row.*m = q.integer(column) != 0;
                else if constexpr (std::is_same_v<M, QString T::*>)
                    row.*m = q.text(column);
                else if constexpr (std::is_same_v<M, QDate T::*>)
                    row.*m = q.date(column);
            },
            m_member);
    }

private:
    FieldDef m_def;
    Member m_member;
};

template <typename T, typename M>
Field<T> field(FieldDef def, M T::*member)
{
    return Field<T>(std::move(def), member);
}

template <typename T>
class Fields {
public:
    Fields(QString table, std::initializer_list<Field<T>> fields)
        : Fields(std::move(table), std::vector<Field<T>>(fields))
    {
    }
    Fields(QString table, std::vector<Field<T>> fields) : m_table(std::move(table)), m_fields(std::move(fields))
    {
        for (const Field<T> &f : m_fields)
            if (f.hasMember() && !f.counter())
                m_written << f.name();
        m_insertSql = detail::insertSql(m_table, m_written);
    }

    const QString &table() const { return m_table; }
    const std::vector<Field<T>> &fields() const { return m_fields; }
    // Fields a write binds, in the order of insertSql().
    const QStringList &written() const { return m_written; }

    // The table's field list; the caller adds the indexes.
    TableDef tableDef(std::vector<IndexDef> indexes = {}) const
    {
        TableDef t;
        t.name = m_table;
        for (const Field<T> &f : m_fields)
            t.fields.push_back(f.def());
        t.indexes = std::move(indexes);
        return t;
    }

    // INSERT of every written field, parameters named after the fields, into the record's table
    // or a work table of its shape.
    QString insertSql(const QString &table = {}) const
    {
        return table.isEmpty() ? m_insertSql : detail::insertSql(table, m_written);
    }

    // Appends one row and returns its rowid (the counter's value). Inserter keeps the statement
    // for many rows.
    qint64 insert(Database &db, const T &row) const
    {
        Query q = db.query(m_insertSql);
        bindInsert(q, row);
        q.exec();
        return q.lastInsertId();
    }

    // Binds a row into a statement of insertSql(): positions follow the field list.
    void bindInsert(Query &q, const T &row) const
    {
        int p = 0;
        for (const Field<T> &f : m_fields)
            if (f.hasMember() && !f.counter())
                f.bind(q, ++p, row);
    }

    // Values of the written fields by name.
    QVariantMap values(const T &row) const
    {
        QVariantMap h;
        for (const Field<T> &f : m_fields)
            if (f.hasMember() && !f.counter())
                h.insert(f.name(), f.get(row));
        return h;
    }

    // Sets every written field of a cursor in Insert or Edit state.
    void toCursor(Cursor &c, const T &row) const
    {
        for (const Field<T> &f : m_fields)
            if (f.hasMember() && !f.counter())
                c.setValue(f.name(), f.get(row));
    }

    // A row read by query or cursor; fields the row lacks keep the struct's defaults.
    T read(const Record &r) const
    {
        T row;
        for (const Field<T> &f : m_fields) {
            const int i = r.indexOf(f.name());
            if (i >= 0)
                f.set(row, r.value(i));
        }
        return row;
    }

    std::vector<T> select(Database &db, const QString &sql, const QVariantMap &params = {}) const;

private:
    QString m_table;
    std::vector<Field<T>> m_fields;
    QStringList m_written;
    QString m_insertSql;
};

// Appends rows through one prepared statement, for runs that write many rows.
template <typename T>
class Inserter {
public:
    Inserter(const Fields<T> &fields, Database &db, const QString &table = {})
        : m_fields(fields), m_query(db.query(fields.insertSql(table)))
    {
    }
    // The new row's rowid (the counter's value).
    qint64 insert(const T &row)
    {
        m_fields.bindInsert(m_query, row);
        m_query.exec();
        return m_query.lastInsertId();
    }

private:
    const Fields<T> &m_fields;
    Query m_query;
};

// Reads the current row of a query into the struct; the columns are matched to fields by name,
// and their types to the members, once.
template <typename T>
class Reader {
public:
    Reader(const Fields<T> &fields, const Query &q) : m_query(q)
    {
        for (const Field<T> &f : fields.fields()) {
            const int c = q.column(f.name());
            if (c >= 0 && f.hasMember())
                m_columns.push_back({c, f.readsTyped(q.columnField(c)), &f});
        }
    }
    T read() const
    {
        T row;
        for (const Column &s : m_columns)
            s.field->read(m_query, s.column, s.typed, row);
        return row;
    }

private:
    struct Column {
        int column;
        bool typed;
        const Field<T> *field;
    };
    const Query &m_query;
    std::vector<Column> m_columns;
};

// Binds a row into a statement whose parameters are named after the record's fields; the
// parameters are matched once. Parameters named in `except` (or of no field) are the caller's.
template <typename T>
class Binder {
public:
    Binder(const Fields<T> &fields, Query &q, const QStringList &except = {}) : m_query(q)
    {
        for (const Field<T> &f : fields.fields()) {
            const int p = q.parameter(f.name());
            if (p > 0 && f.hasMember() && !except.contains(f.name(), Qt::CaseInsensitive))
                m_params.push_back({p, &f});
        }
    }
    void bind(const T &row) const
    {
        for (const auto &[p, f] : m_params)
            f->bind(m_query, p, row);
    }
    // NULL into every parameter this binder owns.
    void clear() const
    {
        for (const auto &[p, f] : m_params)
            m_query.bindNull(p);
    }

private:
    Query &m_query;
    std::vector<std::pair<int, const Field<T> *>> m_params;
};

template <typename T>
std::vector<T> Fields<T>::select(Database &db, const QString &sql, const QVariantMap &params) const
{
    Query q = db.query(sql);
    q.bindAll(params);
    const Reader<T> reader(*this, q);
    std::vector<T> rows;
    while (q.next())
        rows.push_back(reader.read());
    return rows;
}

} // namespace db
