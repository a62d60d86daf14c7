/*
 * Pins the byte layout of io::BinRecord and shows that what it stores reads back, in memory and
 * through a file. The expected bytes are spelled out because a round trip alone would also pass
 * with a wrong layout used both ways.
 */
#include "platform/io/binrecord.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BinRecord, EveryFieldKindRoundTripsByteForByte)
{
    io::BinRecord r(40);
    r.setU8(0, 1);
    r.setI16(1, -2);
    r.setI32(3, 123456);
    r.setF64(7, 21.0);
    r.setExt80(15, -1234.5);
    r.setBoolean(25, true);
    r.setShortString(26, 10, QStringLiteral("Žluť"));

    // Numbers are little-endian: -2 is feff. The string is a length byte, four characters in code
    // page 1250 and zeros up to its capacity of ten; three unused bytes end the record.
    const QByteArray expected = QByteArray::fromHex(
        "01" "feff" "40e20100" "0000000000003540"
        "000000000000509a" "09c0" // -1234.5 as 80-bit extended
        "01" "04" "8e6c759d" "000000000000" "000000");
    EXPECT_EQ(r.bytes().toHex(), QByteArray(expected).toHex());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rid.idx"));
    ASSERT_TRUE(r.save(path).ok());
    auto back = io::BinRecord::load(path, 40);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->bytes(), r.bytes());
    EXPECT_EQ(back->u8(0), 1);
    EXPECT_EQ(back->i16(1), -2);
    EXPECT_EQ(back->i32(3), 123456);
    EXPECT_EQ(back->f64(7), 21.0);
    EXPECT_EQ(back->ext80(15), -1234.5);
    EXPECT_TRUE(back->boolean(25));
    EXPECT_EQ(back->shortString(26, 10), QStringLiteral("Žluť"));
}

TEST(BinRecord, ExtendedRealsOfManyMagnitudes)
{
    io::BinRecord r(10);
    // Exact equality is fair here: the extended format has more mantissa and exponent bits than a
    // double.
    for (double v : {0.0, 1.0, -1.0, 0.1, 3.0e-300, 1.0e300, 15000.25}) {
        SCOPED_TRACE(v);
        r.setExt80(0, v);
        EXPECT_EQ(r.ext80(0), v);
    }
    r.setExt80(0, 1.0);
    EXPECT_EQ(r.bytes().toHex(), QByteArray("0000000000000080ff3f"));
}

TEST(BinRecord, ShortStringIsCutToCapacity)
{
    // Six bytes hold the length and five characters, so "fgh" is dropped.
    io::BinRecord r(6);
    r.setShortString(0, 5, QStringLiteral("abcdefgh"));
    EXPECT_EQ(r.u8(0), 5);
    EXPECT_EQ(r.shortString(0, 5), QStringLiteral("abcde"));
}

TEST(BinRecord, WrongSizeOrMissingFileIsAMessageWithThePath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rid_ucet.idx"));
    auto missing = io::BinRecord::load(path, 252);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().contains(path));
    // Ten bytes on disk where 252 are asked for.
    io::BinRecord(10).save(path);
    auto wrong = io::BinRecord::load(path, 252);
    ASSERT_FALSE(wrong.ok());
    EXPECT_TRUE(wrong.error().contains(QStringLiteral("chybnou délku")));
}

} // namespace
