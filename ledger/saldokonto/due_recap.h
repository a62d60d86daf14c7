#pragma once
// Recapitulation of receivables and payables by due date: twenty subledger accounts, twelve
// amounts each (unpaid in total, not yet due, eleven overdue bands).
#include "ledger/journal/control.h"

#include <QDate>
#include <QString>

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

// The invoice being walked by a state print: its balance, its rows and the due date its "FA" rows give.
class FakturaVRekapitulaci {
public:
    void pridej(bool faktura, double fakturovano, const QDate &splatnost, double md, double dal);
    // The first "FA" row with an invoiced amount above 0.001 when its date is set, else the first "FA" row's.
    QDate splatnost() const;
    double zustatek() const { return m_zustatek; }
    int radku() const { return m_radku; }
    void vycisti() { *this = {}; }

private:
    double m_zustatek = 0;
    int m_radku = 0;
    bool m_maPrvni = false, m_maKladnou = false;
    QDate m_prvni, m_kladna;
};

// Days overdue on day `den`: "..." before the due date, else the days from it counted with the
// suite's month lengths (February of a year divisible by 4 has 29); "?  " without a due date.
QString kolik_je_to_dni(const QDate &splatnost, const QDate &den);
// The same days as a number; 0 without a due date or before it.
int dni_prodleni(const QDate &splatnost, const QDate &den);

// The account of recapitulation row r: customer accounts first, then supplier accounts.
int ucetRekapitulace(const RidUcet &rid, int radek);

} // namespace ledger::saldokonto
