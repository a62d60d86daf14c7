#pragma once
// The print of the book of receivables or payables (Form128): one line per invoice of the work
// table, in its By_Tr order.
#include "framework/base/company_context.h"
#include "ledger/subledger_books/receivables_book.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::subledger_books {

// The remaining amount as printed: two decimals, or "..." and 10 blanks when settled.
QString zbyva_text(double zbyva);
// "311" or "311 / 005".
QString ucet_text(int su, int au);

class TForm128 {
public:
    // Lays out the book's lines; the rows are copied, so the work table may go after the call.
    report::Report &priprav(const std::vector<RadekKnihy> &radky, Kniha kniha, const QString &omezeni, int rok,
                            const framework::FiremniUdaje &firma);
    report::Report &QuickRep1() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
};

} // namespace ledger::subledger_books
