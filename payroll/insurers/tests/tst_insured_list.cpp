/*
 * Checks how the insured lists are built and counted: the premium from a base, which of the three
 * lists an employee falls into, the character positions in the fixed-width lines, the effect of
 * choosing rows and an early stop of the walk. The fixture clears the employee cards and sets up
 * the payslip of month 3; a test then adds its own cards and payslip rows and has the lists built
 * from them.
 */
#include "payroll/insurers/insured_list.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

class InsuredList : public ::testing::Test {
protected:
    // Members are built in the order of declaration, so firma has to stand before mzdy, which
    // opens the directory it provides.
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};

    void SetUp() override
    {
        // Cards that come with the sample company are removed, so the expected counts cover the
        // test's own cards only.
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
        payroll::zaloz_vyplatni_listinu(mzdy, 3, 1);
    }

    payroll::OsobniKarta karta(int cislo, const QString &prijmeni, int pojistovna = 1)
    {
        // The sample person is overridden wherever the placement could depend on it: employed
        // since 2020 with no end, neither student nor pensioner. A test then changes only what it
        // is about.
        auto k = pt::osoba(cislo);
        k.Prijmeni = prijmeni;
        k.Jmeno = QStringLiteral("Jan");
        k.rc = QStringLiteral("8001011234");
        k.Student = false;
        k.Duchodce = false;
        k.pomer_od = QDate(2020, 1, 1);
        k.pomer_do = {};
        k.Cislo_zdrav_poj = pojistovna;
        return k;
    }
    void uloz(const payroll::OsobniKarta &k) { payroll::osobniKarty().insert(mzdy, k); }
    void radek(int cislo, int modul, double hodnota, const QString &poznamka = {})
    {
        payroll::RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        payroll::pripojRadek(mzdy, 3, r);
    }
    payroll::SeznamyPojistencu seznamy(int pojistovna = 1)
    {
        return payroll::sestav_seznamy_pojistencu(mzdy, {3, 2026, pojistovna, true, 4.5, 9});
    }
};

TEST(InsuredListPremium, CeilOfBothRatesAndAThirdForTheEmployee)
{
    // 13.5 % of 25115 is 3390.525, raised to 3391. A third of that is 1130.33, raised to 1131 for
    // the employee, and the employer pays the remaining 2260. For 10000 the result is exactly 1350
    // and must not be raised by one more.
    const auto p = payroll::pojistne_ze_zakladu(25115, 4.5, 9);
    EXPECT_DOUBLE_EQ(p.celkem, 3391);
    EXPECT_DOUBLE_EQ(p.zamestnanec, 1131);
    EXPECT_DOUBLE_EQ(p.zamestnavatel, 2260);
    EXPECT_DOUBLE_EQ(payroll::pojistne_ze_zakladu(10000, 4.5, 9).celkem, 1350);
}

TEST_F(InsuredList, PlacementAndFixedPositions)
{
    uloz(karta(1, QStringLiteral("Platič")));
    radek(1, 2, 25115);
    radek(1, 6, 25115);
    // The row of module 62 carries the base and brings this card into the paying list; the student
    // below has income but no such row.
    radek(1, 62, 25115);
    auto student = karta(2, QStringLiteral("Student"));
    student.Student = student.Duchodce = true;
    uloz(student);
    radek(2, 2, 3000);
    radek(2, 6, 3000); // income, zero base
    auto pozdeji = karta(3, QStringLiteral("Pozdější"));
    pozdeji.pomer_od = QDate(2026, 4, 1);
    uloz(pozdeji);
    uloz(karta(4, QStringLiteral("Trvalý")));
    uloz(karta(5, QStringLiteral("Jinde"))); // the card says 01, the payslip 02
    // The note of module 87 outranks the card: its leading 02 takes the employee out of insurer
    // 1's lists and into those of insurer 2.
    radek(5, 87, 0, QStringLiteral("02 - Jiná pojišťovna"));
    radek(5, 6, 1000);
    uloz(karta(6, QStringLiteral("Chybný")));
    // A note without an insurer number leaves the employee under the card's insurer and adds a
    // message with his number to s.chyby.
    radek(6, 87, 0, QStringLiteral("xx"));
    auto odesly = karta(7, QStringLiteral("Odešlý"));
    // An end on 28 February, like the start on 1 April above, lies outside March, so neither card
    // appears in a list.
    odesly.pomer_do = QDate(2026, 2, 28);
    uloz(odesly);

    const auto s = seznamy();
    ASSERT_EQ(s.platici.size(), 1);
    const QString &l1 = s.platici.front();
    EXPECT_EQ(l1.left(7), QStringLiteral("     1 "));
    EXPECT_EQ(l1.mid(7, 31), QStringLiteral("Platič Jan").leftJustified(31));
    EXPECT_EQ(l1.mid(44, 15), QStringLiteral("8001011234     "));
    // Four right-aligned columns of eight characters: base, employee, employer and total. They
    // start at 75 and end the line at 107.
    EXPECT_EQ(l1.mid(75, 32), QStringLiteral("   25115    1131    2260    3391"));
    EXPECT_EQ(l1.size(), 107);

    ASSERT_EQ(s.bezPojisteni.size(), 1);
    // The card is marked as both student and pensioner, and the student mark is the one shown.
    EXPECT_EQ(s.bezPojisteni.front().mid(39, 5), QStringLiteral("STUD "));
    EXPECT_EQ(s.bezPojisteni.front().mid(59, 16), QStringLiteral("    3000    3000"));
    // The choice is kept in the line itself, as "ANO" or "ne ": at 77 here and at 61 in bezPrijmu.
    // Rows with income start chosen, those without start unchosen.
    EXPECT_EQ(s.bezPojisteni.front().mid(77, 3), QStringLiteral("ANO"));

    ASSERT_EQ(s.bezPrijmu.size(), 2); // Trvalý and Chybný; neither the later start nor the one gone
    EXPECT_TRUE(s.bezPrijmu[0].startsWith(QStringLiteral("     4 ")));
    EXPECT_EQ(s.bezPrijmu[0].mid(61, 3), QStringLiteral("ne "));
    EXPECT_TRUE(s.bezPrijmu[1].startsWith(QStringLiteral("     6 ")));
    EXPECT_EQ(s.chyby, QStringList{QStringLiteral("Chyba osobních dat u pracovníka č. 6")});

    const auto jinde = seznamy(2);
    ASSERT_EQ(jinde.bezPojisteni.size(), 1);
    EXPECT_TRUE(jinde.bezPojisteni.front().startsWith(QStringLiteral("     5 ")));
}

TEST_F(InsuredList, ChoosingRowsChangesTheCountOnly)
{
    uloz(karta(1, QStringLiteral("Platič")));
    radek(1, 62, 25115);
    uloz(karta(2, QStringLiteral("Příjem")));
    radek(2, 6, 3000);
    uloz(karta(3, QStringLiteral("Trvalý")));
    auto s = seznamy();
    auto h = payroll::hlavicka_prehledu(s);
    // The paying employee and the one with income, chosen from the start, make 2; the one without
    // income is not counted yet.
    EXPECT_EQ(h.pocetZamestnancu, 2);
    EXPECT_DOUBLE_EQ(h.uhrnZakladu, 25115);
    EXPECT_DOUBLE_EQ(h.pojistne, 3391);

    // One row is turned off and another on, so the count stays 2. Three switches of a "ne " row
    // end at "ANO", since each reverses the last.
    payroll::prepni_vyber(s.bezPojisteni[0], 2);
    payroll::prepni_vyber(s.bezPrijmu[0], 3);
    payroll::prepni_vyber(s.bezPrijmu[0], 3);
    payroll::prepni_vyber(s.bezPrijmu[0], 3);
    EXPECT_EQ(s.bezPojisteni[0].mid(77, 3), QStringLiteral("ne "));
    EXPECT_EQ(s.bezPrijmu[0].mid(61, 3), QStringLiteral("ANO"));
    const auto po = payroll::hlavicka_prehledu(s);
    EXPECT_EQ(po.pocetZamestnancu, 2);
    EXPECT_DOUBLE_EQ(po.uhrnZakladu, h.uhrnZakladu);
    EXPECT_DOUBLE_EQ(po.pojistne, h.pojistne);
}

TEST_F(InsuredList, TheWalkReportsEachEmployeeAndStopsWhenTold)
{
    for (int c = 1; c <= 3; ++c)
        uloz(karta(c, QStringLiteral("P%1").arg(c)));
    std::vector<int> videni;
    // Positions count from one. At position 2 the callback returns false, which ends the walk
    // after that employee: the second is still listed, the third is never visited.
    const auto s = payroll::sestav_seznamy_pojistencu(mzdy, {3, 2026, 1, true, 4.5, 9}, [&](int cislo, int pozice, int pocet) {
        videni.push_back(cislo);
        EXPECT_EQ(pocet, 3);
        return pozice < 2;
    });
    EXPECT_EQ(videni, (std::vector<int>{1, 2}));
    EXPECT_TRUE(s.preruseno);
    EXPECT_EQ(s.bezPrijmu.size(), 2);
}

} // namespace
