// The fixed-asset program with its small assets, over FIRMA24 (company data and ledger files).
#include "../../app/tests/assetsfixture.h"
#include "assets/app/main_form.h"
#include "assets/ddm/register_form.h"
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"

namespace {
QWidget *spust()
{
    mt::firma24(framework::globals().DirDataRoot + QStringLiteral("/FIRMA24"));
    assets::registerSmallAssetWindows();
    auto *hlavni = new assets::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar assetsProgram("majetek", "Inv_maj", [] { return spust(); });
} // namespace
