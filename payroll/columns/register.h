#pragma once

namespace payroll {

// The column list under "acNastaveniVL" and the opening's structure window.
void registrujOknaSloupcu();

} // namespace payroll
