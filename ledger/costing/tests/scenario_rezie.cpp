// The ledger's main form with the costing windows and the print preview, over FIRMA24 with a
// March journal: 100.00 of overhead on performance 961 and 1.00 on each of 101, 102 and 103.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/costing/register.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"

namespace {

// Writes the control file, the journal and the window registration before the main form is
// created, so the form starts over a finished company.
QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    const QString firma = g.DirDataRoot + QStringLiteral("/FIRMA24");
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(firma);
    const QString slozka = firma + QStringLiteral("/Ucet");
    // The control record starts from its defaults, with the cost and revenue ranges set on top.
    ledger::RidUcet rid;
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    rid.vynosy_od = 600;
    rid.vynosy_do = 699;
    ledger::zapis_ridici_soubor(slozka, rid);
    db::Database ucet(slozka);
    ledger::zaloz_ucetni_pripady(ucet);
    // The first element names the pair type, and the bare braces after it convert to that type.
    // The 100 on 961 does not divide evenly over three equal bases: 33.33 three times is 99.99.
    for (const auto &[vykon, castka] : {std::pair{961, 100.0}, {101, 1.0}, {102, 1.0}, {103, 1.0}}) {
        // The analytical account and the document number are left at their defaults.
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 3;
        z.Datum_Zuctovani = QDate(2024, 3, 10);
        z.Su = 501;
        z.St = 1;
        z.Vykon = vykon;
        z.Kcs_MD = castka;
        ledger::pripoj(ucet, z);
    }
    ledger::registerCostingWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// The form is built inside the lambda, not while this object is constructed.
const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });

} // namespace
