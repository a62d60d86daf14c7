#pragma once
// What every print of the fixed-asset program carries: the company lines with the date and time,
// the six signature lines and "konec stránky: ".
#include "framework/base/company_context.h"
#include "platform/report/report.h"

namespace assets {

// Adr1..Adr3, "IČ" with the ICO on the left, "Datum: " and "Čas: " of printing on the right.
void hlavickaFirmy(report::Band &b, double sirka, const framework::FiremniUdaje &firma);
// The signature lines from `y` down: four labels with dots, then "V …," and "dne: …".
void podpisy(report::Band &b, double y);
void konecStranky(report::Report &r, double sirka);

} // namespace assets
