/*
 * Pins the binary layout of the inventory control record and the rules read from it. Records come
 * from a file the reader creates when it is missing, from patched golden bytes or from vychozi(),
 * and are checked both as fields and as raw bytes. Further tests cover a file of the wrong size
 * and the folder that holds the accounting. Each test builds its own tree or record, so none
 * depends on the order of the others.
 */
#include "inventory/data/control_record.h"

#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using inventory::RidZas;

namespace {

QByteArray golden(const QString &name)
{
    return zt::readFile(zt::sourcePath(QStringLiteral("inventory/data/tests/golden/") + name));
}

// The files are compared as spaced hex text, so a failure shows which byte differs; the golden
// file's own size is asserted first.
TEST(RidZas, MissingFileIsCreatedWithTheDefaultsAsGolden)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Zasoby"));
    const QString zasoby = tree.agenda(QStringLiteral("Zasoby"));

    const io::Result<RidZas> rid = inventory::cti_ridici_soubor_pro_zasoby(zasoby);
    ASSERT_TRUE(rid.ok()) << rid.error().toStdString();
    const QByteArray expected = golden(QStringLiteral("rid_zas.idx"));
    ASSERT_EQ(expected.size(), RidZas::kVelikost);
    EXPECT_EQ(zt::readFile(zasoby + QStringLiteral("/rid_zas.idx")).toHex(' ').toStdString(), expected.toHex(' ').toStdString());

    EXPECT_EQ(rid->vydej_zacina, 50);
    EXPECT_EQ(rid->prevod_plus, 49);
    EXPECT_EQ(rid->prevod_minus, 99);
    EXPECT_EQ(rid->majetkove_ucty, 2);
    EXPECT_EQ(rid->nakladove_ucty, 2);
    EXPECT_EQ(rid->indikace[3], QStringLiteral("4. nezadáno"));
    EXPECT_EQ(rid->kde_je_ucetnictvi, QStringLiteral("C"));
}

TEST(RidZas, FieldsSitAtTheirOffsetsAndForeignBytesSurvive)
{
    QByteArray bytes = golden(QStringLiteral("rid_zas.idx"));
    bytes[38] = 'x'; // behind the first caption's text: not significant, kept
    io::BinRecord r(RidZas::kVelikost);
    r.setBytes(bytes);
    // Offsets count bytes and each integer takes two. So 10 and 12 are the third and fourth number
    // of povinne_vykony, 20 and 22 the fourth and fifth of fakturace, and 92 is the third of the
    // four flags; the rest stay as in the golden file.
    r.setI16(0, 30);
    r.setI16(2, 5);
    r.setI16(4, 7);
    r.setI16(10, 60);
    r.setI16(12, 62);
    r.setI16(20, 100);
    r.setI16(22, 199);
    r.setBoolean(92, true);
    r.setI16(102, 3);
    r.setI16(104, 2);
    r.setShortString(106, 1, QStringLiteral("D"));
    RidZas rid = RidZas::zeZaznamu(r);

    EXPECT_EQ(rid.vydej_zacina, 30);
    EXPECT_EQ(rid.nevyfakturovane_dodavky, (std::array<qint16, 2>{5, 7}));
    EXPECT_EQ(rid.povinne_vykony, (std::array<qint16, 4>{0, 0, 60, 62}));
    EXPECT_EQ(rid.fakturace, (std::array<qint16, 6>{0, 0, 0, 100, 199, 0}));
    EXPECT_EQ(rid.indikace_povinna, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(rid.zaporny_stav, 3);
    EXPECT_EQ(rid.indikace_ke_zuctovani, 2);
    EXPECT_EQ(rid.kde_je_ucetnictvi, QStringLiteral("D"));
    // Writing back must return each byte that was read, the 'x' at 38 included, so the object has
    // to carry the original bytes along with its fields.
    EXPECT_EQ(rid.doZaznamu().bytes(), r.bytes());

    // A caption of 15 characters fills its field; a longer one is cut.
    rid.indikace[0] = QStringLiteral("Zakázka č. 1234");
    // 19 characters go in and 15 come back. The limit counts characters and not UTF-8 bytes: an
    // accented letter takes one place.
    rid.indikace[1] = QStringLiteral("Zakázka číslo 12345");
    const RidZas zpet = RidZas::zeZaznamu(rid.doZaznamu());
    EXPECT_EQ(zpet.indikace[0], QStringLiteral("Zakázka č. 1234"));
    EXPECT_EQ(zpet.indikace[1], QStringLiteral("Zakázka číslo 1"));
}

TEST(RidZas, ReceiptIssueAndRanges)
{
    RidZas rid = RidZas::vychozi();
    // Ranges are pairs with both ends included: kinds 10 to 19 and kind 60 alone need an output.
    // Invoicing takes kinds 50 to 59, but only with groups 1 to 3 or group 7, so 55 with group 4
    // falls between the two.
    rid.povinne_vykony = {10, 19, 60, 60};
    rid.fakturace = {50, 59, 1, 3, 7, 7};
    const struct {
        int druh, skupina;
        bool vydej, vykon, fakturace;
    } cases[] = {
        {49, 1, false, false, false}, {50, 1, true, false, true},   {59, 3, true, false, true},
        {55, 4, true, false, false},  {55, 7, true, false, true},   {10, 1, false, true, false},
        {19, 1, false, true, false},  {20, 1, false, false, false}, {60, 7, true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.druh).arg(c.skupina).toStdString());
        EXPECT_EQ(rid.je_vydej(c.druh), c.vydej);
        EXPECT_EQ(rid.je_prijem(c.druh), !c.vydej);
        EXPECT_EQ(rid.vyzaduje_vykon(c.druh), c.vykon);
        EXPECT_EQ(rid.do_fakturace(c.druh, c.skupina), c.fakturace);
    }
    // A range left at 0, 0 holds only 0; a first issue kind of 0 makes every kind an issue.
    EXPECT_TRUE(rid.nevyfakturovana_dodavka(0));
    EXPECT_FALSE(rid.nevyfakturovana_dodavka(1));
    rid.vydej_zacina = 0;
    EXPECT_TRUE(rid.je_vydej(0));
}

TEST(RidZas, FileOfAnotherSizeIsReportedWithItsPathAndKept)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Zasoby"));
    const QString zasoby = tree.agenda(QStringLiteral("Zasoby"));
    const QString soubor = zasoby + QStringLiteral("/RID_ZAS.IDX"); // found ignoring case
    const QByteArray kratky(100, '\x01');
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kratky);
    // Closed before the read, so that the buffered bytes are in the file when the reader opens it.
    f.close();

    const io::Result<RidZas> rid = inventory::cti_ridici_soubor_pro_zasoby(zasoby);
    ASSERT_FALSE(rid.ok());
    EXPECT_TRUE(rid.error().contains(QStringLiteral("RID_ZAS.IDX"), Qt::CaseInsensitive)) << rid.error().toStdString();
    EXPECT_EQ(zt::readFile(soubor), kratky);
    // One file may remain under either case: a second one would mean that defaults were created
    // beside the file that was refused.
    EXPECT_EQ(QDir(zasoby).entryList(QDir::Files).filter(QStringLiteral("rid_zas"), Qt::CaseInsensitive).size(), 1);
}

// The letter D is mapped to another folder in the Jednotky section, and the company's own folder
// name FIRMA24 is looked for beneath it. The default letter and an empty one both lead to the Ucet
// folder of the company's own tree.
TEST(RidZas, PostingFolderFollowsTheDriveLetter)
{
    zt::CompanyTree tree;
    const QString druhy = tree.home() + QStringLiteral("/druhy");
    QDir().mkpath(druhy + QStringLiteral("/FIRMA24/Ucet"));
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Jednotky"), QStringLiteral("D"), druhy);
    tree.startAs(QStringLiteral("Zasoby"));
    RidZas rid = RidZas::vychozi();

    EXPECT_EQ(inventory::dir_ucetnictvi(rid, tree.company()), tree.agenda(QStringLiteral("Ucet")));
    rid.kde_je_ucetnictvi = QStringLiteral("D");
    EXPECT_EQ(inventory::dir_ucetnictvi(rid, tree.company()), druhy + QStringLiteral("/FIRMA24/Ucet"));
    rid.kde_je_ucetnictvi.clear();
    EXPECT_EQ(inventory::dir_ucetnictvi(rid, tree.company()), tree.agenda(QStringLiteral("Ucet")));
}

} // namespace
