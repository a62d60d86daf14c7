// The payroll's main window over FIRMA26 with the default payslip structure and the fixed items.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/fixed/fixed_items_form.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

namespace {
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    // The structure a new company gets: module 5 = 7-8, 10 = 13-14, 13 = 17.
    const QString soubor = payroll::souborRidiciMzdy(firma + QStringLiteral("/Mzdy"));
    payroll::VetaRidiciMzdy rid;
    if (rid.nacti(soubor)) {
        for (int i = 0; i < 18; ++i)
            rid.setModul(i, i + 1);
        (void)rid.uloz(soubor);
    }
    payroll::registrujFixniPolozky();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
