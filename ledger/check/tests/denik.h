#pragma once
// The company of FirmaTest with a control record with the cost interval 500-599 and the
// customer account 311 and supplier account 321, and a short way to add journal rows.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/posting/account_classes.h"
#include "ledger/registers/tests/firmafixture.h"

#include <initializer_list>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class DenikTest : public FirmaTest {
protected:
    ledger::RidUcet rid;

    void SetUp() override
    {
        FirmaTest::SetUp();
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

    void povolenyUcet(int su, int au, std::initializer_list<int> st, int od = -1, int doSt = -1)
    {
        ucetOsnovy(su, au, QStringLiteral("účet"), st, od, doSt);
    }
};
