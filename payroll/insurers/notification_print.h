#pragma once
// "HROMADNÉ  OZNÁMENÍ  ZAMĚSTNAVATELE" (TForm70): the rows of the work table "HO" in By_Jmeno order.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace payroll {

struct HlavickaOznameni {
    QString zkratka, kod, platce, datum; // Edit26 to Edit29
    int mesic = 0, rok = 0;
    framework::FiremniUdaje firma;
};

std::unique_ptr<report::Report> tisk_oznameni(db::Database &mzdy, const QString &tabulka, const HlavickaOznameni &h);

} // namespace payroll
