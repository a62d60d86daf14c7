/*
 * Moves journal rows to another month: check the input, scan the highest batch of each month, then
 * run one UPDATE. The caller gives positions, which are first turned into counter values because
 * the UPDATE selects by Pocitadlo. A failed check, an interruption or a db::Error leaves before
 * commit is reached.
 */
#include "service/journaltools/month_change.h"

#include "ledger/journal/journal.h"

#include <array>

namespace service {

bool testuj_zadani(qint64 od, qint64 po, int mesic)
{
    return od != 0 && po != 0 && od <= po && mesic >= 1 && mesic <= 12;
}

QString zpravaPresunu(int pocet) { return QStringLiteral("Počet opravených položek: %1").arg(pocet); }

io::Result<VysledekPresunu> zmenMesic(db::Database &ucet, int rok, qint64 od, qint64 po, int mesic,
                                      const std::function<bool(int, int)> &pokracovat)
{
    using R = io::Result<VysledekPresunu>;
    if (!testuj_zadani(od, po, mesic))
        return R::failure(QStringLiteral("Zadání není úplné."));
    const QString denik = ledger::tabulkaUctovano();
    try {
        db::Transaction t(ucet);
        const qint64 celkem = ucet.rowCount(denik);
        // po must be an existing position, or the OFFSET lookup below would have no row to take
        // the upper counter from.
        if (celkem < po)
            return R::failure(QStringLiteral("Horní hranice přesahuje počet položek v souboru  -  opravte."));
        // Batches of the company's year, month by month through the index on year, month and
        // batch; a month without rows starts at 1.
        std::array<int, 13> davky{};
        for (int m = 1; m <= 12; ++m) {
            davky[m] = ucet.scalar(QStringLiteral("SELECT max(Davka) FROM %1 WHERE Rok_zuctovani = :rok "
                                                  "AND Mesic_zuctovani = :mesic")
                                       .arg(denik),
                                   {{QStringLiteral("rok"), rok}, {QStringLiteral("mesic"), m}})
                            .toInt();
            if (pokracovat && !pokracovat(m, 12))
                return VysledekPresunu{true, 0, 0};
        }
        VysledekPresunu v;
        // If the highest batch of the month is 12, the new one is 13; max over no rows is NULL and
        // converts to 0.
        v.davka = davky[mesic] + 1;
        const QString naPozici = QStringLiteral("SELECT Pocitadlo FROM %1 ORDER BY Pocitadlo LIMIT 1 OFFSET :n").arg(denik);
        // Positions count from 1, OFFSET from 0. With counters 10, 11, 15, 16, 20, positions 3 to
        // 5 use offsets 2 and 4 and give the range 15 to 20.
        const qint64 prvni = ucet.scalar(naPozici, {{QStringLiteral("n"), od - 1}}).toLongLong();
        const qint64 posledni = ucet.scalar(naPozici, {{QStringLiteral("n"), po - 1}}).toLongLong();
        // Positions count rows of all years, but only rows of rok in months 1 to 12 change, so
        // pocet can be below po - od + 1.
        db::Query u = ucet.query(
            QStringLiteral("UPDATE %1 SET Mesic_zuctovani = :mesic, Davka = :davka WHERE Pocitadlo BETWEEN :od AND :po "
                           "AND Rok_zuctovani = :rok AND Mesic_zuctovani BETWEEN 1 AND 12")
                .arg(denik));
        u.bindAll({{QStringLiteral("mesic"), mesic},
                   {QStringLiteral("davka"), v.davka},
                   {QStringLiteral("od"), prvni},
                   {QStringLiteral("po"), posledni},
                   {QStringLiteral("rok"), rok}});
        u.exec();
        v.pocet = u.changes();
        t.commit();
        return v;
    } catch (const db::Error &e) {
        return R::failure(e.message());
    }
}

} // namespace service
