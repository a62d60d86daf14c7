/*
 * Rewrites the depreciation columns of Zvi_pol for the animals whose Radek1 text names a given
 * year of original entry. The parsers turn dialog text into a year and a percentage, or into
 * nothing when it is unusable. The tax conversion works purely by SQL updates, while the
 * accounting one reads the records, passes each through prepocitej and writes it back. Both select
 * records by the same condition and parameters and commit only after the last update.
 */
#include "livestock/itemlists/conversions.h"

#include "assets/odpisy/odpisy.h"
#include "framework/base/numbers.h"
#include "platform/db/db.h"

#include <cmath>

namespace livestock::zmena_odpisu {

namespace {

// The year rows: the entry text the movement save writes, ending with the four-digit year. A bare
// "contains" would also take animals whose other digits happen to match.
const QString kRokoveRadky = QStringLiteral(
    "substr(Radek1, 1, length(:zac)) = :zac AND length(rtrim(Radek1)) = length(:zac) + 7 "
    "AND substr(rtrim(Radek1), -4) = :rok");

// Values for kRokoveRadky. The prefix is 35 characters long with its closing space, so a matching
// text has 42: three characters and the four-digit year follow the prefix. The year is bound as
// text because it is compared with the result of substr.
QVariantMap parametry(int rok)
{
    return {{QStringLiteral("zac"), QStringLiteral("Datum původního zařazení do stáda: ")},
            {QStringLiteral("rok"), QString::number(rok)}};
}

} // namespace

// Surrounding spaces are dropped first, so " 98 " fails on length; 1964 passes the digit test but
// fails the range.
std::optional<int> rok_zarazeni(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 4)
        return std::nullopt;
    for (QChar ch : t)
        if (!ch.isDigit())
            return std::nullopt;
    const int rok = t.toInt();
    if (rok < 1965 || rok > 2100)
        return std::nullopt;
    return rok;
}

std::optional<double> procento(const QString &text)
{
    if (!framework::platne_cislo(text.trimmed()))
        return std::nullopt;
    return framework::na_realne_cislo(text.trimmed());
}

void zmen_danove_odpisy(db::Database &zvirata, int rok)
{
    const QVariantMap p = parametry(rok);
    db::Transaction t(zvirata);
    QStringList mesice;
    for (int k = 1; k <= 12; ++k) {
        // In SQL a sum with one NULL in it is NULL: eleven months of 100 and one blank would give
        // no yearly amount instead of 1100. The blanks therefore have to go before the sum below.
        zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET odpis_%1 = 0 WHERE odpis_%1 IS NULL").arg(k));
        mesice << QStringLiteral("odpis_%1").arg(k);
    }
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET Rocni_danovy_odpis = ") + mesice.join(QStringLiteral(" + "))
                     + QStringLiteral(" WHERE ") + kRokoveRadky,
                 p);
    // Must precede the copy, or a blank would be carried into Opravky_danove_11.
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET opravky_0 = 0 WHERE opravky_0 IS NULL"));
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET Opravky_danove_11 = opravky_0 WHERE ") + kRokoveRadky, p);
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET Danova_skupina = 0, Danove_procento = 0, Ktery_rok = 0 WHERE ")
                     + kRokoveRadky,
                 p);
    t.commit();
}

void prepocitej(UcetniOdpisy &z, double p)
{
    // ucetni_procento is still the old percentage here. Amounts under 0.001 count as zero, so an
    // animal with kcs_0 30000 and opravky_0 30000 is not planned again.
    if (std::fabs(z.ucetni_procento) >= 0.001 && std::fabs(z.kcs_0 - z.opravky_0) >= 0.001) {
        const assets::odpisy::MesicniPlan plan = assets::odpisy::mesicniPlan(z.kcs_0, z.opravky_0, 0, p, 0);
        for (int k = 1; k <= 12; ++k)
            z.odpis[size_t(k)] = double(plan.odpis[size_t(k)]);
        // Set only in this branch: a skipped record keeps its old percentage.
        z.ucetni_procento = p;
    }
    // The month of entry keeps its amount; the month of retirement gets nothing.
    for (int k = 1; k < z.mesic_zar && k <= 12; ++k)
        z.odpis[size_t(k)] = 0;
    // Without the test, month 0 (not retired) would start the loop at 0 and clear the whole year.
    // With mesic_zar 4 and mesic_vyr 9, months 4 to 8 keep their amounts and the rest are 0.
    if (z.mesic_vyr > 0)
        for (int k = z.mesic_vyr; k <= 12; ++k)
            z.odpis[size_t(k)] = 0;
}

int zmen_ucetni_odpisy(db::Database &zvirata, int rok, double p)
{
    QStringList mesice;
    for (int k = 1; k <= 12; ++k)
        mesice << QStringLiteral("odpis_%1").arg(k);
    db::Transaction t(zvirata);
    const std::vector<db::Record> radky = zvirata.select(
        QStringLiteral("SELECT Pocitadlo, kcs_0, opravky_0, Ucetni_procento, mesic_zuctovani_zar, mesic_zuctovani_vyr, ")
            + mesice.join(QStringLiteral(", ")) + QStringLiteral(" FROM Zvi_pol WHERE ") + kRokoveRadky
            + QStringLiteral(" ORDER BY Pocitadlo"),
        parametry(rok));
    QStringList sety{QStringLiteral("Ucetni_procento = :up")};
    // arg replaces both %1, giving for example "odpis_3 = :o3"; the loop below binds the values
    // under the same names.
    for (int k = 1; k <= 12; ++k)
        sety << QStringLiteral("odpis_%1 = :o%1").arg(k);
    const QString update =
        QStringLiteral("UPDATE Zvi_pol SET ") + sety.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Pocitadlo = :p");
    for (const db::Record &r : radky) {
        UcetniOdpisy z;
        z.kcs_0 = r.value(1).toDouble();
        z.opravky_0 = r.value(2).toDouble();
        z.ucetni_procento = r.value(3).toDouble();
        z.mesic_zar = r.value(4).toInt();
        z.mesic_vyr = r.value(5).toInt();
        // The months follow six leading columns, so odpis_1 is column 6. Blank columns read as 0
        // and are written back as 0.
        for (int k = 1; k <= 12; ++k)
            z.odpis[size_t(k)] = r.value(5 + k).toDouble();
        prepocitej(z, p);
        QVariantMap h{{QStringLiteral("p"), r.value(0)}, {QStringLiteral("up"), z.ucetni_procento}};
        for (int k = 1; k <= 12; ++k)
            h.insert(QStringLiteral("o%1").arg(k), z.odpis[size_t(k)]);
        zvirata.exec(update, h);
    }
    t.commit();
    // Counts every selected record, also those whose months and percentage came out unchanged.
    return int(radky.size());
}

} // namespace livestock::zmena_odpisu
