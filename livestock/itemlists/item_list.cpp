/*
 * Produces the list of animals present at the end of a chosen month, with their accounting and tax
 * figures, and its sums. radky selects and orders the records and works out the amounts up to that
 * month; secti then adds the finished rows to an outer group, an inner group and the grand total.
 * The flag stajKategorie decides in both whether stable or category is the outer level, so a
 * caller has to pass the same value to each.
 */
#include "livestock/itemlists/item_list.h"

#include "livestock/data/code_lists.h"
#include "livestock/data/month_states.h"
#include "platform/db/db.h"

#include <algorithm>
#include <tuple>

namespace livestock::polozkovy_seznam {

// Describes category and stable limits only; the month is not mentioned. Categories 101 to 200
// alone give "OMEZENÍ: kategorie: 101 - 200".
QString Omezeni_seznam(const Zadani &z)
{
    QString t;
    if (z.kategorieOd != 101 || z.kategorieDo != 999)
        t += QStringLiteral("kategorie: ") + QString::number(z.kategorieOd) + QStringLiteral(" - ")
            + QString::number(z.kategorieDo) + QStringLiteral(",  ");
    if (z.staj >= 0)
        t += QStringLiteral("stáj: ") + QString::number(z.staj) + QStringLiteral(",  ");
    if (t.isEmpty())
        return QStringLiteral("bez omezení");
    t.chop(3);
    return QStringLiteral("OMEZENÍ: ") + t;
}

std::vector<Radek> radky(db::Database &zvirata, const Ciselniky &c, const Zadani &z)
{
    // Present means entered up to the month and not retired by it. For month 6, a retirement in 6
    // leaves the animal out and one in 7 keeps it. A blank entry month counts as 0 and so passes
    // for every month.
    QString sql = QStringLiteral("SELECT ") + sloupceZvirete()
        + QStringLiteral(", Ucetni_skupina, Odpisova_skupina, Datum_narozeni, Ucetni_procento, Skp, Danova_skupina, "
                         "Danove_procento, Ktery_rok, Radek1, Vstupni_cena_danova_11, Opravky_danove_11, "
                         "Rocni_danovy_odpis FROM Zvi_pol "
                         "WHERE COALESCE(mesic_zuctovani_zar, 0) <= :m "
                         "AND (COALESCE(mesic_zuctovani_vyr, 0) = 0 OR mesic_zuctovani_vyr > :m) "
                         "AND Kategorie BETWEEN :ko AND :kd");
    if (z.staj >= 0)
        sql += QStringLiteral(" AND Staj = :s");
    // The tax list takes only animals with a tax entry price; a blank price fails the comparison
    // too.
    if (z.druh == Druh::Danove)
        sql += QStringLiteral(" AND Vstupni_cena_danova_11 > 0");
    // The outer group comes first and the inner one second, matching the grouping in secti.
    sql += z.stajKategorie ? QStringLiteral(" ORDER BY Staj, Kategorie, Inv_cislo, Pocitadlo")
                           : QStringLiteral(" ORDER BY Kategorie, Staj, Inv_cislo, Pocitadlo");
    db::Query q = zvirata.query(sql);
    q.bind(QStringLiteral(":m"), z.mesic).bind(QStringLiteral(":ko"), z.kategorieOd).bind(QStringLiteral(":kd"), z.kategorieDo);
    if (z.staj >= 0)
        q.bind(QStringLiteral(":s"), z.staj);
    // The accounts of each category; a record without its category row prints zeros.
    std::map<int, std::pair<int, int>> ucty;
    // The accounts are loaded only for the inventory list. For other kinds the map stays empty and
    // the lookup below finds nothing.
    if (z.druh == Druh::Inventurni)
        for (const db::Record &k : zvirata.select(QStringLiteral("SELECT Cislo, SU, AU FROM Kateg")))
            ucty[k.value(0).toInt()] = {k.value(1).toInt(), k.value(2).toInt()};
    const QString zarazeni = QStringLiteral("Datum původního zařazení do stáda");
    std::vector<Radek> vysledek;
    while (q.next()) {
        const SloupceZvirete s = nactiSloupce(q);
        const HodnotyZvirete h = Sumarizuj_udaje(s, z.mesic);
        Radek r;
        r.inv = s.Inv_cislo;
        r.kategorie = s.Kategorie;
        r.staj = s.Staj;
        r.kategorie_slovy = QString::number(s.Kategorie) + QStringLiteral(" - ") + c.kategorie_slovy(s.Kategorie).trimmed();
        r.ucetni_skupina = int(q.value(QStringLiteral("Ucetni_skupina")).toInt());
        r.odpisova_skupina = int(q.value(QStringLiteral("Odpisova_skupina")).toInt());
        r.datum_narozeni = QDate::fromString(q.value(QStringLiteral("Datum_narozeni")).toString().left(10),
                                             QStringLiteral("yyyy-MM-dd"));
        r.ucetni_procento = q.value(QStringLiteral("Ucetni_procento")).toDouble();
        r.mesic_zar = s.mesic_zuctovani_zar;
        r.kg = h.kg;
        r.hodnota = h.Kcs_neHim + h.Kcs_Him;
        // The month indexes the array directly and is not checked here, so callers must give 1 to
        // 12.
        r.odpis_mesice = s.odpis[size_t(z.mesic)];
        for (int k = 1; k <= z.mesic; ++k)
            r.odpis_roku += s.odpis[size_t(k)];
        // Needs the finished loop above. With opravky_0 1000, 100 a month and month 3,
        // odpis_mesice is 100, odpis_roku 300 and opravky 1300.
        r.opravky = s.opravky_0 + r.odpis_roku;
        r.skp = q.value(QStringLiteral("Skp")).toString();
        if (const auto it = ucty.find(r.kategorie); it != ucty.end())
            std::tie(r.su, r.au) = it->second;
        r.danova_skupina = q.value(QStringLiteral("Danova_skupina")).toInt();
        r.danove_procento = q.value(QStringLiteral("Danove_procento")).toDouble();
        r.ktery_rok = q.value(QStringLiteral("Ktery_rok")).toInt();
        const QString radek1 = q.value(QStringLiteral("Radek1")).toString();
        // The prefix with its colon and space takes 35 characters, so the seven after it are the
        // original entry, ending in the year. Padding to 42 keeps the result seven characters wide
        // even when the text is shorter; any other text gives "..".
        r.puvodni_zarazeni = radek1.startsWith(zarazeni) ? radek1.leftJustified(42, QLatin1Char(' ')).mid(35, 7)
                                                         : QStringLiteral("..");
        r.vstupni_cena_danova = q.value(QStringLiteral("Vstupni_cena_danova_11")).toDouble();
        r.opravky_danove = q.value(QStringLiteral("Opravky_danove_11")).toDouble();
        r.rocni_danovy_odpis = q.value(QStringLiteral("Rocni_danovy_odpis")).toDouble();
        vysledek.push_back(r);
    }
    return vysledek;
}

// The residual value is added as each row computes it by zustatek(), not derived from the other
// sums.
void Soucet::pricti(const Radek &r)
{
    ++pocet;
    kg += r.kg;
    hodnota += r.hodnota;
    odpis_mesice += r.odpis_mesice;
    odpis_roku += r.odpis_roku;
    opravky += r.opravky;
    zustatek += r.zustatek();
    vstupni_cena_danova += r.vstupni_cena_danova;
    opravky_danove += r.opravky_danove;
    rocni_danovy_odpis += r.rocni_danovy_odpis;
}

Soucty secti(const std::vector<Radek> &radky, bool stajKategorie)
{
    Soucty s;
    for (const Radek &r : radky) {
        const int vnejsi = stajKategorie ? r.staj : r.kategorie;
        const int vnitrni = stajKategorie ? r.kategorie : r.staj;
        s.vnejsi[vnejsi].pricti(r);
        // The inner key includes the outer one, so category 101 in stables 2 and 5 has two
        // separate sums, {2, 101} and {5, 101}, when stables are the outer level.
        s.vnitrni[{vnejsi, vnitrni}].pricti(r);
        s.vse.pricti(r);
    }
    return s;
}

} // namespace livestock::polozkovy_seznam
