// Fuzz harness of the ini reader: any bytes a user leaves in a settings file read without a crash,
// and a write afterwards still lands where a read finds it.
#include "platform/io/inifile.h"
#include "platform/io/testing/fuzz.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FuzzIniFile, DamagedFilesReadAndStillTakeAWrite)
{
    const std::vector<QByteArray> seeds{
        "[data]\nroot=/home/u/ZorvatData\n\n[Firma]\nuc=FIRMA24\n; note\nprazdny=\n",
        "\xEF\xBB\xBF[Update]\r\nVerzeDatBDE=0x1F\r\nkurz=25,5\r\n",
        "[Firma]\r\nnazev=\xC8" "ech\r\n[ [x] ]\r\n=bez klice\r\n[",
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zorvat.ini"));
    fuzz::runOnFile(seeds, path, [&] {
        io::IniFile ini(path);
        for (const QString &s : ini.sections())
            for (const QString &k : ini.keys(s)) {
                ini.readString(s, k);
                ini.readInteger(s, k, 0);
                ini.readFloat(s, k, 0);
            }
        ASSERT_TRUE(ini.writeString(QStringLiteral("Fuzz"), QStringLiteral("klic"), QStringLiteral("hodnota")).ok());
        ASSERT_EQ(ini.readString(QStringLiteral("fuzz"), QStringLiteral("KLIC")), QStringLiteral("hodnota"));
    });
}
