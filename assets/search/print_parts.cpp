/*
 * Draws the parts shared by the asset prints: the company heading and the signature block go into
 * a band the caller supplies, the page number into a footer of its own.
 */
#include "assets/search/print_parts.h"

namespace assets {

void hlavickaFirmy(report::Band &t, double sirka, const framework::FiremniUdaje &firma)
{
    t.text(0, 0, 90, 5, firma.Adr1).bold();
    t.text(0, 5, 90, 5, firma.Adr2);
    t.text(0, 10, 90, 5, firma.Adr3);
    t.text(0, 15, 8, 5, QStringLiteral("IČ"));
    t.text(8, 15, 40, 5, firma.ICO);
    // The right-hand cells are placed from `sirka`: with 210 they start at 165 and end at the
    // edge.
    t.system(sirka - 45, 0, 45, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 45, 5, 45, 5, report::System::Time, QStringLiteral("Čas: ")).right();
}

// Each label moves `y` down by 8, so the place and date land at `y` + 32 and the block ends at `y`
// + 37.
void podpisy(report::Band &b, double y)
{
    const QString tecky(60, QLatin1Char('.'));
    const char *popisky[] = {"Odpovědný pracovník: ", "Inventarizační komise: ", "Datum zahájení inventarizace: ",
                             "Datum ukončení inventarizace: "};
    for (const char *p : popisky) {
        b.text(0, y, 50, 5, QString::fromUtf8(p));
        b.text(50, y, 100, 5, tecky);
        y += 8;
    }
    b.text(0, y, 5, 5, QStringLiteral("V "));
    b.text(5, y, 60, 5, tecky.left(40) + QLatin1Char(','));
    b.text(70, y, 10, 5, QStringLiteral("dne: "));
    b.text(80, y, 50, 5, tecky.left(30));
}

void konecStranky(report::Report &r, double sirka)
{
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
}

} // namespace assets
