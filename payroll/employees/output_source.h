#pragma once
// What the employee list hands to the windows that work on its employees (the outputs and the
// e-forms): the open company, the list's statement and its current rows, read when used.
#include "framework/base/company_context.h"
#include "payroll/employees/employee_list.h"
#include "platform/db/db.h"

#include <QString>

#include <functional>

class QAbstractItemModel;

namespace payroll {

struct ZdrojVystupu {
    QString mzdy;
    int rok = 0;
    QString popisFirmy;
    QString slozkaFirmy;                          // the company-year folder (Data.ini)
    framework::FiremniUdaje udaje;                // the company data
    std::function<DotazPracovniku()> dotaz;       // the list's statement as it stands
    std::function<db::Record()> aktualni;         // the list's current employee
    std::function<std::vector<int>()> oznaceni;   // the numbers marked in the list
    std::function<const QAbstractItemModel *()> mrizka; // the employee grid
    std::function<db::Record()> fixni;            // the row the list's fixed items stand on
};

} // namespace payroll
