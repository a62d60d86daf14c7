/*
 * Writes or deletes one row of a register table by its Pocitadlo, all or nothing. zapisRadek opens
 * the transaction, asks the caller for the values, lets zapisPole build the statement and commits
 * last, so an exception at any step before that skips the commit. Callers get a result with one
 * fixed message instead of the exception. The decimal parser serves the checks before a write as
 * well as the write itself.
 */
#include "payroll/registers/register_writes.h"

#include <QStringList>

namespace payroll {

// Accepts a comma or a point and drops plain and no-break spaces: "1 234,50" becomes "1234.50" and
// gives 1234.5. Blank text gives nullopt, and so does "1.234,50", which ends up with two points.
std::optional<double> desetinne_cislo(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char(' ')).remove(QChar(0xA0)).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QString chybaUlozeni()
{
    return QStringLiteral("Při ukládání došlo k chybě. Změny nebyly uloženy");
}

QString chybaMazani()
{
    return QStringLiteral("Při mazání záznamu došlo k chybě. Změny nebyly provedeny.");
}

// Table and column names are pasted into the SQL, so they must be fixed names from the code; only
// the values are bound. It opens no transaction of its own.
qint64 zapisPole(db::Database &d, const QString &tabulka, qint64 pocitadlo, const QVariantMap &m)
{
    const QStringList pole = m.keys();
    if (pocitadlo == 0) {
        QStringList parametry;
        for (const QString &p : pole)
            parametry << QLatin1Char(':') + p;
        db::Query q = d.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(tabulka, pole.join(QStringLiteral(", ")), parametry.join(QStringLiteral(", "))));
        q.bindAll(m);
        q.exec();
        return q.lastInsertId();
    }
    QStringList sady;
    for (const QString &p : pole)
        sady << p + QStringLiteral(" = :") + p;
    db::Query q = d.query(QStringLiteral("UPDATE %1 SET %2 WHERE Pocitadlo = :Pocitadlo_").arg(tabulka, sady.join(QStringLiteral(", "))));
    q.bindAll(m);
    // The trailing underscore keeps this parameter apart from that of a column named Pocitadlo in
    // the map.
    q.bind(QStringLiteral("Pocitadlo_"), pocitadlo);
    q.exec();
    // No changed row means it was deleted in the meantime; throwing makes the save fail instead of
    // passing unnoticed.
    if (q.changes() != 1)
        throw db::Error(QStringLiteral("Záznam již neexistuje."));
    return pocitadlo;
}

io::Result<qint64> zapisRadek(db::Database &d, const QString &tabulka, qint64 pocitadlo,
                              const std::function<QVariantMap()> &hodnoty, const std::function<void()> &predPotvrzenim)
{
    try {
        db::Transaction t(d);
        // Called inside the try block, so a text that cannot be parsed ends as a failed save.
        const QVariantMap m = hodnoty();
        const qint64 radek = zapisPole(d, tabulka, pocitadlo, m);
        if (predPotvrzenim)
            predPotvrzenim();
        t.commit();
        return radek;
    } catch (const std::exception &) {
        return io::Result<qint64>::failure(chybaUlozeni());
    }
}

io::Status smazRadek(db::Database &d, const QString &tabulka, qint64 pocitadlo, const std::function<void()> &predPotvrzenim)
{
    try {
        db::Transaction t(d);
        // The number of deleted rows is not checked: a row already gone counts as success, unlike
        // in an update.
        d.exec(QStringLiteral("DELETE FROM %1 WHERE Pocitadlo = :P").arg(tabulka), {{QStringLiteral("P"), pocitadlo}});
        if (predPotvrzenim)
            predPotvrzenim();
        t.commit();
        return {};
    } catch (const std::exception &) {
        return io::Status::failure(chybaMazani());
    }
}

} // namespace payroll
