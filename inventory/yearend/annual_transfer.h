#pragma once
// The inventory's annual transfer into the next year's Zasoby folder: the price list from this
// year's closing state of every item, and the registers and control file the next year lacks.
// The closing year is only read.
#include "ledger/yearend/carried_rows.h"
#include "ledger/yearend/next_year.h"
#include "platform/io/result.h"

#include <QStringList>

#include <functional>

namespace inventory::prevod {

// The fields of an item carried into another price list (the next year's, a merging computer's):
// the closing state always; VAT, the fifteen price-level fields and the last receipt and issue
// only when not 0.
std::vector<ledger::yearend::PrenasenePole> poleCeniku();

struct Zadani {
    QString slozkaFirmy;      // the closing year's company folder
    bool jenNenulove = false; // "Jen nenulové": items whose quantity is 0 within 0.0001 stay behind
};

struct Prubeh {
    std::function<void(const QString &radek)> radek; // each list line as it comes
    ledger::yearend::PrubehKopie kopie;              // false stops the copy of the other files
    std::function<void()> predPotvrzenim;            // tests fail the price list's filling here
};

// "Účetnictví dosud nebylo převedeno." when the next year has no company data (nothing written).
// The new price list is created and filled in one transaction: a cenik there is a complete one.
io::Result<QStringList> rocni_prevod(const Zadani &z, const Prubeh &prubeh = {});

} // namespace inventory::prevod
