#pragma once
// The golden March 2026 of the pay computation over FIRMA26 and the prescriptions that post it,
// shared by the logic tests and keyboard scenarios of the posting and the monthly prints.
#include "payroll/control/payroll_control_file.h"
#include "payroll/payslip/pay_run.h"
#include "payroll/services/context.h"
#include "platform/db/db.h"

#include <QString>

namespace pt {

// Payslip structure 1..18 (module 1 columns 1-2, module 2 column 3, module 3 columns 4-5,
// module 4 column 6, module 5 columns 7-8, ... module 9 column 12, module 10 columns 13-14,
// module 11 column 15, module 13 column 17, module 14 column 18), the salary in column 1, 7.1 %
// and 4.5 % from the employee, union dues 1 %, the insurance accounts 331/336 (employee) and
// 524/336 (employer), and the withholding tax posted apart.
payroll::VetaRidiciMzdy ridiciBrezna();

// The computation's input: the control record above and the law of 2026 from the templates folder.
payroll::VstupVypoctu vstupBrezna(const payroll::KontextMezd &kontext, const QString &dirSablony);

// No cards, no children, an empty March of gross wages, and the prescriptions: wages 521/001
// against 331, employees' insurance against 336, tax to 342/001, union dues to 379/005, net pay
// to 221.
void pripravBrezen(db::Database &mzdy);

// A March gross-wage row of module 1.
void hruba(db::Database &mzdy, int cislo, double kc, int sloupec = 2);

// The month: a salary of 30 000, 150 000, a withholding-taxed 11 999 and 12 000 with a child.
void zapisZlatyBrezen(db::Database &mzdy);

// The computation with every credit question answered "No".
payroll::VysledekVypoctu vypoctiBrezen(db::Database &mzdy, const payroll::VstupVypoctu &vstup);

// FIRMA26 under the data root with the golden March computed, for scenarios; stops the program
// when the month could not be computed.
void zalozZlatyBrezen(const QString &dataRoot, const QString &dirSablony);

} // namespace pt
