/*
 * Lists the animals whose entry or retirement falls into a range of months and sums them by month.
 * One query serves both lists: the flag vyrazene picks the set of columns, and fixed aliases let
 * the reading loop stay the same. The chosen order, 0 to 3, is an index shared by the menu items,
 * the heading text and the ORDER BY, so the three have to be changed together.
 */
#include "livestock/itemlists/entered_retired.h"

#include "livestock/data/code_lists.h"
#include "livestock/data/dates.h"
#include "livestock/data/month_states.h"
#include "platform/db/db.h"

#include <algorithm>

namespace livestock::zarazene_vyrazene {

// Only limits that differ from the full range are named. Months 3 to 5 with stable 2 give
// "OMEZENÍ: měsíc: 3 - 5,  stáj: 2".
QString Omezeni_zar_vyr(const Zadani &z)
{
    QString t;
    if (z.mesicOd != 1 || z.mesicDo != 12)
        t += QStringLiteral("měsíc: ") + QString::number(z.mesicOd) + QStringLiteral(" - ") + QString::number(z.mesicDo)
            + QStringLiteral(",  ");
    if (z.kategorieOd != 101 || z.kategorieDo != 999)
        t += QStringLiteral("kategorie: ") + QString::number(z.kategorieOd) + QStringLiteral(" - ")
            + QString::number(z.kategorieDo) + QStringLiteral(",  ");
    if (z.staj >= 0)
        t += QStringLiteral("stáj: ") + QString::number(z.staj) + QStringLiteral(",  ");
    if (t.isEmpty())
        return QStringLiteral("bez omezení");
    // Each part ends in a comma and two spaces; the last three characters are cut off.
    t.chop(3);
    return QStringLiteral("OMEZENÍ: ") + t;
}

QStringList polozkyTrideni()
{
    return {QStringLiteral("Měsíc - Inventární číslo"), QStringLiteral("Měsíc - Kategorie - Inventární číslo"),
            QStringLiteral("Měsíc - Datum"), QStringLiteral("Měsíc - Kategorie - Datum")};
}

// Item 0 is served by the default branch.
QString Jak_je_to_tridene(int trideni)
{
    switch (trideni) {
    case 1: return QStringLiteral("tříděno:  měsíc - kategorie - inv.číslo");
    case 2: return QStringLiteral("tříděno:  měsíc - datum");
    case 3: return QStringLiteral("tříděno:  měsíc - kategorie - datum");
    default: return QStringLiteral("tříděno:  měsíc - inv.číslo");
    }
}

std::vector<Radek> radky(db::Database &zvirata, const Ciselniky &c, const Zadani &z)
{
    // Column names cannot be bound as parameters, so they are chosen from fixed literals here; the
    // values of the limits are bound below.
    const QString mesic = z.vyrazene ? QStringLiteral("mesic_zuctovani_vyr") : QStringLiteral("mesic_zuctovani_zar");
    const QString datum = z.vyrazene ? QStringLiteral("Datum_vyrazeni") : QStringLiteral("Datum_zarazeni");
    const QString doklad = z.vyrazene ? QStringLiteral("Doklad_vyr") : QStringLiteral("Doklad_zar");
    const QString pohyb = z.vyrazene ? QStringLiteral("Pohyb_vyr") : QStringLiteral("Pohyb_zar");
    // A record with a blank month fails BETWEEN and is left out, and a range whose start lies
    // after its end returns no rows.
    QString sql = QStringLiteral("SELECT ") + sloupceZvirete() + QStringLiteral(", ") + datum + QStringLiteral(" AS D, ")
        + doklad + QStringLiteral(" AS DK, ") + pohyb + QStringLiteral(" AS P, ") + mesic
        + QStringLiteral(" AS M FROM Zvi_pol WHERE ") + mesic
        + QStringLiteral(" BETWEEN :mo AND :md AND Kategorie BETWEEN :ko AND :kd");
    // The placeholder exists only when a stable is given, so the bind below must keep the same
    // condition.
    if (z.staj >= 0)
        sql += QStringLiteral(" AND Staj = :s");
    const QString razeni[] = {QStringLiteral("Inv_cislo"), QStringLiteral("Kategorie, Inv_cislo"), datum,
                              QStringLiteral("Kategorie, ") + datum};
    // The month always leads, and Pocitadlo settles ties so that the order is repeatable. An index
    // outside 0..3 is clamped to stay within the array.
    sql += QStringLiteral(" ORDER BY ") + mesic + QStringLiteral(", ") + razeni[std::clamp(z.trideni, 0, 3)]
        + QStringLiteral(", Pocitadlo");
    db::Query q = zvirata.query(sql);
    q.bind(QStringLiteral(":mo"), z.mesicOd).bind(QStringLiteral(":md"), z.mesicDo);
    q.bind(QStringLiteral(":ko"), z.kategorieOd).bind(QStringLiteral(":kd"), z.kategorieDo);
    if (z.staj >= 0)
        q.bind(QStringLiteral(":s"), z.staj);
    std::vector<Radek> vysledek;
    while (q.next()) {
        const SloupceZvirete s = nactiSloupce(q);
        Radek r;
        r.inv = s.Inv_cislo;
        r.kategorie = s.Kategorie;
        r.staj = s.Staj;
        r.mesic = q.value(QStringLiteral("M")).toInt();
        // The value is taken as of the record's own month of entry or retirement, so rows of one
        // list can be valued at different months.
        const HodnotyZvirete h = Sumarizuj_udaje(s, r.mesic, BezOprav);
        r.hodnota = h.Kcs_neHim + h.Kcs_Him;
        // Only the first ten characters are parsed, which drops a time part if there is one. A
        // blank date gives an invalid QDate.
        r.datum = datum_na_text(QStringLiteral("..."),
                                QDate::fromString(q.value(QStringLiteral("D")).toString().left(10), QStringLiteral("yyyy-MM-dd")));
        r.doklad = q.value(QStringLiteral("DK")).toInt();
        r.pohyb = q.value(QStringLiteral("P")).toInt();
        r.text = c.kategorie_slovy(r.kategorie).trimmed() + QStringLiteral(" - ") + c.pohyb_slovy(r.pohyb).trimmed();
        vysledek.push_back(r);
    }
    return vysledek;
}

// A month gets its entry with its first animal, so months without any are absent from the map. Two
// animals of 100 and 250 in month 3 give mesice[3] a count of 2 and a value of 350, and the same
// goes into vse.
Soucty secti(const std::vector<Radek> &radky)
{
    Soucty s;
    for (const Radek &r : radky) {
        ++s.mesice[r.mesic].pocet;
        s.mesice[r.mesic].hodnota += r.hodnota;
        ++s.vse.pocet;
        s.vse.hodnota += r.hodnota;
    }
    return s;
}

} // namespace livestock::zarazene_vyrazene
