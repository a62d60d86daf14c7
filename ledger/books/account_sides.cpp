/*
 * Decides which side an account's balance is shown on. Osnova loads the chart into a map once.
 * najdi_ucet then supplies the kind that uprav_stavy needs.
 */
#include "ledger/books/account_sides.h"

#include <cmath>
#include <limits>

namespace ledger::books {

bool Par::nenulovy() const
{
    return std::fabs(double(md)) > 0.001 || std::fabs(double(dal)) > 0.001;
}

Par uprav_stavy(DruhUctu druh, Par p)
{
    // An active account stays on MD even when negative: 100/150 gives -50/0. A passive one gives
    // 0/50. Zustatkovy takes the larger side, and MD on a tie.
    const bool naMd = druh == DruhUctu::Aktivni || (druh == DruhUctu::Zustatkovy && p.dal <= p.md);
    if (naMd)
        return {p.md - p.dal, 0};
    return {0, p.dal - p.md};
}

QString obdobi_slovy(int mesic)
{
    static const char *const nazvy[] = {"leden", "únor",  "březen", "duben",    "květen",   "červen",
                                        "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
    if (mesic < 1 || mesic > 12)
        return QStringLiteral("???");
    return QString::fromUtf8(nazvy[mesic - 1]);
}

QString uctuNeniVOsnove()
{
    return QStringLiteral("účet není v osnově");
}

Osnova::Osnova(db::Database &ucet)
{
    if (!ucet.tableExists(QStringLiteral("Osnova")))
        return;
    db::Query q = ucet.query(QStringLiteral("SELECT Su, Au, Aktivni, Nazev FROM Osnova ORDER BY Su, Au, Pocitadlo"));
    while (q.next())
        pridej(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString());
}

void Osnova::pridej(int su, int au, const QString &aktivni, const QString &nazev)
{
    Ucet u;
    const QString a = aktivni.trimmed().toUpper();
    // Anything but PAS or ZUS counts as active, like an account missing from the chart.
    if (a == QLatin1String("PAS"))
        u.druh = DruhUctu::Pasivni;
    else if (a == QLatin1String("ZUS"))
        u.druh = DruhUctu::Zustatkovy;
    u.nazev = nazev;
    // emplace keeps an existing key, so the query's order decides which duplicate wins.
    m_ucty.emplace(std::make_pair(su, au), u);
}

Osnova::Ucet Osnova::najdi_ucet(int su, int au) const
{
    // For au -1 the search may land on the next synthetic account: 315 sought between 311 and 321
    // finds 321, which the su test below rejects.
    auto it = au == -1 ? m_ucty.lower_bound({su, std::numeric_limits<int>::min()}) : m_ucty.find({su, au});
    if (it == m_ucty.end() || it->first.first != su)
        return {DruhUctu::Aktivni, uctuNeniVOsnove()};
    return it->second;
}

} // namespace ledger::books
