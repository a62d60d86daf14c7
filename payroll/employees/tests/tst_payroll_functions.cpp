/*
 * Evaluates payroll function calls such as @hr, @ci and @os against a database with known rows.
 * The fixture adds employee 5, gross wages for January to June and payslips for July and December,
 * then hands them over through ZdrojeFunkci. One group of tests compares results with sums that
 * can be worked out from those rows. The other feeds in malformed expressions, which must be
 * refused with an error and leave the tables as they were.
 */
#include "payroll/employees/payroll_functions.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/db/fields.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

class FunkceTest : public ::testing::Test {
protected:
    FunkceTest() : mzdy(firma.mzdy())
    {
        // z keeps a pointer to the fixture's own database, so both live equally long.
        z.mzdy = &mzdy;
        z.rok = 2026;
        z.firma.Adr1 = QStringLiteral("Statek s.r.o.");
        z.firma.Adr3 = QStringLiteral("460 01 Liberec");
        z.dnes = QDate(2026, 12, 31);
        OsobniKarta k;
        k.Cislo = 5;
        k.Prijmeni = QStringLiteral("Bílý");
        k.Jmeno = QStringLiteral("Petr");
        k.rc = QStringLiteral("8555150010");
        // Differs from the year at the start of rc on purpose: @ispv_roknar must give 1975, the
        // year of this date.
        k.narozen = QDate(1975, 6, 12);
        k.pomer_od = QDate(2025, 12, 1);
        k.pomer_do = QDate(2026, 12, 31);
        k.Odp_invalidita = 1345;
        k.tpd = 40;
        db::Inserter<OsobniKarta>(osobniKarty(), mzdy).insert(k);
        // The month tables must exist before hruba() can append rows to them.
        for (int m = 1; m <= 6; ++m)
            zaloz_hrube_mzdy(mzdy, m);
        // January-June: employee 5 in modules 1 and 3 and column 12, employee 1 in module 1.
        hruba(1, 5, 1, 1, 1000.5);
        hruba(2, 5, 3, 2, 200);
        hruba(3, 5, 1, 12, 50);
        hruba(6, 5, 2, 7, 7000);
        // Another employee in module 1, so that * and 5 give different sums.
        hruba(4, 1, 1, 1, 300);
        zaloz_vyplatni_listinu(mzdy, 7, 1);
        // No payslips are created for August to November, yet @ci(7:12,...) must still add up July
        // and December.
        zaloz_vyplatni_listinu(mzdy, 12, 1);
        listina(7, 1, 61, 20000);
        listina(12, 20, 61, 1500);
        // Employee 21 lies just outside the range 1:20, and module 62 below is not asked for.
        // Either would spoil the expected 20000 + 1500 = 21500.
        listina(12, 21, 61, 99);
        listina(7, 1, 62, 5);
        // The row for August must stay out of 1:6, and employee 1's row out of a call for employee
        // 5. That leaves 8:30 + 4:00 = 12.5 hours for funds A and B.
        mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Mesic, Fond_A, Fond_B, Fond_C) "
                                 "VALUES (5, 2, '8:30', '4:00', '2:00'), (5, 8, '8:00', '', ''), (1, 2, '8:00', '', '')"));
    }
    void hruba(int mesic, int cislo, int modul, int sloupec, double kc)
    {
        RadekHrubych r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Kc_cel = kc;
        // The same on every row, which makes expressions easy to follow: Hod_od / 4 takes 2 off
        // each row.
        r.Hod_od = 8;
        pripojRadek(mzdy, mesic, r);
    }
    void listina(int mesic, int cislo, int modul, double hodnota)
    {
        RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Hodnota = hodnota;
        pripojRadek(mzdy, mesic, r);
    }
    // Reports a failed call with its text and returns an empty value, so the remaining cases still
    // run.
    QVariant hodnota(const QString &volani)
    {
        const io::Result<QVariant> v = VyhodnotFunkci(z, volani);
        EXPECT_TRUE(v.ok()) << volani.toStdString() << ": " << v.error().toStdString();
        return v.ok() ? *v : QVariant();
    }
    // Lists each table with its row count; comparing two such lists shows a dropped table or added
    // and removed rows.
    QStringList obsah()
    {
        QStringList o;
        for (const QString &t : mzdy.tables())
            o << t + QLatin1Char('=') + mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t).toString();
        return o;
    }

    pt::Firma26 firma;
    db::Database mzdy;
    ZdrojeFunkci z;
};

} // namespace

TEST_F(FunkceTest, CallsGiveTheirValues)
{
    const struct {
        // Module 1 adds up to 1000.5 + 50 + 300 = 1350.5, rounded to 1351. In m1+m3-s12 column 12
        // drops out: 1000.5 + 200 = 1200.5. An expression is worked out per row and then summed:
        // (1000.5 + 10) * 2 - 2 = 2019 and (50 + 10) * 2 - 2 = 118 give 2137. Likewise Kc_cel--1
        // adds 1 to each of three rows, so 1353.5 becomes 1354.
        const char *volani;
        // A QVariant, because some calls give numbers and others text. The fund for January 2026
        // is 22 weekdays of 8 hours, 176.0, and the days from January to June are 181. An unknown
        // function such as @nic succeeds with an empty text.
        QVariant hodnota;
    } pripady[] = {
        {"@HR(1:6,*,m1,Kc_cel,0)", 1351.0},
        {"@hr(1:6,*,m1,Kc_cel,0)", 1351.0},
        {"@hr(1:6,5,m1+m3-s12,Kc_cel,2)", 1200.5},
        {"@hr(1-6,*,*,Kc_cel,0)", 8551.0},
        {"@hr(1:6,5,m1,(Kc_cel + 10) * 2 - Hod_od / 4,1)", 2137.0},
        {"@hr(1:6,*,m1,Kc_cel--1,0)", 1354.0}, // two minus signs, not a comment
        {"@hr(1:6,*,m1,Kc_cel - -1,0)", 1354.0},
        {"@hr(1:6,*,m1,-Kc_cel*-1,0)", 1351.0},
        {"@ci(7:12,1:20,m61,0)", 21500.0},
        {"@os(5,Prijmeni)", QStringLiteral("Bílý")},
        {"@os(*,Prijmeni)", QStringLiteral("Dvořák")},
        {"@os(5, pomer_od)", QStringLiteral("01.12.2025")},
        {"@os(5,Cislo--1)", QStringLiteral("6")},
        {"@ispv_invald(5)", QStringLiteral("Z")},
        {"@ispv_invald(12)", QStringLiteral("C")},
        {"@ispv_roknar(5)", QStringLiteral("1975")},
        {"@ispv_pohlavi(5)", QStringLiteral("Z")},
        {"@ispv_pohlavi(*)", QStringLiteral("M")},
        {"@ispv_fondsta(1:1,5,40)", QStringLiteral("176.0")},
        {"@ispv_fondsje(1:1,5)", QStringLiteral("176.0")},
        {"@ispv_fondsta(2:2,7,40)", QStringLiteral("0")},
        {"@ispv_eviddny(1:6,5)", QStringLiteral("181")},
        {"@ispv_konecep(1:12,5)", QStringLiteral("0")},
        {"@ispv_konecep(1:12,7)", QStringLiteral("20260131")},
        {"@ispv_absdovol(1:6,5,m3,Hod_od,0)", 64.0},
        {"@ispv_absnemoc(1:6,5,AB,1)", 12.5},
        {"@ispv_absnemoc(1:12,*,c,0)", 2.0},
        {"@ispv_dobazam(x,5)", QStringLiteral("1,08")},
        {"@ispv_dobazam(1, 12)", QStringLiteral("7,00")},
        {"@psc", QStringLiteral("46001")},
        {"@obec", QStringLiteral("Liberec")},
        {"@adr1", QStringLiteral("Statek s.r.o.")},
        {"@nic(1)", QString()},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(hodnota(QString::fromUtf8(p.volani)), p.hodnota) << p.volani;
}

TEST_F(FunkceTest, EndOfEmploymentWithinTheYearGivesTheDate)
{
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET pomer_do = :d WHERE Cislo = 5"),
              {{QStringLiteral("d"), QDate(2026, 6, 30)}});
    EXPECT_EQ(hodnota(QStringLiteral("@ispv_konecep(1:12,5)")), QVariant(QStringLiteral("20260630")));
    // The employment ends on the last day of 1:6, which does not count as an end within the
    // period, so the result is 0. Within 1:12 the same date is returned.
    EXPECT_EQ(hodnota(QStringLiteral("@ispv_konecep(1:6,5)")), QVariant(QStringLiteral("0")));
}

TEST_F(FunkceTest, ForeignTextFailsBeforeAnyStatement)
{
    // Taken before the calls, to be compared with the state after them.
    const QStringList pred = obsah();
    const struct {
        const char *volani;
        // Null where only some error is required and its wording is left open. In the messages @os
        // drops the blanks from its expression, while @hr keeps them.
        const char *zprava;
    } pripady[] = {
        {"@hr(1:6,*,m1,Kc_cel);DROP TABLE Hrube01,0)", "Chybně zadaný výraz: Kc_cel);DROP TABLE Hrube01"},
        {"@os(5,Prijmeni FROM Os_karty)", "Chybně zadaný výraz: PrijmeniFROMOs_karty"},
        {"@os(5,Prijmeni||Jmeno)", "Chybně zadaný výraz: Prijmeni||Jmeno"},
        {"@hr(1:6,*,m1,Neni_sloupec,0)", "Chybně zadaný výraz: Neni_sloupec"},
        {"@hr(1:6,*,m1,'1',0)", "Chybně zadaný výraz: '1'"},
        {"@hr(1:6,*,m1,Kc_cel Kc1,0)", "Chybně zadaný výraz: Kc_cel Kc1"},
        {"@hr(1:6,*,m1,Kc_cel/*Hod_od,0)", "Chybně zadaný výraz: Kc_cel/*Hod_od"},
        {"@hr(1:6,*,m1,Kc_cel/*1*/,0)", "Chybně zadaný výraz: Kc_cel/*1*/"},
        {"@hr(1:6,*,m1,Kc_cel-,0)", "Chybně zadaný výraz: Kc_cel-"},
        {"@os(5,Prijmeni--)", "Chybně zadaný výraz: Prijmeni--"},
        {"@hr(1:6,1 OR 1=1,m1,Kc_cel,0)", nullptr},
        {"@ci(7:12,*,m61 OR 1,0)", nullptr},
        {"@hr(1:6,*,m1,Kc_cel,x)", nullptr},
        {"@hr(1:6,*,m1)", nullptr},
        {"@hr", nullptr},
        {"@os(5 OR 1,Prijmeni)", nullptr},
    };
    for (const auto &p : pripady) {
        const io::Result<QVariant> v = VyhodnotFunkci(z, QString::fromUtf8(p.volani));
        // Stops on an unexpected success, since there would be no error text to compare.
        ASSERT_FALSE(v.ok()) << p.volani;
        if (p.zprava)
            EXPECT_EQ(v.error(), QString::fromUtf8(p.zprava));
        else
            EXPECT_FALSE(v.error().isEmpty());
    }
    EXPECT_EQ(obsah(), pred);
}

TEST_F(FunkceTest, TwoSignsCannotCutTheCardQueryShort)
{
    // "--" glued together would hide the rest of the statement and give the column's name back.
    for (const char *volani : {"@os(*,Prijmeni--1)", "@os(5,Prijmeni--1)"}) {
        // Both ways of choosing the employee, * and a number, are tried, since either query could
        // be cut short.
        const QVariant v = hodnota(QString::fromLatin1(volani));
        EXPECT_NE(v, QVariant(QStringLiteral("Prijmeni"))) << volani;
        // The surname counts as 0, and 0 - (-1) is 1.
        EXPECT_EQ(v, QVariant(QStringLiteral("1"))) << volani; // a text counts as 0
    }
}
