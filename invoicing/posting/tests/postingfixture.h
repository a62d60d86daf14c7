/*
 * Provides a ready company on disk together with the matching in-memory state, a posting template
 * and a sample invoice, so that a test can start directly with the posting. The constructor writes
 * the control record and the account lists first and loads the state from them afterwards, which
 * keeps files and memory in agreement. The template and the invoice are independent of the company
 * object and are built anew at each call.
 */
#pragma once
// FIRMA24 for the invoice posting: customers 311 (also the subledger), VAT 343, revenue 600-699
// needing a performance, a chart of the accounts the template uses, performance 0 and the
// inventory's price list and movements.
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "invoicing/app/company_opening.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/posting/posting_grid.h"

namespace pf {

// The tree is declared first, so it is constructed before the members that follow and destroyed
// after them.
struct Firma {
    zt::CompanyTree tree;
    invoicing::StavFaktur stav;
    invoicing::RegistryUctovani registry;

    Firma()
    {
        ft::firma(tree.companyDir());
        const QString ucet = tree.agenda(QStringLiteral("Ucet"));
        // The record is read, changed and written back, so its other settings stay. The same rid
        // later goes into stav and registry; a test that changes the file afterwards leaves those
        // two with the old values.
        ledger::RidUcet rid = ledger::cti_ridici_soubor(ucet).value();
        rid.ucty_odberatelu[0] = 311;
        rid.vybrane_ucty[4] = 211;
        rid.vynosy_od = 600;
        rid.vynosy_do = 699;
        (void)ledger::zapis_ridici_soubor(ucet, rid);
        db::Database d(ucet);
        // Each text supplies two SQL values at once: "343,21" becomes Su 343 and Au 21.
        for (const char *u : {"311,0", "343,21", "343,12", "343,0", "548,0", "604,0", "211,0"})
            d.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, St1, St2, St3, St4, St5, St6, St7, St8, St9, "
                                  "St10, Stod, Stdo) VALUES (%1, 'Účet', 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)")
                       .arg(QString::fromLatin1(u)));
        d.exec(QStringLiteral("INSERT INTO Vykony (Vykon, Text, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10, Stod, "
                              "Stdo) VALUES (1, 'Prodej', -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 5)"));
        db::Database zasoby(tree.agenda(QStringLiteral("Zasoby")));
        // Creates the tables without adding an item; a test of the stock issue has to insert its
        // own.
        inventory::zaloz_cenik(zasoby);
        inventory::zaloz_pohyby(zasoby);

        stav.firma.nazev = tree.company();
        stav.firma.rok = 2024;
        stav.dir_faktury = tree.agenda(QStringLiteral("Faktury"));
        stav.dir_ucet = ucet;
        stav.dir_ucetnictvi = ucet;
        stav.dir_zasoby = tree.agenda(QStringLiteral("Zasoby"));
        stav.rid_ucet = rid;
        // The lists must be loaded after the inserts above, or they would lack these accounts and
        // performance 1.
        stav.seznamy = invoicing::nacti_seznamy(ucet);
        registry.tridy = ledger::TridyUctu(rid);
        registry.seznamy = ledger::nactiSeznamy(d);
    }

    QString ucet() const { return stav.dir_ucet; }
    QString faktury() const { return stav.dir_faktury; }
};

// The control record's template: row 1 debit 311, rows 2-4 credit 343 with AU 21, 12, 0, row 5
// debit 548, row 6 credit 604 performance 1.
inline invoicing::RidFaZ predpis()
{
    invoicing::RidFaZ rid;
    rid.cislo_dokladu = QStringLiteral("4711");
    // In a template row, column 1 is the debit account, column 5 the credit account, column 6 its
    // Au and column 8 its performance.
    rid.predpis(1, 1) = QStringLiteral("311");
    const char *au[3] = {"21", "12", "0"};
    for (int r = 2; r <= 4; ++r) {
        rid.predpis(r, 5) = QStringLiteral("343");
        rid.predpis(r, 6) = QString::fromLatin1(au[r - 2]);
    }
    rid.predpis(5, 1) = QStringLiteral("548");
    rid.predpis(6, 5) = QStringLiteral("604");
    rid.predpis(6, 8) = QStringLiteral("1");
    return rid;
}

// An invoice of 1000,00 at 21 %: 1210 to pay.
inline invoicing::FakturaKUctovani faktura1000()
{
    using namespace invoicing;
    FakturaKUctovani f;
    f.cislo = QStringLiteral("240017");
    f.odberatel = QStringLiteral("Odběratel a.s.");
    f.polozky[0].sloupec(5) = QStringLiteral("1000");
    f.polozky[0].sloupec(7) = QStringLiteral("21");
    // Computed from the items, so they must be filled before this call: 1000 at 21 % gives 210 of
    // tax and a total of 1210.
    f.rekapitulace = spocitej_koruny_do_rekapitulace(f.polozky, RezimCen::BezDph, {21, 12, 0});
    f.k_uhrade = f.rekapitulace.celkem();
    f.prvni_datum = QDate(2024, 3, 15);
    return f;
}

} // namespace pf
