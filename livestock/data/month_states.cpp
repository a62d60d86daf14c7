/*
 * Works out which month movements may be entered for and rebuilds the figures the entry needs in
 * that month. hledej_posledni_mesic finds the last month with data, the warning and the refusal
 * compare the chosen month with it, and prijmi_mesic fills the running states: group rows first,
 * single animals on top. Animal rows pass through sloupceZvirete, nactiSloupce and
 * Sumarizuj_udaje. The two loaders must keep their order, as the first empties the states and the
 * second adds to them.
 */
#include "livestock/data/month_states.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"

#include <cmath>

namespace livestock {

void BeziciStavy::vyprazdni()
{
    m_radky.clear();
    // m_poradi holds positions in m_radky, so both are emptied together; a position left behind
    // would point past the end.
    m_poradi.clear();
}

void BeziciStavy::Nacti_data_do_ListBoxu(int kategorie, int staj, double opravky, double kcs, double kg, int kusy)
{
    const auto klic = std::pair{kategorie, staj};
    const auto i = m_poradi.find(klic);
    if (i == m_poradi.end()) {
        m_poradi.emplace(klic, m_radky.size());
        m_radky.push_back({kategorie, staj, kusy, kg, kcs, opravky});
        return;
    }
    StavKategorie &s = m_radky[i->second];
    s.kusy += kusy;
    s.kg += kg;
    s.kc += kcs;
    s.opravky += opravky;
}

StavKategorie BeziciStavy::stav(int kategorie, int staj) const
{
    const auto i = m_poradi.find({kategorie, staj});
    return i == m_poradi.end() ? StavKategorie{kategorie, staj} : m_radky[i->second];
}

QString BeziciStavy::radek(const StavKategorie &s)
{
    return framework::ZeroPad(s.kategorie, 3) + framework::ZeroPad(s.staj, 2)
        + QString::number(s.kusy).rightJustified(6) + framework::cislo_carka(12, 2, s.kg)
        + framework::cislo_carka(12, 2, s.kc) + framework::cislo_carka(12, 2, s.opravky);
}

bool CislaVPouziti::obsahuje(double cislo) const
{
    // The set is sorted, so the first number not below cislo - 0.001 decides: for 1234 the search
    // starts at 1233.999 and a hit must be below 1234.001.
    const auto i = m_cisla.lower_bound(cislo - 0.001);
    return i != m_cisla.end() && *i < cislo + 0.001;
}

QStringList CislaVPouziti::radky() const
{
    QStringList r;
    for (double c : m_cisla)
        r << QString::number(std::llround(c)).rightJustified(12);
    return r;
}

QString sloupceZvirete()
{
    // nactiSloupce reads by position and depends on this order: ten opening columns at 0 to 9,
    // then seven for each month. Columns appended by a statement start at 94.
    QStringList s{QStringLiteral("Pocitadlo"), QStringLiteral("Kategorie"), QStringLiteral("Staj"),
                  QStringLiteral("Inv_cislo"), QStringLiteral("mesic_zuctovani_zar"),
                  QStringLiteral("mesic_zuctovani_vyr"), QStringLiteral("kcs_0"), QStringLiteral("opravky_0"),
                  QStringLiteral("kg_0"), QStringLiteral("koruny_0")};
    for (int m = 1; m <= 12; ++m)
        for (const char *p : {"kcs_", "odpis_", "kg_", "kg_kor_", "Koruny_", "Koruny_kor_", "Doklad_"})
            s << QLatin1String(p) + QString::number(m);
    return s.join(QStringLiteral(", "));
}

SloupceZvirete nactiSloupce(const db::Query &q)
{
    SloupceZvirete z;
    z.Pocitadlo = q.integer(0);
    z.Kategorie = int(q.integer(1));
    z.Staj = int(q.integer(2));
    z.Inv_cislo = q.number(3);
    z.mesic_zuctovani_zar = int(q.integer(4));
    z.mesic_zuctovani_vyr = int(q.integer(5));
    z.kcs_0 = q.number(6);
    z.opravky_0 = q.number(7);
    z.kg_0 = q.number(8);
    z.koruny_0 = q.number(9);
    for (int m = 1; m <= 12; ++m) {
        // Month 1 starts at column 10, month 2 at 17 and month 12 at 87; the last one, Doklad_12,
        // is 93.
        const int c = 10 + (m - 1) * 7;
        z.kcs[m] = q.number(c);
        z.odpis[m] = q.number(c + 1);
        z.kg[m] = q.number(c + 2);
        z.kg_kor[m] = q.number(c + 3);
        z.koruny[m] = q.number(c + 4);
        z.koruny_kor[m] = q.number(c + 5);
        z.doklad[m] = int(q.integer(c + 6));
    }
    return z;
}

HodnotyZvirete Sumarizuj_udaje(const SloupceZvirete &z, int mesic, unsigned varianta)
{
    const bool opravy = !(varianta & BezOprav);
    // Starts from the opening values, in the member order of HodnotyZvirete. The months are then
    // added up to mesic, and a mesic above 12 counts as 12.
    HodnotyZvirete h{z.kg_0, z.koruny_0, z.opravky_0, z.kcs_0, (varianta & SKusem) ? 1 : 0};
    for (int m = 1; m <= std::min(mesic, 12); ++m) {
        h.kg += z.kg[m] + (opravy ? z.kg_kor[m] : 0);
        h.Kcs_neHim += z.koruny[m] + (opravy ? z.koruny_kor[m] : 0);
        h.opravky += z.odpis[m];
        h.Kcs_Him += z.kcs[m];
    }
    return h;
}

int hledej_posledni_mesic(db::Database &zvirata)
{
    // Index 0 of the month arrays stays zero, so the scan below finds nothing when it starts
    // there; a result still at -1 is returned as 0.
    int posledni = -1;
    if (zvirata.tableExists(QStringLiteral("Zvi_hrom"))) {
        // Takes the month of the row with the highest Pocitadlo, which need not be the highest
        // month in the table.
        db::Query q = zvirata.query(QStringLiteral("SELECT mesic_zuctovani FROM Zvi_hrom ORDER BY Pocitadlo DESC LIMIT 1"));
        if (q.next())
            posledni = std::max(posledni, int(q.integer(0)));
    }
    if (zvirata.tableExists(QStringLiteral("Zvi_pol"))) {
        db::Query q = zvirata.query(QStringLiteral("SELECT ") + sloupceZvirete() + QStringLiteral(" FROM Zvi_pol"));
        while (q.next()) {
            const SloupceZvirete z = nactiSloupce(q);
            posledni = std::max({posledni, z.mesic_zuctovani_zar, z.mesic_zuctovani_vyr});
            // Months up to posledni cannot raise it, so the scan begins after it. An amount of 0.5
            // rounds to 0 and does not count, 0.6 does.
            for (int m = posledni + 1; m <= 12; ++m)
                if (std::nearbyint(z.koruny[m]) != 0 || std::nearbyint(z.kcs[m]) != 0)
                    posledni = m;
        }
    }
    return std::max(posledni, 0);
}

QString text_naposledy(int posledni, int rok)
{
    return posledni != 0 ? framework::nazev_mesice(posledni, rok)
                         : QStringLiteral("<<< nejsou zadané žádné údaje >>>");
}

UpozorneniMesice upozorneni_mesice(const QString &text, int posledni)
{
    bool ok = false;
    const int m = text.trimmed().toInt(&ok);
    if (!ok || m < 1 || m > 12)
        return {};
    // With 5 as the last month, 4 is red, 5 navy, 6 green and 7 or later fuchsia. All four come
    // back as platny; a month before the last is turned down by odmitnuti_mesice.
    if (m < posledni)
        return {true, QStringLiteral("Uzavřený měsíc"), BarvaUpozorneni::Cervena};
    if (m == posledni)
        return {true, QStringLiteral("V pořádku"), BarvaUpozorneni::Namornicka};
    if (m == posledni + 1)
        return {true, QStringLiteral("Nový měsíc"), BarvaUpozorneni::Zelena};
    return {true, QStringLiteral("Není dodržena posloupnost měsíců"), BarvaUpozorneni::Fuchsiova};
}

QString odmitnuti_mesice(int mesic, int posledni, int rok)
{
    // Without data posledni is 0, so no month from 1 on is refused.
    if (mesic >= posledni)
        return {};
    return QStringLiteral("Můžete  zadávat  data  pouze  pro  období  ") + framework::nazev_mesice(posledni, 0)
        + QStringLiteral(" až  ") + framework::nazev_mesice(12, rok) + QLatin1Char('.');
}

void Nacti_hromadne_stavy(db::Database &zvirata, BeziciStavy &stavy)
{
    stavy.vyprazdni();
    if (!zvirata.tableExists(QStringLiteral("Zvi_hrom")))
        return;
    db::Query q = zvirata.query(QStringLiteral(
        "SELECT Kategorie, Staj, SUM(Ksp) AS SQL_Ksp, SUM(Kgp) AS SQL_kgp, SUM(Kcsp) AS SQL_Kcsp FROM Zvi_hrom "
        "GROUP BY Kategorie, Staj ORDER BY Kategorie, Staj"));
    // The columns come as pieces, kilograms, value, but the call takes value before kilograms,
    // hence 4 before 3. Group rows bring no depreciation.
    while (q.next())
        stavy.Nacti_data_do_ListBoxu(int(q.integer(0)), int(q.integer(1)), 0, q.number(4), q.number(3),
                                     int(q.integer(2)));
}

void Nacti_polozkove_stavy(db::Database &zvirata, const Ciselniky &c, int mesic, BeziciStavy &stavy,
                           CislaVPouziti &cisla)
{
    // Just the numbers are emptied here; the states keep the group sums that the animals are added
    // to.
    cisla.vyprazdni();
    if (!zvirata.tableExists(QStringLiteral("Zvi_pol")))
        return;
    db::Query q = zvirata.query(QStringLiteral("SELECT ") + sloupceZvirete()
                                + QStringLiteral(" FROM Zvi_pol WHERE mesic_zuctovani_vyr IS NULL OR mesic_zuctovani_vyr = 0 "
                                                 "ORDER BY Pocitadlo"));
    std::map<int, int> evidence;
    while (q.next()) {
        const SloupceZvirete z = nactiSloupce(q);
        const HodnotyZvirete h = Sumarizuj_udaje(z, mesic);
        auto e = evidence.find(z.Kategorie);
        if (e == evidence.end())
            e = evidence.emplace(z.Kategorie, c.Jaka_je_evidence(z.Kategorie)).first;
        // Evidence 2 is valued by the item value, any other, the unknown 9 included, by the asset
        // value; each animal counts as one piece.
        stavy.Nacti_data_do_ListBoxu(z.Kategorie, z.Staj, h.opravky, e->second == 2 ? h.Kcs_neHim : h.Kcs_Him, h.kg, 1);
        cisla.pridej(z.Inv_cislo);
    }
}

PrijatyMesic prijmi_mesic(db::Database &zvirata, const Ciselniky &c, int mesic, int rok)
{
    PrijatyMesic p;
    p.zadavany_mesic = mesic;
    Nacti_hromadne_stavy(zvirata, p.stavy);
    Nacti_polozkove_stavy(zvirata, c, mesic, p.stavy, p.cisla);
    // A group is a category whose last two digits are 00, such as 100 or 200; the first three
    // characters of the entry are its number.
    for (const QString &z : c.seznamKategorii())
        if (z.mid(1, 2) == QLatin1String("00"))
            p.skupiny << z.left(3) + QStringLiteral(" - ") + z.mid(3);
    p.titulek = QStringLiteral("ZADÁVÁME  POHYBY  -  ") + framework::nazev_mesice(mesic, rok);
    return p;
}

} // namespace livestock
