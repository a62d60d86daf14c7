/*
 * Turns the formula lines into fixed-width text lists and spreads the selected costing rows over
 * the lines their accounts belong to. The lists are read back by character position, so writers
 * and readers must agree on the layout. The run adds overheads and, if asked, last year's rows,
 * then passes over KA one or more times, groups the rows and inserts the group amounts into a new
 * table. Performances without a formula are handed back to the caller.
 */
#include "ledger/costing/formula_costing.h"

#include "framework/base/texts.h"
#include "ledger/journal/registers.h"
#include "platform/db/definitions.h"

#include <array>
#include <map>
#include <optional>
#include <set>

namespace ledger::costing {

namespace {

// Cuts as well as pads, so a long text cannot shift the fields behind it.
QString naSirku(const QString &t, int sirka)
{
    return t.left(sirka).leftJustified(sirka, QLatin1Char(' '));
}

// Blank or non-numeric text gives 0, as does a position past the end of the string, because toInt
// returns 0 when it fails.
int cislo(const QString &t, int od, int delka)
{
    return t.mid(od, delka).trimmed().toInt();
}

// An account interval SSSAAATTTBBB as numbers; twelve blanks give none.
struct Interval {
    bool dany = false;
    int od = 0, do_ = 0;
    // Both ends become Su * 1000 + Au, so 501001501004 covers 501001 to 501004. A blank interval
    // would read as 0 to 0 and hold account 0, which dany prevents.
    explicit Interval(const QString &t)
        : dany(!t.trimmed().isEmpty()), od(cislo(t, 0, 3) * 1000 + cislo(t, 3, 3)), do_(cislo(t, 6, 3) * 1000 + cislo(t, 9, 3))
    {
    }
    bool obsahuje(int ucet) const { return dany && od <= ucet && ucet <= do_; }
};

} // namespace

// Each row is compared only with the one before it, so the rows of a formula must stand together.
// Formula 5 with the interval 100199 gives 05100199.
QStringList Napln_listbox_3(const std::vector<RadekVzorce> &radky)
{
    QStringList s;
    for (size_t i = 0; i < radky.size(); ++i) {
        if (i > 0 && radky[i - 1].cislo_vzorce == radky[i].cislo_vzorce)
            continue;
        for (const QString &v : radky[i].vykony)
            if (!v.trimmed().isEmpty())
                s << framework::ZeroPad(radky[i].cislo_vzorce, 2) + naSirku(v, 6);
    }
    return s;
}

// Offsets: formula 0, order 2, five value intervals from 10, two natural-unit intervals from 70,
// unit digit 94, text 95. The functions below and the Pruchody constructor cut by these numbers,
// so a changed width must be changed there too.
QStringList Napln_listbox_4(const std::vector<RadekVzorce> &radky)
{
    QStringList s;
    for (const RadekVzorce &r : radky) {
        QString t = framework::ZeroPad(r.cislo_vzorce, 2) + naSirku(r.poradi, 8);
        for (const QString &h : r.hodnota)
            t += naSirku(h, 12);
        for (const QString &n : r.nj)
            t += naSirku(n, 12);
        t += QString::number(r.ktera_nj).right(1) + naSirku(r.text, 30);
        s << t;
    }
    return s;
}

// The first entry that covers the performance wins when heads overlap. Performance 150 against
// 05100199 lies between 100 and 199 and gives 5.
int ktery_je_to_vzorec(const QStringList &hlavicky, int vykon)
{
    for (const QString &h : hlavicky)
        if (cislo(h, 2, 3) <= vykon && vykon <= cislo(h, 5, 3))
            return cislo(h, 0, 2);
    return 0;
}

bool ucet_je_v_intervalu(const QString &interval, int ucet)
{
    return Interval(interval).obsahuje(ucet);
}

PrislusnostRadku patri_na_tento_radek(int vzorec, const QString &radek, int ucet)
{
    PrislusnostRadku p;
    if (radek.left(2) != framework::ZeroPad(vzorec, 2))
        return p;
    for (int i = 0; i < 5; ++i)
        p.koruny = p.koruny || Interval(radek.mid(10 + 12 * i, 12)).obsahuje(ucet);
    for (int i = 0; i < 2; ++i)
        p.naturalni = p.naturalni || Interval(radek.mid(70 + 12 * i, 12)).obsahuje(ucet);
    return p;
}

// The first value interval alone decides the sign for the whole line. With naklady_od 500, a line
// whose interval starts with 501 counts as cost, because the leading digits agree. A blank first
// interval counts as cost too.
bool budeme_pricitat(const QString &radek, const RidUcet &rid)
{
    if (radek.mid(10, 11).trimmed().isEmpty())
        return true;
    const QChar c = radek.at(10);
    return c == QString::number(rid.naklady_od / 100).front() || c == QString::number(rid.intervaly2[0] / 100).front();
}

// The key must be padded exactly as Napln_listbox_4 padded it, ten characters in all.
QString textRadkuVzorce(const QStringList &radky, int vzorec, const QString &poradi)
{
    const QString klic = framework::ZeroPad(vzorec, 2) + naSirku(poradi, 8);
    for (const QString &r : radky)
        if (r.left(10) == klic)
            return r.mid(95, 30);
    return QStringLiteral("text nenalezen");
}

db::TableDef vzorecKVDef()
{
    using namespace db;
    return {QStringLiteral("KV"),
            {autoinc("Pocitadlo"), smallint("Vzorec"), alpha("Radek", 8), smallint("Stredisko"), smallint("Vykon"),
             amount("Kcs"), amount("Nj"), alpha("Indikace1", 15), alpha("Indikace2", 7)},
            {index1(), index("By_Tr1", "Vykon;Stredisko;Radek;Pocitadlo"), index("By_Tr2", "Stredisko;Vykon;Radek;Pocitadlo"),
             index("By_Tr3", "Vykon;Radek;Pocitadlo"), index("By_Tr4", "Vzorec;Stredisko;Radek;Pocitadlo"),
             index("By_Tr5", "Vzorec;Radek;Pocitadlo")}};
}

QString zpravaBezVzorce(const std::vector<int> &vykony)
{
    QStringList t;
    for (int v : vykony)
        t << QString::number(v);
    return QStringLiteral("Sem by neměl nikdy dojít.\r\nVýkony bez kalkulačního vzorce: ") + t.join(QStringLiteral(", "));
}

namespace {

// A line of the line list with its intervals read once for the whole run.
struct Radek {
    int vzorec;
    QString poradi;
    bool naklad;
    char ktera;
    std::vector<Interval> hodnoty, nj;
    // The same test as patri_na_tento_radek on intervals already parsed, but the caller must
    // compare the formula number itself.
    PrislusnostRadku patri(int ucet) const
    {
        PrislusnostRadku p;
        for (const Interval &i : hodnoty)
            p.koruny = p.koruny || i.obsahuje(ucet);
        for (const Interval &i : nj)
            p.naturalni = p.naturalni || i.obsahuje(ucet);
        return p;
    }
};

// A value of -1 keeps performances, or centres, apart; another value sums over them, and
// performances are then grouped by formula.
struct Pruchod {
    int vyk, stred;
};

// p and c are written as Vykon and Stredisko, r is a performance of the group used to look up the
// formula, and a is the account as Su * 1000 + Au.
struct Skupina {
    int p = 0, c = 0, r = 0, a = 0;
    long double md = 0, dal = 0, nj1 = 0, nj2 = 0;
    bool nulova() const { return md == 0 && dal == 0 && nj1 == 0 && nj2 == 0; }
};

// Keeps references to the options and the head list, so both must outlive it. The prepared insert,
// the formula cache and the uncovered performances carry over from pass to pass.
class Pruchody {
public:
    Pruchody(db::Database &ucet, const QString &ka, const QString &kv, const VolbyKalkulace &v, const RidUcet &rid,
             const QStringList &hlavicky, const QStringList &radky)
        : m_ucet(ucet), m_ka(ka), m_v(v), m_hlavicky(hlavicky),
          m_zapis(ucet.query(QStringLiteral("INSERT INTO %1 (Vzorec, Radek, Stredisko, Vykon, Kcs, Nj, Indikace1, Indikace2) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                                 .arg(kv)))
    {
        for (const QString &r : radky) {
            Radek radek{cislo(r, 0, 2), r.mid(2, 8).trimmed(), budeme_pricitat(r, rid), r.size() > 94 ? r.at(94).toLatin1() : ' ', {}, {}};
            for (int i = 0; i < 5; ++i)
                radek.hodnoty.emplace_back(r.mid(10 + 12 * i, 12));
            for (int i = 0; i < 2; ++i)
                radek.nj.emplace_back(r.mid(70 + 12 * i, 12));
            m_radky.push_back(std::move(radek));
        }
    }

    // False when interrupted.
    bool nacti_data_do_kalkulacniho_vzorce(Pruchod p, const PrubehCteni &prubeh)
    {
        const Vyber vyber(m_v);
        const qint64 celkem = m_ucet.rowCount(m_ka);
        // Each pass reads KA in the order of its own key, so that a group is one run of rows.
        const QString index = p.vyk == -1 ? (p.stred == -1 ? QStringLiteral("By_Tr2") : QStringLiteral("By_Tr4"))
                                          : (p.stred == -1 ? QStringLiteral("By_Tr5") : QStringLiteral("By_Tr6"));
        db::Query q = m_ucet.query(QStringLiteral("SELECT Mesic_zuctovani, Vykon, St, Su, Au, Kcs_MD, Kcs_Dal, Nj1, Nj2 FROM %1 "
                                                  "WHERE Mesic_zuctovani BETWEEN ? AND ? ORDER BY %2")
                                       .arg(m_ka, poradiIndexu(kalkulaceDef(), index)));
        q.bindInteger(1, m_v.od).bindInteger(2, m_v.do_);
        std::optional<std::array<int, 4>> klic;
        Skupina s;
        // Totals per formula gather rows of many performances that no KA order brings together:
        // their groups are kept by key, at most one per formula, centre and account.
        std::map<std::array<int, 4>, Skupina> podleVzorce;
        qint64 n = 0;
        while (q.next()) {
            ++n;
            if (prubeh && n % 25 == 0 && !prubeh(n, celkem))
                return false;
            const int vykon = int(q.integer(1)), st = int(q.integer(2));
            if (!vyber.zajima_mne_bezny_rok(int(q.integer(0)), st, vykon))
                continue;
            const int su = int(q.integer(3)), au = int(q.integer(4));
            // Adding 1000 keeps formula keys clear of performances up to 999: performance 150
            // under formula 5 gets 1005. Uncovered performances share the key 1000 and are dropped
            // on writing.
            const std::array<int, 4> k{p.vyk == -1 ? vykon : 1000 + vzorec(vykon), p.stred == -1 ? st : kVsechnaStrediska,
                                       su, au};
            Skupina *cil = &s;
            if (p.vyk != -1) {
                cil = &podleVzorce[k];
            } else {
                // A new key means the previous group is complete. This holds only while the query
                // order keeps equal keys adjacent; otherwise one group would be written in pieces.
                if (klic && *klic != k) {
                    zapis_vetu_pro_kalkulacni_vzorec(s);
                    s = {};
                }
                klic = k;
            }
            cil->p = k[0];
            cil->c = k[1];
            cil->r = vykon;
            cil->a = su * 1000 + au;
            cil->md += q.number(5);
            cil->dal += q.number(6);
            cil->nj1 += q.number(7);
            cil->nj2 += q.number(8);
        }
        // No later key change writes the last group. klic stays empty when nothing was selected
        // and in passes by formula, whose groups come from the map.
        if (klic)
            zapis_vetu_pro_kalkulacni_vzorec(s);
        for (const auto &[k, g] : podleVzorce)
            zapis_vetu_pro_kalkulacni_vzorec(g);
        return true;
    }

    std::vector<int> bezVzorce() const { return {m_bez.begin(), m_bez.end()}; }

private:
    // In the cache -1 means not sought and 0 means sought without success. Numbers outside 0 to
    // 999 are looked up on every call.
    int vzorec(int vykon)
    {
        const bool vSeznamu = vykon >= 0 && vykon < int(m_vzorce.size());
        int f = vSeznamu ? m_vzorce[size_t(vykon)] : -1;
        if (f < 0) {
            f = ktery_je_to_vzorec(m_hlavicky, vykon);
            if (vSeznamu)
                m_vzorce[size_t(vykon)] = f;
        }
        if (f == 0)
            m_bez.insert(vykon);
        return f;
    }

    // One group gives a row for each line of its formula that holds the account, so an account
    // named in two lines is counted in both.
    void zapis_vetu_pro_kalkulacni_vzorec(const Skupina &s)
    {
        if (s.nulova())
            return;
        const int f = vzorec(s.r);
        if (f == 0)
            return;
        // Performance 150 and centre 12 give 0150012; with an order of up to eight characters
        // behind it this fills at most the 15 of Indikace1.
        const QString pc = framework::ZeroPad(s.p, 4) + framework::ZeroPad(s.c, 3);
        for (const Radek &r : m_radky) {
            if (r.vzorec != f)
                continue;
            const PrislusnostRadku pr = r.patri(s.a);
            if (!pr.koruny && !pr.naturalni)
                continue;
            m_zapis.bindInteger(1, f).bindText(2, r.poradi).bindInteger(3, s.c).bindInteger(4, s.p);
            // Debit 100 and credit 30 give 70 on a cost line and -70 on a revenue line. An account
            // found only in a natural-unit interval leaves the amount null.
            if (pr.koruny)
                m_zapis.bindNumber(5, double(r.naklad ? s.md - s.dal : s.dal - s.md));
            else
                m_zapis.bindNull(5);
            if (pr.naturalni && (r.ktera == '1' || r.ktera == '2'))
                m_zapis.bindNumber(6, double(r.ktera == '1' ? s.nj1 : s.nj2));
            else
                m_zapis.bindNull(6);
            m_zapis.bindText(7, pc + r.poradi).bindText(8, pc);
            m_zapis.exec();
        }
    }

    db::Database &m_ucet;
    QString m_ka;
    const VolbyKalkulace &m_v;
    const QStringList &m_hlavicky;
    db::Query m_zapis;
    std::vector<Radek> m_radky;
    std::set<int> m_bez;
    std::vector<int> m_vzorce = std::vector<int>(1000, -1); // formula of each performance, -1 not sought yet
};

} // namespace

Beh zpracuj_udaje_pro_kalkulacni_vzorec(db::Database &ucet, const QString &ka, const VolbyKalkulace &v,
                                        const RidUcet &rid, const QStringList &hlavicky, const QStringList &radky,
                                        const PrubehCteni &prubeh)
{
    Beh b;
    PridaneRadky pridane(ucet, ka);
    b.preruseno = !pridej_udaje_o_reziich(ucet, ka, v.od, v.do_, prubeh);
    if (!b.preruseno && v.minulyRok)
        b.preruseno = !pridej_udaje_minuleho_roku(ucet, ka, v, prubeh);
    if (b.preruseno)
        return b;
    const int V = kVsechnyVykony, S = kVsechnaStrediska;
    // Each list ends with the pass by formula over all centres. With both options on,
    // vykonStredisko picks the middle pass: performances over all centres, or formulas per centre.
    std::vector<Pruchod> pruchody;
    QString poradi;
    if (v.vykonySamostatne && v.strediskaSamostatne) {
        pruchody = v.vykonStredisko ? std::vector<Pruchod>{{-1, -1}, {-1, S}, {V, S}} : std::vector<Pruchod>{{-1, -1}, {V, -1}, {V, S}};
        poradi = v.vykonStredisko ? QStringLiteral("By_Tr1") : QStringLiteral("By_Tr2");
    } else if (v.vykonySamostatne) {
        pruchody = {{-1, S}, {V, S}};
        poradi = QStringLiteral("By_Tr3");
    } else if (v.strediskaSamostatne) {
        pruchody = {{V, -1}, {V, S}};
        poradi = QStringLiteral("By_Tr4");
    } else {
        pruchody = {{V, S}};
        poradi = QStringLiteral("By_Tr5");
    }
    const db::TableDef def = vzorecKVDef();
    b.tabulka = zalozBezIndexu(ucet, def);
    // The inserts of all passes share one transaction, and an interruption returns before the
    // commit.
    db::Transaction t(ucet);
    Pruchody p(ucet, ka, b.tabulka->name(), v, rid, hlavicky, radky);
    for (const Pruchod &pr : pruchody)
        if (!p.nacti_data_do_kalkulacniho_vzorce(pr, prubeh)) {
            b.preruseno = true;
            return b;
        }
    t.commit();
    // Only the order the report follows is built: the other orders of the layout serve nobody, and
    // each costs a sort of the whole table under the Czech collation.
    ucet.addIndex(b.tabulka->name(), *def.index(poradi));
    b.bezVzorce = p.bezVzorce();
    b.poradi = poradiIndexu(def, poradi);
    return b;
}

} // namespace ledger::costing
