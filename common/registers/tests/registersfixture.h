/*
 * Gives each register test its own company tree with the tables created, and short helpers that
 * insert rows. The helpers write straight through a cursor rather than through the registers' own
 * save functions, so a test can set up data without relying on the code it checks.
 */
#pragma once
// A company whose Ucet folder holds the ledger's registers and whose Mzdy folder holds Stroje.
#include "framework/testing/fixture.h"
#include "ledger/journal/schema.h"
#include "payroll/tables/tables.h"
#include "platform/db/db.h"

#include <gtest/gtest.h>

#include <initializer_list>

class RegistersTest : public ::testing::Test {
protected:
    // Must stay declared before the databases: members are initialised in order, and both
    // initialisers ask the tree for a folder.
    zt::CompanyTree tree;
    db::Database ucet{tree.agenda(QStringLiteral("Ucet"))};
    db::Database mzdy{tree.agenda(QStringLiteral("Mzdy"))};

    void SetUp() override
    {
        ledger::zalozChybejiciTabulky(ucet);
        mzdy.createTable(payroll::tabulky::stroje());
    }

    void vloz(db::Database &d, const QString &tabulka, const QVariantMap &m)
    {
        db::Cursor c(d, tabulka);
        c.append();
        for (auto it = m.begin(); it != m.end(); ++it)
            c.setValue(it.key(), it.value());
        c.post();
    }
    // The given centres go to St1 onwards and the rest become -1: {5, 2} sets St1 to 5, St2 to 2
    // and St3 to St10 to -1. More than ten would name a column St11.
    void vykon(int cislo, const QString &text, std::initializer_list<int> st = {}, int od = -1, int doSt = -1)
    {
        QVariantMap m{{QStringLiteral("Vykon"), cislo}, {QStringLiteral("Text"), text},
                      {QStringLiteral("Stod"), od}, {QStringLiteral("Stdo"), doSt}};
        int i = 1;
        for (int s : st)
            m.insert(QStringLiteral("St%1").arg(i++), s);
        for (; i <= 10; ++i)
            m.insert(QStringLiteral("St%1").arg(i), -1);
        vloz(ucet, QStringLiteral("Vykony"), m);
    }
    // An active account without any centre or interval, for tests where only SU, AU and the name
    // matter.
    void ucetOsnovy(int su, int au, const QString &nazev)
    {
        QVariantMap m{{QStringLiteral("Su"), su}, {QStringLiteral("Au"), au}, {QStringLiteral("Nazev"), nazev},
                      {QStringLiteral("Aktivni"), QStringLiteral("AKT")}, {QStringLiteral("Priznani"), QStringLiteral("NE")},
                      {QStringLiteral("Stod"), -1}, {QStringLiteral("Stdo"), -1}};
        for (int i = 1; i <= 10; ++i)
            m.insert(QStringLiteral("St%1").arg(i), -1);
        vloz(ucet, QStringLiteral("Osnova"), m);
    }
    // Centre 1 and performance 2 are fixed; only the number, account and rate vary.
    void stroj(int cislo, int su, int au, double sazba = 50)
    {
        vloz(mzdy, QStringLiteral("Stroje"),
             {{QStringLiteral("Stroj"), cislo}, {QStringLiteral("Su"), su}, {QStringLiteral("Au"), au},
              {QStringLiteral("St"), 1}, {QStringLiteral("Vykon"), 2}, {QStringLiteral("Sazba"), sazba}});
    }
};
