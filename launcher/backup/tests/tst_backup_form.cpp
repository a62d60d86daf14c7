/*
 * Drives the backup dialog through its named widgets on a prepared tree of companies and checks
 * the archives, messages and settings it leaves. The fixture dates the files around one fixed
 * moment, so that ALFA24 and BETA23 count as changed and GAMA24 does not. zt::Boxes collects the
 * message texts, and a dialog runner answers the password dialog in place of a user. That runner
 * is global, so a test that sets it must put the previous one back at its end.
 */
#include "launcher/backup/backup_form.h"
#include "launcher/backup/backups.h"
#include "launcher/backup/password_form.h"
#include "launcher/settings/installation.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The pretended last backup. Files dated three days earlier count as unchanged, those dated 60
// seconds later as changed.
const QDateTime kZaloha(QDate(2024, 5, 1), QTime(12, 0));

void soubor(const QString &path, const QDateTime &kdy)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    // The byte has to reach the file before the time is set; a buffered write at close would
    // replace the chosen time with the current one.
    f.flush();
    ASSERT_TRUE(f.setFileTime(kdy, QFileDevice::FileModificationTime));
}

// Files under a folder whose bytes hold the text.
QStringList soubory_s_textem(const QString &slozka, const char *text)
{
    QStringList nalezene;
    QDirIterator it(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // Compares raw bytes, so a password with accents is found when it is stored as plain
        // UTF-8. A file that cannot be opened is not reported.
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(QByteArray(text)))
            nalezene << f.fileName();
    }
    return nalezene;
}

// Stores a password in advance, so the password dialog concerns just the tests that remove it
// first.
class Zalohovani : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString &name : {QStringLiteral("ALFA24"), QStringLiteral("BETA23"), QStringLiteral("GAMA24")}) {
            const QString dir = tree.addCompany(name);
            soubor(dir + QStringLiteral("/Ucet/Setup.Db"), kZaloha.addDays(-3));
            soubor(dir + QStringLiteral("/Ucet/rid_ucet.idx"), kZaloha.addDays(-3));
        }
        soubor(tree.agenda(QStringLiteral("Mzdy")) + QStringLiteral("/x.db"), kZaloha.addDays(-3));
        // The two changes take different routes through the change test: a .db table in Mzdy for
        // ALFA24, an .idx control file in Ucet for BETA23.
        soubor(tree.dataRoot() + QStringLiteral("/ALFA24/Mzdy/mzdy.db"), kZaloha.addSecs(60));
        soubor(tree.dataRoot() + QStringLiteral("/BETA23/Ucet/rid_ucet.idx"), kZaloha.addSecs(60));
        // The target has to exist, otherwise the dialog keeps its backup button disabled.
        QDir().mkpath(tree.backups());
        tree.startAs(QStringLiteral("Zorvat"));
        ASSERT_TRUE(launcher::ulozHesloZaloh(QStringLiteral("tajneheslo")).ok());
    }

    // Sorted by name, so tests can rely on ALFA24 coming before BETA23 whatever random numbers the
    // archives got.
    QStringList archivy() const
    {
        return QDir(tree.backups()).entryList({QStringLiteral("*.zal")}, QDir::Files, QDir::Name);
    }

    zt::CompanyTree tree{QStringLiteral("FIRMA24")};
    // The dialog gets a pointer to this value; a finished backup moves it and a failed one must
    // leave it alone.
    QDateTime posledni = kZaloha;
};

// Follows one full cycle: list, back up, list again with nothing to do, then one new change.
TEST_F(Zalohovani, BackupOfChangedCompaniesThenNothingUntilAChange)
{
    zt::Boxes boxes;
    launcher::TForm158 dlg(&posledni);
    dlg.priprav();
    EXPECT_EQ(dlg.firmy(), (QStringList{QStringLiteral("ALFA24"), QStringLiteral("BETA23")}));
    auto *zalohovat = dlg.findChild<QPushButton *>(QStringLiteral("btZalohovat"));
    ASSERT_TRUE(zalohovat->isEnabled());

    // Taken just before the click, as the lower bound for the time the run records.
    const QDateTime pred = QDateTime::currentDateTime();
    zalohovat->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Zálohování je dokončeno. Zálohované firmy: ALFA24, BETA23.\n"
                                                        "Archivy jsou ve složce ")
                                         + QDir::toNativeSeparators(tree.backups()) + QLatin1Char('.')});
    const QStringList a = archivy();
    ASSERT_EQ(a.size(), 2);
    EXPECT_TRUE(a.at(0).startsWith(QStringLiteral("ALFA24 - #")));
    EXPECT_TRUE(a.at(1).startsWith(QStringLiteral("BETA23 - #")));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // One time stamp for the whole run: its start.
    EXPECT_GE(posledni, pred.addMSecs(-1));
    // Together with the bound above this encloses the stamp between the click and now.
    EXPECT_LE(posledni, QDateTime::currentDateTime());
    // The default is an invalid time, so equality can only come from the stored text, milliseconds
    // included.
    EXPECT_EQ(launcher::nactiPosledniZalohovani(tree.zorvatIni(), QDateTime()), posledni);
    EXPECT_EQ(io::IniFile(tree.zorvatIni()).readString(QStringLiteral("Backup"), QStringLiteral("root")), tree.backups());

    // The changes made by the fixture date from 2024 and now lie before the moved backup time, so
    // the list becomes empty.
    dlg.priprav();
    EXPECT_TRUE(dlg.firmy().isEmpty());
    // One second ahead of the clock, so the file is not older than the last backup even where a
    // file system keeps whole seconds.
    soubor(tree.dataRoot() + QStringLiteral("/GAMA24/Ucet/rid_ucet.idx"), QDateTime::currentDateTime().addSecs(1));
    EXPECT_EQ(dlg.zjisti_datove_slozky(), 1);
}

// Covers two obstacles in turn: a target folder that is missing at first, and a company that
// vanishes after it was listed.
TEST_F(Zalohovani, UnreachableTargetAndFailedRun)
{
    zt::Boxes boxes;
    // Nothing exists at this path yet, which stands for a network drive that is not connected.
    framework::globals().backup_root = tree.home() + QStringLiteral("/sit/zalohy");
    launcher::TForm158 dlg(&posledni);
    dlg.priprav();
    auto *zalohovat = dlg.findChild<QPushButton *>(QStringLiteral("btZalohovat"));
    auto *nedostupny = dlg.findChild<QLabel *>(QStringLiteral("lbNedostupny"));
    EXPECT_FALSE(zalohovat->isEnabled());
    // Asks isHidden because the dialog itself is never shown here; isVisible would be false for
    // the label in either state.
    EXPECT_FALSE(nedostupny->isHidden());

    // The drive comes back: the timer enables the button again.
    QDir().mkpath(framework::globals().backup_root);
    // Called directly, so the test need not wait for the timer to fire.
    dlg.Timer1Timer();
    EXPECT_TRUE(zalohovat->isEnabled());
    EXPECT_TRUE(nedostupny->isHidden());

    // An archiver failure keeps the list and the time of the last backup.
    ASSERT_TRUE(QDir(tree.dataRoot() + QStringLiteral("/BETA23")).removeRecursively());
    // BETA23 is still in the list although its folder is gone, so zalohujSlozku refuses it at its
    // source folder check.
    zalohovat->click();
    // A single text is expected: the error, with no message about a finished backup after it.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Složka firmy BETA23 neexistuje.")});
    EXPECT_EQ(posledni, kZaloha);
    EXPECT_EQ(dlg.firmy().size(), 2);
    // The dialog must be usable again after the failure, so the user can retry.
    EXPECT_TRUE(dlg.isEnabled());
    EXPECT_TRUE(zalohovat->isEnabled());
}

// Changes the target and the question setting, then leaves by cancel; the setting must be saved
// and no archive written.
TEST_F(Zalohovani, TargetPickerAndAskOnExitSetting)
{
    launcher::TForm158 dlg(&posledni);
    const QString jinam = tree.home() + QStringLiteral("/jinam");
    QDir().mkpath(jinam);
    // Replaces the folder picker and checks that it is opened at the current target.
    dlg.setVyberSlozky([&](QWidget *, const QString &start) {
        EXPECT_EQ(start, tree.backups());
        return jinam;
    });
    dlg.priprav();
    EXPECT_EQ(dlg.findChild<QToolButton *>(QStringLiteral("btZmenitCil"))->text(), QStringLiteral("..."));
    dlg.findChild<QAction *>(QStringLiteral("acZmenicCil"))->trigger();
    EXPECT_EQ(framework::globals().backup_root, jinam);
    EXPECT_EQ(dlg.findChild<QLabel *>(QStringLiteral("scBackupRoot"))->text(), QDir::toNativeSeparators(jinam));

    auto *dotaz = dlg.findChild<QCheckBox *>(QStringLiteral("scDotaz"));
    EXPECT_TRUE(dotaz->isChecked());
    dotaz->setChecked(false);
    dlg.findChild<QAction *>(QStringLiteral("acStorno"))->trigger();
    // The default passed in is true, so false proves that the cleared box was written to the
    // settings.
    EXPECT_FALSE(io::IniFile(tree.zorvatIni()).readBool(QStringLiteral("Backup"), QStringLiteral("dotaz"), true));
    EXPECT_TRUE(archivy().isEmpty());
}

TEST_F(Zalohovani, FirstBackupAsksForThePasswordAndKeepsItForTheOwnerOnly)
{
    // A fresh installation: the delivered settings carry no password.
    ASSERT_TRUE(QFile::remove(launcher::hesloZalohSoubor()));
    EXPECT_TRUE(launcher::nactiHesloZaloh().isEmpty());
    const QString delivered = zt::sourcePath(QStringLiteral("launcher/Instalace.ini"));
    EXPECT_FALSE(io::IniFile(delivered).valueExists(QStringLiteral("Zalohy"), QStringLiteral("heslo")));

    // Typed: two that differ, the delivered placeholder, one too short, then a good one.
    const std::vector<std::pair<QString, QString>> zadani{
        {QStringLiteral("tajneheslo"), QStringLiteral("tajneheslX")},
        {QStringLiteral("zorvat"), QStringLiteral("zorvat")},
        {QStringLiteral("kratke"), QStringLiteral("kratke")},
        {QStringLiteral("Dlouhé heslo 7"), QStringLiteral("Dlouhé heslo 7")},
    };
    size_t kolikrat = 0;
    // Each opening of the dialog uses up one pair. Once the pairs run out it answers with cancel,
    // so an unexpected extra question ends the run instead of looping.
    auto predchozi = ui::setDialogRunner([&](QDialog &d) {
        auto *heslo = d.findChild<QLineEdit *>(QStringLiteral("edHeslo"));
        auto *znovu = d.findChild<QLineEdit *>(QStringLiteral("edZnovu"));
        EXPECT_EQ(heslo->echoMode(), QLineEdit::Password);
        EXPECT_EQ(znovu->echoMode(), QLineEdit::Password);
        if (kolikrat >= zadani.size())
            return int(QDialog::Rejected);
        heslo->setText(zadani[kolikrat].first);
        znovu->setText(zadani[kolikrat].second);
        ++kolikrat;
        return int(QDialog::Accepted);
    });
    zt::Boxes boxes;
    launcher::TForm158 dlg(&posledni);
    dlg.priprav();
    dlg.findChild<QPushButton *>(QStringLiteral("btZalohovat"))->click();
    EXPECT_EQ(kolikrat, zadani.size());
    // Three refusals, each by another rule. "zorvat" has six letters and would also be too short,
    // so its message shows that the check for known passwords comes before the length check.
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Zadaná hesla se neshodují."),
                                          QStringLiteral("Toto heslo je veřejně známé. Zvolte jiné."),
                                          QStringLiteral("Heslo musí mít alespoň 8 znaků."),
                                          QStringLiteral("Zálohování je dokončeno. Zálohované firmy: ALFA24, BETA23.\n"
                                                         "Archivy jsou ve složce ")
                                              + QDir::toNativeSeparators(tree.backups()) + QLatin1Char('.')}));
    EXPECT_EQ(archivy().size(), 2);
    EXPECT_EQ(launcher::nactiHesloZaloh(), QStringLiteral("Dlouhé heslo 7"));
    // For a file the current user owns, Qt on Unix reports the owner's rights a second time as
    // user rights; four flags therefore mean reading and writing by the owner alone.
    EXPECT_EQ(QFileInfo(launcher::hesloZalohSoubor()).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(soubory_s_textem(framework::DirAplikace(), "Dlouhé heslo 7"), QStringList())
        << "nothing of the password in the shared program root";
    EXPECT_EQ(soubory_s_textem(QFileInfo(launcher::hesloZalohSoubor()).path(), "Dlouhé heslo 7"), QStringList())
        << "kept protected, not in the clear";

    // Kept: the next backup asks nothing.
    kolikrat = zadani.size();
    // GAMA24 is now the only company changed since the first run, so the next message must name it
    // alone.
    soubor(tree.dataRoot() + QStringLiteral("/GAMA24/Ucet/rid_ucet.idx"), QDateTime::currentDateTime().addSecs(1));
    boxes.clear();
    dlg.priprav();
    dlg.findChild<QPushButton *>(QStringLiteral("btZalohovat"))->click();
    EXPECT_EQ(boxes.texts().size(), 1) << "the finished backup is told, no password asked";
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Zálohování je dokončeno. Zálohované firmy: GAMA24.")))
        << boxes.last().toStdString();
    // Two archives from the first run and one from the second; earlier archives stay in place.
    EXPECT_EQ(archivy().size(), 3);
    // The runner captures local variables by reference and must not remain set after they are
    // gone.
    ui::setDialogRunner(predchozi);
}

// Cancelling the password dialog must stop the run before any archive is written, and leave the
// list and the last backup time as they were.
TEST_F(Zalohovani, NoBackupWithoutAPassword)
{
    ASSERT_TRUE(QFile::remove(launcher::hesloZalohSoubor()));
    auto predchozi = ui::setDialogRunner([](QDialog &) { return int(QDialog::Rejected); });
    zt::Boxes boxes;
    launcher::TForm158 dlg(&posledni);
    dlg.priprav();
    dlg.findChild<QPushButton *>(QStringLiteral("btZalohovat"))->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Bez hesla pro šifrování záloh nelze zálohovat.")});
    EXPECT_TRUE(archivy().isEmpty());
    EXPECT_EQ(posledni, kZaloha);
    EXPECT_EQ(dlg.firmy().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(launcher::hesloZalohSoubor()));

    // A kept placeholder counts as none.
    QFile f(launcher::hesloZalohSoubor());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("zorvat");
    f.close();
    EXPECT_TRUE(launcher::nactiHesloZaloh().isEmpty());
    ui::setDialogRunner(predchozi);
}

// A password an older launcher kept in the clear in the shared program root: the first backup
// takes it over without asking, keeps it protected for this user and removes the old file, so a
// second account of the installation no longer finds it.
TEST_F(Zalohovani, OldClearPasswordInTheProgramRootIsTakenOverOnce)
{
    ASSERT_TRUE(QFile::remove(launcher::hesloZalohSoubor()));
    const QString stary = launcher::stareHesloZalohSoubor();
    EXPECT_EQ(QFileInfo(stary).path(), framework::DirAplikace());
    {
        QFile f(stary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The line break belongs to the old file, not to the password: the value read later is
        // expected without it.
        f.write("Staré heslo 12\n");
    }
    // Counts the openings of the dialog. Its answer is cancel, so a wrongly asked question would
    // also make the backup fail.
    int dotazu = 0;
    auto predchozi = ui::setDialogRunner([&](QDialog &) {
        ++dotazu;
        return int(QDialog::Rejected);
    });
    zt::Boxes boxes;
    launcher::TForm158 dlg(&posledni);
    dlg.priprav();
    dlg.findChild<QPushButton *>(QStringLiteral("btZalohovat"))->click();
    EXPECT_EQ(dotazu, 0) << "the old password is used, none asked for";
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Zálohování je dokončeno."))) << boxes.last().toStdString();
    EXPECT_EQ(archivy().size(), 2);

    EXPECT_FALSE(QFileInfo::exists(stary));
    EXPECT_EQ(soubory_s_textem(framework::DirAplikace(), "Staré heslo 12"), QStringList());
    EXPECT_EQ(soubory_s_textem(QFileInfo(launcher::hesloZalohSoubor()).path(), "Staré heslo 12"), QStringList());
    EXPECT_EQ(launcher::nactiHesloZaloh(), QStringLiteral("Staré heslo 12"));

    // Another account of the installation: its own store is empty and the old file is gone.
    const QString jiny = tree.home() + QStringLiteral("/jiny/heslo_zaloh");
    // Reads through an explicit store path. With the old file already taken over, nothing is left
    // to adopt, and the reading must not create a store either.
    EXPECT_TRUE(launcher::nactiHesloZaloh(jiny).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(jiny));

    // The same for the key an older launcher wrote into the installation settings.
    const QString ini = launcher::instalaceIni();
    EXPECT_EQ(QFileInfo(ini).path(), framework::DirAplikace());
    // The password kept a moment ago has to go first, so that the lookup turns to the installation
    // settings.
    ASSERT_TRUE(QFile::remove(launcher::hesloZalohSoubor()));
    ASSERT_TRUE(io::IniFile(ini).writeString(QStringLiteral("Zalohy"), QStringLiteral("heslo"), QStringLiteral("Heslo z nastaveni 9")));
    EXPECT_EQ(launcher::nactiHesloZaloh(), QStringLiteral("Heslo z nastaveni 9"));
    EXPECT_FALSE(io::IniFile(ini).valueExists(QStringLiteral("Zalohy"), QStringLiteral("heslo")));
    EXPECT_EQ(soubory_s_textem(framework::DirAplikace(), "Heslo z nastaveni"), QStringList());
    // The key has just been removed from the settings, so this second reading can only be answered
    // from the user's own store.
    EXPECT_EQ(launcher::nactiHesloZaloh(), QStringLiteral("Heslo z nastaveni 9")) << "kept for this user";

    // A published placeholder left there is removed and not taken over.
    QFile::remove(launcher::hesloZalohSoubor());
    {
        QFile f(stary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("zorvat");
    }
    EXPECT_TRUE(launcher::nactiHesloZaloh().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(stary));
    // Refusing the placeholder must not leave a store behind, or a later reading would find a
    // password that was never accepted.
    EXPECT_FALSE(QFileInfo::exists(launcher::hesloZalohSoubor()));
    ui::setDialogRunner(predchozi);
}

} // namespace
