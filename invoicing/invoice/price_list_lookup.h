#pragma once
// The invoice's price-list lookup without widgets: the check of the stock-write fields, the
// price levels and the hand-over of an item into the current invoice row.
#include "inventory/data/price_list.h"
#include "invoicing/invoice/invoice_check.h"
#include "invoicing/invoice/invoice_totals.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QStringList>

namespace invoicing {

// "Pohyb", "Prodejka", "Nákl. střed.", "Výkon" as typed, against the main window's performances.
QStringList proved_uplnou_kontrolu(const SkladovaIndikace &s, const QStringList &vykony);

// Level 1, 2, 3 (A, B, C) is set when one of its three values is above 0.001 in absolute value.
bool uroven_nastavena(const inventory::PolozkaCeniku &p, int uroven);

// The item as the price list holds it now; refused when it has left the price list.
io::Result<inventory::PolozkaCeniku> polozka_ceniku(db::Database &zasoby, qint64 pocitadlo);

// Columns 1, 2, 4, 7 and 10 of the row from the item; level 0 hands over no price. Nothing is
// written when the link cannot hold the item's counter.
io::Status dosad_cenu(const inventory::PolozkaCeniku &p, int uroven, RezimCen rezim, SkladovaIndikace s,
                      RadekPolozky &radek);

} // namespace invoicing
