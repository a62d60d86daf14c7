// The ledger's main form with the posting windows, over FIRMA24 with company data, an empty
// journal and a chart holding the accounts the scripts post to (centre 0 only).
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/adresar/address_book.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/posting/register.h"
#include "invoicing/data/received_invoice_book.h"
#include "inventory/data/stock_movements.h"
#include "ledger/journal/control.h"

namespace {

// A February row of customer `dod` on 311.
void radekOdberatele(db::Database &ucet, int dod, double cfa, double md, double dal, const QString &nazev)
{
    ledger::UcetniZaznam z;
    z.Mesic_zuctovani = 2;
    z.Rok_zuctovani = 2024;
    z.Su = 311;
    z.Dod_odb = dod;
    z.Cfa = cfa;
    z.Kcs_MD = md;
    z.Kcs_Dal = dal;
    z.A1 = nazev;
    ledger::pripoj(ucet, z);
}

// For the companion windows: the book link always on, an empty book 1, a customer invoice of 1210
// paid 500, and delivery note 1234 of two movements in the inventory.
void pripravSpolecniky(const QString &firma, db::Database &ucet)
{
    const QString u = firma + QStringLiteral("/Ucet");
    ledger::RidUcet rid = *ledger::cti_ridici_soubor(u);
    rid.ucty_odberatelu[0] = 311;
    rid.ucty_dodavatelu[0] = 321;
    rid.vybrane_ucty[0] = 119;
    rid.vybrane_ucty[3] = 321;
    rid.vazba_kniha_faktur = 2;
    ledger::zapis_ridici_soubor(u, rid);
    for (const auto &[su, nazev] : {std::pair{119, "Materiál na cestě"}, {311, "Odběratelé"}, {321, "Dodavatelé"}})
        ucet.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, St1, Nazev) VALUES (:su, 0, 0, :n)"),
                  {{QStringLiteral(":su"), su}, {QStringLiteral(":n"), QString::fromUtf8(nazev)}});
    for (const auto &[md, dal] : {std::pair{1210.0, 0.0}, {0.0, 500.0}})
        radekOdberatele(ucet, 5, 1001, md, dal, QStringLiteral("Odběratel a.s."));
    db::Database faktury(firma + QStringLiteral("/Faktury"));
    invoicing::zaloz_knihu_faktur(faktury, 1);
    db::Database zasoby(firma + QStringLiteral("/Zasoby"));
    inventory::zaloz_pohyby(zasoby);
    for (double kc : {100.25, 50.0}) {
        inventory::Pohyb p;
        p.dod_list = 1234.02;
        p.celkem_Kc = kc;
        inventory::pohyby().insert(zasoby, p);
    }
}

// For the commands: a second open invoice, partner 7 in the address book, balances of 221 and 311.
void pripravPrikazy(const QString &firma, db::Database &ucet)
{
    radekOdberatele(ucet, 6, 1002, 300, 0, QStringLiteral("Druhý odběratel"));
    ledger::zaloz_adresy(ucet);
    ledger::Adresa a;
    a.Cislo = 7;
    a.Radek1 = QStringLiteral("Pila Horní s.r.o.");
    a.Radek4 = QStringLiteral("Horní Dolní");
    a.Su_do = 321;
    a.Bankovni_ucet = QStringLiteral("123456");
    a.Kod_banky = 2010;
    ledger::pridej(ucet, a);
    const QString u = firma + QStringLiteral("/Ucet");
    ledger::RidUcet rid = *ledger::cti_ridici_soubor(u);
    rid.zustatkove_ucty = {221, 311, 0, 0, 0};
    ledger::zapis_ridici_soubor(u, rid);
}

QWidget *spust(bool spolecnici = false, bool prikazy = false)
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
    if (spolecnici)
        pripravSpolecniky(firma, ucet);
    if (prikazy)
        pripravPrikazy(firma, ucet);
    ledger::registerPostingWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    if (prikazy)
        new framework::TFUsrPrev(hlavni); // the document list previews
    return hlavni;
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });
const scenario::Registrar ledgerCompanions("ledger_spolecnici", "Ucet", [] { return spust(true); });
const scenario::Registrar ledgerCommands("ledger_prikazy", "Ucet", [] { return spust(true, true); });

} // namespace
