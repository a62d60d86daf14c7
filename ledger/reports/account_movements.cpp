/*
 * Reads the posted rows of an account and turns them into movement lists, opening balances and
 * monthly turnovers. pocatecniStav sums what lies before a month and pohybyUctu lists the rows
 * from a month on, so given the same start they do not overlap. ucetOsnovy looks up the account
 * type by which umistiZustatek picks the side of a balance, and mesicniObraty formats the sums of
 * souctyMesicu.
 */
#include "ledger/reports/account_movements.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "ledger/journal/journal.h"

#include <cmath>

namespace ledger::reports {

// The result is pasted into the ORDER BY of pohybyUctu, where a column cannot be bound as a
// parameter, so it must be a plain column name.
QString poleTrideni(Trideni t)
{
    switch (t) {
    case Trideni::Davka: return QStringLiteral("Davka");
    case Trideni::Doklad: return QStringLiteral("Doklad");
    case Trideni::Datum: return QStringLiteral("Datum_zuctovani");
    case Trideni::Stredisko: return QStringLiteral("St");
    case Trideni::Vykon: return QStringLiteral("Vykon");
    }
    return QStringLiteral("Davka");
}

bool vyhovujeFiltru(int su, const QString &filtr)
{
    const QString f = filtr.trimmed();
    bool ok = false;
    const int n = f.toInt(&ok);
    if (f.isEmpty() || !ok)
        return true;
    // The filter's length decides how many leading digits of a three-digit account count: 311
    // matches 3 through 311 / 100, 31 through 311 / 10, and 311 as a whole.
    switch (f.size()) {
    case 1: return su / 100 == n;
    case 2: return su / 10 == n;
    default: return su == n;
    }
}

std::vector<db::Record> pohybyUctu(db::Database &ucet, const VyberPohybu &v)
{
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE Rok_zuctovani = :rok AND Mesic_zuctovani BETWEEN :m1 AND :m2 "
                                 "AND Su = :su")
                      .arg(tabulkaUctovano());
    QVariantMap par{{QStringLiteral(":rok"), v.rok}, {QStringLiteral(":m1"), v.mesicOd},
                    {QStringLiteral(":m2"), v.mesicDo}, {QStringLiteral(":su"), v.su}};
    if (v.au) {
        sql += QStringLiteral(" AND Au = :au");
        par.insert(QStringLiteral(":au"), *v.au);
    }
    const QString klic = poleTrideni(v.trideni);
    // With centres kept apart, St comes before the month so that a centre's rows stay together.
    // Pocitadlo at the end gives rows with equal keys a fixed order.
    sql += v.kazdeStredisko ? QStringLiteral(" ORDER BY Au, St, Mesic_zuctovani, %1, Pocitadlo").arg(klic)
                            : QStringLiteral(" ORDER BY Au, Mesic_zuctovani, %1, Pocitadlo").arg(klic);
    return ucet.select(sql, par);
}

QString nadpisPohybu(const QString &su, const QString &au, const QString &mesicOd, const QString &mesicDo)
{
    QString t = QStringLiteral("POHYB  NA  ÚČTĚ  ") + su;
    if (!au.trimmed().isEmpty())
        t += QStringLiteral(" / ") + au;
    return t + QStringLiteral("  za  období  ") + mesicOd + QStringLiteral("  až  ") + mesicDo;
}

QString podtitulPohybu(Trideni t)
{
    switch (t) {
    case Trideni::Davka: return QStringLiteral("v rámci měsíce tříděno číslem dávky");
    case Trideni::Doklad: return QStringLiteral("v rámci měsíce tříděno číslem dokladu");
    case Trideni::Datum: return QStringLiteral("v rámci měsíce tříděno datem zúčtování");
    case Trideni::Stredisko: return QStringLiteral("v rámci měsíce tříděno střediskem");
    case Trideni::Vykon: return QStringLiteral("v rámci měsíce tříděno výkonem");
    }
    return {};
}

// For 2024 from month 3 this sums months 0 to 2 of 2024 and all earlier years, debit and credit
// separately. Without st, the centres are not told apart.
Soucty pocatecniStav(db::Database &ucet, int rok, int su, int au, std::optional<int> st, int mesicOd)
{
    QString sql = QStringLiteral("SELECT TOTAL(Kcs_MD), TOTAL(Kcs_Dal) FROM %1 WHERE Su = :su AND Au = :au "
                                 "AND ((Rok_zuctovani = :rok AND Mesic_zuctovani < :m1) OR Rok_zuctovani < :rok)")
                      .arg(tabulkaUctovano());
    QVariantMap par{{QStringLiteral(":su"), su}, {QStringLiteral(":au"), au}, {QStringLiteral(":rok"), rok},
                    {QStringLiteral(":m1"), mesicOd}};
    if (st) {
        sql += QStringLiteral(" AND St = :st");
        par.insert(QStringLiteral(":st"), *st);
    }
    const auto r = ucet.select(sql, par);
    // An aggregate without GROUP BY returns one row even when nothing matches, and TOTAL then
    // gives 0.0 instead of NULL, so front() has a row to read.
    return {r.front().value(0).toDouble(), r.front().value(1).toDouble()};
}

// True means the debit side. AKT and PAS keep their side even when negative: 100 debit against 150
// credit gives -50 on debit for AKT and 50 on credit for PAS. Other types go to the larger side,
// and equal sums give 0 on credit.
Zustatek umistiZustatek(const QString &aktivni, long double md, long double dal)
{
    const QString a = aktivni.trimmed().toUpper();
    if (a == QLatin1String("AKT"))
        return {true, double(md - dal)};
    if (a == QLatin1String("PAS"))
        return {false, double(dal - md)};
    if (md > dal)
        return {true, double(md - dal)};
    return {false, double(dal - md)};
}

UcetOsnovy ucetOsnovy(db::Database &ucet, int su, int au)
{
    if (!ucet.tableExists(QStringLiteral("Osnova")))
        return {};
    // If an account is entered more than once, the row with the lowest Pocitadlo wins.
    const auto r = ucet.select(QStringLiteral("SELECT Aktivni, Nazev FROM Osnova WHERE Su = :su AND Au = :au "
                                              "ORDER BY Pocitadlo LIMIT 1"),
                               {{QStringLiteral(":su"), su}, {QStringLiteral(":au"), au}});
    if (r.empty())
        return {};
    return {r.front().value(0).toString(), r.front().value(1).toString()};
}

QString castkaObratu(double castka)
{
    // Amounts within 0.001 of zero show as dots, so tiny rounding remainders do not print as
    // figures. The text is 16 characters long, like the width asked for below.
    if (std::fabs(castka) <= 0.001)
        return QStringLiteral("            ... ");
    return framework::cislo_na_text(16, 2, castka);
}

SouctyMesicu souctyMesicu(db::Database &ucet, int rok, int su, int au)
{
    const QVariantMap par{{QStringLiteral(":su"), su}, {QStringLiteral(":au"), au}, {QStringLiteral(":rok"), rok}};
    SouctyMesicu s;
    const auto poc = ucet.select(
        QStringLiteral("SELECT TOTAL(Kcs_MD) - TOTAL(Kcs_Dal) FROM %1 WHERE Su = :su AND Au = :au "
                       "AND ((Rok_zuctovani = :rok AND Mesic_zuctovani = 0) OR Rok_zuctovani < :rok)")
            .arg(tabulkaUctovano()),
        par);
    s.pocatek = poc.front().value(0).toDouble();
    for (const db::Record &r : ucet.select(
             QStringLiteral("SELECT Mesic_zuctovani, TOTAL(Kcs_MD), TOTAL(Kcs_Dal) FROM %1 WHERE Su = :su AND Au = :au "
                            "AND Rok_zuctovani = :rok AND Mesic_zuctovani BETWEEN 1 AND 12 GROUP BY Mesic_zuctovani")
                 .arg(tabulkaUctovano()),
             par)) {
        // The month itself is the index, and the query limits it to 1 to 12. ma marks months that
        // have rows, which a zero sum alone would not reveal.
        const size_t m = size_t(r.value(0).toInt());
        s.md[m] = r.value(1).toDouble();
        s.dal[m] = r.value(2).toDouble();
        s.ma[m] = true;
    }
    return s;
}

QStringList mesicniObraty(db::Database &ucet, int rok, int su, int au)
{
    const SouctyMesicu s = souctyMesicu(ucet, rok, su, au);
    long double zustatek = s.pocatek;
    const auto &md = s.md;
    const auto &dal = s.dal;
    QStringList radky;
    // With a four-digit year the heading takes 16 characters, then come 24 blanks and a
    // 16-character amount, 56 in all. A month line is 8 plus three amounts, so the balances line
    // up.
    radky << QStringLiteral("stav k 1.1.") + QString::number(rok) + QLatin1Char(':') + QString(24, QLatin1Char(' '))
                 + castkaObratu(double(zustatek));
    radky << QString(56, QLatin1Char('='));
    for (int m = 1; m <= 12; ++m) {
        // The balance is debit minus credit and runs on: an opening 100 with January turnovers of
        // 50 debit and 30 credit gives 120, from which February starts.
        zustatek += md[m];
        zustatek -= dal[m];
        radky << framework::ZeroPad(m, 2) + QLatin1Char('/') + QString::number(rok) + QLatin1Char(':') + castkaObratu(md[m])
                     + castkaObratu(dal[m]) + castkaObratu(double(zustatek));
        if (m % 3 == 0)
            radky << QString(56, QLatin1Char('-'));
    }
    return radky;
}

} // namespace ledger::reports
