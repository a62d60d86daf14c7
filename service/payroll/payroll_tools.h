#pragma once
// Bulk repairs of the payroll folder's data from the service program: names and optional
// dimensions carried back into the month tables, bank data filled into fixed items, the payslip
// module columns of rid_mzdy.idx. Window-free; each repair changes all its rows or none.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <array>
#include <functional>

namespace service {

// Progress of a table: its name, rows done, rows in all; false stops the run, which changes nothing.
using PrubehMezd = std::function<bool(const QString &tabulka, int hotovo, int celkem)>;

// Names and Volit_1..Volit_10 of every card into each existing Hrube01..12 and Listin01..12; in the
// Listin tables a first name with a title becomes "Jmeno, Titul" cut to the field. A number on two
// cards takes the later card in table order. One transaction over all months.
io::Status dohrajVolitelnaHlediska(db::Database &mzdy, const PrubehMezd &prubeh = {});

struct BankovniSpojeni {
    QString od, do_;          // employee range as typed; empty: 1 and 999999
    QString sloupec;
    QString ucet;
    QString kodBanky;
    QString variabilni;
    QString konstantni;
    QString specificky;       // may be empty
    bool jenBezSpojeni = false; // "Jen těm, kteří dosud žádné nemají"
};

// The first failing check: its field (0 column, 1 account, 2 bank code, 3 variable, 4 constant)
// and message; -1 when all pass.
struct ChybaZadani {
    int pole = -1;
    QString zprava;
};
ChybaZadani zkontrolujSpojeni(const BankovniSpojeni &z);

// Fills the matching rows of Fixni in one transaction; returns how many rows changed.
// `prubeh` is asked every 25 rows.
io::Result<int> doplnBankovniSpojeni(db::Database &mzdy, const BankovniSpojeni &z, const PrubehMezd &prubeh = {});

// The eighteen module columns of rid_mzdy.idx (1a, 1b, 2, 3a … 14).
constexpr int PocetModulu = 18;
using SloupceModulu = std::array<int, PocetModulu>;

io::Result<SloupceModulu> nactiStrukturuVyplatnice(const QString &dirMzdy);
// Writes only `modul` into the existing file, under its lock; a missing file is not created.
io::Status ulozStrukturuVyplatnice(const QString &dirMzdy, const SloupceModulu &sloupce);

} // namespace service
