/*
 * Works out what the main window needs to know of a company from its folder. The year comes from
 * the folder's name, the heading from the first Setup row in Ucet, and a name passes only as one
 * plain folder. Setup still lying in Firma is carried over to Ucet, which has to happen before the
 * heading is read.
 */
#include "service/app/kontext.h"

#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace service {

int rokFirmy(const QString &firma)
{
    if (firma.size() < 2)
        return 2000;
    // "abc07" gives 2007; "x-5" parses as -5 and falls back to 2000, as does a name not ending in
    // a number.
    bool ok = false;
    const int rr = firma.right(2).toInt(&ok);
    return ok && rr >= 0 ? 2000 + rr : 2000;
}

bool jeNazevSlozky(const QString &firma)
{
    return !firma.isEmpty() && firma != QLatin1String(".") && firma != QLatin1String("..")
        && !firma.contains(QLatin1Char('/')) && !firma.contains(QLatin1Char('\\'));
}

void presun_setup_z_firmy(const QString &companyDir)
{
    const QString firmaDir = io::resolvePath(io::joinPath(companyDir, QStringLiteral("Firma")));
    if (!QFileInfo(firmaDir).isDir() || !db::Database::existsIn(firmaDir))
        return;
    // Set inside the block, whose end destroys both database objects before the files are removed.
    bool prazdna = false;
    {
        db::Database firma(firmaDir);
        if (!firma.tableExists(QStringLiteral("Setup")))
            return;
        const QString ucetDir = io::resolvePath(io::joinPath(companyDir, QStringLiteral("Ucet")));
        QDir().mkpath(ucetDir);
        db::Database ucet(ucetDir);
        if (ucet.tableExists(QStringLiteral("Setup"))) {
            // Never overwrite company data already in its new place.
            qWarning().noquote() << "company data in both Firma and Ucet of" << companyDir;
            return;
        }
        firma.moveTable(QStringLiteral("Setup"), ucet);
        // A Verze left behind would keep Firma from counting as empty.
        firma.dropTable(QStringLiteral("Verze"));
        prazdna = firma.tables().isEmpty();
    }
    if (!prazdna)
        return;
    const QString soubor = io::joinPath(firmaDir, db::Database::fileName());
    // SQLite's -wal and -shm files would otherwise keep the folder from being removed.
    for (const QString &s : {soubor, soubor + QStringLiteral("-wal"), soubor + QStringLiteral("-shm")})
        QFile::remove(s);
    QDir().rmdir(firmaDir); // stays when it holds anything else
}

QString prvniRadekFirmy(const QString &ucetDir)
{
    const QString dir = io::resolvePath(ucetDir);
    if (!db::Database::existsIn(dir))
        throw db::Error(QStringLiteral("Tabulka SETUP.DB ve složce %1 neexistuje.").arg(dir));
    db::Database ucet(dir);
    db::Cursor c(ucet, QStringLiteral("Setup"));
    c.first();
    return c.eof() ? QString() : c.value(QStringLiteral("Adr1")).toString();
}

QString radekFirmy(const QString &adr1, int rok, const QString &firma)
{
    return QStringLiteral("%1  |  %2  |  %3").arg(adr1).arg(rok).arg(firma);
}

} // namespace service
