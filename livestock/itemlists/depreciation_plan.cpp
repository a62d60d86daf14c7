/*
 * Builds the depreciation plan in two stages: radky_planu merges item records into one row per
 * animal, and sumarizuj adds the rows up by group and in total. Merging goes through a single open
 * row that is closed when the category or inventory number changes, so it depends on the sort
 * order of the query. The tax rule for retired animals is applied once, at closing.
 */
#include "livestock/itemlists/depreciation_plan.h"

#include "livestock/data/code_lists.h"
#include "platform/db/db.h"

#include <cmath>
#include <map>
#include <optional>

namespace livestock::plan_odpisu {

namespace {

struct Rozpracovany {
    RadekPlanu radek;
    // Months of entry and retirement, 0 for none. Movements that are transfers between categories
    // do not set them.
    int E = 0, V = 0;
};

// With a yearly tax amount of 12000, V = 9 and E = 0 give 6000, V = 9 and E = 3 give 0, and V = 0
// leaves 12000. A row without a tax group is left as it is.
RadekPlanu uzavri(Rozpracovany r)
{
    // Retired in the year: half when present at its start, none when it also entered in the year.
    if (r.radek.danova_skupina > 0 && r.V != 0)
        r.radek.rocni_danovy_odpis = r.E != 0 ? 0 : r.radek.rocni_danovy_odpis / 2;
    return r.radek;
}

// The difference is taken from the running totals, so it is right after each row added. The group
// number is left to the caller.
void pricti(SouctyPlanu &s, const RadekPlanu &r)
{
    for (int k = 1; k <= 12; ++k) {
        s.odpis[size_t(k)] += r.odpis[size_t(k)];
        s.celkem += r.odpis[size_t(k)];
    }
    s.danove += r.rocni_danovy_odpis;
    s.rozdil = s.celkem - s.danove;
}

} // namespace

std::vector<RadekPlanu> radky_planu(db::Database &zvirata, const Ciselniky &c)
{
    QStringList mesice;
    for (int k = 1; k <= 12; ++k)
        mesice << QStringLiteral("odpis_%1").arg(k);
    const std::vector<db::Record> zaznamy = zvirata.select(
        QStringLiteral("SELECT Kategorie, Inv_cislo, Pohyb_zar, mesic_zuctovani_zar, Pohyb_vyr, mesic_zuctovani_vyr, "
                       "Ucetni_skupina, Danova_skupina, Rocni_danovy_odpis, ")
        + mesice.join(QStringLiteral(", "))
        + QStringLiteral(" FROM Zvi_pol ORDER BY Inv_cislo, Kategorie, Pocitadlo"));
    std::vector<RadekPlanu> radky;
    std::optional<Rozpracovany> otevreny;
    int kategorie = 0;
    double inv = 0;
    for (const db::Record &z : zaznamy) {
        const int kat = z.value(0).toInt();
        // Skipped records do not close the open row.
        if (c.Jaka_je_evidence(kat) != 3)
            continue;
        const double cislo = z.value(1).toDouble();
        // Inventory numbers are doubles, so they are compared with a tolerance.
        if (otevreny && (kat != kategorie || std::fabs(cislo - inv) >= 0.001)) {
            radky.push_back(uzavri(*otevreny));
            otevreny.reset();
        }
        if (!otevreny)
            otevreny.emplace();
        kategorie = kat;
        inv = cislo;
        Rozpracovany &r = *otevreny;
        if (z.value(2).toInt() != kPrevodPrijem)
            r.E = z.value(3).toInt();
        if (z.value(4).toInt() != kPrevodVydej)
            r.V = z.value(5).toInt();
        // Groups and the yearly tax amount come from the animal's last record, while the months
        // add up: two records with 100 and 200 in May give 300.
        r.radek.ucetni_skupina = z.value(6).toInt();
        r.radek.danova_skupina = z.value(7).toInt();
        r.radek.rocni_danovy_odpis = z.value(8).toDouble();
        for (int k = 1; k <= 12; ++k)
            r.radek.odpis[size_t(k)] += z.value(8 + k).toDouble();
    }
    // No change of key follows the last animal, so it is closed here; with no records there is
    // nothing to close.
    if (otevreny)
        radky.push_back(uzavri(*otevreny));
    return radky;
}

Plan sumarizuj(const std::vector<RadekPlanu> &radky, bool podleDanovych)
{
    std::map<int, SouctyPlanu> skupiny;
    Plan plan;
    for (const RadekPlanu &r : radky) {
        const int g = podleDanovych ? r.danova_skupina : r.ucetni_skupina;
        SouctyPlanu &s = skupiny[g];
        s.skupina = g;
        pricti(s, r);
        pricti(plan.celkem, r);
    }
    // The map hands the groups over in ascending order of number.
    for (auto &[g, s] : skupiny)
        plan.skupiny.push_back(s);
    return plan;
}

} // namespace livestock::plan_odpisu
