/*
 * Reads two things from the journal table: account balances up to a given month, and the document
 * numbers used in one month, condensed into ranges. Both functions only query and leave the
 * journal unchanged.
 */
#include "ledger/posting/account_balances.h"

#include "ledger/journal/journal.h"

namespace ledger {

std::vector<ZustatekUctu> zustatky_uctu(db::Database &ucet, int rok, int mesic, bool jenVybrane,
                                        const std::array<qint16, 5> &vybrane)
{
    QVariantMap p{{QStringLiteral(":rok"), rok}, {QStringLiteral(":mesic"), mesic}};
    QStringList ucty;
    if (jenVybrane)
        for (const qint16 su : vybrane)
            if (su > 0) {
                // Numbered by the accounts kept so far, so empty slots leave no gap: 311, 0, 221
                // gives :su0 and :su1. With no positive account the filter is left out and all
                // accounts are returned.
                const QString jmeno = QStringLiteral(":su%1").arg(ucty.size());
                ucty << jmeno;
                p[jmeno] = su;
            }
    // The balance is cumulative: all earlier years plus this year up to the month. The outer
    // parentheses keep the OR together when the account filter is added with AND.
    QString sql = QStringLiteral("SELECT Su, Au, TOTAL(Kcs_MD) - TOTAL(Kcs_Dal) AS Zustatek FROM ") + tabulkaUctovano()
                  + QStringLiteral(" WHERE ((Mesic_zuctovani <= :mesic AND Rok_zuctovani = :rok) OR Rok_zuctovani < :rok)");
    if (!ucty.isEmpty())
        sql += QStringLiteral(" AND Su IN (") + ucty.join(QStringLiteral(", ")) + u')';
    sql += QStringLiteral(" GROUP BY Su, Au ORDER BY Su, Au");
    db::Query q(ucet, sql);
    q.bindAll(p);
    std::vector<ZustatekUctu> v;
    while (q.next())
        v.push_back({int(q.integer(0)), int(q.integer(1)), q.number(2)});
    return v;
}

QString cisla_dokladu_v_mesici(db::Database &ucet, int rok, int mesic)
{
    db::Query q(ucet, QStringLiteral("SELECT Doklad FROM ") + tabulkaUctovano()
                          + QStringLiteral(" WHERE Rok_zuctovani = :rok AND Mesic_zuctovani = :mesic ORDER BY Doklad"));
    q.bind(QStringLiteral(":rok"), rok).bind(QStringLiteral(":mesic"), mesic);
    QString vystup;
    const auto usek = [&vystup](qint64 prvni, qint64 posledni) {
        vystup += u'\r' + QString::number(prvni) + QStringLiteral(" - ") + QString::number(posledni);
    };
    bool zacatek = true;
    qint64 prvni = 0, posledni = 0;
    while (q.next()) {
        const qint64 d = q.integer(0);
        // Relies on the ascending order of the query. A repeated number matches no branch and is
        // skipped: 1, 2, 2, 3, 7 gives "1 - 3" and "7 - 7".
        if (zacatek) {
            prvni = posledni = d;
            zacatek = false;
        } else if (d == posledni + 1) {
            posledni = d;
        } else if (d > posledni + 1) {
            usek(prvni, posledni);
            prvni = posledni = d;
        }
    }
    // The last range is still open when the rows run out. A month without documents gives "0 - 0".
    usek(prvni, posledni);
    return vystup;
}

} // namespace ledger
