/*
 * Checks password protection by round trips through real files. Each test works in its own
 * temporary folder and passes an explicit key path, so the user's own key file is not used.
 * Besides the normal path, the tests cover clear text, a foreign or missing key, an altered text
 * and the file permissions.
 */
#include "framework/store/secrets.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace framework;

TEST(Secrets, ProtectedTextReadsBackAndHidesThePassword)
{
    QTemporaryDir dir;
    // The cfg folder does not exist yet, so the first chranHeslo() must create both the folder and
    // the key.
    const QString klic = dir.filePath(QStringLiteral("cfg/klic"));
    // The accented letter makes the round trip depend on UTF-8 in both directions.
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
    // No key file exists here: clear text must be returned without needing one.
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
    // Creates a second valid key, so the next check fails on the tag and not on a missing file.
    ASSERT_TRUE(chranHeslo(QStringLiteral("x"), dir.filePath(QStringLiteral("b"))));
    EXPECT_FALSE(ctiChraneneHeslo(chranene, dir.filePath(QStringLiteral("b"))));
    // Reading does not create the missing key, so this fails as well.
    EXPECT_FALSE(ctiChraneneHeslo(chranene, dir.filePath(QStringLiteral("chybi"))));
    QString zmenene = chranene;
    // Index 10 is the sixth base 64 character after the 5-character prefix and falls inside the
    // nonce. Choosing between A and B guarantees a real change, which the tag check must notice.
    zmenene[10] = zmenene[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_FALSE(ctiChraneneHeslo(zmenene, klic));
}

// A secret in a file of its own: protected, the owner's only, read back; a clear text found there
// is the secret and asked to be rewritten; no file is no secret, an empty one removes the file.
TEST(Secrets, SecretFileKeepsTheTextProtectedForItsOwner)
{
    QTemporaryDir dir;
    const QString klic = dir.filePath(QStringLiteral("cfg/klic"));
    const QString soubor = dir.filePath(QStringLiteral("cfg/heslo_zaloh"));
    // Neither the secret nor the key exists yet, and the result is still a success with an empty
    // text.
    EXPECT_EQ(ctiTajemstvi(soubor, klic)->heslo, QString());
    ASSERT_TRUE(ulozTajemstvi(soubor, QStringLiteral("Dlouhé heslo 7"), klic));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    f.close();
    EXPECT_TRUE(jeChraneneHeslo(QString::fromLatin1(obsah)));
    EXPECT_FALSE(obsah.contains("heslo"));
    EXPECT_EQ(QFile::permissions(soubor) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
    const auto zpet = ctiTajemstvi(soubor, klic);
    ASSERT_TRUE(zpet);
    EXPECT_EQ(zpet->heslo, QStringLiteral("Dlouhé heslo 7"));
    EXPECT_FALSE(zpet->zastarale);
    // No file jiny_klic was created, so this fails when the key is read, before any decryption.
    EXPECT_FALSE(ctiTajemstvi(soubor, dir.filePath(QStringLiteral("jiny_klic")))) << "another user's key reads nothing";

    // WriteOnly truncates, so the clear text replaces the protected one. Its line end must not
    // become part of the password.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stare heslo\n");
    f.close();
    const auto stare = ctiTajemstvi(soubor, klic);
    ASSERT_TRUE(stare);
    EXPECT_EQ(stare->heslo, QStringLiteral("stare heslo"));
    EXPECT_TRUE(stare->zastarale);

    ASSERT_TRUE(ulozTajemstvi(soubor, QString(), klic));
    EXPECT_FALSE(QFile::exists(soubor));
    // Compares folders only; neither path has to exist.
    EXPECT_EQ(QFileInfo(souborTajemstvi(QStringLiteral("x"))).path(), QFileInfo(souborKliceHesel()).path());
}
