/*
 * Computes the head count, weight and money of animal movements for a range of months and, beside
 * it, for the year up to the range's last month. Plneni runs fixed steps that each add lines to a
 * work table: opening states and movements from the group records in Zvi_hrom, the same from the
 * single animals in Zvi_pol, and last the group sums drawn from those lines. One category and
 * movement may end up on several lines, which po_pohybech() joins afterwards.
 */
#include "livestock/herd/movement_statistics.h"

#include "framework/base/calendar.h"
#include "livestock/data/month_states.h"
#include "livestock/reports/report_conventions.h"
#include "livestock/reports/work_table.h"
#include "platform/db/definitions.h"

#include <cmath>
#include <map>

namespace livestock::stado {

namespace {

struct Hodnoty {
    double kusy = 0, kg = 0, kc = 0;
    void pridej(double k, double g, double c) { kusy += k, kg += g, kc += c; }
};

// The order matters, as spust() and Zapis_vetu() pick the columns by position: 0 to 2 belong to
// the period, 3 to 5 to the year.
const QStringList kHodnoty{QStringLiteral("Kusy_sl_obd"), QStringLiteral("Kg_sl_obd"), QStringLiteral("Kcs_sl_obd"),
                           QStringLiteral("Kusy_od_poc"), QStringLiteral("Kg_od_poc"), QStringLiteral("Kcs_od_poc")};

// Serves a single run: the steps only add lines to the work table, so running them twice on one
// object would count everything twice.
class Plneni {
public:
    Plneni(db::Database &zvirata, const Ciselniky &c, const MezeStatistiky &m)
        : m_db(zvirata), m_c(c), m_m(m),
          m_t(zvirata, QStringLiteral("P"),
              {db::smallint("Skupina"), db::smallint("Kategorie"), db::smallint("Pohyb"), db::integer("Kusy_sl_obd"),
               db::money("Kg_sl_obd"), db::money("Kcs_sl_obd"), db::integer("Kusy_od_poc"), db::money("Kg_od_poc"),
               db::money("Kcs_od_poc")},
              {QStringLiteral("Kategorie"), QStringLiteral("Pohyb")})
    {
        // The last month also ends the loop over the monthly values in polozkove_pohyby(), so a
        // bound of 99 has to become 12 here.
        m_m.po = std::min(m_m.po, 12);
    }

    std::vector<RadekStatistiky> spust()
    {
        db::Transaction zapis(m_db); // one for the whole fill
        // States come in pairs: month 0 for the year columns, the month before the range for the
        // period columns. For a range from March the second call takes the state after month 2.
        hromadny_stav(0, false);
        hromadny_stav(m_m.od - 1, true);
        hromadne_pohyby();
        polozkovy_stav(0, false);
        polozkovy_stav(m_m.od - 1, true);
        polozkove_pohyby();
        // Has to follow all the other fills, since it sums only what the table holds by then.
        soucty_skupin();
        zapis.commit();
        std::vector<RadekStatistiky> r;
        for (const db::Record &z : m_t.radky()) {
            RadekStatistiky s;
            s.Skupina = z.value(QStringLiteral("Skupina")).toInt();
            s.Kategorie = z.value(QStringLiteral("Kategorie")).toInt();
            s.Pohyb = z.value(QStringLiteral("Pohyb")).toInt();
            s.Kusy_sl_obd = z.value(kHodnoty[0]).toDouble();
            s.Kg_sl_obd = z.value(kHodnoty[1]).toDouble();
            s.Kcs_sl_obd = z.value(kHodnoty[2]).toDouble();
            s.Kusy_od_poc = z.value(kHodnoty[3]).toDouble();
            s.Kg_od_poc = z.value(kHodnoty[4]).toDouble();
            s.Kcs_od_poc = z.value(kHodnoty[5]).toDouble();
            r.push_back(s);
        }
        return r;
    }

private:
    db::Database &m_db;
    const Ciselniky &m_c;
    MezeStatistiky m_m;
    sestavy::PracovniTabulka m_t;

    // Writes nothing for a line whose six values are all zero.
    void Zapis_vetu(int klic, int pohyb, const Hodnoty &rok, const Hodnoty &obdobi)
    {
        RadekStatistiky r{klic / 1000, klic, pohyb, obdobi.kusy, obdobi.kg, obdobi.kc, rok.kusy, rok.kg, rok.kc};
        if (r.nulovy())
            return;
        m_t.pridej({{QStringLiteral("Skupina"), r.Skupina}, {QStringLiteral("Kategorie"), r.Kategorie},
                    {QStringLiteral("Pohyb"), r.Pohyb}, {kHodnoty[0], r.Kusy_sl_obd}, {kHodnoty[1], r.Kg_sl_obd},
                    {kHodnoty[2], r.Kcs_sl_obd}, {kHodnoty[3], r.Kusy_od_poc}, {kHodnoty[4], r.Kg_od_poc},
                    {kHodnoty[5], r.Kcs_od_poc}});
    }
    // Puts the same values into the period columns, the year columns or both, with zeros in the
    // columns not chosen.
    void zapis(int kategorie, int pohyb, const Hodnoty &h, bool obdobi, bool rok)
    {
        Zapis_vetu(kategorie * 10, pohyb, rok ? h : Hodnoty{}, obdobi ? h : Hodnoty{});
    }

    void staje(db::Query &q) const
    {
        q.bind(QStringLiteral(":so"), m_m.stajOd).bind(QStringLiteral(":sd"), m_m.stajDo);
    }

    // The state is the opening balance plus all movements booked up to the given month. A record
    // without a booking month counts as month 0 and so belongs to the opening balance.
    void hromadny_stav(int doMesice, bool obdobi)
    {
        db::Query q(m_db, QStringLiteral("SELECT Kategorie, SUM(Ksp), SUM(Kgp), SUM(Kcsp) FROM Zvi_hrom "
                                         "WHERE Staj BETWEEN :so AND :sd AND COALESCE(mesic_zuctovani, 0) <= :m "
                                         "GROUP BY Kategorie ORDER BY Kategorie"));
        staje(q);
        q.bind(QStringLiteral(":m"), doMesice);
        while (q.next()) {
            Hodnoty h;
            h.pridej(q.number(1), q.number(2), q.number(3));
            zapis(int(q.integer(0)), 0, h, obdobi, !obdobi);
        }
    }

    // Gives one line per month, category and movement. With a range of 3 to 5, a receipt booked in
    // month 2 goes to the year columns only and one in month 4 to both. Month 0 is left out
    // because the state lines already hold it.
    void hromadne_pohyby()
    {
        db::Query q(m_db, QStringLiteral("SELECT mesic_zuctovani, Kategorie, Pohyb, SUM(Ksp), SUM(Kgp), SUM(Kcsp) "
                                         "FROM Zvi_hrom WHERE Staj BETWEEN :so AND :sd "
                                         "AND mesic_zuctovani BETWEEN 1 AND :t "
                                         "GROUP BY mesic_zuctovani, Kategorie, Pohyb "
                                         "ORDER BY mesic_zuctovani, Kategorie, Pohyb"));
        staje(q);
        q.bind(QStringLiteral(":t"), m_m.po);
        while (q.next()) {
            Hodnoty h;
            h.pridej(q.number(3), q.number(4), q.number(5));
            zapis(int(q.integer(1)), int(q.integer(2)), h, q.integer(0) >= m_m.od, true);
        }
    }

    // Hands each animal of the chosen stables to f with its entry and exit movement. The positions
    // 94 and 95 rely on sloupceZvirete() listing exactly 94 columns, so a change there must be
    // followed here.
    template <typename F>
    void zvirata(F &&f)
    {
        db::Query q(m_db, QStringLiteral("SELECT ") + sloupceZvirete()
                              + QStringLiteral(", Pohyb_zar, Pohyb_vyr FROM Zvi_pol WHERE Staj BETWEEN :so AND :sd "
                                               "ORDER BY Kategorie, Pocitadlo"));
        staje(q);
        while (q.next())
            f(nactiSloupce(q), int(q.integer(94)), int(q.integer(95)));
    }

    void polozkovy_stav(int mesic, bool obdobi)
    {
        // Adds the animals up by category first, so that a category gets one state line instead of
        // one per animal.
        std::map<int, Hodnoty> stav;
        zvirata([&](const SloupceZvirete &z, int, int) {
            if (!sestavy::zvire_pritomno(z.mesic_zuctovani_zar, z.mesic_zuctovani_vyr, mesic))
                return;
            const HodnotyZvirete h = Sumarizuj_udaje(z, mesic, SKusem);
            stav[z.Kategorie].pridej(1, h.kg, h.Kcs_neHim + h.Kcs_Him);
        });
        for (const auto &[kategorie, h] : stav)
            zapis(kategorie, 0, h, obdobi, !obdobi);
    }

    void polozkove_pohyby()
    {
        const int F = m_m.od, T = m_m.po;
        zvirata([&](const SloupceZvirete &z, int pohybZar, int pohybVyr) {
            const int evidence = m_c.Jaka_je_evidence(z.Kategorie);
            const int zar = z.mesic_zuctovani_zar, vyr = z.mesic_zuctovani_vyr;
            // An entry in month 0 makes no movement, as the animal is already in the opening
            // state. Its starting value is koruny_0 under record keeping 2 and kcs_0 under the
            // others.
            if (zar >= 1 && zar <= T) {
                Hodnoty h;
                h.pridej(1, z.kg_0, evidence == 2 ? z.koruny_0 : z.kcs_0);
                zapis(z.Kategorie, pohybZar, h, zar >= F, true);
            }
            // A departure takes out one head and the whole value reached by its month, with a
            // minus sign, so that state and movements add up to what is left.
            if (vyr >= 1 && vyr <= T) {
                const HodnotyZvirete v = Sumarizuj_udaje(z, vyr);
                Hodnoty h;
                h.pridej(-1, -v.kg, -(v.Kcs_neHim + v.Kcs_Him));
                zapis(z.Kategorie, pohybVyr, h, vyr >= F, true);
            }
            // Sums the animal's monthly increases from the given month to the end of the range.
            // Record keeping 2 yields weight and money including corrections, 3 yields money
            // alone, and other kinds write nothing. The head count stays 0, because growth adds no
            // animal.
            const auto prirustky = [&](int od, bool obdobi) {
                Hodnoty h;
                for (int i = od; i <= T; ++i) {
                    if (evidence == 2)
                        h.pridej(0, z.kg[i] + z.kg_kor[i], z.koruny[i] + z.koruny_kor[i]);
                    else if (evidence == 3)
                        h.pridej(0, 0, z.kcs[i]);
                }
                if (evidence == 2 && (std::fabs(h.kg) > 0.001 || std::fabs(h.kc) > 0.001))
                    zapis(z.Kategorie, m_m.pohybPrirustku, h, obdobi, !obdobi);
                else if (evidence == 3 && std::fabs(h.kc) > 0.001)
                    zapis(z.Kategorie, m_m.pohybPovyseni, h, obdobi, !obdobi);
            };
            // Two separate lines result, one from January for the year and one from the first
            // month of the range for the period.
            prirustky(1, false);
            prirustky(F, true);
        });
    }

    // Over the work table itself: what the group's lines hold, per movement.
    void soucty_skupin()
    {
        db::Query q(m_db, QStringLiteral("SELECT Skupina, Pohyb, SUM(Kusy_sl_obd), SUM(Kg_sl_obd), SUM(Kcs_sl_obd), "
                                         "SUM(Kusy_od_poc), SUM(Kg_od_poc), SUM(Kcs_od_poc) FROM %1 "
                                         "GROUP BY Skupina, Pohyb ORDER BY Skupina, Pohyb")
                              .arg(m_t.jmeno()));
        // The sums are read out completely before the first one is written, because they go into
        // the very table the query reads and carry the same Skupina as the lines being summed.
        std::vector<std::tuple<int, int, Hodnoty, Hodnoty>> soucty;
        while (q.next()) {
            Hodnoty obdobi, rok;
            obdobi.pridej(q.number(2), q.number(3), q.number(4));
            rok.pridej(q.number(5), q.number(6), q.number(7));
            soucty.emplace_back(int(q.integer(0)), int(q.integer(1)), rok, obdobi);
        }
        for (const auto &[skupina, pohyb, rok, obdobi] : soucty)
            Zapis_vetu(skupina * 1000 + 999, pohyb, rok, obdobi);
    }
};

} // namespace

// Head counts are compared exactly, while weight and money may be off by 0.001, so a remainder
// left by adding and subtracting doubles doesn't keep an empty line alive.
bool RadekStatistiky::nulovy() const
{
    const auto nula = [](double x) { return std::fabs(x) <= 0.001; };
    return Kusy_sl_obd == 0 && Kusy_od_poc == 0 && nula(Kg_sl_obd) && nula(Kcs_sl_obd) && nula(Kg_od_poc)
           && nula(Kcs_od_poc);
}

std::vector<RadekStatistiky> statistika_pohybu(db::Database &zvirata, const Ciselniky &c, const MezeStatistiky &m)
{
    return Plneni(zvirata, c, m).spust();
}

// Compares each line only with the last one kept, so the input must be sorted by category and
// movement. A state line with 10 head for the year and another with 12 for the period become one
// line holding both.
std::vector<RadekStatistiky> po_pohybech(const std::vector<RadekStatistiky> &radky)
{
    std::vector<RadekStatistiky> r;
    for (const RadekStatistiky &s : radky) {
        if (r.empty() || r.back().Kategorie != s.Kategorie || r.back().Pohyb != s.Pohyb) {
            r.push_back(s);
            continue;
        }
        RadekStatistiky &p = r.back();
        p.Kusy_sl_obd += s.Kusy_sl_obd, p.Kg_sl_obd += s.Kg_sl_obd, p.Kcs_sl_obd += s.Kcs_sl_obd;
        p.Kusy_od_poc += s.Kusy_od_poc, p.Kg_od_poc += s.Kg_od_poc, p.Kcs_od_poc += s.Kcs_od_poc;
    }
    return r;
}

// A range of 3 to 3 names one month with the year; 3 to 5 names both months, and the year is
// passed with the second only.
QString nadpis_statistiky(int od, int po, int rok)
{
    const QString n = QStringLiteral("STATISTIKA  POHYBŮ  ZVÍŘAT  -  ");
    if (od == po)
        return n + framework::nazev_mesice(od, rok);
    return n + framework::nazev_mesice(od, 0) + QStringLiteral("  až  ") + framework::nazev_mesice(po, rok);
}

} // namespace livestock::stado
