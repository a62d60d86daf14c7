#pragma once
// The print of one account's movements (Form104, "pohyb za delší období"): groups by analytic
// account, optionally by cost centre, and by month, with the running balance by the balance rule.
#include "framework/base/company_context.h"
#include "ledger/reports/account_movements.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::reports {

class TForm104 {
public:
    // rows: pohybyUctu() of the same selection; the opening balances are read from the folder ucet.
    TForm104(const QString &ucet, const framework::Firma &firma, const VyberPohybu &v, const QString &nadpis,
             const std::vector<db::Record> &radky);
    ~TForm104();
    report::Report &report() { return *m_report; }

private:
    void stavba(const QString &nadpis);
    void zacniSkupinu(int au, std::optional<int> st);
    QString stav() const; // the running balance as the balance rule places it, in its column

    framework::Firma m_firma;
    VyberPohybu m_v;
    db::Database m_ucet;
    std::unique_ptr<report::Report> m_report;
    UcetOsnovy m_osnova;
    long double m_md = 0, m_dal = 0;       // running totals of the account
    long double m_mesMd = 0, m_mesDal = 0; // turnovers of the month
};

} // namespace ledger::reports
