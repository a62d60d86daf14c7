#pragma once
// One relation's body filled through the binding the way the report writer fills it, with fixed
// values: the golden body of the tests and the body the benchmark builds.
#include "payroll/employer_report/person_form.h"

namespace mht {

// Primary: the monthly summary with a signed declaration, two other persons and three children.
// Both: one pension record (three days of sickness in the primary one), the employer's relief.
void naplnVzor(payroll::mh::TXMLBezPriznakuType telo, bool primarni);

inline const QString kJmennyProstor = QStringLiteral("http://schemas.cssz.cz/JMHZ/form/1.0");

} // namespace mht
