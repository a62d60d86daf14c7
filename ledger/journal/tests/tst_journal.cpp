/*
 * Checks that journal rows survive storage unchanged and come back in index order. The fixture
 * creates an empty Uctovano table for each test. Rows go in through pripoj or through a cursor
 * filled by doKurzoru, and are read back by SQL or by walking the index.
 */
#include "ledger/journal/journal.h"

#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

namespace {

// A row with nearly all fields filled. Pocitadlo is left to the table, and DATUM_PD stays unset to
// show that an empty date returns empty.
ledger::UcetniZaznam fullRow()
{
    ledger::UcetniZaznam z;
    z.Mesic_zuctovani = 3;
    z.Rok_zuctovani = 2024;
    z.Davka = 7;
    z.Datum_Zuctovani = QDate(2024, 3, 15);
    z.Doklad = 240315;
    z.Su = 311;
    z.Au = 100;
    z.St = 12;
    z.Vykon = 450;
    z.Kcs_MD = 12100.25;
    z.Text = QStringLiteral("Faktura za služby");
    // Too large for a 32-bit integer, so a field that is too narrow would show here.
    z.Cfa = 202400012345.0;
    z.Kalk_jed = 12345678;
    z.Nj1 = 1.5;
    z.Nj2 = -2.25;
    z.Puvod = QStringLiteral("ruční vstup");
    z.Datum_Zapisu = QDateTime(QDate(2024, 3, 16), QTime(8, 30, 5));
    z.Datum_vystaveni = QDate(2024, 3, 1);
    z.Datum_splatnosti = QDate(2024, 3, 31);
    z.Dod_odb = 1001;
    z.A1 = QStringLiteral("Žlutá s.r.o.");
    z.A2 = QStringLiteral("Dlouhá 5");
    z.A3 = QStringLiteral("Brno");
    z.A4 = QStringLiteral("602 00");
    z.Kcs = 12100.25;
    z.Datum_Zdanitelneho_plneni = QDate(2024, 3, 1);
    z.DPH22_kod = 1;
    z.DPH22_Kcs = 2100.04;
    z.DPH22_zaklad = 10000.21;
    z.DPH5_kod = 2;
    z.DPH5_Kcs = 12;
    z.DPH5_zaklad = 100;
    z.DPH_Doklad = QStringLiteral("FV-2024-12345");
    z.Dic = QStringLiteral("CZ12345678");
    z.Banka = QStringLiteral("123456789/0800");
    z.DPH10_kod = 3;
    z.DPH10_kcs = 1;
    z.DPH10_zaklad = 10;
    z.KH_SEKCE = QStringLiteral("A.4.");
    z.KH_PREDMET = 11;
    z.KH_REZIM = 2;
    z.KH_POMER = true;
    z.KH_44ZDPH = true;
    z.Kontrola = 5;
    return z;
}

class Journal : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    // Declared after tree, so it opens in a folder that exists and is closed before that folder
    // goes away.
    db::Database database{tree.agenda(QStringLiteral("Ucet"))};
    void SetUp() override { ASSERT_TRUE(ledger::zaloz_ucetni_pripady(database)); }
};

TEST_F(Journal, EveryFieldComesBackAsWritten)
{
    const ledger::UcetniZaznam z = fullRow();
    // The row is passed as a constant and keeps no number; the new Pocitadlo is known only from
    // the returned value.
    const qint64 id = ledger::pripoj(database, z);
    ASSERT_GT(id, 0);

    const auto rows = database.select(QStringLiteral("SELECT * FROM Uctovano"));
    ASSERT_EQ(rows.size(), 1u);
    const ledger::UcetniZaznam back = ledger::UcetniZaznam::zeZaznamu(rows[0]);
    EXPECT_EQ(back.Pocitadlo, id);
    ledger::UcetniZaznam expected = z;
    expected.Pocitadlo = id;
    // hodnoty() gives the values of a row together, so one comparison covers them all.
    EXPECT_EQ(back.hodnoty(), expected.hodnoty());
    EXPECT_EQ(back.DATUM_PD, QDate()); // never given: stays empty, not a zero date
}

TEST_F(Journal, CursorRowsFollowWritingOrderWithinEqualKeys)
{
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = 2024;
    z.Mesic_zuctovani = 5;
    z.Davka = 2;
    // Batch 2 is written before batch 1, so the order checked below cannot come from writing order
    // alone.
    for (const char *text : {"druhá dávka 1", "druhá dávka 2"}) {
        z.Text = QString::fromUtf8(text);
        ledger::pripoj(database, z);
    }
    z.Davka = 1;
    z.Text = QStringLiteral("první dávka");
    ledger::pripoj(database, z);

    // The cursor path of the old writers appends the same values.
    db::Cursor c(database, QStringLiteral("Uctovano"), QStringLiteral("By_Tr1"));
    // append() opens a new row, doKurzoru fills it and post() stores it, in that order.
    c.append();
    z.Davka = 2;
    z.Text = QStringLiteral("druhá dávka 3");
    z.doKurzoru(c);
    c.post();

    QStringList order;
    for (c.first(); !c.eof(); c.next())
        order << c.value(QStringLiteral("Text")).toString();
    // Batch 1 comes first although it was written third. The three rows of batch 2 share a key and
    // keep their writing order, whichever path wrote them.
    EXPECT_EQ(order, (QStringList{"první dávka", "druhá dávka 1", "druhá dávka 2", "druhá dávka 3"}));
}

TEST_F(Journal, ExistingJournalIsNotRecreated)
{
    ledger::pripoj(database, fullRow());
    EXPECT_FALSE(ledger::zaloz_ucetni_pripady(database));
    // The name has another case and an extension, and still means the same table. One row shows
    // that the second call did not empty it.
    EXPECT_EQ(database.rowCount(QStringLiteral("uctovano.db")), 1);
}

} // namespace
