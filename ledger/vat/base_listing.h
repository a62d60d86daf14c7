#pragma once
// The VAT base listing: one work row per VAT entry of the journal rows of the period that have a
// date of the taxable supply, in the group order first reduced, second reduced, basic.
#include "platform/db/db.h"

#include <memory>

namespace ledger::vat {

// Layout of the work table "TEMP" + n (the name comes when it is created).
db::TableDef podkladyDef();

// Creates and fills the work table; it is dropped when the returned object goes.
std::unique_ptr<db::WorkTable> podklady_dph(db::Database &ucet, int rok, int od, int do_);

} // namespace ledger::vat
