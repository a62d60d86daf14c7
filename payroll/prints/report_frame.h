#pragma once
// The frame of the payroll prints: the title band with the company, the heading and the
// restriction text, date, time and year; the page footer "Konec stránky: "; and the closing line.
#include "framework/base/company_context.h"
#include "platform/report/report.h"

namespace payroll::tisky {

struct HlavickaTisku {
    QString nadpis;   // "VÝPLATNÍ  PÁSKA  -  březen 2026"
    QString omezeni;  // the restriction text, empty when none
    int mesic = 1;
    int rok = 0;
    framework::FiremniUdaje firma;
};

void ramec_mezd(report::Report &r, const HlavickaTisku &h);
// "<<<  konec tisku  >>>" at that height of a band.
void konec_tisku(report::Band &b, double sirka, double y);

} // namespace payroll::tisky
