#include "ledger/costing/formula_costing.h"

#include "framework/base/texts.h"
#include "ledger/journal/registers.h"
#include "platform/db/definitions.h"

#include <array>
#include <optional>
#include <set>

namespace ledger::costing {

namespace {

QString naSirku(const QString &t, int sirka)
{
    return t.left(sirka).leftJustified(sirka, QLatin1Char(' '));
}

int cislo(const QString &t, int od, int delka)
{
    return t.mid(od, delka).trimmed().toInt();
}

} // namespace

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

int ktery_je_to_vzorec(const QStringList &hlavicky, int vykon)
{
    for (const QString &h : hlavicky)
        if (cislo(h, 2, 3) <= vykon && vykon <= cislo(h, 5, 3))
            return cislo(h, 0, 2);
    return 0;
}

bool ucet_je_v_intervalu(const QString &interval, int ucet)
{
    if (interval.trimmed().isEmpty())
        return false;
    const int od = cislo(interval, 0, 3) * 1000 + cislo(interval, 3, 3);
    const int do_ = cislo(interval, 6, 3) * 1000 + cislo(interval, 9, 3);
    return od <= ucet && ucet <= do_;
}

PrislusnostRadku patri_na_tento_radek(int vzorec, const QString &radek, int ucet)
{
    PrislusnostRadku p;
    if (radek.left(2) != framework::ZeroPad(vzorec, 2))
        return p;
    for (int i = 0; i < 5; ++i)
        p.koruny = p.koruny || ucet_je_v_intervalu(radek.mid(10 + 12 * i, 12), ucet);
    for (int i = 0; i < 2; ++i)
        p.naturalni = p.naturalni || ucet_je_v_intervalu(radek.mid(70 + 12 * i, 12), ucet);
    return p;
}

bool budeme_pricitat(const QString &radek, const RidUcet &rid)
{
    if (radek.mid(10, 11).trimmed().isEmpty())
        return true;
    const QChar c = radek.at(10);
    return c == QString::number(rid.naklady_od / 100).front() || c == QString::number(rid.intervaly2[0] / 100).front();
}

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

struct Radek {
    QString text;
    int vzorec;
    QString poradi;
    bool naklad;
    char ktera;
};

struct Pruchod {
    int vyk, stred;
};

struct Skupina {
    int p = 0, c = 0, r = 0, a = 0;
    long double md = 0, dal = 0, nj1 = 0, nj2 = 0;
    bool nulova() const { return md == 0 && dal == 0 && nj1 == 0 && nj2 == 0; }
};

class Pruchody {
public:
    Pruchody(db::Database &ucet, const QString &ka, const QString &kv, const VolbyKalkulace &v, const RidUcet &rid,
             const QStringList &hlavicky, const QStringList &radky)
        : m_ucet(ucet), m_ka(ka), m_v(v), m_hlavicky(hlavicky),
          m_zapis(ucet.query(QStringLiteral("INSERT INTO %1 (Vzorec, Radek, Stredisko, Vykon, Kcs, Nj, Indikace1, Indikace2) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                                 .arg(kv)))
    {
        for (const QString &r : radky)
            m_radky.push_back({r, cislo(r, 0, 2), r.mid(2, 8).trimmed(), budeme_pricitat(r, rid), r.size() > 94 ? r.at(94).toLatin1() : ' '});
    }

    // False when interrupted.
    bool nacti_data_do_kalkulacniho_vzorce(Pruchod p, const PrubehCteni &prubeh)
    {
        const Vyber vyber(m_v);
        const qint64 celkem = m_ucet.rowCount(m_ka);
        db::Query q = m_ucet.query(QStringLiteral("SELECT Mesic_zuctovani, Vykon, St, Su, Au, Kcs_MD, Kcs_Dal, Nj1, Nj2 FROM %1 "
                                                  "ORDER BY %2")
                                       .arg(m_ka, poradiIndexu(kalkulaceDef(), QStringLiteral("By_Tr2"))));
        std::optional<std::array<int, 4>> klic;
        Skupina s;
        qint64 n = 0;
        while (q.next()) {
            ++n;
            if (prubeh && n % 25 == 0 && !prubeh(n, celkem))
                return false;
            const int vykon = int(q.integer(1)), st = int(q.integer(2));
            if (!vyber.zajima_mne_bezny_rok(int(q.integer(0)), st, vykon))
                continue;
            const int su = int(q.integer(3)), au = int(q.integer(4));
            const std::array<int, 4> k{p.vyk == -1 ? vykon : 1000 + vzorec(vykon), p.stred == -1 ? st : kVsechnaStrediska,
                                       su, au};
            if (klic && *klic != k) {
                zapis_vetu_pro_kalkulacni_vzorec(s);
                s = {};
            }
            klic = k;
            s.p = k[0];
            s.c = k[1];
            s.r = vykon;
            s.a = su * 1000 + au;
            s.md += q.number(5);
            s.dal += q.number(6);
            s.nj1 += q.number(7);
            s.nj2 += q.number(8);
        }
        if (klic)
            zapis_vetu_pro_kalkulacni_vzorec(s);
        return true;
    }

    std::vector<int> bezVzorce() const { return {m_bez.begin(), m_bez.end()}; }

private:
    int vzorec(int vykon)
    {
        const int f = ktery_je_to_vzorec(m_hlavicky, vykon);
        if (f == 0)
            m_bez.insert(vykon);
        return f;
    }

    void zapis_vetu_pro_kalkulacni_vzorec(const Skupina &s)
    {
        if (s.nulova())
            return;
        const int f = vzorec(s.r);
        if (f == 0)
            return;
        const QString pc = framework::ZeroPad(s.p, 4) + framework::ZeroPad(s.c, 3);
        for (const Radek &r : m_radky) {
            if (r.vzorec != f)
                continue;
            const PrislusnostRadku pr = patri_na_tento_radek(f, r.text, s.a);
            if (!pr.koruny && !pr.naturalni)
                continue;
            m_zapis.bindInteger(1, f).bindText(2, r.poradi).bindInteger(3, s.c).bindInteger(4, s.p);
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
    b.tabulka = std::make_unique<db::WorkTable>(ucet, def.name, def.fields, def.indexes);
    db::Transaction t(ucet);
    Pruchody p(ucet, ka, b.tabulka->name(), v, rid, hlavicky, radky);
    for (const Pruchod &pr : pruchody)
        if (!p.nacti_data_do_kalkulacniho_vzorce(pr, prubeh)) {
            b.preruseno = true;
            return b;
        }
    t.commit();
    b.bezVzorce = p.bezVzorce();
    b.poradi = poradiIndexu(def, poradi);
    return b;
}

} // namespace ledger::costing
