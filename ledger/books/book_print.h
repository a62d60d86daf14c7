#pragma once
// General-ledger book prints: narrow (TForm27, A4) and wide (TForm28, 340 x 305 mm).
#include "ledger/books/account_sides.h"
#include "ledger/books/journal_runs.h"
#include "ledger/journal/control.h"
#include "ledger/journal/setup.h"
#include "platform/report/report.h"

#include <array>
#include <memory>

namespace ledger::books {

struct VstupKnihy {
    FiremniUdaje firma;
    Obdobi obdobi;
    QString mesicOd;   // texts of the month fields, as typed
    QString mesicDo;
    RidUcet rid;       // cost and revenue intervals
    QString tabulka;   // the book work table
    bool siroka = false;
};

class TiskKnihy {
public:
    // Reads the work table and the chart right away: the table may go once this returns.
    TiskKnihy(db::Database &ucet, const VstupKnihy &vstup);
    ~TiskKnihy();
    report::Report &report() { return *m_report; }

private:
    void stavba();
    void vynuluj();
    int vNakladechKrat(int su) const;
    int veVynosechKrat(int su) const;

    VstupKnihy m_v;
    Osnova m_osnova;
    std::unique_ptr<report::Report> m_report;
    QString m_d; // closing date text

    Par m_pocatekSu, m_zustatekSu, m_obratSu, m_zustatekAu, m_obratAu, m_celkem;
    // rows costs, revenues, result; columns opening, turnover, state
    std::array<std::array<long double, 3>, 3> m_vysledek{};
};

} // namespace ledger::books
