/*
 * Checks how small leftover balances in the subledger are written off. Nacti_polozky adds up the
 * rows of each invoice and offers those within a maximum as candidates; zauctuj_dorovnani posts a
 * clearing row for each candidate and one row for their total on a cost or revenue account, under
 * a common batch number. The tests build a journal and control record with Ucet and read the
 * posted rows back. The typed entry is judged separately by kontrola_zadani, yet a closed month is
 * refused again when posting.
 */
#include "ledger/saldokonto/writeoff.h"

#include "ledger/journal/control.h"
#include "ledger/saldokonto/subledger_query.h"
#include "saldo_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <stdexcept>

using namespace ledger;
using namespace ledger::saldokonto;

namespace {

// The ranges decide on which side the total is posted: 548 falls among the costs and 648 among the
// revenues.
RidUcet ridNaklady()
{
    RidUcet r = saldo_test::rid();
    r.naklady_od = 500;
    r.naklady_do = 599;
    r.vynosy_od = 600;
    r.vynosy_do = 699;
    return r;
}

// The defaults form a complete and valid entry, so a test spoils only the field it is about.
// Amounts, month and accounts are text, as they would be typed.
ZadaniDorovnani zadani(const QString &maximum = QStringLiteral("1"), const QString &ucet = QStringLiteral("548"))
{
    ZadaniDorovnani z;
    z.maximum = maximum;
    z.mesic = QStringLiteral("4");
    z.uctovatSu = ucet;
    z.vykon = QStringLiteral("1");
    z.doklad = QStringLiteral("4001");
    z.zuctovano = QDate(2024, 4, 30);
    return z;
}

// A Ucet folder with the control record and the journal.
class Ucet {
public:
    // Posting is given only the folder, not the record, so closed months and account ranges have
    // to be written there first. The journal must exist before rows can be appended.
    explicit Ucet(const RidUcet &rid = ridNaklady()) : m_db(m_dir.path())
    {
        zapis_ridici_soubor(m_dir.path(), rid);
        zaloz_ucetni_pripady(m_db);
    }
    QString slozka() const { return m_dir.path(); }
    db::Database &db() { return m_db; }
    // Sorted by Pocitadlo, the rows come back in the order they were posted, which lets the tests
    // address them by position.
    std::vector<UcetniZaznam> radky()
    {
        return uctovano().select(m_db, QStringLiteral("SELECT * FROM Uctovano ORDER BY Pocitadlo"));
    }

private:
    // Declared before the database so that the folder exists when it is opened and is removed only
    // after it is closed.
    QTemporaryDir m_dir;
    db::Database m_db;
};

// A customer invoice with 0.40 left to pay, a supplier invoice with 0.40 left on the credit side.
std::vector<UcetniZaznam> radkyPrikladu()
{
    return {saldo_test::radek(311, 100.40, 0, 1, 1), saldo_test::radek(311, 0, 100, 1, 1),
            saldo_test::radek(321, 100, 0, 2, 2), saldo_test::radek(321, 0, 100.40, 2, 2)};
}

std::vector<KandidatDorovnani> kandidatiPrikladu()
{
    // -1 stands for any SU and any AU; the maximum of 1 lets both balances of 0.40 through.
    return Nacti_polozky(radkyPrikladu(), -1, -1, 1);
}

} // namespace

TEST(Dorovnani, SupplierAndCustomerDifferencesCloseOnCostAccount)
{
    Ucet u;
    for (const UcetniZaznam &z : radkyPrikladu())
        pripoj(u.db(), z);
    const std::vector<KandidatDorovnani> k = Nacti_polozky(nacti_saldokonto(u.db(), ridNaklady()), -1, -1, 1);
    const io::Result<VysledekDorovnani> v = zauctuj_dorovnani(u.db(), u.slozka(), k, zadani(), 2024);
    ASSERT_TRUE(v) << v.error().toStdString();
    std::vector<UcetniZaznam> r = u.radky();
    ASSERT_EQ(r.size(), 7u);
    // Drops the four original rows, leaving the two clearing rows and the row for the total.
    r.erase(r.begin(), r.begin() + 4);
    EXPECT_EQ(r[0].Su, 311);
    EXPECT_DOUBLE_EQ(r[0].Kcs_Dal, 0.40);
    EXPECT_DOUBLE_EQ(r[0].Kcs, 0.40);
    EXPECT_DOUBLE_EQ(r[0].Kcs_MD, 0);
    EXPECT_EQ(r[1].Su, 321);
    EXPECT_DOUBLE_EQ(r[1].Kcs_MD, 0.40);
    EXPECT_DOUBLE_EQ(r[1].Kcs_Dal, 0);
    EXPECT_EQ(r[2].Su, 548);
    // The customer's missing 0.40 and the supplier's 0.40 cancel out, so the cost account gets a
    // row with zero on both sides. It is posted all the same and counts among the three items in
    // the message.
    EXPECT_DOUBLE_EQ(r[2].Kcs_MD, 0);
    EXPECT_DOUBLE_EQ(r[2].Kcs_Dal, 0);
    EXPECT_EQ(r[2].Vykon, 1);
    EXPECT_EQ(r[2].Cfa, 0);
    for (const UcetniZaznam &z : r) {
        EXPECT_EQ(z.Davka, 1); // April had no rows
        EXPECT_EQ(z.Mesic_zuctovani, 4);
        EXPECT_EQ(z.Rok_zuctovani, 2024);
        EXPECT_EQ(z.Doklad, 4001);
        EXPECT_EQ(z.Datum_Zuctovani, QDate(2024, 4, 30));
        EXPECT_EQ(z.Puvod, QStringLiteral("dorovnání saldokonta"));
        EXPECT_EQ(z.Text, QStringLiteral("dorovnání saldokonta"));
    }
    EXPECT_EQ(r[0].Cfa, 1);
    EXPECT_EQ(r[1].Dod_odb, 2);
    EXPECT_EQ(zprava_dorovnani(*v), QStringLiteral("Převedených položek 3\nKontrolní čísla: \nMD:            0.40\n"
                                                   "DAL:            0.40\n"));

    // After the write-off the query finds nothing left to clear.
    EXPECT_TRUE(Nacti_polozky(nacti_saldokonto(u.db(), ridNaklady()), -1, -1, 1).empty());
}

// The credit of 0.70 on 311 is balanced by -0.70 on the credit side of 648 rather than by a debit,
// so both control totals come to zero. The candidate comes from a row that was not put into the
// journal, hence only two rows there.
TEST(Dorovnani, RevenueAccountTakesTheCreditSide)
{
    Ucet u;
    const std::vector<KandidatDorovnani> k = Nacti_polozky({saldo_test::radek(311, 0.70, 0, 1)}, -1, -1, 1);
    const io::Result<VysledekDorovnani> v = zauctuj_dorovnani(u.db(), u.slozka(), k, zadani(QStringLiteral("1"), QStringLiteral("648")), 2024);
    ASSERT_TRUE(v);
    const std::vector<UcetniZaznam> r = u.radky();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0].Kcs_Dal, 0.70);
    EXPECT_EQ(r[1].Su, 648);
    EXPECT_DOUBLE_EQ(r[1].Kcs_Dal, -0.70);
    EXPECT_DOUBLE_EQ(r[1].Kcs, -0.70);
    EXPECT_DOUBLE_EQ(v->md, 0);
    EXPECT_DOUBLE_EQ(v->dal, 0);
}

TEST(Dorovnani, BatchIsOneAboveTheMonthsHighestSubledgerRow)
{
    Ucet u;
    // The rows that must not count carry batches 9, 7 and 8, all above the valid 3, so including
    // any of them would give 10, 8 or 9 instead of 4.
    auto pridej = [&](int su, int mesic, int rok, int davka) {
        UcetniZaznam z = saldo_test::radek(su, 1, 0, 99, 1, mesic);
        z.Rok_zuctovani = rok;
        z.Davka = davka;
        pripoj(u.db(), z);
    };
    pridej(311, 4, 2024, 3);
    pridej(0, 4, 2024, 9);    // rows without an account do not count
    pridej(311, 5, 2024, 7);  // nor do other months
    pridej(311, 4, 2023, 8);  // or other years
    const io::Result<VysledekDorovnani> v = zauctuj_dorovnani(u.db(), u.slozka(), kandidatiPrikladu(), zadani(), 2024);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->davka, 4);
    EXPECT_EQ(u.radky().back().Davka, 4);
}

TEST(Dorovnani, FailureAfterFirstRowLeavesNoRowOfTheBatch)
{
    Ucet u;
    // Throwing at 1 breaks the posting off with the batch incomplete. The exception has to reach
    // the caller and the journal has to stay empty, because a clearing row without its counterpart
    // would leave the books unbalanced.
    EXPECT_THROW(zauctuj_dorovnani(u.db(), u.slozka(), kandidatiPrikladu(), zadani(), 2024,
                                   [](int n) {
                                       if (n == 1)
                                           throw std::runtime_error("injected");
                                   }),
                 std::runtime_error);
    EXPECT_TRUE(u.radky().empty());
}

TEST(Dorovnani, MonthClosedMeanwhileIsRefusedInsideThePosting)
{
    RidUcet rid = ridNaklady();
    // uzavreno is indexed by the month number itself, so 4 is April. It must be set before Ucet is
    // built, since the constructor writes the record out.
    rid.uzavreno[4] = true;
    Ucet u(rid);
    const io::Result<VysledekDorovnani> v = zauctuj_dorovnani(u.db(), u.slozka(), kandidatiPrikladu(), zadani(), 2024);
    ASSERT_FALSE(v);
    EXPECT_EQ(v.error(), QStringLiteral("POZOR: měsíc 4 je již uzavřený !!!"));
    EXPECT_TRUE(u.radky().empty());
}

TEST(Dorovnani, SelectionByMaximumAndAccount)
{
    // Invoice 1..5 of 311 (AU 1 for invoice 4), invoice 6 of 321; the last one ends the query.
    std::vector<UcetniZaznam> dotaz = {
        saldo_test::radek(311, 1, 0, 1),     saldo_test::radek(311, 0.001, 0, 2), saldo_test::radek(311, 0.50, 0, 3),
        saldo_test::radek(311, 0, 0.30, 4),  saldo_test::radek(311, 5, 0, 5),     saldo_test::radek(321, 0, 0.20, 6),
    };
    // Gives invoice 4 its own AU, so the case 311/1 finds only that one.
    dotaz[3].Au = 1;
    // Size counts, not sign: invoices 4 and 6 have their 0.30 and 0.20 on the credit side and are
    // still taken. A balance of 0.001 is regarded as settled, and a maximum of 0 selects nothing.
    const struct {
        int su, au;
        double maximum;
        std::vector<qint64> faktury;
    } pripady[] = {
        {-1, -1, 1, {1, 3, 4, 6}}, // equal to the maximum is taken, 0.001 and 5.00 are not
        {-1, -1, 0, {}},
        {311, -1, 1, {1, 3, 4}},   // every AU of 311
        {311, 1, 1, {4}},
        {321, -1, 0.2, {6}},       // the last invoice is judged like the others
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.su << "/" << p.au << " max " << p.maximum);
        std::vector<qint64> faktury;
        for (const KandidatDorovnani &k : Nacti_polozky(dotaz, p.su, p.au, p.maximum))
            faktury.push_back(k.Cfa);
        EXPECT_EQ(faktury, p.faktury);
    }
}

// 10.004 - 9.5 = 0.504 is rounded to 0.50, so no fraction of a heller gets posted. The address
// comes from the invoice's last row and is cut to 30 characters.
TEST(Dorovnani, CandidateCarriesRoundedBalanceAndLastAddress)
{
    UcetniZaznam a = saldo_test::radek(311, 10.004, 0, 7, 3);
    a.A1 = QStringLiteral("Stará adresa");
    UcetniZaznam b = saldo_test::radek(311, 0, 9.5, 7, 3);
    b.A1 = QStringLiteral("Nová adresa, která je delší než třicet znaků");
    const std::vector<KandidatDorovnani> k = Nacti_polozky({a, b}, -1, -1, 1);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_DOUBLE_EQ(k[0].saldo, 0.50);
    EXPECT_EQ(k[0].A1, QStringLiteral("Nová adresa, která je delší ne"));
    EXPECT_EQ(k[0].Dod_odb, 3);
}

// The check gathers its messages instead of stopping at the first, and their order is part of the
// expectation. An empty field yields only its "not entered" message, not a second one about an
// invalid value.
TEST(Dorovnani, EntryCheckListsReasonsInOrder)
{
    RidUcet rid = ridNaklady();
    // The values are from-to pairs: 800-809 is the second cost interval and 810-819 the second
    // revenue interval. Account 815 is therefore accepted, and the closed month is the only
    // complaint in that case.
    rid.intervaly2 = {800, 809, 810, 819};
    rid.uzavreno[3] = true;
    ZadaniDorovnani prazdne;
    ZadaniDorovnani auBezSu = zadani();
    auBezSu.au = QStringLiteral("1");
    auBezSu.mesic = QStringLiteral("13");
    auBezSu.uctovatSu = QStringLiteral("311");
    ZadaniDorovnani uzavreny = zadani();
    uzavreny.mesic = QStringLiteral("3");
    uzavreny.uctovatSu = QStringLiteral("815");
    const struct {
        const char *nazev;
        ZadaniDorovnani z;
        QStringList chyby;
    } pripady[] = {
        {"empty", prazdne,
         {QStringLiteral("Nezadali jste diferenci."), QStringLiteral("Nezadali jste měsíc zúčtování."),
          QStringLiteral("Nezadali jste účet pro dorovnání."), QStringLiteral("Nezadali jste výkon."),
          QStringLiteral("Nezadali jste číslo dokladu.")}},
        {"AU without SU", auBezSu,
         {QStringLiteral("Je-li zadán u saldokonta AÚ, musí být též zadán SÚ."),
          QStringLiteral("Takový měsíc neexistuje !!!"),
          QStringLiteral("Účet pro dorovnání musí být účet nákladů nebo výnosů.")}},
        {"closed month, second revenue interval", uzavreny, {QStringLiteral("POZOR: měsíc 3 je již uzavřený !!!")}},
        {"complete", zadani(), {}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(kontrola_zadani(p.z, rid), p.chyby);
    }
}
