/*
 * Sums over the monthly payslip tables are tested on rows that each test writes itself. The helper
 * radek creates a month's table when needed and appends one row, so the months without a call stay
 * without a table. Around the rows that count, the tests put rows of another employee or module
 * that must not enter the total.
 */
#include "payroll/services/month_sums.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class MonthSums : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};

    // Called repeatedly for one month, so creating the table must keep the rows already there; the
    // sums below depend on it.
    void radek(db::Database &d, int mesic, int cislo, int modul, double hodnota)
    {
        payroll::zaloz_vyplatni_listinu(d, mesic, 1);
        payroll::RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Hodnota = hodnota;
        payroll::pripojRadek(d, mesic, r);
    }
};

TEST_F(MonthSums, MissingMonthsCountZero)
{
    EXPECT_FALSE(payroll::je_nejaka_vyplatni_listina(mzdy));
    EXPECT_EQ(payroll::soucet_hodnot_listin(mzdy, 7, 61, 1, 12), 0.0);
    radek(mzdy, 1, 7, 61, 1000.10);
    radek(mzdy, 2, 7, 61, 2000);
    radek(mzdy, 2, 7, 62, 5);   // another module
    radek(mzdy, 2, 8, 61, 5);   // another employee
    EXPECT_TRUE(payroll::je_nejaka_vyplatni_listina(mzdy));

    struct Pripad {
        int od, do_;
        double soucet;
    };
    // Months outside 1 to 12 are ignored, so -5 to 40 gives the whole year, and a reversed range
    // gives 0.
    const Pripad pripady[] = {{1, 12, 3000.10}, {2, 2, 2000}, {3, 12, 0}, {2, 1, 0}, {-5, 40, 3000.10}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.od << ".." << p.do_);
        EXPECT_DOUBLE_EQ(payroll::soucet_hodnot_listin(mzdy, 7, 61, p.od, p.do_), p.soucet);
        EXPECT_DOUBLE_EQ(payroll::hodnoty_z_listin(mzdy, 7, 61, p.od, p.do_), p.soucet);
    }
}

TEST_F(MonthSums, TinyTotalIsZero)
{
    // The difference is 0.0004, below the limit of 0.001, so exactly 0 is expected.
    radek(mzdy, 1, 7, 61, 1000.0004);
    radek(mzdy, 2, 7, 61, -1000);
    EXPECT_EQ(payroll::soucet_hodnot_listin(mzdy, 7, 61, 1, 12), 0.0);
    // A new month table has no rows and sums to 0.
    payroll::zaloz_vyplatni_listinu(mzdy, 5, 1);
    EXPECT_TRUE(payroll::is_prazdne_listin(mzdy, 5));
    EXPECT_TRUE(payroll::is_prazdne_listin(mzdy, 6));
    EXPECT_FALSE(payroll::is_prazdne_listin(mzdy, 1));
}

TEST_F(MonthSums, RangesOverThisOrLastYear)
{
    radek(mzdy, 3, 1, 7, 100);
    radek(mzdy, 3, 2, 8, 10);
    radek(mzdy, 3, 3, 9, 1);
    const QString minuly = firma.tree().addCompany(QStringLiteral("FIRMA25")) + QStringLiteral("/Mzdy");
    db::Database loni(minuly);
    radek(loni, 12, 1, 7, 500);
    const payroll::KontextMezd k = firma.kontext();
    // Makes sure that the context points to the folder just filled; the last sum below reads its
    // 500 from there.
    ASSERT_EQ(QDir(k.mzdyMinulyRok).absolutePath(), QDir(minuly).absolutePath());

    // 100 + 10; employee 3 with module 9 is outside both ranges.
    EXPECT_DOUBLE_EQ(payroll::zjisti_listin(k, 1, 2, 7, 8, 1, 12, false), 110);
    EXPECT_DOUBLE_EQ(payroll::zjisti_listin(k, 1, 3, 8, 9, 3, 3, false), 11);
    EXPECT_DOUBLE_EQ(payroll::zjisti_listin(k, 1, 3, 7, 9, 4, 12, false), 0);
    EXPECT_DOUBLE_EQ(payroll::zjisti_listin(k, 1, 3, 7, 9, 12, 1, false), 0);
    EXPECT_DOUBLE_EQ(payroll::zjisti_listin(k, 1, 1, 7, 7, 1, 12, true), 500);
}

TEST_F(MonthSums, SocialInsuranceDiscount)
{
    // No table exists for March yet, which is an error here and not a zero sum.
    EXPECT_FALSE(payroll::sleva_socpoj5(mzdy, 3, 0.05).ok());
    radek(mzdy, 3, 1, 70, 1000.10);
    radek(mzdy, 3, 2, 70, 2000);
    radek(mzdy, 3, 2, 61, 99999);
    const auto s = payroll::sleva_socpoj5(mzdy, 3, 0.05);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(s->pocet, 2);
    // 3000.10 is rounded up to 3001, and 3001 x 0.05 = 150.05 up to 151. The module 61 row is left
    // out.
    EXPECT_EQ(s->zaklad, 3001);
    EXPECT_EQ(s->sleva, 151);
}

} // namespace
