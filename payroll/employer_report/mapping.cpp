/*
 * Fills Atributy2 with the fixed set of elements and supplies the query that lists them with their
 * register texts.
 */
#include "payroll/employer_report/mapping.h"

#include "framework/base/input_checks.h"

namespace payroll::hlaseni {

int zalozMapovani(db::Database &mzdy)
{
    // Pairs of element and module, 29 in all, so an empty table gets 29 rows and a second run
    // returns 0.
    std::vector<std::pair<int, int>> prvky{{10289, 5}};
    for (int a = 10292; a <= 10296; ++a)
        prvky.emplace_back(a, 5);
    for (int a = 10328; a <= 10341; ++a)
        prvky.emplace_back(a, 1);
    for (int a : {10351, 10352, 10353})
        prvky.emplace_back(a, 10);
    prvky.emplace_back(10343, 1);
    prvky.emplace_back(10417, 10);
    prvky.emplace_back(10418, 10);
    for (int a : {10471, 10472, 10476})
        prvky.emplace_back(a, 1);
    int zalozeno = 0;
    // All inserts share one transaction, and an exception leaves before the commit.
    db::Transaction tx(mzdy);
    for (auto [atribut, modul] : prvky) {
        const QVariantMap p{{QStringLiteral("a"), QString::number(atribut)}};
        if (mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Atributy2 WHERE Atribut = :a"), p).toInt() > 0)
            continue;
        mzdy.exec(QStringLiteral("INSERT INTO Atributy2 (ID, Atribut, Sloupce, Modul) VALUES (:id, :a, '', :m)"),
                  {{QStringLiteral("id"), framework::nove_guid_registru()},
                   {QStringLiteral("a"), QString::number(atribut)},
                   {QStringLiteral("m"), modul}});
        ++zalozeno;
    }
    tx.commit();
    return zalozeno;
}

QString dotazMapovani()
{
    // The left join keeps elements the register does not know, with null texts. The alias must
    // already be attached to the connection that runs this.
    return QStringLiteral("SELECT m.ID, m.Atribut, m.Sloupce, m.Modul, a.Nazev, a.Informace, a.Pokyny FROM Atributy2 m "
                          "LEFT JOIN %1.atributy a ON a.Atribut = m.Atribut ORDER BY m.Atribut")
        .arg(kAliasSablon);
}

} // namespace payroll::hlaseni
