// The service program over FIRMA24 with its company data, its windows made as main() makes them.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "ledger/journal/setup.h"
#include "service/app/program.h"

#include <QDir>

namespace {
QWidget *sPostou()
{
    const QString ucet = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24/Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zapisFiremniUdaje(d, {QStringLiteral("Pila Horní Dolní s.r.o."), {}, {}, QStringLiteral("12345679"), {}});
    return service::hlavniOkno(framework::DirAplikace()).release();
}

const scenario::Registrar program("service_posta", "Firma", sPostou);
} // namespace
