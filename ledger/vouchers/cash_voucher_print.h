#pragma once
// The voucher print `TForm124`: one receipt or expense voucher per detail band, with its
// accounting prescription in the child band.
#include "framework/base/company_context.h"
#include "ledger/vouchers/cash_vouchers.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger {

struct VstupPokladnichDokladu {
    int rok = 0;
    framework::FiremniUdaje firma;
    std::array<double, 2> sazby{21, 12}; // the current basic and first reduced VAT rate
    std::vector<PokladniDoklad> doklady;
};

// Kept while its preview shows it: the preview lays the report out again on new page settings.
class TForm124 : public QObject {
    Q_OBJECT
public:
    explicit TForm124(VstupPokladnichDokladu vstup, QObject *parent = nullptr);
    ~TForm124() override;
    report::Report &QuickRep1() { return *m_report; }

private:
    void stavba();

    VstupPokladnichDokladu m_v;
    std::unique_ptr<report::Report> m_report;
};

} // namespace ledger
