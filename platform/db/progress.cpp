// Stopping a long statement from outside: SQLite's progress handler for a scope.
#include "platform/db/engine.h"

namespace db {

namespace {

int zeptejSe(void *arg)
{
    const auto *pokracovat = static_cast<const std::function<bool()> *>(arg);
    return (*pokracovat)() ? 0 : 1;
}

// A recursive query or a cross join of large tables runs millions of steps: asking every few
// thousand keeps the answer quick without slowing the statement.
constexpr int kKroku = 4000;

} // namespace

Preruseni::Preruseni(Database &db, std::function<bool()> pokracovat)
    : m_conn(db.sharedConnection()), m_pokracovat(std::move(pokracovat))
{
    auto *conn = static_cast<Database::Connection *>(m_conn.get());
    sqlite3_progress_handler(conn->handle, kKroku, zeptejSe, &m_pokracovat);
}

Preruseni::~Preruseni()
{
    auto *conn = static_cast<Database::Connection *>(m_conn.get());
    sqlite3_progress_handler(conn->handle, 0, nullptr, nullptr);
}

} // namespace db
