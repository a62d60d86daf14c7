#pragma once
// The two prints of the bank form: the collective payment order in forms of 13 payments (TForm26)
// and the item list of the payments by order (TForm31). Each fills a work table of its own from
// the payment list, lays the report out from it and drops the table before the preview shows.
#include "framework/base/company_context.h"
#include "platform/report/report.h"

#include <QStringList>

#include <map>
#include <memory>

namespace db {
class Database;
}

namespace invoicing {

inline constexpr int kPlatebNaPrikaz = 13;

// The boxes of the page "Tisk" the order shows.
struct HlavickaPrikazu {
    QString banka, pobocka, ucet, kod_banky, splatnost, v_dne;
};

class TForm26 {
public:
    TForm26();
    ~TForm26();
    // `nahled` hands the laid-out report to the preview.
    void tiskni(db::Database &faktury, const QStringList &seznam, const HlavickaPrikazu &h, bool nahled = true);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
    std::map<int, double> m_sumy; // the sum of each form, read from the work table
};

struct VstupRozpisu {
    framework::FiremniUdaje firma;
    int rok = 0;
    QString nadpis;      // nadpis_rozpisu
    QString radekBanky;  // radek_banky_rozpisu
};

class TForm31 {
public:
    TForm31();
    ~TForm31();
    void tiskni(db::Database &faktury, const QStringList &seznam, const VstupRozpisu &v, bool nahled = true);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
    double m_skupina = 0, m_celkem = 0;
};

} // namespace invoicing
