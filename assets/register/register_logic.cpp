/*
 * Builds the SQL text with its bound parameters for the grid, and works out the month figures of
 * one asset. The functions keep no state between calls: the query depends only on the arguments,
 * and the figures only on the record and the year. The month lines take their accumulated sums
 * from spocitej_opravky, so both follow the same rule for which months count.
 */
#include "assets/register/register_logic.h"

#include "assets/odpisy/asset_depreciation.h"
#include "framework/base/numbers.h"

namespace assets {

DotazRegistru sestav_dotaz(const QString &invCislo, Zobrazit zobrazit, Trideni trideni, int rok)
{
    DotazRegistru d;
    // Whole numbers only: "12" is 12, "A12" and "" have none and sort after them by text.
    d.sql = QStringLiteral(
        "SELECT *, CASE WHEN trim(Inv_cislo) <> '' AND trim(Inv_cislo) NOT GLOB '*[^0-9]*' "
        "THEN CAST(trim(Inv_cislo) AS INTEGER) END AS MOJE FROM Him");
    QStringList where;
    // instr looks for the text anywhere and treats % and _ as plain characters: "a1" finds "XA12".
    if (!invCislo.isEmpty()) {
        where << QStringLiteral("instr(upper(Inv_cislo), upper(:filtr)) > 0");
        d.params.insert(QStringLiteral("filtr"), invCislo);
    }
    if (zobrazit == Zobrazit::LetosZarazene) {
        where << QStringLiteral("Rok_zarazeni = :rok");
        d.params.insert(QStringLiteral("rok"), rok);
    } else if (zobrazit == Zobrazit::LetosVyrazene) {
        where << QStringLiteral("Mesic_vyrazeni BETWEEN 1 AND 12");
    }
    d.filtrovano = !where.isEmpty();
    if (!where.isEmpty())
        d.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // SQLite sorts NULL first, so the IS NULL flag (0 for whole numbers, 1 for others) has to
    // lead: 9, 12, then "A12".
    const QString podleCisla = QStringLiteral("(MOJE IS NULL), MOJE, Inv_cislo");
    switch (trideni) {
    case Trideni::InvCislo: d.sql += QStringLiteral(" ORDER BY ") + podleCisla; break;
    case Trideni::Stredisko: d.sql += QStringLiteral(" ORDER BY Stredisko, ") + podleCisla; break;
    case Trideni::UcetniSkupina: d.sql += QStringLiteral(" ORDER BY Ucetni_skupina, ") + podleCisla; break;
    case Trideni::DanovaSkupina: d.sql += QStringLiteral(" ORDER BY Danova_skupina, ") + podleCisla; break;
    case Trideni::Skp: d.sql += QStringLiteral(" ORDER BY Skp"); break;
    case Trideni::Nazev: d.sql += QStringLiteral(" ORDER BY Nazev"); break;
    }
    return d;
}

std::array<double, 13> spocitej_opravky(const Majetek &m, int rok)
{
    std::array<double, 13> c{};
    // The opening amount waits for a second pass because this one carries the previous month
    // forward. With 1000 at the start and 100 a month, the passes give 100, 200 and then 1100,
    // 1200; adding it here would count it again each month. Months not held stay 0.
    for (int k = 1; k <= 12; ++k)
        if (odpisy::meli_jsme_ho(m, rok, k))
            c[size_t(k)] = (k > 1 ? c[size_t(k - 1)] : 0.0) + hodnota(m.odpis[size_t(k)]);
    for (int k = 1; k <= 12; ++k)
        if (odpisy::meli_jsme_ho(m, rok, k))
            c[size_t(k)] += hodnota(m.Opravky_ucetni_11);
    return c;
}

// Adds all twelve months without asking meli_jsme_ho, unlike spocitej_opravky.
double rocni_suma_odpisu(const Majetek &m)
{
    double s = 0;
    for (int k = 1; k <= 12; ++k)
        s += hodnota(m.odpis[size_t(k)]);
    return s;
}

QStringList radky_podrobnosti(const Majetek &m, int rok)
{
    static const char *const mesice[] = {"   ledem ", "    únor ", "  březen ", "   duben ", "  květen ", "  červen ",
                                         "červenec ", "   srpen ", "    září ", "   říjen ", "listopad ", "prosinec "};
    const std::array<double, 13> c = spocitej_opravky(m, rok);
    QStringList radky;
    for (int k = 1; k <= 12; ++k) {
        const double vst = hodnota(m.vst[size_t(k)]);
        radky << QString::fromUtf8(mesice[k - 1]) + QString::number(rok) + QStringLiteral(": ")
                     + framework::cislo_na_text(15, 2, vst) + framework::cislo_na_text(14, 2, hodnota(m.odpis[size_t(k)]))
                     + framework::cislo_na_text(15, 2, c[size_t(k)]) + framework::cislo_na_text(15, 2, vst - c[size_t(k)]);
    }
    return radky;
}

} // namespace assets
