/*
 * Packs a folder tree into one zip with libzip. ZipFolder collects and sorts the files, adds each
 * under its path relative to the folder, and replaces every table database by a snapshot made in a
 * temporary folder. libzip only notes the files while they are added and reads them in zip_close,
 * so the snapshots must exist until then. Each failure after the archive is opened discards it and
 * returns a message for the user, with the library's reason in the log.
 */
#include "framework/upgrade/data_upgrade.h"

#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <zip.h>

namespace framework {

namespace {

bool jeDatabaze(const QFileInfo &fi)
{
    return fi.fileName().compare(db::Database::fileName(), Qt::CaseInsensitive) == 0;
}

// The engine's side files belong to the live database; the snapshot already holds their content.
bool jePrivesekDatabaze(const QFileInfo &fi)
{
    // Both names are lowered because Windows file names ignore case.
    const QString name = fi.fileName().toLower();
    const QString base = db::Database::fileName().toLower();
    return name == base + QLatin1String("-wal") || name == base + QLatin1String("-shm")
           || name == base + QLatin1String("-journal");
}

QString chybaZipu(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

} // namespace

io::Status ZipFolder(const QString &zipFile, const QString &sourceFolder, const std::function<void(int done, int total)> &progress)
{
    const QFileInfo source(sourceFolder);
    if (!source.isDir())
        return io::Status::failure(QStringLiteral("Zdrojová složka neexistuje: ") + sourceFolder);
    const QFileInfo target(zipFile);
    if (!QDir().mkpath(target.absolutePath()))
        return io::Status::failure(QStringLiteral("Složku %1 nelze vytvořit.").arg(target.absolutePath()));
    // A killed earlier backup left its unfinished company zip ("<firma>#<n>.zip.XXXXXX") behind.
    static const QRegularExpression companyZip(QRegularExpression::anchoredPattern(QStringLiteral(".+#\\d+\\.zip")),
                                               QRegularExpression::CaseInsensitiveOption);
    // Only names of the form "Firma24#123.zip" count as company zips; a zip without "#" and a
    // number is not matched. The time passed on is ten minutes ago.
    io::removeArchiveLeftovers(target.absolutePath(), companyZip, QDateTime::currentDateTime().addSecs(-600));

    QStringList files;
    QDirIterator it(source.absoluteFilePath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        // The target may lie inside the source folder, and without this test an earlier file of
        // that name would be packed into itself.
        if (!jePrivesekDatabaze(fi) && fi.absoluteFilePath() != target.absoluteFilePath())
            files << fi.absoluteFilePath();
    }
    // Gives the entries the same order whatever order the file system lists them in.
    files.sort();
    if (progress)
        progress(0, int(files.size()));

    // Declared outside the loop so that its files outlive zip_close; the folder is deleted when
    // the function returns.
    QTemporaryDir snapshots;
    if (!snapshots.isValid())
        return io::Status::failure(QStringLiteral("Nelze vytvořit dočasnou složku pro zálohu."));

    int error = 0;
    // ZIP_TRUNCATE drops the content of an existing archive, so old entries never mix with the new
    // ones.
    zip_t *archive = zip_open(QFile::encodeName(target.absoluteFilePath()).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        qWarning("zip_open %s: %s", qPrintable(zipFile), zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return io::Status::failure(QStringLiteral("Soubor zálohy %1 nelze vytvořit.").arg(zipFile));
    }
    // The closing slash belongs to the part cut off, so entries read "Mzdy/file" and don't begin
    // with a slash.
    const QString root = QDir(source.absoluteFilePath()).absolutePath() + QLatin1Char('/');
    int n = 0;
    for (const QString &path : files) {
        const QFileInfo fi(path);
        const QString entry = path.mid(root.size());
        QString packed = path;
        if (jeDatabaze(fi)) {
            // Never the live file: another program may be writing it.
            packed = snapshots.filePath(QString::number(n) + QStringLiteral(".sqlite"));
            try {
                db::Database(fi.absolutePath()).snapshotTo(packed);
            } catch (const db::Error &e) {
                qWarning("snapshot %s: %s", qPrintable(path), qPrintable(e.detail()));
                // Frees the archive without writing the target.
                zip_discard(archive);
                return io::Status::failure(QStringLiteral("Tabulky složky %1 nelze zálohovat: %2")
                                               .arg(fi.absolutePath(), e.message()));
            }
        }
        zip_source_t *src = zip_source_file(archive, QFile::encodeName(packed).constData(), 0, -1);
        const zip_int64_t index =
            src ? zip_file_add(archive, entry.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0 || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) < 0) {
            // The error text belongs to the archive and has to be read before zip_discard frees
            // it.
            qWarning("zip add %s: %s", qPrintable(path), qPrintable(chybaZipu(archive)));
            // zip_file_add takes over the source only when it succeeds. If setting the compression
            // failed instead, the archive already owns it and freeing it here would free it twice.
            if (src && index < 0)
                zip_source_free(src);
            zip_discard(archive);
            return io::Status::failure(QStringLiteral("Soubor %1 nelze přidat do zálohy.").arg(path));
        }
        ++n;
        // Counts files added; the packing itself follows in zip_close.
        if (progress)
            progress(n, int(files.size()));
    }
    if (zip_close(archive) < 0) {
        qWarning("zip_close %s: %s", qPrintable(zipFile), qPrintable(chybaZipu(archive)));
        // A failed zip_close leaves the archive open, so it still has to be freed.
        zip_discard(archive);
        return io::Status::failure(QStringLiteral("Zálohu %1 se nepodařilo dokončit.").arg(zipFile));
    }
    return {};
}

} // namespace framework
