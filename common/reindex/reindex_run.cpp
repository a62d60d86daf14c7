/*
 * Rebuilds one company's indexes from the built-in list. The log's name is taken from the clock
 * once at the start and the file is tried for writing; then the definitions go in turn to
 * framework::ReindexujSeZapisem, which gets the log as a path.
 */
#include "common/reindex/reindex_run.h"

#include "common/reindex/reindex_list.h"
#include "framework/tables/maintenance.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/io/paths.h"

#include <QFile>

#include <optional>

namespace common {

QString nazevProtokolu(const QString &firma, const QDateTime &start)
{
    return QStringLiteral("Reindexace_") + firma.toUpper() + QLatin1Char('_')
           + start.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".log");
}

io::Result<QString> Reindexuj(const QString &dataRoot, const QString &firma, const QString &vystupy,
                              const std::function<void()> &krok)
{
    const QString log = io::joinPath(vystupy, nazevProtokolu(firma, io::Clock::now()));
    {
        // Append creates a missing log and keeps the lines of an existing one. The block closes
        // the file before the first rebuild is given its path.
        QFile f(log);
        if (!f.open(QIODevice::Append))
            return io::Result<QString>::failure(QStringLiteral("Protokol %1 nelze zapsat.").arg(log));
    }
    const QString slozkaFirmy = io::resolvePath(io::joinPath(dataRoot, firma));
    // One open handle per agenda folder: each rebuild then shares its connection.
    std::optional<db::Database> otevrena;
    for (const DefiniceIndexu &d : seznamReindexace()) {
        const QString slozka = io::resolvePath(io::joinPath(slozkaFirmy, d.slozka));
        // The old handle is released before the next folder is opened, so two are never held at
        // once. Without a database the handle stays empty and the rebuild is still called.
        if (!otevrena || otevrena->folder() != slozka) {
            otevrena.reset();
            if (db::Database::existsIn(slozka))
                otevrena.emplace(slozka);
        }
        const io::Status st = framework::ReindexujSeZapisem(slozka, d.tabulka, d.nazev, log, d.typ, d.pole);
        // A failed status ends the run here: later definitions are not tried and krok is not
        // called for this one.
        if (!st)
            return io::Result<QString>::failure(st.error());
        if (krok)
            krok();
    }
    return log;
}

} // namespace common
