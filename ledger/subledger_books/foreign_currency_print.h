#pragma once
// "ZÚČTOVÁNÍ  CIZÍ  MĚNY" (Form78): the overview's rows in the grid's order on a 300 × 297 mm page.
#include "framework/base/company_context.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::subledger_books {

struct TiskCiziMeny {
    QString omezeni;
    QString trideni; // the sort choice's caption
    int rok = 0;
    framework::FiremniUdaje firma;
};

// "311", "/005", "-02" as printed, each "...    " when 0.
QStringList ucet_cizi_meny(int su, int au, int st);

class TForm78 {
public:
    // Rows of the overview table (its fields); copied, so the table may go after the call.
    report::Report &priprav(report::DataSource &radky, const TiskCiziMeny &t);
    report::Report &QuickRep1() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
};

} // namespace ledger::subledger_books
