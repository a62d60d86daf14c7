#pragma once
// Layouts of the fixed-asset tables of the Inv_maj folder.
#include "platform/db/db.h"

#include <QStringList>

namespace assets::tabulky {

db::TableDef him();
db::TableDef pred_him();
db::TableDef dhim();
db::TableDef dhim_vyr();
db::TableDef mistnost();
db::TableDef osoby();
db::TableDef skupiny();

// Creates, in this order, Him, pred_him, Dhim, Dhim_vyr, Mistnost, Osoby and Skupiny where missing;
// an existing table is never altered. Returns the names of those it created.
QStringList zaloz_chybejici_tabulky(db::Database &invMaj);

// The secondary indexes that the data upgrade (re)creates, table by table.
std::vector<db::IndexDef> indexyAktualizace(const QString &table);

} // namespace assets::tabulky
