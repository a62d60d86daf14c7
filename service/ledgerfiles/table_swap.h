#pragma once
// A table of the ledger folder rebuilt whole: filled in a fresh work table, then swapped in
// with one transaction, so a failure leaves the previous table (or none) as it was.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <functional>

namespace service {

// Appends the rows into the work table of the given name.
using Plneni = std::function<void(db::Database &, const QString &prace)>;

// Called after each row written, with the number of rows so far (tests fail a run half-way).
using PoRadku = std::function<void(int)>;

// soubor: the file name the user knows ("ROVY_H_P.DB"), for the message of a failure.
io::Status nahradTabulku(db::Database &db, const db::TableDef &def, const QString &prefix, const QString &soubor,
                         const Plneni &plneni);

} // namespace service
