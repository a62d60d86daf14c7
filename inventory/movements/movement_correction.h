#pragma once
// The correction of one movement: only its descriptive fields change; a receipt stays a receipt
// and an issue an issue. Quantities, prices, values, running states and the item never change.
#include "inventory/data/control_record.h"
#include "inventory/data/stock_movements.h"
#include "platform/io/result.h"

namespace db {
class Database;
}

namespace inventory::oprava_pohybu {

QString zprava_bez_druhu();       // "Není zadaný druh pohybu."
QString zprava_prijem_na_vydej(); // "Z příjmu jste udělali po opravě výdej - nepřípustné."
QString zprava_vydej_na_prijem(); // "Z výdeje jste udělali po opravě příjem - nepřípustné."

// The message that refuses the new kind (typed text), empty when it may be saved. The kind is
// not looked up among the movement kinds.
QString kontrola(int puvodniDruh, const QString &novyDruh, const RidZas &rid);

// Writes the descriptive fields of the movement (found by Pocitadlo) and nothing else.
io::Status uloz(db::Database &zasoby, const Pohyb &p);

} // namespace inventory::oprava_pohybu
