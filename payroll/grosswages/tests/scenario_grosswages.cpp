// The payroll's main window over FIRMA26 with the gross-wage entry; the hourly-wage column asks
// for hours and a rate and multiplies them; card 1 has the basic calendar for the sickness compensation.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/grosswages/gross_form.h"
#include "payroll/registers/calendars.h"
#include "payroll/tables/registers.h"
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
    db::Database mzdy(firma + QStringLiteral("/Mzdy"));
    mzdy.exec(QStringLiteral("UPDATE Ridici SET nadpis_1 = 'hodiny', nadpis_2 = 'sazba', var_vyp = 5, Min_1 = 0, "
                             "Max_1 = 744, Min_2 = 0, Max_2 = 10000 WHERE Modul = 1 AND Sloupec = 2"));
    // Sickness compensation: its column, the basic calendar and an hourly average of 300 for card 1.
    mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (5, 1, 'nemoc')"));
    QFile nastaveni(firma + QStringLiteral("/Mzdy/Nastaveni.ini"));
    if (nastaveni.open(QIODevice::Append))
        nastaveni.write("\r\n[Legislativa2009]\r\nNahradaNemocSloupec=1\r\n");
    nastaveni.close();
    if (!mzdy.tableExists(QStringLiteral("Rpd")))
        mzdy.createTable(payroll::tabulky::rpd());
    payroll::pridej_zakladni_kalendare(mzdy, 2026);
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET PdovH4min = 300, Id_rpd = (SELECT Pocitadlo FROM Rpd WHERE Nazev = "
                             "'Základní 8:00 hodin') WHERE Cislo = 1"));
    payroll::registrujHrubeMzdy();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return spust(); });
} // namespace
