#pragma once
// "účetní doklad zásoby" (TForm13): the journal rows one posting run appended.
#include "framework/base/company_context.h"
#include "inventory/monthend/stock_posting.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace inventory {

// mesic: the month as typed in the form.
std::unique_ptr<report::Report> ucetni_doklad_zasoby(db::Database &ucet, const framework::Firma &firma,
                                                     const zuctovani_zasob::Vysledek &v, const QString &mesic,
                                                     bool spolecnyDoklad);

} // namespace inventory
