/*
 * Chains the registration functions of the separate employer-reporting windows, each declared in a
 * form header included here, so that a caller needs only one call.
 */
#include "payroll/jmhz/register.h"

#include "payroll/jmhz/attributes_form.h"
#include "payroll/jmhz/employer_forms.h"
#include "payroll/jmhz/id_import_form.h"
#include "payroll/jmhz/personnel_form.h"
#include "payroll/jmhz/questionnaire_form.h"
#include "payroll/jmhz/registration_forms.h"

namespace payroll {

void registrujRegistraceCssz()
{
    registrujNastaveniZamestnavatele();
    registrujRegistraciZamestnancu();
    registrujPersonalistiku();
    registrujNacteniIdentifikaci();
    registrujAtributy();
    registrujDotaznik();
}

} // namespace payroll
