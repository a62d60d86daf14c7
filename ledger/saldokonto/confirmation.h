#pragma once
// Confirmation of receivables: every open issued invoice of a range of customers up to a month's
// end, the payments spread over the invoice's rows in query order, into one OZ work table; and the
// letter texts of the ledger folder's Ods_pohl.idx.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/saldokonto/letters.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace ledger::saldokonto {

QString souborTextu(const QString &ucetFolder);
// A missing file is created with ten lines of 70 blanks; one of another size or unreadable is
// reported with its path and left as it is.
io::Result<TextyDopisu> cti_texty_dopisu(const QString &ucetFolder);
io::Status zapis_texty_dopisu(const QString &ucetFolder, const TextyDopisu &texty);

struct VolbyOdsouhlaseni {
    int rok = 0;
    int odberatelOd = 1, odberatelDo = 99999;
    int mesic = 12;
    // Accounts left out: SU 0 excludes nothing, AU -1 every analytic account of the SU.
    std::array<std::pair<int, int>, 3> vyjimky{{{0, -1}, {0, -1}, {0, -1}}};
};

using Vyjimky = std::array<std::pair<int, int>, 3>;
bool ucet_vyloucit(const UcetniZaznam &z, const Vyjimky &vyjimky);

// The invoice rows of open issued invoices into a table of the OZ layout, each row with what
// remains unpaid of it: an invoice's payments go to its rows in query order. `vRozsahu` chooses
// the rows that count at all, `tisknout` the invoice rows that get a line.
using Podminka = std::function<bool(const UcetniZaznam &)>;
std::unique_ptr<db::WorkTable> rozdel_platby(db::Database &ucet, const std::vector<UcetniZaznam> &radky, const RidUcet &rid,
                                             const db::TableDef &def, const Podminka &vRozsahu, const Podminka &tisknout,
                                             const std::function<void(const QString &)> &chybi = {});

db::TableDef odsouhlaseniDef(); // "OZ"

// The run: the OZ table in letter order (By_Tr1), dropped with the object. `chybi` is told when an
// invoice misses from the totals (not expected: they come from the same rows).
std::unique_ptr<db::WorkTable> odsouhlas(db::Database &ucet, const std::vector<UcetniZaznam> &radky, const RidUcet &rid,
                                         const VolbyOdsouhlaseni &v, const std::function<void(const QString &)> &chybi = {});

} // namespace ledger::saldokonto
