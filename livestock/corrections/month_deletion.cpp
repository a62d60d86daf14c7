/*
 * Finds the last month that left a trace in Zvi_hrom or Zvi_pol and takes it back in one
 * transaction. The month from hledej_posledni_mesic is named in the question by otazka and then
 * passed to smaz_mesic, which checks its range but does not search again, so the caller has to
 * hand over the last month. Group rows and animals entered in that month are deleted. Animals
 * retired in it lose their retirement data and, where the category's evidence is 3, get their
 * depreciation planned anew.
 */
#include "livestock/corrections/month_deletion.h"

#include "framework/base/calendar.h"
#include "livestock/browse/browse_data.h"
#include "livestock/data/animal_values.h"
#include "livestock/data/code_lists.h"
#include "platform/db/db.h"

#include <cmath>

namespace livestock::mazani {

int hledej_posledni_mesic(db::Database &zvirata)
{
    int mesic = zvirata.scalar(QStringLiteral("SELECT MAX(mesic_zuctovani) FROM Zvi_hrom")).toInt();
    QStringList sloupce{QStringLiteral("mesic_zuctovani_zar"), QStringLiteral("mesic_zuctovani_vyr")};
    // After the two month columns Koruny_n sits at index 2n and Kcs_n at 2n + 1, so month 3 is
    // read from 6 and 7. The loop below relies on this order.
    for (int n = 1; n <= 12; ++n)
        sloupce << QStringLiteral("Koruny_%1").arg(n) << QStringLiteral("Kcs_%1").arg(n);
    for (const db::Record &r : zvirata.select(
             QStringLiteral("SELECT ") + sloupce.join(QStringLiteral(", ")) + QStringLiteral(" FROM Zvi_pol"))) {
        mesic = std::max({mesic, r.value(0).toInt(), r.value(1).toInt()});
        // Starts past the highest month found so far, so the result can only grow: with 5 already
        // found, a value in Koruny_7 raises it to 7, while one in Koruny_4 is not looked at.
        for (int n = mesic + 1; n <= 12; ++n)
            // Whole crowns, halves to even: a few hellers of an increase do not make a month.
            if (std::nearbyint(r.value(2 * n).toDouble()) != 0 || std::nearbyint(r.value(2 * n + 1).toDouble()) != 0)
                mesic = n;
    }
    return mesic;
}

QString otazka(int mesic, int rok)
{
    return QStringLiteral("NEVRATNÁ AKCE!!!\r\nSmazat záznamy pohybů měsíce ") + framework::nazev_mesice(mesic, rok)
        + QLatin1Char('?');
}

void smaz_mesic(db::Database &zvirata, const Ciselniky &c, int mesic,
                const std::function<void(const QString &)> &zprava)
{
    if (mesic < 1 || mesic > 12)
        throw db::Error(QStringLiteral("Měsíc musí být v intervalu 1 až 12."));
    const QVariantMap m{{QStringLiteral("m"), mesic}};
    db::Transaction t(zvirata);
    zvirata.exec(QStringLiteral("DELETE FROM Zvi_hrom WHERE mesic_zuctovani = :m"), m);
    // Goes before the retirements are read, so an animal both entered and retired in this month is
    // deleted and not brought back.
    zvirata.exec(QStringLiteral("DELETE FROM Zvi_pol WHERE mesic_zuctovani_zar = :m"), m);

    // Has to be read before the UPDATE below, which clears mesic_zuctovani_vyr and with it the
    // mark of who was retired in the month.
    const std::vector<db::Record> vyrazene = zvirata.select(
        QStringLiteral("SELECT Pocitadlo, Kategorie, kcs_0, opravky_0, mesic_zuctovani_zar FROM Zvi_pol "
                       "WHERE mesic_zuctovani_vyr = :m ORDER BY Pocitadlo"),
        m);
    // The report date of the retirement stays: it tells what the registry was already told.
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET Datum_vyrazeni = NULL, Pohyb_vyr = NULL, Doklad_vyr = NULL, "
                                "mesic_zuctovani_vyr = NULL, Text_vyr = NULL, kam = NULL, Datum_Zapisu_vyr = NULL "
                                "WHERE mesic_zuctovani_vyr = :m"),
                 m);
    for (const db::Record &r : vyrazene) {
        const int kategorie = r.value(1).toInt();
        if (!c.Kategorie_existuje(kategorie)) {
            if (zprava)
                zprava(QStringLiteral("Chyba při hledání kategorie v parametrech"));
            continue;
        }
        if (c.Jaka_je_evidence(kategorie) != 3)
            continue;
        const PodkladyHIM b = rozloz_podklady(hledej_podklady_pro_vypocty_HIM(c, kategorie, {}));
        const std::array<double, 13> odpis = prohlizeni::plan_po_zruseni_vyrazeni(
            r.value(2).toDouble(), r.value(3).toDouble(), b.ucetni_procento, r.value(4).toInt());
        QVariantMap h{{QStringLiteral("p"), r.value(0)}};
        QStringList sety;
        // Months before the deleted one keep their depreciation: for month 9 only odpis_9 to
        // odpis_12 are rewritten from the new plan.
        for (int n = std::max(mesic, 1); n <= 12; ++n) {
            sety << QStringLiteral("odpis_%1 = :o%1").arg(n);
            h.insert(QStringLiteral("o%1").arg(n), odpis[size_t(n)]);
        }
        if (!sety.isEmpty())
            zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET ") + sety.join(QStringLiteral(", "))
                             + QStringLiteral(" WHERE Pocitadlo = :p"),
                         h);
    }
    // The corrections of the month come from its moves, transfers and retirements: they go too.
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET Kcs_%1 = NULL, Doklad_%1 = NULL, Kg_%1 = NULL, Koruny_%1 = NULL, "
                                "Datum_Zapisu_prir_%1 = NULL, kg_kor_%1 = NULL, Koruny_kor_%1 = NULL")
                     .arg(mesic));
    t.commit();
}

} // namespace livestock::mazani
