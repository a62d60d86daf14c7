/*
 * Feeds a report from a cursor or a query of the table layer, one row per call of next(). For a
 * cursor, rewind() has to come first, as it saves the position that next() gives back at the end.
 */
#include "platform/report/dbsource.h"

namespace report {

QStringList CursorSource::fieldNames() const
{
    QStringList names;
    for (const db::FieldDef &f : m_cursor.definition().fields)
        names << f.name;
    return names;
}

void CursorSource::rewind()
{
    m_haveBookmark = !m_cursor.isEmpty();
    if (m_haveBookmark)
        m_bookmark = m_cursor.bookmark();
    m_cursor.first();
    m_started = false;
}

bool CursorSource::next(QVariantList &values)
{
    // After rewind() the first row is already current, so the first call must not step past it.
    if (m_started)
        m_cursor.next();
    m_started = true;
    if (m_cursor.eof() || m_cursor.isEmpty()) {
        // The position comes back on reaching the end, so a reader has to read the rows through.
        if (m_haveBookmark)
            m_cursor.gotoBookmark(m_bookmark);
        m_haveBookmark = false;
        return false;
    }
    values = m_cursor.record().values();
    return true;
}

QStringList QuerySource::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < m_query.columnCount(); ++i)
        names << m_query.columnName(i);
    return names;
}

bool QuerySource::next(QVariantList &values)
{
    if (!m_query.next())
        return false;
    values = m_query.record().values();
    return true;
}

} // namespace report
