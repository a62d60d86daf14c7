#pragma once
// "skladová karta" (TForm27): the card's movements with each month's opening and closing state.
#include "framework/base/company_context.h"
#include "inventory/data/control_record.h"
#include "inventory/stocklists/stock_card.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace inventory {

// On 250 × 297 mm portrait paper; the rows come from the card's own query.
std::unique_ptr<report::Report> skladova_karta_sestava(db::Database &zasoby, const skladova_karta::DotazKarty &dotaz,
                                                       const PolozkaCeniku &p, const skladova_karta::Obdobi &o,
                                                       const framework::Firma &firma, const RidZas &rid);

} // namespace inventory
