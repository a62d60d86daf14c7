#pragma once
// VPDPP: the monthly report of agreements to perform work, one record per employee, for the
// current employee or every marked one in one file.
#include "framework/base/company_context.h"
#include "payroll/eforms/eform_output.h"

namespace payroll::eforms {

const QStringList &akceVpdpp(); // the action code is the item's position from 1
int mesic_vpdpp(const QDate &dnes); // the month before, January itself in January

// The income as the report writes it: decimal comma, no group separator, no trailing zeros.
QString prijem_vpdpp(double castka);

struct VstupVpdpp {
    std::vector<db::Record> pracovnici; // in the list's order
    bool oznacene = false;              // "Označené záznamy": the file of several
    framework::FiremniUdaje firma;
    NastaveniCssz nastaveni;
    Vyrobce vyrobce;
    int akce = 1;
    int mesic = 1;
    int rok = 0;        // the payroll year
    QDateTime kdy;      // the moment of "Vytvoř"
};

// Reads each employee's insurer code and the chosen month's total income.
io::Result<Podani> vpdpp(db::Database &mzdy, const VstupVpdpp &v);
// The name of the file without ".xml", by the first employee or of several; empty without one.
QString soubor_vpdpp(const VstupVpdpp &v);

} // namespace payroll::eforms
