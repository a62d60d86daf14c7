#pragma once
// Layouts of the fixed-asset tables of the Inv_maj folder.
#include "platform/db/db.h"

namespace assets::tabulky {

db::TableDef him();
db::TableDef pred_him();
db::TableDef dhim();
db::TableDef dhim_vyr();
db::TableDef mistnost();
db::TableDef osoby();
db::TableDef skupiny();

// The secondary indexes that the data upgrade (re)creates, table by table.
std::vector<db::IndexDef> indexyAktualizace(const QString &table);

} // namespace assets::tabulky
