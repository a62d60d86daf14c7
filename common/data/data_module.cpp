/*
 * Reads and edits tables in the company's folders, with a db::Error turned into a failed result by
 * the helpers that work on a database, so callers test the answer instead of catching. A delete
 * starts from the list's own SELECT: tabulkaZDotazu takes the table name out of it and
 * SmazatZaznam removes one row by counter. The row to show next is worked out from the counters as
 * they stood before that delete.
 */
#include "common/data/data_module.h"

#include "framework/tables/maintenance.h"

#include <QDir>
#include <QFileInfo>

namespace common {

Tdm NactiFirmu(const framework::Firma &firma)
{
    if (!firma.otevrena())
        return {};
    return {firma.agenda(framework::Agenda::Mzdy), firma.agenda(framework::Agenda::Ucet)};
}

io::Result<db::Database> otevriTabulku(const QString &folder, const QString &table)
{
    const QString tabulka = db::Database::tableName(table);
    const QString chybi = QStringLiteral("Tabulka %1 neexistuje ve složce %2.").arg(tabulka, QDir::toNativeSeparators(folder));
    try {
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            db::Database nikdy(folder); // throws the layer's message for a missing folder
        // Asked before the constructor below, so a folder without a database gets the
        // missing-table message and is not opened.
        if (!db::Database::existsIn(folder))
            return io::Result<db::Database>::failure(chybi);
        db::Database databaze(folder);
        if (!databaze.tableExists(tabulka))
            return io::Result<db::Database>::failure(chybi);
        return databaze;
    } catch (const db::Error &e) {
        return io::Result<db::Database>::failure(e.message());
    }
}

io::Result<int> MaxInteger(db::Database &ADatabaze, const QString &ATabulka, const QString &APole)
{
    try {
        // Names cannot be bound as SQL parameters, so both go through identifikator before they
        // enter the text.
        const QVariant v = ADatabaze.scalar(
            QStringLiteral("SELECT MAX(%1) MaxPole FROM %2")
                .arg(framework::identifikator(APole), framework::identifikator(db::Database::tableName(ATabulka))));
        // MAX is NULL when there are no rows or only NULLs; both give 0.
        return v.isNull() ? 0 : v.toInt();
    } catch (const db::Error &e) {
        return io::Result<int>::failure(e.message());
    }
}

io::Result<QString> tabulkaZDotazu(const QString &sql)
{
    // The search runs on an upper-case copy, while the name is cut from the original and keeps its
    // case.
    const qsizetype from = sql.toUpper().indexOf(QStringLiteral("FROM "));
    if (from < 0)
        return io::Result<QString>::failure(QStringLiteral("Z dotazu TQuery nelze určit název tabulky (chybí FROM)."));
    QString tabulka = sql.mid(from + 5).trimmed();
    // Cuts at the first space, CR or LF: "Stroje\r\nORDER BY Stroj" becomes "Stroje\r\nORDER",
    // then "Stroje".
    for (QChar konec : {QLatin1Char(' '), QLatin1Char('\r'), QLatin1Char('\n')})
        tabulka = tabulka.section(konec, 0, 0);
    if (tabulka.isEmpty())
        return io::Result<QString>::failure(QStringLiteral("Nepodařilo se detekovat název tabulky."));
    return tabulka;
}

// With {4, 9, 12}, row 0 gives 9 and row 2 has no successor, so it gives 9 as well. Row -1 gives
// the first counter.
qint64 pocitadloPoSmazani(const std::vector<qint64> &pocitadla, int radek)
{
    if (radek + 1 < int(pocitadla.size()))
        return pocitadla[size_t(radek + 1)];
    if (radek > 0 && radek - 1 < int(pocitadla.size()))
        return pocitadla[size_t(radek - 1)];
    return 0;
}

io::Status SmazatZaznam(db::Database &db, const QString &sql, qint64 pocitadlo)
{
    const io::Result<QString> tabulka = tabulkaZDotazu(sql);
    if (!tabulka)
        return io::Status::failure(tabulka.error());
    try {
        // Left without the commit below when exec throws.
        db::Transaction t(db);
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :ID")
                    .arg(framework::identifikator(tabulka.value()), framework::identifikator(QStringLiteral("Pocitadlo"))),
                {{QStringLiteral("ID"), pocitadlo}});
        t.commit();
    } catch (const db::Error &e) {
        return io::Status::failure(e.message());
    }
    return {};
}

QString titulekPotvrzeni()
{
    return QStringLiteral("Potvrzení");
}

} // namespace common
