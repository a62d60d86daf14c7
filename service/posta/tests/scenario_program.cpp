// The service program over FIRMA24 with its company data and the program's preview window.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/journal/setup.h"
#include "service/app/main_form.h"

#include <QDir>

namespace {
QWidget *sPostou()
{
    const QString ucet = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24/Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zapisFiremniUdaje(d, {QStringLiteral("Pila Horní Dolní s.r.o."), {}, {}, {}, {}});
    auto *hlavni = new service::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar program("service_posta", "Firma", sPostou);
} // namespace
