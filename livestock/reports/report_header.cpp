#include "livestock/reports/report_header.h"

namespace livestock::sestavy {

double hlavicka_tisku(report::Report &r, const HlavickaTisku &h)
{
    const double sirka = r.page().printableWidth();
    const double vyska = h.omezeni.isEmpty() ? 26 : 32;
    report::Band &b = r.pageHeader(vyska);
    b.text(0, 0, 80, 5, h.firma.Adr1).bold();
    b.text(0, 5, 80, 5, h.firma.Adr2);
    b.text(0, 10, 80, 5, h.firma.Adr3);
    b.text(0, 16, 10, 5, QStringLiteral("IČ"));
    b.text(10, 16, 30, 5, h.firma.ICO);
    b.text(sirka / 2 - 60, 0, 120, 8, h.nadpis).center().bold().sized(12).named(QStringLiteral("nadpis"));
    if (!h.obdobi.isEmpty())
        b.text(sirka / 2 - 60, 9, 120, 5, h.obdobi).center().named(QStringLiteral("obdobi"));
    if (!h.omezeni.isEmpty())
        b.text(0, 24, sirka, 5, h.omezeni).center().named(QStringLiteral("omezeni"));
    b.system(sirka - 45, 0, 45, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    b.system(sirka - 45, 5, 45, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    b.text(sirka - 45, 10, 45, 5, QStringLiteral("Rok: %1").arg(h.rok)).right();
    return vyska;
}

void paticka_tisku(report::Report &r, const QString &konecStranky)
{
    const double sirka = r.page().printableWidth();
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, konecStranky).right();
    r.summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
}

} // namespace livestock::sestavy
