// The payroll's main window over FIRMA26 for the year end: payslips of January 2026, and FIRMA27
// whose ledger the annual transfer has made.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/journal/setup.h"
#include "payroll/app/main_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "payroll/yearend/tax_settlement_form.h"
#include "payroll/yearend/transfer_form.h"

#include <QDir>

namespace {
// Builds the data on disk first and the main window last. The agenda folders of both companies are
// created before any database in them is opened.
QWidget *spust()
{
    const QString koren = framework::globals().DirDataRoot;
    const QString firma = koren + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky()) {
        QDir().mkpath(firma + QLatin1Char('/') + a);
        QDir().mkpath(koren + QStringLiteral("/FIRMA27/") + a);
    }
    pt::naplnFirmu26(firma);
    db::Database ucet(koren + QStringLiteral("/FIRMA27/Ucet"));
    ledger::zaloz_firmu(ucet);
    db::Database mzdy(firma + QStringLiteral("/Mzdy"));
    // The payslip table of month 1 must exist before pripojRadek adds to it.
    payroll::zaloz_vyplatni_listinu(mzdy, 1, 1);
    payroll::RadekListiny r;
    r.Mesic = 1;
    r.Cislo_pracovnika = 1;
    // Module 2 is summed as gross wages, so the settlement of employee 1 has an income to work
    // with.
    r.Modul = 2;
    r.Hodnota = 250000;
    payroll::pripojRadek(mzdy, 1, r);
    payroll::registrujRocniZuctovani();
    payroll::registrujRocniPrevod();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Registers the scenario while static objects are initialised; spust runs only when the scenario
// is started.
const scenario::Registrar payrollProgram("mzdy_rok", "Wagix8", [] { return spust(); });
} // namespace
