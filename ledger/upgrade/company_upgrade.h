#pragma once
// The company data upgrade as an agenda program runs it when it opens a company: every folder's
// shares of the steps registered (whoever opens first upgrades the whole company), then the run.
#include "framework/base/company_context.h"
#include "framework/upgrade/data_upgrade.h"

#include <functional>

namespace ledger {

framework::VysledekAktualizace aktualizujDataFirmy(const framework::PrubehAktualizace &prubeh);

// The end an agenda program's opening shares, after the program's own checks: the company into the
// globals (the upgrade reads them), the name/value store, the program's missing tables
// (zalozTabulky), then the data upgrade.
framework::VysledekAktualizace otevriDataAgendy(const framework::Firma &firma, const std::function<void()> &zalozTabulky,
                                                const framework::PrubehAktualizace &prubeh);

} // namespace ledger
