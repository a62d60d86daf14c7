#pragma once
// The annual transfer of livestock into the next year's Zvirata folder: one opening row per
// category and stable of the group records, every animal still in the herd with its year-end
// values (and, kept as an asset, the new year's depreciation), and the control file and code
// lists the next year lacks. The closing year is only read.
#include "ledger/yearend/agenda_transfer.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace livestock::prevod {

// The straight-line rate of the following years for a first-year rate; any other stays.
double nove_procento(double stare);

// The next year's opening row of an animal of the closing year `rok`, by field name; none for an
// animal retired in the closing year. `evidence` is its category's evidence kind (3: an asset).
std::optional<QVariantMap> preved_zvire(const db::Record &stary, int evidence, int rok);

struct Zadani {
    QString slozkaFirmy; // the closing year's company folder
    int rok = 0;         // rok_zvirat
};

using Prubeh = ledger::yearend::PrubehPrevoduAgendy;

// The run: "Účetnictví dosud nebylo převedeno." when the next year has no company data (nothing
// written, no folder made). Zvi_hrom and Zvi_pol are each filled under a work name and renamed
// into place in one transaction, so an existing one is always complete and is left alone.
io::Result<QStringList> rocni_prevod(const Zadani &z, const Prubeh &prubeh = {});

} // namespace livestock::prevod
