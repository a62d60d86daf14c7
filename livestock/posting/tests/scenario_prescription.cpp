// The livestock main window with the accounting prescription registered, over FIRMA24: the ledger's
// chart of accounts, movement kinds 10 "Nákup" and 60 "Prodej", category 120 "Jalovice" kept as
// assets allowing 10 and 60, and its prescription of movement 10.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/journal/registers.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/data/tables.h"
#include "livestock/posting/prescription_form.h"

namespace {

// Fills both subfolders of the company folder given. The chart of accounts is only created as a
// table, with no account inserted, while the livestock tables get the rows the window works with.
void data(const QString &firma)
{
    db::Database(firma + QStringLiteral("/Ucet")).createTable(ledger::osnovaDef());
    db::Database zvirata(firma + QStringLiteral("/Zvirata"));
    livestock::tabulky::zaloz_chybejici_tabulky(zvirata);
    // The names are plain char literals with Czech letters, hence the conversion from UTF-8 below.
    for (const auto &[cislo, nazev] : {std::pair{10, "Nákup"}, std::pair{60, "Prodej"}}) {
        livestock::DruhPohybu p;
        p.Cislo = cislo;
        p.Nazev = QString::fromUtf8(nazev);
        livestock::pohyby().insert(zvirata, p);
    }
    livestock::Kategorie k;
    k.Cislo = 120;
    k.Nazev = QStringLiteral("Jalovice");
    k.SU = 124;
    k.AU = 1;
    k.Jaka_cena = 1;
    k.Jaka_evidence = 3;
    k.povolene_pohyby = QStringLiteral("10,60");
    livestock::kategorie().insert(zvirata, k);
    livestock::PredpisZvirat p;
    p.Kategorie = 120;
    p.Pohyb = 10;
    // Debit 124/001, the category's own account, against credit 321/001. Centres and performances
    // (U3, U4, U7, U8) keep the defaults of the record.
    p.U1 = 124, p.U2 = 1, p.U5 = 321, p.U6 = 1;
    livestock::predpisy().insert(zvirata, p);
}

// The data are written before the main window is constructed, so it opens over finished tables.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    zv::firma(firma);
    data(firma);
    livestock::registrujUcetniPredpis();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// A namespace-scope object, so its constructor registers the scenario during static
// initialisation; spust() runs only when the stored function is called.
const scenario::Registrar prescriptionProgram("zvirata", "Zvirata", [] { return spust(); });

} // namespace
