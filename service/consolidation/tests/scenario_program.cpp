// The service program over a parent FIRMA24 and a branch POBOCKA24, each with company data and
// one journal row.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "service/app/main_form.h"

#include <QDir>

namespace {
void firma(const QString &nazev, const QString &jmeno)
{
    const QString ucet = framework::globals().DirDataRoot + QLatin1Char('/') + nazev + QStringLiteral("/Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zapisFiremniUdaje(d, {jmeno, {}, {}, {}, {}});
    d.createTable(ledger::uctovano().tableDef());
    ledger::UcetniZaznam z;
    z.Davka = 1;
    z.Su = 311;
    z.Text = jmeno;
    ledger::pripoj(d, z);
}

QWidget *sPobockou()
{
    firma(QStringLiteral("FIRMA24"), QStringLiteral("Matka"));
    firma(QStringLiteral("POBOCKA24"), QStringLiteral("Pobočka"));
    return new service::TForm1(framework::DirAplikace());
}

const scenario::Registrar program("service_konsolidace", "Firma", sPobockou);
} // namespace
