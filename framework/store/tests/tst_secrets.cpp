#include "framework/store/secrets.h"

#include "platform/io/inifile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(Secrets, KeptEncryptedWithAnOwnerOnlyKeyAndReadBack)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Instalace.ini"));
    const QString heslo = QStringLiteral("Žluťoučký kůň 1234");
    EXPECT_EQ(framework::nactiTajemstvi(ini, QStringLiteral("Firebird"), QStringLiteral("Heslo")).value(), QString());

    ASSERT_TRUE(framework::ulozTajemstvi(ini, QStringLiteral("Firebird"), QStringLiteral("Heslo"), heslo));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    EXPECT_FALSE(obsah.contains(heslo.toUtf8()));
    EXPECT_FALSE(obsah.contains("1234"));
    const QString klic = framework::souborKliceTajemstvi(ini);
    EXPECT_EQ(QFile::permissions(klic) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                          | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(framework::nactiTajemstvi(ini, QStringLiteral("Firebird"), QStringLiteral("Heslo")).value(), heslo);

    // The same text twice gives two different records (a fresh nonce each time).
    const QString prvni = io::IniFile(ini).readString(QStringLiteral("Firebird"), QStringLiteral("Heslo"));
    ASSERT_TRUE(framework::ulozTajemstvi(ini, QStringLiteral("Firebird"), QStringLiteral("Heslo"), heslo));
    EXPECT_NE(io::IniFile(ini).readString(QStringLiteral("Firebird"), QStringLiteral("Heslo")), prvni);

    ASSERT_TRUE(framework::ulozTajemstvi(ini, QStringLiteral("Firebird"), QStringLiteral("Heslo"), QString()));
    EXPECT_EQ(framework::nactiTajemstvi(ini, QStringLiteral("Firebird"), QStringLiteral("Heslo")).value(), QString());
}

TEST(Secrets, TamperedRecordOrLostKeyIsAFailureNotGarbage)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Instalace.ini"));
    ASSERT_TRUE(framework::ulozTajemstvi(ini, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("tajne")));
    QString zaznam = io::IniFile(ini).readString(QStringLiteral("S"), QStringLiteral("K"));
    const int i = int(zaznam.size()) - 6;
    zaznam[i] = zaznam[i] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    ASSERT_TRUE(io::IniFile(ini).writeString(QStringLiteral("S"), QStringLiteral("K"), zaznam));
    EXPECT_FALSE(framework::nactiTajemstvi(ini, QStringLiteral("S"), QStringLiteral("K")));

    ASSERT_TRUE(framework::ulozTajemstvi(ini, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("tajne")));
    QFile::remove(framework::souborKliceTajemstvi(ini));
    EXPECT_FALSE(framework::nactiTajemstvi(ini, QStringLiteral("S"), QStringLiteral("K")));
    ASSERT_TRUE(io::IniFile(ini).writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v cistem")));
    EXPECT_FALSE(framework::nactiTajemstvi(ini, QStringLiteral("S"), QStringLiteral("K")));
}

} // namespace
