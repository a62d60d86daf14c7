/*
 * Builds and runs the INSERT, UPDATE and DELETE statements for one table row from a map of field
 * names to values. zapis_radek chooses insert or update by whether the counter is 0; each
 * statement runs between the opening of a transaction and its commit.
 */
#include "ledger/registers/register_rows.h"

#include <QStringList>

namespace ledger {

namespace {
// Field names come from the callers' code, never from input; the values are bound.
qint64 vloz_radek(db::Database &ucet, const QString &tabulka, const QVariantMap &hodnoty)
{
    // Columns and parameters are both built from pole, so their positions match: {Su: 5, Text: x}
    // gives (Su, Text) VALUES (:Su, :Text).
    const QStringList pole = hodnoty.keys();
    QStringList parametry;
    for (const QString &p : pole)
        parametry << QLatin1Char(':') + p;
    db::Transaction t(ucet);
    db::Query q = ucet.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(tabulka, pole.join(QStringLiteral(", ")), parametry.join(QStringLiteral(", "))));
    q.bindAll(hodnoty);
    q.exec();
    const qint64 id = q.lastInsertId();
    t.commit();
    return id;
}

void uprav_radek(db::Database &ucet, const QString &tabulka, qint64 pocitadlo, const QVariantMap &hodnoty,
                 const QString &chybi)
{
    QStringList sety;
    for (const QString &p : hodnoty.keys())
        sety << QStringLiteral("%1 = :%1").arg(p);
    db::Transaction t(ucet);
    db::Query q = ucet.query(
        QStringLiteral("UPDATE %1 SET %2 WHERE Pocitadlo = :Pocitadlo_").arg(tabulka, sety.join(QStringLiteral(", "))));
    q.bindAll(hodnoty);
    // The trailing underscore keeps the key apart from a Pocitadlo field that hodnoty may carry as
    // :Pocitadlo.
    q.bind(QStringLiteral("Pocitadlo_"), pocitadlo);
    q.exec();
    // No row matched the counter, so the throw skips the commit.
    if (q.changes() == 0)
        throw db::Error(chybi);
    t.commit();
}
} // namespace

qint64 zapis_radek(db::Database &ucet, const QString &tabulka, qint64 pocitadlo, const QVariantMap &hodnoty,
                   const QString &chybi)
{
    if (pocitadlo == 0)
        return vloz_radek(ucet, tabulka, hodnoty);
    uprav_radek(ucet, tabulka, pocitadlo, hodnoty, chybi);
    return pocitadlo;
}

void smaz_radek(db::Database &ucet, const QString &tabulka, qint64 pocitadlo)
{
    db::Transaction t(ucet);
    ucet.exec(QStringLiteral("DELETE FROM %1 WHERE Pocitadlo = :P").arg(tabulka), {{QStringLiteral("P"), pocitadlo}});
    t.commit();
}

} // namespace ledger
