/*
 * Allocates the overheads of one year's journal over a cost base. One pass over the journal
 * gathers overhead postings and base costs as series of month and amount; these are summed into
 * periods January to m, and each overhead is split over the base items of the same row and period.
 * The shares go into the base list, and the result is stored as the table Rezie. Maps and lists
 * share the key order row, month, performance, centre, which the search for base items relies on.
 * Rezie is touched only after a complete scan that found overheads.
 */
#include "ledger/costing/overhead_run.h"

#include "framework/base/numbers.h"
#include "ledger/costing/overhead_parameters.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "platform/db/definitions.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ledger::costing {

// Overwrites the digits of a fixed pattern: row at 2, month at 13, performance at 17, centre at
// 21. Row 2, month 11, performance 45 and centre 7 give "ř.02: měs.01-11: 045-07: ". A number
// wider than its field loses its leading digits.
QString Klic::text() const
{
    // Built by hand: the scan makes one per work record.
    QString t = QStringLiteral("ř.00: měs.01-00: 000-00: ");
    auto cislo = [&t](int pozice, int sirka, int hodnota) {
        for (int i = sirka - 1; i >= 0; --i, hodnota /= 10)
            t[pozice + i] = QChar(u'0' + hodnota % 10);
    };
    cislo(2, 2, radek);
    cislo(13, 2, mesic);
    cislo(17, 3, vykon);
    // kBezStrediska is -1, and a negative remainder would not give a digit, so it is written as
    // letters.
    if (stredisko == kBezStrediska)
        t.replace(21, 2, QStringLiteral("xx"));
    else
        cislo(21, 2, stredisko);
    return t;
}

QString mezera15(double castka)
{
    return framework::cislo_carka(15, 2, castka);
}

// Rounds to two decimals. 12.344 becomes 1234.4, well away from a half, and is rounded directly to
// 12.34. 2.675 lands on a half, where binary error could decide the last digit, so it takes the
// digits that mezera15 prints.
double naDveDesetiny(double castka)
{
    // The same value as the text's, without the text: only halves (and huge amounts) need the digits.
    const double h = castka * 100;
    const double zbytek = std::fabs(h - std::trunc(h));
    if (std::fabs(h) < 1e13 && std::fabs(zbytek - 0.5) > 1e-6)
        return std::round(h) / 100;
    return mezera15(castka).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

QString kontrolniMd(double md)
{
    return framework::cislo_na_text(15, 2, md) + QStringLiteral(" má dáti");
}

QString kontrolniDal(double dal)
{
    return framework::cislo_na_text(15, 2, dal) + QStringLiteral(" dal");
}

namespace {

constexpr int kMesicu = 12;
constexpr int kKrok = 25;

// The parameters as numbers, read once for the whole scan.
struct Pravidla {
    struct Radek {
        bool pouzit = false;
        int vykon = 0, od = 0, do_ = 0, au = 0;
        bool podleStrediska = false; // first character "A"
        bool pomerem = false;        // "P"
        bool zNakladu = false;       // "N"
    };
    // Element r holds overhead row r + 1.
    std::array<Radek, RidRez1::kRadku> radky;
    std::vector<int> vylouceneVykony, zahrnout, nezahrnovat;
    std::array<int, 4> spotreba{}; // SU, AU od, AU do of one choice
    std::array<int, 4> spotreba2{};
    RidUcet ridUcet;

    explicit Pravidla(const ParametryBehu &p) : ridUcet(p.ridUcet)
    {
        const RidRez1 &rid = p.rid;
        for (int r = 0; r < RidRez1::kRadku; ++r) {
            Radek &x = radky[r];
            // A row whose name is refused by je_udaj takes neither overheads nor base costs from
            // the journal.
            x.pouzit = je_udaj(rid.nazev_rezie[r]);
            x.vykon = cisloUdaje(rid.vykon_rezie[r]);
            x.od = cisloUdaje(rid.rozpustit_od[r]);
            x.do_ = cisloUdaje(rid.rozpustit_do[r]);
            x.au = cisloUdaje(rid.au_rezie[r]);
            // A row marked neither "P" nor "N" gets no base at all, so its overheads end up in
            // nerozpustene.
            x.podleStrediska = rid.podle_strediska[r].startsWith(QLatin1Char('A'));
            x.pomerem = rid.druh_zakladny[r] == QLatin1String("P");
            x.zNakladu = rid.druh_zakladny[r] == QLatin1String("N");
        }
        for (const QString &v : rid.vykony_nerozpoustet)
            if (je_udaj(v))
                vylouceneVykony.push_back(cisloUdaje(v));
        for (const QString &u : rid.ucty_zahrnout)
            if (je_udaj(u))
                zahrnout.push_back(cisloUdaje(u));
        for (const QString &u : rid.ucty_nezahrnovat)
            if (je_udaj(u))
                nezahrnovat.push_back(cisloUdaje(u));
        // Six stored values make two choices of three, elements 0 to 2 and 3 to 5; the fourth
        // place of each array stays 0.
        for (int i = 0; i < 3; ++i) {
            spotreba[i] = cisloUdaje(rid.spotreba_vlastnich_vyrobku[i]);
            spotreba2[i] = cisloUdaje(rid.spotreba_vlastnich_vyrobku[3 + i]);
        }
    }

    static bool v(int x, int od, int do_) { return od <= x && x <= do_; }
    static bool obsahuje(const std::vector<int> &s, int x) { return std::find(s.begin(), s.end(), x) != s.end(); }

    // An account of 0 marks a choice that is not filled in. With account 600 and range 10 to 20,
    // 600/20 matches and 600/21 does not.
    bool spotrebaVlVyr(int su, int au) const
    {
        for (const auto *c : {&spotreba, &spotreba2})
            if ((*c)[0] != 0 && su == (*c)[0] && v(au, (*c)[1], (*c)[2]))
                return true;
        return false;
    }
    // Without the test for 0, an interval left at 0 to 0 would take in rows that have no account.
    bool naklady(int su, int au) const
    {
        return (su != 0 && (v(su, ridUcet.naklady_od, ridUcet.naklady_do)
                            || v(su, ridUcet.intervaly2[0], ridUcet.intervaly2[1])))
               || spotrebaVlVyr(su, au);
    }
    bool vynosy(int su) const
    {
        return su != 0 && (v(su, ridUcet.vynosy_od, ridUcet.vynosy_do) || v(su, ridUcet.intervaly2[2], ridUcet.intervaly2[3]));
    }
    // Lets the scan keep overhead performances out of the cost base, so that no overhead is
    // allocated onto another.
    bool jeRezie(int vykon) const
    {
        for (const Radek &x : radky)
            if (x.pouzit && x.vykon == vykon)
                return true;
        return false;
    }
    // A filled include list decides alone; the exclude list counts only when the include list is
    // empty.
    bool chciUcet(int su) const
    {
        if (!zahrnout.empty())
            return obsahuje(zahrnout, su);
        return !obsahuje(nezahrnovat, su);
    }
};

// Amounts of one (row, performance, centre) in journal order, each with its month: every period
// end m sums those of months up to m, rounding every addition as the lists do.
struct Rada {
    std::vector<std::pair<int, double>> castky;
};
using Rady = std::map<Klic, Rada>; // month 0 in the key

// Turns each series into period sums. With 100 in month 2 and 50 in month 4, periods 2 and 3 get
// 100 and periods 4 to 12 get 150, so a period without postings of its own still has an item.
void kumuluj(const Rady &rady, std::map<Klic, double> &cil)
{
    for (const auto &[k, rada] : rady) {
        // front() needs a non-empty series, which holds because a series is created by the same
        // statement that appends its first amount.
        const int prvni = rada.castky.front().first;
        for (int m = prvni; m <= kMesicu; ++m) {
            double s = 0;
            for (const auto &[mesic, castka] : rada.castky)
                if (mesic <= m)
                    s = naDveDesetiny(s + castka);
            cil[{k.radek, m, k.vykon, k.stredisko}] = s;
        }
    }
}

// The keys are put in order in memory, so the table needs no By_index: its upkeep under the
// Czech collation cost more than the whole rest of the scan.
db::TableDef pracovniDef(const QString &prefix)
{
    return db::TableDef{prefix, {db::autoinc("Pocitadlo"), db::alpha("index", 25), db::amount("Kcs")}, {db::index1()}};
}

// The RE or ZA work table: one record per journal row and overhead row, read back in its order.
class Pracovni {
public:
    Pracovni(db::Database &ucet, const QString &prefix)
        : m_tabulka(ucet, prefix, pracovniDef(prefix).fields, pracovniDef(prefix).indexes),
          m_vloz(ucet.query(QStringLiteral("INSERT INTO %1 (\"index\", Kcs) VALUES (?1, ?2)").arg(m_tabulka.name())))
    {
    }
    // Stores the posting twice: as a table record with the month in its text, and in memory, where
    // the key has month 0 because the month travels with the amount. The sums are made from the
    // memory copy.
    void pridej(const Klic &k, double castka)
    {
        m_vloz.bindText(1, k.text()).bindNumber(2, castka).exec();
        m_rady[{k.radek, 0, k.vykon, k.stredisko}].castky.emplace_back(k.mesic, castka);
    }
    const Rady &rady() const { return m_rady; }

private:
    // Declared before m_vloz because the statement is built from this table's name; the members
    // are also destroyed in reverse, the statement first.
    db::WorkTable m_tabulka;
    db::Query m_vloz;
    Rady m_rady;
};

// The map hands its items over in key order, so the list comes out sorted as rozpocitej needs it.
std::vector<Polozka> seznam(const std::map<Klic, double> &m)
{
    std::vector<Polozka> v;
    v.reserve(m.size());
    for (const auto &[k, c] : m)
        v.push_back({k, c, std::nullopt});
    return v;
}

// Adds the fixed ratios as base items. A line holds the row in characters 0-1, the performance in
// 3-5, the centre in 7-8 and the ratio from 10 on. The same ratio enters each of the twelve
// periods, since it does not grow with the months.
void pridejPomery(const ParametryBehu &p, const Pravidla &pr, std::map<Klic, double> &zakladna)
{
    for (int r = 0; r < RidRez1::kRadku; ++r) {
        if (!pr.radky[r].pomerem)
            continue;
        for (int m = 1; m <= kMesicu; ++m)
            for (const QString &radek : p.pomery) {
                if (radek.left(2).toInt() != r + 1)
                    continue;
                // operator[] starts a missing item at 0, so lines with the same row, performance
                // and centre add up.
                double &s = zakladna[{r + 1, m, radek.mid(3, 3).toInt(), radek.mid(7, 2).toInt()}];
                s = naDveDesetiny(s + radek.mid(10).toDouble());
            }
    }
}

// Splits one overhead over its base in proportion to the amounts. 100 over three equal items gives
// 33.33, 33.33 and, as the remainder, 33.34, so the shares add up to the overhead. A row has one
// performance, so each base item is reached by at most one overhead and no share is overwritten.
void rozpocitej(const Polozka &e, const Pravidla &pr, std::vector<Polozka> &zakladna,
                std::vector<Polozka> &nerozpustene)
{
    const bool podleSt = pr.radky[e.klic.radek - 1].podleStrediska;
    // Performance -1 and centre -2 sort before real codes, so the search lands on the first item
    // of this row and month.
    const auto od = std::lower_bound(zakladna.begin(), zakladna.end(), Klic{e.klic.radek, e.klic.mesic, -1, -2},
                                     [](const Polozka &a, const Klic &k) { return a.klic < k; });
    std::vector<Polozka *> shodne;
    double s = 0;
    for (auto it = od; it != zakladna.end() && it->klic.radek == e.klic.radek && it->klic.mesic == e.klic.mesic; ++it)
        if (!podleSt || it->klic.stredisko == e.klic.stredisko) {
            shodne.push_back(&*it);
            s += it->castka;
        }
    // With no matching base, or one whose amounts cancel out, there is nothing to divide by, and
    // the whole overhead is listed as not allocated.
    if (shodne.empty() || std::fabs(s) < 0.001) {
        nerozpustene.push_back(e);
        return;
    }
    const double q = e.castka / s;
    double soucet = 0;
    for (size_t i = 0; i + 1 < shodne.size(); ++i) {
        // Cut, not rounded, to two decimals; what the cutting leaves over falls to the last item.
        const double podil = naDveDesetiny(std::trunc(shodne[i]->castka * q * 100) / 100);
        shodne[i]->podil = podil;
        soucet += podil;
    }
    double zbytek = e.castka - soucet;
    if (std::fabs(zbytek) < 0.001)
        zbytek = 0;
    shodne.back()->podil = naDveDesetiny(zbytek);
}

// Fills a new table and puts it in place of Rezie before the commit. Index 1 is the overhead as a
// credit, 2 the shares as debits, 3 the unallocated amounts as negative credits. An overhead of
// 500 on a centre without a base gives credits of 500 and -500, which cancel in the control number
// dal.
void zapisRezie(db::Database &ucet, const ParametryBehu &p, VysledekRezii &v)
{
    const db::TableDef def = rezieDef();
    db::WorkTable nova(ucet, QStringLiteral("RZ"), def.fields, def.indexes);
    db::Transaction tx(ucet);
    db::Query vloz = ucet.query(
        QStringLiteral("INSERT INTO %1 (Radek, \"Index\", Mesic, U1, U2, U3, U4, Kcs_MD, Kcs_Dal) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
            .arg(nova.name()));
    const int vynosy = cisloUdaje(p.rid.su_vnitropodnikovych_vynosu);
    const int naklady = cisloUdaje(p.rid.su_vnitropodnikovych_nakladu);
    // Also adds up the control numbers, so they cover exactly the records written. U3 is the
    // centre and U4 the performance, the order in which the protocol prints them.
    auto zapis = [&](int index, int su, const Klic &k, double md, double dal) {
        vloz.bindInteger(1, k.radek).bindInteger(2, index).bindInteger(3, k.mesic).bindInteger(4, su);
        vloz.bindInteger(5, cisloUdaje(p.rid.au_rezie[k.radek - 1])).bindInteger(6, k.stredisko);
        vloz.bindInteger(7, k.vykon).bindNumber(8, md).bindNumber(9, dal).exec();
        v.md += md;
        v.dal += dal;
    };
    // Overheads summed over all centres have no centre to store; the items of rozpis stand in for
    // them, split by centre.
    for (const Polozka &e : v.rezie)
        if (e.klic.stredisko != kBezStrediska)
            zapis(1, vynosy, e.klic, 0, e.castka);
    for (const Polozka &e : v.rozpis)
        zapis(1, vynosy, e.klic, 0, e.castka);
    for (const Polozka &e : v.nerozpustene)
        if (e.klic.stredisko != kBezStrediska)
            zapis(3, vynosy, e.klic, 0, -e.castka);
    // Base items that no overhead reached have no share and are not written.
    for (const Polozka &e : v.zakladna)
        if (e.podil)
            zapis(2, naklady, e.klic, *e.podil, 0);
    ucet.dropTable(QStringLiteral("Rezie"));
    ucet.renameTable(nova.name(), def.name);
    tx.commit();
}

} // namespace

// Runs the stages in order: scan, period sums, fixed ratios, allocation, storing. An interrupted
// run returns with empty lists.
VysledekRezii rozpust_rezie(db::Database &ucet, const ParametryBehu &p, const Prubeh &prubeh)
{
    const Pravidla pr(p);
    VysledekRezii v;
    Rady rozpis;
    std::map<Klic, double> rezie, zakladna, rozpisSoucty;
    {
        Pracovni re(ucet, QStringLiteral("RE"));
        Pracovni za(ucet, QStringLiteral("ZA"));
        const qint64 celkem = ucet.rowCount(tabulkaUctovano());
        db::Transaction tx(ucet);
        db::Query denik = ucet.query(
            QStringLiteral("SELECT Rok_zuctovani, Mesic_zuctovani, Su, Au, Vykon, St, Kcs_MD, Kcs_Dal FROM %1 "
                           "ORDER BY Pocitadlo")
                .arg(tabulkaUctovano()));
        qint64 pozice = 0;
        while (denik.next()) {
            ++pozice;
            // Asked only at every 25th row, counted before filtering, so rows of other years move
            // the progress too.
            if (pozice % kKrok == 0 && prubeh && !prubeh(pozice, celkem)) {
                v.stav = VysledekRezii::Stav::Preruseno;
                return v;
            }
            const int k = int(denik.integer(1));
            if (denik.integer(0) != p.rok || k < 1 || k > kMesicu)
                continue;
            const int su = int(denik.integer(2)), au = int(denik.integer(3));
            const int vykon = int(denik.integer(4)), st = int(denik.integer(5));
            // Debit less credit: a cost credited with 50 counts as -50, and revenue on an overhead
            // performance lowers the overhead.
            const double castka = denik.number(6) - denik.number(7);
            const bool naklad = pr.naklady(su, au);
            if (!naklad && !pr.vynosy(su))
                continue;
            for (int r = 0; r < RidRez1::kRadku; ++r) {
                const auto &x = pr.radky[r];
                if (!x.pouzit || x.vykon != vykon)
                    continue;
                // One posting enters every used row with its performance. If the row is not kept
                // by centre, the amount goes under "xx" and rozpis keeps the real centre beside
                // it.
                re.pridej({r + 1, k, vykon, x.podleStrediska ? st : kBezStrediska}, castka);
                if (!x.podleStrediska)
                    rozpis[{r + 1, 0, vykon, st}].castky.emplace_back(k, castka);
            }
            // From here on only costs count; revenue, overhead performances and excluded
            // performances never form a base.
            if (!naklad || pr.jeRezie(vykon) || Pravidla::obsahuje(pr.vylouceneVykony, vykon))
                continue;
            for (int r = 0; r < RidRez1::kRadku; ++r) {
                const auto &x = pr.radky[r];
                if (x.pouzit && x.zNakladu && Pravidla::v(vykon, x.od, x.do_) && pr.chciUcet(su))
                    za.pridej({r + 1, k, vykon, st}, castka);
            }
        }
        // Done inside this block because rady() returns references into the work tables' objects.
        kumuluj(re.rady(), rezie);
        kumuluj(za.rady(), zakladna);
        kumuluj(rozpis, rozpisSoucty);
    } // the work tables go here, also on an exception

    pridejPomery(p, pr, zakladna);
    // Comes before any write, so a year without overheads leaves the stored table alone.
    if (rezie.empty()) {
        v.stav = VysledekRezii::Stav::ZadnaRezie;
        return v;
    }
    v.rezie = seznam(rezie);
    v.zakladna = seznam(zakladna);
    v.rozpis = seznam(rozpisSoucty);
    for (const Polozka &e : v.rezie)
        rozpocitej(e, pr, v.zakladna, v.nerozpustene);
    zapisRezie(ucet, p, v);
    return v;
}

} // namespace ledger::costing
