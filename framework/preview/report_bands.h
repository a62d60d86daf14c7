#pragma once
// The title band and the page footer of the agenda prints: the company on the left, the heading
// and period in the middle, date, time and year on the right; the page number at the foot.
#include "framework/base/company_context.h"
#include "platform/report/report.h"

#include <QString>

namespace framework {

void titulniPas(report::Report &r, double sirka, const FiremniUdaje &firma, const QString &nadpis,
                const QString &obdobi, int rok);
void patickaStranky(report::Report &r, double sirka, const QString &popis);

} // namespace framework
