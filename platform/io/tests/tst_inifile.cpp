#include "platform/io/inifile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(IniFile, ProfileSemantics)
{
    QTemporaryDir dir;
    io::IniFile ini(dir.filePath(QStringLiteral("Zorvat.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("data"), QStringLiteral("root"), QStringLiteral("def")), QStringLiteral("def"));

    ASSERT_TRUE(ini.writeString(QStringLiteral("DATA"), QStringLiteral("Root"), QStringLiteral("x")));
    EXPECT_EQ(ini.readString(QStringLiteral("data"), QStringLiteral("root"), {}), QStringLiteral("x"));

    ini.writeString(QStringLiteral("data"), QStringLiteral("empty"), QString());
    EXPECT_EQ(ini.readString(QStringLiteral("data"), QStringLiteral("empty"), QStringLiteral("def")), QString());

    ini.writeString(QStringLiteral("Firma"), QStringLiteral("uc"), QStringLiteral("FIRMA24"));
    ini.writeString(QStringLiteral("data"), QStringLiteral("root"), QStringLiteral("y"));
    // Existing keys keep their place and spelling; sections keep their order.
    EXPECT_EQ(read(ini.path()), QByteArray("[DATA]\nRoot=y\nempty=\n[Firma]\nuc=FIRMA24\n"));
}

TEST(IniFile, NumbersAndBooleans)
{
    QTemporaryDir dir;
    io::IniFile ini(dir.filePath(QStringLiteral("a.ini")));
    ini.writeString(QStringLiteral("s"), QStringLiteral("bad"), QStringLiteral("abc"));
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("n"), -12);
    ini.writeBool(QStringLiteral("s"), QStringLiteral("b"), true);
    ini.writeString(QStringLiteral("s"), QStringLiteral("two"), QStringLiteral("2"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("s"), QStringLiteral("bad"), 7), 7);
    EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("N"), 0), -12);
    EXPECT_TRUE(ini.readBool(QStringLiteral("s"), QStringLiteral("b"), false));
    EXPECT_TRUE(ini.readBool(QStringLiteral("s"), QStringLiteral("two"), false));
    EXPECT_FALSE(ini.readBool(QStringLiteral("s"), QStringLiteral("missing"), false));
    EXPECT_EQ(ini.keys(QStringLiteral("s")).size(), 4);
    ini.deleteKey(QStringLiteral("s"), QStringLiteral("BAD"));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("s"), QStringLiteral("bad")));
}

TEST(IniFile, ReadsHandWrittenCp1250)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Firma]\r\nnazev=\xC8" "ech\r\n"); // "Čech" in code page 1250
    f.close();
    EXPECT_EQ(io::IniFile(path).readString(QStringLiteral("firma"), QStringLiteral("NAZEV")), QStringLiteral("Čech"));
}

} // namespace
