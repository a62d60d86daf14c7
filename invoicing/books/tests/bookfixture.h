/*
 * Gives tests a real book database in a folder of its own, together with helpers that add rows and
 * read their numbers back. Rows go in through pripoj, past the forms and their checks.
 */
#pragma once
// A book in a temporary folder with rows put in as another writer would.
#include "invoicing/data/received_invoice_book.h"
#include "ledger/adresar/address_book.h"

#include <QTemporaryDir>

namespace bt {

// Supplier 12 of the address book: Pila Horní s.r.o., Horní Bečva, account 1234567, bank 100.
inline void dodavatel12(db::Database &ucet)
{
    // Creates the table only when it is missing, so a company that already has an address book can
    // be passed in.
    if (!ucet.tableExists(QStringLiteral("Adresy")))
        ucet.createTable(ledger::adresy().tableDef());
    ledger::Adresa a;
    a.Cislo = 12;
    a.Radek1 = QStringLiteral("Pila Horní s.r.o.");
    a.Radek4 = QStringLiteral("Horní Bečva");
    a.Bankovni_ucet = QStringLiteral("1234567");
    a.Kod_banky = 100;
    ledger::adresy().insert(ucet, a);
}

struct Kniha {
    // Must stay declared before faktury: the database needs its path, and in destruction it closes
    // before the folder is removed.
    QTemporaryDir dir;
    db::Database faktury{dir.path()};
    int cislo = 1;

    Kniha() { invoicing::zaloz_knihu_faktur(faktury, cislo); }

    qint64 radek(int poradi, int rok, double fakturovano = 100, double zbyva = 100, bool blok = false,
                 const QString &vs = {}, int dodavatel = 0)
    {
        invoicing::ZaznamKnihy z;
        z.Por_cislo = poradi;
        z.Rok = rok;
        z.Fakturovano = fakturovano;
        z.Zbyva = zbyva;
        z.blok = blok;
        z.Variabilni = vs;
        z.Dodavatel = dodavatel;
        return invoicing::pripoj(faktury, cislo, z);
    }

    std::vector<int> cisla()
    {
        std::vector<int> v;
        // Ordered by Pocitadlo, not by number, so each place keeps its row after renumbering. The
        // table name is fixed and fits cislo 1 only.
        for (const db::Record &r : faktury.select(QStringLiteral("SELECT Por_cislo FROM Kniha1 ORDER BY Pocitadlo")))
            v.push_back(r.value(0).toInt());
        return v;
    }
};

} // namespace bt
