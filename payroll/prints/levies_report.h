#pragma once
// "Odvody" (TForm172, from the payroll year 2025): what the organisation pays away for one month,
// computed from Listin<mm> for the template mz_odvody. It has no window of its own.
#include "payroll/bankorders/insurance_sums.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"

#include <vector>

namespace payroll {

struct PojistovnaOdvodu {
    int cislo = 0;
    QString nazev; // of the insurer's first row
    int pocet = 0;
    qint64 zaklad = 0, celkem = 0, zamestnanec = 0, zamestnavatel = 0;
};

struct NarokNaSlevu {
    RadekListiny radek;
    qint64 sleva_zamce = 0;
};

class TForm172 {
public:
    // Rates in per cent: the control record's employee social and the two health rates, the
    // year's employer social rate (proc_soc2).
    double procSocZamestnance = 0, procSoc2 = 0;
    double procZdrav = 4.5, procZdrav2 = 9;

    int mmesic = 1;
    double mdan_zalohova = 0;
    int mdan_zalohova_pocet = 0;
    double mdan_srazkova = 0;
    int mdan_srazkova_pocet = 0;
    SouctySocialnihoPojisteni soc;
    SouctySlevy slevaZamestnavatele, slevaZamestnancu;
    std::vector<PojistovnaOdvodu> odvody_zp; // ordered by cislo
    std::vector<NarokNaSlevu> narok_na_slevu;

    void nacti_dane(db::Database &mzdy);
    void nacti_socialni_pojisteni(db::Database &mzdy);
    void nacti_zdravotni_pojisteni(db::Database &mzdy);
    void nacti_narok_na_slevu(db::Database &mzdy);
    // All four, in this order.
    void spocitej(db::Database &mzdy);
};

} // namespace payroll
