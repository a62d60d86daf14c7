#pragma once
// The list of small assets retired in the year, by month (TForm30).
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace assets {

class TForm30 {
public:
    TForm30(const framework::FiremniUdaje &firma, int rok);
    ~TForm30();
    void nactiData(db::Database &invMaj);
    report::Report &QuickRep1() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
    double m_mesic = 0, m_celkem = 0;
};

} // namespace assets
