#pragma once
// The employer-reporting windows under the main form's actions.
namespace payroll {
void registrujRegistraceCssz();
}
