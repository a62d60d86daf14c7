#pragma once
// Which journal rows the accounting document print takes: a posting month of the open year and
// a range of document numbers.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

namespace ledger {

struct VyberDokladu {
    int mesic = 0;
    qint64 od = 1;
    qint64 do_ = 999999999;
};

// "Náhled" is offered for a month text that is not blank and reads 0 to 12.
bool nahled_povolen(const QString &mesic);

// The typed month and numbers; empty numbers mean 1 and 999999999. A range whose end lies below
// its start is refused with "Zadaný interval pro doklad neexistuje.".
io::Result<VyberDokladu> vyber_dokladu(const QString &mesic, const QString &od, const QString &do_);

// The selected rows of the journal, ordered by document number and Pocitadlo.
db::Query dotaz_dokladu(db::Database &ucet, int rok, const VyberDokladu &v);

} // namespace ledger
