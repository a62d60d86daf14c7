// The fixed-asset program's main window for scenario scripts: FIRMA24 with its company data and
// ledger files, and the folders X24 and A1 that are no companies.
#include "assets/app/main_form.h"
#include "assetsfixture.h"
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"

namespace {
QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    mt::firma24(g.DirDataRoot + QStringLiteral("/FIRMA24"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/X24/Ucet"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/A1/Inv_maj"));
    auto *hlavni = new assets::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar assetsProgram("majetek", "Inv_maj", [] { return spust(); });
} // namespace
