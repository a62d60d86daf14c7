#pragma once
// The month's social-insurance premiums and discounts summed from Listin<mm>, for the bank
// orders, the statutory outputs and the monthly prints. A missing month table reaches the caller
// as db::Error.
#include "platform/db/db.h"

namespace payroll {

struct SouctySocialnihoPojisteni {
    int pojistencu = 0;
    qint64 zaklad = 0;
    qint64 zamestnavatel = 0;
    qint64 zamestnanec = 0;
};

struct SouctySlevy {
    int pocet = 0;
    qint64 zaklad = 0;
    qint64 sleva = 0;
};

// Employees od..do_ inclusive. sazbaZamestnance: the control record's employee rate;
// sazbaZamestnavatele: the year's proc_soc2, in per cent.
SouctySocialnihoPojisteni Soucty_socialniho_pojisteni(db::Database &mzdy, int mesic, int od, int do_,
                                                      double sazbaZamestnance, double sazbaZamestnavatele);
// True unless the employee's income of the month is taxed under another employee's number.
bool Nezdanuje_jiny_pracovnik(db::Database &mzdy, int mesic, int cislo);
// procentoSlevy: the year's proc_sleva_zamestnavatel.
SouctySlevy Soucty_slevy_zamestnavatele(db::Database &mzdy, int mesic, int od, int do_, double procentoSlevy = 5);
SouctySlevy Soucty_slevy_zamestnancu(db::Database &mzdy, int mesic, int od, int do_, double sazbaZamestnance);

} // namespace payroll
