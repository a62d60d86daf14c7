#pragma once
// The whole set of ledger tables of a Ucet folder: creation of the missing ones and a text dump.
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

namespace ledger {

// Creates, in this order, the registers and the journal that are missing:
// Osnova, Vykony, Stredisk, Texty, Souvztaz, Adresy, Uctovano. Existing tables are never altered.
// Returns the names of the tables it created.
QStringList zalozChybejiciTabulky(db::Database &ucet);

// Every table of the folder with its fields (type, size) and indexes, sorted by name; one item per line.
QString vypisSchema(const db::Database &database);
QString vypisTabulku(const db::TableDef &t);

} // namespace ledger
