#include "framework/store/secrets.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace framework;

TEST(Secrets, ProtectedTextReadsBackAndHidesThePassword)
{
    QTemporaryDir dir;
    const QString klic = dir.filePath(QStringLiteral("cfg/klic"));
    const QString heslo = QStringLiteral("Tajné heslo 1;x");
    const auto chranene = chranHeslo(heslo, klic);
    ASSERT_TRUE(chranene) << qPrintable(chranene.error());
    EXPECT_TRUE(jeChraneneHeslo(*chranene));
    EXPECT_FALSE(chranene->contains(QStringLiteral("Tajn")));
    EXPECT_EQ(QFile::permissions(klic) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0)
        << "the key is the owner's only";
    EXPECT_NE(*chranene, *chranHeslo(heslo, klic)) << "a fresh nonce every time";

    const auto zpet = ctiChraneneHeslo(*chranene, klic);
    ASSERT_TRUE(zpet);
    EXPECT_EQ(zpet->heslo, heslo);
    EXPECT_FALSE(zpet->zastarale);
}

TEST(Secrets, OldClearTextIsThePasswordAndAskedToBeRewritten)
{
    QTemporaryDir dir;
    const auto r = ctiChraneneHeslo(QStringLiteral("stare"), dir.filePath(QStringLiteral("klic")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->heslo, QStringLiteral("stare"));
    EXPECT_TRUE(r->zastarale);
    EXPECT_EQ(chranHeslo(QString(), dir.filePath(QStringLiteral("klic")))->size(), 0);
}

TEST(Secrets, AnotherUsersKeyOrAChangedTextIsRefused)
{
    QTemporaryDir dir;
    const QString klic = dir.filePath(QStringLiteral("a"));
    const QString chranene = *chranHeslo(QStringLiteral("heslo"), klic);
    ASSERT_TRUE(chranHeslo(QStringLiteral("x"), dir.filePath(QStringLiteral("b"))));
    EXPECT_FALSE(ctiChraneneHeslo(chranene, dir.filePath(QStringLiteral("b"))));
    EXPECT_FALSE(ctiChraneneHeslo(chranene, dir.filePath(QStringLiteral("chybi"))));
    QString zmenene = chranene;
    zmenene[10] = zmenene[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_FALSE(ctiChraneneHeslo(zmenene, klic));
}
