#pragma once
// The five tables of a company's Zasoby folder, created when missing and never altered after.
#include "platform/db/db.h"

#include <QStringList>

namespace inventory {

// Creates, in this order, Skupiny, druh_poh, cenik, Pohyby and Pred_zas where missing;
// returns the names of those it created.
QStringList zaloz_chybejici_tabulky(db::Database &zasoby);

} // namespace inventory
