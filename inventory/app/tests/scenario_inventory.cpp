// The inventory's main window for scenario scripts: FIRMA24 with its company data and ledger
// files, X1 and ABC23 folders that are no companies.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "inventory/app/main_form.h"
#include "inventoryfixture.h"

namespace {
QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    const QString firma = g.DirDataRoot + QStringLiteral("/FIRMA24");
    it::firma(firma);
    it::ucetnictvi(firma + QStringLiteral("/Ucet"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/X1/Ucet"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/ABC23/Zasoby"));
    auto *hlavni = new inventory::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar inventoryProgram("zasoby", "Zasoby", [] { return spust(); });
} // namespace
