// The invoicing main window for scenario scripts: FIRMA24 with its company data and ledger files,
// DRUHA24 as a second company, X1 which is no company.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "invoicing/app/main_form.h"
#include "invoicing/registers/register.h"
#include "invoicingfixture.h"

namespace {
QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    ft::firma(g.DirDataRoot + QStringLiteral("/FIRMA24"));
    ft::firma(g.DirDataRoot + QStringLiteral("/DRUHA24"), QStringLiteral("Druhá s.r.o."));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/X1/Ucet"));
    invoicing::registerRegisterWindows();
    auto *hlavni = new invoicing::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar invoicingProgram("faktury", "Faktury", [] { return spust(); });
} // namespace
