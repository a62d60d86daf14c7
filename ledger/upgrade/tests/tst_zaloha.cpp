/*
 * Checks the company backup that zalohuj makes and the packing function ZipFolder called directly.
 * The archives are listed and unpacked with the external unzip program, which therefore has to be
 * installed, so their content is judged independently of the code that wrote them. The cases cover
 * a database still open during the backup, the names inside the archive, a missing source folder,
 * a target folder that doesn't exist yet, and leftovers of an interrupted run.
 */
#include "framework/upgrade/data_upgrade.h"
#include "pomocne.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace zt_upgrade;

// The option -Z1 prints bare entry names, one to a line. They are sorted, so callers needn't care
// about the order of packing.
QStringList vypisZipu(const QString &zip)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    // Also fails when unzip can't be started, not only when it takes longer than 30 seconds.
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList names = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

using Zaloha = StaraFirma;

TEST_F(Zaloha, PacksTheCompanyWithRelativeNames)
{
    nastavVerzi(5);
    tabulka(ucet(), QStringLiteral("Uctovano"), {db::autoinc("Pocitadlo"),
                                                 db::alpha("Text", 40)}, {{{QStringLiteral("Text"), QStringLiteral("Nákup")}}});
    // A second handle keeps the database open, as a running program would.
    db::Database open(ucet());
    // This row may still be in the write-ahead log when the backup starts. The archive must
    // contain it even though the -wal file itself is left out.
    open.exec(QStringLiteral("INSERT INTO Uctovano (Text) VALUES ('Prodej')"));

    const io::Result<QString> zip = framework::dmUpdate().zalohuj();
    ASSERT_TRUE(zip.ok()) << zip.error().toStdString();
    const QFileInfo fi(zip.value());
    EXPECT_EQ(fi.absolutePath(), QDir(tree.backups()).absolutePath());
    EXPECT_TRUE(fi.fileName().startsWith(tree.company() + QStringLiteral("#")));

    const QStringList names = vypisZipu(zip.value());
    EXPECT_TRUE(names.contains(QStringLiteral("Data.ini")));
    EXPECT_TRUE(names.contains(QStringLiteral("Ucet/tables.sqlite")));
    for (const QString &n : names) {
        EXPECT_FALSE(n.startsWith(QLatin1Char('/'))) << n.toStdString();
        EXPECT_FALSE(n.endsWith(QStringLiteral("-wal")) || n.endsWith(QStringLiteral("-shm"))) << n.toStdString();
    }

    // The packed database holds both rows.
    QTemporaryDir out;
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-q"), zip.value(), QStringLiteral("-d"), out.path()});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    // Two rows: "Nákup" from the table's creation and "Prodej" written through the open handle.
    EXPECT_EQ(db::Database(out.filePath(QStringLiteral("Ucet"))).rowCount(QStringLiteral("Uctovano")), 2);

    const io::Result<QString> second = framework::dmUpdate().zalohuj();
    ASSERT_TRUE(second.ok());
    // A second backup made straight away gets a name of its own and so can't overwrite the first.
    EXPECT_NE(second.value(), zip.value());
}

TEST(ZipFolder, MissingSourceAndNewTargetFolder)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("neni"));
    const io::Status st = framework::ZipFolder(dir.filePath(QStringLiteral("a/b/z.zip")), missing);
    // The error names the missing folder, and no archive is left at the target path.
    EXPECT_EQ(st.error(), QStringLiteral("Zdrojová složka neexistuje: ") + missing);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a/b/z.zip"))));

    QDir(dir.path()).mkpath(QStringLiteral("zdroj/Ucet"));
    QFile f(dir.filePath(QStringLiteral("zdroj/Ucet/rid_ucet.idx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(252, 'x'));
    f.close();
    const QString zip = dir.filePath(QStringLiteral("a/b/z.zip"));
    // The folders a/b don't exist before this call, so packing has to create them.
    ASSERT_TRUE(framework::ZipFolder(zip, dir.filePath(QStringLiteral("zdroj"))).ok());
    // Names are relative to the packed folder, without "zdroj", and the subfolder has no entry of
    // its own.
    EXPECT_EQ(vypisZipu(zip), QStringList(QStringLiteral("Ucet/rid_ucet.idx")));
}

TEST(ZipFolder, UnfinishedCompanyZipOfAKilledRunIsRemoved)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("zdroj"));
    QDir(dir.path()).mkpath(QStringLiteral("zalohy"));
    QFile data(dir.filePath(QStringLiteral("zdroj/Data.ini")));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.close();
    // Dated an hour back, so both files look like remains of an earlier run and not like an
    // archive being written now.
    const QDateTime stare = QDateTime::currentDateTime().addSecs(-3600);
    // Both have the same kind of ending after ".zip", but only the first has the company's "#"
    // number; the other might be the user's file and must stay.
    for (const char *name : {"FIRMA24#5.zip.Ab12Cd", "moje.zip.Ab12Cd"}) {
        QFile f(dir.filePath(QStringLiteral("zalohy/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        // Written out before the time is set; otherwise the write on closing would set the file's
        // time to now again.
        f.flush();
        ASSERT_TRUE(f.setFileTime(stare, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(framework::ZipFolder(dir.filePath(QStringLiteral("zalohy/FIRMA24#6.zip")), dir.filePath(QStringLiteral("zdroj"))).ok());
    // The full listing also shows that the new archive left no temporary file beside it.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("zalohy"))).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("FIRMA24#6.zip"), QStringLiteral("moje.zip.Ab12Cd")}));
}

} // namespace
