#pragma once
// "VYÚČTOVÁNÍ  PŘÍSPĚVKU  PRO  PENZIJNÍ  PŘIPOJIŠTĚNÍ" (TForm86): a line per employee with a
// contribution and the totals of the printed lines.
#include "framework/base/company_context.h"
#include "payroll/pensions/pension_statement.h"
#include "platform/report/report.h"

#include <QStringList>

#include <memory>

namespace payroll {

struct HlavickaVyuctovaniPf {
    QString nadpis;   // with the month name and year
    QString omezeni;  // the restriction line
    QStringList limity; // "limit 3 %", "limit 5 %", "( nad 5 % )"
    int rok = 0, mesic = 0;
    framework::FiremniUdaje firma;
};

std::unique_ptr<report::Report> tisk_vyuctovani_pf(const VyuctovaniPf &v, const HlavickaVyuctovaniPf &h);

} // namespace payroll
