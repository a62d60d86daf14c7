/*
 * Checks what start-up leaves in the globals and on disk, and how the ini helpers store values.
 * The start-up tests prepare the settings file and folders of a company tree, call startAs, and
 * then look at the globals, the folders made and the message boxes recorded. Start-up reads the
 * settings anew, so one test can change the file and call startAs again. The helper test needs no
 * company tree and works on a file in a temporary folder.
 */
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(NastavGlobal, DefaultsWithoutSettingsFile)
{
    zt::CompanyTree tree;
    // Both the settings and the outputs folder go, so the values below can come only from
    // defaults, and the folder found at the end must have been made by startAs.
    QFile::remove(tree.zorvatIni());
    QDir(tree.outputs()).removeRecursively();
    tree.startAs(QStringLiteral("Faktury"));
    const auto &g = framework::globals();
    EXPECT_EQ(g.DirProgram, tree.programRoot());
    EXPECT_EQ(g.DirSablony, tree.programRoot() + QStringLiteral("/Sablony"));
    EXPECT_EQ(g.DirDataRoot, tree.home() + QStringLiteral("/ZorvatData"));
    EXPECT_EQ(g.DirVystupy, tree.home() + QStringLiteral("/DiradeDuzazav"));
    EXPECT_EQ(g.backup_root, tree.home() + QStringLiteral("/ZorvatZalohy"));
    EXPECT_TRUE(QFileInfo(g.DirVystupy).isDir());
    EXPECT_FALSE(QFile::exists(tree.zorvatIni())); // nothing written back
}

TEST(NastavGlobal, SettingsFileAndUncreatableOutputs)
{
    zt::CompanyTree tree;
    io::IniFile ini(tree.zorvatIni());
    const QString root = tree.home() + QStringLiteral("/srv/x");
    // Section and key are written here as DATA and Root, and as data and root in the next test.
    // Both spellings reach the same setting.
    ini.writeString(QStringLiteral("DATA"), QStringLiteral("Root"), root);
    ini.writeString(QStringLiteral("system"), QStringLiteral("dir_vystupy"), QString());
    // The recorder has to exist before startAs, because the message appears during start-up.
    zt::Boxes boxes;
    tree.startAs(QStringLiteral("Ucet"));
    EXPECT_EQ(framework::globals().DirDataRoot, root);
    // An empty value is not the default: the outputs folder cannot be made.
    EXPECT_EQ(framework::globals().DirVystupy, QString());
    // Comparing the whole list also proves that no second message was shown.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nepodařilo se vytvořit složku pro výstupy")});
}

// A fresh installation: the data root and its parents are made at start-up, and a root that
// cannot be made is reported.
TEST(NastavGlobal, MakesAMissingDataRoot)
{
    zt::CompanyTree tree;
    QDir(tree.dataRoot()).removeRecursively();
    zt::Boxes boxes;
    tree.startAs(QStringLiteral("Firma"));
    EXPECT_TRUE(QFileInfo(tree.dataRoot()).isDir());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();

    // Neither a nor b exists yet, so the whole chain of parents has to be made.
    const QString hluboko = tree.home() + QStringLiteral("/a/b/ZorvatData");
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("data"), QStringLiteral("root"), hluboko);
    tree.startAs(QStringLiteral("Ucet"));
    EXPECT_TRUE(QFileInfo(hluboko).isDir());

    // An ordinary file stands where a parent folder would be needed, so the root below it cannot
    // be made.
    QFile blokuje(tree.home() + QStringLiteral("/soubor"));
    ASSERT_TRUE(blokuje.open(QIODevice::WriteOnly));
    blokuje.close();
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("data"), QStringLiteral("root"),
                                              blokuje.fileName() + QStringLiteral("/ZorvatData"));
    tree.startAs(QStringLiteral("Ucet"));
    EXPECT_EQ(boxes.last(), QStringLiteral("Nepodařilo se vytvořit kořenovou složku dat ") + blokuje.fileName()
                                + QStringLiteral("/ZorvatData"));
}

TEST(IniHelpers, MemoKeepsLinesInOneValue)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Nastaveni.ini"));
    framework::uloz_memo_ini(file, QStringLiteral("Tisk"), QStringLiteral("Pata"), QStringLiteral("první\r\ndruhý"));
    // Read as plain text, the value shows its stored form: the line end has become a literal mark,
    // which keeps the memo on one line of the file.
    EXPECT_EQ(framework::cti_ini_text(file, QStringLiteral("tisk"), QStringLiteral("pata"), {}),
              QStringLiteral("první\\linebreakdruhý"));
    EXPECT_EQ(framework::nacti_memo_ini(file, QStringLiteral("Tisk"), QStringLiteral("Pata")).split(QStringLiteral("\r\n")),
              (QStringList{QStringLiteral("první"), QStringLiteral("druhý")}));
    framework::zapis_ini_cislo(file, QStringLiteral("a"), QStringLiteral("n"), 5);
    framework::zapis_ini_text(file, QStringLiteral("a"), QStringLiteral("t"), QString());
    EXPECT_EQ(framework::cti_ini_cislo(file, QStringLiteral("A"), QStringLiteral("N"), 0), 5);
    // A stored empty text counts as a value, so the default "d" is not used.
    EXPECT_EQ(framework::cti_ini_text(file, QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("d")), QString());
    EXPECT_FALSE(framework::cti_ini_bool(file, QStringLiteral("a"), QStringLiteral("missing"), false));
}

} // namespace
