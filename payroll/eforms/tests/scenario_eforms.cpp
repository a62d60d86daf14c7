// The payroll's main window over FIRMA26 with its social security settings filled, the state and
// activity on the first employee's card, one earlier submission of employee 1 in the log, and the
// register of insurers and funds.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/employees/list_form.h"
#include "payroll/registers/register.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"

#include <QDir>

namespace {
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    io::IniFile ini(firma + QStringLiteral("/Mzdy/Nastaveni.ini"));
    ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_okres"), QStringLiteral("181"));
    ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_vs"), QStringLiteral("1234567890"));
    db::Database mzdy(firma + QStringLiteral("/Mzdy"));
    mzdy.exec(QStringLiteral("INSERT INTO epodani (Cislo_pracovnika, Typ_podani, Odeslano, Platnost_ke_dni, Soubor, "
                             "Druh_podani) VALUES (1, 0, :o, :p, 'HZUPN_260110_080000_Dvořák Jan_1', 'HZUPN')"),
              {{QStringLiteral("o"), QDateTime(QDate(2026, 1, 10), QTime(8, 0))}, {QStringLiteral("p"), QDate(2026, 1, 10)}});
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET CSSZ101 = 'CZ', Cssz_druh_cinnosti = '1' WHERE Cislo = 1"));
    payroll::registrujPracovniky();
    payroll::registrujOknaRegistru();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
