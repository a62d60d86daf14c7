/*
 * Turns the movement records of groups and single animals into signed changes of the head count
 * and runs them as a daily balance. The lines are read by `nacti_radky_krmnych_dni`, sorted
 * through `pres_pracovni_tabulku`, then counted by `spocitej_krmne_dny`; `soucet_kategorie` merges
 * the stables of one category afterwards. The sort has to come before the count, because a result
 * is closed whenever the category or stable changes and unsorted lines would split one stable into
 * several results.
 */
#include "livestock/herd/feeding_days.h"

#include "framework/base/calendar.h"
#include "livestock/reports/work_table.h"
#include "platform/db/definitions.h"

#include <algorithm>

namespace livestock::stado {

namespace {

RadekKrmnychDni radek(int kategorie, int staj, const QDate &datum, int rok, int kusy)
{
    RadekKrmnychDni r;
    r.Kategorie = kategorie;
    r.Staj = staj;
    r.Kusy = kusy;
    // An empty date or one of an earlier year is the opening count.
    if (datum.isValid() && datum.year() >= rok) {
        // A date of a later year keeps its year here, which makes the count reject it; an opening
        // line keeps day, month and year at 0.
        r.Den = datum.day();
        r.Mesic = datum.month();
        r.Rok = datum.year();
    }
    return r;
}

QDate datum(const db::Query &q, int sloupec)
{
    // A NULL date becomes an invalid `QDate`, which `radek` turns into an opening line.
    return q.isNull(sloupec) ? QDate() : q.date(sloupec);
}

} // namespace

std::vector<RadekKrmnychDni> nacti_radky_krmnych_dni(db::Database &zvirata, TiskKrmnychDni tisk, int rok,
                                                     int mesic)
{
    const bool rocni = tisk == TiskKrmnychDni::Rocni;
    std::vector<RadekKrmnychDni> radky;
    db::Query h = zvirata.query(QStringLiteral(
        "SELECT Kategorie, Staj, Datum_pohybu, Ksp, COALESCE(mesic_zuctovani, 0) FROM Zvi_hrom ORDER BY Pocitadlo"));
    while (h.next()) {
        const int kusy = int(h.integer(3));
        // A posting month of NULL reads as 0 and so passes the yearly bound. With `mesic` 3, a
        // line posted in 4 is skipped and one posted in 0 or 3 is kept.
        if (kusy == 0 || (rocni && h.integer(4) > mesic))
            continue;
        radky.push_back(radek(int(h.integer(0)), int(h.integer(1)), datum(h, 2), rok, kusy));
    }
    // An item record yields up to two lines: +1 on the day of inclusion and -1 on the day of
    // removal. When both fall before the open year, they cancel out in the opening count.
    db::Query p = zvirata.query(QStringLiteral(
        "SELECT Kategorie, Staj, Datum_zarazeni, COALESCE(mesic_zuctovani_zar, 0), Datum_vyrazeni, "
        "COALESCE(mesic_zuctovani_vyr, 0) FROM Zvi_pol ORDER BY Pocitadlo"));
    while (p.next()) {
        const int kategorie = int(p.integer(0)), staj = int(p.integer(1));
        const qint64 zar = p.integer(3), vyr = p.integer(5);
        if (!rocni || zar <= mesic)
            radky.push_back(radek(kategorie, staj, datum(p, 2), rok, 1));
        // A removal counts in all three prints only once its posting month is set; the date alone
        // does not take the animal out.
        if (vyr > 0 && (!rocni || vyr <= mesic))
            radky.push_back(radek(kategorie, staj, datum(p, 4), rok, -1));
    }
    return radky;
}

int KrmneDny::krmne_dny_od_pocatku(int mesic) const
{
    int s = 0;
    for (int i = 1; i <= std::min(mesic, 12); ++i)
        s += krmne_dny[i];
    return s;
}

int KrmneDny::dny_od_pocatku(int mesic) const
{
    // The test is for 0 or more because 0 is a real stored count of a sum line, while -1 marks a
    // single stable, whose months are added below.
    if (dny_od_pocatku_souctu >= 0)
        return dny_od_pocatku_souctu;
    int s = 0;
    for (int i = 1; i <= std::min(mesic, 12); ++i)
        s += dny_se_zviraty[i];
    return s;
}

double prumer(int krmneDny, int dny)
{
    // The cast comes before the division to keep the fraction: 45 feeding days over 30 days give
    // 1.5.
    return dny == 0 ? 0.0 : double(krmneDny) / dny;
}

QString chybne_datum(const RadekKrmnychDni &r)
{
    const QString nl = QStringLiteral("\n");
    return QStringLiteral("Chybné datum:") + nl + nl + QStringLiteral("kategorie %1").arg(r.Kategorie) + nl
           + QStringLiteral("stáj %1").arg(r.Staj) + nl
           + QStringLiteral("zadané datum: %1.%2").arg(r.Den, 2, 10, QLatin1Char('0')).arg(r.Mesic, 2, 10, QLatin1Char('0'))
           + nl + nl + QStringLiteral("Datum je chybné - nezapočítávám.");
}

std::vector<KrmneDny> spocitej_krmne_dny(const std::vector<RadekKrmnychDni> &radky, int rok, int mesic,
                                         const std::function<void(const QString &)> &chyba)
{
    std::vector<KrmneDny> vysledek;
    // Indexed by day, then month. Place [0][1] holds the opening count, which no real day can
    // occupy.
    std::array<std::array<int, 13>, 32> mrizka{};
    // Closes one category and stable. With an opening count of 2 and +1 on 10 January, January
    // gets 9 × 2 + 22 × 3 = 84 feeding days and 31 days with animals. `mesic` must not exceed 12,
    // the last index of the month arrays.
    const auto uzavri = [&](int kategorie, int staj) {
        KrmneDny k;
        k.Kategorie = kategorie;
        k.Staj = staj;
        int stav = 0;
        for (int i = 1; i <= mesic; ++i) {
            // The opening count enters once; later months carry on from the state at the end of
            // the previous one.
            if (i == 1)
                stav = mrizka[0][1];
            for (int d = 1; d <= framework::dni_v_mesici(i, rok); ++d) {
                stav += mrizka[d][i];
                k.krmne_dny[i] += stav;
                if (stav != 0)
                    ++k.dny_se_zviraty[i];
                if (i == mesic) {
                    k.zmena[d] = mrizka[d][i];
                    k.stav[d] = stav;
                }
            }
        }
        vysledek.push_back(k);
        mrizka = {};
    };
    for (size_t n = 0; n < radky.size(); ++n) {
        const RadekKrmnychDni &r = radky[n];
        // Opening lines are taken first, since their year is 0 and the date test below would
        // reject them.
        if (r.Den == 0 && r.Mesic == 0)
            mrizka[0][1] += r.Kusy;
        else if (r.Rok == rok && r.Mesic >= 1 && r.Mesic <= 12 && r.Den >= 1
                 && r.Den <= framework::dni_v_mesici(r.Mesic, rok))
            mrizka[r.Den][r.Mesic] += r.Kusy;
        else if (chyba)
            chyba(chybne_datum(r));
        // Looks one line ahead for a change of key. It stands outside the date tests, so a
        // rejected last line still closes its stable, and a stable with no accepted line gives a
        // result of zeros.
        const bool posledni = n + 1 == radky.size() || radky[n + 1].Kategorie != r.Kategorie
                              || radky[n + 1].Staj != r.Staj;
        if (posledni)
            uzavri(r.Kategorie, r.Staj);
    }
    return vysledek;
}

KrmneDny soucet_kategorie(const std::vector<KrmneDny> &staje, int mesic)
{
    KrmneDny s;
    // Replaces the -1 so that `dny_od_pocatku` returns the stored maximum, even for an empty list.
    s.dny_od_pocatku_souctu = 0;
    if (!staje.empty())
        s.Kategorie = staje.front().Kategorie;
    for (const KrmneDny &k : staje) {
        for (int i = 1; i <= 12; ++i) {
            s.krmne_dny[i] += k.krmne_dny[i];
            s.dny_se_zviraty[i] = std::max(s.dny_se_zviraty[i], k.dny_se_zviraty[i]);
        }
        // The largest of the yearly totals, not the total of the monthly maxima: stables with 31 +
        // 0 and 0 + 28 days give 31, not 59.
        s.dny_od_pocatku_souctu = std::max(s.dny_od_pocatku_souctu, k.dny_od_pocatku(mesic));
        for (int d = 0; d < 32; ++d) {
            s.zmena[d] += k.zmena[d];
            s.stav[d] += k.stav[d];
        }
    }
    return s;
}

std::vector<RadekKrmnychDni> pres_pracovni_tabulku(db::Database &zvirata, const std::vector<RadekKrmnychDni> &radky)
{
    sestavy::PracovniTabulka t(zvirata, QStringLiteral("KR"),
                               {db::smallint("Kategorie"), db::smallint("Staj"), db::integer("Den"),
                                db::integer("Mesic"), db::integer("Rok"), db::integer("Kusy"),
                                db::integer("Indikace_sumarizace")},
                               {QStringLiteral("Kategorie"), QStringLiteral("Staj")});
    // One transaction for the whole fill: a year's movements are tens of thousands of lines.
    db::Transaction zapis(zvirata);
    for (const RadekKrmnychDni &r : radky)
        t.pridej({{QStringLiteral("Kategorie"), r.Kategorie}, {QStringLiteral("Staj"), r.Staj},
                  {QStringLiteral("Den"), r.Den}, {QStringLiteral("Mesic"), r.Mesic}, {QStringLiteral("Rok"), r.Rok},
                  {QStringLiteral("Kusy"), r.Kusy},
                  {QStringLiteral("Indikace_sumarizace"), r.Kategorie * 100 + r.Staj}});
    zapis.commit();
    std::vector<RadekKrmnychDni> serazene;
    for (const db::Record &z : t.radky()) {
        RadekKrmnychDni r;
        r.Kategorie = z.value(QStringLiteral("Kategorie")).toInt();
        r.Staj = z.value(QStringLiteral("Staj")).toInt();
        r.Den = z.value(QStringLiteral("Den")).toInt();
        r.Mesic = z.value(QStringLiteral("Mesic")).toInt();
        r.Rok = z.value(QStringLiteral("Rok")).toInt();
        r.Kusy = z.value(QStringLiteral("Kusy")).toInt();
        serazene.push_back(r);
    }
    return serazene;
}

} // namespace livestock::stado
