/*
 * Turns the two search boxes into a parameterised query on the chart of accounts: meze_su gives
 * the number range, dotaz_osnovy adds the name pattern. Nothing is run here.
 */
#include "invoicing/registers/chart_lookup.h"

namespace invoicing {

std::pair<int, int> meze_su(const QString &su)
{
    const QString t = su.trimmed();
    if (t.size() >= 3)
        return {t.toInt(), t.toInt()};
    return {t.leftJustified(3, QLatin1Char('0')).toInt(), t.leftJustified(3, QLatin1Char('9')).toInt()};
}

ledger::DotazOsnovy dotaz_osnovy(const QString &su, const QString &nazev)
{
    const auto [od, do_] = meze_su(su);
    QString vzor = nazev;
    // The backslash has to be doubled first. Done last, it would also double the one put before a
    // wildcard: 50% would become 50\\%, where the % matches anything again.
    vzor.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    ledger::DotazOsnovy d;
    d.select_ = QStringLiteral("SELECT * FROM osnova");
    d.where = QStringLiteral("su BETWEEN :SU_OD AND :SU_DO AND UPPER(nazev) LIKE '%' || UPPER(:NAZEV) || '%' ESCAPE '\\'");
    d.order = QStringLiteral("ORDER BY su, au");
    d.params = {{QStringLiteral("SU_OD"), od}, {QStringLiteral("SU_DO"), do_}, {QStringLiteral("NAZEV"), vzor}};
    return d;
}

} // namespace invoicing
