#include "payroll/jmhz/register.h"

#include "payroll/jmhz/employer_forms.h"

namespace payroll {

void registrujRegistraceCssz()
{
    registrujNastaveniZamestnavatele();
}

} // namespace payroll
