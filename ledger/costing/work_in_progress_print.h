#pragma once
// TForm84: the posted work in progress and its state at the month's end, from the print table.
#include "framework/base/company_context.h"
#include "platform/report/report.h"

#include <QStringList>

#include <memory>

namespace ledger::costing {

// The lines are read now, so the print table may go after.
std::unique_ptr<report::Report> tiskNedokonceneVyroby(const framework::Firma &firma, int mesic, qint32 doklad,
                                                      const QStringList &radky);

} // namespace ledger::costing
