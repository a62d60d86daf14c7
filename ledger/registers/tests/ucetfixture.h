/*
 * Gives each test its own company tree and database, where SetUp creates the ledger tables still
 * missing before the test body runs. The row helpers build a map of columns and hand it to vloz,
 * which writes it as one row.
 */
#pragma once
// A company with every ledger table in its Ucet folder, and short ways to add register rows.
#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/schema.h"
#include "platform/db/db.h"

#include <gtest/gtest.h>

#include <initializer_list>

class UcetTest : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    // tree has to stay declared before this member, whose initializer calls it.
    db::Database ucet{tree.agenda(QStringLiteral("Ucet"))};

    void SetUp() override { ledger::zalozChybejiciTabulky(ucet); }

    // Centre slots St1.. in order; the rest -1.
    void ucetOsnovy(int su, int au, const QString &nazev, std::initializer_list<int> st = {}, int od = -1, int doSt = -1)
    {
        QVariantMap m{{QStringLiteral("Su"), su}, {QStringLiteral("Au"), au}, {QStringLiteral("Nazev"), nazev},
                      {QStringLiteral("Aktivni"), QStringLiteral("AKT")}, {QStringLiteral("Priznani"), QStringLiteral("NE")}};
        vlozStrediska(m, st, od, doSt);
        vloz(QStringLiteral("Osnova"), m);
    }
    void vykon(int cislo, std::initializer_list<int> st = {}, int od = -1, int doSt = -1)
    {
        QVariantMap m{{QStringLiteral("Vykon"), cislo}, {QStringLiteral("Text"), QStringLiteral("výkon")}};
        vlozStrediska(m, st, od, doSt);
        vloz(QStringLiteral("Vykony"), m);
    }
    void vloz(const QString &tabulka, const QVariantMap &m)
    {
        db::Cursor c(ucet, tabulka);
        c.append();
        // QVariantMap iterates by key, so the order in which a caller lists the columns does not
        // matter; omitted columns are not set here.
        for (auto it = m.begin(); it != m.end(); ++it)
            c.setValue(it.key(), it.value());
        c.post();
    }

private:
    static void vlozStrediska(QVariantMap &m, std::initializer_list<int> st, int od, int doSt)
    {
        // The counter carries on from the first loop into the second: {5} gives St1 = 5 and -1 in
        // St2 to St10.
        int i = 1;
        for (int s : st)
            m.insert(QStringLiteral("St%1").arg(i++), s);
        for (; i <= 10; ++i)
            m.insert(QStringLiteral("St%1").arg(i), -1);
        m.insert(QStringLiteral("Stod"), od);
        m.insert(QStringLiteral("Stdo"), doSt);
    }
};
