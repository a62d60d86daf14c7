#pragma once
// Accounts with postings and, for one of them, its movements or its turnovers month by month
// with the balance at each month's start and end (Form153, printed through templates).
#include "ledger/reports/account_movements.h"
#include "platform/io/result.h"

namespace ledger::reports {

// The account list: postings of months 1 to 12 of the year, summed per account.
struct UcetSObraty {
    int su = 0;
    int au = 0;
    double md = 0;
    double dal = 0;
    QString nazev;
    bool operator==(const UcetSObraty &) const = default;
};
std::vector<UcetSObraty> uctySObraty(db::Database &ucet, int rok);

// Journal rows of the account in the months, optionally with the opening state (month 0 and
// earlier years), ordered by month, the chosen key and Pocitadlo.
std::vector<db::Record> pohybyNaUctu(db::Database &ucet, int rok, int su, int au, int mesicOd, int mesicDo,
                                     bool vcetnePocStavu, Trideni trideni);

// The months of the turnovers print: the first above 0 and not above the last.
io::Status kontrolaMesicu(int mesicOd, int mesicDo);

// A month of the range that has rows: its sums and the balances at its start and end.
struct ObratMesice {
    int su = 0;
    int au = 0;
    int mesic = 0;
    double md = 0;
    double dal = 0;
    double pocatek = 0;
    double zustatek = 0;
    bool operator==(const ObratMesice &) const = default;
};
std::vector<ObratMesice> obratyNaUctu(db::Database &ucet, int rok, int su, int au, int mesicOd, int mesicDo);

// The report variables of both templates.
QString filtrMesicu(const QString &mesicOd, const QString &mesicDo); // "Měsíc 1 - 12"
QString textPocatecnichStavu(bool vcetne);

} // namespace ledger::reports
