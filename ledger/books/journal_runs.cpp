/*
 * Turns the journal into the work tables behind the prints: the general-ledger book (HK), the
 * trial balance (OP) and the cash book (PK). The two books read the journal sorted by account,
 * copy the rows of the period and fold an account's earlier rows into one opening row with month
 * 0. The trial balance instead sums the whole journal in memory with SouctyDeniku, writes one row
 * per key and adds the Rezie rows. An interrupt from the progress callback ends a run with a null
 * result before its commit.
 */
#include "ledger/books/journal_runs.h"

#include "ledger/books/account_sides.h"

#include "ledger/journal/journal.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <array>
#include <limits>

namespace ledger::books {

using db::alpha;
using db::amount;
using db::autoinc;
using db::date;
using db::field;
using db::index;
using db::index1;
using db::integer;
using db::smallint;

namespace {

constexpr int kKrokPrubehu = 25;

// Progress every 25th record; false once the user has interrupted.
class Krokovani {
public:
    Krokovani(const Prubeh &prubeh, qint64 celkem) : m_prubeh(prubeh), m_celkem(celkem) {}
    bool dalsi()
    {
        ++m_pozice;
        // An interrupt is noticed only at multiples of 25: a scan of 60 records reports at 25 and
        // 50, one of 20 not at all. An empty callback lets the scan run through.
        if (m_pozice % kKrokPrubehu != 0 || !m_prubeh)
            return true;
        return m_prubeh(m_pozice, m_celkem);
    }

private:
    const Prubeh &m_prubeh;
    qint64 m_celkem;
    qint64 m_pozice = 0;
};

qint64 pocetRadku(db::Database &ucet)
{
    return ucet.rowCount(tabulkaUctovano());
}

// "d.M.yyyy" without parsing the format for every row; empty for no date.
QString datumSTeckami(const QDate &d)
{
    if (!d.isValid())
        return {};
    // yyyy pads the year to four digits, so 850 comes out as 0850; the quicker joining below would
    // give 850 and is kept to four-digit years.
    if (d.year() < 1000 || d.year() > 9999)
        return d.toString(QStringLiteral("d.M.yyyy"));
    return QString::number(d.day()) + QLatin1Char('.') + QString::number(d.month()) + QLatin1Char('.')
           + QString::number(d.year());
}

} // namespace

db::TableDef hlavniKnihaDef()
{
    // Datum_Zuctovani is text here, and 10 characters just hold "31.12.2024".
    return {QStringLiteral("HK"),
            {autoinc("Pocitadlo"), integer("Polozka"), smallint("Mesic_zuctovani"), smallint("Davka"),
             alpha("Datum_Zuctovani", 10), integer("Doklad"), smallint("Su"), smallint("Au"), smallint("St"),
             smallint("Vykon"), amount("Kcs_MD"), amount("Kcs_Dal"), alpha("Text", 30), amount("Cfa"), amount("Nj1"),
             amount("Nj2"), alpha("Puvod", 21), integer("Dod_odb")},
            {index1(), index("By_Tr1", "Su;Au;Mesic_Zuctovani;Doklad;Pocitadlo")}};
}

namespace {
const db::Fields<RadekPredvahy> &predvaha()
{
    using R = RadekPredvahy;
    // One list ties the columns to the members and serves the table definition, the insert and the
    // select, so a new column is added only here. Pocitadlo has no member, as the database numbers
    // the rows.
    static const db::Fields<R> f(QStringLiteral("OP"),
                                 {autoinc("Pocitadlo"), field(smallint("Mesic_zuctovani"), &R::mesic),
                                  field(smallint("Rok_zuctovani"), &R::rok), field(smallint("Su"), &R::su),
                                  field(smallint("Au"), &R::au), field(smallint("St"), &R::st),
                                  field(amount("Kcs_MD"), &R::md), field(amount("Kcs_Dal"), &R::dal),
                                  field(alpha("Puvod", 21), &R::puvod)});
    return f;
}
} // namespace

db::TableDef predvahaDef()
{
    return predvaha().tableDef({index1(), index("By_Tr4", "Su;Au;St;Rok_zuctovani;Mesic_Zuctovani;Pocitadlo"),
                                index("By_Tr6", "Su;Au;St;Pocitadlo")});
}

db::TableDef pokladniKnihaDef()
{
    // The date stays a real date, because the index and the print's sort order rows by it within a
    // month. Polozka_ucetnictvi carries the journal's Pocitadlo, as this table counts its own.
    return {QStringLiteral("PK"),
            {autoinc("Pocitadlo"), smallint("Mesic_zuctovani"), date("Datum_Zuctovani"), integer("Doklad"),
             smallint("Su"), smallint("Au"), amount("Kcs_MD"), amount("Kcs_Dal"), alpha("Text", 30),
             integer("Polozka_ucetnictvi")},
            {index1(), index("By_Tr1", "Au;Mesic_Zuctovani;Datum_zuctovani;Pocitadlo")}};
}

namespace {

std::unique_ptr<db::WorkTable> zalozPracovni(db::Database &ucet, const db::TableDef &def)
{
    return std::make_unique<db::WorkTable>(ucet, def.name, def.fields, def.indexes);
}

} // namespace

std::unique_ptr<db::WorkTable> vytvor_pracovni_soubor_hlavni_kniha(db::Database &ucet, const Obdobi &obdobi,
                                                                  const Prubeh &prubeh)
{
    // Declared before tx, so on an early return the transaction ends before the table goes.
    auto tabulka = zalozPracovni(ucet, hlavniKnihaDef());
    db::Transaction tx(ucet);
    // Parameters named after the journal's fields take the row's values; the book's own
    // Polozka and its text date are bound here.
    const QString polozka = QStringLiteral(":Polozka"), datumText = QStringLiteral(":Datum_Zuctovani");
    db::Query vloz = ucet.query(
        QStringLiteral("INSERT INTO %1 (Polozka, Mesic_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, "
                       "Vykon, Kcs_MD, Kcs_Dal, Text, Dod_odb, Cfa, Nj1, Nj2, Puvod) "
                       "VALUES (:Polozka, :Mesic_zuctovani, :Davka, :Datum_Zuctovani, :Doklad, :Su, :Au, :St, "
                       ":Vykon, :Kcs_MD, :Kcs_Dal, :Text, :Dod_odb, :Cfa, :Nj1, :Nj2, :Puvod)")
            .arg(tabulka->name()));
    // Datum_Zuctovani is kept out of the automatic binding because HK stores it as text; it is
    // bound separately for each row, like Polozka.
    const db::Binder<UcetniZaznam> radek(uctovano(), vloz, {QStringLiteral("Datum_Zuctovani")});
    const int pPolozka = vloz.parameter(polozka), pDatum = vloz.parameter(datumText);
    // A change of account is found by comparing with the previous row, so the rows of one Su and
    // Au must come together.
    db::Query denik = ucet.query(
        QStringLiteral("SELECT Pocitadlo, Mesic_zuctovani, Rok_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, "
                       "Vykon, Kcs_MD, Kcs_Dal, Text, Dod_odb, Cfa, Nj1, Nj2, Puvod FROM %1 "
                       "ORDER BY Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo")
            .arg(tabulkaUctovano()));
    const db::Reader<UcetniZaznam> cti(uctovano(), denik);

    long double pocMd = 0, pocDal = 0;
    bool mameUcet = false;
    int su = 0, au = 0;
    // Writes the opening row of the account held in su and au. They are captured by reference, so
    // this has to run before they take over the next account.
    auto pocatecniStav = [&] {
        // Only two zero sums skip the row; md 500 against dal 500 still writes one.
        if (pocMd == 0 && pocDal == 0)
            return;
        // clear() covers the fields bound through radek. Polozka and the text date lie outside it
        // and are emptied by hand, or the values of the last row would be stored again.
        radek.clear();
        vloz.bind(polozka, QVariant()).bind(datumText, QVariant());
        vloz.bind(QStringLiteral(":Mesic_zuctovani"), 0).bind(QStringLiteral(":St"), 0);
        vloz.bind(QStringLiteral(":Su"), su).bind(QStringLiteral(":Au"), au);
        vloz.bind(QStringLiteral(":Kcs_MD"), double(pocMd)).bind(QStringLiteral(":Kcs_Dal"), double(pocDal));
        vloz.exec();
        pocMd = 0;
        pocDal = 0;
    };

    Krokovani krok(prubeh, pocetRadku(ucet));
    while (denik.next()) {
        if (!krok.dalsi())
            return nullptr;
        const UcetniZaznam z = cti.read();
        if (z.Su == 0)
            continue;
        const int per = books::obdobi(z.Rok_zuctovani, z.Mesic_zuctovani);
        // Later rows are dropped before the account check, so an account with nothing but later
        // rows never becomes the current one.
        if (per > obdobi.posledni())
            continue;
        if (!mameUcet) {
            su = z.Su;
            au = z.Au;
            mameUcet = true;
        } else if (z.Su != su || z.Au != au) {
            pocatecniStav();
            su = z.Su;
            au = z.Au;
        }
        // St sorts before the month, so earlier rows can still follow rows of the period. With a
        // period from March, St 1 may give January 100 and March 50, then St 2 February 30: the
        // opening 130 is complete only at the end of the account and is written after the March
        // row. Readers have to sort by month to get it first.
        if (per < obdobi.prvni()) {
            pocMd += z.Kcs_MD;
            pocDal += z.Kcs_Dal;
            continue;
        }
        radek.bind(z);
        vloz.bindInteger(pPolozka, z.Pocitadlo);
        vloz.bindText(pDatum, datumSTeckami(z.Datum_Zuctovani));
        vloz.exec();
    }
    // The last account has no successor to trigger its opening row. If no row was taken, the sums
    // are zero and the table stays empty.
    pocatecniStav();
    tx.commit();
    return tabulka;
}

namespace {

struct Klic {
    int su, au, st, rok, mesic;
    bool operator==(const Klic &o) const = default;
    bool operator<(const Klic &o) const
    {
        // This is also the order of the result: the loops in radky, the sort and the merge all
        // have to agree with it.
        return std::tie(su, au, st, rok, mesic) < std::tie(o.su, o.au, o.st, o.rok, o.mesic);
    }
};

struct Soucet {
    long double md = 0, dal = 0;
};

struct SectenyRadek {
    Klic klic;
    Soucet soucet;
};

// Open addressing over packed keys, for the keys the flat sums do not cover.
class SouctyUctu {
public:
    // The number of slots must stay a power of two, because & (size - 1) stands in for the
    // remainder. A slot holds an index into m_polozky, or -1 when free.
    SouctyUctu() { m_sloty.assign(1 << 10, -1); }

    // Finds the sum of a key or adds a zero one. The reference holds only until the next new key,
    // which may move m_polozky.
    Soucet &operator[](const Klic &k)
    {
        const quint64 a = quint64(quint32(k.su)) << 32 | quint32(k.au);
        // The packed form is not unique: year 2024 with month 100 gives 202500, and so does 2025
        // with month 0. Hence the full comparison with k once a and b match.
        const quint64 b = quint64(quint32(k.st)) << 32 | quint32(k.rok * 100 + k.mesic);
        size_t i = rozptyl(a, b) & (m_sloty.size() - 1);
        while (m_sloty[i] >= 0) {
            Polozka &p = m_polozky[size_t(m_sloty[i])];
            if (p.a == a && p.b == b && p.radek.klic == k)
                return p.radek.soucet;
            i = (i + 1) & (m_sloty.size() - 1);
        }
        m_sloty[i] = int(m_polozky.size());
        m_polozky.push_back({a, b, {k, {}}});
        // At most half of the slots stay taken, so a search always reaches a free one. The 513th
        // key doubles the first 1024 slots.
        if (m_polozky.size() * 2 > m_sloty.size())
            zvetsi();
        return m_polozky.back().radek.soucet;
    }

    std::vector<SectenyRadek> serazene() const
    {
        std::vector<SectenyRadek> r;
        r.reserve(m_polozky.size());
        for (const Polozka &p : m_polozky)
            r.push_back(p.radek);
        std::sort(r.begin(), r.end(), [](const auto &x, const auto &y) { return x.klic < y.klic; });
        return r;
    }

private:
    struct Polozka {
        quint64 a, b;
        SectenyRadek radek;
    };
    static size_t rozptyl(quint64 a, quint64 b)
    {
        quint64 h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        return size_t(h ^ (h >> 31));
    }
    void zvetsi()
    {
        m_sloty.assign(m_sloty.size() * 2, -1);
        // Only the slots are rebuilt; the entries keep their places. Their keys are known to
        // differ, so the first free slot will do without a comparison.
        for (size_t n = 0; n < m_polozky.size(); ++n) {
            size_t i = rozptyl(m_polozky[n].a, m_polozky[n].b) & (m_sloty.size() - 1);
            while (m_sloty[i] >= 0)
                i = (i + 1) & (m_sloty.size() - 1);
            m_sloty[i] = int(n);
        }
    }
    std::vector<int> m_sloty;
    std::vector<Polozka> m_polozky;
};

// Sums in flat arrays where the key space allows: an account (Su below 1000, Au below 1024) finds
// its slot in a direct table, and each of its cost centres (below 1024) a block of the 13 months
// of the first year met. Other keys go to the hash. Rows are added in batches whose cells are
// fetched ahead: the journal's order jumps between accounts, and waiting for each cell's cache
// line cost a third of the run.
class SouctyDeniku {
public:
    void pridej(int su, int au, int st, int rok, int mesic, double md, double dal)
    {
        // The first row fixes the year of the flat cells, even if that row itself goes to the
        // hash.
        if (m_rok == kZadnyRok)
            m_rok = rok;
        Cekajici c{kMimo, {su, au, st, rok, mesic}, md, dal};
        // The cast makes a negative number huge, so one comparison tests both ends of a range: -1
        // becomes 4294967295 and goes to the hash.
        if (quint32(su) < kSu && quint32(au) < kMezAu && quint32(st) < kMezSt && quint32(mesic) < kMesicu
            && rok == m_rok) {
            // Kept as an index, not a pointer, since m_bunky may grow and move while rows wait.
            // Month 3 of block 2 is cell 2 * 13 + 3 = 29.
            c.bunka = bunka(su, au, st) + size_t(mesic);
            __builtin_prefetch(&m_bunky[c.bunka], 1);
        }
        m_cekajici[m_pocet++] = c;
        if (m_pocet == m_cekajici.size())
            pricti();
    }

    // Every summed key once, in the order Su, Au, St, year, month.
    std::vector<RadekPredvahy> radky()
    {
        // Up to 31 rows may still be waiting and would be missing from the sums.
        pricti();
        std::vector<SectenyRadek> ploche;
        // The loops run in the order of Klic, so ploche comes out sorted, as std::merge needs it.
        for (int su = 0; su < kSu; ++su)
            for (int au = 0; au < m_rozsahAu; ++au) {
                const int u = m_ucty[size_t(su * m_rozsahAu + au)];
                if (u < 0)
                    continue;
                for (int st = 0; st < m_rozsahSt; ++st) {
                    const int b = m_bloky[size_t(u * m_rozsahSt + st)];
                    if (b < 0)
                        continue;
                    const size_t blok = size_t(b) * kMesicu;
                    // m_pouzite decides, not the sum: a month whose rows cancel out to zero still
                    // gets its row.
                    for (int m = 0; m < kMesicu; ++m)
                        if (m_pouzite[blok + size_t(m)])
                            ploche.push_back({{su, au, st, m_rok, m}, m_bunky[blok + size_t(m)]});
                }
            }
        const std::vector<SectenyRadek> ostatni = m_ostatni.serazene();
        std::vector<SectenyRadek> vse(ploche.size() + ostatni.size());
        // No key can be in both lists: the test in pridej, with a year that no longer changes
        // after the first row, sends a key the same way each time.
        std::merge(ploche.begin(), ploche.end(), ostatni.begin(), ostatni.end(), vse.begin(),
                   [](const auto &x, const auto &y) { return x.klic < y.klic; });
        std::vector<RadekPredvahy> r;
        r.reserve(vse.size());
        for (const SectenyRadek &p : vse)
            r.push_back({p.klic.rok, p.klic.mesic, p.klic.su, p.klic.au, p.klic.st, double(p.soucet.md),
                         double(p.soucet.dal), {}});
        return r;
    }

private:
    static constexpr int kSu = 1000;
    static constexpr quint32 kMezAu = 1024, kMezSt = 1024;
    static constexpr int kMesicu = 13; // month 0 is the opening state
    static constexpr int kZadnyRok = std::numeric_limits<int>::min();
    static constexpr size_t kMimo = std::numeric_limits<size_t>::max();

    struct Cekajici {
        size_t bunka; // kMimo: a key for the hash
        Klic klic;
        double md, dal;
    };

    // Adds the waiting rows in their order, so every sum sees its rows as the journal holds them.
    void pricti()
    {
        for (size_t n = 0; n < m_pocet; ++n) {
            const Cekajici &c = m_cekajici[n];
            if (c.bunka != kMimo) {
                m_bunky[c.bunka].md += c.md;
                m_bunky[c.bunka].dal += c.dal;
                m_pouzite[c.bunka] = 1;
            } else {
                Soucet &s = m_ostatni[c.klic];
                s.md += c.md;
                s.dal += c.dal;
            }
        }
        m_pocet = 0;
    }

    // Index of the first month of the block of (su, au, st).
    size_t bunka(int su, int au, int st)
    {
        // The order of steps matters, as growing replaces the vector that a reference points into.
        // The Au range grows before u is taken, the account gets its slot before rozsirSt lays out
        // a row for each account, and blok is taken only after that.
        if (au >= m_rozsahAu)
            rozsirAu(au);
        int &u = m_ucty[size_t(su * m_rozsahAu + au)];
        if (u < 0) {
            u = m_pocetUctu++;
            m_bloky.resize(m_bloky.size() + size_t(m_rozsahSt), -1);
        }
        if (st >= m_rozsahSt)
            rozsirSt(st);
        int &blok = m_bloky[size_t(u * m_rozsahSt + st)];
        if (blok < 0) {
            // The new block's number is the count of those present: 26 cells make 2 blocks, so the
            // next is block 2, starting at cell 26.
            blok = int(m_bunky.size() / kMesicu);
            m_bunky.resize(m_bunky.size() + kMesicu);
            m_pouzite.resize(m_pouzite.size() + kMesicu, 0);
        }
        return size_t(blok) * kMesicu;
    }

    void rozsirSt(int st)
    {
        // Doubles from 8 until st fits, so 20 gives 32. The row length changes with it, so each
        // account's row is copied to a new start and the added places stay -1.
        int rozsah = std::max(m_rozsahSt, 8);
        while (rozsah <= st)
            rozsah *= 2;
        std::vector<int> bloky(size_t(m_pocetUctu) * size_t(rozsah), -1);
        for (int u = 0; u < m_pocetUctu; ++u)
            std::copy_n(m_bloky.begin() + u * m_rozsahSt, m_rozsahSt, bloky.begin() + u * rozsah);
        m_bloky = std::move(bloky);
        m_rozsahSt = rozsah;
    }

    void rozsirAu(int au)
    {
        // Au 100 gives a range of 128 and a table of 1000 x 128. pridej admits only Au below 1024,
        // so the range stops at 1024.
        int rozsah = std::max(m_rozsahAu, 8);
        while (rozsah <= au)
            rozsah *= 2;
        std::vector<int> ucty(size_t(kSu) * size_t(rozsah), -1);
        for (int su = 0; su < kSu; ++su)
            for (int a = 0; a < m_rozsahAu; ++a)
                ucty[size_t(su * rozsah + a)] = m_ucty[size_t(su * m_rozsahAu + a)];
        m_ucty = std::move(ucty);
        m_rozsahAu = rozsah;
    }

    int m_rok = kZadnyRok;
    int m_rozsahAu = 0;
    std::vector<int> m_ucty;                   // kSu x m_rozsahAu: account slot, -1 for none
    int m_pocetUctu = 0;
    int m_rozsahSt = 0;
    std::vector<int> m_bloky;                  // m_pocetUctu x m_rozsahSt: block of a cost centre, -1 for none
    std::vector<Soucet> m_bunky;               // kMesicu per block
    std::vector<quint8> m_pouzite;             // a row was added to the cell
    SouctyUctu m_ostatni;
    std::array<Cekajici, 32> m_cekajici;
    size_t m_pocet = 0;
};

} // namespace

std::optional<std::vector<RadekPredvahy>> sectiDenik(db::Database &ucet, const Prubeh &prubeh)
{
    SouctyDeniku soucty;
    // No ORDER BY is needed, as radky puts the keys in order. The columns are read by position, so
    // the list and the calls below must match. An interrupt gives nullopt, an empty journal an
    // empty vector.
    db::Query denik = ucet.query(
        QStringLiteral("SELECT Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Kcs_MD, Kcs_Dal FROM %1")
            .arg(tabulkaUctovano()));
    Krokovani krok(prubeh, pocetRadku(ucet));
    while (denik.next()) {
        if (!krok.dalsi())
            return std::nullopt;
        soucty.pridej(int(denik.integer(0)), int(denik.integer(1)), int(denik.integer(2)), int(denik.integer(3)),
                      int(denik.integer(4)), denik.number(5), denik.number(6));
    }
    return soucty.radky();
}

bool existujeRezie(db::Database &ucet)
{
    return ucet.tableExists(QStringLiteral("Rezie"));
}

namespace {

db::Query vkladaniPredvahy(db::Database &ucet, const QString &tabulka)
{
    return ucet.query(predvaha().insertSql(tabulka));
}

void vlozRadek(db::Query &vloz, const RadekPredvahy &r)
{
    predvaha().bindInsert(vloz, r);
    vloz.exec();
}

} // namespace

std::unique_ptr<db::WorkTable> vytvor_pracovni_soubor_predvaha(db::Database &ucet, int rok, int m1, int m2,
                                                               const Prubeh &prubeh)
{
    auto tabulka = zalozPracovni(ucet, predvahaDef());
    // The scan is over before the transaction opens, so an interrupt leaves only an empty work
    // table behind.
    const auto radky = sectiDenik(ucet, prubeh);
    if (!radky)
        return nullptr;
    db::Transaction tx(ucet);
    db::Query vloz = vkladaniPredvahy(ucet, tabulka->name());
    for (const RadekPredvahy &r : *radky)
        vlozRadek(vloz, r);
    // pridej_rezie opens a Transaction of its own inside this one, so db::Transaction has to allow
    // nesting.
    pridej_rezie(ucet, tabulka->name(), rok, m1, m2);
    tx.commit();
    return tabulka;
}

void pridej_rezie(db::Database &ucet, const QString &tabulka, int rok, int m1, int m2)
{
    if (!existujeRezie(ucet))
        return;
    db::Transaction tx(ucet);
    db::Query vloz = vkladaniPredvahy(ucet, tabulka);
    const QString xxx = QStringLiteral("xxx");
    for (const db::Record &r :
         ucet.select(QStringLiteral("SELECT Mesic, U1, U2, U3, Kcs_MD, Kcs_Dal FROM Rezie ORDER BY Pocitadlo"))) {
        const int mesic = r.value(QStringLiteral("Mesic")).toInt();
        const int su = r.value(QStringLiteral("U1")).toInt(), au = r.value(QStringLiteral("U2")).toInt(),
                  st = r.value(QStringLiteral("U3")).toInt();
        const double md = r.value(QStringLiteral("Kcs_MD")).toDouble();
        const double dal = r.value(QStringLiteral("Kcs_Dal")).toDouble();
        // The month before the first falls into the opening state and is reversed in the first month.
        if (m1 == mesic + 1) {
            vlozRadek(vloz, {rok, mesic, su, au, st, md, dal, xxx});
            vlozRadek(vloz, {rok, m1, su, au, st, -md, -dal, xxx});
        }
        if (mesic == m2)
            vlozRadek(vloz, {rok, m2, su, au, st, md, dal, xxx});
    }
    tx.commit();
}

std::vector<RadekPredvahy> ctiPredvahu(db::Database &ucet, const QString &tabulka)
{
    // Pocitadlo comes last, so Rezie rows, inserted later, follow the journal sum of the same key.
    return predvaha().select(ucet, QStringLiteral("SELECT * FROM %1 ORDER BY Su, Au, St, Rok_zuctovani, "
                                                  "Mesic_zuctovani, Pocitadlo")
                                       .arg(tabulka));
}

QString hlaskaBezPokladny()
{
    return QStringLiteral("Pokladní účet není nastaven. Zadejte jej v Základních parametrech na záložce "
                          "Účty (Vybrané účty - Pokladna).");
}

std::unique_ptr<db::WorkTable> vytvor_pracovni_soubor_pokladni_kniha(db::Database &ucet, const Obdobi &obdobi,
                                                                    int pokladna, int au, const Prubeh &prubeh)
{
    auto tabulka = zalozPracovni(ucet, pokladniKnihaDef());
    if (pokladna == 0)
        return tabulka; // no cash account: the book prints its headings only
    db::Transaction tx(ucet);
    db::Query vloz = ucet.query(QStringLiteral("INSERT INTO %1 (Mesic_zuctovani, Datum_Zuctovani, Doklad, Su, Au, "
                                               "Kcs_MD, Kcs_Dal, Text, Polozka_ucetnictvi) VALUES (:Mesic_zuctovani, "
                                               ":Datum_Zuctovani, :Doklad, :Su, :Au, :Kcs_MD, :Kcs_Dal, :Text, "
                                               ":Polozka_ucetnictvi)")
                                    .arg(tabulka->name()));
    const db::Binder<UcetniZaznam> radek(uctovano(), vloz);
    const QString polozka = QStringLiteral(":Polozka_ucetnictvi");
    const int pPolozka = vloz.parameter(polozka);
    // The statement has :au only when one AU is asked for, so the bind below must repeat this
    // test.
    const QString podminka = au == -1 ? QString() : QStringLiteral(" AND Au = :au");
    db::Query denik = ucet.query(
        QStringLiteral("SELECT Pocitadlo, Mesic_zuctovani, Rok_zuctovani, Datum_Zuctovani, Doklad, Su, Au, Kcs_MD, "
                       "Kcs_Dal, Text FROM %1 WHERE Su = :su%2 "
                       "ORDER BY Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo")
            .arg(tabulkaUctovano(), podminka));
    denik.bind(QStringLiteral(":su"), pokladna);
    if (au != -1)
        denik.bind(QStringLiteral(":au"), au);
    const db::Reader<UcetniZaznam> cti(uctovano(), denik);

    long double pocMd = 0, pocDal = 0;
    bool mameUcet = false;
    int rAuAkt = 0;
    // Works like the opening row of the general ledger, but the query fixes Su, so only Au can
    // change. TiskPokladny starts its balance from this month 0 row.
    auto pocatecniStav = [&] {
        if (pocMd == 0 && pocDal == 0)
            return;
        radek.clear();
        vloz.bind(polozka, QVariant()).bind(QStringLiteral(":Mesic_zuctovani"), 0);
        vloz.bind(QStringLiteral(":Su"), pokladna).bind(QStringLiteral(":Au"), rAuAkt);
        vloz.bind(QStringLiteral(":Kcs_MD"), double(pocMd)).bind(QStringLiteral(":Kcs_Dal"), double(pocDal));
        vloz.exec();
        pocMd = 0;
        pocDal = 0;
    };

    Krokovani krok(prubeh, pocetRadku(ucet));
    while (denik.next()) {
        if (!krok.dalsi())
            return nullptr;
        const UcetniZaznam z = cti.read();
        const int per = books::obdobi(z.Rok_zuctovani, z.Mesic_zuctovani);
        if (per > obdobi.posledni())
            continue;
        const int rAu = z.Au;
        if (!mameUcet) {
            rAuAkt = rAu;
            mameUcet = true;
        } else if (rAu != rAuAkt) {
            // Has to come before rAuAkt moves on, as the opening row is stored under the Au just
            // finished.
            pocatecniStav();
            rAuAkt = rAu;
        }
        if (per < obdobi.prvni()) {
            pocMd += z.Kcs_MD;
            pocDal += z.Kcs_Dal;
            continue;
        }
        radek.bind(z);
        vloz.bindInteger(pPolozka, z.Pocitadlo);
        vloz.exec();
    }
    // Writes the opening row of the last Au, which no later change of Au would trigger.
    pocatecniStav();
    tx.commit();
    return tabulka;
}

} // namespace ledger::books
