#pragma once
// Short spellings for table layouts, so each definition reads like its field list.
#include "platform/db/db.h"

#include <QStringList>

namespace ledger::defs {

inline db::FieldDef autoinc(const char *n) { return {QString::fromLatin1(n), db::FieldType::AutoInc, 0, false}; }
inline db::FieldDef smallint(const char *n) { return {QString::fromLatin1(n), db::FieldType::Short, 0, false}; }
inline db::FieldDef integer(const char *n) { return {QString::fromLatin1(n), db::FieldType::Long, 0, false}; }
inline db::FieldDef amount(const char *n) { return {QString::fromLatin1(n), db::FieldType::Number, 0, false}; }
inline db::FieldDef alpha(const char *n, int size) { return {QString::fromLatin1(n), db::FieldType::Alpha, size, false}; }
inline db::FieldDef date(const char *n) { return {QString::fromLatin1(n), db::FieldType::Date, 0, false}; }
inline db::FieldDef timestamp(const char *n) { return {QString::fromLatin1(n), db::FieldType::Timestamp, 0, false}; }
inline db::FieldDef logical(const char *n) { return {QString::fromLatin1(n), db::FieldType::Logical, 0, false}; }

// Index1: the primary unique index on Pocitadlo.
inline db::IndexDef index1()
{
    db::IndexDef i;
    i.name = QStringLiteral("Index1");
    i.fields = {QStringLiteral("Pocitadlo")};
    i.primary = true;
    i.unique = true;
    return i;
}

// A secondary case-insensitive index; fields as the Parts write them, "A;B;Pocitadlo".
inline db::IndexDef ci(const char *name, const char *fields, bool unique = false)
{
    db::IndexDef i;
    i.name = QString::fromLatin1(name);
    i.fields = QString::fromLatin1(fields).split(QLatin1Char(';'));
    i.unique = unique;
    i.caseInsensitive = true;
    return i;
}

} // namespace ledger::defs
