#pragma once
// Trial balance prints: narrow (TForm29, A4) and wide (TForm30, 340 x 305 mm), by cost centre
// (variants 3, 4) or for the whole company (5, 6).
#include "ledger/books/journal_runs.h"
#include "ledger/books/trial_balance_sums.h"
#include "ledger/journal/setup.h"
#include "platform/report/report.h"

#include <memory>
#include <vector>

namespace ledger::books {

struct VstupPredvahy {
    FiremniUdaje firma;
    ParametryPredvahy parametry;
    QString mesicOd;   // texts of the month fields, as typed
    QString mesicDo;
};

class TiskPredvahy {
public:
    // rows: the work table or the summed journal in the order Su, Au, St, year, month.
    TiskPredvahy(db::Database &ucet, const VstupPredvahy &vstup, const std::vector<RadekPredvahy> &radky);
    ~TiskPredvahy();
    report::Report &report() { return *m_report; }

private:
    void stavba();
    void vyplnRadek(report::Context &c, const RadekSestavy &r, bool nazev);

    VstupPredvahy m_v;
    Osnova m_osnova;
    std::unique_ptr<SoucetPredvahy> m_soucet;
    std::unique_ptr<report::Report> m_report;
    QString m_d;
};

} // namespace ledger::books
