#pragma once
// A company with the ledger tables, a control record with the cost interval 500-599 and the
// customer account 311 and supplier account 321, and short ways to add journal and register rows.
#include "framework/testing/fixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/schema.h"
#include "ledger/posting/account_classes.h"
#include "platform/db/db.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class DenikTest : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    db::Database ucet{tree.agenda(QStringLiteral("Ucet"))};
    ledger::RidUcet rid;

    void SetUp() override
    {
        ledger::zalozChybejiciTabulky(ucet);
        ledger::zaloz_kalkulacni_jednotky(ucet);
        rid.naklady_od = 500;
        rid.naklady_do = 599;
        rid.ucty_odberatelu[0] = 311;
        rid.ucty_dodavatelu[0] = 321;
    }

    ledger::Seznamy seznamy() { return ledger::nactiSeznamy(ucet); }

    // One row of 2024; returns its Pocitadlo.
    qint64 radek(int mesic, int doklad, int su, int au, int st, int vykon, double md, double dal,
                 QDate datum = {}, int kalk = 0, int rok = 2024)
    {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = rok;
        z.Mesic_zuctovani = mesic;
        z.Datum_Zuctovani = datum.isValid() ? datum : QDate(rok, mesic == 0 ? 1 : mesic, 10);
        z.Doklad = doklad;
        z.Su = su;
        z.Au = au;
        z.St = st;
        z.Vykon = vykon;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.Kalk_jed = kalk;
        return ledger::pripoj(ucet, z);
    }

    // A register row of Osnova or Vykony: the listed centres in St1.., the rest -1.
    void povoleni(const QString &tabulka, QVariantMap m, std::initializer_list<int> st, int od = -1, int doSt = -1)
    {
        int i = 1;
        for (int s : st)
            m.insert(QStringLiteral("St%1").arg(i++), s);
        for (; i <= 10; ++i)
            m.insert(QStringLiteral("St%1").arg(i), -1);
        m.insert(QStringLiteral("Stod"), od);
        m.insert(QStringLiteral("Stdo"), doSt);
        db::Cursor c(ucet, tabulka);
        c.append();
        for (auto it = m.begin(); it != m.end(); ++it)
            c.setValue(it.key(), it.value());
        c.post();
    }
    void ucetOsnovy(int su, int au, std::initializer_list<int> st, int od = -1, int doSt = -1)
    {
        povoleni(QStringLiteral("Osnova"), {{QStringLiteral("Su"), su}, {QStringLiteral("Au"), au},
                                            {QStringLiteral("Nazev"), QStringLiteral("účet")}},
                 st, od, doSt);
    }
    void vykon(int cislo, std::initializer_list<int> st, int od = -1, int doSt = -1)
    {
        povoleni(QStringLiteral("Vykony"), {{QStringLiteral("Vykon"), cislo}, {QStringLiteral("Text"), QStringLiteral("v")}},
                 st, od, doSt);
    }
};
