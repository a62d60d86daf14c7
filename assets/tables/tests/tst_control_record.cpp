/*
 * Checks the control file rid_HIM.idx at two levels: the bytes of a record against the fields of
 * RidHim, and the file as it is created, read and rejected in a company folder. The last test
 * follows the drive letter from the record to the ledger folder it selects. Byte comparisons go
 * through hex, so that a failure prints readable values.
 */
#include "assets/tables/control_record.h"

#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using assets::RidHim;

namespace {

QByteArray golden()
{
    return zt::readFile(zt::sourcePath(QStringLiteral("assets/tables/tests/golden/rid_HIM.idx")));
}

QString hex(const QByteArray &b)
{
    return QString::fromLatin1(b.toHex(' '));
}

// The folder has no control file at first, so the read itself must write one. Its bytes are
// compared with the golden file, whose size is checked beforehand.
TEST(RidHim, MissingFileIsCreatedWithTheDefaultsAsGolden)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Inv_maj"));
    const QString invMaj = tree.agenda(QStringLiteral("Inv_maj"));

    const io::Result<RidHim> rid = assets::precti_ridici_soubor_pro_HIM(invMaj);
    ASSERT_TRUE(rid.ok()) << rid.error().toStdString();
    ASSERT_EQ(golden().size(), RidHim::kVelikost);
    EXPECT_EQ(hex(zt::readFile(invMaj + QStringLiteral("/rid_HIM.idx"))), hex(golden()));
    EXPECT_EQ(rid->disk_ucetnictvi, QStringLiteral("C"));
    EXPECT_TRUE(rid->danove_hodnoty);
    EXPECT_FALSE(rid->stroj_do_kalkulaci);

    // Read again and written back unchanged: the same bytes.
    ASSERT_TRUE(assets::zapis_ridici_soubor_pro_HIM(invMaj, rid.value()).ok());
    EXPECT_EQ(hex(zt::readFile(invMaj + QStringLiteral("/rid_HIM.idx"))), hex(golden()));
}

TEST(RidHim, FieldsAndTheDriveLengthByte)
{
    // Byte 0 is the length of the drive text, byte 1 its letter, and bytes 2 and 3 are the two
    // flags: 01 44 00 01 reads as D (hex 44), false, true.
    const struct {
        const char *bytes;
        const char *disk;
        bool dan, stroj;
    } cases[] = {
        {"01 44 00 01", "D", false, true},
        {"00 44 01 00", "", true, false},  // length 0: no drive, whatever the letter byte holds
        {"05 45 01 01", "E", true, true},  // a length above 1 reads one letter
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        io::BinRecord r(RidHim::kVelikost);
        r.setBytes(QByteArray::fromHex(QByteArray(c.bytes).replace(' ', "")));
        const RidHim rid = RidHim::zeZaznamu(r);
        EXPECT_EQ(rid.disk_ucetnictvi, QString::fromLatin1(c.disk));
        EXPECT_EQ(rid.danove_hodnoty, c.dan);
        EXPECT_EQ(rid.stroj_do_kalkulaci, c.stroj);
    }

    // Clearing the drive writes 0 at byte 0 and keeps the letter at byte 1; a new drive replaces both.
    io::BinRecord r(RidHim::kVelikost);
    r.setBytes(QByteArray::fromHex("01440100"));
    RidHim rid = RidHim::zeZaznamu(r);
    rid.disk_ucetnictvi.clear();
    EXPECT_EQ(hex(rid.doZaznamu().bytes()), QStringLiteral("00 44 01 00"));
    // Reading the cleared record back gives an empty drive with the old letter still at byte 1, so
    // the F set next must replace a leftover 44 with 46 and raise the length from 0 to 1.
    rid = RidHim::zeZaznamu(rid.doZaznamu());
    rid.disk_ucetnictvi = QStringLiteral("F");
    rid.stroj_do_kalkulaci = true;
    EXPECT_EQ(hex(rid.doZaznamu().bytes()), QStringLiteral("01 46 01 01"));
}

TEST(RidHim, FileOfAnotherSizeIsReportedWithItsPathAndKept)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Inv_maj"));
    const QString invMaj = tree.agenda(QStringLiteral("Inv_maj"));
    const QString soubor = invMaj + QStringLiteral("/RID_HIM.IDX"); // found ignoring case
    // The length 5 is given because the data holds zero bytes, at which a plain string constructor
    // would stop. The first four bytes would read as a valid record; only the extra one makes the
    // size wrong.
    const QByteArray delsi("\x01\x43\x01\x00\x00", 5);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(delsi);
    f.close();

    const io::Result<RidHim> rid = assets::precti_ridici_soubor_pro_HIM(invMaj);
    ASSERT_FALSE(rid.ok());
    EXPECT_TRUE(rid.error().contains(QStringLiteral("RID_HIM.IDX"), Qt::CaseInsensitive)) << rid.error().toStdString();
    EXPECT_EQ(zt::readFile(soubor), delsi);
    // Still one file: the failed read must neither replace the odd file nor put a default one
    // beside it.
    EXPECT_EQ(QDir(invMaj).entryList(QDir::Files).size(), 1);
}

// Only D is mapped to a second root here, and there the ledger folder is sought under the same
// company name. The default letter, the unmapped E and an empty drive must all lead to the Ucet
// folder of the company itself.
TEST(RidHim, PostingFolderFollowsTheDriveLetter)
{
    zt::CompanyTree tree;
    const QString druhy = tree.home() + QStringLiteral("/druhy");
    QDir().mkpath(druhy + QStringLiteral("/FIRMA24/Ucet"));
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Jednotky"), QStringLiteral("D"), druhy);
    tree.startAs(QStringLiteral("Inv_maj"));
    RidHim rid = RidHim::vychozi();

    EXPECT_EQ(assets::dir_ucetnictvi(rid, tree.company()), tree.agenda(QStringLiteral("Ucet")));
    rid.disk_ucetnictvi = QStringLiteral("D");
    EXPECT_EQ(assets::dir_ucetnictvi(rid, tree.company()), druhy + QStringLiteral("/FIRMA24/Ucet"));
    rid.disk_ucetnictvi = QStringLiteral("E"); // unmapped
    EXPECT_EQ(assets::dir_ucetnictvi(rid, tree.company()), tree.agenda(QStringLiteral("Ucet")));
    rid.disk_ucetnictvi.clear();
    EXPECT_EQ(assets::dir_ucetnictvi(rid, tree.company()), tree.agenda(QStringLiteral("Ucet")));
}

} // namespace
