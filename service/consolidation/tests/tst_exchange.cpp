/*
 * Checks how a company's folder is packed into a zip, carried over FTP and unpacked over another
 * folder. The receive tests call rozbalArchiv on prepared archives and compare whole folder trees
 * before and after, so a half-done receive shows up as a difference. Interrupted receives run in a
 * child process that is killed at a named step, after which the test process receives again into
 * the same folder. The Vymena tests go through odesliData and prihrajData against a local FTP
 * server and collect the reported messages through callbacks.
 */
#include "service/consolidation/exchange.h"

#include "exchange_testing.h"

#include "framework/testing/fixture.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/io/limits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QTemporaryDir>

#include <zip.h>

#include <map>

using namespace service;
using namespace exchange_testing;

namespace {

// Lists the archive with the separate unzip program, so its readability is judged by something
// other than the code that packed it. If unzip cannot run, the text is empty and the checks for
// expected entries fail.
QString unzipL(const QString &zip)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-l"), zip});
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Files of a folder tree with their contents, "relative path=content" in order. The lock files
// hold nothing of the company (the hold makes one where tables lack it).
QStringList obsah(const QString &slozka)
{
    QStringList v;
    QDirIterator it(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        if (it.fileName() == db::Database::lockFileName())
            continue;
        QFile f(s);
        f.open(QIODevice::ReadOnly);
        v << QDir(slozka).relativeFilePath(s) + QLatin1Char('=') + QString::fromUtf8(f.readAll());
    }
    // Sorted because the iterator gives no fixed order; expected lists written by hand must
    // therefore be in sorted order too.
    v.sort();
    return v;
}

// A whole database of a table Pokus with `radku` rows, as an archive carries it.
QByteArray databaze(int radku)
{
    // The folder goes away with this object on return, so the caller gets bytes and no path.
    QTemporaryDir d;
    const QString slozka = d.filePath(QStringLiteral("db"));
    QDir().mkpath(slozka);
    db::Database db(slozka);
    // Its text key is indexed in the suite's Czech order, as every real table's is.
    db.createTable({QStringLiteral("Pokus"), {{QStringLiteral("Text"), db::FieldType::Alpha, 60}},
                    {{QStringLiteral("By_Text"), {QStringLiteral("Text")}}}});
    {
        // One transaction covers all the rows; otherwise each insert would be committed by itself,
        // which is slow for the 400 rows one test asks for.
        db::Transaction t(db);
        for (int i = 0; i < radku; ++i)
            db.exec(QStringLiteral("INSERT INTO Pokus (Text) VALUES (:t)"), {{QStringLiteral("t"), QStringLiteral("řádek %1 z archivu").arg(i)}});
        t.commit();
    }
    const QString snimek = d.filePath(QStringLiteral("snimek.sqlite"));
    // The bytes come from a snapshot because db is still open here, and with a write-ahead log the
    // main file alone may lack the latest rows.
    db.snapshotTo(snimek);
    return zt::readFile(snimek);
}

void zapis(const QString &soubor, const QByteArray &text)
{
    // QFile does not create missing folders, so the parent path is made first. Opening with
    // WriteOnly truncates, so an existing file is replaced.
    QDir().mkpath(QFileInfo(soubor).absolutePath());
    QFile f(soubor);
    f.open(QIODevice::WriteOnly);
    f.write(text);
}

// A company FIRMA7 of plain files and an archive that replaces one of them under another spelling,
// adds one and leaves the rest.
class Prijem : public ::testing::Test {
protected:
    Prijem()
    {
        cil = dir.filePath(QStringLiteral("data/FIRMA7"));
        zapis(cil + QStringLiteral("/Ucet/tables.sqlite"), "stary denik");
        // This log belongs to the old journal. Left beside the new tables.sqlite it would be a
        // foreign log for that database, so novy does not list it.
        zapis(cil + QStringLiteral("/Ucet/tables.sqlite-wal"), "stary log");
        zapis(cil + QStringLiteral("/Ucet/poznamka.txt"), "zustava");
        zapis(cil + QStringLiteral("/Mzdy/mzdy.txt"), "mzdy");
        // Gives the folder group rights that can be looked for after the swap, since a folder
        // created afresh need not have them.
        QFile::setPermissions(cil, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        zip = dir.filePath(QStringLiteral("firma7.zip"));
        const QByteArray denik = databaze(3);
        // The entries spell the folder UCET and ucet while the company has Ucet. Both must land in
        // the existing Ucet, not in new folders beside it.
        zapisZip(zip, {{"UCET/tables.sqlite", denik}, {"ucet/novy.txt", "nove"}});
        stary = obsah(cil);
        // Listed in the order obsah() sorts them. The database bytes pass through fromUtf8 here as
        // they do in obsah(), so bytes that are not valid UTF-8 are replaced alike on both sides
        // and the strings can match.
        novy = QStringList{QStringLiteral("Mzdy/mzdy.txt=mzdy"), QStringLiteral("Ucet/novy.txt=nove"),
                           QStringLiteral("Ucet/poznamka.txt=zustava"), QStringLiteral("Ucet/tables.sqlite=") + QString::fromUtf8(denik)};
    }
    // Lists the folder that holds the company, hidden names included, because a receive keeps its
    // work folders there under names starting with a dot. FIRMA7 alone means nothing was left
    // over.
    QStringList zbytky() const
    {
        return QDir(dir.filePath(QStringLiteral("data"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QString cil, zip;
    QStringList stary, novy;
};

TEST_F(Prijem, ReplacedFilesKeepTheCompanysSpellingAndTheRestStays)
{
    ASSERT_TRUE(rozbalArchiv(zip, cil));
    EXPECT_EQ(obsah(cil), novy) << "the replaced journal's log is gone with it";
    // The company folder itself must keep its rights, not just its files.
    EXPECT_EQ(QFileInfo(cil).permissions() & QFileDevice::ReadGroup, QFileDevice::ReadGroup);
    EXPECT_EQ(zbytky(), QStringList{QStringLiteral("FIRMA7")});
}

// Killed at each moment of the swap: the company is wholly old or wholly new, and the next
// receive finishes and leaves nothing beside it.
TEST_F(Prijem, AKilledReceiveLeavesAWholeCompanyAndTheNextOneCleansUp)
{
    // krok is the step at which the child stops, and nova says which state the company must be in
    // when it is killed there: at "vymena" still stary, at "uklid" already novy. dve adds the
    // extra argument "dve" to the child's command line.
    struct Pripad {
        const char *krok;
        bool dve;
        bool nova;
    } pripady[] = {{"vymena", false, false}, {"uklid", false, true}, {"presun", true, true}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.krok);
        QProcess beh;
        QStringList args{zip, cil, QString::fromLatin1(p.krok)};
        if (p.dve)
            args << QStringLiteral("dve");
        beh.start(QStringLiteral(ZORVAT_ARCHIVE_RECEIVER), args);
        // The child prints "krok" when it has reached the step. Killing it before that line
        // arrives would hit an unknown moment and prove nothing about the step.
        ASSERT_TRUE(beh.waitForReadyRead(60000));
        ASSERT_EQ(beh.readLine().trimmed(), QByteArray("krok"));
        // On Unix this is SIGKILL, so no destructor or cleanup code runs in the child and the disk
        // stays as a crash would leave it.
        beh.kill();
        beh.waitForFinished(10000);
        // With dve the kill falls between the two renames, when the company's name may not exist
        // at all, so there is nothing to compare until the next receive has finished.
        if (!p.dve) {
            EXPECT_EQ(obsah(cil), p.nova ? novy : stary);
        }
        ASSERT_TRUE(rozbalArchiv(zip, cil));
        EXPECT_EQ(obsah(cil), novy);
        EXPECT_EQ(zbytky(), QStringList{QStringLiteral("FIRMA7")});
        // The next case starts from the company this one has just received.
        stary = novy;
    }
}

// Killed between the two renames, then a folder made under the company's name: an empty one gives
// way and the receive finishes; one with anything in it stops the next receive, which keeps the
// old company and names where it is, until the folder is moved away.
TEST_F(Prijem, AFolderMadeAfterAKilledSwapNeverTakesTheOldCompanyAway)
{
    // Where the old company waits between the two renames: a hidden folder beside the target, with
    // the company's name inside its own.
    const QString stara = dir.filePath(QStringLiteral("data/.FIRMA7.prijem-stara"));
    for (const bool sObsahem : {false, true}) {
        SCOPED_TRACE(sObsahem ? "a file in it" : "empty");
        QProcess beh;
        beh.start(QStringLiteral(ZORVAT_ARCHIVE_RECEIVER), {zip, cil, QStringLiteral("presun"), QStringLiteral("dve")});
        ASSERT_TRUE(beh.waitForReadyRead(60000));
        ASSERT_EQ(beh.readLine().trimmed(), QByteArray("krok"));
        beh.kill();
        beh.waitForFinished(10000);
        // Confirms that the kill hit the gap: the old company has been moved aside and the new one
        // is not yet in place. Without this the folder made next would not be the case under test.
        ASSERT_FALSE(QFileInfo::exists(cil));
        ASSERT_TRUE(QDir().mkpath(cil));
        if (sObsahem)
            zapis(cil + QStringLiteral("/Ucet/mezitim.txt"), "mezitim");
        const io::Status s = rozbalArchiv(zip, cil);
        if (sObsahem) {
            ASSERT_FALSE(s);
            EXPECT_EQ(s.error(), QStringLiteral("Předchozí příjem do složky %1 nebyl dokončen a složka mezitím vznikla znovu. "
                                                "Předchozí firma zůstala ve složce %2. Složku %1 přesuňte jinam a příjem opakujte.")
                                     .arg(QDir::toNativeSeparators(cil), QDir::toNativeSeparators(stara)));
            EXPECT_EQ(obsah(stara), stary) << "the old company whole, files the archive does not carry included";
            EXPECT_EQ(obsah(cil), QStringList{QStringLiteral("Ucet/mezitim.txt=mezitim")});
            // Removing the folder stands in for moving it away, as the message asks; after that
            // the same receive has to succeed.
            ASSERT_TRUE(QDir(cil).removeRecursively());
            ASSERT_TRUE(rozbalArchiv(zip, cil));
        } else {
            ASSERT_TRUE(s) << s.error().toStdString();
        }
        // novy contains poznamka.txt and mzdy.txt, which the archive does not carry, so this also
        // proves that they were brought over from the old company set aside.
        EXPECT_EQ(obsah(cil), novy);
        EXPECT_EQ(zbytky(), QStringList{QStringLiteral("FIRMA7")});
        // The second round starts from the received company, so that is what must be found whole
        // in stara when the receive is refused.
        stary = novy;
    }
}

// A second program writing into the company while its archive comes: the receive refuses and
// names the program, and nothing that program wrote is lost; once it is closed the receive goes
// through as ever.
TEST(PrijemOtevreneFirmy, IsRefusedWhileAnotherProgramWritesIntoTheCompany)
{
    zt::CompanyTree tree(QStringLiteral("FIRMA13"));
    // The refusal names the folder by its canonical path, so the expected text is built from the
    // same form.
    const QString ucet = QFileInfo(tree.agenda(QStringLiteral("Ucet"))).canonicalFilePath();
    {
        db::Database d(ucet);
        d.createTable({QStringLiteral("Pokus"), {{QStringLiteral("Text"), db::FieldType::Alpha, 30}}, {}});
        d.exec(QStringLiteral("INSERT INTO Pokus (Text) VALUES ('z archivu')"));
    }
    Moduly m;
    m.uc = true;
    const QString zip = QDir(tree.home()).filePath(QStringLiteral("firma13.zip"));
    // Packed before the writer starts, so the archive holds just the row 'z archivu' and none of
    // the writer's rows.
    ASSERT_TRUE(zabalFirmu(tree.dataRoot(), QStringLiteral("FIRMA13"), m, zip));
    const QString ledgix = QDir(tree.home()).filePath(QStringLiteral("Ledgix"));
    // The child is started through a link called Ledgix because the refusal must name the program,
    // and the expected text uses the link's name.
    ASSERT_TRUE(QFile::link(QStringLiteral(ZORVAT_ARCHIVE_RECEIVER), ledgix));

    QProcess pisar;
    pisar.start(ledgix, {QStringLiteral("--pis"), ucet});
    // Waits until the child reports "pisu", so that the receive meets a program already writing
    // and not one still starting.
    ASSERT_TRUE(pisar.waitForReadyRead(30000));
    ASSERT_EQ(pisar.readLine().trimmed(), QByteArray("pisu"));
    const io::Status s = rozbalArchiv(zip, tree.companyDir());
    QThread::msleep(100); // the writer goes on meanwhile
    // Closing the child's input tells it to end. Its output is read after it has finished, so the
    // reported count is final.
    pisar.closeWriteChannel();
    ASSERT_TRUE(pisar.waitForFinished(30000));
    const QString vystup = QString::fromLocal8Bit(pisar.readAllStandardOutput());
    const auto zapsano = QRegularExpression(QStringLiteral("zapsano (\\d+)")).match(vystup);
    ASSERT_TRUE(zapsano.hasMatch()) << vystup.toStdString();
    EXPECT_FALSE(vystup.contains(QStringLiteral("chyba"))) << vystup.toStdString();
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error(), QStringLiteral("Tabulky ve složce %1 právě používá program Ledgix. Archiv firma13.zip se nerozbalil; "
                                        "firmu v tom programu zavřete a příjem opakujte.")
                             .arg(QDir::toNativeSeparators(ucet)));
    // The table began with one row, so if the child reports "zapsano 12" there must be 13 rows.
    // Fewer would mean that the refused receive had replaced or damaged the tables.
    EXPECT_EQ(db::Database(ucet).rowCount(QStringLiteral("Pokus")), 1 + zapsano.captured(1).toInt()) << "nothing written is lost";

    ASSERT_TRUE(rozbalArchiv(zip, tree.companyDir()));
    // Once the receive goes through, the archive's table replaces the whole one, so the writer's
    // rows are gone and the single packed row remains.
    EXPECT_EQ(vypis(ucet, QStringLiteral("Pokus")), QStringLiteral("z archivu"));
    EXPECT_TRUE(QDir(tree.dataRoot()).entryList(QDir::Hidden | QDir::Dirs).filter(QStringLiteral("prijem")).isEmpty());
}

// An archive bringing a database that would not open, or a Data.ini that is no text, is refused
// whole with the file, its folder and the reason named: the company stays byte for byte, the
// good database beside the bad one included, and nothing of the receive is left.
TEST(PrijemPoskozenych, ADatabaseThatWouldNotOpenOrADataIniThatIsNoTextIsRefused)
{
    zt::CompanyTree tree(QStringLiteral("FIRMA13"));
    {
        db::Database d(tree.agenda(QStringLiteral("Ucet")));
        d.createTable({QStringLiteral("Pokus"), {{QStringLiteral("Text"), db::FieldType::Alpha, 30}}, {}});
        d.exec(QStringLiteral("INSERT INTO Pokus (Text) VALUES ('stara firma')"));
    }
    // Gives the company a Data.ini of its own, so that the case with a bad one would overwrite
    // something and the fingerprint would show it.
    io::IniFile(QDir(tree.companyDir()).filePath(QStringLiteral("Data.ini")))
        .writeInteger(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), 5);
    const QString firma = QFileInfo(tree.companyDir()).canonicalFilePath();

    const QByteArray dobra = databaze(400);
    // The damaged variants below need a database well beyond its first 4096 bytes; with a smaller
    // one, cutting it in half or spoiling its tail might not touch any rows.
    ASSERT_GT(dobra.size(), 8 * 4096);
    // The fixed seed yields the same bytes on each run, so a failure can be repeated.
    QRandomGenerator nahoda(163);
    const auto nahodne = [&](qsizetype n) {
        QByteArray b(n, Qt::Uninitialized);
        for (char &c : b)
            c = char(nahoda.bounded(256));
        return b;
    };
    // The explicit length 16 keeps the terminating NUL, which is part of SQLite's file header. The
    // file thus starts like a database and is found out by what follows.
    const QByteArray smeti = QByteArray("SQLite format 3\0", 16) + nahodne(64 * 1024);
    // The first 4096 bytes and the total size stay right, so neither the header nor the length
    // gives the damage away; the later pages have to be checked.
    const QByteArray poskozena = dobra.left(4096) + nahodne(dobra.size() - 4096);
    QByteArray dlouhy = "[Update]\nVerzeDatBDE=5\n;";
    // Filled up to exactly kMaxTextFile bytes, with the padding behind a semicolon. One case adds
    // a single 'x' and must be refused; the plain text is accepted at the end of the test, so both
    // sides of the limit are covered.
    dlouhy += QByteArray(int(io::kMaxTextFile) - dlouhy.size(), 'x');
    // vstup is the entry to replace or add, obsah its bytes and proc the reason quoted in the
    // refusal. In the NUL case the length 28 is 23 bytes of text plus five NULs, the literal's own
    // terminator included; without a length the array would end at the first NUL.
    const struct {
        const char *nazev;
        QByteArray vstup, obsah;
        QString proc;
    } pripady[] = {
        {"random bytes after the header", "Ucet/tables.sqlite", smeti, QStringLiteral("soubor tables.sqlite ve složce Ucet není databáze")},
        {"random pages after a good first one", "Ucet/tables.sqlite", poskozena,
         QStringLiteral("soubor tables.sqlite ve složce Ucet je poškozený")},
        {"truncated", "Ucet/tables.sqlite", dobra.left(dobra.size() / 2), QStringLiteral("soubor tables.sqlite ve složce Ucet je zkrácený")},
        {"empty", "Ucet/tables.sqlite", QByteArray(), QStringLiteral("soubor tables.sqlite ve složce Ucet je prázdný")},
        {"Data.ini with NUL bytes", "Data.ini", QByteArray("[Update]\nVerzeDatBDE=5\n\0\0\0\0", 28),
         QStringLiteral("soubor Data.ini není textový soubor")},
        {"Data.ini beyond the text limit", "Mzdy/Data.ini", dlouhy + 'x', QStringLiteral("soubor Data.ini ve složce Mzdy je větší než 16 MB")},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString zip = QDir(tree.home()).filePath(QStringLiteral("firma13.zip"));
        // Each archive starts with two good databases. A case for Ucet/tables.sqlite overwrites
        // one of them, and a case for Data.ini adds a third entry, so at least one good database
        // is there that must not be let in by itself.
        std::map<QByteArray, QByteArray> vstupy{{"Mzdy/tables.sqlite", dobra}, {"Ucet/tables.sqlite", dobra}};
        vstupy[p.vstup] = p.obsah;
        zapisZip(zip, vstupy);
        const QStringList pred = otisk(firma);
        const io::Status s = rozbalArchiv(zip, tree.companyDir());
        ASSERT_FALSE(s);
        EXPECT_EQ(s.error(), QStringLiteral("Archiv firma13.zip nelze přijmout: %1. Firma ve složce %2 zůstala beze změny.")
                                 .arg(p.proc, QDir::toNativeSeparators(firma)));
        EXPECT_EQ(otisk(firma), pred);
        // Hidden names are listed too, so a work folder left beside the company would fail the
        // case.
        EXPECT_EQ(QDir(tree.dataRoot()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("FIRMA13")});
    }
    // Within the limit and whole, the same archive goes in.
    zapisZip(QDir(tree.home()).filePath(QStringLiteral("firma13.zip")),
             {{"Ucet/tables.sqlite", dobra}, {"Mzdy/Data.ini", dlouhy}});
    const io::Status s = rozbalArchiv(QDir(tree.home()).filePath(QStringLiteral("firma13.zip")), tree.companyDir());
    ASSERT_TRUE(s) << s.error().toStdString();
    // The old table had one row; 400 shows that the archive's database took its place.
    EXPECT_EQ(db::Database(tree.agenda(QStringLiteral("Ucet"))).rowCount(QStringLiteral("Pokus")), 400);
}

// Base for the exchange tests: a company with tables in Ucet and Mzdy, an FTP server to talk to, a
// temporary folder for zips and a list that collects messages. The clock stands still while a test
// runs.
class Vymena : public ::testing::Test {
protected:
    Vymena() : tree(QStringLiteral("FIRMA13"))
    {
        // The fixed time makes the stamp in the archive predictable; the sending test looks for
        // 18.12.2026 14:05:09 in the listing.
        io::Clock::setFixed(QDateTime(QDate(2026, 12, 18), QTime(14, 5, 9)));
        for (const char *agenda : {"Ucet", "Mzdy"}) {
            db::Database d(tree.agenda(QString::fromLatin1(agenda)));
            d.createTable({QStringLiteral("Pokus"), {{QStringLiteral("Text"), db::FieldType::Alpha, 30}}, {}});
            // Each table gets its own text, "Ucetř" or "Mzdyř", so swapped folders would be
            // noticed and a letter outside ASCII makes the trip too.
            d.exec(QStringLiteral("INSERT INTO Pokus (Text) VALUES (:t)"), {{QStringLiteral("t"), QString::fromLatin1(agenda) + "ř"}});
        }
        // A plain file beside the tables shows that packing takes more than databases.
        QFile ini(QDir(tree.agenda(QStringLiteral("Mzdy"))).filePath(QStringLiteral("ispv_ind.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[CISLO_1]\n");
        docasna = QDir(tree.home()).filePath(QStringLiteral("Temp"));
    }
    // The clock is set through static calls and would stay fixed for the tests that follow.
    ~Vymena() override { io::Clock::reset(); }
    // Fills in just the message callback; tests set the others on the returned object as they need
    // them. The lambda holds this, so the object must not outlive the fixture.
    PrubehVymeny zachyt() { return {[this](const QString &t) { zpravy << t; }, {}, {}, {}}; }

    zt::CompanyTree tree;
    FtpServer server;
    QString docasna;
    QStringList zpravy;
};

TEST_F(Vymena, SendingPutsTheZipOnTheServerAndReceivingGivesEqualTables)
{
    // A port of 0 means there is no server to talk to, so the test stops here with the missing
    // package named instead of failing in each transfer.
    ASSERT_GT(server.port(), 0) << "python3-pyftpdlib is needed";
    Moduly m;
    m.uc = m.mz = true;
    qint64 nejvic = 0;
    PrubehVymeny p = zachyt();
    // Keeps the highest progress value, which must end up equal to the size of the file on the
    // server; a count that stops early or overshoots fails.
    p.bajty = [&](qint64 hotovo, qint64) { nejvic = std::max(nejvic, hotovo); };
    // The company is given as a Windows path with a trailing backslash. Its last part, FIRMA13,
    // must be picked out and lowered for the archive's name, firma13.zip.
    ASSERT_TRUE(odesliData(tree.dataRoot(), QStringLiteral("C:\\Data\\FIRMA13\\"), m, docasna, server.spojeni(), p));
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Hotovo")});
    const QString naServeru = QDir(server.slozka()).filePath(QStringLiteral("firma13.zip"));
    ASSERT_TRUE(QFileInfo::exists(naServeru));
    EXPECT_EQ(nejvic, QFileInfo(naServeru).size());
    const QString seznam = unzipL(naServeru);
    EXPECT_TRUE(seznam.contains(QStringLiteral("Ucet/tables.sqlite"))) << qPrintable(seznam);
    EXPECT_TRUE(seznam.contains(QStringLiteral("Mzdy/ispv_ind.ini"))) << qPrintable(seznam);
    EXPECT_TRUE(seznam.contains(QStringLiteral("18.12.2026 14:05:09"))) << qPrintable(seznam);
    // A separate log must not travel; the comparison of tables below shows that no rows are lost
    // by leaving it out.
    EXPECT_FALSE(seznam.contains(QStringLiteral("-wal")));

    zpravy.clear();
    const QString cil = QDir(tree.dataRoot()).filePath(QStringLiteral("PRIJATA13"));
    QStringList soubory;
    p.prijimanySoubor = [&](const QString &s) { soubory << s; };
    // The archive is asked for as FIRMA13.zip although the server holds firma13.zip, and the
    // target ends in a slash. Both spellings have to work.
    ASSERT_TRUE(prihrajData({QStringLiteral("FIRMA13.zip")}, {cil + QStringLiteral("/")}, docasna, server.spojeni(), p));
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Hotovo")});
    // The callback gets the lowered file name when a file starts and an empty string once there is
    // none.
    EXPECT_EQ(soubory, (QStringList{QStringLiteral("firma13.zip"), QString()}));
    for (const char *agenda : {"Ucet", "Mzdy"})
        EXPECT_EQ(vypis(QDir(cil).filePath(QString::fromLatin1(agenda)), QStringLiteral("Pokus")),
                  vypis(tree.agenda(QString::fromLatin1(agenda)), QStringLiteral("Pokus")));
    EXPECT_TRUE(QDir(tree.dataRoot()).entryList(QDir::Hidden | QDir::Dirs).filter(QStringLiteral("prijem")).isEmpty());
}

TEST_F(Vymena, ABranchNeverSendsItsPayroll)
{
    ASSERT_GT(server.port(), 0);
    const QString pobocka = tree.addCompany(QStringLiteral("FIRMA13POD"));
    // The files are empty because the test looks at names in the listing, not at contents.
    QFile f(QDir(pobocka).filePath(QStringLiteral("Mzdy/mzdy.txt")));
    f.open(QIODevice::WriteOnly);
    f.close();
    QFile u(QDir(pobocka).filePath(QStringLiteral("Ucet/ucet.txt")));
    u.open(QIODevice::WriteOnly);
    u.close();
    Moduly m;
    // Payroll is asked for on purpose, so its absence from the archive can come only from the
    // company's name.
    m.uc = m.mz = true;
    ASSERT_TRUE(odesliData(tree.dataRoot(), QStringLiteral("FIRMA13POD"), m, docasna, server.spojeni(), zachyt()));
    const QString seznam = unzipL(QDir(server.slozka()).filePath(QStringLiteral("firma13pod.zip")));
    EXPECT_TRUE(seznam.contains(QStringLiteral("Ucet/ucet.txt"))) << qPrintable(seznam);
    EXPECT_FALSE(seznam.contains(QStringLiteral("Mzdy"))) << qPrintable(seznam);
    EXPECT_TRUE(jePobocka(QStringLiteral("FIRMA13POD")));
    // The ending counts in capitals alone: FIRMA13POD is a branch, FIRMA13pod is not.
    EXPECT_FALSE(jePobocka(QStringLiteral("FIRMA13pod")));
}

TEST_F(Vymena, FailuresAreToldAndNothingOlderIsUnpacked)
{
    ASSERT_GT(server.port(), 0);
    Moduly m;
    m.uc = true;
    // A send that fails says why and leaves no archive of the company's tables behind.
    const QString zip = QDir(docasna).filePath(QStringLiteral("firma13.zip"));
    // The server runs but turns down the connection made with "spatne"; the message is the same as
    // for a server that does not answer.
    EXPECT_FALSE(odesliData(tree.dataRoot(), QStringLiteral("FIRMA13"), m, docasna, server.spojeni(QStringLiteral("spatne")), zachyt()));
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Přenos na FTP server se nezdařil !!! Server 127.0.0.1 neodpovídá nebo nepřijal "
                                                 "uživatele a heslo ze záložky „Nastavení“.")});
    EXPECT_FALSE(QFileInfo::exists(zip));
    zpravy.clear();
    // A folder under the archive's name lets the login succeed and makes the upload itself fail,
    // which has to give the other message.
    ASSERT_TRUE(QDir(server.slozka()).mkdir(QStringLiteral("firma13.zip"))); // the server cannot store it
    EXPECT_FALSE(odesliData(tree.dataRoot(), QStringLiteral("FIRMA13"), m, docasna, server.spojeni(), zachyt()));
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Přenos na FTP server se nezdařil !!! Soubor firma13.zip se na server 127.0.0.1 "
                                                 "nepřenesl (spojení se přerušilo nebo server soubor nepřijal).")});
    EXPECT_FALSE(QFileInfo::exists(zip));
    // Takes the obstacle away for the steps below. rmdir succeeds on an empty folder alone, so it
    // also shows that nothing was stored inside.
    ASSERT_TRUE(QDir(server.slozka()).rmdir(QStringLiteral("firma13.zip")));

    zpravy.clear();
    EXPECT_FALSE(prihrajData({QStringLiteral("firma13.zip")}, {QStringLiteral("/tmp/x")}, docasna,
                             server.spojeni(QStringLiteral("spatne")), zachyt()));
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Připojení na FTP server se nezdařilo !!!")});

    // An older local zip of the missing file's name stays packed.
    ASSERT_TRUE(zabalFirmu(tree.dataRoot(), QStringLiteral("FIRMA13"), m, QDir(docasna).filePath(QStringLiteral("stara13.zip"))));
    zpravy.clear();
    const QString cil = QDir(tree.dataRoot()).filePath(QStringLiteral("NOVA13"));
    // Archives and folders are paired by position: stara13.zip goes with cil and is not on the
    // server, dalsi.zip has no folder. Both messages must come, so the first failure does not end
    // the run.
    EXPECT_FALSE(prihrajData({QStringLiteral("stara13.zip"), QStringLiteral("dalsi.zip")}, {cil}, docasna, server.spojeni(), zachyt()));
    EXPECT_EQ(zpravy, (QStringList{QStringLiteral("Přihrání soboru >> STARA13.ZIP << z FTP serveru se nezdařil !!!"),
                                   QStringLiteral("Pro soubor dalsi.zip není zadaná cílová složka.")}));
    // The target would exist if the local zip of the same name had been unpacked in place of the
    // missing download.
    EXPECT_FALSE(QFileInfo::exists(cil));
}

// Receiving into a folder that holds a company asks first, naming the folder as typed; No leaves
// the line out before anything is fetched. Empty boxes are named.
TEST_F(Vymena, AReceiveIntoACompanyAsksFirstAndEmptyBoxesAreNamed)
{
    ASSERT_GT(server.port(), 0);
    Moduly m;
    m.uc = true;
    ASSERT_TRUE(odesliData(tree.dataRoot(), QStringLiteral("FIRMA13"), m, docasna, server.spojeni(), zachyt()));
    const QString nova = QDir(tree.dataRoot()).filePath(QStringLiteral("NOVA13"));
    // The trailing slash has to reappear in the question, which shows the folder as typed apart
    // from native separators.
    const QString cil = tree.companyDir() + QStringLiteral("/");
    const QStringList pred = otisk(tree.companyDir());
    // No is tried first, while the company still matches the fingerprint taken above; the Yes
    // round replaces it.
    for (const bool ano : {false, true}) {
        SCOPED_TRACE(ano);
        // Without this the second round would find a company in nova and ask about it as well.
        // Removing a folder that does not exist also returns true, so the first round passes.
        ASSERT_TRUE(QDir(nova).removeRecursively());
        zpravy.clear();
        QStringList otazky;
        PrubehVymeny p = zachyt();
        p.nahraditFirmu = [&](const QString &slozka, const QString &zip) {
            otazky << slozka + QLatin1Char('|') + zip;
            return ano;
        };
        // One archive goes to two folders. Declining the first leaves the second line to run, so
        // even the No round returns true and ends with "Hotovo".
        const bool ok = prihrajData({QStringLiteral("firma13.zip"), QStringLiteral("firma13.zip")}, {cil, nova}, docasna,
                                    server.spojeni(), p);
        EXPECT_EQ(otazky, QStringList{QDir::toNativeSeparators(cil) + QStringLiteral("|firma13.zip")}) << "a new folder asks nothing";
        EXPECT_TRUE(ok);
        EXPECT_EQ(zpravy, QStringList{QStringLiteral("Hotovo")});
        EXPECT_TRUE(QFileInfo::exists(nova + QStringLiteral("/Ucet/tables.sqlite")));
        if (!ano) {
            EXPECT_EQ(otisk(tree.companyDir()), pred);
        }
    }

    // Lines of spaces count as empty, just like missing ones. Each combination has its own
    // message: both boxes empty, no archive for a given folder, and no folder for a given archive.
    const struct {
        QStringList zipy, data;
        QString zprava;
    } prazdne[] = {
        {{}, {}, QStringLiteral("Není co přihrát: pole „Ze ZIP souboru“ a „Do složky s daty“ jsou prázdná.")},
        {{QStringLiteral(" "), QString()}, {nova}, QStringLiteral("Není co přihrát: pole „Ze ZIP souboru“ je prázdné.")},
        {{QStringLiteral("firma13.zip")}, {QStringLiteral("  ")}, QStringLiteral("Není kam přihrávat: pole „Do složky s daty“ je prázdné.")},
    };
    for (const auto &p : prazdne) {
        SCOPED_TRACE(p.zprava.toStdString());
        zpravy.clear();
        EXPECT_FALSE(prihrajData(p.zipy, p.data, docasna, server.spojeni(), zachyt()));
        EXPECT_EQ(zpravy, QStringList{p.zprava});
    }
}

// Beyond a limit the archive is refused whole with the limit named; within it, the data.
TEST(Rozbaleni, AnArchiveBeyondItsLimitsIsRefusedWhole)
{
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("velky.zip"));
    {
        int err = 0;
        zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_TRUE(z);
        // libzip does not copy a source buffer and reads it in zip_close, so the data must live
        // until then; the last argument 0 leaves ownership here.
        static const QByteArray nuly(3 * 1024 * 1024, '\0'); // packs to a few kilobytes
        zip_file_add(z, "Ucet/nuly.bin", zip_source_buffer(z, nuly.constData(), zip_uint64_t(nuly.size()), 0), 0);
        static const char obsah[] = "data";
        zip_file_add(z, "Ucet/a.txt", zip_source_buffer(z, obsah, 4, 0), 0);
        zip_file_add(z, "Ucet/b.txt", zip_source_buffer(z, obsah, 4, 0), 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    const qint64 mb = 1024 * 1024;
    // The archive has three files that unpack to 3 MB and 8 bytes. A limit of 2 files or of 2 MB
    // refuses it, while 3 files and 4 MB let it in, so a count equal to the limit is still
    // allowed.
    const struct {
        const char *nazev;
        LimityArchivu limity;
        QString chyba;
    } pripady[] = {
        {"entries", {2, 8 * mb}, QStringLiteral("Archiv velky.zip obsahuje víc než 2 souborů, nerozbaluje se.")},
        {"size", {10, 2 * mb}, QStringLiteral("Archiv velky.zip by po rozbalení zabral víc než 2 MB, nerozbaluje se.")},
        {"within", {3, 4 * mb}, {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case unpacks into a folder of its own, so the check that a refused archive creates
        // no target is not spoiled by another case.
        const QString cil = dir.filePath(QStringLiteral("data/") + QString::fromLatin1(p.nazev));
        const io::Status s = rozbalArchiv(zip, cil, p.limity);
        if (!p.chyba.isEmpty()) {
            ASSERT_FALSE(s);
            EXPECT_EQ(s.error(), p.chyba);
            EXPECT_FALSE(QFileInfo::exists(cil));
        } else {
            ASSERT_TRUE(s) << s.error().toStdString();
            EXPECT_EQ(QFileInfo(cil + QStringLiteral("/Ucet/nuly.bin")).size(), 3 * mb);
            EXPECT_TRUE(QFileInfo::exists(cil + QStringLiteral("/Ucet/b.txt")));
        }
    }
}

TEST(Rozbaleni, AnArchiveWithAnUnsafeEntryIsRefusedWhole)
{
    QTemporaryDir dir;
    const QString cil = dir.filePath(QStringLiteral("data/FIRMA13"));
    struct Pripad {
        QByteArray vstup;
        bool odkaz;
    };
    // Covers climbing out at once and after entering a folder, an absolute path, a drive letter
    // and backslashes as separators. The last entry has an ordinary path and is refused for being
    // a symbolic link.
    const std::vector<Pripad> pripady{{"../evil.txt", false}, {"Ucet/../../evil.txt", false}, {"/tmp/evil.txt", false},
                                      {"C:/evil.txt", false},  {"..\\evil.txt", false},         {"Ucet/odkaz", true}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.vstup.constData());
        const QString zip = dir.filePath(QStringLiteral("zly.zip"));
        int err = 0;
        zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_TRUE(z);
        static const char obsah[] = "data";
        // The good entry comes first, so code that unpacked while it checked would already have
        // written dobry.txt before meeting the bad one.
        zip_file_add(z, "Ucet/dobry.txt", zip_source_buffer(z, obsah, 4, 0), 0);
        const zip_int64_t i = zip_file_add(z, p.vstup.constData(), zip_source_buffer(z, obsah, 4, 0), 0);
        // 0120777 is the Unix mode of a symbolic link with full rights. The zip format keeps that
        // mode in the upper 16 bits of the external attributes, hence the shift.
        if (p.odkaz)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
        ASSERT_EQ(zip_close(z), 0);

        const io::Status s = rozbalArchiv(zip, cil);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.error(), QStringLiteral("Archiv zly.zip obsahuje nepřípustnou cestu ") + QString::fromUtf8(p.vstup)
                                 + QStringLiteral("."));
        EXPECT_FALSE(QFileInfo::exists(cil));
        // Searches the whole temporary folder, not just the target: "../evil.txt" would land in
        // data, beside FIRMA13. The archive itself must be the one file found.
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList vse;
        while (it.hasNext())
            vse << it.next();
        EXPECT_EQ(vse, QStringList{zip});
        // The absolute entry points outside the temporary folder, so the search above could not
        // find it.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/evil.txt")));
    }
}

// A bare folder name typed into "Do složky s daty" is a company of the data root, wherever the
// program was started from; a path stays as typed.
TEST(SlozkaPrijmu, ABareNameIsOneOfTheDataRoot)
{
    const QString koren = QStringLiteral("/home/ucetni/ZorvatData");
    // A name without separators is trimmed and joined to the root, so "  Firma26 " gives the same
    // folder as "Firma26". A slash or backslash makes the text a path, even the relative
    // "podslozka/Firma26", and it comes back unchanged, as do ".." and the empty line.
    const std::pair<const char *, const char *> pripady[] = {
        {"Firma26", "/home/ucetni/ZorvatData/Firma26"},
        {"  Firma26 ", "/home/ucetni/ZorvatData/Firma26"},
        {"/srv/firmy/Firma26", "/srv/firmy/Firma26"},
        {"C:\\ZorvatData\\Firma26", "C:\\ZorvatData\\Firma26"},
        {"podslozka/Firma26", "podslozka/Firma26"},
        {"..", ".."},
        {"", ""},
    };
    for (const auto &[radek, slozka] : pripady) {
        SCOPED_TRACE(radek);
        EXPECT_EQ(slozkaPrijmu(koren, QString::fromUtf8(radek)), QString::fromUtf8(slozka));
    }
}

} // namespace
