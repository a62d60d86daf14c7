#pragma once
// The transfer of the provisional journal into the ledger's journal when the program closes: each
// month's rows into one new batch of that month, all or nothing, and never twice.
#include "invoicing/app/company_opening.h"

#include <QDateTime>

#include <array>
#include <functional>

namespace invoicing {

struct PrubehPrevodu {
    std::function<void(int maximum)> zacatek; // the scan starts: progress from 0 to maximum
    std::function<bool(int hotovo)> krok;     // after each step of the scan; false interrupts
    std::function<void(int radku)> poRadku;   // after each appended row (tests fail it there)
    std::function<void()> poZapisu;           // after the journal's commit (tests fail it there)
};

enum class KonecPrevodu {
    Prevedeno,    // the rows are in the journal and the provisional table is gone (or was empty)
    Pouzivano,    // the journal is missing or held exclusively by another program
    Preruseno,    // "přerušit" during the scan
    ChybiSoubory, // the ledger's computer lacks its files
    Uzavreno,     // a month of the rows is closed
    Chyba,        // anything else; nothing was appended
};

struct VysledekPrevodu {
    KonecPrevodu konec = KonecPrevodu::Prevedeno;
    QString zprava;                 // for the user; empty when there is nothing to say
    std::array<int, 12> davky{};    // davky_mesicu
    int radku = 0;                  // rows appended now
    std::array<int, 12> radkuMesicu{}; // of them, by month
    QString dokonceno;              // an earlier transfer found complete and cleared now
};

// je_to_dod_odb: a saldokonto account of the control record (never 0).
bool je_to_dod_odb(const ledger::RidUcet &rid, int ucet);

// preved_provizorni_polozky_do_ucetnictvi. The journal is held shared and the scan and appends are
// one transaction; the closed flags come from the posting folder's rid_ucet.idx read now (copied
// from the ledger's computer first when it lies elsewhere). Before the journal commits, a marker
// of the transfer is stored beside the provisional table and cleared with it, so a transfer whose
// journal part committed is recognised next time and never repeated.
VysledekPrevodu preved_provizorni_polozky_do_ucetnictvi(StavFaktur &stav, const PrubehPrevodu &prubeh = {});

// What a transfer that appended rows tells the user: how many rows went into which batch of
// which month, or that there was no row to move.
QString zprava_o_prevodu(const VysledekPrevodu &v, int rok);

// The table of the marker in the Faktury folder.
QString tabulkaZnackyPrevodu(); // "PrevodFaktur"

} // namespace invoicing
