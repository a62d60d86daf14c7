/*
 * Checks how a drive letter leads to a data root, and a letter with a company to that company's
 * ledger folder. Both tests write the drive section of the settings file first and call startAs
 * after it. The local root or folder read after that call is what the lookups are compared with.
 */
#include "framework/base/drives.h"
#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(Jednotky, LetterGivesTheDataRootSeenOnThatDrive)
{
    zt::CompanyTree tree;
    const QString druhy = tree.home() + QStringLiteral("/server/data");
    io::IniFile ini(tree.zorvatIni());
    ini.writeString(QStringLiteral("Jednotky"), QStringLiteral("D"), druhy);
    ini.writeString(QStringLiteral("Jednotky"), QStringLiteral("C"), druhy); // C is this computer whatever it says
    ini.writeString(QStringLiteral("Jednotky"), QStringLiteral("E"), QString());
    tree.startAs(QStringLiteral("Zasoby"));
    const QString mistni = framework::globals().DirDataRoot;

    // The letter matches in either case. C, the emptied E, the unlisted F and texts that are not a
    // single letter all fall back to the local root.
    const struct {
        const char *pismeno;
        QString koren;
    } cases[] = {{"D", druhy}, {"d", druhy}, {"C", mistni}, {"E", mistni}, {"F", mistni},
                 {"", mistni}, {":", mistni}, {"1", mistni}, {"DD", mistni}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pismeno);
        const QString koren = framework::koren_dat_na_jednotce(QString::fromLatin1(c.pismeno));
        EXPECT_EQ(koren, c.koren);
        EXPECT_FALSE(koren.startsWith(QLatin1Char(':')));
    }
    EXPECT_EQ(framework::mistni_jednotka(), QStringLiteral("C"));
}

TEST(Jednotky, LedgerFolderOnTheDriveAndWhetherItIsElsewhere)
{
    zt::CompanyTree tree;
    const QString druhy = tree.home() + QStringLiteral("/server/data");
    // The folder is made in capitals while the agenda is named "Ucet", so the path returned must
    // carry the spelling on disk.
    QDir().mkpath(druhy + QStringLiteral("/firma24/UCET"));
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Jednotky"), QStringLiteral("D"), druhy);
    tree.startAs(QStringLiteral("Zasoby"));
    const QString mistni = tree.agenda(QStringLiteral("Ucet"));

    const QString naC = framework::ucetnictvi_na_jednotce(QStringLiteral("C"), tree.company());
    const QString naD = framework::ucetnictvi_na_jednotce(QStringLiteral("D"), tree.company());
    EXPECT_FALSE(framework::jina_slozka(naC, mistni));
    EXPECT_EQ(naD, druhy + QStringLiteral("/firma24/UCET")); // found ignoring case
    EXPECT_TRUE(framework::jina_slozka(naD, mistni));
    // Letter case and a closing slash do not make it another folder.
    EXPECT_FALSE(framework::jina_slozka(mistni.toUpper() + QLatin1Char('/'), mistni));
}

} // namespace
