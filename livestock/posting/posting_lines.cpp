/*
 * Computes the month's livestock posting lines. Herd movements and item records are read from the
 * livestock database, matched by category and movement to prescription rows, and each match
 * becomes a line whose account placeholders are resolved from the category list. Lines go both to
 * a work table and to a vector, which is sorted at the end into the table's index order. The
 * passes run in sequence and a later one is skipped once errors have been collected, so the caller
 * must look at the errors before using the lines. A separate check validates the prescriptions'
 * ranges, and the posting form runs it first.
 */
#include "livestock/posting/posting_lines.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "livestock/data/dates.h"
#include "livestock/data/tables.h"
#include "platform/db/definitions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace livestock::zuctovani {

namespace {

// Pads with zeros but does not cut: 7 at width 3 gives 007, while 1234 stays 1234. Sort keys
// depend on the padding, because as text 20 would come after 100.
QString cislice(qint64 x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }

// The prescription rows of one category and movement, in the table's primary order.
class Predpisy {
public:
    explicit Predpisy(db::Database &zvirata)
    {
        for (const PredpisZvirat &p : predpisy().select(zvirata, QStringLiteral("SELECT * FROM Predpis ORDER BY Pocitadlo")))
            m_radky[{p.Kategorie, p.Pohyb}].push_back(p);
    }
    const std::vector<PredpisZvirat> &pro(int kategorie, int pohyb) const
    {
        // Static, so the returned reference stays valid when a pair has no prescription.
        static const std::vector<PredpisZvirat> zadne;
        const auto it = m_radky.find({kategorie, pohyb});
        return it == m_radky.end() ? zadne : it->second;
    }

private:
    std::map<std::pair<int, int>, std::vector<PredpisZvirat>> m_radky;
};

// The item record's columns the posting reads, with the month's own and the twelve-month values.
struct Zvire {
    int Kategorie = 0, Staj = 0;
    double Inv_cislo = 0;
    QDate Datum_zarazeni, Datum_vyrazeni;
    int Pohyb_zar = 0, Pohyb_vyr = 0;
    qint32 Doklad_zar = 0, Doklad_vyr = 0;
    int mesic_zar = 0, mesic_vyr = 0;
    double kg_0 = 0, hodnota_0 = 0; // kcs_0 + koruny_0
    // dohledej_aktualni_hodnoty
    double hmotnost = 0, porizovaci = 0, zustatkova = 0;
    double prirustek_kg = 0, prirustek_kc = 0, povyseni = 0, odpis = 0;
    // the month's columns apart, for the summed variants
    double kg_m = 0, kg_kor_m = 0, koruny_m = 0, koruny_kor_m = 0;
};

// nactiZvire reads by position, so this list and its indexes must change together: 15 fixed
// columns, then six per month in the order of the inner loop.
QString sloupceZvirat()
{
    QStringList s{"Kategorie", "Staj", "Inv_cislo", "Datum_zarazeni", "Datum_vyrazeni", "Pohyb_zar", "Pohyb_vyr",
                  "Doklad_zar", "Doklad_vyr", "mesic_zuctovani_zar", "mesic_zuctovani_vyr", "kg_0", "kcs_0",
                  "koruny_0", "opravky_0"};
    for (int m = 1; m <= 12; ++m)
        for (const char *p : {"kg_", "kg_kor_", "Koruny_", "Koruny_kor_", "kcs_", "odpis_"})
            s << QLatin1String(p) + QString::number(m);
    return s.join(QStringLiteral(", "));
}

// Starts from the opening columns and adds twelve months, including those after the posted one.
// With kcs_0 10000, koruny_0 500 and a single month of koruny 300 and kcs 1000, porizovaci becomes
// 11800; if that is the posted month, prirustek_kc is 300 and povyseni 1000.
Zvire nactiZvire(const db::Query &q, int mesic)
{
    Zvire z;
    z.Kategorie = int(q.integer(0));
    z.Staj = int(q.integer(1));
    z.Inv_cislo = q.number(2);
    z.Datum_zarazeni = q.date(3);
    z.Datum_vyrazeni = q.date(4);
    z.Pohyb_zar = int(q.integer(5));
    z.Pohyb_vyr = int(q.integer(6));
    z.Doklad_zar = qint32(q.integer(7));
    z.Doklad_vyr = qint32(q.integer(8));
    z.mesic_zar = int(q.integer(9));
    z.mesic_vyr = int(q.integer(10));
    z.kg_0 = q.number(11);
    const double kcs_0 = q.number(12), koruny_0 = q.number(13), opravky_0 = q.number(14);
    z.hmotnost = z.kg_0;
    z.hodnota_0 = kcs_0 + koruny_0;
    z.porizovaci = kcs_0 + koruny_0;
    z.zustatkova = kcs_0 + koruny_0 - opravky_0;
    for (int m = 1; m <= 12; ++m) {
        // Month 3 starts at column 15 + 2 * 6 = 27 with kg_3 and ends at 32 with odpis_3.
        const int c = 15 + (m - 1) * 6;
        const double kg = q.number(c), kg_kor = q.number(c + 1), koruny = q.number(c + 2),
                     koruny_kor = q.number(c + 3), kcs = q.number(c + 4), odpis = q.number(c + 5);
        z.hmotnost += kg + kg_kor;
        z.porizovaci += koruny + koruny_kor + kcs;
        z.zustatkova += kcs - odpis;
        if (m == mesic) {
            z.kg_m = kg;
            z.kg_kor_m = kg_kor;
            z.koruny_m = koruny;
            z.koruny_kor_m = koruny_kor;
            z.prirustek_kg = kg + kg_kor;
            z.prirustek_kc = koruny + koruny_kor;
            z.povyseni = kcs;
            z.odpis = odpis;
        }
    }
    return z;
}

// The state of one run: the lists it resolves from and the work table it appends to.
class Beh {
public:
    // The inserter needs the work table's name, so p must already hold its database and table. v
    // is kept by reference and has to outlive the object.
    Beh(Podklady &p, const Volby &v) : m_p(p), m_v(v), m_predpisy(*p.zvirata), m_vloz(radkyZuctovani(), *p.zvirata, p.tabulka->name())
    {
        m_kategorie.nacti(*p.zvirata);
        m_konec = QDate(v.rok, v.mesic, framework::dni_v_mesici(v.mesic, v.rok));
    }

    void hromadna();
    void polozkova();
    void odpisy_sumarne();
    void prirustky_sumarne();

private:
    // Zapis_vetu: one line per matching prescription, completed by doplnZPredpisu with what depends
    // on the matched row; false when none matched.
    template <typename F>
    bool zapis(const RadekZuctovani &zaklad, int pohybPredpisu, F &&doplnZPredpisu);
    QString md4(const QDate &d) const { return cislice(mesic_den_cislem(d), 4); }
    QString klicInv(int kat, double inv) const { return cislice(kat, 3) + framework::cislo_na_text(12, 0, inv); }

    Podklady &m_p;
    const Volby &m_v;
    Predpisy m_predpisy;
    SeznamKategorii m_kategorie;
    db::Inserter<RadekZuctovani> m_vloz;
    QDate m_konec;
};

// Copies the base line once per matching row, so two rows for the same category and movement give
// two lines, each starting from the full amount. The result tells whether a row matched, not
// whether its accounts were resolved: such failures add to chyby and the line is still appended.
template <typename F>
bool Beh::zapis(const RadekZuctovani &zaklad, int pohybPredpisu, F &&doplnZPredpisu)
{
    const std::vector<PredpisZvirat> &rows = m_predpisy.pro(zaklad.Kategorie, pohybPredpisu);
    QStringList &ch = m_p.chyby;
    using P = SeznamKategorii::Pozice;
    for (const PredpisZvirat &p : rows) {
        RadekZuctovani r = zaklad;
        // Works on the copy, so nothing set for one prescription leaks into the next.
        doplnZPredpisu(r, p);
        const int k = r.Kategorie;
        // U1 to U4 are the debit side and U5 to U8 the credit side, each as SU, AU, centre and
        // performance; the same resolvers serve both.
        r.U1 = m_kategorie.Upraveny_ucet(k, p.U1, P::SU, ch);
        r.U2 = m_kategorie.Upraveny_ucet(k, p.U2, P::AU, ch);
        r.U3 = m_kategorie.Upravene_stredisko(k, p.U3, r.staj, ch);
        r.U4 = m_kategorie.Upraveny_vykon(k, p.U4, r.staj, ch);
        r.U5 = m_kategorie.Upraveny_ucet(k, p.U5, P::SU, ch);
        r.U6 = m_kategorie.Upraveny_ucet(k, p.U6, P::AU, ch);
        r.U7 = m_kategorie.Upravene_stredisko(k, p.U7, r.staj, ch);
        r.U8 = m_kategorie.Upraveny_vykon(k, p.U8, r.staj, ch);
        // The counter given by the table is copied back because the final sort uses it to break
        // ties.
        r.Pocitadlo = m_vloz.insert(r);
        m_p.radky.push_back(std::move(r));
    }
    return !rows.empty();
}

void Beh::hromadna()
{
    db::Query q = m_p.zvirata->query(QStringLiteral(
        "SELECT Kategorie, Staj, Pohyb, Doklad, Datum_pohybu, Ksp, Kgp, Cenap, Kcsp FROM Zvi_hrom "
        "WHERE mesic_zuctovani = ?1 ORDER BY Datum_pohybu, Pocitadlo"));
    q.bindInteger(1, m_v.mesic);
    while (q.next()) {
        RadekZuctovani r;
        r.Ucetni_blok = 1;
        r.Kategorie = int(q.integer(0));
        r.staj = int(q.integer(1));
        r.Pohyb = int(q.integer(2));
        r.Doklad = qint32(q.integer(3));
        r.Datum = q.date(4);
        // Issues are stored negative so that a herd's rows sum to its state; they post positive.
        const double znamenko = r.Pohyb >= 50 ? -1 : 1;
        // With movement 60, -3 pieces worth -4500 become 3 and 4500; Cena is taken over unchanged.
        r.Kusy = qint32(znamenko * double(q.integer(5)));
        r.Kg = znamenko * q.number(6);
        r.Cena = q.number(7);
        r.Kcs = znamenko * q.number(8);
        r.jak_tridit = cislice(r.Kategorie, 3) + cislice(r.Pohyb, 2) + md4(r.Datum);
        const bool nalezen = zapis(r, r.Pohyb, [](RadekZuctovani &l, const PredpisZvirat &p) {
            if (p.NJ) {
                l.NJ1 = l.Kusy;
                l.NJ2 = l.Kg;
            }
        });
        if (!nalezen)
            m_p.chyby << QStringLiteral("kat. %1, pohyb %2 :  nebyl nalezen účetní předpis").arg(r.Kategorie).arg(r.Pohyb);
    }
}

// Goes through the items present in the month: for month 5, one entered in month 3 and retired in
// 5 is read, one retired in 4 or entered in 6 is not. A retirement month of 0 or null counts as
// not retired. A single item can give lines in several blocks.
void Beh::polozkova()
{
    db::Query q = m_p.zvirata->query(
        QStringLiteral("SELECT ") + sloupceZvirat()
        + QStringLiteral(" FROM Zvi_pol WHERE (mesic_zuctovani_zar IS NULL OR mesic_zuctovani_zar <= ?1) "
                         "AND (mesic_zuctovani_vyr IS NULL OR mesic_zuctovani_vyr = 0 OR mesic_zuctovani_vyr >= ?1) "
                         "ORDER BY Pocitadlo"));
    q.bindInteger(1, m_v.mesic);
    const int mesic = m_v.mesic;
    while (q.next()) {
        const Zvire z = nactiZvire(q, mesic);
        RadekZuctovani r;
        r.Kategorie = z.Kategorie;
        r.staj = z.Staj;
        r.Inv_cislo = z.Inv_cislo;
        // Entry (block 2) and retirement (block 3): one piece at the value the prescription names.
        auto zmena = [&](int blok, int pohyb, const QDate &datum, qint32 doklad, double kg) {
            RadekZuctovani l = r;
            l.Ucetni_blok = blok;
            l.Pohyb = pohyb;
            l.Datum = datum;
            l.Doklad = doklad;
            l.Kusy = 1;
            l.Kg = kg;
            // Stands for an entry; for a retirement the callback replaces it, since the amount
            // then depends on the matched row: Jaka_hodnota 2 takes zustatkova, any other value
            // porizovaci.
            l.Kcs = z.hodnota_0;
            l.jak_tridit = cislice(l.Kategorie, 3) + md4(datum);
            const bool nalezen = zapis(l, pohyb, [&](RadekZuctovani &x, const PredpisZvirat &p) {
                x.jaka_cena = p.Jaka_hodnota == 2 ? QStringLiteral("Z") : QStringLiteral("V");
                if (blok == 3)
                    x.Kcs = p.Jaka_hodnota == 2 ? z.zustatkova : z.porizovaci;
                if (p.NJ) {
                    x.NJ1 = 1;
                    x.NJ2 = x.Kg;
                }
            });
            if (!nalezen)
                m_p.chyby << QStringLiteral("kat. %1, pohyb %2 :  nebyl nalezen účetní předpis").arg(l.Kategorie).arg(pohyb);
        };
        if (z.mesic_zar == mesic)
            zmena(2, z.Pohyb_zar, z.Datum_zarazeni, z.Doklad_zar, z.kg_0);
        if (z.mesic_vyr == mesic)
            zmena(3, z.Pohyb_vyr, z.Datum_vyrazeni, z.Doklad_vyr, z.hmotnost);
        RadekZuctovani mesicni = r;
        mesicni.Datum = m_konec;
        mesicni.jak_tridit = klicInv(r.Kategorie, r.Inv_cislo);
        auto bezPredpisu = [](RadekZuctovani &, const PredpisZvirat &) {};
        // Depreciation looks for prescriptions under movement -1, which kontrola_predpisu accepts
        // beside 1 to 99. Without the option the amounts are left to odpisy_sumarne, so they are
        // not posted twice.
        if (m_v.odpisyPolozkove && std::fabs(z.odpis) > 0.001) {
            RadekZuctovani l = mesicni;
            l.Ucetni_blok = 4;
            l.Kcs = z.odpis;
            if (!zapis(l, -1, bezPredpisu))
                m_p.chyby << QStringLiteral("kat. %1:  nebyl nalezen účetní předpis pro měsíční odpis").arg(l.Kategorie);
        }
        if (m_v.prirustkyPolozkove && std::fabs(z.prirustek_kg) > 0.001) {
            RadekZuctovani l = mesicni;
            l.Ucetni_blok = 5;
            l.Pohyb = m_v.pohyb_prirustku;
            l.Kg = z.prirustek_kg;
            l.Kcs = z.prirustek_kc;
            const bool nalezen = zapis(l, l.Pohyb, [](RadekZuctovani &x, const PredpisZvirat &p) {
                if (p.NJ)
                    x.NJ2 = x.Kg;
            });
            if (!nalezen)
                m_p.chyby << QStringLiteral("kat. %1:  nebyl nalezen účetní předpis pro měsíční přírůstek").arg(l.Kategorie);
        }
        // Raised values have no summed variant, so this block runs whatever options are set.
        if (std::fabs(z.povyseni) > 0.001) {
            RadekZuctovani l = mesicni;
            l.Ucetni_blok = 6;
            l.Pohyb = m_v.pohyb_povyseni;
            l.Kcs = z.povyseni;
            if (!zapis(l, l.Pohyb, bezPredpisu))
                m_p.chyby << QStringLiteral("kat. %1:  nebyl nalezen účetní předpis pro povýšení hodnoty").arg(l.Kategorie);
        }
    }
}

// One line per category and stable, summed over the whole table. The month goes into the column
// name, which a bound parameter cannot replace, so it must be 1 to 12.
void Beh::odpisy_sumarne()
{
    db::Query q = m_p.zvirata->query(QStringLiteral("SELECT Kategorie, Staj, SUM(COALESCE(odpis_%1, 0)) FROM Zvi_pol "
                                                    "GROUP BY Kategorie, Staj ORDER BY Kategorie, Staj")
                                         .arg(m_v.mesic));
    while (q.next()) {
        const double suma = q.number(2);
        // Drops sums that round to zero: 0.49 is left out, 0.50 rounds to 1 and stays.
        if (std::round(suma) == 0)
            continue;
        RadekZuctovani l;
        l.Ucetni_blok = 4;
        l.Kategorie = int(q.integer(0));
        l.staj = int(q.integer(1));
        l.Datum = m_konec;
        l.Kcs = suma;
        l.Inv_cislo = -1;
        // Lines of one category share this key, so their order by stable rests on the query's
        // order and the counter.
        l.jak_tridit = cislice(l.Kategorie, 3);
        if (!zapis(l, -1, [](RadekZuctovani &, const PredpisZvirat &) {}))
            m_p.chyby << QStringLiteral("kat. %1:  nebyl nalezen účetní předpis pro měsíční odpis").arg(l.Kategorie);
    }
}

void Beh::prirustky_sumarne()
{
    const QString m = QString::number(m_v.mesic);
    db::Query q = m_p.zvirata->query(
        QStringLiteral("SELECT Kategorie, Staj, SUM(COALESCE(kg_%1, 0)), SUM(COALESCE(kg_kor_%1, 0)), "
                       "SUM(COALESCE(Koruny_%1, 0)), SUM(COALESCE(Koruny_kor_%1, 0)) FROM Zvi_pol "
                       "GROUP BY Kategorie, Staj ORDER BY Kategorie, Staj")
            .arg(m));
    while (q.next()) {
        const double kg = q.number(2), kg_kor = q.number(3), koruny = q.number(4), koruny_kor = q.number(5);
        // Tests the columns one by one, not their sums: 5 kg with a correction of -5 still gives a
        // line, with weight 0.
        if (kg == 0 && kg_kor == 0 && std::fabs(koruny) <= 0.001 && std::fabs(koruny_kor) <= 0.001)
            continue;
        RadekZuctovani l;
        l.Ucetni_blok = 5;
        l.Kategorie = int(q.integer(0));
        l.staj = int(q.integer(1));
        l.Pohyb = m_v.pohyb_prirustku;
        l.Datum = m_konec;
        l.Kg = kg + kg_kor;
        l.Kcs = koruny + koruny_kor;
        l.Inv_cislo = -999;
        l.jak_tridit = cislice(l.Kategorie, 3);
        const bool nalezen = zapis(l, l.Pohyb, [](RadekZuctovani &x, const PredpisZvirat &p) {
            if (p.NJ)
                x.NJ2 = x.Kg;
        });
        if (!nalezen)
            m_p.chyby << QStringLiteral("kat. %1:  nebyl nalezen účetní předpis pro měsíční přírůstek").arg(l.Kategorie);
    }
}

} // namespace

// Binds each member to its work table column, for both the table definition and the inserter; a
// member missing here would not reach the table. Built once, on first use.
const db::Fields<RadekZuctovani> &radkyZuctovani()
{
    using namespace db;
    using R = RadekZuctovani;
    static const Fields<R> f(QStringLiteral("U"),
                             {field(autoinc("Pocitadlo"), &R::Pocitadlo),
                              field(smallint("Ucetni_blok"), &R::Ucetni_blok),
                              field(smallint("Kategorie"), &R::Kategorie),
                              field(smallint("Pohyb"), &R::Pohyb),
                              field(smallint("staj"), &R::staj),
                              field(date("Datum"), &R::Datum),
                              field(integer("Doklad"), &R::Doklad),
                              field(integer("Kusy"), &R::Kusy),
                              field(amount("Kg"), &R::Kg),
                              field(amount("Cena"), &R::Cena),
                              field(amount("Kcs"), &R::Kcs),
                              field(amount("Inv_cislo"), &R::Inv_cislo),
                              field(integer("U1"), &R::U1),
                              field(integer("U2"), &R::U2),
                              field(integer("U3"), &R::U3),
                              field(integer("U4"), &R::U4),
                              field(integer("U5"), &R::U5),
                              field(integer("U6"), &R::U6),
                              field(integer("U7"), &R::U7),
                              field(integer("U8"), &R::U8),
                              field(amount("NJ1"), &R::NJ1),
                              field(amount("NJ2"), &R::NJ2),
                              field(alpha("jaka_cena", 1), &R::jaka_cena),
                              field(alpha("jak_tridit", 15), &R::jak_tridit)});
    return f;
}

std::vector<db::IndexDef> indexyZuctovani()
{
    // By_tr1 has the same keys as the sort in spocitej_podklady, so table and vector give the
    // lines in one order; change both together.
    return {db::index1(), db::index("By_tr1", "Ucetni_blok;Jak_tridit;Pocitadlo")};
}

// Finds the centre of a stable in a comma-separated list whose entries are told apart by length:
// five characters are stable and centre, eight are first stable, last stable and centre. With
// 03-12,04-08-15 stable 3 gives 12, stable 6 gives 15 and stable 9 gives -1. The first match wins,
// and an entry of another length, for instance with a space in it, is passed over.
int stredisko_staje(const QString &text, int staj)
{
    for (const QString &polozka : text.split(QLatin1Char(','))) {
        if (polozka.size() == 5) {
            if (polozka.left(2).toInt() == staj)
                return polozka.mid(3, 2).toInt();
        } else if (polozka.size() == 8) {
            if (staj >= polozka.left(2).toInt() && staj <= polozka.mid(3, 2).toInt())
                return polozka.mid(6, 2).toInt();
        }
    }
    return -1;
}

void SeznamKategorii::nacti(db::Database &zvirata)
{
    m_kategorie.clear();
    // Numbers divisible by 100, such as 100 and 200, are not loaded, so a line with such a
    // category cannot resolve a placeholder from it.
    for (const Kategorie &k : kategorie().select(zvirata, QStringLiteral("SELECT * FROM Kateg ORDER BY Pocitadlo")))
        if (k.Cislo % 100 != 0)
            pridej({k.Cislo, k.SU, k.AU, k.Vykon, k.prevody_staj_stredisko});
}

const KategorieZuctovani *SeznamKategorii::najdi(int kategorie) const
{
    const auto it = m_kategorie.find(kategorie);
    return it == m_kategorie.end() ? nullptr : &it->second;
}

// -1 stands for the category's own account, with pozice choosing which of the two; any other
// number is returned as it is. An unknown category adds an error and yields 0, so computing can go
// on and collect further errors.
int SeznamKategorii::Upraveny_ucet(int kategorie, int hodnota, Pozice pozice, QStringList &chyby) const
{
    if (hodnota != -1)
        return hodnota;
    if (const KategorieZuctovani *k = najdi(kategorie))
        return pozice == Pozice::SU ? k->su : k->au;
    chyby << QStringLiteral("Nelze dohledat účet pro kategorii %1.").arg(cislice(kategorie, 3));
    return 0;
}

// Besides fixed numbers there are two forms built from the stable: for stable 5, -2 gives 305 and
// -3 gives 705. The remaining negative value that passes kontrola_predpisu, -1, takes the
// category's number.
int SeznamKategorii::Upraveny_vykon(int kategorie, int hodnota, int staj, QStringList &chyby) const
{
    if (hodnota >= 0)
        return hodnota;
    if (hodnota == -2)
        return staj + 300;
    if (hodnota == -3)
        return staj + 700;
    if (const KategorieZuctovani *k = najdi(kategorie))
        return k->vykon;
    chyby << QStringLiteral("Nelze dohledat výkon pro kategorii %1.").arg(cislice(kategorie, 3));
    return 0;
}

// -1 is resolved through the category's stable list. An unknown category and a stable missing from
// the list fail with separate messages, so the user can tell which of the two to fill in.
int SeznamKategorii::Upravene_stredisko(int kategorie, int hodnota, int staj, QStringList &chyby) const
{
    if (hodnota != -1)
        return hodnota;
    const KategorieZuctovani *k = najdi(kategorie);
    if (!k) {
        chyby << QStringLiteral("Nelze dohledat středisko pro kategorii %1.").arg(cislice(kategorie, 3));
        return 0;
    }
    const int st = stredisko_staje(k->staje_strediska, staj);
    if (st < 0) {
        chyby << QStringLiteral("Kategorie %1 nemá definované středisko pro stáj %2.").arg(cislice(kategorie, 3)).arg(staj);
        return 0;
    }
    return st;
}

// Tests each row fully, so one row can add up to ten messages. The upper limits match the digit
// widths of SeznamSouctu::klic: a centre of 100 would need three places where the key has two.
QStringList kontrola_predpisu(db::Database &zvirata)
{
    QStringList chyby;
    const auto mimo = [](int x, int od, int doo) { return x < od || x > doo; };
    for (const PredpisZvirat &p : predpisy().select(
             zvirata, QStringLiteral("SELECT * FROM Predpis ORDER BY Kategorie, Pohyb, Pocitadlo"))) {
        const QString hlava = QStringLiteral("kat. %1, pohyb %2").arg(p.Kategorie).arg(p.Pohyb);
        // Negative lower limits let the placeholders through: -1 for accounts and centres, down to
        // -3 for performances.
        const std::array<std::pair<bool, const char *>, 10> testy{{
            {mimo(p.Kategorie, 1, 999), " :  nepřípustné číslo kategorie"},
            {p.Pohyb != -1 && mimo(p.Pohyb, 1, 99), " :  nepřípustné číslo pohybu"},
            {p.U1 != -1 && mimo(p.U1, 0, 999), " :  nepřípustný SU na straně MD"},
            {mimo(p.U2, -1, 999), " :  nepřípustný AU na straně MD"},
            {mimo(p.U3, -1, 99), " :  nepřípustné středisko na straně MD"},
            {mimo(p.U4, -3, 999), " :  nepřípustný výkon na straně MD"},
            {p.U5 != -1 && mimo(p.U5, 0, 999), " :  nepřípustný SU na straně DAL"},
            {mimo(p.U6, -1, 999), " :  nepřípustný AU na straně DAL"},
            {mimo(p.U7, -1, 99), " :  nepřípustné středisko na straně DAL"},
            {mimo(p.U8, -3, 999), " :  nepřípustný výkon na straně DAL"},
        }};
        for (const auto &[chyba, pripona] : testy)
            if (chyba)
                chyby << hlava + QString::fromUtf8(pripona);
    }
    return chyby;
}

Podklady spocitej_podklady(const QString &dirZvirata, const Volby &v, const std::function<void(const QString &)> &etapa)
{
    auto krok = [&etapa](const char *text) {
        if (etapa)
            etapa(QString::fromUtf8(text));
    };
    Podklady p;
    p.zvirata = std::make_unique<db::Database>(dirZvirata);
    p.tabulka = std::make_unique<db::WorkTable>(*p.zvirata, QStringLiteral("U"), radkyZuctovani().tableDef().fields,
                                                indexyZuctovani());
    {
        // The lines go in as one write: a run over a large herd appends thousands.
        db::Transaction t(*p.zvirata);
        Beh beh(p, v);
        krok("Účtuji  zvířata  hromadná.");
        beh.hromadna();
        // A later pass runs just when the earlier ones found no error, so the user gets the first
        // faulty stage's messages; lines already made stay in the result.
        if (p.chyby.isEmpty()) {
            krok("Účtuji  zvířata  položková.");
            beh.polozkova();
        }
        // Together with the same option in polozkova this makes depreciation come from one of the
        // two passes, not from both.
        if (p.chyby.isEmpty() && !v.odpisyPolozkove) {
            krok("Sumarizuji odpisy.");
            beh.odpisy_sumarne();
        }
        if (p.chyby.isEmpty() && !v.prirustkyPolozkove) {
            krok("Sumarizuji přírůstky.");
            beh.prirustky_sumarne();
        }
        t.commit();
    }
    // polozkova can append blocks 2 to 6 mixed together item by item, so the vector needs sorting
    // before it can be read block by block. The counter settles equal keys.
    std::stable_sort(p.radky.begin(), p.radky.end(), [](const RadekZuctovani &a, const RadekZuctovani &b) {
        if (a.Ucetni_blok != b.Ucetni_blok)
            return a.Ucetni_blok < b.Ucetni_blok;
        if (a.jak_tridit != b.jak_tridit)
            return a.jak_tridit < b.jak_tridit;
        return a.Pocitadlo < b.Pocitadlo;
    });
    return p;
}

} // namespace livestock::zuctovani
