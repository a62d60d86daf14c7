#pragma once
// The company data upgrade as an agenda program runs it when it opens a company: every folder's
// shares of the steps registered (whoever opens first upgrades the whole company), then the run.
#include "framework/upgrade/data_upgrade.h"

namespace ledger {

framework::VysledekAktualizace aktualizujDataFirmy(const framework::PrubehAktualizace &prubeh);

} // namespace ledger
