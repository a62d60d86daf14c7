#pragma once
// Uctovano of the Faktury folder: the invoices' postings waiting for the ledger. The journal's
// fields without Kontrola and without any index; rows keep the order they were appended in.
#include "ledger/journal/journal.h"

namespace invoicing {

// The journal's field list less Kontrola, under the journal's table name.
const db::Fields<ledger::UcetniZaznam> &provizorniUctovano();
db::TableDef provizorniUctovanoDef();

// Creates the empty provisional journal when it is missing; true when created.
bool zaloz_provizorni_ucetni_soubor_ve_fakturach(db::Database &faktury);

// Origins of the two writers.
QString puvodFakturyZbozi(); // "FA zboží a služeb"
QString puvodFakturySkladove(); // "FA skladová"

} // namespace invoicing
