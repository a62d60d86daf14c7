// The invoicing program for the invoice scenarios: FIRMA24 opened at start, with a customer in the
// address book, a performance without cost centre limits, one price-list item, the stock
// movements table and one ready-made non-stock line.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "framework/upgrade/data_upgrade.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/invoice/non_stock_items.h"
#include "invoicing/invoice/register.h"
#include "invoicing/registers/register.h"
#include "ledger/adresar/address_book.h"
#include "platform/io/inifile.h"

namespace {

// Writes the company's starting data through the program's own functions where they exist.
// ft::firma comes first, since the databases are opened under its folder. The Zasoby and Faktury
// folders are made here before their databases open.
void data(const QString &firma)
{
    ft::firma(firma);
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    ledger::Adresa a;
    a.Cislo = 1200;
    a.Radek1 = QStringLiteral("Odběratel a.s.");
    a.Radek2 = QStringLiteral("Dlouhá 5");
    a.Radek4 = QStringLiteral("Brno");
    a.Psc = QStringLiteral("60200");
    a.Ico = QStringLiteral("87654321");
    ledger::pridej(ucet, a);
    ucet.exec(QStringLiteral("INSERT INTO Vykony (Vykon, Text, St1, Stod, Stdo) VALUES (0, 'Bez výkonu', 0, 0, 99)"));

    const QString zasobyDir = firma + QStringLiteral("/Zasoby");
    QDir().mkpath(zasobyDir);
    db::Database zasoby(zasobyDir);
    // The tables are set up before the item is inserted further down.
    inventory::zaloz_cenik(zasoby);
    inventory::zaloz_pohyby(zasoby);
    inventory::PolozkaCeniku p;
    p.sklad = 1;
    p.mat_sk = 2;
    p.Nomenklatura = QStringLiteral("SR-M8");
    p.Nazev = QStringLiteral("Šroub M8");
    // Six letters on purpose of length: dosad_cenu keeps four, so the invoice row gets "bale".
    p.MJ = QStringLiteral("balení");
    p.proc_DPH = 21;
    p.mnozstvi = 100;
    // 21 % of 10.5 is 2.205, rounded to 2.21, and the two add up to 12.71. Only level A is given a
    // price.
    p.prodejni_cena_bez_DPH_A = 10.5;
    p.DPH_A = 2.21;
    p.prodejni_cena_s_DPH_A = 12.71;
    inventory::cenik().insert(zasoby, p);

    const QString fakturyDir = firma + QStringLiteral("/Faktury");
    QDir().mkpath(fakturyDir);
    framework::dmUpdate().zaloz_fnespol(fakturyDir);
    db::Database faktury(fakturyDir);
    invoicing::NeskladovaPolozka n;
    n.Text = QStringLiteral("Doprava");
    n.MJ = QStringLiteral("km");
    // The total is stored as given, so it has to agree by hand: 10 times 12 is 120.
    n.Mnozstvi = 10;
    n.CenaBez = 12;
    n.CelkemBez = 120;
    n.ProcDph = 21;
    invoicing::pridej_neskladovou(faktury, n);
}

QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    // The data must be on disk before the main window is built, because that window opens the
    // company at start.
    data(g.DirDataRoot + QStringLiteral("/FIRMA24"));
    invoicing::registerRegisterWindows();
    invoicing::registerInvoiceWindows();
    auto *hlavni = new invoicing::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// This object is constructed during static initialisation. The lambda defers the work to spust
// until the scenario is started.
const scenario::Registrar invoiceProgram("faktury", "Faktury", [] { return spust(); });

} // namespace
