#pragma once
// Report rows from the table layer. Kept apart so the engine builds without it.
#include "platform/db/db.h"
#include "platform/report/datasource.h"

namespace report {

// All rows of a cursor in its index, range and filter; the cursor's position is restored after.
class CursorSource : public DataSource {
public:
    explicit CursorSource(db::Cursor &cursor) : m_cursor(cursor) {}
    QStringList fieldNames() const override;
    void rewind() override;
    bool next(QVariantList &values) override;

private:
    db::Cursor &m_cursor;
    bool m_started = false;
    bool m_haveBookmark = false;
    db::Cursor::Bookmark m_bookmark = 0;
};

// The rows of a statement; rewinding runs it again with the same bindings.
class QuerySource : public DataSource {
public:
    explicit QuerySource(db::Query &query) : m_query(query) {}
    QStringList fieldNames() const override;
    void rewind() override { m_query.reset(); }
    bool next(QVariantList &values) override;

private:
    db::Query &m_query;
};

} // namespace report
