/*
 * Cuts fixed-position fields out of note texts, so the numbers and the name both depend on the
 * note's exact character layout.
 */
#include "payroll/prints/notes.h"

namespace payroll::tisky {

double cislo_z_poznamky(const QString &poznamka, int od, int delka)
{
    // Position 90 becomes index 89; a note ending before it gives an empty text, which fails to
    // parse and counts as 0.
    QString t = poznamka.mid(od - 1, delka).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

double denni_prumer(const QString &poznamka89)
{
    return cislo_z_poznamky(poznamka89, 90, 5);
}

double druhy_prumer(const QString &poznamka89)
{
    return cislo_z_poznamky(poznamka89, 95, 5);
}

QString nazev_ohodnoceni(const QString &poznamka)
{
    return poznamka.mid(16, 20).trimmed();
}

QString text_polozky(const QString &coJeTo, const QString &poznamka)
{
    return coJeTo.contains(QStringLiteral("osobní ohodnocení")) ? nazev_ohodnoceni(poznamka) : coJeTo;
}

} // namespace payroll::tisky
