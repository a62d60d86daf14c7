/*
 * Values looked up or summed for one employee are checked here: sickness days, holiday averages,
 * stored name-value pairs and the insurer's code. The sickness days are tested first as a plain
 * function of text, month and year, then as a sum over rows written to the monthly gross wage
 * tables. The other tests read the sample company's data or insert a few rows of their own, and
 * they also fix what comes back when nothing is found.
 */
#include "payroll/services/employee_values.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

// mzdy is built from firma, and members are initialised in the order they are declared, so firma
// has to stay first.
class EmployeeValues : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
};

TEST(SicknessDays2008, PeriodsAcrossTheYearAndPeriodsThatNeverEnd)
{
    struct Pripad {
        const char *text;
        int mesic;
        int dny;
    };
    // After five leading characters come day and month of the start, then day and month of the
    // end; the year is the argument. Both ends count: 01040504 is 1 to 5 April, 5 days.
    const Pripad pripady[] = {
        {"NEM  28120301", 1, 3},   // 28.12. last year to 3.1.: January 1-3
        {"NEM  28120301", 12, 4},  // December 28-31 of the year before
        {"NEM  28120301", 2, 0},
        {"NEM  01040504", 4, 5},
        {"NEM  25033004xx", 3, 7}, // 25.3.-30.4.: March 25-31
        {"NEM  01043104", 4, 0},   // 31 April is never reached
        {"NEM  20030503", 3, 0},   // ends before it starts in one year
        {"NEM  2903", 3, 0},       // too short
        {"NEM  29020103", 2, 0},   // 29.2.2026 does not exist
        {"NEM  xx02yy02", 2, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.text << " month " << p.mesic);
        EXPECT_EQ(payroll::dny_obdobi_nemoci_2008(QString::fromLatin1(p.text), p.mesic, 2026), p.dny);
    }
    // 2024 is a leap year, so the start exists and 29 February is the one day that falls in
    // February.
    EXPECT_EQ(payroll::dny_obdobi_nemoci_2008(QStringLiteral("NEM  29020103"), 2, 2024), 1);
}

TEST_F(EmployeeValues, SicknessDaysOverTheYearsGrossWages)
{
    EXPECT_EQ(payroll::kalendarni_dny_nemoci_2008(mzdy, 1, 2026), 0);
    payroll::RadekHrubych r;
    r.Cislo_pracovnika = 1;
    r.Modul = 4;
    r.Text = QStringLiteral("NEM  28120301");
    // The same row goes into both months: January gives 3 days and December 4, together the 7
    // expected below. The loop leaves r.Mesic at 12, so the later rows land in December's table.
    for (int mesic : {1, 12}) {
        payroll::zaloz_hrube_mzdy(mzdy, mesic);
        r.Mesic = mesic;
        payroll::pripojRadek(mzdy, r.Mesic, r);
    }
    r.Text = QStringLiteral("NEM  01043104");
    payroll::pripojRadek(mzdy, r.Mesic, r);
    r.Modul = 1; // not a sickness row
    r.Text = QStringLiteral("NEM  01010501");
    payroll::pripojRadek(mzdy, r.Mesic, r);
    EXPECT_EQ(payroll::kalendarni_dny_nemoci_2008(mzdy, 1, 2026), 7);
    EXPECT_EQ(payroll::kalendarni_dny_nemoci_2008(mzdy, 2, 2026), 0);

    EXPECT_EQ(payroll::kalendarni_dny_nemoci(mzdy, 1), 0);
    // The two rows of employee 1 add up to 14; the row of employee 2 must stay out.
    mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Dnu_kalendarnich) VALUES (1, 5), (1, 9), (2, 3)"));
    EXPECT_EQ(payroll::kalendarni_dny_nemoci(mzdy, 1), 14);
}

TEST_F(EmployeeValues, HolidayAverageByQuarter)
{
    struct Pripad {
        int cislo, druh, mesic;
        double prumer;
    };
    // An unknown kind or month gives -1, while an empty quarter or an unknown employee gives 0, so
    // a wrong call can be told from a missing average.
    const Pripad pripady[] = {
        {1, 2, 5, 240.55},  // May: this year's first quarter
        {1, 1, 2, 1850.40}, // February: last year's fourth
        {1, 2, 3, 231.30},
        {1, 2, 12, 0},      // the third quarter is empty
        {1, 3, 5, -1},
        {1, 0, 5, -1},
        {1, 1, 13, -1},
        {99, 2, 5, 0},      // no such employee
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.cislo << " kind " << p.druh << " month " << p.mesic);
        EXPECT_DOUBLE_EQ(payroll::prumer_na_dovolenou(mzdy, p.cislo, p.druh, p.mesic), p.prumer);
    }
    EXPECT_DOUBLE_EQ(payroll::zjisti_tpd(mzdy, 3), 20);
    EXPECT_DOUBLE_EQ(payroll::zjisti_tpd(mzdy, 99), 0);
}

TEST_F(EmployeeValues, NameValueStore)
{
    payroll::UlozHodnotu(mzdy, 5, QStringLiteral("10091"), QStringLiteral(" ano "));
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 5, QStringLiteral("10091")), QStringLiteral("ano"));
    // Storing under the same number and key replaces the value: the row count of 2 below is one
    // row for 5 and one for 6.
    payroll::UlozHodnotu(mzdy, 5, QStringLiteral("10091"), QStringLiteral("ne"));
    payroll::UlozHodnotu(mzdy, 6, QStringLiteral("10091"), QStringLiteral("jiný"));
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 5, QStringLiteral("10091")), QStringLiteral("ne"));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("karty")), 2);

    // An empty value deletes the row of that employee alone, and for 7, who has none, it adds
    // nothing, so one row is left.
    payroll::UlozHodnotu(mzdy, 5, QStringLiteral("10091"), QString());
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 5, QStringLiteral("10091")), QString());
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 6, QStringLiteral("10091")), QStringLiteral("jiný"));
    payroll::UlozHodnotu(mzdy, 7, QStringLiteral("10091"), QString());
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("karty")), 1);
}

TEST_F(EmployeeValues, InsurerCode)
{
    EXPECT_EQ(payroll::zp_kod(mzdy, 7), QStringLiteral("201"));
    EXPECT_EQ(payroll::zp_kod(mzdy, 60), QString());
    EXPECT_EQ(payroll::zp_kod(mzdy, 42), QString());
    // A number held twice: the first row stored gives the code.
    mzdy.exec(QStringLiteral("INSERT INTO Zdr_poj (Cislo, Nazev, Kod_zp) VALUES (1, 'Druhá', '201')"));
    EXPECT_EQ(payroll::zp_kod(mzdy, 1), QStringLiteral("111"));
}

} // namespace
