#pragma once
// Cost centres exist while an account or a performance allows them: counted from the chart and
// the performances, kept in Stredisk with the names the user gave.
#include "platform/db/db.h"

#include <array>

namespace ledger {

using Sloty = std::array<int, 10>;          // St1..St10, -1 empty
using PoctyStredisek = std::array<int, 100>; // by cost-centre number

bool je_v_intervalu(int stredisko, int od, int doStrediska);

// Adds one row's centres: each slot outside the row's own interval, then every number of the interval.
void pricti_radek(PoctyStredisek &pocty, const Sloty &sloty, int od, int doStrediska);

// Counts over Osnova or Vykony (a missing table counts nothing).
PoctyStredisek zjisti_strediska(db::Database &ucet, const QString &tabulka);

// Brings Stredisk up to date: counts set, unused centres deleted with their names, new ones added.
void aktualizuj_strediska(db::Database &ucet);

// Slots as the detail dialogs store them: ascending without repeats, empty slots (-1) last.
Sloty serad_strediska(const Sloty &sloty);

} // namespace ledger
