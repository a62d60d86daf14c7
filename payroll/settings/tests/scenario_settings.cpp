// The payroll's main window over FIRMA26 whose module 1 takes columns 1-20, module 5 40-45 and
// module 10 50-55, with "Nastavení mezd" registered.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/settings/settings_form.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

namespace {
// Builds the scenario's data and windows in order: the agenda folders, the FIRMA26 files, the
// module ranges, then the main window, which it returns to the registrar.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    (void)payroll::zmen_ridici_soubor_mzdy(firma + QStringLiteral("/Mzdy"), {}, [](payroll::VetaRidiciMzdy &v) {
        // Slot 1 is the upper end of module 1, whose columns start at 1. Slots 6 and 7 are the
        // first and last column of module 5, slots 12 and 13 those of module 10.
        v.setModul(1, 20);
        v.setModul(6, 40);
        v.setModul(7, 45);
        v.setModul(12, 50);
        v.setModul(13, 55);
    });
    payroll::registrujNastaveniMezd();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
