#pragma once
// Statements put together at run time, the way the old local-SQL texts were, without splicing
// values into the text: names are quoted, numbers validated, everything else bound.
#include "platform/db/db.h"

namespace db {

class Sql {
public:
    Sql() = default;
    explicit Sql(const QString &code) : m_text(code) {}

    Sql &add(const QString &code);            // SQL written in the program, never outside input
    Sql &name(const QString &identifier);     // a table or field name, quoted ("Uctovano.db" -> "Uctovano")
    Sql &value(const QVariant &v);            // a bound parameter
    Sql &number(qint64 n);                    // a literal whole number
    Sql &number(double n);                    // a literal number; NaN and infinity refused
    Sql &values(const QVariantList &list);    // "(:p1, :p2, ...)" for IN, bound; "(NULL)" when empty

    const QString &text() const { return m_text; }
    const QVariantMap &params() const { return m_params; }

    void exec(Database &db) const { db.exec(m_text, m_params); }
    QVariant scalar(Database &db) const { return db.scalar(m_text, m_params); }
    std::vector<Record> select(Database &db) const { return db.select(m_text, m_params); }
    Query query(Database &db) const;

private:
    QString m_text;
    QVariantMap m_params;
};

// A name as a quoted SQL identifier.
QString quoteIdentifier(const QString &name);

} // namespace db
