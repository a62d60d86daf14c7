/*
 * Tests the launcher window against a company tree made for each test, a local HTTP server and a
 * stub that plays the agenda program. The fixture swaps the dialog runner and the opener of
 * addresses for recorders, so no dialog waits for a user and nothing opens on the desktop.
 * zt::Boxes collects message boxes and supplies the answers to questions. The server settings have
 * to be written before the window is first shown, because the version check runs then. Actions and
 * widgets are found by object name, so renaming one in the window breaks these tests.
 */
#include "launcher/app/main_form.h"
#include "launcher/backup/backup_form.h"
#include "launcher/update/update_check.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "framework/ui/shell.h"
#include "platform/io/codepage.h"
#include "platform/io/inifile.h"
#include "platform/net/testing/signer.h"
#include "platform/net/testing/testserver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using launcher::StavVerze;

// Both recorders capture this, so TearDown has to put the previous ones back before the fixture is
// destroyed.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Turns off the question on closing. Otherwise closing a window with changed companies
        // would add an entry to dialogs; a test that wants the question turns it on itself.
        ini().writeBool(QStringLiteral("Backup"), QStringLiteral("dotaz"), false);
        previousRunner = ui::setDialogRunner([this](QDialog &d) {
            dialogs << d.objectName();
            // The dialog is never run, only noted. TForm158::done is therefore not reached, and
            // the dotaz setting stays as the test wrote it.
            return int(QDialog::Rejected);
        });
        previousOpener = framework::nastavOtevirac([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        ui::setDialogRunner(previousRunner);
        framework::nastavOtevirac(previousOpener);
    }

    io::IniFile ini() const { return io::IniFile(tree.zorvatIni()); }
    io::IniFile instalace() const { return io::IniFile(tree.programRoot() + QStringLiteral("/Zorvat/Instalace.ini")); }
    std::unique_ptr<launcher::TFHlavni> okno()
    {
        // With the folder given, the relative program paths of moduly() lead into the test's own
        // tree.
        return std::make_unique<launcher::TFHlavni>(tree.programRoot() + QStringLiteral("/Zorvat"));
    }
    QString panel(launcher::TFHlavni &w) const { return w.findChild<QLabel *>(QStringLiteral("pnVerze"))->text(); }
    bool panelSkryty(launcher::TFHlavni &w) const { return w.findChild<QLabel *>(QStringLiteral("pnVerze"))->isHidden(); }
    QString info(launcher::TFHlavni &w) const { return w.findChild<QPlainTextEdit *>(QStringLiteral("scInfo"))->toPlainText(); }
    QAction *akce(launcher::TFHlavni &w, const char *name) const { return w.findChild<QAction *>(QLatin1String(name)); }

    zt::CompanyTree tree;
    QStringList dialogs;
    QList<QUrl> opened;
    ui::DialogRunner previousRunner;
    framework::Otevirac previousOpener;
};

// The company's file is written before the first show, which then records the current time, so the
// file counts as old. The rest follows the question on closing through three cases: nothing
// changed, something changed, and the question turned off.
TEST_F(Launcher, FirstShowRecordsTheTimeAndFindsNothingToBackUp)
{
    const QString changed = tree.addCompany(QStringLiteral("ZMENA24"));
    QFile setup(changed + QStringLiteral("/Ucet/Setup.Db"));
    setup.open(QIODevice::WriteOnly);
    setup.close();
    // Removed first, so that finding the folder later proves that the first show made it.
    QDir(tree.home()).rmdir(QStringLiteral("ZorvatZalohy"));

    auto w = okno();
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zorvat verze 372"));
    EXPECT_EQ(w->ReleaseProgramu, 372);
    EXPECT_TRUE(QFileInfo(tree.home() + QStringLiteral("/ZorvatZalohy")).isDir());
    EXPECT_FALSE(ini().readString(QStringLiteral("Backup"), QStringLiteral("posledni_zalohovani")).isEmpty());
    // A first start finds nothing to back up.
    EXPECT_FALSE(akce(*w, "acZalohovat")->isEnabled());
    // No update server configured: no check, no panel.
    EXPECT_TRUE(panelSkryty(*w));

    // Closing asks only when told to and when something changed.
    ini().writeBool(QStringLiteral("Backup"), QStringLiteral("dotaz"), true);
    // The question is on, but zjisti_datove_slozky returns 0, so the dialog is not opened.
    w->close();
    EXPECT_TRUE(dialogs.isEmpty());

    // The window has been shown before, so zobrazeni is skipped and posledni_zalohovani keeps the
    // time of the first show.
    w->show();
    QFile idx(changed + QStringLiteral("/Ucet/rid_ucet.idx"));
    idx.open(QIODevice::WriteOnly);
    // Two seconds ahead makes the file clearly later than the recorded time, even where file times
    // are coarse.
    idx.setFileTime(QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime);
    idx.close();
    w->nastav_zalohovani();
    EXPECT_TRUE(akce(*w, "acZalohovat")->isEnabled());
    w->close();
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("Form158")});

    ini().writeBool(QStringLiteral("Backup"), QStringLiteral("dotaz"), false);
    w->show();
    w->close();
    // Still the one entry from the previous close: the change is there, but the question is off.
    EXPECT_EQ(dialogs.size(), 1);
}

// trigger() returns only when the stub has ended, because spust_a_cekej waits in its own event
// loop. The probe timer fires inside that loop, which also shows that the launcher keeps handling
// events.
TEST_F(Launcher, AgendaProgramRunsWhileTheLauncherHides)
{
    const QString program = tree.programRoot() + QStringLiteral("/Ucet/Ledgix");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LAUNCHER_STUB), program));
    const QString log = tree.home() + QStringLiteral("/stub.log");
    qputenv("ZORVAT_STUB_LOG", log.toUtf8());
    // The stub stays for 400 ms and the probe looks each 50 ms, which leaves room for about eight
    // samples.
    qputenv("ZORVAT_STUB_MS", "400");

    zt::Boxes boxes;
    auto w = okno();
    w->show();
    QList<bool> visibleWhileRunning;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { visibleWhileRunning << w->isVisible(); });
    probe.start(50);
    akce(*w, "acUcetnictvi")->trigger();
    probe.stop();

    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.last().toStdString();
    // Without a sample the next check would pass and prove nothing.
    ASSERT_FALSE(visibleWhileRunning.isEmpty());
    EXPECT_FALSE(visibleWhileRunning.contains(true));
    EXPECT_TRUE(w->isVisible());
    // Started in its own folder with no arguments.
    EXPECT_EQ(QString::fromUtf8(zt::readFile(log)), tree.programRoot() + QStringLiteral("/Ucet\n0\n"));

    // A program that is not there: the system's reason, and the launcher comes back.
    akce(*w, "acMzdy")->trigger();
    // No file was put at ../Wagix8/Wagix, so duvodSelhani takes its first branch and guarded shows
    // the thrown text.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Systém nemůže nalézt uvedený soubor.")});
    EXPECT_TRUE(w->isVisible());
    qunsetenv("ZORVAT_STUB_LOG");
    qunsetenv("ZORVAT_STUB_MS");
}

// A company changed by an agenda program is offered for backup as soon as the launcher is back.
TEST_F(Launcher, BackupOpensAfterAProgramChangedACompany)
{
    const QString firma = tree.addCompany(QStringLiteral("ZMENA24"));
    QFile setup(firma + QStringLiteral("/Ucet/Setup.Db"));
    ASSERT_TRUE(setup.open(QIODevice::WriteOnly));
    // A day old, so that only the file written by the stub can make the company count as changed.
    setup.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    setup.close();
    const QString program = tree.programRoot() + QStringLiteral("/Ucet/Ledgix");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LAUNCHER_STUB), program));
    // The stand-in's record is the table the program writes.
    qputenv("ZORVAT_STUB_LOG", (firma + QStringLiteral("/Ucet/Uctovano.db")).toUtf8());
    qputenv("ZORVAT_STUB_MS", "50");

    auto w = okno();
    w->show();
    EXPECT_FALSE(akce(*w, "acZalohovat")->isEnabled());
    // A short gap, so that the stub's file gets a later time than the one recorded by the first
    // show.
    QThread::msleep(20);
    akce(*w, "acUcetnictvi")->trigger();
    ASSERT_TRUE(QFile::exists(firma + QStringLiteral("/Ucet/Uctovano.db")));
    // Nothing here calls nastav_zalohovani; the action was enabled by vratDopredu when the program
    // ended.
    EXPECT_TRUE(akce(*w, "acZalohovat")->isEnabled());
    akce(*w, "acZalohovat")->trigger();
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("Form158")});
    qunsetenv("ZORVAT_STUB_LOG");
    qunsetenv("ZORVAT_STUB_MS");
}

// The window is release 372. The same number reads as current, 373 is offered, an empty answer
// hides the panel, and a closed port reads as no connection.
TEST_F(Launcher, UpdatePanelAgainstTheServer)
{
    nettest::HttpServer server;
    instalace().writeString(QStringLiteral("Aktualizace"), QStringLiteral("server"), server.url().toString());
    const QString zprava = QStringLiteral("Účetní závěrka: nové výkazy, úprava přiznání.");
    // Served in code page 1250, so the comparison below also proves that the accented letters are
    // decoded on the way to the memo.
    server.serve(QStringLiteral("/soubory/z7info.txt"), io::toCp1250(zprava));

    struct Case {
        const char *verze;  // nullptr: server unreachable
        QString text;
        bool hidden;
    };
    const std::vector<Case> cases{
        {"372", QStringLiteral("Váš program je aktuální."), false},
        {"373", QStringLiteral("Ke stažení je nová verze 373."), false},
        {"", {}, true},
        {nullptr, QStringLiteral("Není připojení k Internetu."), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.verze ? c.verze : "unreachable");
        if (c.verze) {
            server.serve(QStringLiteral("/soubory/z7verze.txt"), c.verze);
        } else {
            // This overwrites the server setting for the cases after it too, so the unreachable
            // case has to stay last.
            instalace().writeString(QStringLiteral("Aktualizace"), QStringLiteral("server"),
                                    QStringLiteral("http://127.0.0.1:%1/").arg(nettest::HttpServer::closedPort()));
        }
        // The check runs on a window's first show only, so each case needs a new window. That also
        // starts the memo empty.
        auto w = okno();
        w->show();
        EXPECT_EQ(panelSkryty(*w), c.hidden);
        EXPECT_EQ(c.hidden ? QString() : panel(*w), c.text);
        // The news appears even when the panel is hidden; only the unreachable server leaves the
        // memo empty.
        EXPECT_EQ(info(*w), c.verze ? zprava : QString());
    }
}

// Clicks the panel three times: with a wrong signature, with a good one but the answer no, and
// with the answer yes. Each click goes through the whole download and check again.
TEST_F(Launcher, ClickOnTheOfferDownloadsVerifiesAndOpensTheFolder)
{
    const nettest::Signer maker;
    nettest::HttpServer server;
    instalace().writeString(QStringLiteral("Aktualizace"), QStringLiteral("server"), server.url().toString());
    instalace().writeString(QStringLiteral("Aktualizace"), QStringLiteral("klic"), QString::fromLatin1(maker.publicKey().toBase64()));
    server.serve(QStringLiteral("/soubory/z7verze.txt"), "373");
    server.serve(QStringLiteral("/soubory/z7info.txt"), "");
    const QByteArray installer(4096, 's');
    const QString cesta = QStringLiteral("/soubory/setup_zorvat7_373.exe");
    server.serve(cesta, installer);
    // A genuine signature by the right key, but over other bytes, so it is the match with the file
    // that must fail.
    server.serve(cesta + QStringLiteral(".sig"), maker.sign("something else").toBase64());
    const QString stazene = framework::slozka_stazene();

    zt::Boxes boxes;
    auto w = okno();
    QSignalSpy konec(w.get(), &launcher::TFHlavni::ukoncit);
    w->show();
    // Only a state with the hand cursor accepts clicks. In another state the calls below would
    // return at once and the failures would be hard to read.
    ASSERT_EQ(w->stavVerze(), StavVerze::Nova);

    // A file without the maker's signature is deleted and never offered.
    w->pnVerzeClick();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Stažený soubor nemá platný podpis výrobce, byl proto smazán.")});
    EXPECT_EQ(panel(*w), QStringLiteral("Stažení selhalo. Zkuste to znovu."));
    EXPECT_FALSE(QFileInfo::exists(stazene + QStringLiteral("/setup_zorvat7_373.exe")));

    // A failed download keeps the hand cursor and the address, so the same window can try again
    // once the server has the right signature.
    server.serve(cesta + QStringLiteral(".sig"), maker.sign(installer).toBase64());
    boxes.clear();
    boxes.no();
    w->pnVerzeClick();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Aplikace je stažena. Chcete ji nyní nainstalovat a ukončit program?")});
    EXPECT_EQ(panel(*w), QStringLiteral("Instalace odložena. (Klikněte pro instalaci)"));
    EXPECT_TRUE(opened.isEmpty());
    // Answering no neither opens the folder nor ends the program.
    EXPECT_EQ(konec.count(), 0);

    boxes.yes();
    w->pnVerzeClick();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(stazene)});
    // ukoncit only announces the wish to end; the window does not close itself, so the spy is what
    // proves it.
    EXPECT_EQ(konec.count(), 1);
    EXPECT_EQ(zt::readFile(stazene + QStringLiteral("/setup_zorvat7_373.exe")), installer);
}

// Aktualni has the arrow cursor, so pnVerzeClick returns before it reads settings or touches the
// network.
TEST_F(Launcher, ClickOnACurrentPanelDoesNothing)
{
    nettest::HttpServer server;
    instalace().writeString(QStringLiteral("Aktualizace"), QStringLiteral("server"), server.url().toString());
    server.serve(QStringLiteral("/soubory/z7verze.txt"), "372");
    server.serve(QStringLiteral("/soubory/z7info.txt"), "");
    zt::Boxes boxes;
    auto w = okno();
    w->show();
    // Counted after the show, so the request made by the first check is already included.
    const int before = server.hits(QStringLiteral("/soubory/z7verze.txt"));
    w->pnVerzeClick();
    EXPECT_EQ(w->stavVerze(), StavVerze::Aktualni);
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(server.hits(QStringLiteral("/soubory/z7verze.txt")), before);
}

// The window is not shown here. Actions are connected in the constructor, so they work without it,
// and no version check runs.
TEST_F(Launcher, HelpOpensTheIndexPage)
{
    QFile page(tree.programRoot() + QStringLiteral("/_napoveda/index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>Obsah</body></html>");
    page.close();
    auto w = okno();
    akce(*w, "acNapoveda")->trigger();
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("FNapoveda")});
}

// Goes through three setups in one window: nothing set, an address, then a program. This works
// because the settings are read again at each trigger.
TEST_F(Launcher, RemoteSupportIsAConfiguredPageOrProgram)
{
    zt::Boxes boxes;
    auto w = okno();
    akce(*w, "acVzdalenaPomoc")->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Vzdálená pomoc není nastavena.")});

    instalace().writeString(QStringLiteral("VzdalenaPomoc"), QStringLiteral("adresa"), QStringLiteral("https://pomoc.example/relace"));
    akce(*w, "acVzdalenaPomoc")->trigger();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://pomoc.example/relace"))});

    // A program gets its arguments as a list: nothing is read by a shell.
    const QString log = tree.home() + QStringLiteral("/pomoc.log");
    qputenv("ZORVAT_STUB_LOG", log.toUtf8());
    // The address from the step before is still set, so this also proves that the program takes
    // precedence.
    instalace().writeString(QStringLiteral("VzdalenaPomoc"), QStringLiteral("prikaz"), QStringLiteral(LAUNCHER_STUB));
    instalace().writeString(QStringLiteral("VzdalenaPomoc"), QStringLiteral("argumenty"),
                            QStringLiteral("--id \"a b\" ;touch_x"));
    akce(*w, "acVzdalenaPomoc")->trigger();
    // The program is started detached and nobody waits for it, so its log is polled up to 100
    // times at 20 ms, about two seconds.
    for (int i = 0; i < 100 && zt::readFile(log).isEmpty(); ++i)
        QThread::msleep(20);
    // The stub logs argc - 1. The quotes keep "a b" together and the semicolon has no special
    // meaning, so the arguments are --id, a b and ;touch_x, which makes 3.
    EXPECT_TRUE(zt::readFile(log).endsWith("\n3\n")) << zt::readFile(log).toStdString();
    // Still only the box from the first step.
    EXPECT_EQ(boxes.texts().size(), 1);
    qunsetenv("ZORVAT_STUB_LOG");
}

} // namespace
