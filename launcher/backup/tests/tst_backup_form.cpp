#include "launcher/backup/backup_form.h"
#include "launcher/backup/backups.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QDateTime kZaloha(QDate(2024, 5, 1), QTime(12, 0));

void soubor(const QString &path, const QDateTime &kdy)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush();
    ASSERT_TRUE(f.setFileTime(kdy, QFileDevice::FileModificationTime));
}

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
        soubor(tree.dataRoot() + QStringLiteral("/ALFA24/Mzdy/mzdy.db"), kZaloha.addSecs(60));
        soubor(tree.dataRoot() + QStringLiteral("/BETA23/Ucet/rid_ucet.idx"), kZaloha.addSecs(60));
        io::IniFile(tree.programRoot() + QStringLiteral("/Zorvat/Instalace.ini"))
            .writeString(QStringLiteral("Zalohy"), QStringLiteral("heslo"), QStringLiteral("tajne"));
        QDir().mkpath(tree.backups());
        tree.startAs(QStringLiteral("Zorvat"));
    }

    QStringList archivy() const
    {
        return QDir(tree.backups()).entryList({QStringLiteral("*.zal")}, QDir::Files, QDir::Name);
    }

    zt::CompanyTree tree{QStringLiteral("FIRMA24")};
    QDateTime posledni = kZaloha;
};

TEST_F(Zalohovani, BackupOfChangedCompaniesThenNothingUntilAChange)
{
    zt::Boxes boxes;
    launcher::TForm158 dlg(&posledni);
    dlg.priprav();
    EXPECT_EQ(dlg.firmy(), (QStringList{QStringLiteral("ALFA24"), QStringLiteral("BETA23")}));
    auto *zalohovat = dlg.findChild<QPushButton *>(QStringLiteral("btZalohovat"));
    ASSERT_TRUE(zalohovat->isEnabled());

    const QDateTime pred = QDateTime::currentDateTime();
    zalohovat->click();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.last().toStdString();
    const QStringList a = archivy();
    ASSERT_EQ(a.size(), 2);
    EXPECT_TRUE(a.at(0).startsWith(QStringLiteral("ALFA24 - #")));
    EXPECT_TRUE(a.at(1).startsWith(QStringLiteral("BETA23 - #")));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // One time stamp for the whole run: its start.
    EXPECT_GE(posledni, pred.addMSecs(-1));
    EXPECT_LE(posledni, QDateTime::currentDateTime());
    EXPECT_EQ(launcher::nactiPosledniZalohovani(tree.zorvatIni(), QDateTime()), posledni);
    EXPECT_EQ(io::IniFile(tree.zorvatIni()).readString(QStringLiteral("Backup"), QStringLiteral("root")), tree.backups());

    dlg.priprav();
    EXPECT_TRUE(dlg.firmy().isEmpty());
    soubor(tree.dataRoot() + QStringLiteral("/GAMA24/Ucet/rid_ucet.idx"), QDateTime::currentDateTime().addSecs(1));
    EXPECT_EQ(dlg.zjisti_datove_slozky(), 1);
}

TEST_F(Zalohovani, UnreachableTargetAndFailedRun)
{
    zt::Boxes boxes;
    framework::globals().backup_root = tree.home() + QStringLiteral("/sit/zalohy");
    launcher::TForm158 dlg(&posledni);
    dlg.priprav();
    auto *zalohovat = dlg.findChild<QPushButton *>(QStringLiteral("btZalohovat"));
    auto *nedostupny = dlg.findChild<QLabel *>(QStringLiteral("lbNedostupny"));
    EXPECT_FALSE(zalohovat->isEnabled());
    EXPECT_FALSE(nedostupny->isHidden());

    // The drive comes back: the timer enables the button again.
    QDir().mkpath(framework::globals().backup_root);
    dlg.Timer1Timer();
    EXPECT_TRUE(zalohovat->isEnabled());
    EXPECT_TRUE(nedostupny->isHidden());

    // An archiver failure keeps the list and the time of the last backup.
    io::IniFile(tree.programRoot() + QStringLiteral("/Zorvat/Instalace.ini"))
        .writeString(QStringLiteral("Zalohy"), QStringLiteral("heslo"), QString());
    zalohovat->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Heslo pro šifrování záloh není nastaveno.")});
    EXPECT_EQ(posledni, kZaloha);
    EXPECT_EQ(dlg.firmy().size(), 2);
    EXPECT_TRUE(dlg.isEnabled());
    EXPECT_TRUE(zalohovat->isEnabled());
}

TEST_F(Zalohovani, TargetPickerAndAskOnExitSetting)
{
    launcher::TForm158 dlg(&posledni);
    const QString jinam = tree.home() + QStringLiteral("/jinam");
    QDir().mkpath(jinam);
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
    EXPECT_FALSE(io::IniFile(tree.zorvatIni()).readBool(QStringLiteral("Backup"), QStringLiteral("dotaz"), true));
    EXPECT_TRUE(archivy().isEmpty());
}

} // namespace
