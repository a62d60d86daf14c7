/*
 * Turns the typed bounds of the journal filter into numbers, tests journal rows against them and
 * copies the accepted rows into a work table. nastav_meze yields the MezeFiltru that both Chci_ho
 * and omezeni read, so the row test and the restriction text rest on the same bounds.
 * zpracuj_podklady drives a run: it creates the table from filtrovane, reads the journal through
 * its own query, asks Chci_ho about each row, inserts the accepted ones and adds the sort indexes
 * last. A bound left at its default is still applied as a range; it is only omitted from the text.
 */
#include "ledger/browse/journal_filter.h"

#include "framework/base/numbers.h"
#include "platform/db/definitions.h"

#include <algorithm>
#include <cmath>

namespace ledger {

namespace {

// Slack for real-valued columns, where the stored binary value may differ slightly from the typed
// decimal. Chci_ho also treats a Kcs_MD or Kcs_Dal below it in magnitude as zero.
constexpr double kTolerance = 0.001;

// One default range. nastav_meze falls back to it and omezeni recognises an unrestricted criterion
// by equality with it, so changing an entry affects both the selection and the text.
struct Vychozi {
    double od, do_;
};

// Defaults of the bounds in the order of Kriterium.
constexpr std::array<Vychozi, kKriterii> kVychozi = {{
    {1, 12},
    {0, 999999999},
    {0, 99999999},
    {0, 99999999},
    {0, 999999},
    {0, 99},
    {0, 999},
    {-999999999999.99, 999999999999.99},
    {-999999999999.999, 999999999999.999},
    {-999999999999.999, 999999999999.999},
    {0, 999999999999},
    {0, 999999},
    {0, 99999},
}};

// Decides how a typed bound is parsed, not how it is compared: Cfa is read as a whole number here,
// yet Chci_ho compares it with the tolerance.
bool desetinne(Kriterium k)
{
    return k == Kriterium::Castka || k == Kriterium::Nj1 || k == Kriterium::Nj2;
}

// Gives no value for text that does not parse, and the caller then takes the default. With
// desetinna false an empty box and "12,5" both end that way, since toLongLong accepts neither.
std::optional<double> mez(const QString &text, bool desetinna)
{
    if (desetinna)
        return desetinne_cislo(text);
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<double>(double(n)) : std::nullopt;
}

// Within 0.001 of either bound, or strictly between them.
bool souhlasi_udaj(double hodnota, double od, double do_)
{
    // With both bounds at 100.10 a stored 100.1004 matches by the first test, while 100.102 fails
    // all three. If od is above do_, only the surroundings of the two bounds match.
    return std::fabs(hodnota - od) <= kTolerance || std::fabs(hodnota - do_) <= kTolerance
           || (hodnota > od && hodnota < do_);
}

// Exact comparison for whole-number fields, both bounds included. If od is above do_, no value
// passes.
bool mezi(double hodnota, double od, double do_)
{
    return hodnota >= od && hodnota <= do_;
}

// Splits the combined account back into SU and AU, each padded to three digits: 221005 gives 221
// and 5, shown as "221/005".
QString ucetText(double ucet)
{
    const qint64 n = qint64(ucet);
    return QStringLiteral("%1/%2").arg(n / 1000, 3, 10, QLatin1Char('0')).arg(n % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

QString proste_cislo(double v)
{
    QString s = QString::number(v, 'f', 6);
    // Zeros are cut only while a decimal point remains, so the zeros of a whole number survive:
    // 12340 goes from "12340.000000" to "12340." and stops at "12340".
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    // A tiny negative value such as -0.0000001 rounds to "-0.000000" and is cut to "-0" by the
    // loop, so the sign is removed here.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

MezeFiltru nastav_meze(const ZadaniFiltru &z)
{
    MezeFiltru m;
    for (std::size_t i = 0; i < kKriterii; ++i) {
        const Kriterium k = Kriterium(i);
        // The account is put together from two boxes per bound, so it is skipped here and filled
        // in after the loop.
        if (k == Kriterium::Ucet)
            continue;
        m.od[i] = mez(z.od[i], desetinne(k)).value_or(kVychozi[i].od);
        m.do_[i] = mez(z.do_[i], desetinne(k)).value_or(kVychozi[i].do_);
    }
    // SU and AU each take their own default.
    const std::size_t u = ix(Kriterium::Ucet);
    // SU 221 in both bounds with both AU boxes empty gives 221000 to 221999, the whole of account
    // 221. With all four boxes empty the result is 0 to 999999, equal to the table's default,
    // which keeps the account out of the restriction text.
    m.od[u] = mez(z.od[u], false).value_or(0) * 1000 + mez(z.auOd, false).value_or(0);
    m.do_[u] = mez(z.do_[u], false).value_or(999) * 1000 + mez(z.auDo, false).value_or(999);
    m.text = z.text;
    // A text of blanks alone leaves textVelkym empty, which switches the text test off. Otherwise
    // the text is passed on untrimmed, so the trimming serves only this check.
    if (!z.text.trimmed().isEmpty())
        m.textVelkym = db::upperCzech(z.text);
    m.strana = z.strana;
    m.stavK11 = z.stavK11;
    return m;
}

// Applies the tests one after another and rejects at the first that fails. The bounds must come
// from nastav_meze: in a default-constructed MezeFiltru they are all zero and would reject nearly
// everything.
bool Chci_ho(const MezeFiltru &m, const UcetniZaznam &z, int otevrenyRok)
{
    // A current row belongs to the open year and has a non-zero month. The others, with month 0 or
    // another year, pass only when stavK11 is set.
    const bool bezny = z.Rok_zuctovani == otevrenyRok && z.Mesic_zuctovani != 0;
    if (!bezny && !m.stavK11)
        return false;
    // A row is dropped only when the amount on the wanted side is zero, so one that carries
    // amounts on both sides passes under either choice.
    if (m.strana == StranaUctu::JenMd && std::fabs(z.Kcs_MD) < kTolerance)
        return false;
    if (m.strana == StranaUctu::JenDal && std::fabs(z.Kcs_Dal) < kTolerance)
        return false;
    if (!m.textVelkym.isEmpty() && !db::upperCzech(z.Text).contains(m.textVelkym))
        return false;
    // v compares whole numbers exactly and t compares real values with the tolerance. Both pick
    // the bounds by criterion, so a new criterion needs its entry in the enum, in kVychozi and in
    // the tests below.
    auto v = [&](Kriterium k, double hodnota) { return mezi(hodnota, m.od[ix(k)], m.do_[ix(k)]); };
    auto t = [&](Kriterium k, double hodnota) { return souhlasi_udaj(hodnota, m.od[ix(k)], m.do_[ix(k)]); };
    // The month bounds apply to current rows only. The default 1 to 12 would otherwise reject the
    // month 0 rows that stavK11 has just let in.
    if (bezny && !v(Kriterium::Mesic, z.Mesic_zuctovani))
        return false;
    return v(Kriterium::Doklad, z.Doklad) && v(Kriterium::Davka, z.Davka) && v(Kriterium::Polozka, double(z.Pocitadlo))
           && v(Kriterium::Ucet, z.Su * 1000.0 + z.Au) && v(Kriterium::Stredisko, z.St) && v(Kriterium::Vykon, z.Vykon)
           && v(Kriterium::Kalk, z.Kalk_jed) && t(Kriterium::Castka, z.Kcs) && t(Kriterium::Nj1, z.Nj1)
           && t(Kriterium::Nj2, z.Nj2) && t(Kriterium::Cfa, z.Cfa) && v(Kriterium::DodOdb, z.Dod_odb);
}

QString titulek_vyberu(bool stavK11)
{
    return stavK11 ? QStringLiteral("VÝBĚR  Z  POLOŽEK  (běžný  rok  +  stav k 1.1.)")
                   : QStringLiteral("VÝBĚR  Z  POLOŽEK  (běžný  rok)");
}

QString omezeni(const MezeFiltru &m)
{
    struct Cast {
        Kriterium k;
        const char *popis;
    };
    // This is the order of the text, which differs from the enum: Kalk stands before Castka.
    // Bounds are therefore looked up through ix and not by position in this list.
    static const Cast casti[] = {
        {Kriterium::Mesic, "měs: "},      {Kriterium::Doklad, "doklad: "},   {Kriterium::Davka, "dávka: "},
        {Kriterium::Polozka, "položka: "}, {Kriterium::Ucet, "účet: "},      {Kriterium::Stredisko, "střed.: "},
        {Kriterium::Vykon, "výkon: "},     {Kriterium::Kalk, "kalk.jed.: "}, {Kriterium::Castka, "Kčs: "},
        {Kriterium::Nj1, "Nj1: "},         {Kriterium::Nj2, "Nj2: "},         {Kriterium::Cfa, "Čfa: "},
        {Kriterium::DodOdb, "dod-odb.: "},
    };
    QString s;
    for (const Cast &c : casti) {
        const std::size_t i = ix(c.k);
        // Exact equality of doubles works because an unfilled bound is a copy of this default or,
        // for the account, a whole number computed without rounding. Typing the default itself,
        // such as months 1 to 12, also counts as no restriction. If one bound differs, both are
        // shown.
        if (m.od[i] == kVychozi[i].od && m.do_[i] == kVychozi[i].do_)
            continue;
        QString od, do_, mezera = QStringLiteral("-");
        if (c.k == Kriterium::Ucet) {
            od = ucetText(m.od[i]);
            do_ = ucetText(m.do_[i]);
            mezera = QStringLiteral(" - ");
        } else if (c.k == Kriterium::Castka) {
            od = framework::cislo_na_text(0, 2, m.od[i]);
            do_ = framework::cislo_na_text(0, 2, m.do_[i]);
        } else {
            od = proste_cislo(m.od[i]);
            do_ = proste_cislo(m.do_[i]);
        }
        s += QString::fromUtf8(c.popis) + od + mezera + do_ + QStringLiteral("   ");
    }
    if (!m.text.trimmed().isEmpty())
        s += QStringLiteral("  Filtr: ") + m.text;
    if (m.strana == StranaUctu::JenMd)
        s += QStringLiteral("jen MÁ DÁTI   ");
    else if (m.strana == StranaUctu::JenDal)
        s += QStringLiteral("jen DAL   ");
    // stavK11 has no part in this text, since titulek_vyberu reports it in the title.
    return s.isEmpty() ? QStringLiteral("BEZ  OMEZENÍ") : QStringLiteral("OMEZENÍ: ") + s;
}

const db::Fields<UcetniZaznam> &filtrovane()
{
    using namespace db;
    using Z = UcetniZaznam;
    // Built once and shared by the table definition, the insert statement and the binder, so that
    // columns and parameters agree. Entries without a member pointer define a column but tie it to
    // no member of the journal record.
    static const Fields<Z> f(QStringLiteral("F"), {
        Field<Z>(autoinc("Pocitadlo_hlavni")),
        field(integer("Pocitadlo"), &Z::Pocitadlo),
        field(smallint("Mesic_zuctovani"), &Z::Mesic_zuctovani),
        field(smallint("Rok_zuctovani"), &Z::Rok_zuctovani),
        field(smallint("Davka"), &Z::Davka),
        field(date("Datum_Zuctovani"), &Z::Datum_Zuctovani),
        field(integer("Doklad"), &Z::Doklad),
        field(smallint("Su"), &Z::Su),
        field(smallint("Au"), &Z::Au),
        field(smallint("St"), &Z::St),
        field(smallint("Vykon"), &Z::Vykon),
        field(amount("Kcs_MD"), &Z::Kcs_MD),
        field(amount("Kcs_Dal"), &Z::Kcs_Dal),
        field(alpha("Text", 30), &Z::Text),
        field(amount("Cfa"), &Z::Cfa),
        field(integer("Kalk_jed"), &Z::Kalk_jed),
        field(amount("Nj1"), &Z::Nj1),
        field(amount("Nj2"), &Z::Nj2),
        field(alpha("Puvod", 21), &Z::Puvod),
        field(timestamp("Datum_Zapisu"), &Z::Datum_Zapisu),
        field(date("Datum_vystaveni"), &Z::Datum_vystaveni),
        field(date("Datum_splatnosti"), &Z::Datum_splatnosti),
        field(integer("Dod_odb"), &Z::Dod_odb),
        field(alpha("A1", 30), &Z::A1),
        field(alpha("A2", 30), &Z::A2),
        field(alpha("A3", 30), &Z::A3),
        field(alpha("A4", 30), &Z::A4),
        field(amount("Kcs"), &Z::Kcs),
        field(date("Datum_Zdanitelneho_plneni"), &Z::Datum_Zdanitelneho_plneni),
        field(smallint("DPH22_kod"), &Z::DPH22_kod),
        field(amount("DPH22_Kcs"), &Z::DPH22_Kcs),
        field(amount("DPH22_zaklad"), &Z::DPH22_zaklad),
        field(smallint("DPH5_kod"), &Z::DPH5_kod),
        field(amount("DPH5_Kcs"), &Z::DPH5_Kcs),
        field(amount("DPH5_zaklad"), &Z::DPH5_zaklad),
        field(alpha("DPH_Doklad", 60), &Z::DPH_Doklad),
        Field<Z>(alpha("Dic", 15)),
        Field<Z>(alpha("Banka", 25)),
        Field<Z>(smallint("DPH10_kod")),
        Field<Z>(amount("DPH10_kcs")),
        Field<Z>(amount("DPH10_zaklad")),
        Field<Z>(alpha("KH_SEKCE", 4)),
        Field<Z>(date("DATUM_PD")),
        Field<Z>(smallint("KH_PREDMET")),
        Field<Z>(smallint("KH_REZIM")),
        Field<Z>(logical("KH_POMER")),
        Field<Z>(logical("KH_44ZDPH")),
    });
    return f;
}

std::vector<db::IndexDef> filtrovaneIndexy()
{
    std::vector<db::IndexDef> indexy{db::primaryIndex({QStringLiteral("Pocitadlo_hlavni")})};
    // The By_Tr definitions are taken over from the journal, so every field they use must also be
    // present in filtrovane, or the index cannot be built on the work table.
    for (const db::IndexDef &i : uctovanoDef().indexes)
        if (i.name.startsWith(QLatin1String("By_Tr")))
            indexy.push_back(i);
    return indexy;
}

Filtrovany kopie_pro_filtr(const UcetniZaznam &z)
{
    // The flags are positional and must follow the order of members in Filtrovany. A zero code or
    // a negligible real value counts as not filled in: Cfa 0.005 is left empty, while Nj1 0.005 is
    // copied because its limit is 0.0001.
    Filtrovany f{z, z.Vykon != 0, z.Kalk_jed != 0, z.Dod_odb != 0, z.DPH22_kod != 0, z.DPH5_kod != 0,
                 std::fabs(z.Cfa) > 0.01, std::fabs(z.Nj1) > 0.0001, std::fabs(z.Nj2) > 0.0001,
                 !z.DPH_Doklad.trimmed().isEmpty()};
    return f;
}

std::optional<VysledekFiltru> zpracuj_podklady(db::Database &ucet, const db::Cursor &kurzor, const MezeFiltru &m,
                                               int otevrenyRok, const std::function<bool(int, int)> &krok)
{
    // Declared before the queries and the transaction, so on an early return they are destroyed
    // first and the work table last.
    VysledekFiltru v;
    // The sort indexes are built once the rows are in: kept up row by row they grow slower than the rows.
    std::vector<db::IndexDef> razeni = filtrovaneIndexy();
    // Moves the primary index to the front. The table is created with that part alone, and what
    // remains in razeni after the erase is added at the end.
    const auto primarni = std::stable_partition(razeni.begin(), razeni.end(), [](const db::IndexDef &i) { return i.primary; });
    v.tabulka = std::make_unique<db::WorkTable>(ucet, QStringLiteral("F"), filtrovane().tableDef().fields,
                                                std::vector<db::IndexDef>(razeni.begin(), primarni));
    razeni.erase(razeni.begin(), primarni);
    // Fields copied only under a condition are bound here, the others by the field list.
    const QStringList podminene{QStringLiteral("Vykon"),   QStringLiteral("Kalk_jed"),  QStringLiteral("Dod_odb"),
                                QStringLiteral("DPH22_kod"), QStringLiteral("DPH5_kod"), QStringLiteral("Cfa"),
                                QStringLiteral("Nj1"),     QStringLiteral("Nj2"),       QStringLiteral("DPH_Doklad")};
    db::Query vloz = ucet.query(filtrovane().insertSql(v.tabulka->name()));
    const db::Binder<UcetniZaznam> binder(filtrovane(), vloz, podminene);
    // Parameter positions in the order of podminene. The indexes 0 to 8 passed to cele, realne and
    // bindText below rely on that order, so a name added or moved in the list must be matched
    // there.
    std::array<int, 9> pozice{};
    for (std::size_t i = 0; i < pozice.size(); ++i)
        pozice[i] = vloz.parameter(podminene.at(qsizetype(i)));

    const int celkem = kurzor.recordCount();
    db::Query cti = ucet.query(vyberVPoradiKurzoru(kurzor, QStringLiteral("*")));
    const db::Reader<UcetniZaznam> cteni(uctovano(), cti);
    // Groups the inserts into one transaction instead of one for each row, which would be far
    // slower.
    auto tx = std::make_unique<db::Transaction>(ucet);
    int cislo = 0;
    while (cti.next()) {
        ++cislo;
        const UcetniZaznam z = cteni.read();
        if (Chci_ho(m, z, otevrenyRok)) {
            const Filtrovany f = kopie_pro_filtr(z);
            binder.bind(f.z);
            // Both branches bind, so a parameter of the reused statement cannot keep the value of
            // the previous accepted row.
            auto cele = [&](std::size_t i, bool ano, qint64 hodnota) {
                ano ? vloz.bindInteger(pozice[i], hodnota) : vloz.bindNull(pozice[i]);
            };
            auto realne = [&](std::size_t i, bool ano, double hodnota) {
                ano ? vloz.bindNumber(pozice[i], hodnota) : vloz.bindNull(pozice[i]);
            };
            cele(0, f.vykon, z.Vykon);
            cele(1, f.kalk, z.Kalk_jed);
            cele(2, f.dodOdb, z.Dod_odb);
            cele(3, f.dph22, z.DPH22_kod);
            cele(4, f.dph5, z.DPH5_kod);
            realne(5, f.cfa, z.Cfa);
            realne(6, f.nj1, z.Nj1);
            realne(7, f.nj2, z.Nj2);
            f.dphDoklad ? vloz.bindText(pozice[8], z.DPH_Doklad) : vloz.bindNull(pozice[8]);
            vloz.exec();
            ++v.radku;
        }
        // Counts rows read, not rows accepted, so progress and interruption work even when nothing
        // matches. The inner test relies on 10000 being a multiple of 25.
        if (cislo % 25 == 0) {
            // Other programs may write the folder between steps.
            if (cislo % 10000 == 0) {
                tx->commit();
                // The new transaction is constructed before the assignment destroys the old one,
                // so the commit above has to end the old one first.
                tx = std::make_unique<db::Transaction>(ucet);
            }
            if (krok && !krok(cislo, celkem))
                return std::nullopt;
        }
    }
    tx->commit();
    // Reached only after a complete scan. krok is no longer called from here on, so building the
    // indexes cannot be interrupted.
    for (const db::IndexDef &i : razeni)
        ucet.addIndex(v.tabulka->name(), i);
    v.titulek = titulek_vyberu(m.stavK11);
    v.omezeni = omezeni(m);
    return v;
}

} // namespace ledger
