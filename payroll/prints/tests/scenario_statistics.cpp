// The payroll's main window with the item statistics over the golden March of FIRMA26.
#include "payroll/testing/golden_march.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/prints/item_statistics_form.h"
#include "payroll/prints/pay_browse_form.h"

namespace {

QWidget *spust()
{
    pt::zalozZlatyBrezen(framework::globals().DirDataRoot, framework::globals().DirSablony);
    payroll::registrujPolozkovouStatistiku();
    payroll::registrujProhlizeniMezd();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar statistika("mzdy_statistika", "Wagix8", [] { return spust(); });

} // namespace
