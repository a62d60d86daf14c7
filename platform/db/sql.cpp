/*
 * Collects the text of a statement and the values to bind side by side. Every piece goes through
 * add(), which looks after the spaces, while value() and values() put a parameter name in the text
 * and the value in the map under the same name. query() then prepares the text and binds the whole
 * map, so the two must stay together.
 */
#include "platform/db/sql.h"

#include <cmath>

namespace db {

// The name passes through Database::tableName first; a quote inside it is doubled, so a"b becomes
// "a""b".
QString quoteIdentifier(const QString &name)
{
    QString q = Database::tableName(name);
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

Sql &Sql::add(const QString &code)
{
    if (!m_text.isEmpty() && !code.isEmpty() && !m_text.endsWith(QLatin1Char(' ')) && !code.startsWith(QLatin1Char(' ')))
        m_text += QLatin1Char(' ');
    m_text += code;
    return *this;
}

Sql &Sql::name(const QString &identifier)
{
    return add(quoteIdentifier(identifier));
}

Sql &Sql::value(const QVariant &v)
{
    // Nothing is removed from the map, so its size plus one is a free number: the third value is
    // p3, whether it came from here or from values().
    const QString key = QStringLiteral("p%1").arg(m_params.size() + 1);
    m_params.insert(key, v);
    return add(QLatin1Char(':') + key);
}

Sql &Sql::number(qint64 n)
{
    return add(QString::number(n));
}

Sql &Sql::number(double n)
{
    if (!std::isfinite(n))
        throw Error(QStringLiteral("Neplatné číslo v dotazu."));
    // 17 significant digits are enough to read back exactly the same double.
    return add(QString::number(n, 'g', 17));
}

Sql &Sql::values(const QVariantList &list)
{
    // IN (NULL) is valid SQL and true for no row. NOT IN (NULL) is not true for any row either, so
    // an empty list excludes everything there too.
    if (list.isEmpty())
        return add(QStringLiteral("(NULL)"));
    QStringList marks;
    for (const QVariant &v : list) {
        const QString key = QStringLiteral("p%1").arg(m_params.size() + 1);
        m_params.insert(key, v);
        marks << QLatin1Char(':') + key;
    }
    return add(QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

Query Sql::query(Database &db) const
{
    Query q(db, m_text);
    q.bindAll(m_params);
    return q;
}

} // namespace db
