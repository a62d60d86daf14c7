// The ledger's main form over FIRMA24 for the offsetting script: partner 7 buys from us on 311 and
// sells to us on 321, both in the address book beside the organisation's own address; July
// already holds batch 2.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/saldokonto/register.h"

namespace {

// Prepares the scenario "ledger_zapocty" and returns the ledger's main form for it. The control
// record names 311 and 321 as the customer and supplier accounts, the address book gets two
// entries, and the journal gets five rows of July 2024 in batches 1 and 2. The data is written
// before the form is created.
QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    lt::vzoroveOsnovy(g.DirSablony);
    const QString slozka = g.DirDataRoot + QStringLiteral("/FIRMA24");
    lt::firma(slozka);
    ledger::RidUcet rid;
    rid.ucty_odberatelu[0] = 311;
    rid.ucty_dodavatelu[0] = 321;
    ledger::zapis_ridici_soubor(slozka + QStringLiteral("/Ucet"), rid);
    db::Database ucet(slozka + QStringLiteral("/Ucet"));
    ledger::zaloz_ucetni_pripady(ucet);
    ledger::zaloz_adresy(ucet);
    db::Query a = ucet.query(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Radek2, Radek3, Psc, Radek4) VALUES (?, ?, ?, ?, ?, ?)"));
    a.bindInteger(1, -1).bindText(2, QStringLiteral("Pila Horní Dolní s.r.o.")).bindText(3, QStringLiteral("Hlavní 1"))
        .bindText(4, {}).bindText(5, QStringLiteral("54321")).bindText(6, QStringLiteral("Dolní"));
    a.exec();
    // The prepared insert is reused for the second address, with all six parameters bound anew.
    a.bindInteger(1, 7).bindText(2, QStringLiteral("Kovárna Brod")).bindText(3, QStringLiteral("Na Kovárně 7"))
        .bindText(4, {}).bindText(5, QStringLiteral("12345")).bindText(6, QStringLiteral("Brod"));
    a.exec();
    // Open on 311 are 500 + 500 = 1000 and on 321 999.99, so the two sides differ by 0.01. Invoice
    // 125 is charged and paid with 300 and nets to zero.
    const struct {
        int su;
        double md, dal, cfa;
        int davka;
    } radky[] = {
        {311, 500, 0, 123, 1}, {311, 500, 0, 124, 1}, {321, 0, 999.99, 55, 2}, {311, 300, 0, 125, 2}, {311, 0, 300, 125, 2},
    };
    for (const auto &r : radky) {
        ledger::UcetniZaznam z;
        z.Mesic_zuctovani = 7;
        z.Rok_zuctovani = 2024;
        z.Davka = r.davka;
        // Batch 1 gets document 71 and batch 2 document 72, so the rows of a batch share one
        // document.
        z.Doklad = 70 + r.davka;
        z.Datum_Zuctovani = QDate(2024, 7, 12);
        z.Su = r.su;
        z.Kcs_MD = r.md;
        z.Kcs_Dal = r.dal;
        z.Cfa = r.cfa;
        z.Dod_odb = 7;
        z.Text = QStringLiteral("Faktura");
        ledger::pripoj(ucet, z);
    }
    ledger::registerSaldokontoWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar ledgerZapocty("ledger_zapocty", "Ucet", [] { return spust(); });

} // namespace
