/*
 * Checks the two halves of the document print's data: the texts of a row's cells, and which
 * journal rows belong to a document. The row tests write through the posting writer, take the
 * counters it reports and select by them, so they depend on the writer and the selection agreeing.
 * The clock is held at one moment for them and released afterwards.
 */
#include "ledger/vouchers/document_print_rows.h"

#include "ledger/posting/document_writer.h"
#include "platform/io/clock.h"

#include "../../posting/tests/pomoc.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// One record is used twice: first almost empty, to see the dots, then with codes filled in, to see
// the zero padding.
TEST(RadekTisku, EmptyCodesAndAmountsPrintAsDots)
{
    UcetniZaznam z;
    z.Pocitadlo = 17;
    z.Su = 211;
    z.Kcs_MD = 1000;
    z.Kcs_Dal = 0.0009;
    z.Text = QStringLiteral("Tržba");
    const RadekTiskuDokladu t = radek_tisku_dokladu(z);
    EXPECT_EQ(t.su, QStringLiteral("211"));
    EXPECT_EQ(t.au, QStringLiteral("..."));
    EXPECT_EQ(t.st, QStringLiteral(".."));
    EXPECT_EQ(t.vykon, QStringLiteral("..."));
    EXPECT_EQ(t.md, QStringLiteral("1000.00"));
    EXPECT_EQ(t.dal, QStringLiteral("...     ")) << "within 0.001 of 0";
    EXPECT_EQ(t.cfa, QStringLiteral("...     "));
    EXPECT_EQ(t.polozka, QStringLiteral("17"));

    z.Au = 1;
    z.St = 2;
    z.Vykon = 30;
    z.Cfa = 2024017;
    z.Kcs_MD = -12.5;
    const RadekTiskuDokladu u = radek_tisku_dokladu(z);
    // The three codes joined: 001 for 1, 02 for 2 and 030 for 30.
    EXPECT_EQ(u.au + u.st + u.vykon, QStringLiteral("00102030"));
    EXPECT_EQ(u.cfa, QStringLiteral("2024017"));
    // A negative amount is printed with its sign; closeness to zero is what gives dots.
    EXPECT_EQ(u.md, QStringLiteral("-12.50"));
}

// Unlike a cell, a zero sum is printed as 0.00.
TEST(RadekTisku, SumsAreRightAlignedInFifteen)
{
    EXPECT_EQ(soucet_dokladu(1210), QStringLiteral("        1210.00"));
    EXPECT_EQ(soucet_dokladu(0), QStringLiteral("           0.00"));
    EXPECT_EQ(soucet_dokladu(1234567.5).size(), 15);
}

class RadkyZapisu : public ::testing::Test {
protected:
    void SetUp() override { io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(10, 0))); }
    void TearDown() override { io::Clock::reset(); }
    pomoc::UcetniSlozka u;
};

// The print takes the counters the write returns: a row appended by another connection right after
// the write is not on the document, though its counter is above the journal's old highest.
TEST_F(RadkyZapisu, TheDocumentHoldsOnlyTheRowsItsWriteAppended)
{
    // This older row takes counter 1, so the write below starts at 2.
    u.pridej(3, 2024, 1, 501, 5, 0);
    Doklad d = pomoc::doklad();
    pomoc::radek(d.radky, 1, {"1000", "211", "", "", "", "602", "1", "1", "100", "Tržba"});
    pomoc::radek(d.radky, 2, {"40", "501", "", "", "", "", "", "", "", "Jen MD"});
    ZapisDokladu zapis(u.db(), u.cesta(), {21, 12, 0});
    const auto puvodni = zapis.zapis_vseobecna_data_do_souboru(d);
    ASSERT_TRUE(puvodni.ok()) << puvodni.error().toStdString();
    // The first line has both sides and makes two journal rows; the second has a debit side alone
    // and makes one.
    EXPECT_EQ(zapis.zapsanaPocitadla(), (QList<qint64>{2, 3, 4}));

    // A second connection to the same folder plays the other program; its row comes after counter
    // 4.
    db::Database druhe(u.cesta());
    UcetniZaznam cizi;
    cizi.Su = 999;
    cizi.Kcs_MD = 77;
    pripoj(druhe, cizi);

    const std::vector<UcetniZaznam> radky = radky_dokladu(u.db(), zapis.zapsanaPocitadla());
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[0].Su, 211);
    EXPECT_EQ(radky[1].Su, 602);
    EXPECT_EQ(radky[2].Su, 501);
    EXPECT_EQ(u.db().select(QStringLiteral("SELECT * FROM Uctovano WHERE Pocitadlo > :p"),
                            {{QStringLiteral(":p"), *puvodni}})
                  .size(),
              4u)
        << "the old selection would take the other program's row";
    // No counters, no rows.
    EXPECT_TRUE(radky_dokladu(u.db(), {}).empty());
}

// Counters of an earlier successful write must not survive a later failure, or a print would show
// the earlier document. Two failures are tried: a write into a closed month, and one that breaks
// off part way.
TEST_F(RadkyZapisu, AFailedWriteLeavesNoCounters)
{
    Doklad d = pomoc::doklad();
    pomoc::radek(d.radky, 1, {"10", "211", "", "", "", "602"});
    ZapisDokladu zapis(u.db(), u.cesta(), {21, 12, 0});
    ASSERT_TRUE(zapis.zapis_vseobecna_data_do_souboru(d).ok());
    EXPECT_EQ(zapis.zapsanaPocitadla().size(), 2);
    u.uzavri(3);
    EXPECT_FALSE(zapis.zapis_vseobecna_data_do_souboru(d).ok());
    EXPECT_TRUE(zapis.zapsanaPocitadla().isEmpty());
    u.db().exec(QStringLiteral("DELETE FROM Uctovano"));
    RidUcet r = *cti_ridici_soubor(u.cesta());
    r.uzavreno[3] = false;
    ASSERT_TRUE(zapis_ridici_soubor(u.cesta(), r).ok());
    zapis.setPoRadku([](int radek) {
        if (radek == 2)
            throw db::Error(QStringLiteral("Disk je plný."));
    });
    EXPECT_FALSE(zapis.zapis_vseobecna_data_do_souboru(d).ok());
    EXPECT_TRUE(zapis.zapsanaPocitadla().isEmpty()) << "the rolled-back rows are not the document's";
}

} // namespace
