#pragma once
// Cash book print (TForm96, A4 portrait): receipts, payments and the running cash balance.
#include "ledger/books/account_sides.h"
#include "ledger/books/journal_runs.h"
#include "ledger/journal/setup.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::books {

struct VstupPokladny {
    FiremniUdaje firma;
    Obdobi obdobi;
    QString mesicOd;   // text of the first month field, as typed
    int pokladna = 0;  // the cash account
    QString tabulka;   // the cash-book work table
};

class TiskPokladny {
public:
    // Reads the work table right away: it may go once this returns.
    TiskPokladny(db::Database &ucet, const VstupPokladny &vstup);
    ~TiskPokladny();
    report::Report &report() { return *m_report; }

private:
    void stavba();

    VstupPokladny m_v;
    std::unique_ptr<report::Report> m_report;
    long double m_zustatek = 0;
    Par m_mesic, m_celkem;
};

} // namespace ledger::books
