/*
 * Gives the address book tests their ground: the constructor starts the agenda and creates the
 * tables through ucet before a test body runs. Tests then insert rows with pridej and read the
 * names back with nazvy, both over the same open database.
 */
#pragma once
// A company tree whose ledger folder holds an empty address book, and a short way to add rows.
#include "framework/testing/fixture.h"
#include "ledger/adresar/address_book.h"
#include "ledger/journal/registers.h"

#include <gtest/gtest.h>

namespace at {

inline ledger::Adresa adresa(int cislo, const QString &nazev, const QString &ico = {}, const QString &obec = {})
{
    ledger::Adresa a;
    a.Cislo = cislo;
    a.Radek1 = nazev;
    a.Ico = ico;
    a.Radek4 = obec;
    return a;
}

class AdresarTest : public ::testing::Test {
protected:
    AdresarTest() : ucet(tree.agenda(QStringLiteral("Ucet")))
    {
        tree.startAs(QStringLiteral("Ucet"));
        ledger::zaloz_adresy(ucet);
    }
    qint64 pridej(int cislo, const QString &nazev, const QString &ico = {}, const QString &obec = {})
    {
        return ledger::pridej(ucet, adresa(cislo, nazev, ico, obec));
    }
    QStringList nazvy(const ledger::DotazAdres &d)
    {
        QStringList out;
        for (const ledger::Adresa &a : ledger::nacti(ucet, d))
            out << a.Radek1;
        return out;
    }

    // Declared before ucet, since members are built in this order and ucet is opened from tree.
    zt::CompanyTree tree;
    db::Database ucet;
};

} // namespace at
