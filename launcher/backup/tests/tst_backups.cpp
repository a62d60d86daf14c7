/*
 * Tests the launcher's backups on real folders, databases and zip files: which folders count as
 * companies, which changed files make a company due, how the time of the last backup is kept, and
 * what an archive holds. The usual pattern is a company older than the fixed moment kZaloha, one
 * altered file and a question to the launcher. Modification times are set by hand where the result
 * depends on them, while the tests of live tables and of leftovers work with the current time. The
 * archive tests read the result back through libzip and, where it is installed, through 7z.
 */
#include "launcher/backup/backups.h"

#include "framework/testing/fixture.h"
#include "platform/db/db.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <zip.h>

#include <gtest/gtest.h>

namespace {

// Stands for the last backup; the change tests date old files ten days before it and new ones five
// seconds after it.
const QDateTime kZaloha(QDate(2024, 5, 1), QTime(12, 0));

// Creates missing parent folders as well. A failed ASSERT leaves only this helper, not the test
// that called it.
void soubor(const QString &path, const QDateTime &kdy, const QByteArray &obsah = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    // Bytes still in the buffer would go out at close, after setFileTime, and move the
    // modification time to now.
    f.flush();
    ASSERT_TRUE(f.setFileTime(kdy, QFileDevice::FileModificationTime));
}

// A company-year folder whose files all predate the last backup.
QString firma(const zt::CompanyTree &tree, const QString &name)
{
    const QString dir = tree.addCompany(name);
    // All three files are dated 21 April 2024, so a test that adds nothing more finds no change
    // since kZaloha.
    soubor(dir + QStringLiteral("/Ucet/Setup.Db"), kZaloha.addDays(-10));
    soubor(dir + QStringLiteral("/Ucet/rid_ucet.idx"), kZaloha.addDays(-10));
    soubor(dir + QStringLiteral("/Data.ini"), kZaloha.addDays(-10));
    return dir;
}

// A company needs both a name ending in two digits with something before them and a Setup.Db in
// Ucet or Firma. FIRMA2X fails on its last letter, 24 has nothing before the digits, and JINDE24
// keeps the file in Mzdy.
TEST(Zalohy, WhichFoldersAreCompanies)
{
    // The braces matter: with QString() this line would declare a function instead of a tree.
    zt::CompanyTree tree(QString{});
    struct Case {
        const char *name;
        const char *setup; // where Setup.Db lies, nullptr for nowhere
        bool firma;
    };
    // MALE24 writes its path in lower case, so the lookup has to ignore case even on a file system
    // that does not.
    const std::vector<Case> cases{
        {"FIRMA24", "Ucet/Setup.Db", true},
        {"STARA23", "Firma/Setup.Db", true},
        {"MALE24", "ucet/setup.db", true},
        {"FIRMA2X", "Ucet/Setup.Db", false},
        {"BEZSETUP24", nullptr, false},
        {"24", "Ucet/Setup.Db", false},
        {"JINDE24", "Mzdy/Setup.Db", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tree.dataRoot() + QLatin1Char('/') + QLatin1String(c.name);
        QDir().mkpath(dir);
        if (c.setup)
            soubor(dir + QLatin1Char('/') + QLatin1String(c.setup), kZaloha);
        EXPECT_EQ(launcher::jeFiremniSlozka(dir), c.firma);
    }

    // Setup kept as a table of the agenda's database.
    const QString dir = tree.addCompany(QStringLiteral("TABULKY24"));
    db::Database ucet(dir + QStringLiteral("/Ucet"));
    ucet.createTable({QStringLiteral("Setup"), {{QStringLiteral("Adr1"), db::FieldType::Alpha, 40}}, {}});
    EXPECT_TRUE(launcher::jeFiremniSlozka(dir));
}

// Each case gets a company of its own, F1_24, F2_24 and so on, so the new file of one case cannot
// make the next look changed. The names still end in two digits, without which they would not pass
// as companies.
TEST(Zalohy, ChangedFilesThatCount)
{
    zt::CompanyTree tree(QString{});
    // 12:00:05 against files ten days old: only the file of the case itself can tip the result.
    const QDateTime po = kZaloha.addSecs(5);
    struct Case {
        const char *what;
        const char *file;
        QByteArray obsah;
        bool zmena;
    };
    // Place and kind both decide: a .db file counts directly in Zasoby, but not in Ucet/archiv or
    // Tisky. A WAL counts by its size, since with content it holds writes that have not reached
    // the main file yet, while an empty one holds none.
    const std::vector<Case> cases{
        {"nothing new", nullptr, {}, false},
        {"table database", "Mzdy/tables.sqlite", "x", true},
        {"old table file", "Zasoby/cenik.db", "x", true},
        {"closed month in the control file", "Ucet/rid_ucet.idx", "x", true},
        {"agenda ini", "Faktury/Nastaveni.ini", "x", true},
        {"company ini", "Data.ini", "x", true},
        {"unsaved pages in the WAL", "Zvirata/tables.sqlite-wal", "pages", true},
        {"empty WAL of a reader", "Zvirata/tables.sqlite-wal", "", false},
        {"shared-memory file", "Inv_maj/tables.sqlite-shm", "x", false},
        {"outputs in a subfolder", "Ucet/archiv/stary.db", "x", false},
        {"other folder", "Tisky/x.db", "x", false},
        {"print of an agenda", "Mzdy/vyplata.pdf", "x", false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("F%1_24").arg(++n);
        const QString dir = firma(tree, name);
        if (c.file)
            soubor(dir + QLatin1Char('/') + QLatin1String(c.file), po, c.obsah);
        EXPECT_EQ(launcher::zjistiZmeneneFirmy(tree.dataRoot(), kZaloha).contains(name), c.zmena);
    }
    // A change at the very moment of the last backup counts.
    const QString dir = firma(tree, QStringLiteral("PRESNE24"));
    // Redates the control file to exactly 12:00:00. The comparison has to include equality, or a
    // write in the same instant as the backup would be missed for good.
    soubor(dir + QStringLiteral("/Ucet/rid_ucet.idx"), kZaloha);
    EXPECT_TRUE(launcher::zjistiZmeneneFirmy(tree.dataRoot(), kZaloha).contains(QStringLiteral("PRESNE24")));
}

TEST(Zalohy, BackupOfLiveTablesIsNoChangeButAWriteIs)
{
    zt::CompanyTree tree(QString{});
    const QString dir = tree.addCompany(QStringLiteral("ZIVA24"));
    const QString ucet = dir + QStringLiteral("/Ucet");
    const db::TableDef setup{QStringLiteral("Setup"), {{QStringLiteral("Adr1"), db::FieldType::Alpha, 40}}, {}};
    {
        // Closing the database at the end of this block finishes its writes before zacatek is
        // taken; a later one would count as a change.
        db::Database d(ucet);
        d.createTable(setup);
        d.exec(QStringLiteral("INSERT INTO Setup (Adr1) VALUES ('Firma')"));
    }
    QDir().mkpath(tree.backups());
    // The extra millisecond keeps a table file written just now from being dated at or after
    // zacatek, as equality counts. The pause of 20 ms then puts whatever follows clearly past it,
    // so a backup that touched the tables would be noticed.
    const QDateTime zacatek = QDateTime::currentDateTime().addMSecs(1);
    QThread::msleep(20);
    EXPECT_TRUE(launcher::zjistiZmeneneFirmy(tree.dataRoot(), zacatek).isEmpty());
    ASSERT_TRUE(launcher::zalohujSlozku(tree.dataRoot(), QStringLiteral("ZIVA24"), tree.backups(), QStringLiteral("hesloZalohy1")).ok());
    // Reading and snapshotting the tables leaves them unchanged.
    EXPECT_TRUE(launcher::zjistiZmeneneFirmy(tree.dataRoot(), zacatek).isEmpty());

    // Stays open during the check below, so the update must be seen without waiting for the
    // database to close.
    db::Database d(ucet);
    d.exec(QStringLiteral("UPDATE Setup SET Adr1 = 'Jiná firma'"));
    EXPECT_EQ(launcher::zjistiZmeneneFirmy(tree.dataRoot(), zacatek), QStringList{QStringLiteral("ZIVA24")});
}

TEST(Zalohy, LastBackupTimeRoundTrips)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Zorvat.ini"));
    const QDateTime ted = QDateTime(QDate(2024, 3, 7), QTime(8, 5, 9, 123));
    // No ini exists yet, so the default passed in comes back.
    EXPECT_EQ(launcher::nactiPosledniZalohovani(ini, ted), ted);
    launcher::ulozPosledniZalohovani(ini, ted);
    // The default is now an invalid time, so the match can come only from the file, including its
    // 123 milliseconds.
    EXPECT_EQ(launcher::nactiPosledniZalohovani(ini, QDateTime()), ted);
    QFile f(ini);
    f.open(QIODevice::WriteOnly);
    // The form without padding and milliseconds is read day first: 7.3.2024 is 7 March, and the
    // milliseconds become zero.
    f.write("[Backup]\nposledni_zalohovani=7.3.2024 8:05:09\n");
    f.close();
    EXPECT_EQ(launcher::nactiPosledniZalohovani(ini, QDateTime()), QDateTime(QDate(2024, 3, 7), QTime(8, 5, 9)));
}

TEST(Zalohy, LastBackupTimeIsWrittenOnlyWhenItChanges)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Zorvat.ini"));
    const QDateTime ted = QDateTime(QDate(2024, 3, 7), QTime(8, 5, 9, 123));
    // With the file dated back to 2020, a rewrite shows in its modification time without waiting
    // for the clock to move on.
    const QDateTime drive = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    ASSERT_TRUE(launcher::ulozPosledniZalohovani(ini, ted).ok());
    QFile f(ini);
    // ReadWrite keeps the saved text. WriteOnly would truncate the file, and the next save would
    // find no equal time in it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(drive, QFileDevice::FileModificationTime));
    f.close();

    // The launcher writes back at every start the time it read.
    ASSERT_TRUE(launcher::ulozPosledniZalohovani(ini, ted).ok());
    EXPECT_EQ(QFileInfo(ini).lastModified(), drive);

    // One minute later, 8:06:09.123, differs from the stored value, so this save has to reach the
    // disk.
    const QDateTime pozdeji = ted.addSecs(60);
    ASSERT_TRUE(launcher::ulozPosledniZalohovani(ini, pozdeji).ok());
    EXPECT_NE(QFileInfo(ini).lastModified(), drive);
    EXPECT_EQ(launcher::nactiPosledniZalohovani(ini, QDateTime()), pozdeji);
}

// Looks for 7z first and 7za second among the executables on the path; empty when neither is
// there.
QString sedmZip()
{
    for (const char *name : {"7z", "7za"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!p.isEmpty())
            return p;
    }
    return {};
}

TEST(Zalohy, ArchiveIsEncryptedAndHoldsASnapshot)
{
    zt::CompanyTree tree(QString{});
    const QString dir = firma(tree, QStringLiteral("FIRMA24"));
    // Missing from the list of names expected below: archives lying in an agenda are left out, and
    // the upper-case ending does not hide them.
    soubor(dir + QStringLiteral("/Mzdy/stara_zaloha.ZIP"), kZaloha);
    // Packing takes more than the change check looks at: this file in a subfolder is archived.
    soubor(dir + QStringLiteral("/Ucet/Tisky/sestava.txt"), kZaloha, "tisk");
    soubor(dir + QStringLiteral("/Mzdy/Příjmy.txt"), kZaloha, "diakritika");
    {
        // Remains open while the backup runs, so the archive must hold a usable copy of a table in
        // use, and neither tables.sqlite-wal nor tables.sqlite-shm beside it.
        db::Database mzdy(dir + QStringLiteral("/Mzdy"));
        mzdy.createTable({QStringLiteral("Osoby"), {{QStringLiteral("Jmeno"), db::FieldType::Alpha, 30}}, {}});
        mzdy.exec(QStringLiteral("INSERT INTO Osoby (Jmeno) VALUES (:j)"), {{QStringLiteral("j"), QStringLiteral("Dvořák")}});
        QDir().mkpath(tree.backups());

        const auto r = launcher::zalohujSlozku(tree.dataRoot(), QStringLiteral("FIRMA24"), tree.backups(),
                                              QStringLiteral("tajneheslo1"));
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("/FIRMA24 - #\\d+\\.zal$")).match(*r).hasMatch()) << r->toStdString();

        int err = 0;
        zip_t *za = zip_open(QFile::encodeName(*r).constData(), ZIP_RDONLY, &err);
        ASSERT_NE(za, nullptr);
        QStringList names;
        for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
            zip_stat_t st;
            // Asks for the name as stored bytes. Without the raw flag libzip would guess the
            // encoding and convert to UTF-8, and decoding from CP852 would then garble Příjmy.
            zip_stat_index(za, zip_uint64_t(i), ZIP_FL_ENC_RAW, &st);
            names << io::fromCp852(st.name); // OEM code page, no Unicode flag
            EXPECT_EQ(st.encryption_method, ZIP_EM_AES_256) << st.name;
        }
        int len = 0;
        // The archive comment holds the company folder with native separators, in CP1250, unlike
        // the names in CP852.
        EXPECT_EQ(io::fromCp1250(zip_get_archive_comment(za, &len, ZIP_FL_ENC_RAW)), QDir::toNativeSeparators(dir));
        zip_close(za);
        // Frees the check from the order of packing. Upper case sorts before lower case, so
        // Setup.Db and Tisky stand ahead of rid_ucet.idx.
        names.sort();
        EXPECT_EQ(names.join(QStringLiteral(", ")).toStdString(),
                  "Data.ini, Mzdy/Příjmy.txt, Mzdy/tables.sqlite, Ucet/Setup.Db, Ucet/Tisky/sestava.txt, Ucet/rid_ucet.idx");

        // GTEST_SKIP returns from the test, so the libzip checks stand above it and still count on
        // a machine without 7z.
        const QString zip7 = sedmZip();
        if (zip7.isEmpty())
            GTEST_SKIP() << "7z is not installed";
        EXPECT_EQ(QProcess::execute(zip7, {QStringLiteral("t"), QStringLiteral("-ptajneheslo1"), *r}), 0);
        // The failure with a wrong password shows that the success above depended on the right
        // one.
        EXPECT_NE(QProcess::execute(zip7, {QStringLiteral("t"), QStringLiteral("-pjine"), *r}), 0);

        // The archived database is a whole one: it opens and holds the row.
        QTemporaryDir out;
        // The command x keeps stored paths, so the file lands in Mzdy under the output folder,
        // where the database is opened next.
        ASSERT_EQ(QProcess::execute(zip7, {QStringLiteral("x"), QStringLiteral("-ptajneheslo1"),
                                           QStringLiteral("-o") + out.path(), *r, QStringLiteral("Mzdy/tables.sqlite")}),
                  0);
        db::Database kopie(out.path() + QStringLiteral("/Mzdy"));
        EXPECT_EQ(kopie.scalar(QStringLiteral("SELECT Jmeno FROM Osoby")).toString(), QStringLiteral("Dvořák"));
    }
}

TEST(Zalohy, RefusesWithoutPasswordOrTarget)
{
    zt::CompanyTree tree(QString{});
    firma(tree, QStringLiteral("FIRMA24"));
    QDir().mkpath(tree.backups());
    // The target is good here, so the password alone stops the backup. At six characters zorvat is
    // also too short, which shows that the check for known passwords comes first.
    const std::vector<std::pair<QString, QString>> hesla{
        {QString(), QStringLiteral("Heslo pro šifrování záloh není nastaveno.")},
        {QStringLiteral("zorvat"), QStringLiteral("Toto heslo je veřejně známé. Zvolte jiné.")},
        {QStringLiteral("kratke"), QStringLiteral("Heslo musí mít alespoň 8 znaků.")},
    };
    for (const auto &[heslo, chyba] : hesla) {
        SCOPED_TRACE(heslo.toStdString());
        EXPECT_EQ(launcher::zalohujSlozku(tree.dataRoot(), QStringLiteral("FIRMA24"), tree.backups(), heslo).error(), chyba);
    }
    // Now the password is acceptable and the target folder does not exist.
    EXPECT_EQ(launcher::zalohujSlozku(tree.dataRoot(), QStringLiteral("FIRMA24"), tree.backups() + QStringLiteral("/nic"),
                                      QStringLiteral("hesloZalohy1")).error(),
              QStringLiteral("Cíl není dostupný!"));
    // Also shows that the missing folder nic was not created and that no partial archive stayed
    // behind.
    EXPECT_TRUE(QDir(tree.backups()).isEmpty());
}

TEST(Zalohy, UnfinishedArchivesOfOurNamingAreCleanedAndNeverPacked)
{
    zt::CompanyTree tree(QString{});
    const QString dir = firma(tree, QStringLiteral("FIRMA24"));
    QDir().mkpath(tree.backups());
    const QDateTime stare = QDateTime::currentDateTime().addSecs(-3600);
    struct Case {
        QString name;
        QDateTime written;
        bool removed;
    };
    // A leftover is named like an archive, with # and a number before .zal or .zip, followed by a
    // dot and six letters or digits. Ab3dE9 fits, x1Y2z with five does not, and moje.zip.abcdef
    // lacks the number. Case is ignored, and a matching file must also be old enough.
    const std::vector<Case> cases{
        {QStringLiteral("FIRMA24 - #1234.zal.Ab3dE9"), stare, true},
        {QStringLiteral("FIRMA24#55.zip.x1Y2z3"), stare, true},
        {QStringLiteral("firma24 - #9.ZAL.abcDEF"), stare, true},
        {QStringLiteral("FIRMA24#56.zip.q9w8e7"), QDateTime::currentDateTime(), false}, // a run still writing
        {QStringLiteral("FIRMA24 - #1234.zal"), stare, false},                          // a finished archive
        {QStringLiteral("moje.zip.abcdef"), stare, false},                              // not our naming
        {QStringLiteral("FIRMA24#55.zip.x1Y2z"), stare, false},
        {QStringLiteral("smlouva - #3.pdf.Ab3dE9"), stare, false},
    };
    for (const Case &c : cases)
        soubor(tree.backups() + QLatin1Char('/') + c.name, c.written);
    // A leftover inside the company folder is no data of the company.
    soubor(dir + QStringLiteral("/FIRMA24#7.zip.Zz9Yy8"), stare);

    // Only the backup folder is passed, so the leftover in the company folder remains for the
    // packing to pass over.
    launcher::uklidNedokonceneArchivy(tree.backups());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(QFileInfo::exists(tree.backups() + QLatin1Char('/') + c.name), !c.removed);
    }

    const auto r = launcher::zalohujSlozku(tree.dataRoot(), QStringLiteral("FIRMA24"), tree.backups(),
                                          QStringLiteral("hesloZalohy1"));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(*r).constData(), ZIP_RDONLY, &err);
    ASSERT_TRUE(za);
    // zip_name_locate returns an index from 0 up, or -1 when the name is absent. Finding Data.ini
    // next shows that the lookup works, so this miss is a real one.
    EXPECT_LT(zip_name_locate(za, "FIRMA24#7.zip.Zz9Yy8", 0), 0);
    EXPECT_GE(zip_name_locate(za, "Data.ini", 0), 0);
    zip_discard(za);
}

} // namespace
