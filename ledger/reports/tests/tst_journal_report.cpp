/*
 * Checks how sestav_dotaz picks, orders and describes the accounting journal, on seven entries
 * that SetUp writes before each test of the fixture. The tests compare document numbers, which are
 * unique here, so one list proves both the selection and the order. The filter takes its fields as
 * texts, and its last number picks the order. The default months are checked without a database.
 */
#include "ledger/reports/journal_report.h"

#include "ledger/books/tests/denik.h"

#include <gtest/gtest.h>

using namespace ledger::reports;

namespace {

void radek(books_test::Denik &d, int rok, int mesic, int davka, int doklad, int su, int den = 15)
{
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = rok;
    z.Mesic_zuctovani = mesic;
    z.Davka = davka;
    z.Doklad = doklad;
    z.Su = su;
    // Month 0 has no calendar date, so its entries are dated in January.
    z.Datum_Zuctovani = QDate(rok, std::max(1, mesic), den);
    z.Kcs_MD = 10;
    ledger::pripoj(d.db(), z);
}

std::vector<int> doklady(const UcetniDenik &u)
{
    std::vector<int> v;
    for (const db::Record &r : u.radky)
        v.push_back(r.value(QStringLiteral("Doklad")).toInt());
    return v;
}

class UcetniDenikTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        radek(d, 2024, 0, 0, 1, 211);
        radek(d, 2023, 11, 9, 2, 311);
        // Batch 5 holds documents 30, 29 and, in April, 40. Days and accounts differ so that each
        // of the four orders gives another list.
        radek(d, 2024, 3, 5, 30, 501, 20);
        radek(d, 2024, 3, 4, 31, 211, 10);
        radek(d, 2024, 3, 5, 29, 221, 5);
        radek(d, 2024, 3, 6, 32, 211);
        radek(d, 2024, 4, 5, 40, 211);
    }
    books_test::Denik d;
};

TEST_F(UcetniDenikTest, MonthsBatchesAndDescription)
{
    FiltrDeniku f{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("5"), {}, {}, 0};
    auto u = sestav_dotaz(d.db(), 2024, f);
    ASSERT_TRUE(u.ok()) << u.error().toStdString();
    EXPECT_EQ(u.value().popis, QStringLiteral("Měsíc 3-3  dávka>=5   dávka<=5"));
    EXPECT_EQ(doklady(u.value()), (std::vector<int>{30, 29}));

    f.davkaOd.clear();
    f.davkaDo.clear();
    f.dokladOd = QStringLiteral("30");
    f.mesicDo = QStringLiteral("4");
    u = sestav_dotaz(d.db(), 2024, f);
    EXPECT_EQ(u.value().popis, QStringLiteral("Měsíc 3-4   doklad>=30"));
    // Batches order the rows across months: April's document 40 in batch 5 precedes March's 32 in
    // batch 6.
    EXPECT_EQ(doklady(u.value()), (std::vector<int>{31, 30, 40, 32}));
}

TEST_F(UcetniDenikTest, MonthZeroIsTheOpeningStateWhateverTheLastMonth)
{
    // The last month 12 has no effect: documents 29 to 40 stay out, while the entry of November
    // 2023 belongs to the opening state.
    const FiltrDeniku f{QStringLiteral("0"), QStringLiteral("12"), {}, {}, {}, {}, 1};
    const auto u = sestav_dotaz(d.db(), 2024, f);
    EXPECT_EQ(u.value().popis, QStringLiteral("Stav k 1.1.2024"));
    EXPECT_EQ(doklady(u.value()), (std::vector<int>{1, 2}));
}

TEST_F(UcetniDenikTest, FourOrders)
{
    // By index: batch, document, date, account. Under 3, account 211 gives 31 and 32, then 221
    // gives 29 and 501 gives 30.
    const std::vector<int> ocekavano[] = {{31, 30, 29, 32}, {29, 30, 31, 32}, {29, 31, 32, 30}, {31, 32, 29, 30}};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        const FiltrDeniku f{QStringLiteral("3"), QStringLiteral("3"), {}, {}, {}, {}, t};
        EXPECT_EQ(doklady(sestav_dotaz(d.db(), 2024, f).value()), ocekavano[t]);
    }
    const auto u = sestav_dotaz(d.db(), 2024, {QStringLiteral("3"), QStringLiteral("3"), {}, {}, {}, {}, 3}).value();
    // The same row, document 31, gets its group caption from the order passed in, not from the one
    // it was sorted by.
    EXPECT_EQ(skupinaRadku(u.radky[0], 3), QStringLiteral("Účet 211/000"));
    EXPECT_EQ(skupinaRadku(u.radky[0], 0), QStringLiteral("Dávka 4"));
    EXPECT_EQ(skupinaRadku(u.radky[0], 2), QStringLiteral("Datum 10.3.2024"));
}

TEST_F(UcetniDenikTest, FieldWithoutWholeNumberStops)
{
    const FiltrDeniku f{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("x5"), {}, {}, {}, 0};
    const auto u = sestav_dotaz(d.db(), 2024, f);
    ASSERT_FALSE(u.ok());
    EXPECT_EQ(u.error(), QStringLiteral("'x5' není platné celé číslo."));
}

TEST(UcetniDenikVychozi, CurrentMonthInTheCurrentYearElseTheWholeYear)
{
    EXPECT_EQ(vychoziMesice(2024, QDate(2024, 4, 10)), std::make_pair(4, 4));
    EXPECT_EQ(vychoziMesice(2023, QDate(2024, 4, 10)), std::make_pair(1, 12));
}

} // namespace
