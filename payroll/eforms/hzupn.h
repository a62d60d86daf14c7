#pragma once
// HZUPN: the employer's report that an employee's incapacity for work has ended, filled from the
// settings, the employee and the company data alone.
#include "framework/base/company_context.h"
#include "payroll/eforms/eform_output.h"

namespace payroll::eforms {

struct VstupHzupn {
    db::Record pracovnik;   // the employee's card row
    framework::FiremniUdaje firma;
    NastaveniCssz nastaveni;
    Vyrobce vyrobce;
    QDate vystaveno;        // the day the window was shown
    QDateTime kdy;          // the moment of "Vytvořit"
};

io::Result<Podani> hzupn(const VstupHzupn &v);

} // namespace payroll::eforms
