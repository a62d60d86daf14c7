#pragma once
// Statement base files of the ledger folder: the rows of the balance sheet and profit-and-loss
// statement (and the notes of subsidised organisations) that the ledger's statements read.
#include "service/ledgerfiles/table_swap.h"

namespace service {

enum class DruhZakladu { Hospodarska, Prispevkova };

QString tabulkaZakladu(DruhZakladu druh);   // rovy_h_p or rovy_pri
QString souborZakladu(DruhZakladu druh);    // "ROVY_H_P.DB" or "ROVY_PRI.DB"
// "Soubor "ROVY_H_P.DB" již existuje." + empty line + "Přemazat?"
QString otazkaPrepsaniZakladu(DruhZakladu druh);

// Writes the file anew: each section's rows in order. The old file stays whole on failure.
io::Status zalozZakladyVykazu(db::Database &ucet, DruhZakladu druh, const PoRadku &poRadku = {});

} // namespace service
