/*
 * Fills the work tables behind the costing reports from the journal copy KA. Each run makes its
 * table, reads KA in the order of one of its indexes, drops the rows outside the chosen months or
 * lists and writes the rest inside one transaction, committed only when the reading was not
 * interrupted. The item run copies rows one to one, while the summary and unit runs add up
 * neighbouring rows with an equal key, so they depend on the sort order of their query. Only the
 * summary run first appends overheads and last year's costs to KA, and a guard object removes them
 * when the run ends. The result travels in a Beh, which also tells the report in which order to
 * read the table.
 */
#include "ledger/costing/costing_run.h"

#include "framework/base/lists.h"
#include "framework/base/texts.h"
#include "ledger/journal/registers.h"
#include "platform/db/definitions.h"

#include <array>
#include <optional>

namespace ledger::costing {

namespace {

const QString kKA = QStringLiteral("KA");

// The callback is asked only at every 25th row, which keeps its cost low. With 60 rows it is
// called at 25 and 50, so a cancel takes effect at the next multiple of 25 and the last position
// need not be reported. Without a callback the run always goes on.
bool pokracuj(const PrubehCteni &prubeh, qint64 pozice, qint64 celkem)
{
    return !prubeh || pozice % 25 != 0 || prubeh(pozice, celkem);
}

QString chybi(const QString &soubor, const QString &proto)
{
    return QStringLiteral("Nebyl nalezen soubor \"") + soubor + QStringLiteral("\",\r\nproto nelze zpracovat sestavu podle ")
        + proto + QLatin1Char('.');
}

// Four sums of one group, kept wider than the stored doubles.
struct Soucty {
    long double md = 0, dal = 0, nj1 = 0, nj2 = 0;
    // All four sums must be zero: a group with 100 on both the debit and the credit side still has
    // a turnover and is kept.
    bool nulove() const { return md == 0 && dal == 0 && nj1 == 0 && nj2 == 0; }
};

// Consecutive rows with one key are summed; a group is handed on when the key changes and at the end.
template <class Klic, class Zapis>
class Akumulator {
public:
    // The writer is called from within pridej and konec, so whatever it refers to must outlive the
    // accumulator.
    explicit Akumulator(Zapis zapis) : m_zapis(std::move(zapis)) {}
    void pridej(const Klic &k, double md, double dal, double nj1, double nj2)
    {
        // The key is compared only with that of the previous row. The input must therefore be
        // sorted so that equal keys are neighbours; keys A, B, A would give two separate groups
        // for A.
        if (m_klic && *m_klic != k)
            uzavri();
        m_klic = k;
        m_s.md += md;
        m_s.dal += dal;
        m_s.nj1 += nj1;
        m_s.nj2 += nj2;
    }
    // Must be called after the last row, since no further key change comes to hand on the last
    // group. It does nothing when no row was added, and clearing the key makes a second call
    // harmless.
    void konec() { if (m_klic) uzavri(); m_klic.reset(); }

private:
    void uzavri()
    {
        // A group whose sums are all zero is dropped, so it leaves no line in the work table.
        if (!m_s.nulove())
            m_zapis(*m_klic, m_s);
        m_s = {};
    }
    Zapis m_zapis;
    std::optional<Klic> m_klic;
    Soucty m_s;
};

} // namespace

// Each edit is trimmed and checked on its own. An empty one keeps its default, so "3" and "" give
// the months 3 to 12, while "0", "13" or "x" end in the message for that edit.
io::Result<std::pair<int, int>> mesice(const QString &od, const QString &do_)
{
    int m[2] = {1, 12};
    const QString texty[2] = {od.trimmed(), do_.trimmed()};
    const char *nazvy[2] = {"od", "do"};
    for (int i = 0; i < 2; ++i) {
        if (texty[i].isEmpty())
            continue;
        bool ok = false;
        const int c = texty[i].toInt(&ok);
        if (!ok || c < 1 || c > 12)
            return io::Result<std::pair<int, int>>::failure(QStringLiteral("Měsíc %1 musí být celé číslo 1 až 12.")
                                                                 .arg(QString::fromLatin1(nazvy[i])));
        m[i] = c;
    }
    return std::pair{m[0], m[1]};
}

// Character 8 is Backspace and must pass, or the text could not be corrected. With "1-" and the
// caret at 2 a "," is refused because "-" stands before it; with "12" and the caret at 2 it
// passes.
void filtr_strediska(QChar &key, const QString &text, int kurzor)
{
    if (key == QChar(8) || key.isDigit())
        return;
    const auto oddelovac = [](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('-'); };
    if (!oddelovac(key) || text.isEmpty() || (kurzor > 0 && kurzor <= text.size() && oddelovac(text.at(kurzor - 1))))
        key = QChar();
}

// The caches hold one answer per number, for performances 0 to 1000 and centres 0 to 100, where -1
// means not looked up yet. The lists are copied here and do not change later, so the answers stay
// valid for the life of the object.
Vyber::Vyber(const VolbyKalkulace &v)
    : m_od(v.od), m_do(v.do_), m_vykony(v.vykony.trimmed()), m_strediska(v.strediska.trimmed()),
      m_cacheV(1001, -1), m_cacheS(101, -1)
{
}

// Parsing the list for each row of KA would repeat the same work, so the first answer for a number
// is kept. Numbers outside the cache are looked up each time. A cache must always be passed with
// the same list, because its entries are keyed by the number alone.
bool Vyber::vSeznamu(const std::vector<signed char> &cache, const QString &seznam, int cislo) const
{
    if (cislo < 0 || cislo >= int(cache.size()))
        return framework::je_v_seznamu(cislo, seznam);
    // Casting const away is allowed here because both caches are mutable members; the call
    // therefore writes to the object although it is const.
    auto &c = const_cast<std::vector<signed char> &>(cache)[size_t(cislo)];
    if (c < 0)
        c = framework::je_v_seznamu(cislo, seznam) ? 1 : 0;
    return c == 1;
}

// An empty list restricts nothing. No month is tested, as the records of Min_rok are read without
// one.
bool Vyber::zajima_mne_minuly_rok(int st, int vykon) const
{
    if (!m_strediska.isEmpty() && !vSeznamu(m_cacheS, m_strediska, st))
        return false;
    return m_vykony.isEmpty() || vSeznamu(m_cacheV, m_vykony, vykon);
}

bool Vyber::zajima_mne_bezny_rok(int mesic, int st, int vykon) const
{
    return mesic >= m_od && mesic <= m_do && zajima_mne_minuly_rok(st, vykon);
}

// Remembers the highest counter before anything is appended, so the object must be created before
// the first insert. If it is 500, rows 501 and up are the added ones; for an empty KA it is 0 and
// everything added later goes.
PridaneRadky::PridaneRadky(db::Database &ucet, const QString &ka) : m_ucet(ucet), m_ka(ka)
{
    m_posledni = ucet.scalar(QStringLiteral("SELECT COALESCE(MAX(Pocitadlo), 0) FROM %1").arg(ka)).toLongLong();
}

PridaneRadky::~PridaneRadky()
{
    try {
        m_ucet.exec(QStringLiteral("DELETE FROM %1 WHERE Pocitadlo > :p").arg(m_ka), {{QStringLiteral(":p"), m_posledni}});
    } catch (...) {
        // A destructor must not throw; the work table goes with the window anyway.
    }
}

namespace {

struct PridavanyRadek {
    int mesic, su, au, st, vykon;
    double md, dal;
};

// Keeps one INSERT prepared and binds it anew for each row. The columns not named in it, such as
// Nj1 and Nj2, get no value from here.
class PripojDoKA {
public:
    PripojDoKA(db::Database &ucet, const QString &ka)
        : m_q(ucet.query(QStringLiteral("INSERT INTO %1 (Mesic_zuctovani, Su, Au, St, Vykon, Kcs_MD, Kcs_Dal) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)").arg(ka)))
    {
    }
    void pripoj(const PridavanyRadek &r)
    {
        m_q.bindInteger(1, r.mesic).bindInteger(2, r.su).bindInteger(3, r.au).bindInteger(4, r.st);
        m_q.bindInteger(5, r.vykon).bindNumber(6, r.md).bindNumber(7, r.dal);
        m_q.exec();
    }

private:
    db::Query m_q;
};

} // namespace

// The amounts in Rezie are treated as running states, so a range is the difference of two of them.
// For months 3 to 5 the rows of month 2 are added with reversed sign under month 3 and those of
// month 5 unchanged under month 5. Their sum is the overhead of the range, and both months lie
// within it, so the summary passes pick them up. The restriction lists are not applied here but
// later, by those passes.
bool pridej_udaje_o_reziich(db::Database &ucet, const QString &ka, int od, int do_, const PrubehCteni &prubeh)
{
    if (!ucet.tableExists(QStringLiteral("Rezie")))
        return true;
    const qint64 celkem = ucet.rowCount(QStringLiteral("Rezie"));
    db::Transaction t(ucet);
    PripojDoKA ka_(ucet, ka);
    db::Query q = ucet.query(QStringLiteral("SELECT Mesic, U1, U2, U3, U4, Kcs_MD, Kcs_Dal FROM Rezie ORDER BY Pocitadlo"));
    qint64 n = 0;
    while (q.next()) {
        if (!pokracuj(prubeh, ++n, celkem))
            return false; // the rows go with PridaneRadky
        const int m = int(q.integer(0));
        const int su = int(q.integer(1)), au = int(q.integer(2)), st = int(q.integer(3)), vykon = int(q.integer(4));
        const double md = q.number(5), dal = q.number(6);
        if (m == od - 1)
            ka_.pripoj({od, su, au, st, vykon, -md, -dal});
        if (m == do_)
            ka_.pripoj({do_, su, au, st, vykon, md, dal});
    }
    t.commit();
    return true;
}

// Min_rok must exist when this is called; chybiMinulyRok is the test for it.
bool pridej_udaje_minuleho_roku(db::Database &ucet, const QString &ka, const VolbyKalkulace &v, const PrubehCteni &prubeh)
{
    const qint64 celkem = ucet.rowCount(QStringLiteral("Min_rok"));
    const Vyber vyber(v);
    db::Transaction t(ucet);
    PripojDoKA ka_(ucet, ka);
    db::Query q = ucet.query(QStringLiteral("SELECT U1, U2, U3, U4, Kcs_Md, Kcs_Dal FROM Min_rok ORDER BY Pocitadlo"));
    qint64 n = 0;
    while (q.next()) {
        if (!pokracuj(prubeh, ++n, celkem))
            return false;
        const int st = int(q.integer(2)), vykon = int(q.integer(3));
        // The records are put under month od because the summary passes read only od to do_, and
        // any other month could fall outside.
        if (vyber.zajima_mne_minuly_rok(st, vykon))
            ka_.pripoj({v.od, int(q.integer(0)), int(q.integer(1)), st, vykon, q.number(4), q.number(5)});
    }
    t.commit();
    return true;
}

QString chybiMinulyRok(db::Database &ucet, const VolbyKalkulace &v)
{
    if (!v.minulyRok || ucet.tableExists(QStringLiteral("Min_rok")))
        return {};
    return QStringLiteral("Data minulého roku nelze do zpracování zařadit,\r\nprotože nebyl nalezen soubor \"MIN_ROK.DB\"");
}

// An empty text means the table is there, otherwise the text is the message to show.
QString chybiVzorce(db::Database &ucet)
{
    return ucet.tableExists(QStringLiteral("VZOREC")) ? QString()
                                                     : chybi(QStringLiteral("VZOREC.DB"), QStringLiteral("kalkulačních vzorců"));
}

QString chybiJednotky(db::Database &ucet)
{
    return ucet.tableExists(QStringLiteral("Kalk_jed"))
        ? QString()
        : chybi(QStringLiteral("KALK_JED.DB"), QStringLiteral("kalkulačních jednotek"));
}

// Needs a work table, so it must not be called on a run that stopped before making one. An empty
// poradi means the order in which the rows were written.
QString Beh::sql() const
{
    return QStringLiteral("SELECT * FROM %1 ORDER BY %2")
        .arg(tabulka->name(), poradi.isEmpty() ? QStringLiteral("Pocitadlo") : poradi);
}

// An index name the layout does not know gives the order by Pocitadlo instead of an error.
QString poradiIndexu(const db::TableDef &def, const QString &index)
{
    const db::IndexDef *i = def.index(index);
    return i ? i->fields.join(QStringLiteral(", ")) : QStringLiteral("Pocitadlo");
}

db::TableDef polozkovyKPDef()
{
    using namespace db;
    return {QStringLiteral("KP"),
            {autoinc("Pocitadlo"), smallint("Mesic_zuctovani"), date("Datum_zuctovani"), integer("Polozka"),
             smallint("Davka"), integer("Doklad"), smallint("Su"), smallint("Au"), smallint("St"), smallint("Vykon"),
             amount("Kcs_MD"), amount("Kcs_Dal"), alpha("Text", 30), amount("Nj1"), amount("Nj2"), alpha("Puvod", 21)},
            {index1()}};
}

// The two secondary indexes differ in whether the performance or the centre leads. Total rows
// carry 1000 or 100 in those columns and so sort behind performances below 1000 and centres below
// 100.
db::TableDef sumarniKSDef()
{
    using namespace db;
    return {QStringLiteral("KS"),
            {autoinc("Pocitadlo"), smallint("Vykon"), smallint("St"), smallint("Su"), smallint("Au"), amount("Kcs_MD"),
             amount("Kcs_Dal"), amount("Nj1"), amount("Nj2"), integer("Vykon_St"), alpha("Indikace_pro_SU", 10)},
            {index1(), index("By_Tr1", "Vykon;St;Su;Au;Pocitadlo"), index("By_Tr2", "St;Vykon;Su;Au;Pocitadlo")}};
}

db::TableDef jednotkyKJDef()
{
    using namespace db;
    return {QStringLiteral("KJ"),
            {autoinc("Pocitadlo"), integer("Jednotka"), smallint("Su"), smallint("Au"), amount("Kcs_MD"),
             amount("Kcs_Dal"), amount("Nj1"), amount("Nj2"), alpha("Indikace_pro_SU", 9)},
            {index1(), index("By_Tr1", "Jednotka;Su;Au;Pocitadlo")}};
}

namespace {

std::unique_ptr<db::WorkTable> zaloz(db::Database &ucet, const db::TableDef &def)
{
    return std::make_unique<db::WorkTable>(ucet, def.name, def.fields, def.indexes);
}

} // namespace

// Only the primary index is made, so the inserts of the fill have no secondary ones to maintain.
// pridejIndexy takes the others from the same layout.
std::unique_ptr<db::WorkTable> zalozBezIndexu(db::Database &ucet, const db::TableDef &def)
{
    std::vector<db::IndexDef> primarni;
    for (const db::IndexDef &i : def.indexes)
        if (i.primary)
            primarni.push_back(i);
    return std::make_unique<db::WorkTable>(ucet, def.name, def.fields, primarni);
}

void pridejIndexy(db::Database &ucet, const db::WorkTable &tabulka, const db::TableDef &def)
{
    for (const db::IndexDef &i : def.indexes)
        if (!i.primary)
            ucet.addIndex(tabulka.name(), i);
}

namespace {

} // namespace

// Copies the selected rows of KA without summing them. An interrupted run returns with its table
// present but preruseno set and the inserts not committed.
Beh zpracuj_polozkove(db::Database &ucet, const QString &ka, const VolbyKalkulace &v, const PrubehCteni &prubeh)
{
    Beh b;
    b.tabulka = zaloz(ucet, polozkovyKPDef());
    // One column list serves both the SELECT and the INSERT, which is why column i can be bound to
    // parameter i + 1 below. A change here must keep the month, St and Vykon at positions 0, 7 and
    // 8 and match the count of 15.
    const QString pole = QStringLiteral("Mesic_zuctovani, Datum_zuctovani, Polozka, Davka, Doklad, Su, Au, St, Vykon, "
                                        "Kcs_MD, Kcs_Dal, Text, Nj1, Nj2, Puvod");
    const qint64 celkem = ucet.rowCount(ka);
    const Vyber vyber(v);
    db::Transaction t(ucet);
    db::Query zapis = ucet.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                     .arg(b.tabulka->name(), pole));
    // The rows are inserted in this order and poradi stays empty, so the report, reading by
    // Pocitadlo, gets them in the same order.
    db::Query q = ucet.query(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(pole, ka, poradiIndexu(kalkulaceDef(), QStringLiteral("By_Tr1"))));
    qint64 n = 0;
    while (q.next()) {
        if (!pokracuj(prubeh, ++n, celkem)) {
            b.preruseno = true;
            return b;
        }
        if (!vyber.zajima_mne_bezny_rok(int(q.integer(0)), int(q.integer(7)), int(q.integer(8))))
            continue;
        for (int i = 0; i < 15; ++i)
            zapis.bind(i + 1, q.value(i));
        zapis.exec();
    }
    t.commit();
    return b;
}

namespace {

// One pass of the summary: the performance and centre given, or -1 for the row's own.
void Nacti_sumarni_data(db::Database &ucet, const QString &ka, db::Query &zapis, const VolbyKalkulace &v,
                        int indexVykonu, int indexStrediska, int n, const PrubehCteni &prubeh, bool &preruseno)
{
    // Each pass has its own index of KA, with a second set numbered 10 higher for totals by
    // synthetic account only: pass 2 uses By_Tr2 or By_Tr12. The chosen index must bring rows with
    // an equal group key together, or the accumulator splits the groups.
    const QString index = QStringLiteral("By_Tr%1").arg(v.jenSu ? n + 10 : n);
    const Vyber vyber(v);
    // This counts all of KA, while the query returns only the chosen months, so the reported
    // position can end below the total.
    const qint64 celkem = ucet.rowCount(ka);
    using Klic = std::array<int, 4>;
    auto zapis_sumarni_vetu = [&](const Klic &k, const Soucty &s) {
        zapis.bindInteger(1, k[0]).bindInteger(2, k[1]).bindInteger(3, k[2]).bindInteger(4, k[3]);
        zapis.bindNumber(5, double(s.md)).bindNumber(6, double(s.dal)).bindNumber(7, double(s.nj1));
        // Joins performance and centre into one number: 12 and 5 give 12005, the grand total
        // 1000100.
        zapis.bindNumber(8, double(s.nj2)).bindInteger(9, qint64(k[0]) * 1000 + k[1]);
        // The widths 4, 3 and 3 fill the ten characters of the column; performance 12, centre 5
        // and account 501 give "0012005501". Four places are needed for the performance because
        // its total code is 1000.
        zapis.bindText(10, framework::ZeroPad(k[0], 4) + framework::ZeroPad(k[1], 3) + framework::ZeroPad(k[2], 3));
        zapis.exec();
    };
    Akumulator<Klic, decltype(zapis_sumarni_vetu)> akumulator(zapis_sumarni_vetu);
    db::Query q = ucet.query(QStringLiteral("SELECT Mesic_zuctovani, Vykon, St, Su, Au, Kcs_MD, Kcs_Dal, Nj1, Nj2 FROM %1 "
                                            "WHERE Mesic_zuctovani BETWEEN ? AND ? ORDER BY %2")
                                 .arg(ka, poradiIndexu(kalkulaceDef(), index)));
    q.bindInteger(1, v.od).bindInteger(2, v.do_);
    qint64 i = 0;
    while (q.next()) {
        if (!pokracuj(prubeh, ++i, celkem)) {
            preruseno = true;
            return;
        }
        const int vykon = int(q.integer(1)), st = int(q.integer(2));
        // The selection looks at the row's own performance and centre, before the key below
        // replaces them with total codes. Totals thus contain selected rows only.
        if (!vyber.zajima_mne_bezny_rok(int(q.integer(0)), st, vykon))
            continue;
        // A fixed code in place of the row's own number merges the rows across all performances or
        // centres. With jenSu the analytical account becomes 0, so 501/1 and 501/2 fall into one
        // group 501/0.
        const Klic k{indexVykonu != -1 ? indexVykonu : vykon, indexStrediska != -1 ? indexStrediska : st,
                     int(q.integer(3)), v.jenSu ? 0 : int(q.integer(4))};
        akumulator.pridej(k, q.number(5), q.number(6), q.number(7), q.number(8));
    }
    akumulator.konec();
}

} // namespace

namespace {

// (performance, centre, KA index) of each summary pass.
std::vector<std::array<int, 3>> sumarniPruchody(const VolbyKalkulace &v)
{
    // A value of -1 keeps the row's own number, while V and S stand for all performances and all
    // centres. With both kept separate, the passes {-1, -1, 2}, {-1, S, 4} and {V, S, 6} give each
    // pair, each performance over all centres, and the grand total. Every choice ends with the
    // grand total.
    const int V = kVsechnyVykony, S = kVsechnaStrediska;
    if (v.vykonySamostatne && v.strediskaSamostatne)
        return v.vykonStredisko ? std::vector<std::array<int, 3>>{{-1, -1, 2}, {-1, S, 4}, {V, S, 6}}
                                : std::vector<std::array<int, 3>>{{-1, -1, 3}, {V, -1, 5}, {V, S, 6}};
    if (v.vykonySamostatne)
        return {{-1, S, 4}, {V, S, 6}};
    if (v.strediskaSamostatne)
        return {{V, -1, 5}, {V, S, 6}};
    return {{V, S, 6}};
}

} // namespace

Beh zpracuj_sumarni(db::Database &ucet, const QString &ka, const VolbyKalkulace &v, const PrubehCteni &prubeh)
{
    Beh b;
    // Must stand before the two additions, as it notes where the journal copy ends. Its destructor
    // runs at each return below, after the passes have read the added rows.
    PridaneRadky pridane(ucet, ka);
    b.preruseno = !pridej_udaje_o_reziich(ucet, ka, v.od, v.do_, prubeh);
    if (!b.preruseno && v.minulyRok)
        b.preruseno = !pridej_udaje_minuleho_roku(ucet, ka, v, prubeh);
    // Stopped this early, the result has no work table, so the caller must look at preruseno
    // before using it.
    if (b.preruseno)
        return b;
    b.tabulka = zalozBezIndexu(ucet, sumarniKSDef());
    {
        db::Transaction t(ucet);
        db::Query zapis = ucet.query(QStringLiteral("INSERT INTO %1 (Vykon, St, Su, Au, Kcs_MD, Kcs_Dal, Nj1, Nj2, Vykon_St, "
                                                    "Indikace_pro_SU) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                         .arg(b.tabulka->name()));
        for (const auto &[vyk, st, n] : sumarniPruchody(v)) {
            Nacti_sumarni_data(ucet, ka, zapis, v, vyk, st, n, prubeh, b.preruseno);
            if (b.preruseno)
                return b;
        }
        t.commit();
    }
    // Centre-first order is needed only when the passes made centre subtotals instead of
    // performance subtotals; it then places each subtotal behind the performances of its centre.
    const bool podleStredisek = v.vykonySamostatne && v.strediskaSamostatne && !v.vykonStredisko;
    b.poradi = poradiIndexu(sumarniKSDef(), podleStredisek ? QStringLiteral("By_Tr2") : QStringLiteral("By_Tr1"));
    return b;
}

// Sums by calculation unit and account. Only the months restrict the rows: the lists of
// performances and centres are not applied, and neither overheads nor last year's costs are added.
Beh zpracuj_jednotky(db::Database &ucet, const QString &ka, const VolbyKalkulace &v, const PrubehCteni &prubeh)
{
    Beh b;
    b.tabulka = zalozBezIndexu(ucet, jednotkyKJDef());
    const qint64 celkem = ucet.rowCount(ka);
    db::Transaction t(ucet);
    db::Query zapis = ucet.query(QStringLiteral("INSERT INTO %1 (Jednotka, Su, Au, Kcs_MD, Kcs_Dal, Nj1, Nj2, Indikace_pro_SU) "
                                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                                     .arg(b.tabulka->name()));
    using Klic = std::array<qint64, 3>;
    auto zapis_sumarni_vetu_kal_jed = [&](const Klic &k, const Soucty &s) {
        zapis.bindInteger(1, k[0]).bindInteger(2, k[1]).bindInteger(3, k[2]);
        zapis.bindNumber(4, double(s.md)).bindNumber(5, double(s.dal)).bindNumber(6, double(s.nj1));
        zapis.bindNumber(7, double(s.nj2));
        // Six places for the unit and three for the account fill the nine characters of the
        // column: unit 42 and account 501 give "000042501".
        zapis.bindText(8, framework::ZeroPad(int(k[0]), 6) + framework::ZeroPad(int(k[1]), 3));
        zapis.exec();
    };
    Akumulator<Klic, decltype(zapis_sumarni_vetu_kal_jed)> akumulator(zapis_sumarni_vetu_kal_jed);
    // Reading by By_Tr17 must bring the rows of one unit and account together for the accumulator.
    db::Query q = ucet.query(QStringLiteral("SELECT Mesic_zuctovani, Kalk_jed, Su, Au, Kcs_MD, Kcs_Dal, Nj1, Nj2 FROM %1 "
                                            "ORDER BY %2")
                                 .arg(ka, poradiIndexu(kalkulaceDef(), QStringLiteral("By_Tr17"))));
    qint64 i = 0;
    while (q.next()) {
        if (!pokracuj(prubeh, ++i, celkem)) {
            b.preruseno = true;
            return b;
        }
        const int mesic = int(q.integer(0));
        // Months are tested here rather than in the query, so the position counts all rows of KA.
        // A skipped row does not end the current group, since the accumulator never sees it.
        if (mesic < v.od || mesic > v.do_)
            continue;
        akumulator.pridej({q.integer(1), q.integer(2), q.integer(3)}, q.number(4), q.number(5), q.number(6), q.number(7));
    }
    akumulator.konec();
    t.commit();
    pridejIndexy(ucet, *b.tabulka, jednotkyKJDef());
    return b;
}

QString titulekRok(int rok)
{
    return QStringLiteral("Rok: %1").arg(rok);
}

// A single month is printed once: 3 to 3 gives "3", 3 to 5 gives "3 - 5", each followed by the
// year.
QString obdobi(const VolbyKalkulace &v, int rok, bool sVolbouRoku)
{
    QString t = QStringLiteral("za  období %1").arg(v.od);
    if (v.od != v.do_)
        t += QStringLiteral(" - %1").arg(v.do_);
    t += QStringLiteral(" / %1").arg(rok);
    if (sVolbouRoku)
        t += v.minulyRok ? QStringLiteral("   (včetně min.roku)") : QStringLiteral("   (jen běžný rok)");
    return t;
}

QString zobraz_filtr(const VolbyKalkulace &v)
{
    QString t = QStringLiteral("Omezení: ");
    t += v.vykony.trimmed().isEmpty() ? QStringLiteral("Všechny výkony") : QStringLiteral("Výkon=") + v.vykony;
    t += v.strediska.trimmed().isEmpty() ? QStringLiteral(", všechna střediska") : QStringLiteral(", středisko=") + v.strediska;
    return t;
}

} // namespace ledger::costing
