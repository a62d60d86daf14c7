/*
 * Checks the pension fund record against a stored 153-byte sample and reads it back into an equal
 * struct. It also covers a folder without the file, which gives a default record instead of a
 * failure, and a text longer than its field.
 */
#include "payroll/control/fund_control_file.h"

#include "framework/testing/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array. Two missing files would therefore compare
// equal, which is why the size of the sample is asserted before the comparison.
QByteArray precti(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(RidFond, NineFieldsMakeTheGoldenRecordAndAMissingFileReadsEmpty)
{
    QTemporaryDir dir;
    const auto prazdny = payroll::cti_ridici_soubor_fondu(dir.path());
    ASSERT_TRUE(prazdny);
    EXPECT_EQ(*prazdny, payroll::VetaPenzijniFond{});

    payroll::VetaPenzijniFond v;
    v.ico = QStringLiteral("12345678");
    v.kod = QStringLiteral("K77");
    v.nazev = QStringLiteral("Zemědělská a.s.");
    v.ks = QStringLiteral("0558");
    v.vs = QStringLiteral("2026");
    v.ss = QStringLiteral("3");
    v.soubor = QStringLiteral("C:\\Export\\Soubor1.txt");
    v.vsUcastnici = QStringLiteral("111");
    v.vsOrganizace = QStringLiteral("222");
    ASSERT_TRUE(payroll::zapis_ridici_soubor_fondu(dir.path(), v));
    const QByteArray golden =
        precti(zt::sourcePath(QStringLiteral("payroll/control/tests/rid_fond.idx")));
    ASSERT_EQ(golden.size(), 153);
    EXPECT_EQ(precti(payroll::souborRidFond(dir.path())), golden);
    const auto zpet = payroll::cti_ridici_soubor_fondu(dir.path());
    ASSERT_TRUE(zpet);
    EXPECT_EQ(*zpet, v);

    // A longer text is cut to its field and does not spill into the next one.
    v.ks = QStringLiteral("123456");
    ASSERT_TRUE(payroll::zapis_ridici_soubor_fondu(dir.path(), v));
    // Four characters of ks survive, "123456" coming back as "1234", while vs is unchanged.
    EXPECT_EQ(payroll::cti_ridici_soubor_fondu(dir.path())->ks, QStringLiteral("1234"));
    EXPECT_EQ(payroll::cti_ridici_soubor_fondu(dir.path())->vs, QStringLiteral("2026"));
}

} // namespace
