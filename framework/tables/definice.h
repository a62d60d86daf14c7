#pragma once
// Table layouts written compactly, as the table Parts list them.
#include "platform/db/db.h"

#include <QStringList>

namespace framework {

// "Name:A38 Other:L ...": A<n> alpha, S short, L long, I autoincrement, N number, M money,
// D date, T time, TS timestamp, B logical, O memo, X blob.
std::vector<db::FieldDef> pole(const char *list);

db::IndexDef primarniIndex(const QStringList &fields);          // "Index1", unique
db::IndexDef index(const QString &name, const QStringList &fields); // case-insensitive secondary

} // namespace framework
