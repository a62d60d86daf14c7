#pragma once
// Machines Stroje of the payroll folder: the editor's checks and the writes, each in one
// transaction that leaves the table unchanged when it fails.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <functional>

namespace payroll {

// The editor's texts as typed.
struct ZadaniStroje {
    QString stroj, su, au, st, vykon, sazba;
};

enum class PoleStroje { Zadne, Stroj, Su, Au, St, Vykon, Sazba };

struct ChybaZadani {
    QString zprava; // empty: fine
    PoleStroje pole = PoleStroje::Zadne;
    explicit operator bool() const { return !zprava.isEmpty(); }
};

// The checks in order, the first failing one; a number another row has is refused too (every
// reader takes the first row of a number).
ChybaZadani kontrola_stroje(db::Database &mzdy, qint64 pocitadlo, const ZadaniStroje &z);

// Runs after the row is written and before the commit (tests make the write fail there).
using PredPotvrzenim = std::function<void()>;

// Appends (pocitadlo 0) or changes the row; any failure: "Při ukládání došlo k chybě. Změny nebyly uloženy".
io::Result<qint64> uloz_stroj(db::Database &mzdy, qint64 pocitadlo, const ZadaniStroje &z,
                              const PredPotvrzenim &predPotvrzenim = {});
// Any failure: "Při mazání záznamu došlo k chybě. Změny nebyly provedeny.".
io::Status smaz_stroj(db::Database &mzdy, qint64 pocitadlo, const PredPotvrzenim &predPotvrzenim = {});

QString textStrediska99();

} // namespace payroll
