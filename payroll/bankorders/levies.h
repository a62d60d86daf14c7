#pragma once
// "Odvody z mezd": what the organisation remits for one processed month, computed from
// Listin<mm> when the window is shown. It writes nothing.
#include "payroll/legislation/settings.h"
#include "payroll/services/month_sums.h"
#include "platform/db/db.h"

#include <QStringList>

namespace payroll {

struct VstupOdvodu {
    int mesic = 1;
    int rok = 0;
    double procSocOrganizace = 0; // the control record's employer rate (up to June 2019)
    double procSoc2 = 0;          // the year's employer rate (from July 2019)
    double procZdrav = 0, procZdrav2 = 0;
    double slevaZamestnavatele = 0; // the discount as a fraction
    NastaveniFirmy nastaveni;
};

struct OdvodyZMezd {
    double zalohova = 0, srazkova = 0, danCelkem = 0;
    double zamestnanci = 0, organizace = 0, socialniCelkem = 0;
    double karantena = 0; // social benefits and half of the compensations
    SlevaSocPoj sleva;
    double vysledek = 0; // the social-insurance remittance; below zero a credit note
    QString textVysledku;
    double zakladySoc = 0;
    double druhyPilir = 0;
    QStringList pojistovny; // finding lines, then one line per insurer
    double zdravZamestnanci = 0, zdravOrganizace = 0, zdravCelkem = 0;
    QString radekCelkemZdrav;
    double celkovyOdvod = 0;
};

// pojistovna: the insurer's name in Zdr_poj, empty when it has no row.
OdvodyZMezd spocitej_odvody(db::Database &mzdy, const VstupOdvodu &v);

// "Čisté mzdy za březen nenalezeny." when the month has no payslip table.
QString zprava_chybi_listina(int mesic);

} // namespace payroll
