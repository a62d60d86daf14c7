/*
 * Tests the yearly holiday carry-over and the holiday usage report on two real company folders,
 * this year's and last year's. Payroll rows of module 71 stand for days taken and module 72 for
 * hours. The carry-over tests cover a normal run, a previous year without its card table and a
 * company with no previous year; each also checks whether the run was marked as done. The usage
 * test sets balances on the cards, adds rows and reads the report under three selections.
 */
#include "payroll/averages/holiday.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/fields.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

// The member order matters: slozkaLoni and both databases are initialised from firma, and loni
// from slozkaLoni, so firma has to be declared first.
class Holiday : public ::testing::Test {
protected:
    pt::Firma26 firma;
    QString slozkaLoni = firma.tree().addCompany(QStringLiteral("FIRMA25")) + QStringLiteral("/Mzdy");
    db::Database mzdy{firma.mzdy()};
    db::Database loni{slozkaLoni};

    // The tests name DOVOLENA_NEVYCERPANO_HOD in their SQL, so both years get the column if their
    // card table lacks it.
    void SetUp() override
    {
        for (db::Database *d : {&mzdy, &loni}) {
            if (!d->tableExists(QStringLiteral("Os_karty")))
                d->createTable(payroll::tabulky::os_karty());
            if (!d->tableDef(QStringLiteral("Os_karty")).field(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")))
                d->addField(QStringLiteral("Os_karty"), db::amount("DOVOLENA_NEVYCERPANO_HOD"));
        }
    }
    // Creates the month's listing before each append. Several rows go into the same month, so the
    // tests count on a repeated zaloz_vyplatni_listinu keeping the rows already there.
    static void radek(db::Database &d, int mesic, int cislo, int modul, double hodnota)
    {
        payroll::zaloz_vyplatni_listinu(d, mesic, 1);
        payroll::RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Hodnota = hodnota;
        payroll::pripojRadek(d, mesic, r);
    }
    // front() needs a row, so cislo must be the number of an existing card.
    db::Record karta(int cislo)
    {
        return mzdy.select(QStringLiteral("SELECT Dovolena_narok, Dovolena_nevycerpano, DOVOLENA_NEVYCERPANO_HOD FROM "
                                          "Os_karty WHERE Cislo = :c"),
                           {{QStringLiteral("c"), cislo}})
            .front();
    }
};

TEST_F(Holiday, CarryOverFromLastYearsCard)
{
    loni.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Dovolena_narok, DOVOLENA_NEVYCERPANO_HOD, Dovolena_nevycerpano) "
                             "VALUES (21, 160, 16, 20)"));
    radek(loni, 3, 21, 72, 80);
    radek(loni, 7, 21, 72, 40);
    radek(loni, 7, 21, 71, 15);
    radek(loni, 7, 1, 72, 999); // last year's number 1 is not this card
    // Links card 1 to last year's number 21; the carry-over has to follow this field and not the
    // equal number.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Cislo_min_rok = 21 WHERE Cislo = 1"));
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Dovolena_narok = 7, DOVOLENA_NEVYCERPANO_HOD = 8, "
                             "Dovolena_nevycerpano = 9 WHERE Cislo = 2"));
    const payroll::KontextMezd k = firma.kontext();
    EXPECT_FALSE(payroll::proveden_prepocet_dovolene(k));

    // Repeating is harmless only if the balance is computed from last year's data; adding to this
    // year's card would change the values in the second pass.
    for (int beh = 0; beh < 2; ++beh) { // a second run gives the same
        ASSERT_TRUE(payroll::prepocitej_dovolenou(k).ok());
        const db::Record r = karta(1);
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("Dovolena_narok")).toDouble(), 160);
        // Hours: 160 + 16 - 80 - 40 = 56. Days: 20 - 15 = 5. The 999 hours of last year's number 1
        // must not show here.
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")).toDouble(), 56);
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("Dovolena_nevycerpano")).toDouble(), 5);
        // Cislo_min_rok 0 and no previous card numbered 0: unchanged.
        const db::Record beze = karta(2);
        EXPECT_DOUBLE_EQ(beze.value(QStringLiteral("Dovolena_narok")).toDouble(), 7);
        EXPECT_DOUBLE_EQ(beze.value(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")).toDouble(), 8);
        EXPECT_DOUBLE_EQ(beze.value(QStringLiteral("Dovolena_nevycerpano")).toDouble(), 9);
    }
    EXPECT_TRUE(payroll::proveden_prepocet_dovolene(k));
}

// The previous year's database exists but has no card table. That is an error, and the run must
// not be marked as done.
TEST_F(Holiday, CarryOverWithoutLastYearChangesNothing)
{
    loni.dropTable(QStringLiteral("Os_karty"));
    const payroll::KontextMezd k = firma.kontext();
    EXPECT_FALSE(payroll::prepocitej_dovolenou(k).ok());
    EXPECT_FALSE(payroll::proveden_prepocet_dovolene(k));
}

// A previous year whose folder does not exist is no error: the result is ok but holds false, the
// cards stay as they were and the run is marked.
TEST_F(Holiday, FirstYearHasNothingToCarryAndTheRunIsMarked)
{
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Cislo_min_rok = 1, Dovolena_narok = 7, Dovolena_nevycerpano = 9"));
    payroll::KontextMezd k = firma.kontext();
    k.mzdyMinulyRok = firma.tree().home() + QStringLiteral("/ZorvatData/FIRMA25_neni/Mzdy");
    const io::Result<bool> r = payroll::prepocitej_dovolenou(k);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_FALSE(r.value());
    EXPECT_TRUE(payroll::proveden_prepocet_dovolene(k));
    EXPECT_DOUBLE_EQ(karta(1).value(QStringLiteral("Dovolena_narok")).toDouble(), 7);
    EXPECT_DOUBLE_EQ(karta(1).value(QStringLiteral("Dovolena_nevycerpano")).toDouble(), 9);
}

TEST_F(Holiday, UsageReport)
{
    // Employee 1: 20 days and 160 hours, all used; employee 2: 2 days left.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Dovolena_narok = 0, DOVOLENA_NEVYCERPANO_HOD = 0, Dovolena_nevycerpano = 0"));
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Dovolena_narok = 150, DOVOLENA_NEVYCERPANO_HOD = 10, "
                             "Dovolena_nevycerpano = 20, Titul = 'Ing.' WHERE Cislo = 1"));
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Dovolena_nevycerpano = 2.5 WHERE Cislo = 2"));
    // Employee 1 uses up everything: 10.1 + 9.9 = 20 days and 80.8 + 79.2 = 160 hours, against 150
    // + 10 hours available.
    radek(mzdy, 2, 1, 71, 10.1);
    radek(mzdy, 8, 1, 71, 9.9);
    radek(mzdy, 2, 1, 72, 80.8);
    radek(mzdy, 8, 1, 72, 79.2);
    radek(mzdy, 8, 2, 71, 0.5);
    radek(mzdy, 8, 999, 71, 5); // no card

    // The default selection takes employees with something left, so employee 1 drops out and
    // employee 2 stays with 2.5 - 0.5 = 2 days.
    payroll::ZadaniCerpani z;
    auto v = payroll::cerpani_dovolene(mzdy, z);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].cislo, 2);
    // Months are indexed from 0, so 7 is August and 1 is February.
    EXPECT_DOUBLE_EQ(v[0].dny[7], 0.5);
    EXPECT_DOUBLE_EQ(v[0].zbyvaD, 2);

    z.vyber = payroll::VyberCerpani::Vsichni;
    v = payroll::cerpani_dovolene(mzdy, z);
    // One row per card: the entry of employee 999, who has no card, adds none.
    ASSERT_EQ(v.size(), size_t(mzdy.rowCount(QStringLiteral("Os_karty"))));
    EXPECT_EQ(v[0].cislo, 1);
    EXPECT_EQ(v[0].jmeno, QStringLiteral("Jan, Ing."));
    EXPECT_DOUBLE_EQ(v[0].dny[1], 10.1);
    EXPECT_DOUBLE_EQ(v[0].hodiny[7], 79.2);
    EXPECT_DOUBLE_EQ(v[0].narokH, 160);
    EXPECT_DOUBLE_EQ(v[0].cerpanoD, 20);
    EXPECT_DOUBLE_EQ(v[0].cerpanoH, 160);
    // Compared with 0, EXPECT_DOUBLE_EQ leaves practically no room for a rounding remainder from
    // the decimal sums above.
    EXPECT_DOUBLE_EQ(v[0].zbyvaD, 0);
    EXPECT_DOUBLE_EQ(v[0].zbyvaH, 0);

    z.vyber = payroll::VyberCerpani::Rozsah;
    z.cisloOd = 2;
    z.cisloDo = 3;
    z.strediska = std::make_pair(2, 2);
    v = payroll::cerpani_dovolene(mzdy, z);
    // A range ignores the balance: employee 3 is listed with nothing left.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].cislo, 3);
    EXPECT_EQ(payroll::filtr_pracovniku_slovy(z), QStringLiteral("rozsah pracovníků od 2 do 3"));
    EXPECT_EQ(payroll::filtr_stredisek_slovy(z), QStringLiteral("rozsah kmenových středisek od 2 do 2"));
    EXPECT_EQ(payroll::filtr_pracovniku_slovy({}), QStringLiteral("jen pracovníci, kterým něco zbývá"));
    EXPECT_EQ(payroll::filtr_stredisek_slovy({}), QStringLiteral("všechna kmenová střediska"));

    // An upper bound still at its maximum takes the value of the lower one, an upper bound of 40
    // stays, and a lower bound of 0 puts the upper one back to the maximum.
    EXPECT_EQ(payroll::horni_mez_po_zadani(25, 999999999, 999999999), 25);
    EXPECT_EQ(payroll::horni_mez_po_zadani(25, 40, 999999999), 40);
    EXPECT_EQ(payroll::horni_mez_po_zadani(0, 40, 999999999), 999999999);
}

} // namespace
