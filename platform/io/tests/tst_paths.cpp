/*
 * Checks path lookup that ignores case, and the conversion of text to code pages 1250 and 852. The
 * path tests build small trees in temporary folders and compare single lookups through resolvePath
 * with a CaseResolver that serves many relative paths. The code page tests compare known bytes,
 * round trips and, for the XML variant, a result worked out from the plain converter.
 */
#include "platform/io/codepage.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Paths, ResolvesExistingNamesIgnoringCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("FIRMA24/Ucet"));
    EXPECT_EQ(io::resolvePath(dir.path() + QStringLiteral("/firma24/UCET")), dir.path() + QStringLiteral("/FIRMA24/Ucet"));
    // Missing tail kept as given, so it can be created.
    EXPECT_EQ(io::resolvePath(dir.path() + QStringLiteral("\\firma24\\ucet\\Data.ini")),
              dir.path() + QStringLiteral("/FIRMA24/Ucet/Data.ini"));
    EXPECT_TRUE(io::existsNoCase(dir.path() + QStringLiteral("/Firma24")));
    EXPECT_FALSE(io::existsNoCase(dir.path() + QStringLiteral("/Firma25")));
}

TEST(Paths, ManyPathsUnderOneRootResolveAsOneByOne)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Ucet/Sablony"));
    QDir(dir.path()).mkpath(QStringLiteral("mzdy"));
    // One resolver serves the whole table, and the order of its rows matters: "Nove" has to come
    // before "NOVE" and "nove", which are expected to come back in that first spelling.
    io::CaseResolver r(dir.path());
    const struct {
        const char *given, *resolved;
    } cases[] = {
        {"UCET/tables.sqlite", "Ucet/tables.sqlite"},
        {"ucet\\SABLONY\\a.fr3", "Ucet/Sablony/a.fr3"},
        {"Mzdy/x.ini", "mzdy/x.ini"},
        {"Nove/a.txt", "Nove/a.txt"},
        {"NOVE/b.txt", "Nove/b.txt"}, // a folder not there yet keeps its first spelling
        {"nove/A.TXT", "Nove/a.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(r.relative(QString::fromLatin1(c.given)), QString::fromLatin1(c.resolved));
    }
    // Only paths under folders made above are compared here, so both ways have the same names on
    // disk to find.
    for (const char *existing : {"UCET/tables.sqlite", "ucet/sablony/a.fr3", "MZDY/x.ini"})
        EXPECT_EQ(dir.path() + QLatin1Char('/') + r.relative(QString::fromLatin1(existing)),
                  io::resolvePath(dir.path() + QLatin1Char('/') + QString::fromLatin1(existing)));
}

TEST(Paths, DriveRootDefaultsMapToHome)
{
    EXPECT_EQ(io::mapWindowsPath(QStringLiteral("C:\\ZorvatData")), QDir::homePath() + QStringLiteral("/ZorvatData"));
    EXPECT_EQ(io::mapWindowsPath(QStringLiteral("/srv/data")), QStringLiteral("/srv/data"));
    EXPECT_EQ(io::joinPath(QStringLiteral("/a/"), QStringLiteral("\\b\\c")), QStringLiteral("/a/b/c"));
}

TEST(CodePage, CzechLettersIn1250And852)
{
    const QString t = QStringLiteral("Příliš žluťoučký kůň");
    EXPECT_EQ(io::toCp1250(QStringLiteral("Č")), QByteArray("\xC8"));
    EXPECT_EQ(io::toCp852(QStringLiteral("Č")), QByteArray("\xAC"));
    EXPECT_EQ(io::fromCp1250(io::toCp1250(t)), t);
    EXPECT_EQ(io::fromCp852(io::toCp852(t)), t);
}

TEST(CodePage, XmlTextKeepsWhatCp1250CannotHoldAsReferences)
{
    EXPECT_EQ(io::toCp1250Xml(QStringLiteral("ř?")), QByteArray("\xF8?"));
    // Cyrillic, the euro sign's neighbour and a character beyond the basic plane.
    EXPECT_EQ(io::toCp1250Xml(QStringLiteral("Жx\u20AC\u20AD") + QString::fromUcs4(U"\U0001F600", 1)),
              QByteArray("&#1046;x\x80&#8365;&#128512;"));
    // Every character of the basic plane as the converter takes it one by one.
    for (uint u = 1; u < 0x10000; ++u) {
        // The surrogates, 0xD800 to 0xDFFF, are no characters on their own.
        if (u >= 0xD800 && u < 0xE000)
            continue;
        const QString z{QChar(char16_t(u))};
        const QByteArray b = io::toCp1250(z);
        // The byte counts only if it converts back to the same character, so a substitute such as
        // a question mark does not pass for it. Otherwise a decimal reference is expected: U+0416
        // gives "&#1046;".
        const QByteArray ocekavano =
            b.size() == 1 && io::fromCp1250(b) == z ? b : "&#" + QByteArray::number(u) + ';';
        ASSERT_EQ(io::toCp1250Xml(z), ocekavano) << u;
    }
}

} // namespace
