#pragma once
// "Inventurní soupis" (TForm29): the count sheet with book quantities and values, empty count
// columns, sums per material group and store, and the committee's signatures on every page.
#include "framework/base/company_context.h"
#include "inventory/stocklists/stocktaking_list.h"
#include "platform/report/report.h"

#include <memory>

namespace inventory {

std::unique_ptr<report::Report> inventurni_soupis_sestava(db::Database &zasoby, const inventurni_soupis::Vyber &v,
                                                          const QString &mistoADen, const framework::Firma &firma);

} // namespace inventory
