/*
 * Turns the typed filter into one grouped query over the journal, then gives each resulting row
 * its ICO and sorts the rows in memory. The side picks the amount column once, and the sum, both
 * bounds and the zero filter all use it. A description in words grows alongside the conditions, so
 * a condition and its sentence have to change together. Text that cannot be read as accounts or
 * amounts ends the work with a message before the journal is queried.
 */
#include "ledger/subledger_books/dic_subledger.h"

#include "framework/base/numbers.h"
#include "ledger/journal/journal.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace ledger::subledger_books {

namespace {

io::Result<double> castka(const QString &text)
{
    bool ok = false;
    const double c = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return io::Result<double>::failure(QStringLiteral("Částku zadejte jako číslo."));
    return c;
}

// A blank DIČ returns early, otherwise partners without one would take the ICO of some address
// whose DIČ is also empty. If several addresses share a DIČ, the one with the lowest Pocitadlo
// wins.
QString icoPodleDic(db::Database &ucet, const QString &dic)
{
    if (dic.trimmed().isEmpty() || !ucet.tableExists(QStringLiteral("Adresy")))
        return {};
    const auto r = ucet.select(QStringLiteral("SELECT Ico FROM Adresy WHERE UPPER(Dic) = UPPER(:dic) "
                                              "ORDER BY Pocitadlo LIMIT 1"),
                               {{QStringLiteral("dic"), dic}});
    return r.empty() ? QString() : r.front().value(QStringLiteral("Ico")).toString();
}

// The sort is stable, so rows with equal keys keep the order in which the query returned them.
void setrid(std::vector<RadekDic> &radky, TrideniDic t)
{
    // Czech collation places Č right after C; a plain QString comparison goes by character codes
    // and would put it after Z.
    QCollator c(QLocale(QLocale::Czech));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    auto podle = [&](auto mensi) { std::stable_sort(radky.begin(), radky.end(), mensi); };
    switch (t) {
    case TrideniDic::Dic:
        podle([&](const RadekDic &a, const RadekDic &b) { return c.compare(a.dic, b.dic) < 0; });
        break;
    case TrideniDic::SoucetSestupne:
        podle([](const RadekDic &a, const RadekDic &b) { return a.soucet > b.soucet; });
        break;
    case TrideniDic::SoucetVzestupne:
        podle([](const RadekDic &a, const RadekDic &b) { return a.soucet < b.soucet; });
        break;
    case TrideniDic::Nazev:
        podle([&](const RadekDic &a, const RadekDic &b) { return c.compare(a.a1, b.a1) < 0; });
        break;
    }
}

} // namespace

// One bad item refuses the whole list. Splitting empty text still gives one empty item, which
// toInt rejects, as it does the end of "321,". A successful result therefore holds at least one
// account, and the IN list built from it is never empty.
io::Result<std::vector<int>> ucty_ze_seznamu(const QString &seznam)
{
    std::vector<int> ucty;
    for (const QString &s : seznam.split(QLatin1Char(','))) {
        bool ok = false;
        const int u = s.trimmed().toInt(&ok);
        if (!ok)
            return io::Result<std::vector<int>>::failure(QStringLiteral("Účty zadejte jako čísla oddělená čárkou."));
        ucty.push_back(u);
    }
    return ucty;
}

io::Result<SaldoPodleDic> saldo_podle_dic(db::Database &ucet, int rok, const ZadaniDic &z)
{
    using R = io::Result<SaldoPodleDic>;
    const auto ucty = ucty_ze_seznamu(z.ucty);
    if (!ucty)
        return R::failure(ucty.error());
    const bool dod = z.strana == Strana::Dodavatele;
    const QString sloupec = dod ? QStringLiteral("Kcs_Dal") : QStringLiteral("Kcs_MD");
    SaldoPodleDic v;
    QStringList popis{(dod ? QStringLiteral("Dodavatelské saldokonto (") : QStringLiteral("Odběratelské saldokonto ("))
                          + z.ucty + QStringLiteral(")."),
                      QStringLiteral("Měsíc od ") + z.mesicOd + QStringLiteral(" do ") + z.mesicDo + QStringLiteral(".")};

    QVariantMap p{{QStringLiteral("od"), framework::na_cele_cislo(z.mesicOd)},
                  {QStringLiteral("do"), framework::na_cele_cislo(z.mesicDo)},
                  {QStringLiteral("rok"), rok}};
    QStringList su;
    // Each account gets its own bound parameter: "321, 325" gives Su IN (:su0,:su1).
    for (size_t i = 0; i < ucty->size(); ++i) {
        const QString n = QStringLiteral("su%1").arg(i);
        su << QLatin1Char(':') + n;
        p.insert(n, (*ucty)[i]);
    }
    QString kde = QStringLiteral("Su IN (%1) AND Mesic_zuctovani BETWEEN :od AND :do AND Rok_zuctovani = :rok")
                      .arg(su.join(QLatin1Char(',')));
    // The bounds test single journal rows before they are summed: from 100 up, two postings of 60
    // and 70 are both left out, although together they make 130.
    if (!z.castkaOd.trimmed().isEmpty()) {
        const auto c = castka(z.castkaOd);
        if (!c)
            return R::failure(c.error());
        kde += QStringLiteral(" AND %1 >= :min").arg(sloupec);
        p.insert(QStringLiteral("min"), *c);
        popis << QStringLiteral("Pro částky od ") + z.castkaOd.trimmed() + QStringLiteral(" Kč.");
    }
    if (!z.castkaDo.trimmed().isEmpty()) {
        const auto c = castka(z.castkaDo);
        if (!c)
            return R::failure(c.error());
        kde += QStringLiteral(" AND %1 <= :max").arg(sloupec);
        p.insert(QStringLiteral("max"), *c);
        popis << QStringLiteral("Pro částky do ") + z.castkaDo.trimmed() + QStringLiteral(" Kč.");
    }
    // COALESCE puts NULL and empty values into one group. Grouping also by A1 means that one DIČ
    // written with two names gives two rows.
    QString sql = QStringLiteral("SELECT COALESCE(Dic, '') AS D, COALESCE(A1, '') AS N, SUM(%1) AS S FROM %2 WHERE %3 "
                                 "GROUP BY COALESCE(Dic, ''), COALESCE(A1, '')")
                      .arg(sloupec, tabulkaUctovano(), kde);
    if (z.skrytNuly) {
        // The condition is on the group's sum, which WHERE cannot see, hence HAVING.
        sql += QStringLiteral(" HAVING SUM(%1) > 0").arg(sloupec);
        popis << QStringLiteral("Skryty nulové součty.");
    }
    for (const db::Record &r : ucet.select(sql, p)) {
        RadekDic d{r.value(QStringLiteral("D")).toString(), r.value(QStringLiteral("N")).toString(),
                   r.value(QStringLiteral("S")).toDouble(), {}};
        d.ico = icoPodleDic(ucet, d.dic);
        v.radky.push_back(std::move(d));
    }
    setrid(v.radky, z.trideni);
    v.filtrSlovy = popis.join(QLatin1Char('\r'));
    return v;
}

} // namespace ledger::subledger_books
