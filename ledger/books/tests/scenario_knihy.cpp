// The ledger's main form with the book windows and the print preview, over FIRMA24 with a
// journal of the first quarter of 2024 and its chart.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/books/register.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"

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
    for (const auto &[su, nazev] : {std::pair{211, "Pokladna"}, std::pair{501, "Spotřeba materiálu"}})
        ucet.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, Aktivni) VALUES (:su, 0, :n, 'A')"),
                  {{QStringLiteral(":su"), su}, {QStringLiteral(":n"), QString::fromUtf8(nazev)}});
    for (int mesic = 1; mesic <= 4; ++mesic) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = mesic;
        z.Datum_Zuctovani = QDate(2024, mesic, 10);
        z.Doklad = mesic;
        z.Text = QStringLiteral("Nákup materiálu");
        z.Su = 501;
        z.Kcs_MD = 100 * mesic;
        ledger::pripoj(ucet, z);
        z.Su = 211;
        z.Kcs_MD = 0;
        z.Kcs_Dal = 100 * mesic;
        ledger::pripoj(ucet, z);
    }
    ledger::registerBookWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    // The program's one preview window: prints show in it.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });

} // namespace
