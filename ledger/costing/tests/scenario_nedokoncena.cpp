// The ledger's main form with the work-in-progress and universal output windows, over FIRMA24
// whose journal holds 50 000.00 of costs on performance 101 and 30 000.00 posted before on 611/000.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/costing/register.h"
#include "ledger/costing/tests/wip_fixture.h"

namespace {

QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    const QString firma = g.DirDataRoot + QStringLiteral("/FIRMA24");
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(firma);
    const QString slozka = firma + QStringLiteral("/Ucet");
    db::Database ucet(slozka);
    wip_test::naplnDenik(ucet);
    ledger::zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(slozka);
    ledger::zapis_ridici_soubor_pro_nedokoncenou_vyrobu(slozka, wip_test::parametry());
    ledger::registerCostingWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar ledgerProgram("ledger_nv", "Ucet", [] { return spust(); });

} // namespace
