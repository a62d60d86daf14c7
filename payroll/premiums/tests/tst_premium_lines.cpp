/*
 * Runs the premium calculations of several years against a March pay list that each test fills by
 * hand. Rows and cards go into the fixture's database first, a Sazby is set up with the rates, and
 * the spocitej_ function of the year turns both into named text lines, which are compared as
 * strings. Amounts are chosen with fractions so that the rounding shows in the expected text. The
 * remaining tests cover the choice of dialog by year, the employer rate by period, and the storing
 * of the identification and of the month's entries for 2009.
 */
#include "payroll/premiums/premium_lines.h"

#include "payroll/legislation/legislation.h"
#include "premium_testing.h"

using namespace payroll::premiums;

namespace {

// The fixtures add nothing to prt::Listina; separate classes only give each group of years its own
// suite name.
class Radky2009 : public prt::Listina {};
class Radky2010 : public prt::Listina {};
class Radky2016 : public prt::Listina {};

} // namespace

TEST(Generace, TheYearChoosesTheDialog)
{
    // Years on both sides of each change are listed: 2009/2010, 2014/2015, 2015/2016 and
    // 2024/2025. 2030 shows that the last dialog has no end year.
    const std::pair<int, const char *> pripady[] = {{2009, "TForm117"},      {2010, "TFPrehPoj"}, {2014, "TFPrehPoj"},
                                                    {2015, "TFPrehPoj2015"}, {2016, "TForm148"},  {2024, "TForm148"},
                                                    {2025, "TForm199"},      {2030, "TForm199"}};
    for (const auto &[rok, trida] : pripady)
        EXPECT_EQ(trida_dialogu(generace(rok)), QLatin1String(trida)) << rok;
}

TEST(Sazby, TheEmployerRateOfThePeriod)
{
    const auto radek = payroll::radek_legislativy(
        payroll::souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2009);
    ASSERT_TRUE(radek);
    EXPECT_EQ(radek->hodnoty.proc_prehled_zamestnavatel, 25);
    EXPECT_EQ(radek->hodnoty.proc_prehled_duchodove, 21.5);
    // With 26, 25 and 24.8 passed, 2014 must yield the 25, so the third argument is not the one
    // returned. The pair for June and July 2019 pins the month in which the result changes to
    // 24.8.
    EXPECT_EQ(sazba_zamestnavatele(2014, 3, 26, 25, 24.8), 25);
    EXPECT_EQ(sazba_zamestnavatele(2019, 6, 25, 25, 24.8), 25) << "the control record's rate until June 2019";
    EXPECT_EQ(sazba_zamestnavatele(2019, 7, 25, 25, 24.8), 24.8);
}

// The three counted are 2, whose card ends on 1 April, 4, which has no card at all, and 5.
// Employee 1 ends on the last day of March and 3 has the kind "3", so both drop out.
TEST_F(Radky2010, CountedEmployeesEndAfterTheMonthAndKind3NeverCounts)
{
    karta(1, QDate(2014, 3, 31));
    karta(2, QDate(2014, 4, 1));
    karta(3);
    karta(5);
    radek(1, 61, 1000, QStringLiteral("1"));
    radek(2, 61, 1000, QStringLiteral("1"));
    radek(3, 61, 1000, QStringLiteral("3"));
    radek(4, 61, 1000, QStringLiteral("1")); // no card
    radek(5, 61, 1000, QStringLiteral("5"));
    EXPECT_EQ(pocet_zamestnancu(mzdy, 3, 2014), 3);
}

TEST_F(Radky2010, CompensationsByRateCodeAndYear)
{
    // The last argument is the column, matched against sloupceNahrad below. Were column 8 taken
    // too, the full amount would be 1501 instead of 1001.
    radek(1, 5, 1001, {}, 7);
    radek(1, 5, 500, {}, 8); // not a compensation column
    radek(1, 61, 20000.4, QStringLiteral("1"));
    radek(1, 7, 1300, QStringLiteral("1"));
    radek(2, 61, 10000, QStringLiteral("5"));
    radek(2, 7, 350.2, QStringLiteral("5"));
    Sazby s;
    s.zamestnavatel = 25;
    s.sloupceNahrad = {7, 0, 0, 0};
    struct Pripad {
        int rok, kod;
        // Rate code 1 gives compensations in 2010 but zeros in 2012, where code 2 is needed. Half
        // of 1001 is 500.5, which goes up to 501.
        const char *cela, *polovina;
    } pripady[] = {{2012, 1, "0", "0"}, {2012, 2, "1001", "501"}, {2010, 1, "1001", "501"}};
    for (const Pripad &p : pripady) {
        s.kodSazby = p.kod;
        const Vypocet v = spocitej_2010(mzdy, 3, p.rok, s);
        EXPECT_EQ(v.radky[QStringLiteral("scNahradaNeschop")], QLatin1String(p.cela)) << p.rok << " " << p.kod;
        EXPECT_EQ(v.radky[QStringLiteral("scNahradaNeschopPolovina")], QLatin1String(p.polovina)) << p.rok;
    }
    const Vypocet v = spocitej_2010(mzdy, 3, 2014, s);
    // Kind "1" feeds the scPojBez lines and kind "5" the scPojS lines. Fractions go up to the next
    // crown: 20000.4 to 20001, 350.2 to 351, and the employer's 25 % of 30001, which is 7500.25,
    // to 7501.
    EXPECT_EQ(v.radky[QStringLiteral("scPojBezZaklad")], QStringLiteral("20001"));
    EXPECT_EQ(v.radky[QStringLiteral("scPojSZaklad")], QStringLiteral("10000"));
    EXPECT_EQ(v.radky[QStringLiteral("scPojSCastka")], QStringLiteral("351"));
    EXPECT_EQ(v.radky[QStringLiteral("scPojZamteleZaklad")], QStringLiteral("30001"));
    EXPECT_EQ(v.radky[QStringLiteral("scPojZamteleCastka")], QStringLiteral("7501"));
    EXPECT_TRUE(v.zprava.isEmpty());
    const Vypocet bez = spocitej_2015(mzdy, 3, 2015, s);
    EXPECT_EQ(bez.radky[QStringLiteral("scNahradaNeschop")], QString()) << "2015 has no compensation line";
}

// Without the month's table the 2010 and 2016 calculations still return lines filled with zeros,
// and the 2010 one explains this in zprava. The 2025 calculation returns an error instead, so its
// callers must test the result before using it.
TEST_F(Radky2010, AMissingPayListGivesZerosAndSaysSo)
{
    mzdy.exec(QStringLiteral("DROP TABLE Listin03"));
    const Vypocet v = spocitej_2010(mzdy, 3, 2014, Sazby{});
    EXPECT_EQ(v.zprava, QStringLiteral("Výplatní listina za měsíc březen 2014 nebyla nalezena.\nBudou dosazeny nulové hodnoty."));
    EXPECT_EQ(v.radky[QStringLiteral("scPojZamteleCastka")], QStringLiteral("0"));
    EXPECT_EQ(spocitej_2016(mzdy, 3, 2020, Sazby{}).radky[QStringLiteral("lbSlevaSleva")], QStringLiteral("0"));
    EXPECT_EQ(spocitej_2025(mzdy, 3, 2025, Sazby{}).error(),
              QStringLiteral("Výplatní listina za měsíc březen 2025 nebyla nalezena."));
}

TEST_F(Radky2016, EmployerPremiumAtTheMonthsRateAndEmptyDeductions)
{
    // 24.8 % of 10001 is 2480.248, expected as 2481, and the deducted 650.07 becomes 651. No rows
    // of module 4 or 70 exist yet, so their lines must read "0" rather than be empty.
    radek(1, 61, 10001, QStringLiteral("1"));
    radek(1, 7, 650.07, QStringLiteral("1"));
    Sazby s;
    s.zamestnavatel = 24.8;
    s.slevaZamestnavatele = 5;
    Vypocet v = spocitej_2016(mzdy, 3, 2020, s);
    EXPECT_EQ(v.radky[QStringLiteral("scUhrnVymZakl")], QStringLiteral("10001"));
    EXPECT_EQ(v.radky[QStringLiteral("scPojZamce")], QStringLiteral("651"));
    EXPECT_EQ(v.radky[QStringLiteral("scPojZamtele")], QStringLiteral("2481"));
    for (const char *p : {"scKarantenaPocet", "scKarantenaSoucet", "lbSlevaPocet", "lbSlevaZaklad", "lbSlevaSleva"})
        EXPECT_EQ(v.radky[QLatin1String(p)], QStringLiteral("0")) << p;

    // Two rows of employee 1 and one of employee 2 count as two people, and the sum 100.5 + 20 +
    // 30 keeps its fraction, written with a decimal comma. For the module 70 row, 5 % of 10001 is
    // 500.05, raised to 501.
    radek(1, 4, 100.5);
    radek(1, 4, 20);
    radek(2, 4, 30);
    radek(1, 70, 10001, QStringLiteral("a"));
    v = spocitej_2016(mzdy, 3, 2023, s);
    EXPECT_EQ(v.radky[QStringLiteral("scKarantenaPocet")], QStringLiteral("2"));
    EXPECT_EQ(v.radky[QStringLiteral("scKarantenaSoucet")], QStringLiteral("150,5"));
    EXPECT_EQ(v.radky[QStringLiteral("lbSlevaPocet")], QStringLiteral("1"));
    EXPECT_EQ(v.radky[QStringLiteral("lbSlevaSleva")], QStringLiteral("501"));
}

TEST_F(Radky2009, BenefitDaysRatesAndTotals)
{
    radek(1, 61, 20000, QStringLiteral("1"));
    radek(1, 7, 1300, QStringLiteral("1"));
    radek(2, 61, 10001, QStringLiteral("3"));
    radek(2, 7, 650, QStringLiteral("3"));
    radek(1, 5, 1001, {}, 7);
    // The day counts stand at characters 23, 26, 41 and 50, three digits each. Here they hold 003,
    // 011, 000 and 000, which gives the 14 days expected below.
    const QString zaznam = QStringLiteral("N") + QString(21, QLatin1Char(' ')) + QStringLiteral("003011")
                           + QString(12, QLatin1Char(' ')) + QStringLiteral("000      000");
    radek(1, 4, 1500.2, zaznam);
    radek(2, 4, 800, QStringLiteral("p"));
    Sazby s;
    s.zamestnavatel = 25;
    s.duchodove = 21.5;
    s.sloupceNahrad = {7};
    Udaje2009 u;
    u.vyrovCastka = QStringLiteral("100");
    u.vyrovPripadu = QStringLiteral("1");
    Vypocet v = spocitej_2009(mzdy, 3, 2009, s, u);
    // r refers into v, so v must not be assigned again while r is in use; the second calculation
    // below works on a temporary for that reason.
    const Radky &r = v.radky;
    EXPECT_EQ(r[QStringLiteral("scDavkyNemocDnu")], QStringLiteral("14"));
    EXPECT_EQ(r[QStringLiteral("scDavkyNemocCastka")], QStringLiteral("1501"));
    EXPECT_EQ(r[QStringLiteral("scDavkyPpmPripadu")], QStringLiteral("1"));
    // Kind "1" goes to the first amount: 25 % of 20000 plus the deducted 1300 makes 6300. Kind "3"
    // goes to the second, at the 21.5 % rate.
    EXPECT_EQ(r[QStringLiteral("scPojistneNemocCastka")], QStringLiteral("6300"));
    EXPECT_EQ(r[QStringLiteral("scPojistneDuchodCastka")], QStringLiteral("2801")); // 650 + 2150.215
    EXPECT_EQ(r[QStringLiteral("scNahradaNeschopPolovina")], QStringLiteral("501"));
    EXPECT_EQ(r[QStringLiteral("scPocetZamestnancuSlevy")], QStringLiteral("0")) << "no SlevySocPoj counts as empty";
    // The totals follow from the lines above: 6300 + 2801 = 9101, the benefits 1501 + 800 + 100
    // from vyrovCastka = 2401, and 9101 - 2401 - 501 = 6199 to pay.
    EXPECT_EQ(r[QStringLiteral("scPojistneCelkem")], QStringLiteral("9101"));
    EXPECT_EQ(r[QStringLiteral("scDavkyUhrn")], QStringLiteral("2401"));
    EXPECT_EQ(r[QStringLiteral("scPojistneKUhrade")], QStringLiteral("6199"));

    // Rate code 2 puts the whole 1001 on the line that otherwise holds the half.
    u.kodSazby = 2;
    EXPECT_EQ(spocitej_2009(mzdy, 3, 2009, s, u).radky[QStringLiteral("scNahradaNeschopPolovina")], QStringLiteral("1001"));

    // A copy is edited as a user would do it. The recalculation must read every input before it
    // writes a total, otherwise a refused value would leave the totals half updated. With 99 the
    // difference becomes 9101 - 99 = 9002.
    Radky upraveny = r;
    upraveny.nastav(QStringLiteral("scMimoradnaSleva"), QStringLiteral("1,5"));
    const io::Status st = prepocitej_soucty_2009(upraveny);
    EXPECT_EQ(st.error(), QStringLiteral("Hodnota 1,5 není celé číslo."));
    EXPECT_EQ(upraveny[QStringLiteral("scPojistneKUhrade")], QStringLiteral("6199")) << "no total changes";
    upraveny.nastav(QStringLiteral("scMimoradnaSleva"), QStringLiteral("99"));
    ASSERT_TRUE(prepocitej_soucty_2009(upraveny));
    EXPECT_EQ(upraveny[QStringLiteral("scRozdilPojistnehoASlevy")], QStringLiteral("9002"));
}

TEST_F(Radky2009, IdentificationAndTheMonthsAllowanceAreKept)
{
    Identifikace id = nacti_identifikaci(firma.mzdy());
    // The stored state differs from the one set next, so reading "SK" back proves that the save
    // took effect.
    EXPECT_EQ(id.Stat, QStringLiteral("CZ"));
    id.Nazev = QStringLiteral("Kovo & syn");
    id.Stat = QStringLiteral("SK");
    ASSERT_TRUE(uloz_identifikaci(firma.mzdy(), id));
    EXPECT_EQ(nacti_identifikaci(firma.mzdy()).Nazev, QStringLiteral("Kovo & syn"));
    EXPECT_EQ(nacti_identifikaci(firma.mzdy()).Stat, QStringLiteral("SK"));

    // A refused amount does not undo the check box, so a failed save may still have changed the
    // month's data.
    Udaje2009 u;
    u.formular = true;
    u.vyrovPripadu = QStringLiteral("2");
    u.vyrovCastka = QStringLiteral("x");
    EXPECT_EQ(uloz_udaje_2009(firma.mzdy(), 3, u).error(), QStringLiteral("Hodnota x není celé číslo."));
    EXPECT_TRUE(nacti_udaje_2009(firma.mzdy(), 3).formular) << "the check box is written first";
    u.vyrovCastka = QStringLiteral("700");
    ASSERT_TRUE(uloz_udaje_2009(firma.mzdy(), 3, u));
    EXPECT_EQ(nacti_udaje_2009(firma.mzdy(), 3).vyrovCastka, QStringLiteral("700"));
    EXPECT_EQ(nacti_udaje_2009(firma.mzdy(), 4).vyrovCastka, QStringLiteral("0")) << "each month its own pair";
}
