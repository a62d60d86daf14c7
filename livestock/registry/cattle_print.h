#pragma once
// "hlášení pro ÚE skotu": the registry's paper form filled from the work table Ue_skot, a stable
// per page group with its own sheet numbers, digits spaced into the form's boxes.
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace livestock::registr {

// "123" as "1 2 3": one digit per box of the form.
QString do_policek(const QString &cislice);

std::unique_ptr<report::Report> tisk_UE_skotu(db::Database &zvirata);

} // namespace livestock::registr
