/*
 * Gathers the month's movements of the herd into diary lines, works out the state at the 1st that
 * they start from, and formats weights and values for print. denik_zvirat fills one work table
 * from group records, from animals arriving or leaving and from gains, then reads it back sorted
 * by stable, category and date. stav_k_prvnimu covers the months before, so its result plus the
 * diary lines of a key gives the running state. The two formatting functions touch no data and
 * share the zero test with the rest.
 */
#include "livestock/herd/diary.h"

#include "livestock/data/month_states.h"
#include "livestock/reports/work_table.h"
#include "platform/db/definitions.h"

#include <array>
#include <cmath>
#include <map>

namespace livestock::stado {

namespace {

// Sums of doubles seldom come out at exactly 0; anything within a tenth of a hundredth counts as
// nothing.
bool nula(double x)
{
    return std::fabs(x) <= 0.001;
}

// Rounds to two decimals, halves away from zero: 41.6667 becomes 41.67.
double setiny(double x)
{
    return std::round(x * 100) / 100;
}

// Only a positive number needs the sign added: 5 gives +5, -5 stays -5 and 0 stays 0.
QString se_znamenkem(qint64 x)
{
    return x > 0 ? QStringLiteral("+%1").arg(x) : QString::number(x);
}

// The position in this list ties three places together: the value list in zapis, the loop that
// pairs it with these names, and the numbers 0 to 16 used when reading back. A new column must go
// to the same position in all of them.
const char *const kPole[] = {"Kategorie", "Staj", "Pohyb", "Doklad", "Datum", "text", "Kusy", "Kg", "Cena",
                             "Kcs", "Inv_cislo", "Ksp", "kg_pohyb", "kg_kor", "Koruny", "Koruny_kor", "Kcs_Him"};

} // namespace

std::vector<RadekDeniku> denik_zvirat(db::Database &zvirata, const Ciselniky &c, const ZadaniDeniku &z)
{
    // The last list sets the sort order. The printed diary opens a new group when stable or
    // category changes, so it relies on equal keys lying together.
    sestavy::PracovniTabulka t(
        zvirata, QStringLiteral("D"),
        {db::smallint("Kategorie"), db::smallint("Staj"), db::smallint("Pohyb"), db::integer("Doklad"),
         db::date("Datum"), db::alpha("text", 30), db::integer("Kusy"), db::money("Kg"), db::money("Cena"),
         db::money("Kcs"), db::integer("Inv_cislo"), db::integer("Ksp"), db::integer("kg_pohyb"),
         db::integer("kg_kor"), db::money("Koruny"), db::money("Koruny_kor"), db::money("Kcs_Him")},
        {QStringLiteral("Staj"), QStringLiteral("Kategorie"), QStringLiteral("Datum")});
    const auto zapis = [&t](const RadekDeniku &r) {
        // The text is cut to 30 characters, the width of its column.
        const QVariantList v{r.Kategorie, r.Staj, r.Pohyb, r.Doklad, r.Datum, r.text.left(30), r.Kusy, r.Kg,
                             r.Cena, r.Kcs, r.Inv_cislo, r.Ksp, r.kg_pohyb, r.kg_kor, r.Koruny, r.Koruny_kor,
                             r.Kcs_Him};
        QVariantMap m;
        for (int i = 0; i < v.size(); ++i)
            m.insert(QLatin1String(kPole[i]), v[i]);
        t.pridej(m);
    };
    const int m = z.mesic;
    const QDate konec = sestavy::konec_mesice(m, z.rok);
    const QString podminka = QStringLiteral("Kategorie BETWEEN :ko AND :kd AND (:s < 0 OR Staj = :s)");
    const auto meze = [&](db::Query &q) {
        q.bind(QStringLiteral(":ko"), z.meze.kategorieOd).bind(QStringLiteral(":kd"), z.meze.kategorieDo)
            .bind(QStringLiteral(":s"), z.meze.staj);
    };

    db::Transaction zapisy(zvirata); // one for the whole fill
    // Takes the one month by equality, so a record without a settlement month yields no line;
    // stav_k_prvnimu counts it into the opening state instead.
    db::Query h(zvirata, QStringLiteral("SELECT Doklad, Kategorie, Staj, Pohyb, Datum_pohybu, Ksp, Kgp, Cenap, Kcsp, "
                                        "Text FROM Zvi_hrom WHERE mesic_zuctovani = :m AND ")
                             + podminka + QStringLiteral(" ORDER BY Pocitadlo"));
    meze(h);
    h.bind(QStringLiteral(":m"), m);
    while (h.next()) {
        // Inv_cislo stays 0 here, and that is how polozkovy() later tells a group line from an
        // item line.
        RadekDeniku r;
        r.Doklad = int(h.integer(0));
        r.Kategorie = int(h.integer(1));
        r.Staj = int(h.integer(2));
        r.Pohyb = int(h.integer(3));
        r.Datum = h.isNull(4) ? QDate() : h.date(4);
        r.Kusy = int(h.integer(5));
        r.Kg = h.number(6);
        r.Cena = h.number(7);
        r.Kcs = h.number(8);
        r.text = h.text(9);
        zapis(r);
    }

    // Gains of the month: the four sums, the price of the corrected weight.
    const auto prirustek = [](RadekDeniku &r, double kg, double kor, double kc, double kckor) {
        r.kg_pohyb = int(std::lround(kg));
        r.kg_kor = int(std::lround(kor));
        r.Koruny = kc;
        r.Koruny_kor = kckor;
        if (!nula(kg + kor))
            r.Cena = std::fabs(kc + kckor) / (kg + kor);
    };
    // Keyed by category and stable; the four sums are weight, its correction, value and its
    // correction.
    std::map<std::pair<int, int>, std::array<double, 4>> soucty;
    // The eight added columns are read below by the numbers 94 to 101, so sloupceZvirete must
    // supply exactly 94 columns. Changing its list means moving these numbers as well.
    db::Query p(zvirata, QStringLiteral("SELECT ") + sloupceZvirete()
                             + QStringLiteral(", Doklad_zar, Pohyb_zar, Datum_zarazeni, Text_zar, Doklad_vyr, Pohyb_vyr, "
                                              "Datum_vyrazeni, Text_vyr FROM Zvi_pol WHERE ")
                             + podminka + QStringLiteral(" ORDER BY Pocitadlo"));
    meze(p);
    while (p.next()) {
        const SloupceZvirete s = nactiSloupce(p);
        const int evidence = c.Jaka_je_evidence(s.Kategorie);
        RadekDeniku zaklad;
        zaklad.Kategorie = s.Kategorie;
        zaklad.Staj = s.Staj;
        zaklad.Inv_cislo = qint64(std::llround(s.Inv_cislo));
        // One animal can yield several lines in a month: its arrival, its leaving and its gain are
        // tested independently.
        if (s.mesic_zuctovani_zar == m) {
            RadekDeniku r = zaklad;
            r.Doklad = int(p.integer(94));
            r.Pohyb = int(p.integer(95));
            r.Datum = p.isNull(96) ? QDate() : p.date(96);
            r.text = p.text(97);
            r.Ksp = 1;
            r.kg_pohyb = int(std::lround(s.kg_0));
            r.Koruny = s.koruny_0;
            r.Kcs_Him = s.kcs_0;
            // The line stands for one animal, so its price is the whole entry value, both parts
            // together.
            r.Cena = s.koruny_0 + s.kcs_0;
            zapis(r);
        }
        if (s.mesic_zuctovani_vyr == m) {
            // Values the animal with the month m included, so gains booked in the month it leaves
            // go out with it.
            const HodnotyZvirete v = Sumarizuj_udaje(s, m);
            RadekDeniku r = zaklad;
            r.Doklad = int(p.integer(98));
            r.Pohyb = int(p.integer(99));
            r.Datum = p.isNull(100) ? QDate() : p.date(100);
            r.text = p.text(101);
            r.Ksp = -1;
            r.kg_pohyb = -int(std::lround(v.kg));
            r.Koruny = -v.Kcs_neHim;
            r.Kcs_Him = -v.Kcs_Him;
            // Numerator and divisor are both negated, so the price comes out positive: value 5400
            // and 120 kg give -5400 / -120 = 45. Evidence 2 is priced per kilogram and evidence 3
            // per piece; in other cases Cena stays 0.
            if (evidence == 2 && std::fabs(double(r.kg_pohyb)) > 0.001)
                r.Cena = setiny(r.Koruny / r.kg_pohyb);
            else if (evidence == 3)
                r.Cena = setiny(r.Kcs_Him / r.Ksp);
            zapis(r);
        }
        if (evidence == 2) {
            if (z.polozkove) {
                // One non-zero amount of the four is enough for a line, so a correction alone is
                // not lost.
                if (!(nula(s.kg[m]) && nula(s.kg_kor[m]) && nula(s.koruny[m]) && nula(s.koruny_kor[m]))) {
                    RadekDeniku r = zaklad;
                    r.Doklad = s.doklad[m];
                    r.Datum = konec;
                    // The uncorrected weight alone decides the kind: a line with just a correction
                    // or a value is booked as povýšení.
                    const bool kg = !nula(s.kg[m]);
                    r.Pohyb = kg ? z.pohybPrirustku : z.pohybPovyseni;
                    r.text = kg ? QStringLiteral("přírůstek") : QStringLiteral("povýšení hodnoty");
                    prirustek(r, s.kg[m], s.kg_kor[m], s.koruny[m], s.koruny_kor[m]);
                    zapis(r);
                }
            } else {
                auto &a = soucty[{s.Kategorie, s.Staj}];
                a[0] += s.kg[m], a[1] += s.kg_kor[m], a[2] += s.koruny[m], a[3] += s.koruny_kor[m];
            }
        }
        // Written per animal whatever polozkove says. The line carries neither document nor date.
        if (evidence == 3 && !nula(s.kcs[m])) {
            RadekDeniku r = zaklad;
            r.Pohyb = z.pohybPovyseni;
            r.Kcs_Him = s.kcs[m];
            r.text = QStringLiteral("povýšení hodnoty");
            zapis(r);
        }
    }
    for (const auto &[klic, a] : soucty) {
        // Gains of several animals can cancel out, so zero is tested on the sums.
        if (nula(a[0]) && nula(a[1]) && nula(a[2]) && nula(a[3]))
            continue;
        RadekDeniku r;
        r.Kategorie = klic.first;
        r.Staj = klic.second;
        r.Pohyb = -1;
        r.Datum = konec;
        // Non-zero, so polozkovy() holds and the report reads the item fields; below 1, so it
        // prints dots instead of a number.
        r.Inv_cislo = -999;
        r.text = QStringLiteral("přír./povýš. sumární");
        prirustek(r, a[0], a[1], a[2], a[3]);
        zapis(r);
    }

    // Ends the fill before the lines are read back.
    zapisy.commit();
    std::vector<RadekDeniku> radky;
    for (const db::Record &d : t.radky()) {
        const auto v = [&d](int i) { return d.value(QLatin1String(kPole[i])); };
        RadekDeniku r;
        r.Kategorie = v(0).toInt(), r.Staj = v(1).toInt(), r.Pohyb = v(2).toInt(), r.Doklad = v(3).toInt();
        r.Datum = v(4).toDate(), r.text = v(5).toString(), r.Kusy = v(6).toInt(), r.Kg = v(7).toDouble();
        r.Cena = v(8).toDouble(), r.Kcs = v(9).toDouble(), r.Inv_cislo = v(10).toLongLong(), r.Ksp = v(11).toInt();
        r.kg_pohyb = v(12).toInt(), r.kg_kor = v(13).toInt(), r.Koruny = v(14).toDouble();
        r.Koruny_kor = v(15).toDouble(), r.Kcs_Him = v(16).toDouble();
        radky.push_back(r);
    }
    return radky;
}

// Group categories (evidence 1) are summed from their movements, others from the animals present
// at the end of the month before. No matching record gives zeros.
StavDeniku stav_k_prvnimu(db::Database &zvirata, const Ciselniky &c, int kategorie, int staj, int mesic)
{
    StavDeniku s;
    if (c.Jaka_je_evidence(kategorie) == 1) {
        db::Query q(zvirata, QStringLiteral("SELECT Ksp, Kgp, Kcsp FROM Zvi_hrom WHERE Kategorie = :k AND Staj = :s "
                                            "AND COALESCE(mesic_zuctovani, 0) < :m"));
        q.bind(QStringLiteral(":k"), kategorie).bind(QStringLiteral(":s"), staj).bind(QStringLiteral(":m"), mesic);
        while (q.next()) {
            s.kusy += int(q.integer(0));
            s.kg += q.number(1);
            s.kc += q.number(2);
        }
        // The printed diary rounds each group weight to whole kilograms before adding it, so the
        // opening weight is whole as well.
        s.kg = std::round(s.kg);
        return s;
    }
    // Evidence 2 carries its value in Kcs_neHim, the remaining kind in Kcs_Him; just one of them
    // is taken.
    const bool polozky = c.Jaka_je_evidence(kategorie) == 2;
    db::Query q(zvirata, QStringLiteral("SELECT ") + sloupceZvirete()
                             + QStringLiteral(" FROM Zvi_pol WHERE Kategorie = :k AND Staj = :s"));
    q.bind(QStringLiteral(":k"), kategorie).bind(QStringLiteral(":s"), staj);
    while (q.next()) {
        const SloupceZvirete z = nactiSloupce(q);
        // For January this asks about month 0, the state before any month of the year.
        if (!sestavy::zvire_pritomno(z.mesic_zuctovani_zar, z.mesic_zuctovani_vyr, mesic - 1))
            continue;
        const HodnotyZvirete v = Sumarizuj_udaje(z, mesic - 1);
        s.kusy += 1;
        s.kg += v.kg;
        s.kc += polozky ? v.Kcs_neHim : v.Kcs_Him;
    }
    return s;
}

// For 120 and -5 it gives 115 with the correction added in and 120/-5 apart. The dots depend on
// the inputs, so 5 and -5 added together print 0, not dots.
QString zobrazit_kilogramy(int kg, int korekce, bool sKorekci)
{
    if (kg == 0 && korekce == 0)
        return QStringLiteral("..");
    if (sKorekci)
        kg += korekce, korekce = 0;
    if (korekce == 0)
        return QString::number(kg);
    return QString::number(kg) + QLatin1Char('/') + se_znamenkem(korekce);
}

// Rounds value and correction separately to whole crowns: 1234.6 and -10.2 give 1235/-10 when kept
// apart. The result is padded on the left to 15 characters, and a longer one is not cut.
QString Zobrazit_koruny(double kc, double korekce, bool sKorekci)
{
    if (nula(kc) && nula(korekce))
        return QStringLiteral("     ...");
    if (sKorekci)
        kc += korekce, korekce = 0;
    QString s = QString::number(qint64(std::round(kc)));
    if (!nula(korekce))
        s += QLatin1Char('/') + se_znamenkem(qint64(std::round(korekce)));
    return s.rightJustified(15, QLatin1Char(' '));
}

} // namespace livestock::stado
