// The payroll's main window over FIRMA26 without rid_mzdy.idx: opening the company asks for the
// payslip structure first.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/columns/register.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>
#include <QFile>

namespace {
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    QFile::remove(payroll::souborRidiciMzdy(firma + QStringLiteral("/Mzdy")));
    payroll::registrujOknaSloupcu();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
