// The common registers' main window for scenario scripts: FIRMA24 with its registers, AB12 with
// company data only, NOVA24 without any.
#include "commonfixture.h"
#include "common/app/main_form.h"
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"

namespace {
QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    ct::registry(g.DirDataRoot + QStringLiteral("/FIRMA24"));
    ct::firma(g.DirDataRoot + QStringLiteral("/ab12"));
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/NOVA24/Ucet"));
    auto *hlavni = new common::TfrmSpolecneHlavni(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar commonProgram("spolecne", "Spolecne", [] { return spust(); });
} // namespace
