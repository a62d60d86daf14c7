/*
 * Lays out one year's inventory card as fixed blocks on a detail band, with the signature lines on
 * a child band under it. The constructor merely places items: labels are settled at once, while
 * the functions made by castka and cele, and the lambdas beside them, run later against the
 * current row's Context. Rows therefore have to be loaded through nactiData between construction
 * and preview. Coordinates are absolute, so moving or heightening one block means checking its
 * neighbours by hand.
 */
#include "assets/prints/inventory_card.h"

#include "framework/base/numbers.h"

#include <cmath>

namespace assets {

using namespace tisky;

QString castkaInventarniKarty(double v)
{
    return std::fabs(v) <= 0.001 ? QStringLiteral("..") : framework::cislo_na_text(0, 2, v);
}

namespace {

using Text = std::function<QString(const report::Context &)>;

Text castka(const char *pole)
{
    // The lambda keeps the bare pointer, so pole has to outlive the report; the callers pass
    // string literals, which do.
    return [pole](const report::Context &c) { return castkaInventarniKarty(cislo(c, pole)); };
}

Text cele(const char *pole)
{
    // Halves round away from zero, so 2.5 prints as 3; unlike castka, a zero is printed as 0.
    return [pole](const report::Context &c) { return QString::number(qRound64(cislo(c, pole))); };
}

// A label and its value beside it.
void udaj(report::Band &b, double x, double y, double popis, double hodnota, const QString &text, Text fn, bool vpravo = true)
{
    // The value starts where the label's width ends: x 42 with popis 25 puts it at 67, and a
    // hodnota of 10 ends it at 77, short of the next label at 80.
    b.text(x, y, popis, 5, text).sized(8);
    report::Item &it = b.expr(x + popis, y, hodnota, 5, std::move(fn)).sized(8);
    if (vpravo)
        it.right();
}

} // namespace

TForm31::TForm31(const framework::FiremniUdaje &firma, int rok)
    : Sestava(QStringLiteral("Form31"))
{
    report::Report &r = *m_report;
    r.setTitle(QStringLiteral("inventární karta"));
    const double w = r.page().printableWidth();
    const QString yyyy = QString::number(rok);

    // Detail 218, child 30 and footer 6 add up to 254 in height, so growth in one of them has to
    // be weighed against the page.
    report::Band &d = r.detail(218);
    hlavickaFirmy(d, w, firma, QStringLiteral("INVENTÁRNÍ  KARTA  DLOUHODOBÉHO  MAJETKU"), QStringLiteral("Rok: ") + yyyy);
    d.text(0, 22, 45, 6, QStringLiteral("inventární číslo  -  název")).sized(8);
    d.expr(45, 22, w - 45, 6, [](const report::Context &c) {
        return c.value(QStringLiteral("Inv_cislo")).toString() + QStringLiteral("  -  ") + c.value(QStringLiteral("Nazev")).toString();
    }).bold().sized(11);
    d.text(0, 30, 15, 5, QStringLiteral("S K P :")).sized(8);
    d.field(15, 30, 25, 5, QStringLiteral("Skp")).sized(8);
    udaj(d, 42, 30, 25, 10, QStringLiteral("účetní skupina:"), cele("Ucetni_skupina"));
    udaj(d, 80, 30, 25, 10, QStringLiteral("daňová skupina:"), cele("Danova_skupina"));
    udaj(d, 118, 30, 16, 16, QStringLiteral("místnost:"), cele("Mistnost"));
    udaj(d, 152, 30, 12, 26, QStringLiteral("stroj:"), cele("Stroj"));
    d.text(0, 36, 40, 5, QStringLiteral("odpisy se účtují na")).sized(8);
    udaj(d, 42, 36, 25, 10, QStringLiteral("středisko:"), cele("Stredisko"));
    udaj(d, 80, 36, 25, 10, QStringLiteral("výkon:"), cele("Vykon"));
    d.line(0, 42, w, 42);

    d.text(0, 44, 95, 5, QStringLiteral("Ú Č E T N Í   H O D N O T Y")).bold().sized(9);
    // The two year columns span 35 to 65 and 65 to 95; the rows below repeat these numbers, udaj
    // filling the first column and a bare expr the second.
    d.text(35, 50, 30, 5, QStringLiteral("k 1.1.") + yyyy).right().sized(8).named(QStringLiteral("K11"));
    d.text(65, 50, 30, 5, QStringLiteral("k 31.12.") + yyyy).right().sized(8).named(QStringLiteral("K3112"));
    udaj(d, 0, 55, 35, 30, QStringLiteral("vstupní cena:"), castka("Vstupni_cena_11"));
    d.expr(65, 55, 30, 5, castka("Vstupni_cena_3112")).right().sized(8);
    udaj(d, 0, 60, 35, 30, QStringLiteral("oprávky:"), castka("Opravky_11"));
    d.expr(65, 60, 30, 5, castka("Opravky_3112")).right().sized(8);
    // The difference is worked out per row from two fields: 50000 less 20000 shows 30000, and
    // equal amounts fall to the dots.
    udaj(d, 0, 65, 35, 30, QStringLiteral("zůstatková hodnota:"), [](const report::Context &c) {
        return castkaInventarniKarty(cislo(c, "Vstupni_cena_11") - cislo(c, "Opravky_11"));
    });
    d.expr(65, 65, 30, 5, [](const report::Context &c) {
        return castkaInventarniKarty(cislo(c, "Vstupni_cena_3112") - cislo(c, "Opravky_3112"));
    }).right().sized(8);
    udaj(d, 0, 71, 35, 30, QStringLiteral("procento odpisů:"), [](const report::Context &c) {
        return framework::desetinny_text(cislo(c, "Ucetni_procento"));
    });
    udaj(d, 0, 76, 35, 30, QStringLiteral("roční odpis v Kč:"), castka("Rocni_odpis"));

    d.text(100, 44, 90, 5, QStringLiteral("DAŇOVÉ HODNOTY")).bold().sized(9);
    udaj(d, 100, 55, 55, 35, QStringLiteral("vstupní cena daňová:"), castka("Vstupni_cena_danova_11"));
    udaj(d, 100, 60, 55, 35, QStringLiteral("povýšení během roku:"), castka("Povyseni"));
    udaj(d, 100, 65, 55, 35, QStringLiteral("oprávky daňové k 1.1.:"), castka("Opravky_danove_11"));
    udaj(d, 100, 70, 55, 35, QStringLiteral("daňová skupina:"), cele("Danova_skupina"));
    d.text(100, 75, 35, 5, QStringLiteral("rovnoměrný odpis:")).sized(8);
    udaj(d, 135, 75, 20, 35, QStringLiteral("% odpisu:"), [](const report::Context &c) {
        const double p = cislo(c, "Danove_procento");
        // Zero leaves the place blank here, instead of the dots used for amounts.
        return std::fabs(p) <= 0.001 ? QString() : framework::desetinny_text(p);
    });
    d.text(100, 80, 35, 5, QStringLiteral("zrychlený odpis:")).sized(8);
    udaj(d, 135, 80, 20, 35, QStringLiteral("rok:"), [](const report::Context &c) {
        // Rounding comes before the zero test, so 0.3 also leaves the place blank.
        const qint64 k = qRound64(cislo(c, "Ktery_rok"));
        return k == 0 ? QString() : QString::number(k);
    });
    udaj(d, 100, 85, 55, 35, QStringLiteral("roční daňový odpis:"), castka("Rocni_danovy_odpis"));
    d.line(0, 92, w, 92);

    d.text(0, 94, 95, 5, QStringLiteral("MĚSÍČNÍ ÚČETNÍ ODPIS")).bold().sized(9);
    static const char *mesice[] = {"leden:", "únor:", "březen:", "duben:", "květen:", "červen:", "červenec:",
                                   "srpen:", "září:", "říjen:", "listopad:", "prosinec:"};
    static const char *odpisy[] = {"odpis1", "odpis2", "odpis3", "odpis4", "odpis5", "odpis6", "odpis7",
                                   "odpis8", "odpis9", "odpis10", "odpis11", "odpis12"};
    // Integer division picks the column and the remainder the row: k = 7, srpen, lands at x 95 and
    // y 105, with its value starting at 120.
    for (int k = 0; k < 12; ++k)
        udaj(d, (k / 6) * 95, 100 + (k % 6) * 5, 25, 35, QString::fromUtf8(mesice[k]), castka(odpisy[k]));
    // Taken from the row's Rocni_odpis, not summed from the twelve fields above.
    udaj(d, 95, 131, 25, 35, QStringLiteral("CELKEM:"), castka("Rocni_odpis"));
    d.line(0, 138, w, 138);

    d.text(0, 140, 95, 5, QStringLiteral("P O Z N Á M K Y")).bold().sized(9);
    // The fields radek1 to radek12 run from y 146 to 201; the last ends at 206, just above the
    // line at 207.
    for (int k = 1; k <= 12; ++k)
        d.field(0, 141 + k * 5, w, 5, QStringLiteral("radek%1").arg(k)).sized(8);
    d.line(0, 207, w, 207);

    report::Band &podpisy = d.child(30);
    const char *popisy[] = {"Odpovědný pracovník:", "Inventarizační komise:", "Datum zahájení inventarizace:",
                            "Datum ukončení inventarizace:"};
    for (int i = 0; i < 4; ++i) {
        // Entries fill downwards first: i = 3 goes to x 95, y 7, with its dots starting at 140.
        podpisy.text((i / 2) * 95, (i % 2) * 7, 45, 5, QString::fromUtf8(popisy[i])).sized(8);
        podpisy.text((i / 2) * 95 + 45, (i % 2) * 7, 48, 5, QString(40, QLatin1Char('.'))).sized(8);
    }
    podpisy.text(0, 16, 5, 5, QStringLiteral("V")).sized(8);
    podpisy.text(5, 16, 60, 5, QString(40, QLatin1Char('.')) + QLatin1Char(',')).sized(8);
    podpisy.text(95, 16, 10, 5, QStringLiteral("dne:")).sized(8);
    podpisy.text(105, 16, 60, 5, QString(40, QLatin1Char('.'))).sized(8);
    konecStranky(r, w);
}

} // namespace assets
