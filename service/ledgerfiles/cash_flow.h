#pragma once
// The cash-flow base file Cash_Flo of the ledger folder: 45 built-in rows the ledger's
// cash-flow statement computes from.
#include "service/ledgerfiles/table_swap.h"

#include <array>
#include <span>

namespace service {

struct RadekCashFlow {
    int strana;
    const char *oznaceni; // the marking, without the row number
    int typ_vypoctu_1;
    int typ_vypoctu_2;
    const char *t1;
    const char *t2;
    // First and last account of the intervals 1, 2, 3, 4, 7 and 8; 0 writes nothing.
    std::array<std::array<int, 2>, 6> intervaly;
};

std::span<const RadekCashFlow> radkyCashFlow();

// Row number in two digits, seven blanks, the marking: "01       P.".
QString oznaceniCashFlow(int cislo, const char *oznaceni);

// "Soubor "CASH_FLO.DB" již existuje." + empty line + "Může se tento soubor přemazat?"
QString otazkaPrepsaniCashFlow();

// Writes the file anew; the old file stays whole on failure.
io::Status zalozCashFlow(db::Database &ucet, const PoRadku &poRadku = {});

} // namespace service
