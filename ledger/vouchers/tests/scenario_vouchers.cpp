// The ledger's main form with the posting windows and the print preview, over FIRMA24 with an
// empty journal, 211 as the cash account and a chart holding the accounts the script posts to.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/posting/register.h"

namespace {

QWidget *spust()
{
    lt::vzoroveOsnovy(framework::globals().DirSablony);
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    lt::firma(firma);
    const QString slozka = firma + QStringLiteral("/Ucet");
    ledger::RidUcet rid = *ledger::cti_ridici_soubor(slozka);
    rid.vybrane_ucty[4] = 211;
    ledger::zapis_ridici_soubor(slozka, rid);
    db::Database ucet(slozka);
    ledger::zaloz_osnovu(ucet);
    ledger::zaloz_ucetni_pripady(ucet);
    for (const auto &[su, nazev] : {std::pair{211, "Pokladna"}, {221, "Bankovní účty"}, {261, "Peníze na cestě"}})
        ucet.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, St1, Nazev) VALUES (:su, 0, 0, :n)"),
                  {{QStringLiteral(":su"), su}, {QStringLiteral(":n"), QString::fromUtf8(nazev)}});
    ledger::registerPostingWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni); // the program's one preview window
    return hlavni;
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });

} // namespace
