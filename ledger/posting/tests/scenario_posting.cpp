// The ledger's main form with the posting windows, over FIRMA24 with company data, an empty
// journal and a chart holding the accounts the scripts post to (centre 0 only).
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/posting/register.h"

namespace {

QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    const QString firma = g.DirDataRoot + QStringLiteral("/FIRMA24");
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(firma);
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    ledger::zaloz_ucetni_pripady(ucet);
    ledger::zaloz_osnovu(ucet);
    const struct {
        int su;
        const char *nazev;
    } ucty[] = {{211, "Pokladna"}, {221, "Bankovní účty"}, {261, "Peníze na cestě"}};
    for (const auto &u : ucty)
        ucet.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, St1, Nazev) VALUES (:su, 0, 0, :n)"),
                  {{QStringLiteral(":su"), u.su}, {QStringLiteral(":n"), QString::fromUtf8(u.nazev)}});
    ledger::registerPostingWindows();
    return new ledger::TForm1(framework::DirAplikace());
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });

} // namespace
