#pragma once
// The accounting document `TForm46`: the journal rows one write appended, with their sums, the
// signatures and, for subsidised organisations, the budget-control approval block.
#include "framework/base/company_context.h"
#include "ledger/journal/journal.h"
#include "ledger/registers/basic_parameters.h"
#include "platform/report/report.h"

#include <memory>
#include <vector>

namespace ledger {

struct VstupDokladu {
    QString cislo;                       // the document number
    int rok = 0;                         // accounting year
    framework::FiremniUdaje firma;
    NastaveniParametru nastaveni;        // tisk_informaci and the four names
    std::vector<UcetniZaznam> radky;
};

// Kept while its preview shows it: the preview lays the report out again on new page settings.
class TForm46 : public QObject {
    Q_OBJECT
public:
    explicit TForm46(VstupDokladu vstup, QObject *parent = nullptr);
    ~TForm46() override;
    report::Report &QuickRep1() { return *m_report; }

private:
    void stavba();

    VstupDokladu m_v;
    std::unique_ptr<report::Report> m_report;
    double m_md = 0, m_dal = 0;
    QString m_datum;                     // date of the last printed row
    int m_mesic = 0;
};

} // namespace ledger
