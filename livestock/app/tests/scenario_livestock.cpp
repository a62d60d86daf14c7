// The livestock main window for scenario scripts: FIRMA24 with its company data and ledger files,
// X1 and ABC23 folders that are no companies.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "livestock/app/main_form.h"
#include "livestockfixture.h"

namespace {
QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    zv::firma(g.DirDataRoot + QStringLiteral("/FIRMA24"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/X1/Ucet"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/ABC23/Zvirata"));
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar livestockProgram("zvirata", "Zvirata", [] { return spust(); });
} // namespace
