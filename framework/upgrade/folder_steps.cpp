/*
 * Wraps the database of one folder for schema changes. Nothing about the tables is remembered in
 * the object: a change asks the database for the current definition first, then runs inside krok,
 * which turns a db::Error into a ChybaKroku with a Czech description. The code here opens no
 * transaction, so a caller that needs several changes to stand or fall together must hold one on
 * db().
 */
#include "framework/upgrade/folder_steps.h"

#include "framework/tables/maintenance.h"
#include "platform/db/definitions.h"

namespace framework::upgrade {

Slozka::Slozka(const QString &folder) : m_folder(folder), m_db(folder) {}

bool Slozka::ma(const QString &table) const
{
    return m_db.tableExists(table);
}

std::optional<db::FieldDef> Slozka::pole(const QString &table, const QString &field) const
{
    // Tested first, so a missing table reads the same as a missing field: both give nullopt.
    if (!ma(table))
        return std::nullopt;
    const db::TableDef def = m_db.tableDef(table);
    if (const db::FieldDef *f = def.field(field))
        return *f;
    return std::nullopt;
}

bool Slozka::jeText(const QString &table, const QString &field) const
{
    const auto f = pole(table, field);
    return f && f->type == db::FieldType::Alpha;
}

// The 0 for a missing field also passes a test such as velikost(...) < 100, so callers check
// maPole before comparing.
int Slozka::velikost(const QString &table, const QString &field) const
{
    const auto f = pole(table, field);
    return f ? f->size : 0;
}

void Slozka::pridej(const QString &table, const std::vector<db::FieldDef> &fields)
{
    for (const db::FieldDef &f : fields)
        pridej(table, f);
}

void Slozka::pridej(const QString &table, const db::FieldDef &field)
{
    // A field that exists under this name is left as it is, even if its type or size differs;
    // changing those is the work of prevedSloupec.
    if (maPole(table, field.name))
        return;
    krok(QStringLiteral("Přidání pole %1 do tabulky %2").arg(field.name, table),
         [&] { m_db.addField(table, field); });
}

void Slozka::odeber(const QString &table, const QString &field)
{
    if (!maPole(table, field))
        return;
    krok(QStringLiteral("Odebrání pole %1 z tabulky %2").arg(field, table), [&] {
        // An index on the column would stop the drop; such an index has no use without it.
        for (const db::IndexDef &i : m_db.tableDef(table).indexes)
            if (i.fields.contains(field, Qt::CaseInsensitive))
                m_db.dropIndex(table, i.name);
        m_db.dropField(table, field);
    });
}

void Slozka::vytvor(const db::TableDef &def)
{
    if (ma(def.name))
        return;
    krok(QStringLiteral("Vytvoření tabulky %1").arg(def.name), [&] { m_db.createTable(def); });
}

void Slozka::pridejIndex(const QString &table, const db::IndexDef &index)
{
    // Unlike the silent skips elsewhere, a missing table is an error here, because the index would
    // have nothing to stand on.
    if (!ma(table))
        throw ChybaKroku(QStringLiteral("Tabulka %1 neexistuje, index %2 nelze vytvořit").arg(table, index.name));
    if (m_db.indexExists(table, index.name))
        return;
    krok(QStringLiteral("Vytvoření indexu %1 tabulky %2").arg(index.name, table),
         [&] { m_db.addIndex(table, index); });
}

void Slozka::exec(const QString &sql, const QVariantMap &params)
{
    // simplified() only puts the statement on one line for the message; the SQL runs as it was
    // given.
    krok(QStringLiteral("Příkaz %1").arg(sql.simplified()), [&] { m_db.exec(sql, params); });
}

qint64 Slozka::pocet(const QString &sql, const QVariantMap &params)
{
    qint64 n = 0;
    krok(QStringLiteral("Dotaz %1").arg(sql.simplified()), [&] { n = m_db.scalar(sql, params).toLongLong(); });
    return n;
}

void Slozka::prevedSloupec(const QString &table, const db::FieldDef &target, const QString &expression)
{
    const QString t = identifikator(db::Database::tableName(table));
    const QString col = identifikator(target.name);
    // Working name for the copy, for example CISLO_temp for CISLO.
    const QString tmp = col + QStringLiteral("_temp");
    const QString expr = expression.arg(col);
    const QString co = QStringLiteral("Převod pole %1 tabulky %2").arg(col, table);
    // Checked before anything is changed, since a column already using the working name may hold
    // data that is not ours.
    if (maPole(table, tmp))
        throw ChybaKroku(co + QStringLiteral(": pole %1 již existuje").arg(tmp));

    krok(co, [&] {
        // Indexes on the column must go before it can be dropped; their definitions are kept here
        // to rebuild them at the end.
        std::vector<db::IndexDef> indexy;
        for (const db::IndexDef &i : m_db.tableDef(table).indexes)
            if (i.fields.contains(col, Qt::CaseInsensitive))
                indexy.push_back(i);
        for (const auto &i : indexy)
            m_db.dropIndex(table, i.name);

        db::FieldDef temp = target;
        temp.name = tmp;
        m_db.addField(table, temp);
        m_db.exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(t, tmp, expr));
        // Counts rows where a value became NULL and rows where the stored copy differs from the
        // expression. IS NOT is used because it treats two NULLs as equal, while <> would yield
        // NULL and overlook a NULL on one side.
        const qint64 lost = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE (%2 IS NOT NULL AND %3 IS NULL) "
                                                       "OR %3 IS NOT (%4)")
                                            .arg(t, col, tmp, expr))
                                .toLongLong();
        // Thrown as db::Error so that the surrounding krok adds which column and table were being
        // converted.
        if (lost != 0)
            throw db::Error(QStringLiteral("kopie pole nesouhlasí v %1 řádcích").arg(lost));

        // The old column goes only after the check above. The target is then created under the
        // real name and filled from the copy, as the expression has no source any more.
        m_db.dropField(table, col);
        m_db.addField(table, target);
        m_db.exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(t, col, tmp));
        const qint64 differ =
            m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT %3").arg(t, col, tmp)).toLongLong();
        if (differ != 0)
            throw db::Error(QStringLiteral("zpětná kopie pole nesouhlasí v %1 řádcích").arg(differ));
        m_db.dropField(table, tmp);

        for (const auto &i : indexy)
            m_db.addIndex(table, i);
    });
}

db::FieldDef textovePole(const QString &name, int size)
{
    return db::FieldDef{name, db::FieldType::Alpha, size, false};
}

QString ciselnyText(const QString &col)
{
    // 12.0 becomes '12' and 12.5 becomes '12.5'; a value already stored as text, such as '007',
    // takes the ELSE branch and keeps its zeros.
    return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN typeof(%1) IN ('integer','real') AND %1 = CAST(%1 AS INTEGER) "
                          "THEN CAST(CAST(%1 AS INTEGER) AS TEXT) ELSE CAST(%1 AS TEXT) END")
        .arg(col);
}

QDate datumZTextu(const QString &text, const QString &table, const QString &field)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        qWarning("upgrade: %s.%s holds no date: %s (kept in the old field)", qPrintable(table), qPrintable(field),
                 qPrintable(t));
    return d;
}

} // namespace framework::upgrade
