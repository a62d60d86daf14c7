#pragma once
// ELDP: the employer's record of an employee's pension-insurance periods for the payroll year,
// written in code page 1250.
#include "framework/base/company_context.h"
#include "payroll/eforms/eform_output.h"

#include <array>

namespace payroll::eforms {

// The record types in the window's order; the code is the number the item starts with.
const QStringList &typyEldp();
int kod_typu_eldp(const QString &polozka);

// What the payroll of the year holds for the record.
struct MzdyEldp {
    double zaklad = 0; // module 61 over months 1 to 12
    int dnyNemoci = 0; // gross-wage sickness rows and compensation records
    std::array<double, 12> zakladyMesicu{}; // module 61 of each month: an agreement is insured only in some
};
MzdyEldp mzdy_eldp(db::Database &mzdy, int cislo, int rokMezd);

struct VstupEldp {
    db::Record pracovnik;
    framework::FiremniUdaje firma;
    NastaveniCssz nastaveni;
    int rok = 0;        // the payroll year
    int typ = 1;        // the chosen record type
    QDate platnost;     // "Platnost ke dni"
    MzdyEldp mzdy;
    QDateTime kdy;      // the moment of "Vytvořit"
};

io::Result<Podani> eldp(const VstupEldp &v);

} // namespace payroll::eforms
