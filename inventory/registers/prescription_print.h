#pragma once
// "PARAMETRY  PRO  ZÚČTOVÁNÍ  ZÁSOB" (TForm22): the prescriptions in their stored order, a header
// per group with its asset account, a line per kind.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace inventory {

std::unique_ptr<report::Report> tisk_predpisu(db::Database &zasoby, const framework::Firma &firma);
// Shows it in the program's preview.
void tiskni_predpisy(db::Database &zasoby, const framework::Firma &firma);

} // namespace inventory
