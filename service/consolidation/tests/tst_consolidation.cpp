/*
 * Runs konsoliduj on a parent company and a branch made on disk and checks the summary folder it
 * leaves, both when the run succeeds and when it is refused, fails or is killed. Every test first
 * builds an earlier summary with staraSouhrnna, whose Podani row and Data.ini show later whether
 * the summary's own content survived. Runs that must change nothing are judged by hashing a folder
 * before and after. The swap is caught at chosen steps through the predKrokem callback, and second
 * programs play the killed run and the other users of the folder.
 */
#include "service/consolidation/consolidation.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/setup.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"
#include "platform/db/db.h"
#include "service/consolidation/tests/company_writer.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <optional>

using namespace service;

namespace {

QString cesta(const QString &slozka, const QString &agenda) { return QDir(slozka).filePath(agenda); }

// A company with the tables the run reads: one employee numbered 1 and one journal row.
void naplnFirmu(const QString &firma, const QString &jmeno, bool prazdneDatumy)
{
    db::Database ucet(cesta(firma, QStringLiteral("Ucet")));
    ledger::zaloz_firmu(ucet);
    ledger::zapisFiremniUdaje(ucet, {jmeno, {}, {}, {}, {}});
    ucet.createTable(ledger::uctovano().tableDef());
    ucet.createTable(ledger::osnovaDef());
    ledger::UcetniZaznam z;
    z.Davka = 1;
    z.Su = 311;
    z.Text = jmeno;
    z.Datum_Zuctovani = QDate(2013, 7, 1);
    // Left unset, the due date is stored empty. With pomer_do below, this gives the branch empty
    // dates, which the run has to carry over as NULL and not as some date.
    if (!prazdneDatumy)
        z.Datum_splatnosti = QDate(2013, 7, 15);
    ledger::pripoj(ucet, z);

    db::Database mzdy(cesta(firma, QStringLiteral("Mzdy")));
    mzdy.createTable(payroll::osobniKarty().tableDef());
    // Each company numbers its employee 1 and holds the attribute ZP for that number, so the
    // branch collides with the parent: the summary keeps both cards, while the second attribute is
    // left out and reported as 1/ZP.
    mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, pomer_od, pomer_do) VALUES (1, :p, '2013-01-01', :do)"),
              {{QStringLiteral("p"), jmeno},
               {QStringLiteral("do"), prazdneDatumy ? QVariant() : QVariant(QStringLiteral("2013-12-31"))}});
    mzdy.createTable(payroll::tabulky::karty());
    mzdy.exec(QStringLiteral("INSERT INTO Karty (cislo, id, hodnota) VALUES (1, 'ZP', :h)"), {{QStringLiteral("h"), jmeno}});
    mzdy.createTable(payroll::tabulky::deti());
    mzdy.createTable(payroll::tabulky::nahrady());
    mzdy.createTable(payroll::tabulky::vyzivuje());
}

// Hashes the path of each file and folder under slozka and the content of the files, so added,
// removed, renamed and changed ones all show. The paths start with slozka itself, so two hashes
// compare only for the same folder. They are sorted because QDirIterator promises no order. A
// missing folder gives "chybi", not the hash of an empty one.
QByteArray otisk(const QString &slozka)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!QFileInfo::exists(slozka))
        return "chybi";
    QDirIterator it(slozka, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList soubory;
    while (it.hasNext())
        soubory << it.next();
    soubory.sort();
    for (const QString &s : soubory) {
        // Files that db::Database counts as its side files stay out, so their coming and going is
        // not taken for a change to the company.
        if (db::Database::isSideFile(QFileInfo(s).fileName()))
            continue;
        h.addData(s.toUtf8());
        QFile f(s);
        if (f.open(QIODevice::ReadOnly))
            h.addData(f.readAll());
    }
    return h.result().toHex();
}

QStringList sourozenci(const QString &slozka)
{
    // Hidden folders are listed too, because a new summary under construction has a name that
    // starts with a dot. Plain files are not listed.
    return QDir(slozka).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Two companies, FIRMA13 and its branch POBOCKA13, lie in one data root; sumar is just a path
// until a run creates the folder.
class Konsolidace : public ::testing::Test {
protected:
    Konsolidace() : tree(QStringLiteral("FIRMA13"))
    {
        matka = tree.companyDir();
        pobocka = tree.addCompany(QStringLiteral("POBOCKA13"));
        sumar = QDir(tree.dataRoot()).filePath(QStringLiteral("SUM13"));
        naplnFirmu(matka, QStringLiteral("Matka"), false);
        naplnFirmu(pobocka, QStringLiteral("Pobočka"), true);
    }
    ZadaniKonsolidace zadani(QStringList firmy) const
    {
        // The member sumar is read at the call, so a test may point it elsewhere first. The order
        // of firmy matters: the first company's rows come first, and its attributes win over later
        // ones with the same key.
        return {tree.dataRoot(), sumar, firmy, {QStringLiteral("Souhrn s.r.o."), QStringLiteral("Ulice 1"),
                                                QStringLiteral("Praha"), QStringLiteral("12345678"), QStringLiteral("CZ12345678")}};
    }
    // An earlier summary with its own filing and Data.ini.
    void staraSouhrnna()
    {
        // Built from the parent alone, so this summary has one journal row. naplnFirmu makes no
        // Podani table, so a Podani row found after a later run comes from the one inserted here.
        ASSERT_TRUE(konsoliduj(zadani({matka})));
        db::Database mzdy(cesta(sumar, QStringLiteral("Mzdy")));
        mzdy.createTable(payroll::tabulky::podani());
        mzdy.exec(QStringLiteral("INSERT INTO Podani DEFAULT VALUES"));
        QFile ini(QDir(sumar).filePath(QStringLiteral("Data.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Souhrn]\nVerze=7\n");
    }

    zt::CompanyTree tree;
    QString matka, pobocka, sumar;
};

TEST_F(Konsolidace, BranchRowsAreAppendedAndTheSummaryKeepsItsFilings)
{
    staraSouhrnna();
    // Only the branch has a July gross-wage table, and an ISPV file.
    {
        db::Database mzdy(cesta(pobocka, QStringLiteral("Mzdy")));
        mzdy.createTable(payroll::hrubeDef(7));
        payroll::RadekHrubych r;
        r.Cislo_pracovnika = 1;
        // Two rows follow for the same employee and month, to show that gross-wage rows are
        // appended and not merged.
        r.Kc_cel = 12345.5;
        payroll::pripojRadek(mzdy, 7, r);
        r.Kc_cel = 100;
        payroll::pripojRadek(mzdy, 7, r);
        // An older children's table with the birth number the summary's table lacks.
        mzdy.addField(QStringLiteral("Deti"), {QStringLiteral("Rodne_cislo"), db::FieldType::Alpha, 11});
        mzdy.exec(QStringLiteral("INSERT INTO Deti (Cislo_pracovnika, Jmeno, rc, Rodne_cislo) VALUES (1, 'Eva', '1', '1-1')"));
        QFile ini(cesta(pobocka, QStringLiteral("Mzdy/ispv_ind.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[CISLO_1]\nA=1\n");
    }
    QStringList texty;
    const auto r = konsoliduj(zadani({matka, pobocka + QStringLiteral("/")}),
                              {[&](const QString &t) { texty << t; }, {}});
    ASSERT_TRUE(r) << qPrintable(r.error());
    EXPECT_EQ(texty.last(), QStringLiteral("HOTOVO"));
    EXPECT_EQ(QFileInfo(sumar).permissions(), QFileInfo(QFileInfo(sumar).absolutePath()).permissions())
        << "the summary folder opens like the companies beside it";
    EXPECT_TRUE(texty.contains(QStringLiteral("Sehrávám účetní záznamy firmy ") + pobocka + QStringLiteral("..")));
    EXPECT_EQ(r->vynechane, QStringList{QStringLiteral("1/ZP")}) << "the branch's attribute of employee 1 exists";
    EXPECT_EQ(textVynechanych(r->vynechane), QStringLiteral("Vynechané osobní údaje: 1/ZP"));

    db::Database ucet(cesta(sumar, QStringLiteral("Ucet")));
    const auto radky = ucet.select(QStringLiteral("SELECT Pocitadlo, Text, Datum_splatnosti FROM Uctovano ORDER BY Pocitadlo"));
    // Two rows, not three: the old summary already held the parent's row, and the run builds the
    // journal anew instead of adding to it.
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].value(1).toString(), QStringLiteral("Matka"));
    EXPECT_EQ(radky[1].value(1).toString(), QStringLiteral("Pobočka"));
    // Pocitadlo was given out separately in each company's table, so the summary has to number the
    // rows for itself to keep them apart.
    EXPECT_NE(radky[0].value(0), radky[1].value(0));
    EXPECT_TRUE(radky[1].value(2).isNull()) << "an empty due date stays empty";
    const auto udaje = ledger::ctiFiremniUdaje(ucet);
    EXPECT_EQ(udaje->Adr1, QStringLiteral("Souhrn s.r.o."));
    EXPECT_EQ(udaje->DIC, QStringLiteral("CZ12345678"));

    db::Database mzdy(cesta(sumar, QStringLiteral("Mzdy")));
    const auto karty = mzdy.select(QStringLiteral("SELECT Cislo, Prijmeni, pomer_do FROM Os_karty ORDER BY Pocitadlo"));
    ASSERT_EQ(karty.size(), 2u);
    EXPECT_EQ(karty[0].value(0).toInt(), 1);
    EXPECT_EQ(karty[1].value(0).toInt(), 1);
    EXPECT_TRUE(karty[1].value(2).isNull()) << "an empty end of employment stays empty";
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Karty")), 1);
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT hodnota FROM Karty")).toString(), QStringLiteral("Matka"));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Podani")), 1) << "the summary's own filing survives";
    // In SQLite || yields NULL when either side is NULL, so this shows that both columns arrived.
    // The extra Rodne_cislo column of the branch does not fail the run.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Jmeno || '/' || rc FROM Deti")).toString(), QStringLiteral("Eva/1"));
    const auto hrube = mzdy.select(QStringLiteral("SELECT Kc_cel FROM Hrube07 ORDER BY Pocitadlo"));
    ASSERT_EQ(hrube.size(), 2u);
    EXPECT_EQ(hrube[0].value(0).toDouble(), 12345.5);
    EXPECT_EQ(zt::readFile(QDir(sumar).filePath(QStringLiteral("Data.ini"))), QByteArray("[Souhrn]\nVerze=7\n"));
    EXPECT_EQ(zt::readFile(cesta(sumar, QStringLiteral("Mzdy/ispv_ind.ini"))), QByteArray("[CISLO_1]\nA=1\n"));
    for (const QString &s : sourozenci(tree.dataRoot()))
        EXPECT_FALSE(s.contains(QStringLiteral(".novy-"))) << qPrintable(s);
}

TEST_F(Konsolidace, RefusedInputsChangeNothing)
{
    staraSouhrnna();
    // The hash covers the whole data root, so a change to a company counts as much as a folder
    // left behind.
    const QByteArray pred = otisk(tree.dataRoot());
    struct Pripad {
        QString sumar;
        QStringList firmy;
        QString zprava;
    };
    const QString chyba = QStringLiteral("Výsledná firma nesmí být totožná s konsolidovanou firmou ani ji obsahovat.");
    const QString chybi = QDir(tree.dataRoot()).filePath(QStringLiteral("CHYBI13"));
    // The summary may be neither a listed company, nor inside one, nor above one. The lower-case
    // path with a slash shows that neither letter case nor a trailing slash hides an equal folder;
    // Ucet lies inside the parent, the data root and "/" lie above it. A list of blanks counts as
    // empty, and one folder without a company refuses the whole run although the other is valid.
    const std::vector<Pripad> pripady{
        {sumar, {}, QStringLiteral("Seznam konsolidovaných firem je prázdný.")},
        {sumar, {QStringLiteral("  ")}, QStringLiteral("Seznam konsolidovaných firem je prázdný.")},
        {sumar, {matka, chybi}, QStringLiteral("Složka ") + chybi + QStringLiteral(" neobsahuje firmu.")},
        {matka, {matka, pobocka}, chyba},
        {matka.toLower() + QStringLiteral("/"), {matka, pobocka}, chyba},
        {cesta(matka, QStringLiteral("Ucet")), {matka, pobocka}, chyba},
        {tree.dataRoot(), {matka, pobocka}, chyba},
        {QStringLiteral("/"), {matka, pobocka}, chyba},
        {sumar, {matka, sumar}, chyba},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(qPrintable(p.sumar + QStringLiteral(" <- ") + p.firmy.join(QLatin1Char(','))));
        ZadaniKonsolidace z = zadani(p.firmy);
        z.sumar = p.sumar;
        const auto r = konsoliduj(z);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), p.zprava);
        EXPECT_EQ(otisk(tree.dataRoot()), pred);
    }
}

// A new summary left by a run that died before its swap goes with the next run; one a running
// consolidation still builds stays.
TEST_F(Konsolidace, NewSummariesOfDeadRunsAreSweptAndALiveOneStays)
{
    staraSouhrnna();
    const QString rodic = QFileInfo(sumar).absolutePath();
    // The name has to follow the pattern the sweep looks for: a dot, the summary's name, ".novy-"
    // and a suffix. This folder gets no lock file, so nothing in it speaks for a living run.
    const QString mrtvy = rodic + QStringLiteral("/.") + QFileInfo(sumar).fileName() + QStringLiteral(".novy-AbC123");
    const QString zivy = rodic + QStringLiteral("/.") + QFileInfo(sumar).fileName() + QStringLiteral(".novy-XyZ789");
    ASSERT_TRUE(QDir().mkpath(mrtvy + QStringLiteral("/Ucet")));
    ASSERT_TRUE(QDir().mkpath(zivy));
    QLockFile drzi(zivy + QStringLiteral("/.konsolidace.lock"));
    // Zero means that QLockFile never takes the lock for stale because of its age; what counts is
    // that the process holding it, here the test itself, is alive.
    drzi.setStaleLockTime(0);
    ASSERT_TRUE(drzi.lock());
    const auto r = konsoliduj(zadani({matka, pobocka}));
    ASSERT_TRUE(r) << qPrintable(r.error());
    EXPECT_FALSE(QFileInfo::exists(mrtvy));
    EXPECT_TRUE(QFileInfo::exists(zivy));
    // A new summary carries this lock while it is built; it must not stay once the folder has
    // taken the summary's name.
    EXPECT_FALSE(QFileInfo::exists(sumar + QStringLiteral("/.konsolidace.lock")));
}

// Killed at each moment of the swap, up to the old summary's move to the trash: the next run
// finds a whole summary, the old one or the new one, with the summary's own filings and Data.ini,
// puts a dated copy left beside it into the trash and leaves nothing beside it.
TEST_F(Konsolidace, AKilledSwapIsFinishedOrUndoneByTheNextRun)
{
    // krok names the step before which the runner stops. At "odlozeni" the old summary still has
    // its name; at "presun" it is put aside and the name is free; at "kos" the new one is in place
    // and the old one waits for the trash.
    struct Pripad {
        const char *krok;
        bool novaVedeni; // the killed run's summary took the name
    } pripady[] = {{"odlozeni", false}, {"presun", true}, {"kos", true}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.krok);
        // Without this, staraSouhrnna would start from the last round's summary, which carries its
        // Podani row on, and the count of 1 below would not hold.
        QDir(sumar).removeRecursively();
        staraSouhrnna();
        QProcess beh;
        beh.start(QStringLiteral(ZORVAT_CONSOLIDATION_RUNNER),
                  {tree.dataRoot(), sumar, QString::fromLatin1(p.krok), matka, pobocka});
        // The runner prints "krok" on reaching the step and then sleeps for 600 seconds, so the
        // kill hits it exactly there. Being killed, it runs no destructors, and what the swap left
        // on disk stays for the next run.
        ASSERT_TRUE(beh.waitForReadyRead(60000));
        ASSERT_EQ(beh.readLine().trimmed(), QByteArray("krok"));
        beh.kill();
        beh.waitForFinished(10000);

        // This run takes the parent alone, while the killed one took both companies. The single
        // journal row checked below therefore belongs to this run's summary and not to the killed
        // run's, which had two.
        const auto r = konsoliduj(zadani({matka}));
        ASSERT_TRUE(r) << qPrintable(r.error());
        EXPECT_EQ(r->zaloha, QString());
        db::Database mzdy(cesta(sumar, QStringLiteral("Mzdy")));
        EXPECT_EQ(mzdy.rowCount(QStringLiteral("Podani")), 1);
        EXPECT_TRUE(QFileInfo::exists(QDir(sumar).filePath(QStringLiteral("Data.ini"))));
        EXPECT_EQ(db::Database(cesta(sumar, QStringLiteral("Ucet"))).rowCount(QStringLiteral("Uctovano")), 1);
        EXPECT_EQ(sourozenci(tree.dataRoot()), (QStringList{QStringLiteral("FIRMA13"), QStringLiteral("POBOCKA13"),
                                                            QStringLiteral("SUM13")}))
            << "no summary put aside and no new summary is left";
        EXPECT_FALSE(QFileInfo::exists(tree.dataRoot() + QStringLiteral("/.SUM13.vymena")));
        const QStringList trash = QDir(tree.home() + QStringLiteral("/.local/share/Trash/files")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // When the killed run's summary took the name, two dated copies reach the trash: the old
        // summary, and the killed run's once this run replaces it. Otherwise just the old one is
        // replaced. The trash is emptied after each round, so the counts do not add up.
        EXPECT_EQ(trash.filter(QStringLiteral("SUM13.zaloha-")).size(), p.novaVedeni ? 2 : 1);
        QDir(tree.home() + QStringLiteral("/.local/share/Trash")).removeRecursively();
    }
}

// Where the trash cannot be made, the old summary stays in its dated copy beside the new one and
// the result names it; nothing goes into the working folder.
TEST_F(Konsolidace, WithoutATrashTheOldSummaryStaysInADatedCopy)
{
    staraSouhrnna();
    const QString soubor = tree.home() + QStringLiteral("/soubor");
    // A plain file stands where a folder would be needed: nothing can be created below it, so the
    // trash under XDG_DATA_HOME cannot be made.
    QFile(soubor).open(QIODevice::WriteOnly);
    qputenv("XDG_DATA_HOME", (soubor + QStringLiteral("/data")).toUtf8());
    const QString pracovni = QDir::currentPath();
    // With the working folder in the home, a trash made by a relative path would show up there as
    // "files", which the last check looks for.
    QDir::setCurrent(tree.home());
    const auto r = konsoliduj(zadani({matka, pobocka}));
    // Both settings are undone before the first ASSERT, which would leave the test at once and
    // pass them on to the tests after it.
    QDir::setCurrent(pracovni);
    qunsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(r) << qPrintable(r.error());
    ASSERT_TRUE(r->zaloha.startsWith(sumar + QStringLiteral(".zaloha-"))) << qPrintable(r->zaloha);
    EXPECT_EQ(db::Database(cesta(r->zaloha, QStringLiteral("Mzdy"))).rowCount(QStringLiteral("Podani")), 1);
    EXPECT_EQ(db::Database(cesta(sumar, QStringLiteral("Ucet"))).rowCount(QStringLiteral("Uctovano")), 2);
    EXPECT_FALSE(QFileInfo::exists(tree.home() + QStringLiteral("/files")));
}

TEST_F(Konsolidace, AFailureInTheSecondBranchLeavesTheOldSummary)
{
    staraSouhrnna();
    const QString druha = tree.addCompany(QStringLiteral("DRUHA13"));
    naplnFirmu(druha, QStringLiteral("Druhá"), false);
    const QByteArray pred = otisk(sumar);
    const QStringList predSlozky = sourozenci(tree.dataRoot());
    const auto r = konsoliduj(zadani({matka, pobocka, druha}),
                              {{}, [&](const QString &krok, const QString &vetev) {
                                   // The failure comes at the third company, after the cards of
                                   // the first two, so there is a half-built summary to discard.
                                   // Its text must reach the caller unchanged.
                                   if (vetev == druha && krok == QStringLiteral("sehraj_karty_pracovniku"))
                                       return io::Status::failure(QStringLiteral("Selhání"));
                                   return io::Status{};
                               }});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), QStringLiteral("Selhání"));
    EXPECT_EQ(otisk(sumar), pred);
    EXPECT_EQ(sourozenci(tree.dataRoot()), predSlozky) << "no half-built folder is left";
}

TEST_F(Konsolidace, ASummaryLackingACarriedColumnFailsWithoutHarm)
{
    staraSouhrnna();
    {
        db::Database mzdy(cesta(pobocka, QStringLiteral("Mzdy")));
        // An unknown column in Nahrady must stop the run and be named in the error, unlike the
        // older Rodne_cislo in Deti, with which the first test expects success.
        mzdy.addField(QStringLiteral("Nahrady"), {QStringLiteral("Navic"), db::FieldType::Long});
    }
    const QByteArray pred = otisk(sumar);
    const auto r = konsoliduj(zadani({matka, pobocka}));
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().contains(QStringLiteral("Navic"))) << qPrintable(r.error());
    EXPECT_EQ(otisk(sumar), pred);
}

TEST_F(Konsolidace, ASummaryAnotherProgramHasOpenStaysUntilItIsClosed)
{
    staraSouhrnna();
    const QByteArray pred = otisk(sumar);
    // Another program's open table: a shared lock in the folder's lock file.
    QProcess jiny;
    // Python's lockf call locks one byte at offset 7. Mode a+ creates the file when it is missing
    // and allows reading, which a shared lock needs. "ok" is printed once the lock is held, and
    // the program keeps it until its input closes.
    jiny.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import fcntl, sys\nf = open(sys.argv[1], 'a+')\nfcntl.lockf(f, fcntl.LOCK_SH, 1, 7)\n"
                               "print('ok', flush=True)\nsys.stdin.read()\n"),
                QDir(cesta(sumar, QStringLiteral("Mzdy"))).filePath(db::Database::lockFileName())});
    ASSERT_TRUE(jiny.waitForReadyRead(10000));
    const auto r = konsoliduj(zadani({matka, pobocka}));
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().contains(QStringLiteral("má otevřenou jiný program"))) << qPrintable(r.error());
    EXPECT_EQ(otisk(sumar), pred);
    jiny.closeWriteChannel();
    ASSERT_TRUE(jiny.waitForFinished(10000));
    EXPECT_TRUE(konsoliduj(zadani({matka, pobocka})));
}

// A program writing into the summary between its documents holds no table, only the folder open:
// the run refuses all the same, names the program, and what it wrote stays.
TEST_F(Konsolidace, ASummaryAProgramWritesIntoIsNotReplacedUnderIt)
{
    staraSouhrnna();
    const QString ucet = QFileInfo(cesta(sumar, QStringLiteral("Ucet"))).canonicalFilePath();
    db::Database(ucet).createTable({QStringLiteral("Pokus"), {{QStringLiteral("Text"), db::FieldType::Alpha, 30}}, {}});
    const QString ledgix = QDir(tree.home()).filePath(QStringLiteral("Ledgix"));
    // The refusal names the program that has the folder open, so the helper is started through a
    // link whose name the expected message can quote.
    ASSERT_TRUE(QFile::link(QStringLiteral(ZORVAT_ARCHIVE_RECEIVER), ledgix));
    QProcess pisar;
    pisar.start(ledgix, {QStringLiteral("--pis"), ucet});
    ASSERT_TRUE(pisar.waitForReadyRead(30000));
    // "pisu" comes after the first INSERT, so the folder is surely open and written to before the
    // run starts.
    ASSERT_EQ(pisar.readLine().trimmed(), QByteArray("pisu"));
    const auto r = konsoliduj(zadani({matka, pobocka}));
    pisar.closeWriteChannel();
    ASSERT_TRUE(pisar.waitForFinished(30000));
    const QString vystup = QString::fromLocal8Bit(pisar.readAllStandardOutput());
    const qsizetype od = vystup.indexOf(QStringLiteral("zapsano "));
    ASSERT_GE(od, 0) << vystup.toStdString();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), QStringLiteral("Složku %1 výsledné firmy má otevřenou program Ledgix. Zavřete ho; nic se nezměnilo.")
                             .arg(QDir::toNativeSeparators(ucet)));
    // Adding 8 skips "zapsano " with its space: "zapsano 412" gives 412. Equal counts mean that no
    // row the writer reported went missing, those written during the refused run included.
    EXPECT_EQ(db::Database(ucet).rowCount(QStringLiteral("Pokus")), vystup.mid(od + 8).trimmed().toInt());
    EXPECT_EQ(sourozenci(tree.dataRoot()), (QStringList{QStringLiteral("FIRMA13"), QStringLiteral("POBOCKA13"),
                                                        QStringLiteral("SUM13")}));
}

// A program that opens the summary once the run holds it for the swap waits and then writes into
// the new summary, which stays whole with every document it reported; one that comes between the
// two renames finds no summary and says so.
TEST_F(Konsolidace, AProgramOpeningTheSummaryDuringTheSwapWritesIntoTheNewOne)
{
    staraSouhrnna();
    const QString ucet = QFileInfo(cesta(sumar, QStringLiteral("Ucet"))).canonicalFilePath();
    {
        // The old summary's pages unlike the new one's.
        db::Database d(ucet);
        d.createTable({QStringLiteral("Stara"), {{QStringLiteral("Text"), db::FieldType::Memo, 0}}, {}});
        for (int i = 0; i < 200; ++i)
            d.exec(QStringLiteral("INSERT INTO Stara (Text) VALUES (:t)"), {{QStringLiteral("t"), QString(6000, QLatin1Char('s'))}});
    }
    for (const bool mezi : {false, true}) {
        const QString moment = mezi ? QStringLiteral("presun") : QStringLiteral("odlozeni");
        SCOPED_TRACE(moment.toStdString());
        // The writer starts inside the callback but has to go on after konsoliduj returns, so it
        // is kept out here. Leaving the round destroys it, which kills a process still running.
        std::optional<Pisar> pisar;
        bool ceka = false;
        PrubehKonsolidace prubeh;
        prubeh.predKrokem = [&](const QString &krok, const QString &) {
            if (krok == moment) {
                pisar.emplace(ucet);
                // ceka() returns when the writer reports that it waits or that it was refused. The
                // run stands still until then, so the swap goes on with the writer's attempt
                // already made.
                ceka = pisar->ceka();
            }
            return io::Status();
        };
        const auto r = konsoliduj(zadani({matka, pobocka}), prubeh);
        ASSERT_TRUE(r) << r.error().toStdString();
        ASSERT_TRUE(pisar && ceka);
        // A refused writer satisfies this at once; the waiting one has to write 1500 documents of
        // 6000 characters, about 9 MB, into the new summary.
        ASSERT_TRUE(pisar->zapsal(1500));
        const int zapsano = pisar->skonci();
        db::Database d(ucet);
        EXPECT_EQ(d.select(QStringLiteral("PRAGMA integrity_check")).at(0).value(0).toString(), QStringLiteral("ok"));
        if (mezi) {
            EXPECT_EQ(pisar->chyba(), QStringLiteral("Složka %1 neexistuje.").arg(ucet));
            // The first round's Doklady went with the summary replaced here, and the refused
            // writer has not made the table again.
            EXPECT_FALSE(d.tableExists(QStringLiteral("Doklady")));
        } else {
            EXPECT_EQ(pisar->chyba(), QString());
            EXPECT_EQ(d.rowCount(QStringLiteral("Doklady")), zapsano) << "every document reported saved is there";
        }
    }
}

// A summary on another file system than the home: the old summary goes to that file system's
// own trash, and the window says where it is.
TEST_F(Konsolidace, AnOldSummaryInAnotherFileSystemsTrashIsNamed)
{
    QTemporaryDir jinde(QStringLiteral("/dev/shm/zorvat-XXXXXX"));
    struct stat domov {}, tam {};
    // st_dev tells file systems apart. On a single one the old summary would go to the home's
    // trash, and the test would prove nothing.
    if (!jinde.isValid() || ::stat(QFile::encodeName(tree.home()).constData(), &domov) != 0
        || ::stat(QFile::encodeName(jinde.path()).constData(), &tam) != 0 || domov.st_dev == tam.st_dev)
        GTEST_SKIP() << "no second file system";
    sumar = jinde.filePath(QStringLiteral("SUM13"));
    staraSouhrnna();
    const auto r = konsoliduj(zadani({matka, pobocka}));
    ASSERT_TRUE(r) << qPrintable(r.error());
    EXPECT_EQ(r->zaloha, QString());
    ASSERT_TRUE(r->jinyKos.startsWith(QStringLiteral("/dev/shm/.Trash"))) << qPrintable(r->jinyKos);
    EXPECT_TRUE(QFileInfo(r->jinyKos).fileName().startsWith(QStringLiteral("SUM13.zaloha-")));
    EXPECT_EQ(db::Database(cesta(r->jinyKos, QStringLiteral("Mzdy"))).rowCount(QStringLiteral("Podani")), 1);
    EXPECT_EQ(textOdlozeni(*r), QStringList{QStringLiteral("Předchozí výsledná firma je v koši svého disku, ne v koši "
                                                           "domovské složky: ")
                                            + r->jinyKos + QStringLiteral(".")});
    const QFileInfo vKosi(r->jinyKos);
    // This trash lies outside jinde, so removing the temporary folder does not clear it. An entry
    // has two parts, the folder under "files" and its .trashinfo under "info" beside it, and both
    // are removed here.
    QFile::remove(vKosi.dir().filePath(QStringLiteral("../info/") + vKosi.fileName() + QStringLiteral(".trashinfo")));
    QDir(r->jinyKos).removeRecursively();
}

} // namespace
