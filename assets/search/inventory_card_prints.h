#pragma once
// The inventory card of one asset over the years the company kept it: with the monthly values of
// every year (TForm33, A4) and with one line of accounting and tax values a year (TForm34).
// Each reads the work table the search filled, in the order of its index By_tr1.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace assets {

class TForm33 {
public:
    explicit TForm33(const framework::FiremniUdaje &firma);
    ~TForm33();
    // Takes the rows of the work table; the table may go afterwards.
    void nactiData(db::Database &invMaj, const QString &tabulka);
    report::Report &QuickRep1() { return *m_report; }
    // Hands the report to the program's preview window.
    void QuickRep1Preview() { m_report->preview(); }

private:
    void stavba(const framework::FiremniUdaje &firma);
    void radek(report::Context &c);

    std::unique_ptr<report::Report> m_report;
    bool m_prvniRadek = false;       // until the first month line
    double m_predchoziOpravky = 0;   // of the last month line
    int m_textovychRadku = 0;        // text lines since the last month line
};

class TForm34 {
public:
    explicit TForm34(const framework::FiremniUdaje &firma);
    ~TForm34();
    void nactiData(db::Database &invMaj, const QString &tabulka);
    report::Report &QuickRep1() { return *m_report; }
    void QuickRep1Preview() { m_report->preview(); }

private:
    std::unique_ptr<report::Report> m_report;
};

// An amount cell: two decimals, or "...   " for anything within a tenth of a haléř of zero.
QString castkaKarty(const QVariant &v);
// "stav k 1.1." for 0, else the month's name with its blanks; the year follows.
QString Mesic_slovy(int mesic, int rok);

} // namespace assets
