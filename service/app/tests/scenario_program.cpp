// The service program as scenario scripts start it: its main form runs from the program's own folder.
// "service_firma" first gives the fixture's company FIRMA24 its company data, so the agenda tabs
// can bind it, and the table browser the password "servis"; "service_zbytky" leaves temporary
// files in the program's ledger folder.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "service/app/main_form.h"
#include "service/tablebrowser/table_browser.h"

#include <QFile>

#include <QDir>

namespace {
QWidget *hlavni()
{
    return new service::TForm1(framework::DirAplikace());
}

QWidget *sFirmou()
{
    const QString ucet = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24/Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zapisFiremniUdaje(d, {QStringLiteral("Pila Horní Dolní s.r.o."), QStringLiteral("Hlavní 1"),
                                  QStringLiteral("Dolní"), QStringLiteral("12345678"), QStringLiteral("CZ12345678")});
    service::ulozHeslo(service::souborHesla(framework::DirAplikace()), QStringLiteral("servis"));
    return hlavni();
}

QWidget *seZbytky()
{
    for (const char *n : {"_QSQL001.QBE", "DELETE.TXT", "A123.DB"}) {
        QFile f(framework::globals().DirProgram + QStringLiteral("/Ucet/") + QString::fromLatin1(n));
        f.open(QIODevice::WriteOnly);
    }
    return hlavni();
}

const scenario::Registrar program("service", "Firma", hlavni);
const scenario::Registrar programSeZbytky("service_zbytky", "Firma", seZbytky);
const scenario::Registrar programSFirmou("service_firma", "Firma", sFirmou);
} // namespace
