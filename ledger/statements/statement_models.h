#pragma once
// The company's definition table against the delivered model of the templates folder.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

namespace ledger::statements {

inline const QString kVzor = QStringLiteral("VykazyH_2016");

// "Nahrání vzorové struktury": the model is looked for before anything moves; the company's
// table is set aside as VykazyH_<cislo>_bak and the model copied in, in one transaction.
io::Status nahrajVzorovouStrukturu(db::Database &ucet, const QString &dirSablony, int cislo);

// A table without account rows is set aside as VykazyH_bak and replaced by the model; left as it
// is when VykazyH_bak exists or the model is missing. True when it replaced the table.
bool doplnVzorChybiUcty(db::Database &ucet, const QString &dirSablony);

} // namespace ledger::statements
