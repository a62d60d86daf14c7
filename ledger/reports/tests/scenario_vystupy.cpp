// The ledger's main form with the output forms of "Výstupy", the account movements and the print
// preview, over FIRMA24 with a journal of the first quarter of 2024 and its chart.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/books/register.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/reports/register.h"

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
        const char *nazev, *druh;
    } osnova[] = {{211, "Pokladna", "AKT"}, {501, "Spotřeba materiálu", "AKT"}, {502, "Spotřeba energie", "AKT"},
                  {518, "Ostatní služby", "AKT"}, {602, "Tržby z prodeje služeb", "PAS"}};
    for (const auto &o : osnova)
        ucet.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, Aktivni) VALUES (:su, 0, :n, :d)"),
                  {{QStringLiteral(":su"), o.su}, {QStringLiteral(":n"), QString::fromUtf8(o.nazev)},
                   {QStringLiteral(":d"), QString::fromLatin1(o.druh)}});
    for (int mesic = 0; mesic <= 4; ++mesic) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = mesic;
        z.Davka = mesic + 3;
        z.Datum_Zuctovani = QDate(2024, std::max(1, mesic), 10);
        z.Doklad = mesic;
        z.Text = QStringLiteral("Nákup materiálu");
        z.Su = 501;
        z.Kcs_MD = 100 * mesic;
        ledger::pripoj(ucet, z);
        z.Su = 211;
        z.Kcs_MD = mesic == 0 ? 5000 : 0;
        z.Kcs_Dal = 100 * mesic;
        ledger::pripoj(ucet, z);
    }
    // An account the chart does not know.
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = 2024;
    z.Mesic_zuctovani = 2;
    z.Davka = 5;
    z.Su = 999;
    z.Au = 5;
    z.Kcs_MD = 1;
    ledger::pripoj(ucet, z);
    ledger::registerBookWindows();
    ledger::registerReportWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    // The program's one preview window: prints show in it.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });

} // namespace
