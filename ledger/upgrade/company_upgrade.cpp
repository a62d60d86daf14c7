/*
 * Registers the upgrade steps of ledger, payroll and assets, then runs the upgrade on the active
 * company. otevriDataAgendy first makes the given company active and returns the outcome of the
 * run unchanged.
 */
#include "ledger/upgrade/company_upgrade.h"

#include "assets/tables/upgrade_steps.h"
#include "framework/base/globals.h"
#include "framework/store/value_store.h"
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

framework::VysledekAktualizace otevriDataAgendy(const framework::Firma &firma, const std::function<void()> &zalozTabulky,
                                                const framework::PrubehAktualizace &prubeh)
{
    framework::nastavAktivniFirmu(firma.nazev);
    framework::globals().nazev_firmy = firma.udaje.Adr1;
    framework::Hodnoty(firma.ucet()).zaloz();
    // An empty function is allowed and means that the caller has no tables to create.
    if (zalozTabulky)
        zalozTabulky();
    return aktualizujDataFirmy(prubeh);
}

} // namespace ledger
