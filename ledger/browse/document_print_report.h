#pragma once
// The accounting document: each document of the selection on its own page with its rows, totals,
// the posting month, signature boxes and, when asked for, the approval block.
#include "framework/base/company_context.h"
#include "ledger/registers/basic_parameters.h"
#include "platform/report/report.h"

#include <functional>
#include <memory>

namespace ledger {

class TForm121 {
public:
    // `nastaveni` is read each time a page header prints, as the setting may change meanwhile.
    TForm121(const framework::FiremniUdaje &firma, int rok, std::function<NastaveniParametru()> nastaveni);
    ~TForm121();

    report::Report &priprav(report::DataSource &radky);
    void QuickRep1Preview();
    report::Report &QuickRep1() { return *m_report; }

private:
    void stavba();
    framework::FiremniUdaje m_firma;
    int m_rok;
    std::function<NastaveniParametru()> m_nastaveni;
    std::unique_ptr<report::Report> m_report;
    double m_md = 0, m_dal = 0;
    QString m_datum;
    bool m_informace = false;
};

} // namespace ledger
