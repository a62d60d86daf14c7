/*
 * Turns numbers, amounts and periods into the texts of the book prints, reads query results into
 * row sets and switches band items on and off. The functions share no state, so they need no order
 * of calls.
 */
#include "ledger/books/print_parts.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "ledger/books/account_sides.h"

namespace ledger::books {

QString tri(int cislo)
{
    // The width only pads: 7 gives "007", while 1234 keeps its four digits.
    return QStringLiteral("%1").arg(cislo, 3, 10, QLatin1Char('0'));
}

QString dve(int cislo)
{
    return QStringLiteral("%1").arg(cislo, 2, 10, QLatin1Char('0'));
}

QString tecky(long double castka, int mezer)
{
    // Compared before rounding, so 0.001 is not dotted but goes to the number format.
    if (castka == 0)
        return QStringLiteral("...") + QString(mezer, QLatin1Char(' '));
    return framework::cislo_na_text(15, 2, double(castka));
}

QString castka(long double c)
{
    return framework::cislo_na_text(15, 2, double(c));
}

QString datumKonce(const QString &mesicDo, int rok)
{
    // The month text keeps its leading zero: "02" with 2024 gives "29.02.2024:".
    return QStringLiteral("%1.%2.%3:").arg(framework::dni_v_mesici(mesicDo.trimmed().toInt(), rok)).arg(mesicDo.trimmed()).arg(rok);
}

QString obdobiNadpis(int od, int do_, int rok)
{
    if (od == do_)
        return QStringLiteral("za účetní období %1 %2").arg(obdobi_slovy(od)).arg(rok, 4, 10, QLatin1Char('0'));
    return QStringLiteral("za účetní období %1 - %2 %3").arg(obdobi_slovy(od), obdobi_slovy(do_)).arg(rok);
}

report::RowSet radky(db::Database &ucet, const QString &sql)
{
    db::Query q = ucet.query(sql);
    QStringList pole;
    for (int i = 0; i < q.columnCount(); ++i)
        pole << q.columnName(i);
    report::ListSource zdroj(pole);
    QVariantList hodnoty;
    while (q.next()) {
        hodnoty.clear();
        for (int i = 0; i < pole.size(); ++i)
            hodnoty << q.value(i);
        zdroj.add(hodnoty);
    }
    // Reads the copied rows, not the query, which ends with this function.
    return report::RowSet::read(zdroj);
}

void ukazPolozky(report::Band &band, const QStringList &ukazat, const QStringList &skryt)
{
    for (const QString &n : ukazat)
        if (report::Item *it = band.item(n))
            it->visible = true;
    // Runs second, so a name in both lists ends up hidden; names the band lacks are skipped.
    for (const QString &n : skryt)
        if (report::Item *it = band.item(n))
            it->visible = false;
}

} // namespace ledger::books
