#pragma once
// The annual transfer of fixed assets into the next year's Inv_maj folder: every held asset with
// its values at 1 January and the new year's depreciation, the small assets with pieces, and the
// prescription, rooms, persons and groups the next year lacks. The closing year is only read.
#include "assets/tables/asset_record.h"
#include "assets/tables/small_asset_record.h"
#include "ledger/yearend/agenda_transfer.h"
#include "platform/io/result.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace assets::prevod {

// The straight-line rate of the following years for a first-year rate; any other stays.
double nove_procento(double stare);

enum class UcetniOdpisy { ZmenitProcento = 1, NemenitProcento = 2, Prevzit = 3 };

// The asset as the next year starts it; none for one retired in the closing year.
std::optional<Majetek> preved_majetek(const Majetek &stary, int rok, UcetniOdpisy volba);
// The small-asset item carried over; none for an item without pieces.
std::optional<PolozkaDdm> preved_polozku(const PolozkaDdm &stara);

struct Zadani {
    QString slozkaFirmy;  // the closing year's company folder
    int rok = 0;          // rok_majetku
    UcetniOdpisy volba = UcetniOdpisy::ZmenitProcento;
};

using Prubeh = ledger::yearend::PrubehPrevoduAgendy;

// The run: "Účetnictví dosud nebylo převedeno." when the next year has no company data (nothing
// written, no folder made). Each target table is filled under a work name and renamed into place
// in the same transaction, so an existing Him or Dhim is always a complete one.
io::Result<QStringList> rocni_prevod(const Zadani &z, const Prubeh &prubeh = {});

} // namespace assets::prevod
