#pragma once
// The work-in-progress journal: costs of 50 000.00 on 501/000 centre 1 performance 101 from
// January to March, 30 000.00 posted before on 611/000 in February, and a ledger batch 4 in March.
#include "ledger/costing/work_in_progress.h"
#include "ledger/journal/registers.h"

#include <QDate>

namespace wip_test {

inline void radek(db::Database &d, int mesic, int su, int au, int st, int vykon, double md, double dal,
                  const QString &puvod = {}, int davka = 1, int rok = 2024)
{
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = rok;
    z.Mesic_zuctovani = mesic;
    z.Davka = davka;
    z.Datum_Zuctovani = QDate(rok, mesic == 0 ? 1 : mesic, 15);
    z.Su = su;
    z.Au = au;
    z.St = st;
    z.Vykon = vykon;
    z.Kcs = md + dal;
    z.Kcs_MD = md;
    z.Kcs_Dal = dal;
    z.Puvod = puvod;
    ledger::pripoj(d, z);
}

inline void naplnDenik(db::Database &d)
{
    ledger::zaloz_ucetni_pripady(d);
    radek(d, 1, 501, 0, 1, 101, 20000, 0);
    radek(d, 2, 501, 0, 1, 101, 20000, 0);
    radek(d, 3, 501, 0, 1, 101, 10000, 0);
    radek(d, 2, 611, 0, 1, 101, 0, 30000, ledger::costing::puvodNedokoncenaVyroba());
    // Outside every interval: counts for the batch number only.
    radek(d, 3, 321, 0, 1, 101, 999, 0, QStringLiteral("ruční vstup"), 4);
}

// Current year 100-199 posted from 121/000 to 611/000, the default intervals.
inline ledger::RidNv parametry(bool strediska = false)
{
    ledger::RidNv rid = ledger::RidNv::vychozi();
    rid.vykony = {QStringLiteral("100"), QStringLiteral("199"), QString(), QString()};
    rid.ucet_bezny_rok = {QStringLiteral("121"), QStringLiteral("000"), QStringLiteral("611"), QStringLiteral("000")};
    rid.strediska = strediska;
    return rid;
}

} // namespace wip_test
