// The service program over FIRMA24 with company data and a journal of three rows, beside a private
// Firebird server whose alias "Zorvat9" names a database not created yet; the installation holds
// the server's address and administrator password.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "framework/store/passwords.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "platform/fb/testing/private_server.h"
#include "platform/io/inifile.h"
#include "service/app/main_form.h"
#include "service/export/export_run.h"
#include "service/export/testing/company_fill.h"

#include <QDir>

#include <stdexcept>

namespace {
QWidget *sExportem()
{
    static fb::testing::PrivateServer server({QStringLiteral("Zorvat9")});
    if (!server.error().isEmpty())
        throw std::runtime_error(server.error().toStdString());
    const QString ucet = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24/Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zapisFiremniUdaje(d, {QStringLiteral("Pila Horní Dolní s.r.o."), {}, {}, {}, {}});
    ledger::zaloz_ucetni_pripady(d);
    for (int doklad = 1; doklad <= 3; ++doklad) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 3;
        z.Doklad = doklad;
        z.Su = 501;
        z.Kcs_MD = 100 * doklad;
        ledger::pripoj(d, z);
    }
    const QString ini = framework::souborInstalace(framework::DirAplikace());
    io::IniFile(ini).writeString(QStringLiteral("Firebird"), QStringLiteral("Server"), server.settings().host);
    io::IniFile(ini).writeInteger(QStringLiteral("Firebird"), QStringLiteral("Port"), server.settings().port);
    service::exportdat::ulozHesloSpravce(ini, server.settings().password);
    return new service::TForm1(framework::DirAplikace());
}

// The same server beside FIRMA23, whose every agenda holds the tables and control files the
// export reads.
QWidget *sAgendami()
{
    QWidget *form = sExportem();
    exporttest::naplnFirmu(framework::globals().DirDataRoot + QStringLiteral("/FIRMA23"));
    return form;
}

const scenario::Registrar program("service_export", "Firma", sExportem);
const scenario::Registrar agendy("service_export_agendas", "Firma", sAgendami);
} // namespace
