/*
 * Turns payslip rows into granted and paid sums: the note gives the slot and the granted amount,
 * Hodnota the paid one. One pass fills the open employee and the overall totals together, and a
 * change of number closes the employee. Rows of one employee must therefore be adjacent.
 */
#include "payroll/prints/fixed_salaries.h"

#include "payroll/prints/notes.h"

#include <cmath>

namespace payroll::tisky {

double priznana_castka(const QString &poznamka)
{
    const int a = poznamka.indexOf(QLatin1Char('*'));
    const int b = a < 0 ? -1 : poznamka.indexOf(QLatin1Char('*'), a + 1);
    if (b < 0)
        return 0;
    bool ok = false;
    const double v = poznamka.mid(a + 1, b - a - 1).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0;
}

int slot_platu(const QString &poznamka)
{
    const QString p = poznamka.toUpper();
    int slot = p.contains(QLatin1String("ST PLAT")) ? 0 : -1;
    // No break: with both "OS OH 2" and "OS OH 4" in the note the higher number wins, wherever it
    // stands, and either beats "ST PLAT".
    for (int n = 1; n <= 5; ++n)
        if (p.contains(QStringLiteral("OS OH %1").arg(n)))
            slot = n;
    return slot;
}

PrehledPlatu prehled_stalych_platu(const std::vector<RadekListiny> &radky, const std::array<QString, 5> &osOhText)
{
    PrehledPlatu p;
    p.nazvy[0] = QStringLiteral("stálý měsíční plat:");
    for (int n = 1; n <= 5; ++n)
        p.nazvy[size_t(n)] = osOhText[size_t(n - 1)];
    // Drops an employee whose slots are all about zero; the overall totals have taken those rows
    // already.
    const auto uzavri = [&](PlatPracovnika &z) {
        for (const SlotPlatu &s : z.sloty)
            if (std::abs(s.priznano) > 0.001 || std::abs(s.vyplaceno) > 0.001) {
                p.pracovnici.push_back(z);
                return;
            }
    };
    PlatPracovnika z;
    bool mamPracovnika = false;
    for (const RadekListiny &r : radky) {
        if (!mamPracovnika || r.Cislo_pracovnika != z.cislo) {
            if (mamPracovnika)
                uzavri(z);
            z = PlatPracovnika{};
            z.cislo = r.Cislo_pracovnika;
            z.prijmeni = r.Prijmeni;
            z.jmeno = r.Jmeno;
            z.nazvy[0] = QStringLiteral("stálý měsíční plat");
            mamPracovnika = true;
        }
        const int s = slot_platu(r.Poznamka);
        if (s < 0)
            continue;
        if (s > 0) {
            z.nazvy[size_t(s)] = nazev_ohodnoceni(r.Poznamka);
            p.nazvy[size_t(s)] = z.nazvy[size_t(s)];
        }
        const double priznano = priznana_castka(r.Poznamka);
        z.sloty[size_t(s)].priznano += priznano;
        z.sloty[size_t(s)].vyplaceno += r.Hodnota;
        p.celkem[size_t(s)].priznano += priznano;
        p.celkem[size_t(s)].vyplaceno += r.Hodnota;
    }
    // No change of number follows the last employee, so the loop leaves that one open.
    if (mamPracovnika)
        uzavri(z);
    return p;
}

} // namespace payroll::tisky
