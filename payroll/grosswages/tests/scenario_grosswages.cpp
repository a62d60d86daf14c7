// The payroll's main window over FIRMA26 with the gross-wage entry; the hourly-wage column asks
// for hours and a rate and multiplies them.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/grosswages/gross_form.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

namespace {
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    db::Database mzdy(firma + QStringLiteral("/Mzdy"));
    mzdy.exec(QStringLiteral("UPDATE Ridici SET nadpis_1 = 'hodiny', nadpis_2 = 'sazba', var_vyp = 5, Min_1 = 0, "
                             "Max_1 = 744, Min_2 = 0, Max_2 = 10000 WHERE Modul = 1 AND Sloupec = 2"));
    payroll::registrujHrubeMzdy();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
