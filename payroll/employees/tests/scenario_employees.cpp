// The payroll's main window over FIRMA26 with the employee list.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/employees/list_form.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

namespace {
QWidget *spust()
{
    // The company lives under the shared data root, so the folder name has to stay in step with
    // what the fixture fills below.
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    payroll::registrujPracovniky();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Registration happens during static initialization, while the lambda postpones building the
// window and filling the data until the scenario is run.
const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
