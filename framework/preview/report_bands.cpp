/*
 * Lays the standard head and foot onto a report, with positions worked out from the print width
 * the caller passes, so one layout serves papers of different widths.
 */
#include "framework/preview/report_bands.h"

namespace framework {

void titulniPas(report::Report &r, double sirka, const FiremniUdaje &firma, const QString &nadpis,
                const QString &obdobi, int rok)
{
    // With sirka 190 the heading box runs from 45 to 145 and the right-hand block starts at 145,
    // so the two just meet.
    report::Band &t = r.title(26);
    t.text(0, 0, 70, 5, firma.Adr1).bold();
    t.text(0, 5, 70, 5, firma.Adr2);
    t.text(0, 10, 70, 5, firma.Adr3);
    t.text(0, 16, 10, 5, QStringLiteral("IČ"));
    t.text(10, 16, 30, 5, firma.ICO);
    t.text(sirka / 2 - 50, 0, 100, 8, nadpis).center().bold().sized(12);
    t.text(sirka / 2 - 50, 9, 100, 5, obdobi).center();
    t.system(sirka - 45, 0, 45, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 45, 5, 45, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(sirka - 45, 10, 45, 5, QStringLiteral("Rok: %1").arg(rok)).right();
}

void patickaStranky(report::Report &r, double sirka, const QString &popis)
{
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, popis).right();
}

} // namespace framework
