#pragma once
// The prints of the asset posting: the prescription (TForm10) and the document of one run (TForm6).
#include "assets/posting/asset_posting.h"
#include "framework/base/company_context.h"
#include "platform/report/report.h"

#include <memory>

namespace assets {

class TForm10 {
public:
    TForm10(const framework::FiremniUdaje &firma, int rok);
    ~TForm10();
    void nactiData(const std::vector<zuctovani::RadekPredpisu> &predpis);
    report::Report &QuickRep1() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
};

// The rows the run appended, read by their counters from the journal of the posting folder.
class TForm6 {
public:
    TForm6(const framework::FiremniUdaje &firma, int rok);
    ~TForm6();
    void nactiData(db::Database &ucet, const zuctovani::Vysledek &v, int mesic, int rok, qint32 doklad);
    report::Report &QuickRep1() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
    double m_md = 0, m_dal = 0;
};

} // namespace assets
