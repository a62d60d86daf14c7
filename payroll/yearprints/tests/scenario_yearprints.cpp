// The payroll's main window over FIRMA26 with the employee list and one month of payslips.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/employees/list_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

namespace {
// Puts the company's data on disk first and builds the main form last, returning it to the
// scenario registry.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    // mkpath makes missing parents too, so the company folder itself exists before the fixture
    // fills it.
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    {
        // The inner block ends this connection before the main form is created.
        db::Database mzdy(firma + QStringLiteral("/Mzdy"));
        payroll::zaloz_vyplatni_listinu(mzdy, 1, 2);
        payroll::RadekListiny r;
        r.Mesic = 1;
        r.Cislo_pracovnika = 1;
        r.Modul = 2;
        r.Hodnota = 42000;
        payroll::pripojRadek(mzdy, 1, r);
        // The record is reused, so month 1 and employee 1 carry over and the second row differs in
        // module, value and note.
        r.Modul = 9;
        r.Hodnota = 4100;
        r.Poznamka = QStringLiteral("zálohová");
        payroll::pripojRadek(mzdy, 1, r);
    }
    payroll::registrujPracovniky();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
