#pragma once
// A company with a journal of given rows, and the journal as text for before/after comparisons.
#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"
#include "platform/db/db.h"
#include "service/ledgerfiles/tests/dump.h"

#include <initializer_list>

namespace jtt {

// Rok, month, batch, Su, Au, St, Vykon, MD, Dal: the columns the tools read.
struct Radek {
    int rok = 2024;
    int mesic = 1;
    int davka = 1;
    int su = 501;
    int au = 0;
    int st = 0;
    int vykon = 0;
    double md = 0;
    double dal = 0;
};

inline ledger::UcetniZaznam zaznam(const Radek &r)
{
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = r.rok;
    z.Mesic_zuctovani = r.mesic;
    z.Davka = r.davka;
    z.Su = r.su;
    z.Au = r.au;
    z.St = r.st;
    z.Vykon = r.vykon;
    z.Kcs_MD = r.md;
    z.Kcs_Dal = r.dal;
    z.Datum_Zuctovani = QDate(r.rok, r.mesic == 0 ? 1 : r.mesic, 1);
    z.Text = QStringLiteral("řádek");
    return z;
}

inline void zalozDenik(db::Database &ucet, const std::vector<Radek> &radky)
{
    ledger::zaloz_ucetni_pripady(ucet);
    db::Transaction t(ucet);
    ledger::PripojovaniDoDeniku p(ucet);
    for (const Radek &r : radky)
        p.pripoj(zaznam(r));
    t.commit();
}

// Every field of every row in the order of writing, as the ledger files' tests print it.
inline QString vypis(db::Database &d, const QString &tabulka = ledger::tabulkaUctovano())
{
    return lft::vypis(d, tabulka);
}

} // namespace jtt
