#pragma once
// The header and foot of every livestock print: the company lines with its IČ, the run's date and
// time, "Rok: " and the year, the title, the period and the restriction line where the report has
// one; "konec stránky: " and the page number on every page, "<<<  konec tisku  >>>" at the end.
#include "framework/base/company_context.h"
#include "platform/report/report.h"

namespace livestock::sestavy {

struct HlavickaTisku {
    framework::FiremniUdaje firma;
    int rok = 0;
    QString nadpis;
    QString obdobi;  // empty: no line
    QString omezeni; // empty: the report has no restriction line
};

// The page header band; returns its height in millimetres.
double hlavicka_tisku(report::Report &r, const HlavickaTisku &h);
// The page foot and the end line; some lists write the foot with a capital letter.
void paticka_tisku(report::Report &r, const QString &konecStranky = QStringLiteral("konec stránky: "));
inline const QString kKonecStrankyVelke = QStringLiteral("Konec stránky: ");

} // namespace livestock::sestavy
