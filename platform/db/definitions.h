#pragma once
// Short spellings for table layouts, so each definition reads like its field list.
// The one way every program writes its tables' fields and indexes.
#include "platform/db/db.h"

namespace db {

inline FieldDef autoinc(const char *n) { return {QString::fromLatin1(n), FieldType::AutoInc, 0, false}; }
inline FieldDef smallint(const char *n) { return {QString::fromLatin1(n), FieldType::Short, 0, false}; }
inline FieldDef integer(const char *n) { return {QString::fromLatin1(n), FieldType::Long, 0, false}; }
inline FieldDef amount(const char *n) { return {QString::fromLatin1(n), FieldType::Number, 0, false}; }
inline FieldDef money(const char *n) { return {QString::fromLatin1(n), FieldType::Money, 0, false}; }
inline FieldDef alpha(const char *n, int size) { return {QString::fromLatin1(n), FieldType::Alpha, size, false}; }
inline FieldDef date(const char *n) { return {QString::fromLatin1(n), FieldType::Date, 0, false}; }
inline FieldDef time(const char *n) { return {QString::fromLatin1(n), FieldType::Time, 0, false}; }
inline FieldDef timestamp(const char *n) { return {QString::fromLatin1(n), FieldType::Timestamp, 0, false}; }
inline FieldDef logical(const char *n) { return {QString::fromLatin1(n), FieldType::Logical, 0, false}; }
inline FieldDef memo(const char *n) { return {QString::fromLatin1(n), FieldType::Memo, 0, false}; }
inline FieldDef blob(const char *n) { return {QString::fromLatin1(n), FieldType::Blob, 0, false}; }

// The primary unique index "Index1".
IndexDef primaryIndex(const QStringList &fields);
// Index1 on Pocitadlo, the counter most tables are kept in.
IndexDef index1();
// A secondary case-insensitive index.
IndexDef index(const QString &name, const QStringList &fields, bool unique = false);
// The same with the fields written "A;B;Pocitadlo".
IndexDef index(const char *name, const char *fields, bool unique = false);

} // namespace db
