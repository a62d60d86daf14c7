#pragma once
// What the posting form asks of the journal: the month's batch, earlier sums of a document, posting dates.
#include "platform/db/db.h"

#include <QString>
#include <vector>

namespace ledger {

// The first number missing after the smallest used batch, or the largest + 1; 1 when none is used.
// `pouzite` ascending, without repeats.
int volna_davka(const std::vector<int> &pouzite);
// Batch of a month of the accounting year; chosen once when the month is chosen.
int Zjisti_volnou_davku(db::Database &ucet, int mesic, int rok);

struct MinuleHodnoty {
    double md = 0;
    double dal = 0;
};
// Debit and credit already written under the document number in the month.
MinuleHodnoty Spocitej_minule_hodnoty(db::Database &ucet, int mesic, int rok, qint64 doklad);

// Posting date (d.m.yyyy) of the first journal row of the document or invoice number; empty when none.
QString datum_zuctovani_dokladu(db::Database &ucet, qint64 doklad);
QString datum_zuctovani_faktury(db::Database &ucet, const QString &cfa);

// Highest Pocitadlo of the journal, 0 when empty; the query may be kept for the next time.
qint64 nejvyssi_pocitadlo(db::Database &ucet);
db::Query dotazNejvyssiPocitadlo(db::Database &ucet);
qint64 nejvyssi_pocitadlo(db::Query &dotaz);

} // namespace ledger
