// The payroll's main window over FIRMA26 with the employer-reporting windows registered; the
// employer's office codes are already picked.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/jmhz/register.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/inifile.h"

#include <QDir>

namespace {
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    // mkpath() accepts folders that already exist, so a repeated start passes here.
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    // Written after the fixture has run, so it cannot overwrite these codes. Their lengths of
    // three, four and four characters are those regzeldoplXml cuts to.
    io::IniFile ini(firma + QStringLiteral("/Data.ini"));
    ini.writeString(QStringLiteral("jmhz"), QStringLiteral("a004"), QStringLiteral("123"));
    ini.writeString(QStringLiteral("jmhz"), QStringLiteral("a411"), QStringLiteral("2000"));
    ini.writeString(QStringLiteral("jmhz"), QStringLiteral("a412"), QStringLiteral("2001"));
    // Called before the main window is constructed, so the registration is in place by then.
    payroll::registrujRegistraceCssz();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// The lambda defers spust() until the registry calls it; registering alone creates no data and no
// window.
const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
