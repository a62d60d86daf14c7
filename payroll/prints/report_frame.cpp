/*
 * Draws the shared title band, page footer and closing line of the payroll prints; `ramec_mezd`
 * takes its width from the page, so set up the page first.
 */
#include "payroll/prints/report_frame.h"

#include "framework/preview/report_bands.h"

namespace payroll::tisky {

void ramec_mezd(report::Report &r, const HlavickaTisku &h)
{
    const double sirka = r.page().printableWidth();
    framework::titulniPas(r, sirka, h.firma, h.nadpis, h.omezeni, h.rok);
    framework::patickaStranky(r, sirka, QStringLiteral("Konec stránky: "));
}

void konec_tisku(report::Band &b, double sirka, double y)
{
    b.text(0, y, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
}

} // namespace payroll::tisky
