/*
 * Holds the rules and database steps the registers have in common. Cost-centre slots and interval
 * bounds use -1 for "not given", and the text helpers translate between that, the typed text and
 * the SU/AU pair. Record access goes by Pocitadlo, where 0 means a record not yet stored. Table
 * and field names cannot be bound as parameters, so they pass through framework::identifikator(),
 * while values are bound.
 */
#include "common/registers/register_rows.h"

#include "common/data/data_module.h"
#include "framework/tables/maintenance.h"

#include <QRegularExpression>

namespace common {

Sloty uklidStrediska(const Sloty &sloty)
{
    // Every negative is made -1 before sorting, so that different negatives count as the same
    // empty slot: 5, -3, 5, 2 ends as 2, 5 and then -1s.
    Sloty s = sloty;
    for (int &st : s)
        if (st < 0)
            st = -1;
    return ledger::serad_strediska(s);
}

Sloty prazdneSloty()
{
    Sloty s;
    s.fill(-1);
    s[0] = 0;
    return s;
}

bool nepripustnyInterval(int od, int doStrediska)
{
    // Compares only whether each bound is given: 3 with -1 is refused, while -1 with -1 passes,
    // and so does 9 with 3, as the order is not looked at.
    return (od == -1) != (doStrediska == -1);
}

QString textNepripustnehoIntervalu()
{
    return QStringLiteral("Nepřípustná kombinace u středisek zadaných intervalem.");
}

QString suau(int su, int au)
{
    // Three is a minimum width, not a limit: an SU of 1234 gives seven digits, which rozdelSuau()
    // then refuses.
    return QStringLiteral("%1%2").arg(su, 3, 10, QLatin1Char('0')).arg(au, 3, 10, QLatin1Char('0'));
}

bool rozdelSuau(const QString &text, int &su, int &au)
{
    static const QRegularExpression sestCislic(QStringLiteral("^[0-9]{6}$"));
    // On false, su and au keep whatever the caller had in them. "518007" gives 518 and 7, the
    // leading zeros being lost in toInt().
    if (!sestCislic.match(text).hasMatch())
        return false;
    su = text.left(3).toInt();
    au = text.mid(3).toInt();
    return true;
}

QString textDelkySuau()
{
    return QStringLiteral("SUAU musí mít délku 6 číslic.");
}

int cisloNeboMinus1(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // A number too large for int also gives -1, while "0" stays 0.
    return ok ? n : -1;
}

io::Result<db::Record> zaznam(db::Database &db, const QString &tabulka, qint64 pocitadlo)
{
    const QString t = framework::identifikator(tabulka);
    const auto rows = db.select(QStringLiteral("SELECT * FROM %1 WHERE Pocitadlo = :Pocitadlo").arg(t),
                                {{QStringLiteral("Pocitadlo"), pocitadlo}});
    if (rows.empty())
        return io::Result<db::Record>::failure(QStringLiteral("Záznam tabulky %1 byl mezitím smazán.").arg(t));
    return rows.front();
}

io::Result<int> dalsiCislo(db::Database &db, const QString &tabulka, const QString &pole)
{
    const io::Result<int> max = MaxInteger(db, tabulka, pole);
    if (!max)
        return max;
    return max.value() + 1;
}

qint64 zapisZaznam(db::Database &db, const QString &tabulka, const QStringList &pole, const QVariantMap &hodnoty,
                   qint64 pocitadlo)
{
    for (const QString &p : pole)
        framework::identifikator(p);
    const QString t = framework::identifikator(tabulka);
    db::Transaction tr(db);
    qint64 id = pocitadlo;
    // With the fields Su and Au the joins give "(Su, Au) VALUES (:Su, :Au)"; the first colon comes
    // from the pattern, the others from the separator.
    if (pocitadlo == 0) {
        db::Query q = db.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                                   .arg(t, pole.join(QStringLiteral(", ")), pole.join(QStringLiteral(", :"))));
        q.bindAll(hodnoty);
        q.exec();
        id = q.lastInsertId();
    } else {
        QStringList sety;
        for (const QString &p : pole)
            sety << p + QStringLiteral(" = :") + p;
        db::Query q = db.query(
            QStringLiteral("UPDATE %1 SET %2 WHERE Pocitadlo = :Pocitadlo").arg(t, sety.join(QStringLiteral(", "))));
        // The key is added to a copy of the values, because the WHERE clause binds it beside the
        // fields.
        QVariantMap m = hodnoty;
        m.insert(QStringLiteral("Pocitadlo"), pocitadlo);
        q.bindAll(m);
        q.exec();
        // No changed row means the record is gone. The throw comes before commit(), so nothing is
        // committed.
        if (q.changes() == 0)
            throw db::Error(QStringLiteral("Záznam tabulky %1 byl mezitím smazán.").arg(t));
    }
    tr.commit();
    return id;
}

} // namespace common
