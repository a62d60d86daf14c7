#pragma once
// The print of the cash-flow statement over its work table: a page per side, thin and thick
// rules under the lines that carry them.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::statements {

class TForm114 {
public:
    // Reads the work table's rows at once: the table may go afterwards.
    TForm114(db::Database &ucet, const QString &tabulka, const framework::FiremniUdaje &firma, int rok, int mesic);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
};

} // namespace ledger::statements
