#pragma once
// The exports of the ledger folder: journal, address book, chart of accounts, cost centres,
// performances, calculation units, posting texts and last year's costs.
#include "service/export/table_export.h"

namespace service::exportdat {

void exportujUctovano(Beh &beh);
void exportujAdresy(Beh &beh);
void exportujOsnovu(Beh &beh);
void exportujStrediska(Beh &beh);
void exportujVykony(Beh &beh);
void exportujKalkJed(Beh &beh);
void exportujTexty(Beh &beh);
void exportujMinRok(Beh &beh);

// The allowed cost centres: St1..St10 of 0 or more, then "od-do" when either bound is 0 or more.
QString seznamStredisek(const int (&st)[10], int od, int doo);
// `ico` of the journal: the space-free VAT number without "CZ" when it begins with it and has
// at most 10 characters; otherwise none.
std::optional<QString> icoZDic(const QString &dic);

} // namespace service::exportdat
