#pragma once
#include <QString>

namespace db {

class Database;

// A table held in use for a scope, as an open table holds it: an exclusive lock of another program
// makes it fail, and another program cannot take one while it is held.
class SharedLock {
public:
    SharedLock(Database &db, const QString &table); // throws Error with a Czech message when held elsewhere
    ~SharedLock();
    SharedLock(const SharedLock &) = delete;
    SharedLock &operator=(const SharedLock &) = delete;

private:
    QString m_folder;
    QString m_table;
};

} // namespace db
