/*
 * Checks the three control files down to single bytes, since their layout is fixed. The fixture's
 * tests work on files in a company tree of their own: they read or create a record, change it
 * through its struct, write it and compare the raw bytes with reference files or known offsets.
 * The posting template tests need no files and follow the rows through repeated adjustments.
 * Together they hold two rules in place: bytes the program did not change go back as read, and a
 * file of the wrong size is left as it is.
 */
#include "invoicing/data/control_records.h"

#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/control.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// The reference files lie in the source tree beside the tests, so a deliberate change to the
// defaults means replacing them too.
QByteArray golden(const char *name)
{
    return zt::readFile(zt::sourcePath(QStringLiteral("invoicing/data/tests/") + QLatin1String(name)));
}

// Lets a length byte and the characters after it be listed together, as in {3, '3', '4', '3'}.
QByteArray bajty(std::initializer_list<int> b)
{
    QByteArray a;
    for (int x : b)
        a.append(char(x));
    return a;
}

// Sets only the two ledger values the template adjustment uses: the customers account, held at
// index 2 of vybrane_ucty, and the VAT account.
ledger::RidUcet ucetni(qint16 odberatele, qint16 dph)
{
    ledger::RidUcet r;
    r.vybrane_ucty[2] = odberatele;
    r.ucet_dph = dph;
    return r;
}

// GoogleTest builds a new fixture for each test, so files written by one test are not seen by the
// next through this tree.
class RidiciSoubory : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void SetUp() override { tree.startAs(QStringLiteral("Faktury")); }
    QString faktury() const { return tree.agenda(QStringLiteral("Faktury")); }
    QString cesta(const QString &soubor) const { return faktury() + QLatin1Char('/') + soubor; }
};

// A new company's files are the defaults byte for byte; reading them again changes nothing.
TEST_F(RidiciSoubory, MissingFilesAreWrittenWithTheDefaults)
{
    // The reading itself creates the missing files, which is why they can be compared below before
    // anything is written explicitly.
    const io::Result<RidFaZ> z = cti_ridici_soubor_pro_faktury_za_zbozi(faktury());
    const io::Result<RidFaS> s = cti_ridici_soubor_pro_skladove_faktury(faktury());
    ASSERT_TRUE(z.ok()) << z.error().toStdString();
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(zt::readFile(cesta(QStringLiteral("rid_fa_z.idx"))), golden("rid_fa_z_novy.idx"));
    EXPECT_EQ(zt::readFile(cesta(QStringLiteral("rid_fa_s.idx"))), golden("rid_fa_s_novy.idx"));
    EXPECT_EQ(z->cislo_faktury, QStringLiteral("1"));
    EXPECT_EQ(z->splatnost_dni, QStringLiteral("10"));
    EXPECT_EQ(z->kde_je_ucetnictvi, QStringLiteral("C"));
    EXPECT_EQ(s->doklad_dph, 1);

    // A record read and written without a change has to reproduce the file, not just equal field
    // values.
    ASSERT_TRUE(zapis_ridici_soubor_pro_faktury_za_zbozi(faktury(), z.value()).ok());
    ASSERT_TRUE(zapis_ridici_soubor_pro_skladove_faktury(faktury(), s.value()).ok());
    EXPECT_EQ(zt::readFile(cesta(QStringLiteral("rid_fa_z.idx"))), golden("rid_fa_z_novy.idx"));
    EXPECT_EQ(zt::readFile(cesta(QStringLiteral("rid_fa_s.idx"))), golden("rid_fa_s_novy.idx"));
}

// Every field at its offset: a value written through the struct is found there in the file.
TEST_F(RidiciSoubory, FieldsLieAtTheirOffsets)
{
    RidFaZ z = RidFaZ::vychozi();
    z.cislo_dokladu = QStringLiteral("77");
    z.zpusob_uhrady = QStringLiteral("Převodem");
    z.texty_paty[4] = QStringLiteral("Děkujeme");
    z.predpis(6, 8) = QStringLiteral("123");
    z.vynosy_uctovat = 2;
    z.posledni_pohyb = QStringLiteral("51");
    z.kde_je_ucetnictvi = QStringLiteral("D");
    const QByteArray bz = z.doZaznamu().bytes();
    ASSERT_EQ(bz.size(), 677);
    // A text is a length byte followed by one byte for each character, with ř as F8 and ě as EC.
    // The literals are split because a hex escape would otherwise take in following hex digits,
    // such as the e after F8. A template cell takes 4 bytes and a row of eight takes 32, so row 6,
    // column 8 starts at 473 + 160 + 28 = 661.
    const struct {
        int offset;
        QByteArray bytes;
    } poleZ[] = {{13, "\x02" "77"}, {97, "\x08P\xf8" "evodem"}, {402, "\x08" "D\xec" "kujeme"},
                 {473 + 5 * 32 + 7 * 4, "\x03" "123"}, {670, "\x02"}, {672, "\x02" "51"}, {675, "\x01" "D"}};
    for (const auto &c : poleZ) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(bz.mid(c.offset, c.bytes.size()), c.bytes);
    }
    // The byte comparison covers only writing; this covers decoding the accented text again.
    EXPECT_EQ(RidFaZ::zeZaznamu(z.doZaznamu()).zpusob_uhrady, QStringLiteral("Převodem"));

    RidFaS s = RidFaS::vychozi();
    s.splatnost_dni = QStringLiteral("14");
    s.texty_paty[1] = QStringLiteral("B");
    s.skupiny_trzeb[1] = QStringLiteral("9");  // "to" of line 1
    s.skupiny_trzeb[4] = QStringLiteral("20"); // "from" of line 3
    s.ucty_trzeb[5] = QStringLiteral("311/000-00 000");
    s.po_vystaveni_archivovat = 2;
    s.doklad_dph = 2;
    const QByteArray bs = s.doZaznamu().bytes();
    ASSERT_EQ(bs.size(), 568);
    // Group entries take 4 bytes, so index 4 lies 12 bytes after index 1: 451 + 12 = 463. An
    // account entry takes 15, a length byte and 14 characters, which puts the last of the six at
    // 546 and its end at 561, where the option bytes begin.
    const struct {
        int offset;
        QByteArray bytes;
    } poleS[] = {{89, "\x02" "14"}, {163, "\x01" "B"}, {451, "\x01" "9"}, {463, "\x02" "20"},
                 {546, "\x0e" "311/000-00 000"}, {563, "\x02"}, {565, "\x02"}};
    for (const auto &c : poleS) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(bs.mid(c.offset, c.bytes.size()), c.bytes);
    }
}

// Bytes behind a string's length are not the program's: an unchanged record goes back as read.
TEST_F(RidiciSoubory, UnchangedFieldsKeepTheBytesRead)
{
    QByteArray stary = golden("rid_fa_z_novy.idx");
    // The length 1 makes the number "5"; the 9 behind it is no longer part of the value but still
    // has to survive the writing.
    stary[0] = 1;
    stary[1] = '5';
    stary[2] = '9'; // a tail left by a longer number
    stary[30] = 'x';
    // The upper-case name checks that the search ignores case even where the file system does not.
    QFile f(cesta(QStringLiteral("RID_FA_Z.IDX")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stary);
    f.close();
    io::Result<RidFaZ> z = cti_ridici_soubor_pro_faktury_za_zbozi(faktury());
    ASSERT_TRUE(z.ok());
    EXPECT_EQ(z->cislo_faktury, QStringLiteral("5"));
    ASSERT_TRUE(zapis_ridici_soubor_pro_faktury_za_zbozi(faktury(), z.value()).ok());
    EXPECT_EQ(zt::readFile(f.fileName()), stary);
    EXPECT_FALSE(QFileInfo::exists(cesta(QStringLiteral("rid_fa_z.idx")))) << "the file found ignoring case is used";
}

TEST_F(RidiciSoubory, AShortFileIsReportedAndKept)
{
    for (const QString &soubor : {QStringLiteral("rid_fa_z.idx"), QStringLiteral("rid_fa_s.idx"), QStringLiteral("rid_kni.idx")}) {
        SCOPED_TRACE(soubor.toStdString());
        QFile f(cesta(soubor));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A hundred bytes is too short for each of the three records, which take 677, 568 and 590.
        f.write(QByteArray(100, '\1'));
        f.close();
    }
    EXPECT_FALSE(cti_ridici_soubor_pro_faktury_za_zbozi(faktury()).ok());
    EXPECT_FALSE(cti_ridici_soubor_pro_skladove_faktury(faktury()).ok());
    EXPECT_FALSE(cti_ridici_soubor_pro_knihu_faktur(faktury()).ok());
    // The size is still 100, so the failed reading did not put a file of defaults in its place.
    EXPECT_EQ(QFileInfo(cesta(QStringLiteral("rid_fa_z.idx"))).size(), 100);
}

// A missing book record is only in memory; written, it is 590 bytes with the bank page at the end,
// and the bank orders' strings come back as they were read.
TEST_F(RidiciSoubory, BookRecordDefaultsInMemoryAndKeepsTheBankStrings)
{
    const io::Result<RidKni> k = cti_ridici_soubor_pro_knihu_faktur(faktury());
    ASSERT_TRUE(k.ok());
    EXPECT_FALSE(QFileInfo::exists(cesta(QStringLiteral("rid_kni.idx"))));
    for (bool b : k->knihy_v_prikazu)
        EXPECT_FALSE(b);
    EXPECT_EQ(k->typ_banky, 1);

    RidKni r = k.value();
    // Index 2 is the third book; its flag is the byte at offset 2, checked below.
    r.knihy_v_prikazu[2] = true;
    io::BinRecord zaznam = r.doZaznamu();
    // Bytes 0 to 8 are the nine book flags, so this text begins right behind them. It is put into
    // the raw record, not the struct, so that it reaches the file as another program's data would.
    zaznam.setShortString(9, 30, QStringLiteral("Účet plátce")); // a bank order's own field
    ASSERT_TRUE(zaznam.save(cesta(QStringLiteral("rid_kni.idx"))).ok());

    RidKni precteny = cti_ridici_soubor_pro_knihu_faktur(faktury()).value();
    EXPECT_TRUE(precteny.knihy_v_prikazu[2]);
    // One unrelated setting changes between reading and writing, so the text at 9 must survive a
    // real update and not merely a copy of the file.
    precteny.typ_banky = 4;
    ASSERT_TRUE(Zapis_ridici_soubor_pro_knihu_faktur(faktury(), precteny).ok());
    const QByteArray b = zt::readFile(cesta(QStringLiteral("rid_kni.idx")));
    ASSERT_EQ(b.size(), 590);
    EXPECT_EQ(b.at(589), 4);
    EXPECT_EQ(b.at(2), 1);
    EXPECT_EQ(io::BinRecord::load(cesta(QStringLiteral("rid_kni.idx")), 590)->shortString(9, 30), QStringLiteral("Účet plátce"));

    // This overwrites the file just checked. The kept bytes come from the record in memory, not
    // from the file on disk, so a default record leaves nothing of the earlier text behind.
    ASSERT_TRUE(Zapis_ridici_soubor_pro_knihu_faktur(faktury(), RidKni::zeZaznamu(RidKni{}.doZaznamu())).ok());
    const QByteArray novy = zt::readFile(cesta(QStringLiteral("rid_kni.idx")));
    // All 590 bytes are zero except the last, the bank type, whose default is 1.
    EXPECT_EQ(novy, QByteArray(589, '\0') + QByteArray(1, '\1'));
}

// Every field lies at its offset, a long text is cut to its size, the reserved strings of a read
// file go back byte for byte and the secret part of the code never reaches the file.
TEST_F(RidiciSoubory, BookRecordFieldsAtTheirOffsets)
{
    QByteArray puvodni(590, '\0');
    // Each byte gets a different value, so a block written back shifted or only in part would show
    // up.
    for (int i = 213; i < 255; ++i)
        puvodni[i] = char(i); // whatever an older program left there
    // The length at 551 and the three letters after it form the "abc" that an older file may hold.
    puvodni[551] = 3;
    puvodni.replace(552, 3, "abc");
    puvodni[589] = 5;
    RidKni r = RidKni::zeZaznamu(io::BinRecord(590));
    {
        io::BinRecord z(590);
        z.setBytes(puvodni);
        r = RidKni::zeZaznamu(z);
    }
    EXPECT_EQ(r.wv_kod_tajny, QStringLiteral("abc")) << "an older file's secret only fills the box";
    EXPECT_EQ(r.typ_banky, 5);
    r.jmeno_organizace = QStringLiteral("Zemědělské družstvo Horní"); // 25 characters
    // Replaces the text just read, so the check below covers both: neither "abc" in the kept bytes
    // nor the new six digits may reach the file.
    r.wv_kod_tajny = QStringLiteral("123456");
    r.kb_pobocka = QStringLiteral("12");
    r.wv_soubor = QStringLiteral("/srv/banka");
    ASSERT_TRUE(Zapis_ridici_soubor_pro_knihu_faktur(faktury(), r).ok());
    const QByteArray b = zt::readFile(cesta(QStringLiteral("rid_kni.idx")));
    ASSERT_EQ(b.size(), 590);
    // This is the length byte of the organisation's name: 20 of its 25 characters fit.
    EXPECT_EQ(b.at(97), 20);
    EXPECT_EQ(b.mid(213, 42), puvodni.mid(213, 42));
    // The field is one length byte and six characters, and all seven have to be zero, not only the
    // length.
    EXPECT_EQ(b.mid(551, 7), QByteArray(7, '\0'));
    EXPECT_EQ(b.mid(139, 3), QByteArray("\2" "12"));
    // The next field starts right after those seven bytes, at 551 + 7 = 558; "/srv/banka" has 10
    // characters.
    EXPECT_EQ(b.at(558), 10);
    const RidKni zpet = cti_ridici_soubor_pro_knihu_faktur(faktury()).value();
    // The cut falls after the second word's blank, and that trailing blank is kept on reading.
    EXPECT_EQ(zpet.jmeno_organizace, QStringLiteral("Zemědělské družstvo "));
    EXPECT_EQ(zpet.wv_soubor, QStringLiteral("/srv/banka"));
    EXPECT_TRUE(zpet.wv_kod_tajny.isEmpty());
}

// The fixed cells of the posting template: customers account, VAT account and the three rates.
TEST(PredpisUctovani, FixedCellsTakeTheLedgerAccountsAndRates)
{
    RidFaZ z = RidFaZ::vychozi();
    uprav_predpis_uctovani(z, ucetni(311, 343), {21, 12, 0});
    const QByteArray b = z.doZaznamu().bytes();
    // With 32 bytes to a row and 4 to a cell, row 2, column 5 is at 473 + 32 + 16 = 521 and its
    // rate at 525; rows 3 and 4 follow 32 and 64 bytes later.
    const struct {
        int offset;
        QByteArray bytes;
    } bunky[] = {{473, bajty({3, '3', '1', '1'})}, {521, bajty({3, '3', '4', '3'})}, {553, bajty({3, '3', '4', '3'})},
                 {585, bajty({3, '3', '4', '3'})}, {525, bajty({2, '2', '1'})},      {557, bajty({2, '1', '2'})},
                 {589, bajty({1, '0'})}};
    for (const auto &c : bunky) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(b.mid(c.offset, c.bytes.size()), c.bytes);
    }
}

// Rows 4 and 5 move down once when the VAT account of row 4 is not the ledger's; never again after.
TEST(PredpisUctovani, OlderTemplateShiftsOnceWhenTheVatAccountChanges)
{
    RidFaZ z = RidFaZ::vychozi();
    // This first call puts 343 into column 5 of row 4. The second call, with the same account,
    // therefore finds a match and leaves the rows filled in below where they are.
    uprav_predpis_uctovani(z, ucetni(311, 343), {21, 12, 0});
    z.predpis(4, 1) = QStringLiteral("604");
    z.predpis(5, 1) = QStringLiteral("504");
    z.predpis(6, 1) = QStringLiteral("601");
    uprav_predpis_uctovani(z, ucetni(311, 343), {21, 12, 0});
    EXPECT_EQ(z.predpis(4, 1), QStringLiteral("604")) << "343 in row 4 is the ledger's VAT account: no shift";

    // Row 4 holds 343 and the ledger now has 344, so row 5 goes to 6, row 4 to 5, and the 601 of
    // the old row 6 is lost.
    uprav_predpis_uctovani(z, ucetni(311, 344), {21, 12, 0});
    EXPECT_EQ(z.predpis(4, 1), QString());
    EXPECT_EQ(z.predpis(5, 1), QStringLiteral("604"));
    // The row moved with all its cells, so the old VAT account travels along; only rows 2 to 4
    // take the new one.
    EXPECT_EQ(z.predpis(5, 5), QStringLiteral("343"));
    EXPECT_EQ(z.predpis(6, 1), QStringLiteral("504"));
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(z.predpis(r, 5), QStringLiteral("344"));

    // The call before left 344 in row 4, so the same ledger no longer triggers a shift and
    // repeated reading is harmless to the rows.
    uprav_predpis_uctovani(z, ucetni(311, 344), {21, 12, 0});
    EXPECT_EQ(z.predpis(5, 1), QStringLiteral("604"));
    EXPECT_EQ(z.predpis(6, 1), QStringLiteral("504"));
}

TEST(PredpisUctovani, RateTextIsTheShortestDecimalCutToThree)
{
    // The comma counts as one of the three characters: 10.5 is "10,5" and becomes "10,", while
    // 5.25 is "5,25" and becomes "5,2".
    const struct {
        double sazba;
        const char *text;
    } cases[] = {{21, "21"}, {0, "0"}, {10.5, "10,"}, {5.25, "5,2"}, {100, "100"}, {15, "15"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sazba);
        EXPECT_EQ(sazba_do_predpisu(c.sazba), QString::fromUtf8(c.text));
    }
}

TEST_F(RidiciSoubory, LedgerPlaceAndItsLine)
{
    const QString druhy = tree.home() + QStringLiteral("/server/ZorvatData");
    // Maps drive D to a second data root, so the two drives lead to different ledger folders.
    framework::zapis_ini_text(tree.zorvatIni(), QStringLiteral("Jednotky"), QStringLiteral("D"), druhy);
    const QString ucet = tree.agenda(QStringLiteral("Ucet"));
    EXPECT_EQ(dir_ucetnictvi(QStringLiteral("C"), tree.company()), ucet);
    // The lower-case letter has to find the entry written as D, and the line shown to the user
    // below has it in upper case.
    const QString naD = dir_ucetnictvi(QStringLiteral("d"), tree.company());
    EXPECT_EQ(naD, druhy + QStringLiteral("/FIRMA24/Ucet"));
    EXPECT_EQ(popis_pocitace(QStringLiteral("d"), ucet, naD), QStringLiteral("Účetnictví na disku D:"));
    EXPECT_EQ(popis_pocitace(QStringLiteral("C"), ucet, ucet), QStringLiteral("Účetnictví se vede na tomto počítači "));
    // An unmapped letter is the local data root.
    EXPECT_EQ(popis_pocitace(QStringLiteral("E"), ucet, dir_ucetnictvi(QStringLiteral("E"), tree.company())),
              QStringLiteral("Účetnictví se vede na tomto počítači "));
}

} // namespace
