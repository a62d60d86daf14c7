#pragma once
// Recapitulation of receivables and payables by due date: twenty subledger accounts, twelve
// amounts each (unpaid in total, not yet due, eleven overdue bands).
#include "ledger/journal/control.h"

#include <QDate>

#include <array>

namespace ledger::saldokonto {

// Column 2..12 (1-based) of an invoice due on `splatnost` in a report of month m of year y;
// only the due month counts, not its day. No due date: not yet due.
int sloupec_rekapitulace(const QDate &splatnost, int m, int y);

class Rekapitulace {
public:
    static constexpr int kRadku = 20;
    static constexpr int kSloupcu = 12;

    // Adds an invoice's balance (debit minus credit) to column 1 and its band. False when the
    // account is none of the twenty subledger accounts; the invoice is then left out.
    bool pridej(const RidUcet &rid, int su, double zustatek, const QDate &splatnost, int m, int y);
    double castka(int radek, int sloupec) const { return m_castky[size_t(radek)][size_t(sloupec - 1)]; }
    // A row with any amount above 0.001 in absolute value is printed.
    bool tiskne(int radek) const;

private:
    std::array<std::array<double, kSloupcu>, kRadku> m_castky{};
};

// The account of recapitulation row r: customer accounts first, then supplier accounts.
int ucetRekapitulace(const RidUcet &rid, int radek);

} // namespace ledger::saldokonto
