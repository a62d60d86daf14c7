// The ledger's main form for scenario scripts, over a data root the ledger can open:
// FIRMA24 with company data, ABC and X24 without, model charts in the templates folder.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "framework/store/value_store.h"
#include "ledger/adresar/register.h"
#include "ledger/app/main_form.h"
#include "ledger/check/register.h"
#include "ledger/registers/register.h"
#include "ledgerfixture.h"

#include <QDir>

namespace {
QWidget *spust(bool spatneSazby)
{
    const framework::Globals &g = framework::globals();
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(g.DirDataRoot + QStringLiteral("/FIRMA24"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/ABC/Ucet"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/X24/Ucet"));
    if (spatneSazby) {
        framework::Hodnoty h(g.DirDataRoot + QStringLiteral("/FIRMA24/Ucet"));
        h.zaloz();
        h.zapis(QStringLiteral("dphs1"), QStringLiteral("21"));
        h.zapis(QStringLiteral("dphs2"), QStringLiteral("15"));
        h.zapis(QStringLiteral("dphs3"), QStringLiteral("10"));
    }
    ledger::registerAdresarWindows();
    ledger::registerRegisterWindows();
    ledger::registerCheckWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    // The program's one preview window, as the program makes it: register prints show in it.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(false); });
const scenario::Registrar ledgerSazby("ledger_sazby", "Ucet", [] { return spust(true); });
} // namespace
