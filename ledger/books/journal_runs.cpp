#include "ledger/books/journal_runs.h"

#include "ledger/books/account_sides.h"

#include "ledger/journal/journal.h"
#include "platform/db/fields.h"

#include <algorithm>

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

} // namespace

db::TableDef hlavniKnihaDef()
{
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
    const db::Binder<UcetniZaznam> radek(uctovano(), vloz, {QStringLiteral("Datum_Zuctovani")});
    db::Query denik = ucet.query(
        QStringLiteral("SELECT Pocitadlo, Mesic_zuctovani, Rok_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, "
                       "Vykon, Kcs_MD, Kcs_Dal, Text, Dod_odb, Cfa, Nj1, Nj2, Puvod FROM %1 "
                       "ORDER BY Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo")
            .arg(tabulkaUctovano()));
    const db::Reader<UcetniZaznam> cti(uctovano(), denik);

    long double pocMd = 0, pocDal = 0;
    bool mameUcet = false;
    int su = 0, au = 0;
    auto pocatecniStav = [&] {
        if (pocMd == 0 && pocDal == 0)
            return;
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
        if (per < obdobi.prvni()) {
            pocMd += z.Kcs_MD;
            pocDal += z.Kcs_Dal;
            continue;
        }
        radek.bind(z);
        vloz.bind(polozka, z.Pocitadlo);
        vloz.bind(datumText, z.Datum_Zuctovani.isValid() ? z.Datum_Zuctovani.toString(QStringLiteral("d.M.yyyy"))
                                                          : QString());
        vloz.exec();
    }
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
        return std::tie(su, au, st, rok, mesic) < std::tie(o.su, o.au, o.st, o.rok, o.mesic);
    }
};

struct Soucet {
    long double md = 0, dal = 0;
};

// Open addressing over packed keys: the node map's cache misses were a third of the run.
class SouctyUctu {
public:
    SouctyUctu() { m_sloty.assign(1 << 16, -1); }

    Soucet &operator[](const Klic &k)
    {
        const quint64 a = quint64(quint32(k.su)) << 32 | quint32(k.au);
        const quint64 b = quint64(quint32(k.st)) << 32 | quint32(k.rok * 100 + k.mesic);
        size_t i = rozptyl(a, b) & (m_sloty.size() - 1);
        while (m_sloty[i] >= 0) {
            Polozka &p = m_polozky[size_t(m_sloty[i])];
            if (p.a == a && p.b == b && p.klic == k)
                return p.soucet;
            i = (i + 1) & (m_sloty.size() - 1);
        }
        m_sloty[i] = int(m_polozky.size());
        m_polozky.push_back({a, b, k, {}});
        if (m_polozky.size() * 2 > m_sloty.size())
            zvetsi();
        return m_polozky.back().soucet;
    }

    struct Polozka {
        quint64 a, b;
        Klic klic;
        Soucet soucet;
    };
    std::vector<Polozka> &polozky() { return m_polozky; }

private:
    static size_t rozptyl(quint64 a, quint64 b)
    {
        quint64 h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        return size_t(h ^ (h >> 31));
    }
    void zvetsi()
    {
        m_sloty.assign(m_sloty.size() * 2, -1);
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

} // namespace

std::optional<std::vector<RadekPredvahy>> sectiDenik(db::Database &ucet, const Prubeh &prubeh)
{
    SouctyUctu soucty;
    db::Query denik = ucet.query(
        QStringLiteral("SELECT Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Kcs_MD, Kcs_Dal FROM %1")
            .arg(tabulkaUctovano()));
    const int su = denik.column(QStringLiteral("Su")), au = denik.column(QStringLiteral("Au")),
              st = denik.column(QStringLiteral("St")), rok = denik.column(QStringLiteral("Rok_zuctovani")),
              mesic = denik.column(QStringLiteral("Mesic_zuctovani")), md = denik.column(QStringLiteral("Kcs_MD")),
              dal = denik.column(QStringLiteral("Kcs_Dal"));
    Krokovani krok(prubeh, pocetRadku(ucet));
    while (denik.next()) {
        if (!krok.dalsi())
            return std::nullopt;
        Soucet &s = soucty[Klic{denik.value(su).toInt(), denik.value(au).toInt(), denik.value(st).toInt(),
                                denik.value(rok).toInt(), denik.value(mesic).toInt()}];
        s.md += denik.value(md).toDouble();
        s.dal += denik.value(dal).toDouble();
    }
    auto &serazene = soucty.polozky();
    std::sort(serazene.begin(), serazene.end(), [](const auto &a, const auto &b) { return a.klic < b.klic; });
    std::vector<RadekPredvahy> radky;
    radky.reserve(serazene.size());
    for (const auto &p : serazene)
        radky.push_back({p.klic.rok, p.klic.mesic, p.klic.su, p.klic.au, p.klic.st, double(p.soucet.md),
                         double(p.soucet.dal), {}});
    return radky;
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
    const auto radky = sectiDenik(ucet, prubeh);
    if (!radky)
        return nullptr;
    db::Transaction tx(ucet);
    db::Query vloz = vkladaniPredvahy(ucet, tabulka->name());
    for (const RadekPredvahy &r : *radky)
        vlozRadek(vloz, r);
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
            pocatecniStav();
            rAuAkt = rAu;
        }
        if (per < obdobi.prvni()) {
            pocMd += z.Kcs_MD;
            pocDal += z.Kcs_Dal;
            continue;
        }
        radek.bind(z);
        vloz.bind(polozka, z.Pocitadlo);
        vloz.exec();
    }
    pocatecniStav();
    tx.commit();
    return tabulka;
}

} // namespace ledger::books
