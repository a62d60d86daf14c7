/*
 * Carries a cash voucher from the typed document to the register and back. priprav_pokladni_doklad
 * derives a proposal from the posting lines, proved_kontrolu checks what the user completed,
 * veta_pokladny joins both into a row and Zapis_vetu_pokladny appends it. One table definition,
 * tied to the struct members in pokladna(), serves table creation, insert and select alike. The
 * remaining functions order, correct, delete and read stored rows. Functions that write rows turn
 * db::Error into a failed result, while the reading ones let it pass to the caller.
 */
#include "ledger/vouchers/cash_vouchers.h"

#include "framework/base/numbers.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/vouchers/amount_in_words.h"
#include "platform/db/definitions.h"

#include <QtDebug>

#include <cmath>

namespace ledger {

namespace {

using U = QString PokladniDoklad::*;
// Lets the ten numbered members be reached by index, with u(1) at position 0. Raising
// kRadkuPredpisu without adding members here would leave null member pointers at the end.
constexpr std::array<U, PokladniDoklad::kRadkuPredpisu> kPredpis{
    &PokladniDoklad::U1, &PokladniDoklad::U2, &PokladniDoklad::U3, &PokladniDoklad::U4, &PokladniDoklad::U5,
    &PokladniDoklad::U6, &PokladniDoklad::U7, &PokladniDoklad::U8, &PokladniDoklad::U9, &PokladniDoklad::U10};

db::TableDef pokladnaDef()
{
    db::TableDef t;
    t.name = tabulkaPokladny();
    t.fields = {db::autoinc("Pocitadlo"),       db::smallint("PV"),          db::integer("Doklad"),
                db::alpha("Od_koho_komu_1", 50), db::alpha("Od_koho_komu_2", 50), db::alpha("Kcs", 15),
                db::alpha("Slovy", 70),          db::alpha("DPH19", 15),      db::alpha("DPH5", 15),
                db::alpha("Ucel_platby", 50),    db::alpha("Kde", 30),        db::alpha("cfa", 12),
                db::alpha("Dod_odb", 5)};
    // The width 54 is the length radek_predpisu builds, so a change to either must be made in
    // both.
    for (int i = 1; i <= PokladniDoklad::kRadkuPredpisu; ++i)
        t.fields.push_back(db::alpha(qPrintable(QStringLiteral("U%1").arg(i)), 54));
    return t; // no index: the list orders by statement
}

int cislo(const QString &bunka) { return framework::na_cele_cislo(bunka.trimmed()); }
double castka(const QString &bunka) { return framework::castka_z_textu(bunka); }
QString dveDesetiny(double x) { return framework::cislo_na_text(0, 2, x); }

QString neuplny(const QString &udaj)
{
    return QStringLiteral("Nezadali jste údaj  \"") + udaj + QStringLiteral("\" .");
}

} // namespace

// The index is not checked: callers must stay within 1 to kRadkuPredpisu, since 0 would wrap
// around and 11 would read past the array.
QString &PokladniDoklad::u(int i) { return this->*kPredpis[size_t(i - 1)]; }
const QString &PokladniDoklad::u(int i) const { return this->*kPredpis[size_t(i - 1)]; }

QString tabulkaPokladny() { return QStringLiteral("pokladna"); }

const db::Fields<PokladniDoklad> &pokladna()
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference.
    static const db::Fields<PokladniDoklad> f = [] {
        const db::TableDef t = pokladnaDef();
        std::vector<db::Field<PokladniDoklad>> pole;
        // The looked-up field is dereferenced at once, so each name must be spelled exactly as in
        // pokladnaDef().
        const auto p = [&](const char *name, auto member) {
            pole.emplace_back(*t.field(QString::fromLatin1(name)), member);
        };
        p("Pocitadlo", &PokladniDoklad::Pocitadlo);
        p("PV", &PokladniDoklad::PV);
        p("Doklad", &PokladniDoklad::Doklad);
        p("Od_koho_komu_1", &PokladniDoklad::Od_koho_komu_1);
        p("Od_koho_komu_2", &PokladniDoklad::Od_koho_komu_2);
        p("Kcs", &PokladniDoklad::Kcs);
        p("Slovy", &PokladniDoklad::Slovy);
        p("DPH19", &PokladniDoklad::DPH19);
        p("DPH5", &PokladniDoklad::DPH5);
        p("Ucel_platby", &PokladniDoklad::Ucel_platby);
        p("Kde", &PokladniDoklad::Kde);
        p("cfa", &PokladniDoklad::cfa);
        p("Dod_odb", &PokladniDoklad::Dod_odb);
        for (int i = 1; i <= PokladniDoklad::kRadkuPredpisu; ++i)
            pole.emplace_back(*t.field(QStringLiteral("U%1").arg(i)), kPredpis[size_t(i - 1)]);
        return db::Fields<PokladniDoklad>(t.name, std::move(pole));
    }();
    return f;
}

void zaloz_pokladnu(db::Database &ucet)
{
    // An existing table is taken as it is; its columns are not compared with the definition.
    if (!ucet.tableExists(tabulkaPokladny()))
        ucet.createTable(pokladna().tableDef());
}

QString tec(qint64 kod, int sirka)
{
    // Width 3 turns 7 into "007". A longer code is not cut: 1234 stays "1234" and pushes the
    // following columns to the right.
    return kod == 0 ? QString(sirka, u'.') : QString::number(kod).rightJustified(sirka, u'0');
}

// Goes through the number, so "7" and "07" give the same result.
QString tec(const QString &kod, int sirka) { return tec(cislo(kod), sirka); }

QString radek_predpisu(const Mrizka &r, int i)
{
    // One synthetic account is enough: a line with just one side filled is still written. The
    // amount cell is tested for text, so a typed 0 counts as an amount.
    if (r(i, sl::Castka).trimmed().isEmpty()
        || (r(i, sl::MdSu).trimmed().isEmpty() && r(i, sl::DalSu).trimmed().isEmpty()))
        return {};
    // Relies on the four cells of a side being neighbours in the grid, in the order synthetic
    // account, analytic account, st, výkon. One side takes 3+1+3+3+2+2+3 = 17 characters; with the
    // amount of 12 and gaps of 3 and 5, the whole line makes 12+3+17+5+17 = 54.
    auto strana = [&](int su) {
        return tec(r(i, su), 3) + u'/' + tec(r(i, su + 1), 3) + QStringLiteral(" - ") + tec(r(i, su + 2), 2)
               + QStringLiteral("  ") + tec(r(i, su + 3), 3);
    };
    return framework::cislo_na_text(12, 2, castka(r(i, sl::Castka))) + QStringLiteral("   ") + strana(sl::MdSu)
           + QStringLiteral("     ") + strana(sl::DalSu);
}

QString hlaskaBezPokladny()
{
    return QStringLiteral("V zadaném předpisu nemáte účet pro pokladnu,\npokladní doklad proto nelze zpracovat.");
}

QString hlaskaPokladnaDvakrat()
{
    return QStringLiteral("V zadaném předpisu máte účet pokladny současně na MÁ DÁTI i DAL,\n"
                          "pokladní doklad proto nelze zpracovat.");
}

io::Result<NavrhPokladny> priprav_pokladni_doklad(const Doklad &d, const TridyUctu &tridy,
                                                   const std::array<double, 3> &sazby, bool saldo)
{
    const Mrizka &r = d.radky;
    // The side of the cash account is settled over the whole document first, because the summing
    // pass below must know which column to read. Grid lines count from 1.
    bool naMd = false, naDal = false;
    for (int i = 1; i <= r.radku(); ++i) {
        naMd = naMd || tridy.pokladna(cislo(r(i, sl::MdSu)));
        naDal = naDal || tridy.pokladna(cislo(r(i, sl::DalSu)));
    }
    if (!naMd && !naDal)
        return io::Result<NavrhPokladny>::failure(hlaskaBezPokladny());
    if (naMd && naDal)
        return io::Result<NavrhPokladny>::failure(hlaskaPokladnaDvakrat());

    NavrhPokladny n;
    n.prijem = naMd;
    n.nadpis = naMd ? QStringLiteral("TISK  PŘÍJMOVÉHO  POKLADNÍHO  DOKLADU")
                    : QStringLiteral("TISK  VÝDAJOVÉHO  POKLADNÍHO  DOKLADU");
    n.kdo = naMd ? QStringLiteral("přijato  od:") : QStringLiteral("vyplaceno  komu:");
    n.cislo = d.hlavicka.doklad;
    // VAT is looked for on the side opposite the cash account, so a receipt posted to cash on MD
    // finds its tax on Dal.
    const int pokladni = naMd ? sl::MdSu : sl::DalSu;
    const int druha = naMd ? sl::DalSu : sl::MdSu;
    double suma = 0;
    std::array<double, 2> dph{};
    // If tridy takes 211 as cash and 343 as VAT, a receipt with 1000 on 211 against 602 and 210 on
    // 211 against 343/21 gives suma 1210 and, at a first rate of 21, dph[0] 210.
    for (int i = 1; i <= r.radku(); ++i) {
        const double kc = castka(r(i, sl::Castka));
        if (tridy.pokladna(cislo(r(i, pokladni)))) {
            suma += kc;
            // Each cash line replaces the purpose, so the text of the last one remains, even when
            // it is blank.
            n.ucel = r(i, sl::Text);
        }
        // Tested apart from the cash side, so one line can add to both the total and the tax. The
        // analytic account carries the rate as a number and is compared with a tolerance because
        // both are doubles. Only the first two rates are split out; tax at another rate stays out
        // of dph.
        if (tridy.dph(cislo(r(i, druha)))) {
            const double au = castka(r(i, druha + 1));
            for (size_t s = 0; s < 2; ++s)
                if (std::fabs(au - sazby[s]) < 0.01)
                    dph[s] += kc;
        }
        // The last invoice number accepted by je_udaj wins; a line without one leaves the earlier
        // number standing.
        if (je_udaj(r(i, sl::Cfa)))
            n.cfa = r(i, sl::Cfa).trimmed();
    }
    // Rounded before use, so the figures and the amount in words come from the same value.
    suma = framework::zaokrouhli_na(2, false, suma);
    n.castka = dveDesetiny(suma) + QStringLiteral("  Kč");
    for (size_t s = 0; s < 2; ++s) {
        n.sazby[s] = QString::number(sazby[s]) + QStringLiteral(" %");
        n.dph[s] = dveDesetiny(dph[s]);
    }
    n.slovy = cislo_slovy(suma);
    // Without the subledger panel the partner stays empty, even if the document header has one.
    n.dodOdb = saldo ? d.hlavicka.partner : QString();
    // Lines beyond the tenth count in the total but have no place in the prescription. A line that
    // yields no text keeps its empty slot here.
    for (int i = 1; i <= PokladniDoklad::kRadkuPredpisu; ++i)
        n.predpis[size_t(i - 1)] = radek_predpisu(r, i);
    return n;
}

// The order of the tests decides which message comes first, and pole tells the caller which entry
// it concerns. Text made only of blanks counts as missing, and only presence is tested, not the
// form of the number.
std::optional<ChybaPokladny> proved_kontrolu(const ZadaniPokladny &z, const QString &kdo)
{
    auto prazdne = [](const QString &s) { return s.trimmed().isEmpty(); };
    if (prazdne(z.cislo))
        return ChybaPokladny{QStringLiteral("Nezadali jste číslo pokladního dokladu."), PolePokladny::Cislo};
    // Either of the two party lines is enough.
    if (prazdne(z.strana1) && prazdne(z.strana2))
        return ChybaPokladny{neuplny(kdo), PolePokladny::Strana};
    if (prazdne(z.slovy))
        return ChybaPokladny{QStringLiteral("Nezadali jste částku slovy."), PolePokladny::Slovy};
    if (prazdne(z.ucel))
        return ChybaPokladny{QStringLiteral("Nezadali jste účel platby."), PolePokladny::Ucel};
    if (prazdne(z.kde))
        return ChybaPokladny{neuplny(QStringLiteral("V Praze dne...")), PolePokladny::Kde};
    return std::nullopt;
}

PokladniDoklad veta_pokladny(const NavrhPokladny &n, const ZadaniPokladny &z)
{
    // Pocitadlo keeps its default 0 here; the row's real key is what the insert returns.
    PokladniDoklad v;
    // The kind is read from the heading, not from n.prijem: "TISK  PŘÍJMOVÉHO..." contains "PŘÍJ"
    // and gives 1, anything else gives 2. Rewording the heading in priprav_pokladni_doklad would
    // therefore change what is stored.
    v.PV = n.nadpis.toUpper().contains(QStringLiteral("PŘÍJ")) ? 1 : 2;
    v.Doklad = framework::na_cele_cislo(z.cislo);
    v.Od_koho_komu_1 = z.strana1;
    v.Od_koho_komu_2 = z.strana2;
    // chopped() must not be asked for more characters than the text has, hence the limit by its
    // size.
    v.Kcs = n.castka.chopped(std::min<qsizetype>(3, n.castka.size()));
    v.Slovy = z.slovy;
    v.DPH19 = n.dph[0];
    v.DPH5 = n.dph[1];
    v.Ucel_platby = z.ucel;
    v.Kde = z.kde;
    v.cfa = n.cfa;
    v.Dod_odb = n.dodOdb;
    for (int i = 1; i <= PokladniDoklad::kRadkuPredpisu; ++i)
        v.u(i) = n.predpis[size_t(i - 1)];
    return v;
}

io::Result<qint64> Zapis_vetu_pokladny(db::Database &ucet, const PokladniDoklad &v)
{
    try {
        // Creating the table and adding the row belong to one transaction. The commit comes last,
        // so an error in either step skips it. The caller gets only the message, while the detail
        // goes to the log.
        db::Transaction t(ucet);
        zaloz_pokladnu(ucet);
        const qint64 p = pokladna().insert(ucet, v);
        t.commit();
        return p;
    } catch (const db::Error &e) {
        qWarning() << "pokladní doklad:" << e.message() << e.detail();
        return io::Result<qint64>::failure(e.message());
    }
}

const QStringList &nazvyTrideniPokladny()
{
    // Positions must follow TrideniPokladny and the table in dotazPokladny, since the same number
    // picks the name and the order.
    static const QStringList n{QStringLiteral("netříděno"),
                               QStringLiteral("doklad"),
                               QStringLiteral("částka Kč"),
                               QStringLiteral("adresa"),
                               QStringLiteral("dodavatel / odběratel - doklad"),
                               QStringLiteral("dodavatel / odběratel - Kč"),
                               QStringLiteral("PV - doklad"),
                               QStringLiteral("PV - částka Kč"),
                               QStringLiteral("PV - adresa"),
                               QStringLiteral("PV - dodavatel / odběratel - doklad"),
                               QStringLiteral("PV - dodavatel / odběratel - Kč")};
    return n;
}

QString dotazPokladny(TrideniPokladny t)
{
    // Indexed by the enum value: DodKcs is 5 and gives "Dod_odb, Kcs, Pocitadlo". Every entry ends
    // with Pocitadlo, so rows with equal keys keep a definite order. Kcs holds text, so "1000.00"
    // comes before "200.00".
    static const char *const poradi[] = {"Pocitadlo",
                                         "Doklad, Pocitadlo",
                                         "Kcs, Pocitadlo",
                                         "Od_koho_komu_1, Pocitadlo",
                                         "Dod_odb, Doklad, Pocitadlo",
                                         "Dod_odb, Kcs, Pocitadlo",
                                         "PV, Doklad, Pocitadlo",
                                         "PV, Kcs, Pocitadlo",
                                         "PV, Od_koho_komu_1, Pocitadlo",
                                         "PV, Dod_odb, Doklad, Pocitadlo",
                                         "PV, Dod_odb, Kcs, Pocitadlo"};
    return QStringLiteral("SELECT * FROM pokladna ORDER BY ") + QString::fromLatin1(poradi[int(t)]);
}

QString druhPokladny(int pv) { return pv == 1 ? QStringLiteral("příjmový") : QStringLiteral("výdajový"); }

io::Status oprav_vetu_pokladny(db::Database &ucet, const PokladniDoklad &v)
{
    try {
        // Five columns are written; other changes in v, such as the amount or the second party
        // line, are not stored. The number of rows hit is not looked at, so an unknown Pocitadlo
        // is not reported.
        ucet.exec(QStringLiteral("UPDATE pokladna SET Doklad = :d, cfa = :cfa, Dod_odb = :o, Od_koho_komu_1 = :a, "
                                 "Ucel_platby = :u WHERE Pocitadlo = :p"),
                  {{QStringLiteral(":d"), v.Doklad},
                   {QStringLiteral(":cfa"), v.cfa},
                   {QStringLiteral(":o"), v.Dod_odb},
                   {QStringLiteral(":a"), v.Od_koho_komu_1},
                   {QStringLiteral(":u"), v.Ucel_platby},
                   {QStringLiteral(":p"), v.Pocitadlo}});
    } catch (const db::Error &e) {
        return io::Status::failure(e.message());
    }
    return {};
}

io::Status smaz_vetu_pokladny(db::Database &ucet, qint64 pocitadlo)
{
    try {
        // Keyed by Pocitadlo because the table definition does not make Doklad unique. As with the
        // update, the count of rows is not checked.
        ucet.exec(QStringLiteral("DELETE FROM pokladna WHERE Pocitadlo = :p"), {{QStringLiteral(":p"), pocitadlo}});
    } catch (const db::Error &e) {
        return io::Status::failure(e.message());
    }
    return {};
}

std::optional<PokladniDoklad> veta_pokladny(db::Database &ucet, qint64 pocitadlo)
{
    // A folder without the register is treated like a missing row, instead of letting the select
    // run on a table that is not there.
    if (!ucet.tableExists(tabulkaPokladny()))
        return std::nullopt;
    const auto v = pokladna().select(ucet, QStringLiteral("SELECT * FROM pokladna WHERE Pocitadlo = :p"),
                                     {{QStringLiteral(":p"), pocitadlo}});
    if (v.empty())
        return std::nullopt;
    return v.front();
}

std::vector<PokladniDoklad> doklady_v_rozsahu(db::Database &ucet, const QString &od, const QString &do_)
{
    if (!ucet.tableExists(tabulkaPokladny()))
        return {};
    // Each bound gets its default on its own, and BETWEEN includes both ends: a blank start with
    // "150" selects 0 to 150. A start above the end selects nothing.
    const qint64 a = od.trimmed().isEmpty() ? 0 : framework::na_cele_cislo(od);
    const qint64 b = do_.trimmed().isEmpty() ? 99999999 : framework::na_cele_cislo(do_);
    return pokladna().select(ucet,
                             QStringLiteral("SELECT * FROM pokladna WHERE Doklad BETWEEN :od AND :do "
                                            "ORDER BY Doklad, Pocitadlo"),
                             {{QStringLiteral(":od"), a}, {QStringLiteral(":do"), b}});
}

} // namespace ledger
