/*
 * Checks the due-date recapitulation piece by piece: the column an amount falls into, the rows
 * that gather amounts by account, the due date chosen for an invoice of several rows, and the text
 * for days overdue. The tests call the code directly with literal dates and need no database.
 * Where a test loops over a table of cases, SCOPED_TRACE names the one that fails.
 */
#include "ledger/saldokonto/due_recap.h"
#include "saldo_fixture.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace ledger::saldokonto;

TEST(Rekapitulace, ColumnByMonthsOverdue)
{
    // Calendar months count, not days: for July, 31 July is column 3 and 1 August column 2.
    // December 2023 seen from January 2024 is one month late, column 4, so the year must enter the
    // difference. Three to five months share column 6.
    const struct {
        QDate splatnost;
        int m, y, sloupec;
    } pripady[] = {
        {QDate(2024, 7, 31), 7, 2024, 3},  {QDate(2024, 8, 1), 7, 2024, 2},  {QDate(), 7, 2024, 2},
        {QDate(2023, 12, 5), 1, 2024, 4},  {QDate(2025, 1, 1), 12, 2024, 2}, {QDate(2024, 5, 1), 7, 2024, 5},
        {QDate(2024, 4, 1), 7, 2024, 6},   {QDate(2024, 2, 1), 7, 2024, 6},  {QDate(2024, 1, 1), 7, 2024, 7},
        {QDate(2023, 8, 1), 7, 2024, 7},   {QDate(2023, 7, 1), 7, 2024, 8},  {QDate(2022, 8, 1), 7, 2024, 9},
        {QDate(2022, 2, 1), 7, 2024, 10},  {QDate(2021, 8, 1), 7, 2024, 11}, {QDate(2021, 7, 1), 7, 2024, 12},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.splatnost.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(sloupec_rekapitulace(p.splatnost, p.m, p.y), p.sloupec);
    }
}

TEST(Rekapitulace, RowsFollowTheControlRecordAndZeroRowsAreSkipped)
{
    const ledger::RidUcet rid = saldo_test::rid();
    Rekapitulace r;
    EXPECT_TRUE(r.pridej(rid, 321, -70, QDate(2024, 7, 2), 7, 2024));
    EXPECT_TRUE(r.pridej(rid, 311, 100, QDate(2024, 8, 2), 7, 2024));
    EXPECT_TRUE(r.pridej(rid, 311, -100, QDate(2024, 8, 2), 7, 2024));
    EXPECT_FALSE(r.pridej(rid, 211, 5, QDate(), 7, 2024));
    // As the first customer account 311 has row 0, and as the first supplier account 321 has row
    // 10. 211 is in neither group, so its amount is refused.
    EXPECT_FALSE(r.tiskne(0)) << "amounts that net to zero";
    ASSERT_TRUE(r.tiskne(10));
    EXPECT_EQ(r.castka(10, 1), -70);
    // Due in July, the amount stands in column 3 and also in column 1.
    EXPECT_EQ(r.castka(10, 3), -70);
}

TEST(Rekapitulace, DueDateOfTheFirstPositiveInvoiceRow)
{
    const QDate dobropis(2024, 5, 1), faktura(2024, 7, 20), pozdejsi(2024, 9, 1);
    const struct {
        const char *popis;
        std::vector<std::tuple<bool, double, QDate>> radky; // FA, invoiced, due
        QDate splatnost;
    } pripady[] = {
        {"credit note first", {{true, -50, dobropis}, {true, 100, faktura}, {true, 30, pozdejsi}}, faktura},
        {"credit note only", {{true, -50, dobropis}}, dobropis},
        {"payments only", {{false, 0, faktura}}, QDate()},
        {"positive row without a date", {{true, -50, dobropis}, {true, 100, QDate()}}, dobropis},
        {"payment's date never counts", {{false, 0, pozdejsi}, {true, 100, faktura}}, faktura},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.popis);
        FakturaVRekapitulaci f;
        // In the first case -50 sets 1 May as a fallback, 100 replaces it with 20 July, and the
        // later 30 changes nothing.
        for (const auto &[fa, fakturovano, splatnost] : p.radky)
            f.pridej(fa, fakturovano, splatnost, fa ? fakturovano : 0, fa ? 0 : 10);
        EXPECT_EQ(f.splatnost(), p.splatnost);
        EXPECT_EQ(f.radku(), int(p.radky.size()));
        // After clearing, neither the balance nor the date of the previous invoice may carry over.
        f.vycisti();
        EXPECT_EQ(f.zustatek(), 0);
        EXPECT_FALSE(f.splatnost().isValid());
    }
}

TEST(Rekapitulace, DaysOverdueCountMonthLengths)
{
    const QDate den(2024, 3, 20);
    // From 31 January to 20 March 2024 are 29 + 20 = 49 days. A date still to come gives dots and
    // a missing one a question mark.
    const struct {
        QDate splatnost;
        const char *dni;
    } pripady[] = {{QDate(2024, 1, 31), "49"}, {QDate(2024, 3, 20), "0"}, {QDate(2024, 3, 21), "..."},
                   {QDate(2023, 12, 31), "80"}, {QDate(), "?  "}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.splatnost.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(kolik_je_to_dni(p.splatnost, den), QString::fromLatin1(p.dni));
    }
    // the suite's February of 1900 has 29 days, as every year divisible by 4
    EXPECT_EQ(kolik_je_to_dni(QDate(1900, 2, 1), QDate(1900, 3, 1)), QStringLiteral("29"));
}
