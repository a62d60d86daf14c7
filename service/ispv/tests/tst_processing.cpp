/*
 * Runs zpracuj, which builds table ISP from the personal cards, the monthly payslip lines and the
 * compensations in Nahrady, guided by one source text per row. The fixture creates empty tables
 * for the whole year; a test adds cards and payments, sets the sources it is interested in, calls
 * spust and reads the finished row by employee number. The later tests check that a refused,
 * failed or interrupted run leaves the previous ISP table in place.
 */
#include "service/ispv/processing.h"

#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "platform/db/db.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace service::ispv;

namespace {

// Only number, surname and start date are required. A null `do_` means that the employment has not
// ended.
struct Karta {
    int cislo;
    QString prijmeni;
    QDate od;
    QDate do_ = {};
    QString udaj = {};
    QString aa0750 = {};
};

class IspvBeh : public ::testing::Test {
protected:
    void SetUp() override
    {
        mzdy.createTable(payroll::tabulky::os_karty());
        mzdy.createTable(payroll::tabulky::nahrady());
        // All twelve months get their tables, because a missing one makes the run ask whether to
        // go on.
        for (int m = 1; m <= 12; ++m) {
            payroll::zaloz_hrube_mzdy(mzdy, m);
            payroll::zaloz_vyplatni_listinu(mzdy, m, 1);
        }
        p.slozka = dir.path();
        p.rok = 2024;
        // X is a source the check accepts, so a test needs to fill only the rows it studies. The
        // list counts from zero: row 30, which feeds U30, is zdroje[29].
        for (int r = 1; r <= kPocetRadku; ++r)
            p.zdroje << QStringLiteral("X");
        p.zdroje[0] = QStringLiteral("12");
        p.zdroje[1] = QStringLiteral("12345678/87654321");
    }

    void karta(const Karta &k)
    {
        mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, Jmeno, pomer_od, pomer_do, Udaj_pro_ISP, AA0750)"
                                 " VALUES (:c, :p, 'Jan', :od, :do, :u, :aa)"),
                  {{QStringLiteral("c"), k.cislo}, {QStringLiteral("p"), k.prijmeni}, {QStringLiteral("od"), k.od},
                   {QStringLiteral("do"), k.do_}, {QStringLiteral("u"), k.udaj}, {QStringLiteral("aa"), k.aa0750}});
    }

    // The month is used twice, to choose the monthly table and as a value in the line itself, and
    // the two have to agree.
    void vyplata(int cislo, int mesic, int sloupec, double hodnota, const QString &poznamka = {}, int modul = 1)
    {
        payroll::RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        payroll::pripojRadek(mzdy, mesic, r);
    }

    // Month, type, empty Fond_C and the three working days are fixed; tests vary only the two
    // times and the amount.
    void nahrada(int cislo, const QString &a, const QString &b, double celkem)
    {
        mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Mesic, Typ_nahrady, Fond_A, Fond_B, Fond_C,"
                                 " Celkova_nahrada, Dnu_pracovnich) VALUES (:c, 2, 0, :a, :b, '', :k, 3)"),
                  {{QStringLiteral("c"), cislo}, {QStringLiteral("a"), a}, {QStringLiteral("b"), b},
                   {QStringLiteral("k"), celkem}});
    }

    io::Result<VysledekBehu> spust(OhlasyBehu o = {})
    {
        // Without a handler from the test, the question is stored in `otazka` and answered with
        // `odpoved`. `otazka` is not cleared between runs, so it shows the last question asked.
        if (!o.pokracovat)
            o.pokracovat = [this](const QString &q) {
                otazka = q;
                return odpoved;
            };
        return zpracuj(p, o);
    }

    db::Record radek(int cislo)
    {
        const auto r = mzdy.select(QStringLiteral("SELECT * FROM ISP WHERE U3 = :c"), {{QStringLiteral("c"), cislo}});
        // An employee without a row gives an empty record, which tests recognise by count() being
        // 0.
        return r.empty() ? db::Record() : r.front();
    }

    QTemporaryDir dir;
    db::Database mzdy{dir.path()};
    ParametryBehu p;
    QString otazka;
    bool odpoved = true;
};

TEST_F(IspvBeh, SourcesNotesAndCardItemsMakeTheRow)
{
    // Only the first card item is filled. It is turned into a letter, 5 into E for U6, and the
    // empty second item gives CZ in U7.
    karta({1, QStringLiteral("Celý"), QDate(2020, 1, 1), {}, QStringLiteral("*5*****************")});
    vyplata(1, 1, 1, 60);
    vyplata(1, 2, 1, 40);
    vyplata(1, 1, 5, 20);
    vyplata(1, 1, 7, 5);
    // The amount of a note stands between stars. The code is found regardless of case, and the
    // note of month 6 names two codes but still serves OSOH3.
    vyplata(1, 3, 9, 0, QStringLiteral("os oh 2 *1500*"));
    vyplata(1, 4, 9, 0, QStringLiteral("ST PLAT *2000*"));
    // This later zero must not replace the 2000 found in month 4.
    vyplata(1, 5, 9, 0, QStringLiteral("ST PLAT *0*"));
    vyplata(1, 6, 9, 0, QStringLiteral("OS OH 1 OS OH 3 *900*"));
    nahrada(1, QStringLiteral("2:30"), QStringLiteral("1:15"), 1234.5);
    // Column 1 gives 60 + 40 over two months, column 5 adds 20 and column 7 takes off 5, which
    // makes the 115 expected in U30.
    p.zdroje[29] = QStringLiteral("VL01+05-07");
    p.zdroje[23] = QStringLiteral("STALY");
    p.zdroje[24] = QStringLiteral("osoh2");
    p.zdroje[25] = QStringLiteral("OSOH3");

    const auto r = spust();
    ASSERT_TRUE(r.ok()) << qPrintable(r.error());
    EXPECT_EQ(r->radku, 1);
    const db::Record z = radek(1);
    EXPECT_EQ(z.value(QStringLiteral("U30")).toInt(), 115);
    EXPECT_EQ(z.value(QStringLiteral("U24")).toInt(), 2000);
    EXPECT_EQ(z.value(QStringLiteral("U25")).toInt(), 1500);
    EXPECT_EQ(z.value(QStringLiteral("U26")).toInt(), 900);
    EXPECT_DOUBLE_EQ(z.value(QStringLiteral("U19")).toDouble(), 1.0);
    EXPECT_EQ(z.value(QStringLiteral("U20")).toInt(), 1);
    // 2024 is a leap year and the card covers all of it.
    EXPECT_EQ(z.value(QStringLiteral("U59")).toInt(), 366);
    // From January 2020 to December 2024 there are 59 months, and 59 / 12 rounds to 4.92.
    EXPECT_DOUBLE_EQ(z.value(QStringLiteral("U13")).toDouble(), 4.92);
    EXPECT_EQ(z.value(QStringLiteral("U6")).toString(), QStringLiteral("E"));
    EXPECT_EQ(z.value(QStringLiteral("U7")).toString(), QStringLiteral("CZ"));
    EXPECT_EQ(z.value(QStringLiteral("U11")).toInt(), 1);
    // 2:30 and 1:15 add up to 3:45, written as hours with a decimal comma.
    EXPECT_EQ(z.value(QStringLiteral("AA1587")).toString(), QStringLiteral("3,75"));
    EXPECT_EQ(z.value(QStringLiteral("AA0750")).toString(), QStringLiteral("1234"));
    EXPECT_EQ(z.value(QStringLiteral("U58")).toInt(), 3);
    EXPECT_EQ(z.value(QStringLiteral("AA0085")).toString(), QStringLiteral("0"));
    EXPECT_TRUE(otazka.isEmpty());
}

TEST_F(IspvBeh, PeriodAndCardValues)
{
    karta({2, QStringLiteral("Odešel"), QDate(2023, 5, 1), QDate(2024, 3, 15)});
    karta({3, QStringLiteral("Budoucí"), QDate(2025, 2, 1), {}, QStringLiteral("*15*")});
    karta({4, QStringLiteral("Prázdný"), QDate(2024, 1, 1), {}, {}, QStringLiteral("999")});
    karta({5, QStringLiteral("Bez listin"), QDate(2024, 1, 1)});
    karta({6, QStringLiteral("Jen po období"), QDate(2024, 1, 1)});
    for (int c : {2, 3, 4})
        vyplata(c, 1, 1, 100);
    // The period ends in June, so a payslip line from August does not count and employee 6 gets no
    // row, like employee 5, who has no lines at all.
    vyplata(6, 8, 1, 100);
    nahrada(4, QStringLiteral("1:00"), {}, 50);
    p.zdroje[0] = QStringLiteral("6");

    const auto r = spust();
    ASSERT_TRUE(r.ok()) << qPrintable(r.error());
    EXPECT_EQ(r->radku, 3);
    EXPECT_EQ(radek(2).value(QStringLiteral("U20")).toInt(), 2);
    // Both end days count: 31 + 29 + 15 = 75 days up to 15 March.
    EXPECT_EQ(radek(2).value(QStringLiteral("U59")).toInt(), 75);
    EXPECT_EQ(radek(2).value(QStringLiteral("AA0568")).toString(), QStringLiteral("20240315"));
    // This employment starts after the period. The row is still made because there is a January
    // payslip line, but the length stays at zero and does not go negative.
    EXPECT_DOUBLE_EQ(radek(3).value(QStringLiteral("U13")).toDouble(), 0);
    // Item 15 has no letter and gives an empty text, whereas the missing item of employee 4 gives
    // C.
    EXPECT_EQ(radek(3).value(QStringLiteral("U6")).toString(), QString());
    EXPECT_EQ(radek(4).value(QStringLiteral("U6")).toString(), QStringLiteral("C"));
    EXPECT_EQ(radek(4).value(QStringLiteral("AA0750")).toString(), QStringLiteral("999"));
    // January to June is five months, and 5 / 12 rounds to 0.42.
    EXPECT_DOUBLE_EQ(radek(4).value(QStringLiteral("U13")).toDouble(), 0.42);
    EXPECT_EQ(radek(5).count(), 0);
    EXPECT_EQ(radek(6).count(), 0);
}

TEST_F(IspvBeh, MissingMonthIsAskedAndNoKeepsTheOldTable)
{
    karta({1, QStringLiteral("A"), QDate(2020, 1, 1)});
    vyplata(1, 1, 1, 10);
    ASSERT_TRUE(spust().ok());
    mzdy.dropTable(QStringLiteral("Listin03"));
    odpoved = false;
    const auto r = spust();
    // Answering no is not an error: the result is ok, and only `provedeno` tells that nothing was
    // done.
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r->provedeno);
    EXPECT_EQ(otazka, QStringLiteral("Nebyl nalezen soubor \"LISTIN03.DB\".\r\n\r\nPokračovat?"));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("ISP")), 1);

    // With every month table gone, the run still ends and makes no row.
    for (int m = 1; m <= 12; ++m) {
        mzdy.dropTable(payroll::listina(m));
        mzdy.dropTable(payroll::hrube(m));
    }
    odpoved = true;
    const auto prazdny = spust();
    ASSERT_TRUE(prazdny.ok()) << qPrintable(prazdny.error());
    EXPECT_EQ(prazdny->radku, 0);
}

TEST_F(IspvBeh, FailureOrInterruptLeavesThePreviousTable)
{
    for (int c = 1; c <= 3; ++c) {
        karta({c, QStringLiteral("P%1").arg(c), QDate(2020, 1, 1)});
        vyplata(c, 1, 1, 10);
    }
    ASSERT_TRUE(spust().ok());
    // A damaged item on one card must fail the whole run, with the employee and the item named in
    // the message.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Udaj_pro_ISP = '*5x*' WHERE Cislo = 3"));
    const auto chyba = spust();
    ASSERT_FALSE(chyba.ok());
    EXPECT_TRUE(chyba.error().contains(QStringLiteral("Pracovník 3"))) << qPrintable(chyba.error());
    EXPECT_TRUE(chyba.error().contains(QStringLiteral("Nejvyšší dosažené vzdělání")));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("ISP")), 3);

    // The cards are mended first, so that the unreadable time in the next line is the only reason
    // for the second failure.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Udaj_pro_ISP = ''"));
    nahrada(2, QStringLiteral("x:1"), {}, 0);
    EXPECT_FALSE(spust().ok());
    mzdy.exec(QStringLiteral("DELETE FROM Nahrady"));

    // With one card fewer a finished run would give two rows, so the three counted after the
    // interrupt can only be the old table.
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty WHERE Cislo = 1"));
    OhlasyBehu o;
    // Returning false from `prubeh` stops the run, here as soon as the order number reaches 2.
    o.prubeh = [](int poradi, int) { return poradi < 2; };
    EXPECT_FALSE(spust(o).ok());
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("ISP")), 3);
    EXPECT_TRUE(mzdy.indexExists(QStringLiteral("ISP"), QStringLiteral("By_cislo")));
    EXPECT_TRUE(spust().ok());
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("ISP")), 2);
}

} // namespace
