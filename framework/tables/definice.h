#pragma once
// Compact field lists of the upgrade steps ("Name:A38 Other:L ..."). New table layouts use the
// typed helpers of platform/db/definitions.h; these remain until the upgrade steps move to them.
#include "platform/db/definitions.h"

#include <QStringList>

namespace framework {

// A<n> alpha, S short, L long, I autoincrement, N number, M money, D date, T time, TS timestamp,
// B logical, O memo, X blob.
std::vector<db::FieldDef> pole(const char *list);

inline db::IndexDef primarniIndex(const QStringList &fields) { return db::primaryIndex(fields); }
inline db::IndexDef index(const QString &name, const QStringList &fields) { return db::index(name, fields); }

} // namespace framework
