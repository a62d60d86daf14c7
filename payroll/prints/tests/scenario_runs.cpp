// The payroll's main window with the monthly runs: over the golden March of FIRMA26
// ("mzdy_chody"), or over a March of the payroll year 2024 ("mzdy_chody_2024").
#include "payroll/testing/golden_march.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/bankorders/bank_orders_form.h"
#include "payroll/control/closed_months_form.h"
#include "payroll/prints/runs_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

namespace {

// The run windows are registered before the main window is built. The preview is given the main
// window as its parent, so no pointer to it is kept here.
QWidget *hlavniOkno()
{
    payroll::registrujOknaRidicichSouboru();
    payroll::registrujBankovniPrikazy();
    payroll::registrujZakladniMesicniChody();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

QWidget *spustZlatyBrezen()
{
    pt::zalozZlatyBrezen(framework::globals().DirDataRoot, framework::globals().DirSablony);
    return hlavniOkno();
}

// Fills a FIRMA24 folder with the data of the FIRMA26 fixture. The agenda folders are made first,
// since the databases are written into them, and then the March gross wage and payslip tables are
// created.
QWidget *spust2024()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    db::Database mzdy(firma + QStringLiteral("/Mzdy"));
    payroll::zaloz_hrube_mzdy(mzdy, 3);
    payroll::zaloz_vyplatni_listinu(mzdy, 3, 1);
    return hlavniOkno();
}

// Constructed when the program starts; the lambda puts off creating data and windows until the
// scenario is run.
const scenario::Registrar zlatyBrezen("mzdy_chody", "Wagix8", [] { return spustZlatyBrezen(); });
const scenario::Registrar rok2024("mzdy_chody_2024", "Wagix8", [] { return spust2024(); });

} // namespace
