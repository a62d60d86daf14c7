// The payroll's main window for scenario scripts: FIRMA26 with a 2026 rate in its control record,
// STARA25 keeping its company data in the older Firma folder, PRAZDNA25 without company data.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/journal/setup.h"
#include "payroll/app/main_form.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/db/db.h"

#include <QDir>

namespace {
QWidget *spust()
{
    const QString koren = framework::globals().DirDataRoot;
    const QString firma = koren + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    payroll::VetaRidiciMzdy rid;
    rid.nacti(payroll::souborRidiciMzdy(firma + QStringLiteral("/Mzdy")));
    rid.zaznam().setF64(156, 7.1);
    rid.uloz(payroll::souborRidiciMzdy(firma + QStringLiteral("/Mzdy")));
    QDir().mkpath(koren + QStringLiteral("/STARA25/Firma"));
    {
        db::Database stara(koren + QStringLiteral("/STARA25/Firma"));
        ledger::zaloz_firmu(stara);
    }
    QDir().mkpath(koren + QStringLiteral("/PRAZDNA25/Ucet"));
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
