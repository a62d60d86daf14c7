/*
 * Checks the control file of the livestock agenda, a binary record of 110 bytes with numbers and
 * length-prefixed texts at fixed offsets. Reading creates the file with defaults when it is
 * missing, but a file of another size is reported and left alone. The tests work on the raw bytes
 * as well as through the read and write functions, so that an error made the same way in both
 * directions cannot hide.
 */
#include "livestock/data/control_record.h"

#include "framework/testing/fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace livestock;

namespace {

class RidiciSouborZvirat : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void SetUp() override { tree.startAs(QStringLiteral("Zvirata")); }
    QString slozka() const { return tree.agenda(QStringLiteral("Zvirata")); }
    QString soubor() const { return slozka() + QStringLiteral("/rid_zvir.idx"); }
};

TEST_F(RidiciSouborZvirat, MissingFileIsWrittenAsGoldenAndReadBack)
{
    // The read itself writes the missing file; the comparison with the golden copy covers the
    // bytes that no field shows.
    const io::Result<RidZvir> r = cti_ridici_soubor_pro_zvirata(slozka());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(zt::readFile(soubor()), zt::readFile(zt::sourcePath(QStringLiteral("livestock/data/tests/golden/rid_zvir.idx"))));
    EXPECT_EQ(r->pohyb_prirustku, 0);
    EXPECT_EQ(r->pohyb_povyseni, 0);
    EXPECT_EQ(r->disk_ucetnictvi, QStringLiteral("C"));
}

TEST_F(RidiciSouborZvirat, FieldsLieAtTheirOffsetsAreCutAndTheReservedBytesGoBack)
{
    // The length is right and the bytes are zero except for markers in places the record does not
    // expose, so a write that rebuilt the file from its fields alone would lose them.
    QByteArray bajty(RidZvir::kVelikost, '\0');
    bajty[20] = 3; // the reserved string, as another program may have left it
    bajty.replace(21, 3, "abc");
    bajty[40] = 'x'; // behind its length: not significant, still kept
    bajty[109] = 7;
    QFile f(soubor());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bajty);
    f.close();

    RidZvir r = cti_ridici_soubor_pro_zvirata(slozka()).value();
    r.pohyb_prirustku = 21;
    r.pohyb_povyseni = 22;
    r.disk_ucetnictvi = QStringLiteral("EF");
    r.skot_kategorie_od = QStringLiteral("1234");
    r.skot_pohyb_narozeni_2 = QStringLiteral("123");
    r.prasata_kategorie_prasnic = QStringLiteral("310");
    r.prasata_pohyb_5 = QStringLiteral("55");
    r.prasata_cesta = QStringLiteral("/srv/výstupy/prasata/a-velmi-dlouhá-cesta");
    ASSERT_TRUE(zapis_ridici_soubor_pro_zvirata(slozka(), r).ok());

    const QByteArray z = zt::readFile(soubor());
    ASSERT_EQ(z.size(), 110);
    // 21 and 22 are stored as 16-bit numbers, low byte first. The explicit size is needed because
    // the zero bytes would otherwise end the literal.
    EXPECT_EQ(z.left(4), QByteArray("\x15\x00\x16\x00", 4));
    // A length byte precedes the text, and "EF" is cut to the one character that fits. The literal
    // is split because E is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(z.mid(4, 2), QByteArray("\x01" "E", 2));
    EXPECT_EQ(z.mid(6, 4), QByteArray("\x03" "123", 4));
    EXPECT_EQ(z.mid(17, 3), QByteArray("\x02" "12", 3));
    // The span is the length byte and 30 characters, including the byte at 40 behind the stated
    // length of 3.
    EXPECT_EQ(z.mid(20, 31), bajty.mid(20, 31));
    EXPECT_EQ(z.mid(59, 4), QByteArray("\x03" "310", 4));
    EXPECT_EQ(z.mid(75, 3), QByteArray("\x02" "55", 3));
    EXPECT_EQ(quint8(z.at(78)), 30);
    EXPECT_EQ(z.at(109), 7);

    const RidZvir zpet = cti_ridici_soubor_pro_zvirata(slozka()).value();
    // The path is cut to 30 characters and its length byte is 30 too, so the accented letter takes
    // a single byte in the file.
    EXPECT_EQ(zpet.prasata_cesta, QStringLiteral("/srv/výstupy/prasata/a-velmi-d"));
    EXPECT_EQ(zpet.skot_pohyb_narozeni_2, QStringLiteral("12"));
}

TEST_F(RidiciSouborZvirat, AFileOfAnotherSizeIsReportedWithItsPathAndKept)
{
    QFile f(soubor());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, '\x01'));
    f.close();
    const io::Result<RidZvir> r = cti_ridici_soubor_pro_zvirata(slozka());
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(QDir::toNativeSeparators(soubor()))) << r.error().toStdString();
    // Falling back to defaults here would destroy the settings, so the content must be as before.
    EXPECT_EQ(zt::readFile(soubor()), QByteArray(100, '\x01'));
}

} // namespace
