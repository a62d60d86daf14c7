/*
 * Answers questions about the rows already posted in the Uctovano table: which batch number is
 * free, what a document already holds, when it was first posted and how high Pocitadlo stands. The
 * lookups run on the caller's database and keep nothing between calls. Zjisti_volnou_davku
 * collects the used batches and leaves the arithmetic to volna_davka; the two date lookups share
 * prvniDatum and differ in the column they search.
 */
#include "ledger/posting/journal_lookups.h"

#include "framework/base/numbers.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/cell_predicates.h"

namespace ledger {

int volna_davka(const std::vector<int> &pouzite)
{
    if (pouzite.empty())
        return 1;
    // The search starts at the smallest used batch, so lower numbers are not offered: 1, 2, 4
    // gives 3, while 3, 4 gives 5.
    int b = pouzite.front();
    for (int d : pouzite) {
        if (b < d)
            break;
        b = d + 1;
    }
    return b;
}

int Zjisti_volnou_davku(db::Database &ucet, int mesic, int rok)
{
    // DISTINCT and ORDER BY supply the ascending list without repeats that volna_davka relies on.
    std::vector<int> pouzite;
    db::Query q = ucet.query(QStringLiteral("SELECT DISTINCT Davka FROM Uctovano WHERE Mesic_zuctovani = :m "
                                            "AND Rok_zuctovani = :r ORDER BY Davka"));
    q.bind(QStringLiteral("m"), mesic).bind(QStringLiteral("r"), rok);
    while (q.next())
        pouzite.push_back(q.value(0).toInt());
    return qint16(volna_davka(pouzite));
}

MinuleHodnoty Spocitej_minule_hodnoty(db::Database &ucet, int mesic, int rok, qint64 doklad)
{
    MinuleHodnoty m;
    db::Query q = ucet.query(QStringLiteral("SELECT SUM(Kcs_MD), SUM(Kcs_Dal) FROM Uctovano WHERE "
                                            "Mesic_zuctovani = :m AND Rok_zuctovani = :r AND Doklad = :d"));
    q.bind(QStringLiteral("m"), mesic).bind(QStringLiteral("r"), rok).bind(QStringLiteral("d"), doklad);
    // SUM over no rows still returns one row, of NULLs, which read as 0.
    if (q.next()) {
        m.md = q.value(0).toDouble();
        m.dal = q.value(1).toDouble();
    }
    return m;
}

namespace {
QString prvniDatum(db::Database &ucet, const QString &pole, const QVariant &hodnota)
{
    // A column name cannot be bound, so it goes into the SQL text; both callers pass a literal,
    // and the value is bound.
    db::Query q = ucet.query(QStringLiteral("SELECT Datum_Zuctovani FROM Uctovano WHERE %1 = :v "
                                            "ORDER BY Pocitadlo LIMIT 1")
                                 .arg(pole));
    q.bind(QStringLiteral("v"), hodnota);
    if (!q.next())
        return {};
    const QDate d = q.value(0).toDate();
    return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
}
} // namespace

QString datum_zuctovani_dokladu(db::Database &ucet, qint64 doklad)
{
    // Zero stands for no document number, so the journal is not searched.
    if (doklad == 0)
        return {};
    return prvniDatum(ucet, QStringLiteral("Doklad"), doklad);
}

QString datum_zuctovani_faktury(db::Database &ucet, const QString &cfa)
{
    return prvniDatum(ucet, QStringLiteral("Cfa"), framework::castka_z_textu(cfa));
}

db::Query dotazNejvyssiPocitadlo(db::Database &ucet)
{
    return ucet.query(QStringLiteral("SELECT MAX(Pocitadlo) FROM Uctovano"));
}

qint64 nejvyssi_pocitadlo(db::Query &dotaz)
{
    // The value is read before the reset, which makes a kept query ready for another run.
    const qint64 n = dotaz.next() ? dotaz.integer(0) : 0;
    dotaz.reset();
    return n;
}

qint64 nejvyssi_pocitadlo(db::Database &ucet)
{
    db::Query q = dotazNejvyssiPocitadlo(ucet);
    return nejvyssi_pocitadlo(q);
}

} // namespace ledger
