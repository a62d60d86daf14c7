/*
 * Fills in IndexDef values without touching a database; the short spellings delegate, so each kind
 * of index gets its flags in one place.
 */
#include "platform/db/definitions.h"

namespace db {

IndexDef primaryIndex(const QStringList &fields)
{
    IndexDef i;
    i.name = QStringLiteral("Index1");
    i.fields = fields;
    i.primary = true;
    i.unique = true;
    // IndexDef defaults this to true, so it has to be cleared here.
    i.caseInsensitive = false;
    return i;
}

IndexDef index1()
{
    return primaryIndex({QStringLiteral("Pocitadlo")});
}

IndexDef index(const QString &name, const QStringList &fields, bool unique)
{
    IndexDef i;
    i.name = name;
    i.fields = fields;
    i.unique = unique;
    i.caseInsensitive = true;
    return i;
}

IndexDef index(const char *name, const char *fields, bool unique)
{
    // Blanks and empty parts survive the split: "A; B" gives "A" and " B".
    return index(QString::fromLatin1(name), QString::fromLatin1(fields).split(QLatin1Char(';')), unique);
}

} // namespace db
