/*
 * Reads the journal for a list of accounts with postings and, for one account, its rows or its
 * monthly turnovers with balances. The functions keep no state; the caller passes the database,
 * the year and the account, and checks the months with kontrolaMesicu() where it wants them
 * checked. The turnovers build on souctyMesicu(), while the other two reads use their own queries.
 */
#include "ledger/reports/account_turnovers.h"

#include "ledger/journal/journal.h"

namespace ledger::reports {

std::vector<UcetSObraty> uctySObraty(db::Database &ucet, int rok)
{
    const bool osnova = ucet.tableExists(QStringLiteral("Osnova"));
    // A subquery instead of a join, so an account listed twice in the chart does not double its
    // sums; the row with the lowest Pocitadlo gives the name.
    const QString nazev = osnova ? QStringLiteral("(SELECT o.Nazev FROM Osnova o WHERE o.Su = u.Su AND o.Au = u.Au "
                                                  "ORDER BY o.Pocitadlo LIMIT 1)")
                                 : QStringLiteral("''");
    std::vector<UcetSObraty> v;
    // TOTAL yields 0 where SUM would yield NULL for a group without values. Month 0 is left out,
    // so the opening state does not count as turnover.
    db::Query q = ucet.query(QStringLiteral("SELECT u.Su, u.Au, TOTAL(u.Kcs_MD), TOTAL(u.Kcs_Dal), %1 FROM %2 u "
                                            "WHERE u.Mesic_zuctovani > 0 AND u.Rok_zuctovani = :rok "
                                            "GROUP BY u.Su, u.Au ORDER BY u.Su, u.Au")
                                 .arg(nazev, tabulkaUctovano()));
    q.bind(QStringLiteral(":rok"), rok);
    while (q.next())
        v.push_back({int(q.integer(0)), int(q.integer(1)), q.number(2), q.number(3), q.text(4).left(100)});
    return v;
}

std::vector<db::Record> pohybyNaUctu(db::Database &ucet, int rok, int su, int au, int mesicOd, int mesicDo,
                                     bool vcetnePocStavu, Trideni trideni)
{
    QString mesice = QStringLiteral("(Rok_zuctovani = :rok AND Mesic_zuctovani BETWEEN :m1 AND :m2)");
    // The outer brackets keep the OR within the conditions on Su and Au; without them rows of
    // other accounts would come in. Months from 1 up to mesicOd stay out in either case.
    if (vcetnePocStavu)
        mesice = QStringLiteral("(") + mesice
            + QStringLiteral(" OR (Rok_zuctovani = :rok AND Mesic_zuctovani = 0) OR Rok_zuctovani < :rok)");
    // Rows of earlier years belong to the opening state and sort with month 0.
    return ucet.select(QStringLiteral("SELECT * FROM %1 WHERE Su = :su AND Au = :au AND %2 "
                                      "ORDER BY CASE WHEN Rok_zuctovani < :rok THEN 0 ELSE Mesic_zuctovani END, %3, Pocitadlo")
                           .arg(tabulkaUctovano(), mesice, poleTrideni(trideni)),
                       {{QStringLiteral(":su"), su}, {QStringLiteral(":au"), au}, {QStringLiteral(":rok"), rok},
                        {QStringLiteral(":m1"), mesicOd}, {QStringLiteral(":m2"), mesicDo}});
}

// Equal months pass and give a single month. A last month above 12 passes too, but obratyNaUctu()
// stops at 12.
io::Status kontrolaMesicu(int mesicOd, int mesicDo)
{
    if (mesicOd <= 0)
        return io::Status::failure(QStringLiteral("Měsíc od musí být větší než 0."));
    if (mesicDo < mesicOd)
        return io::Status::failure(QStringLiteral("Měsíc od musí být menší než Měsíc do."));
    return {};
}

// Runs through all twelve months even for a shorter range, because the balance at its start
// depends on the months before. With an opening of 100, 50 debit in month 1 and 30 credit in month
// 2, the range 2 to 2 gives one row from 150 to 120.
std::vector<ObratMesice> obratyNaUctu(db::Database &ucet, int rok, int su, int au, int mesicOd, int mesicDo)
{
    const SouctyMesicu s = souctyMesicu(ucet, rok, su, au);
    std::vector<ObratMesice> v;
    long double stav = s.pocatek;
    for (size_t m = 1; m <= 12; ++m) {
        const double pocatek = double(stav);
        stav += s.md[m];
        stav -= s.dal[m];
        // The test is on rows, not amounts: a month whose postings add up to zero is still listed.
        if (int(m) >= mesicOd && int(m) <= mesicDo && s.ma[m])
            v.push_back({su, au, int(m), s.md[m], s.dal[m], pocatek, double(stav)});
    }
    return v;
}

QString filtrMesicu(const QString &mesicOd, const QString &mesicDo)
{
    return QStringLiteral("Měsíc ") + mesicOd + QStringLiteral(" - ") + mesicDo;
}

QString textPocatecnichStavu(bool vcetne)
{
    return vcetne ? QStringLiteral("Včetně počátečních stavů (měsíc 0)") : QStringLiteral("Bez počátečních stavů");
}

} // namespace ledger::reports
