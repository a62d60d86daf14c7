/*
 * Adds up the herd per category and stable as it stands after a given month, and words the title
 * for such a state. Group records are summed by SQL, while animals are read one by one, because
 * their presence and value have to be worked out for the month. Both passes write to one work
 * table, which is read back at the end and so gives a single ordered list.
 */
#include "livestock/herd/animal_states.h"

#include "framework/base/calendar.h"
#include "livestock/data/month_states.h"
#include "livestock/reports/work_table.h"
#include "platform/db/definitions.h"

#include <cmath>

namespace livestock::stado {

std::vector<RadekStavu> stavy_zvirat(db::Database &zvirata, const Ciselniky &c, const sestavy::MezeSestavy &meze,
                                     int mesicStavu, bool dohromady)
{
    sestavy::PracovniTabulka t(zvirata, QStringLiteral("S"),
                               {db::smallint("Kategorie"), db::smallint("Staj"), db::integer("Kusy"), db::money("Kg"),
                                db::money("Cena"), db::money("Kcs")},
                               {QStringLiteral("Kategorie"), QStringLiteral("Staj")});
    // Nothing for a key without pieces, weight or value.
    const auto Zapis_vetu_pro_sumar = [&](int kategorie, int staj, int kusy, double kg, double kc) {
        // Movements can be negative, hence the absolute values. A key whose pieces cancel out is
        // still written if weight or value remains.
        if (kusy == 0 && std::fabs(kg) <= 0.001 && std::fabs(kc) <= 0.001)
            return;
        t.pridej({{QStringLiteral("Kategorie"), kategorie}, {QStringLiteral("Staj"), staj},
                  {QStringLiteral("Kusy"), kusy}, {QStringLiteral("Kg"), kg},
                  {QStringLiteral("Cena"), sestavy::cena_stavu(c.Jaka_je_cena(kategorie), kc, kusy, kg)},
                  {QStringLiteral("Kcs"), kc}});
    };
    db::Transaction zapis(zvirata); // one for the whole fill
    // With all stables together the query selects the constant -1, the same mark the animal pass
    // puts in below.
    const QString staj = dohromady ? QStringLiteral("-1") : QStringLiteral("Staj");
    // A negative stable bound switches the stable condition off.
    const QString podminka = QStringLiteral("Kategorie BETWEEN :ko AND :kd AND (:s < 0 OR Staj = :s)");
    const auto meze_ = [&](db::Query &q) {
        q.bind(QStringLiteral(":ko"), meze.kategorieOd).bind(QStringLiteral(":kd"), meze.kategorieDo)
            .bind(QStringLiteral(":s"), meze.staj);
    };
    // A record without a settlement month counts as month 0, so it belongs to the state even at
    // the 1st of January, when :m is 0.
    db::Query h(zvirata, QStringLiteral("SELECT Kategorie, %1, SUM(Ksp), SUM(Kgp), SUM(Kcsp) FROM Zvi_hrom WHERE %2 "
                                        "AND COALESCE(mesic_zuctovani, 0) <= :m GROUP BY %3 ORDER BY %3")
                             .arg(staj, podminka, dohromady ? QStringLiteral("Kategorie") : QStringLiteral("Kategorie, Staj")));
    meze_(h);
    h.bind(QStringLiteral(":m"), mesicStavu);
    while (h.next())
        Zapis_vetu_pro_sumar(int(h.integer(0)), int(h.integer(1)), int(h.integer(2)), h.number(3), h.number(4));

    // The order has to match the key compared in the loop: a run ends at the first row with
    // another key, so unsorted rows would split one key into several lines.
    db::Query p(zvirata, QStringLiteral("SELECT ") + sloupceZvirete() + QStringLiteral(" FROM Zvi_pol WHERE ")
                             + podminka + QStringLiteral(" ORDER BY Kategorie, ") + (dohromady ? QString() : QStringLiteral("Staj, "))
                             + QStringLiteral("Pocitadlo"));
    meze_(p);
    int kategorie = 0, stajBehu = 0, kusy = 0;
    double kg = 0, kc = 0;
    bool beh = false;
    // Writes the finished run and clears the sums. Without an open run it writes nothing, which
    // covers an empty result.
    const auto uzavri = [&] {
        if (beh)
            Zapis_vetu_pro_sumar(kategorie, stajBehu, kusy, kg, kc);
        beh = false;
        kusy = 0, kg = 0, kc = 0;
    };
    while (p.next()) {
        const SloupceZvirete z = nactiSloupce(p);
        if (!sestavy::zvire_pritomno(z.mesic_zuctovani_zar, z.mesic_zuctovani_vyr, mesicStavu))
            continue;
        // A constant stable keeps a change of stable from ending the run when all are taken
        // together.
        const int s = dohromady ? -1 : z.Staj;
        if (beh && (z.Kategorie != kategorie || s != stajBehu))
            uzavri();
        beh = true;
        kategorie = z.Kategorie, stajBehu = s;
        const HodnotyZvirete v = Sumarizuj_udaje(z, mesicStavu, SKusem);
        kusy += 1;
        kg += v.kg;
        kc += v.Kcs_neHim + v.Kcs_Him;
    }
    // The last run has no following row to close it.
    uzavri();
    zapis.commit();

    std::vector<RadekStavu> r;
    for (const db::Record &z : t.radky())
        r.push_back({z.value(QStringLiteral("Kategorie")).toInt(), z.value(QStringLiteral("Staj")).toInt(),
                     z.value(QStringLiteral("Kusy")).toInt(), z.value(QStringLiteral("Kg")).toDouble(),
                     z.value(QStringLiteral("Cena")).toDouble(), z.value(QStringLiteral("Kcs")).toDouble()});
    return r;
}

QString nadpis_stavu(sestavy::Okamzik okamzik, int mesic, int rok)
{
    // Takes the month of the report itself in both cases, not the m - 1 that stavy_zvirat gets for
    // the 1st.
    const int den = okamzik == sestavy::Okamzik::KPrvnimu ? 1 : framework::dni_v_mesici(mesic, rok);
    return QStringLiteral("STAVY  ZVÍŘAT  k  %1.%2.%3").arg(den).arg(mesic).arg(rok);
}

} // namespace livestock::stado
