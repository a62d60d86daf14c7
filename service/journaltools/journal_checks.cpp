/*
 * Finds register entries that the journal does not use, and copies partner addresses into journal
 * rows. The two turnover checks share one path: nalezena reads the journal into a hash of centre
 * sets by key, then each register row is looked up there and its expected centres are reduced by
 * the found ones. The address check works alike with a plain set of partner numbers. The three
 * checks only read; adresu_opravit writes. A db::Error comes back as a failed result, so callers
 * must test the result before using it.
 */
#include "service/journaltools/journal_checks.h"

#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"

#include <QSet>

#include <bitset>

namespace service {

namespace {
using Strediska = std::bitset<100>;

// Centres 0 to 99 only, on either side.
void pridej(Strediska &s, qint64 stredisko)
{
    // The range test keeps set() from throwing std::out_of_range; a centre such as 100 or -1 is
    // dropped without a message.
    if (stredisko >= 0 && stredisko < 100)
        s.set(size_t(stredisko));
}

// Pads with zeros to three digits, so 5 gives 005; a longer number such as 1234 stays whole.
QString tri(qint64 n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

// Yields St1 to St10 as ten adjacent columns; ocekavana relies on that count and on their being
// side by side.
QString sloupceStredisek()
{
    QStringList s;
    for (int i = 1; i <= 10; ++i)
        s << QStringLiteral("coalesce(St%1,0)").arg(i);
    return s.join(QLatin1Char(','));
}

// Reads the ten centre columns from prvniSloupec on: 2 after Su and Au, 1 after Vykon. A NULL
// arrives as 0 and so expects centre 0, while -1 expects none. Repeated centres collapse into one
// bit.
Strediska ocekavana(const db::Record &r, int prvniSloupec)
{
    Strediska s;
    for (int i = 0; i < 10; ++i) {
        const qint64 st = r.value(prvniSloupec + i).toLongLong();
        if (st != -1)
            pridej(s, st);
    }
    return s;
}

// The centres each key has rows on; a key without rows is missing.
QHash<qint64, Strediska> nalezena(db::Database &ucet, const QString &klic, const QString &podminka)
{
    QHash<qint64, Strediska> h;
    db::Query q = ucet.query(QStringLiteral("SELECT %1, coalesce(St,0) FROM %2 %3 GROUP BY 1, 2")
                                 .arg(klic, ledger::tabulkaUctovano(), podminka));
    // h[...] creates the key even when pridej drops the centre, so a key with rows only on centres
    // beyond 99 still counts as having turnover.
    while (q.next())
        pridej(h[q.integer(0)], q.integer(1));
    return h;
}

// Runs a check and turns a thrown db::Error into a failed result; other exceptions pass through.
template <typename F>
io::Result<BezObratu> zkus(F f)
{
    try {
        return f();
    } catch (const db::Error &e) {
        return io::Result<BezObratu>::failure(e.message());
    }
}
} // namespace

io::Result<BezObratu> udelej_kontrolu_uctu(db::Database &ucet)
{
    return zkus([&] {
        BezObratu b;
        // One number stands for the pair: 501/10 becomes 50100010. The lookup below must use the
        // same formula, and Au must stay below 100000 for pairs to remain distinct.
        const auto obraty = nalezena(ucet, QStringLiteral("coalesce(Su,0) * 100000 + coalesce(Au,0)"), {});
        for (const db::Record &r :
             ucet.select(QStringLiteral("SELECT coalesce(Su,0), coalesce(Au,0), %1 FROM %2 ORDER BY Su, Au, Pocitadlo")
                             .arg(sloupceStredisek(), ledger::osnovaDef().name))) {
            const qint64 su = r.value(0).toLongLong();
            const qint64 au = r.value(1).toLongLong();
            const QString ucet = tri(su) + QLatin1Char('/') + tri(au);
            const auto it = obraty.constFind(su * 100000 + au);
            // An account without rows goes to the left list only; otherwise its expected centres
            // would all fill the right list as well.
            if (it == obraty.cend()) {
                b.vlevo << QStringLiteral("Účet %1 nemá obrat.").arg(ucet);
                continue;
            }
            // Expected but not found: with 1, 2, 5 expected and 1, 5, 7 found, only 2 remains.
            // Turnover on an unexpected centre, here 7, is not reported.
            const Strediska chybi = ocekavana(r, 2) & ~*it;
            for (int st = 0; st < 100; ++st)
                if (chybi.test(size_t(st)))
                    b.vpravo << QStringLiteral("%1: není obrat na středisku %2 .").arg(ucet).arg(st);
        }
        return b;
    });
}

io::Result<BezObratu> udelej_kontrolu_uctu1(db::Database &ucet)
{
    return zkus([&] {
        BezObratu b;
        const auto obraty = nalezena(ucet, QStringLiteral("coalesce(Vykon,0)"),
                                     QStringLiteral("WHERE Su BETWEEN 500 AND 699"));
        for (const db::Record &r : ucet.select(
                 QStringLiteral("SELECT coalesce(Vykon,0), %1, coalesce(Stod,0), coalesce(Stdo,0) FROM %2 "
                                "ORDER BY Vykon, Pocitadlo")
                     .arg(sloupceStredisek(), ledger::vykonyDef().name))) {
            const qint64 vykon = r.value(0).toLongLong();
            const auto it = obraty.constFind(vykon);
            if (it == obraty.cend()) {
                b.vlevo << QStringLiteral("Výkon %1 nemá obrat.").arg(tri(vykon));
                continue;
            }
            Strediska s = ocekavana(r, 1);
            // Columns 1 to 10 hold the single centres, so Stod and Stdo follow at 11 and 12. Both
            // ends belong to the range: 5 to 7 adds 5, 6, 7, and 98 to 150 stops after 99. A start
            // above the end adds nothing.
            for (qint64 st = r.value(11).toLongLong(); st <= r.value(12).toLongLong() && st < 100; ++st)
                pridej(s, st);
            const Strediska chybi = s & ~*it;
            for (int st = 0; st < 100; ++st)
                if (chybi.test(size_t(st)))
                    b.vpravo << QStringLiteral("Výkon %1 nemá obrat na středisku %2 .").arg(tri(vykon)).arg(st);
        }
        return b;
    });
}

QString pocetUctu(const BezObratu &b) { return QStringLiteral("Počet záznamů %1").arg(b.vlevo.size()); }
QString pocetVykonu(const BezObratu &b) { return QStringLiteral("Počet záznamů: %1").arg(b.vlevo.size()); }

io::Result<QStringList> udelej_kontrolu_adresy(db::Database &ucet)
{
    try {
        // Rows without a partner enter as 0, which cannot hide an address because the query below
        // takes only Cislo above 0.
        QSet<qint64> partneri;
        db::Query q = ucet.query(
            QStringLiteral("SELECT DISTINCT coalesce(Dod_odb,0) FROM %1").arg(ledger::tabulkaUctovano()));
        while (q.next())
            partneri.insert(q.integer(0));
        QStringList seznam;
        for (const db::Record &r :
             ucet.select(QStringLiteral("SELECT Cislo, coalesce(Radek1,''), coalesce(Radek4,'') FROM %1 "
                                        "WHERE Cislo > 0 ORDER BY Cislo, Pocitadlo")
                             .arg(ledger::adresyDef().name)))
            if (!partneri.contains(r.value(0).toLongLong()))
                seznam << tri(r.value(0).toLongLong()) + QStringLiteral("   ") + r.value(1).toString()
                              + QLatin1Char(' ') + r.value(2).toString();
        return seznam;
    } catch (const db::Error &e) {
        return io::Result<QStringList>::failure(e.message());
    }
}

QString pocetAdres(const QStringList &seznam)
{
    return QStringLiteral("Nalezeno %1 záznamů bez pohybu.").arg(seznam.size());
}

io::Result<int> adresu_opravit(db::Database &ucet, qint64 dodOdb)
{
    try {
        db::Transaction t(ucet);
        // SQLite takes the other columns of a min() group from the row holding the minimum:
        // the first address of each number in stored order.
        db::Query u = ucet.query(
            QStringLiteral("UPDATE %1 SET A1 = p.Radek1, A2 = p.Radek2, A3 = p.Radek3, A4 = p.Radek4 "
                           "FROM (SELECT Cislo, Radek1, Radek2, Radek3, Radek4, min(Pocitadlo) FROM %2 "
                           "GROUP BY Cislo) AS p "
                           "WHERE p.Cislo = %1.Dod_odb AND coalesce(%1.Dod_odb,0) <> 0 "
                           "AND (:cislo = 0 OR %1.Dod_odb = :cislo)")
                .arg(ledger::tabulkaUctovano(), ledger::adresyDef().name));
        // With 0 the condition on :cislo holds for each row; 12 limits the update to Dod_odb 12.
        // Rows whose partner has no address find no match in p and keep their texts.
        u.bind(QStringLiteral("cislo"), dodOdb);
        u.exec();
        const int pocet = u.changes();
        t.commit();
        return pocet;
    } catch (const db::Error &e) {
        return io::Result<int>::failure(e.message());
    }
}

QString pocetOpravenychVet(int pocet) { return QStringLiteral("Počet opravených vět: %1").arg(pocet); }

} // namespace service
