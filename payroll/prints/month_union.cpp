/*
 * Joins the payslip tables of the months from January to the given one into a single query and
 * reads its rows. sjednoceni_mesicu prepares the statement and notes the missing months, the
 * caller can put otazka to the user, and nacti_radky then runs the statement. A separate check
 * reports whether the two tables of one month exist.
 */
#include "payroll/prints/month_union.h"

namespace payroll::tisky {

QString dve_cislice(int mesic)
{
    return QStringLiteral("%1").arg(mesic, 2, 10, QLatin1Char('0'));
}

QString SjednoceniMesicu::otazka() const
{
    if (chybi.isEmpty())
        return {};
    QString t;
    for (const QString &r : chybi)
        t += r + QLatin1Char('\n');
    return t + QStringLiteral("\nPokračovat?\n");
}

SjednoceniMesicu sjednoceni_mesicu(db::Database &mzdy, int mesic, const Meze &meze, Trideni trideni,
                                   const QString &poradi)
{
    SjednoceniMesicu s;
    const Podminka p = podminka_vyberu(meze);
    QStringList casti;
    for (int f = 1; f <= mesic; ++f) {
        if (mzdy.tableExists(listina(f))) {
            // For three months with the second table missing, this makes two selects, mesice holds
            // 1 and 3, and chybi gets one line. The condition is repeated in each select, while
            // its values are bound by name once.
            casti << QStringLiteral("select * from %1 where %2").arg(listina(f), p.sql);
            s.mesice.push_back(f);
        } else {
            s.chybi << QStringLiteral("Nebyl nalezen soubor \"LISTIN%1.DB\".").arg(dve_cislice(f));
        }
    }
    if (!casti.isEmpty()) {
        // The ordering follows the last select and so applies to the whole union, not to one
        // month.
        s.sql = casti.join(QStringLiteral(" union all ")) + razeni(trideni, poradi);
        s.params = p.params;
    }
    return s;
}

std::optional<std::vector<RadekListiny>> nacti_radky(db::Database &mzdy, const SjednoceniMesicu &s,
                                                     const Prubeh &prubeh)
{
    std::vector<RadekListiny> out;
    // Without a statement the result is an empty list and the callback isn't called, which differs
    // from the std::nullopt of a stopped reading.
    if (s.sql.isEmpty())
        return out;
    int pocet = 0;
    if (prubeh) {
        // Counting runs the whole union once more, so it is done only when a callback wants the
        // total.
        db::Query c(mzdy, QStringLiteral("select count(*) from (%1)").arg(s.sql));
        c.bindAll(s.params);
        if (c.next())
            pocet = int(c.integer(0));
    }
    db::Query q(mzdy, s.sql);
    q.bindAll(s.params);
    std::optional<db::Reader<RadekListiny>> cti;
    while (q.next()) {
        if (!cti)
            cti.emplace(radkyListiny(), q);
        out.push_back(cti->read());
        if (prubeh && out.size() % 25 == 0 && !prubeh(int(out.size()), pocet))
            return std::nullopt;
    }
    // The closing call can still discard everything by returning false. With 50 rows it repeats
    // the position already reported in the loop.
    if (prubeh && !prubeh(int(out.size()), pocet))
        return std::nullopt;
    return out;
}

QString proved_kontrolu_souboru(db::Database &mzdy, int mesic)
{
    QString chybi;
    // Both tables are checked before returning, so one message can name both.
    if (!mzdy.tableExists(hrube(mesic)))
        chybi += QStringLiteral("\n- nebyl nalezen soubor \"HRUBE%1.DB\"").arg(dve_cislice(mesic));
    if (!mzdy.tableExists(listina(mesic)))
        chybi += QStringLiteral("\n- nebyl nalezen soubor \"LISTIN%1.DB\"").arg(dve_cislice(mesic));
    return chybi.isEmpty() ? QString() : QStringLiteral("Chod nelze spustit, protože:\n") + chybi;
}

} // namespace payroll::tisky
