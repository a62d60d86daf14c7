#pragma once
// The subledger run: the snapshot of the subledger query filtered by the form's choices into one
// SA work table, with settled invoices, settled pairs and settled partners removed as asked.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/saldokonto/subledger_options.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <functional>
#include <memory>
#include <vector>

namespace ledger::saldokonto {

// What a journal row is in the subledger.
struct Hodnoty {
    double castka = 0;
    QString PV;   // "PŘIJATÁ" / "VYDANÁ"
    QString FaPl; // "FA" / "PL"
    double fakturovano = 0;
    double zaplaceno = 0;
};

Hodnoty vypocitej_hodnoty_pro_saldo(const UcetniZaznam &z, const RidUcet &rid);

// Whether the row goes into the SA table of the output kind.
bool Zajima_mne(const UcetniZaznam &z, const Hodnoty &h, const Volby &v, Vystup druh);

// The restriction line of the prints and the browse window.
QString omezeni(const Volby &v, Vystup druh);

// Refusals before a run; suVyplneno: the SU field is not blank.
io::Status lze_zpracovat(const Volby &v, Vystup druh, bool suVyplneno);

struct Prubeh {
    std::function<bool()> preruseno;                    // asked at every row
    std::function<void(int hodnota, int maximum)> posun; // progress
};

// The run. Returns the filled SA table (dropped with the object), or nullptr when interrupted,
// which leaves no table behind. The rows are written in one transaction. The table has the index
// of poradi() for a print, every index for a browse window.
std::unique_ptr<db::WorkTable> zpracuj_vystupy(db::Database &ucet, const std::vector<UcetniZaznam> &radky,
                                               const RidUcet &rid, const Volby &v, Vystup druh,
                                               const Prubeh &prubeh = {});

// The order each output reads the SA table in.
QString poradi(const Volby &v, Vystup druh);
// The accounting-state prints show the partner group only with the sorts that include the partner.
bool skupinaPartnera(const Volby &v);

} // namespace ledger::saldokonto
