/*
 * Computes the cash-flow statement and lays out its printed lines. nactiCashFlow reads the row
 * definitions, uctyCashFlow sums the journal by account, and spocitejRadky spreads those sums over
 * the rows through their account intervals before adding up the sum rows. radkyTiskuCF then turns
 * rows and results into lines, which zapisPraciCF stores in a work table. Sums and ruled lines go
 * by a row's position in the list, not by its Pocitadlo, so the rows must stay in the order they
 * were read and the results must run parallel to them.
 */
#include "ledger/statements/cash_flow.h"

#include "framework/base/numbers.h"
#include "platform/db/definitions.h"
#include "platform/db/sql.h"

#include <map>
#include <optional>

namespace ledger::statements {

namespace {

int cislo(const db::Record &r, const QString &pole)
{
    return r.value(pole).toInt(); // NULL reads 0
}

struct Soucty {
    double pd = 0, pk = 0, od = 0, ok = 0;
    void pridej(const UcetCF &u)
    {
        pd += u.pd;
        pk += u.pk;
        od += u.od;
        ok += u.ok;
    }
};

// With pd 100, pk 30, od 50 and ok 20, type 3 gives 70 + 30 = 100 and type 4 gives -100. Types 9
// and 10 are computed alike here, with no look at the balance; sum types above 50 give 0.
double prvniZnak(int typ, const Soucty &s)
{
    switch (typ) {
    case 1: return s.pd - s.pk;
    case 2: return s.pk - s.pd;
    case 3: return s.pd - s.pk + s.od - s.ok;
    case 4: return s.pk - s.pd + s.ok - s.od;
    case 5: return s.od - s.ok;
    case 6: return s.ok - s.od;
    case 7: return -s.od;
    case 8: return s.ok;
    case 9:
    case 10: return s.ok - s.od;
    default: return 0;
    }
}

// Types 9 and 10 share a formula because spocitejRadky has already picked the accounts by the side
// of their balance.
double druhyZnak(int typ, const Soucty &s)
{
    switch (typ) {
    case 7: return -s.od;
    case 8: return s.ok;
    case 9:
    case 10: return s.ok - s.od;
    default: return 0;
    }
}

// Sum positions (1-based): target, first and last added row, and whether the target keeps its own value.
struct Soucet {
    int cil;
    std::vector<int> radky;
    bool pricist;
};

// The order is a dependency: 3 must be ready before 16, 16 and 17 before 22, 22 before 27, and 27,
// 31 and 41 before 42. Moving an entry up could add a total not yet made.
const std::vector<Soucet> &souctovePozice()
{
    auto rozsah = [](int od, int po) {
        std::vector<int> v;
        for (int i = od; i <= po; ++i)
            v.push_back(i);
        return v;
    };
    static const std::vector<Soucet> s{
        {3, rozsah(4, 15), true},   {16, {2, 3}, false},       {17, rozsah(18, 21), true},
        {22, {16, 17}, false},      {27, rozsah(22, 26), true}, {31, rozsah(28, 30), true},
        {33, rozsah(34, 39), true}, {41, {32, 33, 40}, false},  {42, {27, 31, 41}, false},
        {43, {1, 42}, false},
    };
    return s;
}

// Takes the 1-based position; no position is in both this list and that of malaCara.
bool velkaCara(int p)
{
    return p == 1 || p == 27 || p == 31 || (p >= 41 && p <= 45);
}

bool malaCara(int p)
{
    return p == 2 || p == 3 || (p >= 12 && p <= 17) || p == 21 || p == 22 || p == 26 || p == 30 || p == 32
           || p == 33 || p == 39 || p == 40;
}

} // namespace

QString poleIntervalu(int k, int j)
{
    return QStringLiteral("su%1%2").arg(k).arg(j);
}

std::vector<RadekCF> nactiCashFlow(db::Database &ucet)
{
    std::vector<RadekCF> radky;
    // A deleted or inserted Cash_Flo row shifts the later positions, and with them the sums and
    // ruled lines.
    for (const db::Record &r : ucet.select(QStringLiteral("SELECT * FROM Cash_Flo ORDER BY Pocitadlo"))) {
        RadekCF c;
        c.Pocitadlo = cislo(r, QStringLiteral("Pocitadlo"));
        c.strana = cislo(r, QStringLiteral("strana"));
        c.oznaceni = r.value(QStringLiteral("oznaceni")).toString();
        c.t1 = r.value(QStringLiteral("t1")).toString();
        c.t2 = r.value(QStringLiteral("t2")).toString();
        c.typ_vypoctu_1 = cislo(r, QStringLiteral("typ_vypoctu_1"));
        c.typ_vypoctu_2 = cislo(r, QStringLiteral("typ_vypoctu_2"));
        for (int k = 1; k <= 9; ++k) {
            IntervalCF &i = c.intervaly[size_t(k - 1)];
            i.suOd = cislo(r, poleIntervalu(k, 1));
            i.auOd = cislo(r, poleIntervalu(k, 2));
            i.suDo = cislo(r, poleIntervalu(k, 3));
            i.auDo = cislo(r, poleIntervalu(k, 4));
        }
        radky.push_back(c);
    }
    return radky;
}

// Zero padding makes text order equal account order: 21 and 5 give 021005, which sorts before
// 211000. This holds while neither number has more than three digits.
QString klicUctu(int su, int au)
{
    return QStringLiteral("%1%2").arg(su, 3, 10, QLatin1Char('0')).arg(au, 3, 10, QLatin1Char('0'));
}

int intervalUctu(const RadekCF &radek, const QString &klic)
{
    static const QString prazdny = QStringLiteral("000000");
    for (int k = 1; k <= 9; ++k) {
        const IntervalCF &i = radek.intervaly[size_t(k - 1)];
        const QString od = klicUctu(i.suOd, i.auOd), po = klicUctu(i.suDo, i.auDo);
        // Without this an unused interval would catch account 000000. One with only its start
        // empty is live and takes everything up to its end.
        if (od == prazdny && po == prazdny)
            continue;
        // The first match wins, so an account in two overlapping intervals counts once, and a hit
        // in 1 to 6 hides one in 7 to 9.
        if (od <= klic && klic <= po)
            return k;
    }
    return 0;
}

QString textTypu(int typ)
{
    static const std::map<int, QString> texty{
        {0, QStringLiteral("není definovaný")},
        {1, QStringLiteral("stav k 1.1. vztažený ke straně MD")},
        {2, QStringLiteral("stav k 1.1. vztažený ke straně DAL")},
        {3, QStringLiteral("stav k datu vztažený ke straně MD")},
        {4, QStringLiteral("stav k datu vztažený ke straně DAL")},
        {5, QStringLiteral("obrat účtu vztažený ke straně MD")},
        {6, QStringLiteral("obrat účtu vztažený ke straně DAL")},
        {7, QStringLiteral("jen obrat MÁ DÁTI s opačným znaménkem")},
        {8, QStringLiteral("jen obrat DAL")},
        {9, QStringLiteral("obrat k DAL, pokud je zůstatek SU na MD")},
        {10, QStringLiteral("obrat k DAL, pokud je zůstatek SU na DAL")},
        {51, QStringLiteral("součet řádků 4 až 15")},
        {52, QStringLiteral("součet řádků 2 a 3")},
        {53, QStringLiteral("součet řádků 18 až 21")},
        {54, QStringLiteral("součet řádků 16 a 17")},
        {55, QStringLiteral("součet řádků 22 až 26")},
        {56, QStringLiteral("součet řádků 28 až 30")},
        {57, QStringLiteral("součet řádků 34 až 39")},
        {58, QStringLiteral("součet řádků 32 + 33 + 40")},
        {59, QStringLiteral("řádek 27 + 31 + 41")},
        {60, QStringLiteral("řádek 1 + 42")},
        {61, QStringLiteral("řádek 44 - 43")},
    };
    const auto it = texty.find(typ);
    return it == texty.end() ? QStringLiteral("???") : it->second;
}

QString textSouctu(int typ)
{
    return typ >= 51 && typ <= 61 ? QLatin1Char('(') + textTypu(typ) + QLatin1Char(')') : QStringLiteral("???");
}

std::vector<double> spocitejRadky(const std::vector<RadekCF> &radky, const std::vector<UcetCF> &ucty,
                                  const ZustatekSu &zustatekSu)
{
    const size_t n = std::min(radky.size(), size_t(kRadkuCF));
    std::vector<Soucty> prvni(n), druhy(n);
    std::map<int, double> zustatky; // asked once per synthetic account
    // Called only when a type 9 or 10 needs it, as spocitejCashFlow runs a query for each account
    // asked.
    auto zustatek = [&](int su) {
        const auto it = zustatky.find(su);
        return it != zustatky.end() ? it->second : (zustatky[su] = zustatekSu(su));
    };
    for (const UcetCF &u : ucty) {
        const QString klic = klicUctu(u.su, u.au);
        for (size_t p = 0; p < n; ++p) {
            const RadekCF &r = radky[p];
            // A sum row's result never depends on its own intervals.
            if (r.souctovy())
                continue;
            const int k = intervalUctu(r, klic);
            if (k == 0)
                continue;
            if (k <= 6) {
                prvni[p].pridej(u);
                continue;
            }
            const int t = r.typ_vypoctu_2;
            // The tolerance puts a zero balance, or a rounding rest such as -0.0004, on the debit
            // side, so type 9 takes the account and type 10 does not.
            if (t == 7 || t == 8 || (t == 9 && zustatek(u.su) > -0.001) || (t == 10 && zustatek(u.su) < -0.001))
                druhy[p].pridej(u);
        }
    }
    std::vector<double> v(radky.size(), 0.0);
    for (size_t p = 0; p < n; ++p)
        if (!radky[p].souctovy())
            v[p] = prvniZnak(radky[p].typ_vypoctu_1, prvni[p]) + druhyZnak(radky[p].typ_vypoctu_2, druhy[p]);
    // The sums address fixed positions, so with fewer than 45 rows they are all left out and sum
    // rows stay 0.
    if (n == size_t(kRadkuCF)) {
        auto at = [&v](int pozice) -> double & { return v[size_t(pozice - 1)]; };
        for (const Soucet &s : souctovePozice()) {
            // With pricist the row's own value counts too: own 10 and added rows of 5 and 7 give
            // 22. Otherwise the own value is replaced.
            double soucet = s.pricist ? at(s.cil) : 0;
            for (int r : s.radky)
                soucet += at(r);
            at(s.cil) = soucet;
        }
        // Has to follow the loop, since 43 is final only then; it replaces whatever position 45
        // had computed.
        at(45) = at(44) - at(43);
    }
    return v;
}

std::vector<UcetCF> uctyCashFlow(db::Database &ucet, int rok, int mesic)
{
    // Opening state: earlier years and month 0; turnover: months 1 to m; later rows are skipped.
    db::Query q(ucet, QStringLiteral(
        "SELECT Su, Au, "
        "SUM(CASE WHEN Rok_zuctovani < :rok OR Mesic_zuctovani = 0 THEN Kcs_MD ELSE 0 END), "
        "SUM(CASE WHEN Rok_zuctovani < :rok OR Mesic_zuctovani = 0 THEN Kcs_Dal ELSE 0 END), "
        "SUM(CASE WHEN Rok_zuctovani = :rok AND Mesic_zuctovani >= 1 THEN Kcs_MD ELSE 0 END), "
        "SUM(CASE WHEN Rok_zuctovani = :rok AND Mesic_zuctovani >= 1 THEN Kcs_Dal ELSE 0 END) "
        "FROM Uctovano WHERE Rok_zuctovani < :rok OR (Rok_zuctovani = :rok AND Mesic_zuctovani <= :mesic) "
        "GROUP BY Su, Au ORDER BY Su, Au"));
    // With mesic 0 just the opening state remains and both turnovers are 0.
    q.bind(QStringLiteral(":rok"), rok).bind(QStringLiteral(":mesic"), mesic);
    std::vector<UcetCF> ucty;
    while (q.next())
        ucty.push_back({int(q.integer(0)), int(q.integer(1)), q.number(2), q.number(3), q.number(4), q.number(5)});
    return ucty;
}

std::vector<double> spocitejCashFlow(db::Database &ucet, const std::vector<RadekCF> &radky, int rok, int mesic)
{
    auto zustatek = [&](int su) {
        // Debit minus credit over all analytic accounts of su. TOTAL gives 0.0 where SUM would
        // give NULL, so an account with no rows reads as balanced.
        db::Query q(ucet, QStringLiteral("SELECT TOTAL(Kcs_MD) - TOTAL(Kcs_Dal) FROM Uctovano WHERE Su = :su "
                                         "AND NOT (Rok_zuctovani = :rok AND Mesic_zuctovani > :mesic)"));
        q.bind(QStringLiteral(":su"), su).bind(QStringLiteral(":rok"), rok).bind(QStringLiteral(":mesic"), mesic);
        return q.next() ? q.number(0) : 0.0;
    };
    return spocitejRadky(radky, uctyCashFlow(ucet, rok, mesic), zustatek);
}

// Each row becomes one to three lines: t1, t2 unless blank, and the bracketed sum text for a sum
// row. The amount and ruled lines go to the last of them, so a type 51 row has its number beside
// (součet řádků 4 až 15).
std::vector<RadekTiskuCF> radkyTiskuCF(const std::vector<RadekCF> &radky, const std::vector<double> &vysledky)
{
    std::vector<RadekTiskuCF> tisk;
    // Takes the shortest of the three, so rows without a result and those past position 45 are not
    // printed.
    const size_t n = std::min({radky.size(), vysledky.size(), size_t(kRadkuCF)});
    for (size_t i = 0; i < n; ++i) {
        const RadekCF &r = radky[i];
        const int p = int(i) + 1;
        // A decimal comma, as the other prints of the suite show amounts.
        const QString castka = framework::cislo_na_text(0, 2, vysledky[i]).replace(QLatin1Char('.'), QLatin1Char(','));
        auto radek = [&](const QString &oznaceni, const QString &text, bool sCastkou) {
            RadekTiskuCF t{r.strana, oznaceni, text, {}, false, false};
            if (sCastkou) {
                t.Kcs = castka;
                t.velka_cara = velkaCara(p);
                t.mala_cara = malaCara(p);
            }
            tisk.push_back(t);
        };
        const bool soucet = r.typ_vypoctu_1 >= 51;
        if (!r.t2.trimmed().isEmpty()) {
            radek(r.oznaceni, r.t1, false);
            radek({}, r.t2, !soucet);
        } else {
            radek(r.oznaceni, r.t1, !soucet);
        }
        if (soucet)
            radek({}, textSouctu(r.typ_vypoctu_1), true);
    }
    return tisk;
}

std::vector<db::FieldDef> polePraceCF()
{
    // Kcs is text because the amount arrives already formatted.
    return {db::autoinc("Pocitadlo"), db::integer("strana"), db::alpha("oznaceni", 19), db::alpha("text", 70),
            db::alpha("Kcs", 15), db::logical("mala_cara"), db::logical("velka_cara")};
}

void zapisPraciCF(db::Database &ucet, const QString &tabulka, const std::vector<RadekTiskuCF> &radky)
{
    // One transaction spans all the lines, so they are committed together.
    db::Transaction t(ucet);
    for (const RadekTiskuCF &r : radky) {
        db::Sql sql(QStringLiteral("INSERT INTO "));
        // Values match these columns by position. Pocitadlo is left out so that the table numbers
        // the lines itself in printing order.
        sql.name(tabulka).add(QStringLiteral(" (strana, oznaceni, text, Kcs, mala_cara, velka_cara) VALUES "));
        sql.values({r.strana, r.oznaceni, r.text, r.Kcs, r.mala_cara, r.velka_cara});
        sql.exec(ucet);
    }
    t.commit();
}

} // namespace ledger::statements
