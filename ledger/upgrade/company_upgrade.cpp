#include "ledger/upgrade/company_upgrade.h"

#include "assets/tables/upgrade_steps.h"
#include "ledger/upgrade/upgrade_steps.h"
#include "payroll/tables/upgrade_steps.h"

namespace ledger {

framework::VysledekAktualizace aktualizujDataFirmy(const framework::PrubehAktualizace &prubeh)
{
    registrujKrokyAktualizace();
    payroll::tabulky::registrujKrokyAktualizace();
    assets::tabulky::registrujKrokyAktualizace();
    return framework::dmUpdate().aktualizuj(prubeh);
}

} // namespace ledger
