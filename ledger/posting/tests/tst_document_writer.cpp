/*
 * Posts whole documents through ZapisDokladu into the journal of a test folder and reads the rows
 * back, to check how grid lines and invoices become debit and credit rows. The writer refuses a
 * closed month, puts the VAT panel data on the first row, and reports a failure as an error text
 * with no row of the document left behind. pomoc::UcetniSlozka holds the database and the control
 * record, and a change to that record counts for the next document. Free batch numbers and journal
 * lookups are tested beside it.
 */
#include "ledger/posting/document_writer.h"
#include "ledger/posting/journal_lookups.h"
#include "platform/io/clock.h"
#include "pomoc.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ledger;

namespace {

const std::array<double, 3> kSazby{21, 12, 0};

// The search starts at the smallest used number, not at 1: {5, 6} gives 7 and {2, 3} gives 4,
// while {1, 3} fills the gap with 2. An empty list gives 1.
TEST(Davka, FirstMissingAfterTheSmallestUsed)
{
    const struct {
        std::vector<int> pouzite;
        int davka;
    } pripady[] = {{{1, 2, 3}, 4}, {{1, 3}, 2}, {{5, 6}, 7}, {{}, 1}, {{2, 3}, 4}, {{7}, 8}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.pouzite.size());
        EXPECT_EQ(volna_davka(p.pouzite), p.davka);
    }
}

TEST(Davka, OnlyTheMonthAndYearCount)
{
    pomoc::UcetniSlozka u;
    EXPECT_EQ(Zjisti_volnou_davku(u.db(), 3, 2024), 1);
    u.pridej(3, 2024, 1);
    u.pridej(3, 2024, 1);
    u.pridej(3, 2024, 3);
    u.pridej(4, 2024, 2);
    u.pridej(3, 2023, 2);
    // March 2024 uses 1 (twice) and 3, so 2 is free, although April 2024 and March 2023 both have
    // a batch 2. April has 2 alone and continues with 3.
    EXPECT_EQ(Zjisti_volnou_davku(u.db(), 3, 2024), 2);
    EXPECT_EQ(Zjisti_volnou_davku(u.db(), 4, 2024), 3);
}

class Zapis : public ::testing::Test {
protected:
    // The clock is shared by the whole program, so it is fixed for a test and reset afterwards.
    // Fixing it lets the write time of a row be compared exactly.
    void SetUp() override { io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(10, 0))); }
    void TearDown() override { io::Clock::reset(); }
    pomoc::UcetniSlozka u;
    // zapis is built from the database and path of u, so u must be declared first; it is then also
    // destroyed last.
    ZapisDokladu zapis{u.db(), u.cesta(), kSazby};
};

TEST_F(Zapis, GeneralLinesBecomeDebitAndCreditRows)
{
    Doklad d = pomoc::doklad();
    pomoc::radek(d.radky, 1, {"100,5", "501", "", "", "7", "211", "", "", "", "Nákup"});
    pomoc::radek(d.radky, 2, {"40", "518", "1", "2", "", "", "", "", "", "Jen MD"});
    pomoc::radek(d.radky, 3, {"", "501", "", "", "", "", "", "", "", "Kusy", "", "", "2,5"});
    pomoc::radek(d.radky, 4, {"", "501", "", "", "", "211", "", "", "", "Přeskočen"});
    pomoc::radek(d.radky, 5, {"10", "0", "", "", "", "211"});
    d.panel.dic = QStringLiteral("CZ12345678");
    const auto r = zapis.zapis_vseobecna_data_do_souboru(d);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    // The result is 0 for an empty journal and 1 in the failure test, where one row stood before:
    // the number of rows ahead of the document.
    EXPECT_EQ(*r, 0);
    const auto v = u.radky();
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0].Su, 501);
    EXPECT_EQ(v[0].Vykon, 7);
    EXPECT_DOUBLE_EQ(v[0].Kcs_MD, 100.5);
    EXPECT_DOUBLE_EQ(v[0].Kcs, 100.5);
    EXPECT_EQ(v[1].Su, 211);
    EXPECT_DOUBLE_EQ(v[1].Kcs_Dal, 100.5);
    EXPECT_EQ(v[1].Vykon, 0);
    EXPECT_EQ(v[2].Su, 518);
    EXPECT_EQ(v[2].St, 2);
    EXPECT_EQ(v[3].Text, QStringLiteral("Kusy"));
    EXPECT_DOUBLE_EQ(v[3].Kcs_MD, 0);
    EXPECT_DOUBLE_EQ(v[3].Nj1, 2.5);
    // A debit SU typed as 0 writes no debit row.
    EXPECT_EQ(v[4].Su, 211);
    for (const UcetniZaznam &z : v) {
        EXPECT_EQ(z.Puvod, QStringLiteral("ruční vstup"));
        EXPECT_EQ(z.Davka, 2);
        EXPECT_EQ(z.Doklad, 41);
        EXPECT_EQ(z.Mesic_zuctovani, 3);
        EXPECT_EQ(z.Rok_zuctovani, 2024);
        EXPECT_EQ(z.Dic, QStringLiteral("CZ12345678"));
        EXPECT_EQ(z.Datum_Zapisu, io::Clock::now());
    }
}

TEST_F(Zapis, VatDataGoOnTheFirstRowOnly)
{
    Doklad d = pomoc::doklad();
    pomoc::radek(d.radky, 1, {"1210", "311", "", "", "", "604", "", "", "", "Prodej", "2024001"});
    pomoc::radek(d.radky, 2, {"210", "604", "", "", "", "343", "21", "", "", "DPH", "2024001"});
    d.hlavicka.partner = QStringLiteral("17");
    d.hlavicka.adresa = {QStringLiteral("Odběratel s.r.o."), QStringLiteral("Dlouhá 1"), {}, {}};
    d.hlavicka.vystaveno = QDate(2024, 3, 15);
    d.hlavicka.splatno = QDate(2024, 3, 25);
    d.panel.kod[0] = QStringLiteral("1");
    d.panel.dan[0] = QStringLiteral("210,00");
    d.panel.zaklad[0] = QStringLiteral("1000,00");
    d.panel.doklad = QStringLiteral("2024001");
    d.panel.banka = QStringLiteral("123/0800");
    d.panel.dic = QStringLiteral("CZ87654321");
    d.panel.duzp = QDate(2024, 3, 14);
    d.panel.datumPD = QDate(2024, 3, 16);
    d.panel.sekce = sekceKh().at(5);
    d.panel.predmet = predmetyKh().at(0);
    d.panel.p44 = true;
    ASSERT_TRUE(zapis.zapis_vseobecna_data_do_souboru(d).ok());
    const auto v = u.radky();
    ASSERT_EQ(v.size(), 4u);
    const UcetniZaznam &a = v[0];
    // The DPH22 fields take index 0 of the panel, which is the 21 % rate here.
    EXPECT_EQ(a.DPH22_kod, 1);
    EXPECT_DOUBLE_EQ(a.DPH22_Kcs, 210);
    EXPECT_DOUBLE_EQ(a.DPH22_zaklad, 1000);
    EXPECT_EQ(a.KH_SEKCE, QStringLiteral("A.5."));
    EXPECT_TRUE(a.KH_44ZDPH);
    EXPECT_EQ(a.DPH_Doklad, QStringLiteral("2024001"));
    EXPECT_EQ(a.Banka, QStringLiteral("123/0800"));
    EXPECT_EQ(a.Datum_Zdanitelneho_plneni, QDate(2024, 3, 14));
    EXPECT_EQ(a.DATUM_PD, QDate(2024, 3, 16));
    // The customer row carries the partner and the invoice dates.
    EXPECT_EQ(a.Dod_odb, 17);
    EXPECT_EQ(a.A1, QStringLiteral("Odběratel s.r.o."));
    EXPECT_DOUBLE_EQ(a.Cfa, 2024001);
    EXPECT_EQ(a.Datum_splatnosti, QDate(2024, 3, 25));
    for (size_t i = 1; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(v[i].KH_SEKCE.isEmpty());
        EXPECT_EQ(v[i].DPH22_kod, 0);
        EXPECT_FALSE(v[i].KH_44ZDPH);
        EXPECT_TRUE(v[i].DPH_Doklad.isEmpty());
        EXPECT_EQ(v[i].Dic, QStringLiteral("CZ87654321"));
    }
    // Revenue row: no invoice number, no partner; VAT row: invoice number.
    EXPECT_DOUBLE_EQ(v[1].Cfa, 0);
    EXPECT_EQ(v[1].Dod_odb, 0);
    EXPECT_FALSE(v[1].Datum_splatnosti.isValid());
    EXPECT_DOUBLE_EQ(v[3].Cfa, 2024001);
    EXPECT_EQ(v[3].Au, 21);
}

TEST_F(Zapis, CashRowTakesTheInvoiceNumberOnlyBesideTheVatAccount)
{
    // The 343 line comes second yet changes the first row, so the writer must know the whole
    // document before it writes that row. A new folder per pass makes at(0) the first row of that
    // pass.
    for (bool sDph : {false, true}) {
        SCOPED_TRACE(sDph);
        pomoc::UcetniSlozka slozka;
        ZapisDokladu z(slozka.db(), slozka.cesta(), kSazby);
        Doklad d = pomoc::doklad();
        pomoc::radek(d.radky, 1, {"100", "211", "", "", "", "602", "", "", "", "", "55"});
        if (sDph)
            pomoc::radek(d.radky, 2, {"21", "211", "", "", "", "343", "21", "", "", "", "55"});
        ASSERT_TRUE(z.zapis_vseobecna_data_do_souboru(d).ok());
        EXPECT_DOUBLE_EQ(slozka.radky().at(0).Cfa, sDph ? 55 : 0);
    }
}

TEST_F(Zapis, ClosedMonthWritesNothing)
{
    // The month is closed after the writer was built and is refused all the same. The same writer
    // then posts to the open month 4.
    u.uzavri(3);
    Doklad d = pomoc::doklad(3);
    pomoc::radek(d.radky, 1, {"100", "501", "", "", "", "211"});
    const auto r = zapis.zapis_vseobecna_data_do_souboru(d);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("POZOR: tento měsíc je již uzavřený - nelze zapsat !!!"));
    EXPECT_TRUE(u.radky().empty());
    d.hlavicka.mesic = 4;
    EXPECT_TRUE(zapis.zapis_vseobecna_data_do_souboru(d).ok());
}

// One writer posts many documents and keeps the parsed control record between them: a month
// closed by another program meanwhile, or changed account classes, still count for the next one.
TEST_F(Zapis, ControlRecordChangedBetweenDocumentsCountsForTheNext)
{
    Doklad d = pomoc::doklad(3);
    pomoc::radek(d.radky, 1, {"100", "501", "", "", "7", "211"});
    ASSERT_TRUE(zapis.zapis_vseobecna_data_do_souboru(d).ok());
    ASSERT_EQ(u.radky().size(), 2u);
    EXPECT_EQ(u.radky()[0].Vykon, 7); // 501 lies in the cost interval

    // With the cost interval set to 0, 501 is no longer a cost account, and the performance 7
    // typed on the line is not written. Reading the record and changing two fields keeps its other
    // settings.
    ledger::RidUcet rid = *ledger::cti_ridici_soubor(u.cesta());
    rid.naklady_od = 0;
    rid.naklady_do = 0;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(u.cesta(), rid).ok());
    ASSERT_TRUE(zapis.zapis_vseobecna_data_do_souboru(d).ok());
    ASSERT_EQ(u.radky().size(), 4u);
    EXPECT_EQ(u.radky()[2].Vykon, 0);

    u.uzavri(3);
    const auto r = zapis.zapis_vseobecna_data_do_souboru(d);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), hlaskaUzavrenoZapis());
    EXPECT_EQ(u.radky().size(), 4u);
}

// The amounts balance: 1000 for the supplier plus the deposit 200 equals tax 210 plus breakdown
// 990. Each caller gets its own copy to change.
Doklad prijataFaktura()
{
    Doklad d = pomoc::doklad();
    d.hlavicka.druh = DruhDokladu::Prijata;
    d.hlavicka.partner = QStringLiteral("5");
    d.hlavicka.adresa[0] = QStringLiteral("Dodavatel a.s.");
    d.hlavicka.vystaveno = QDate(2024, 3, 10);
    d.hlavicka.splatno = QDate(2024, 3, 20);
    Faktura &f = d.faktura;
    f.castka = QStringLiteral("1000");
    f.su = QStringLiteral("321");
    f.cislo = QStringLiteral("880012");
    f.dan[0] = QStringLiteral("210");
    pomoc::radek(f.zalohy, 1, {"200", "314", "", "", "770001"});
    pomoc::radek(f.rozpis, 1, {"990", "501", "", "", "4", "Materiál"});
    d.panel.kod[0] = QStringLiteral("40");
    d.panel.dan[0] = QStringLiteral("210");
    d.panel.zaklad[0] = QStringLiteral("1000,00");
    d.panel.doklad = QStringLiteral("880012");
    return d;
}

TEST_F(Zapis, ReceivedInvoiceWithDepositBalances)
{
    ASSERT_TRUE(zapis.zapis_fakturu_do_souboru(prijataFaktura()).ok());
    const auto v = u.radky();
    struct Ocekavano {
        int su, au;
        double md, dal;
        const char *text;
        double cfa;
    };
    // The supplier is credited 1200, the 1000 plus the settled deposit, with the text of the
    // breakdown line. The deposit gives a pair of rows, 321 on debit and 314 on credit. Debit 210
    // + 200 + 990 and credit 1200 + 200 both make 1400.
    const Ocekavano o[] = {
        {321, 0, 0, 1200, "Materiál", 880012},
        {343, 21, 210, 0, "DPH-fa č.880012", 880012},
        {321, 0, 200, 0, "zúčtovaná záloha", 880012},
        {314, 0, 0, 200, "zúčtovaná záloha", 0},
        {501, 0, 990, 0, "Materiál", 0},
    };
    ASSERT_EQ(v.size(), std::size(o));
    double md = 0, dal = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i].Su, o[i].su);
        EXPECT_EQ(v[i].Au, o[i].au);
        EXPECT_DOUBLE_EQ(v[i].Kcs_MD, o[i].md);
        EXPECT_DOUBLE_EQ(v[i].Kcs_Dal, o[i].dal);
        EXPECT_DOUBLE_EQ(v[i].Kcs, o[i].md + o[i].dal);
        EXPECT_EQ(v[i].Text, QString::fromUtf8(o[i].text));
        EXPECT_DOUBLE_EQ(v[i].Cfa, o[i].cfa);
        // The VAT code sits on the first row, not on the 343 row.
        EXPECT_EQ(v[i].DPH22_kod, i == 0 ? 40 : 0);
        md += v[i].Kcs_MD;
        dal += v[i].Kcs_Dal;
    }
    EXPECT_DOUBLE_EQ(md, 1400);
    EXPECT_DOUBLE_EQ(dal, 1400);
    EXPECT_EQ(v[0].Datum_splatnosti, QDate(2024, 3, 20));  // credit to the supplier
    EXPECT_FALSE(v[2].Datum_splatnosti.isValid());         // debit to the supplier
    EXPECT_EQ(v[4].Vykon, 4);
}

TEST_F(Zapis, FailureHalfWayLeavesNoRowOfTheDocument)
{
    u.pridej(3, 2024, 1, 501, 5, 0);
    // The hook runs while the rows are being written, so its exception comes in the middle of the
    // document. The writer turns it into an error result, and the seeded row alone remains.
    zapis.setPoRadku([](int n) {
        if (n == 1)
            throw db::Error(QStringLiteral("Zápis selhal."));
    });
    const auto r = zapis.zapis_fakturu_do_souboru(prijataFaktura());
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("Zápis selhal."));
    EXPECT_EQ(u.radky().size(), 1u);
    zapis.setPoRadku({});
    // After the failure the same writer is still usable: five new rows join the seeded one.
    const auto znovu = zapis.zapis_fakturu_do_souboru(prijataFaktura());
    ASSERT_TRUE(znovu.ok());
    EXPECT_EQ(*znovu, 1);
    EXPECT_EQ(u.radky().size(), 6u);
}

TEST_F(Zapis, RowsTakeTheJournalsFieldSizesAndRanges)
{
    Doklad d = pomoc::doklad();
    const QString dlouhy = QStringLiteral("Materiál na opravu střechy skladu č. 2");
    // The text is longer than the journal field and is cut to 30 characters. Trailing blanks are
    // dropped from both the text and the address.
    pomoc::radek(d.radky, 1, {"100", "501", "", "", "", "211", "", "", "", dlouhy});
    d.hlavicka.partner = QStringLiteral("17");
    d.hlavicka.adresa = {QStringLiteral("Dodavatel   "), {}, {}, {}};
    pomoc::radek(d.radky, 2, {"50", "321", "", "", "", "211", "", "", "", QStringLiteral("Záloha   ")});
    ASSERT_TRUE(zapis.zapis_vseobecna_data_do_souboru(d).ok());
    const auto v = u.radky();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].Text, dlouhy.left(30));
    EXPECT_EQ(v[2].Text, QStringLiteral("Záloha"));
    EXPECT_EQ(v[2].A1, QStringLiteral("Dodavatel"));

    // A centre beyond the journal's short field fails the whole document with a Czech message.
    Doklad mimo = pomoc::doklad(3, 42);
    pomoc::radek(mimo.radky, 1, {"10", "501", "", "40000", "", "211"});
    const auto r = zapis.zapis_vseobecna_data_do_souboru(mimo);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(QStringLiteral("St"))) << r.error().toStdString();
    EXPECT_EQ(u.radky().size(), 4u);
}

TEST_F(Zapis, IssuedInvoiceCreditsVatAtTheSecondReducedRate)
{
    Doklad d = pomoc::doklad();
    d.hlavicka.druh = DruhDokladu::Vydana;
    Faktura &f = d.faktura;
    f.castka = QStringLiteral("110");
    f.su = QStringLiteral("311");
    f.cislo = QStringLiteral("9");
    f.dan[2] = QStringLiteral("10");
    pomoc::radek(f.rozpis, 1, {"100", "604", "", "", "", "Zboží"});
    // These rates have 10 at index 2, and the tax row gets AU 10, so the analytic account follows
    // the writer's own rates. For an issued invoice the sides turn round: debit 110 against credit
    // 10 + 100.
    ZapisDokladu z(u.db(), u.cesta(), {21, 15, 10});
    ASSERT_TRUE(z.zapis_fakturu_do_souboru(d).ok());
    const auto v = u.radky();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].Su, 311);
    EXPECT_DOUBLE_EQ(v[0].Kcs_MD, 110);
    EXPECT_EQ(v[1].Su, 343);
    EXPECT_EQ(v[1].Au, 10);
    EXPECT_DOUBLE_EQ(v[1].Kcs_Dal, 10);
    EXPECT_DOUBLE_EQ(v[2].Kcs_Dal, 100);
}

TEST_F(Zapis, DepositWithoutAccountWritesNeitherRow)
{
    Doklad d = prijataFaktura();
    // The second deposit has an amount but no account. Its 50 must stay out of the supplier's
    // credit as well, which remains 1200; a single row or a credit of 1250 would break the
    // balance.
    d.faktura.zalohy(2, zl::Castka) = QStringLiteral("50");
    ASSERT_TRUE(zapis.zapis_fakturu_do_souboru(d).ok());
    double md = 0, dal = 0;
    for (const UcetniZaznam &z : u.radky()) {
        md += z.Kcs_MD;
        dal += z.Kcs_Dal;
    }
    EXPECT_DOUBLE_EQ(md, dal);
}

TEST(Denik, PreviousSumsAndPostingDates)
{
    pomoc::UcetniSlozka u;
    UcetniZaznam z;
    z.Mesic_zuctovani = 3;
    z.Rok_zuctovani = 2024;
    z.Doklad = 41;
    z.Kcs_MD = 100;
    z.Cfa = 880012;
    z.Datum_Zuctovani = QDate(2024, 3, 5);
    pripoj(u.db(), z);
    // The same record is appended again with the sides changed, so the document has 100 on debit
    // and 60 on credit in two rows.
    z.Kcs_MD = 0;
    z.Kcs_Dal = 60;
    pripoj(u.db(), z);
    const MinuleHodnoty m = Spocitej_minule_hodnoty(u.db(), 3, 2024, 41);
    EXPECT_DOUBLE_EQ(m.md, 100);
    EXPECT_DOUBLE_EQ(m.dal, 60);
    EXPECT_DOUBLE_EQ(Spocitej_minule_hodnoty(u.db(), 4, 2024, 41).md, 0);
    EXPECT_EQ(datum_zuctovani_dokladu(u.db(), 41), QStringLiteral("5.3.2024"));
    EXPECT_EQ(datum_zuctovani_dokladu(u.db(), 0), QString());
    // The invoice number is passed as text although the journal keeps it as a number. An unknown
    // invoice, like document 0, gives an empty string.
    EXPECT_EQ(datum_zuctovani_faktury(u.db(), QStringLiteral("880012")), QStringLiteral("5.3.2024"));
    EXPECT_EQ(datum_zuctovani_faktury(u.db(), QStringLiteral("1")), QString());
}

} // namespace
