#pragma once
// The payroll's share of the open company: the payroll year, its folders and the working month.
// The program's start-up makes it from the open company; payroll logic takes it by value.
#include "framework/base/company_context.h"

#include <QString>

namespace payroll {

struct KontextMezd {
    int rok = 0;           // payroll year
    QString mzdy;          // this year's Mzdy folder
    QString faktury;       // the company's Faktury folder
    QString ucet;          // the ledger's Ucet folder (performances)
    QString mzdyMinulyRok; // last year's Mzdy folder; it may not exist
    int aktivniMesic = 1;  // working month 1..12
};

KontextMezd kontextMezd(const framework::Firma &firma, int aktivniMesic);

} // namespace payroll
