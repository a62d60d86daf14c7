/*
 * Turns March payslip rows into bank payments and compares the resulting lists, totals and
 * messages with figures worked out by hand. The database-backed tests share one fixture: it
 * appends payslip rows, writes the fixed deductions and insurer accounts, and holds the input that
 * is handed to a SberPlateb. Each of them fills the tables and adjusts that input first, then
 * builds the SberPlateb, runs one or more collecting steps and reads payments and errors from the
 * result. The remaining tests exercise symbol substitution, the merging payment list and the
 * selection rows without a database. The closing tests feed in a really computed payslip and a
 * year that follows older social insurance rules.
 */
#include "payroll/bankorders/collection.h"
#include "payroll/bankorders/insurance_sums.h"

#include "framework/testing/fixture.h"
#include "payroll/legislation/legislation.h"
#include "payroll/payslip/pay_run.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Gives each test its own March 2026 payslip, two deduction columns and a complete set of rates
// and levy accounts. Tests overwrite single fields of vstup before they construct the SberPlateb
// that uses it.
class SberTest : public ::testing::Test {
public:
    SberTest() : mzdy(firma.mzdy())
    {
        zaloz_vyplatni_listinu(mzdy, 3, 2);
        // Both deduction columns belong to module 10. The title of 51 carries the *dis* mark; in
        // the tests below srazky(51) gathers its items into one collecting payment, while
        // srazky(50) pays each account by itself.
        mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (10, 50, 'Spoření'), "
                                 "(10, 51, 'Spořitelna *dis*')"));
        // The wages are for March but the collection runs in April. Keeping the two apart shows
        // which date a symbol is built from: the union levy gets 032026 from the wage month, the
        // collecting account gets 2604 from dnes.
        vstup.mesic = 3;
        vstup.rok = 2026;
        vstup.dnes = QDate(2026, 4, 7);
        vstup.ico = QStringLiteral("12345679");
        vstup.procSoc = 7.1;
        vstup.procSoc2 = 24.8;
        vstup.procZdrav = 4.5;
        vstup.procZdrav2 = 9;
        // The position in odvody decides which levy uses the account: 0 social insurance, 1
        // advance tax, 2 withheld tax, 3 union contribution. The symbols may hold placeholders
        // such as IČO or mmrrrr, which are replaced during collection.
        vstup.odvody[0] = {QStringLiteral("1011-17925201"), QStringLiteral("0710"), QStringLiteral("12345679"),
                           QStringLiteral("0558"), QString()};
        vstup.odvody[1] = {QStringLiteral("7720-77628461"), QStringLiteral("0710"), QStringLiteral("IČO"),
                           QStringLiteral("1148"), QString()};
        vstup.odvody[2] = {QStringLiteral("7704-77628461"), QStringLiteral("0710"), QStringLiteral("IČO"),
                           QStringLiteral("1148"), QString()};
        vstup.odvody[3] = {QStringLiteral("123456789"), QStringLiteral("0100"), QStringLiteral("mmrrrr"),
                           QString(), QString()};
    }

    // Appends one payslip row for March. The month is fixed here and has to agree with
    // vstup.mesic, otherwise the collection would look at a different month from the one filled.
    void radek(int cislo, int modul, double hodnota, const QString &poznamka = {}, int sloupec = 0)
    {
        RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        // Module and column are packed into one number, so module 10 with column 51 gives 1051.
        // This stays unambiguous only while the column is below 100.
        r.Mod_sl = modul * 100 + sloupec;
        pripojRadek(mzdy, 3, r);
    }
    // Stores one standing deduction of an employee. Two values have a special meaning in the
    // tests: kcs 0 stands for whatever remains of the payslip amount, and the account NE means
    // that nothing is sent.
    void fixni(int cislo, int sloupec, int kcs, const QString &ucet, int kod = 100, const QString &vs = {})
    {
        mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs, Ucet, Kod_banky, Variabilni, Konstantni) "
                                 "VALUES (:c, :s, :k, :u, :b, :v, 0)"),
                  {{QStringLiteral("c"), cislo}, {QStringLiteral("s"), sloupec}, {QStringLiteral("k"), kcs},
                   {QStringLiteral("u"), ucet}, {QStringLiteral("b"), kod}, {QStringLiteral("v"), vs}});
    }
    // Updates an insurer row that must already exist in Zdr_poj; an unknown number would change
    // nothing and leave the insurer without bank data. The variable symbol is the IČO placeholder,
    // so payments show the company number from vstup.
    void ucetPojistovny(int cislo, const QString &ucet)
    {
        mzdy.exec(QStringLiteral("UPDATE Zdr_poj SET Ucet = :u, Kod_banky = 800, Variabilni = 'IČO', Konstantni = 3558 "
                                 "WHERE Cislo = :c"),
                  {{QStringLiteral("u"), ucet}, {QStringLiteral("c"), cislo}});
    }

    // Must stay declared before mzdy: members are initialised in declaration order, and mzdy is
    // obtained from firma.
    pt::Firma26 firma;
    db::Database mzdy;
    VstupSberu vstup;
};

// Returns the amount of the first payment to the account, without adding up later ones that differ
// in symbols. The account is trimmed before comparing because payment fields can be padded. The
// result -1 marks a missing payment, so it can't be confused with a zero amount and also fails the
// greater-than-zero checks.
double castkaNa(const Sber &s, const QString &ucet)
{
    for (const Platba &p : s.platby.polozky())
        if (p.ucet.trimmed() == ucet)
            return p.castka;
    return -1;
}

} // namespace

// The employee share is rounded up for each row before adding: 6.5 % of 10000.50 is 650.03, so
// 651, and 20000 gives 1300. The base drops the half crown and the employer share comes to 25 % of
// 30000.
TEST_F(SberTest, InsuranceSumsRoundRowByRowAndCountTheRightRows)
{
    radek(1, 61, 10000.50);
    radek(2, 61, 20000);
    radek(2, 63, 0, QStringLiteral("zdaňuje pracovník číslo 1"));
    radek(1, 70, 12345, QStringLiteral("a ")); // as the pay computation writes it
    radek(2, 70, 1000, QStringLiteral("h"));
    const auto soc = Soucty_socialniho_pojisteni(mzdy, 3, 0, 999999, 6.5, 25);
    EXPECT_EQ(soc.zaklad, 30000);
    EXPECT_EQ(soc.zamestnanec, 651 + 1300);
    EXPECT_EQ(soc.zamestnavatel, 7500);
    EXPECT_EQ(soc.pojistencu, 1) << "employee 2 is taxed under another number";
    // The two numbers after the month bound the employee range inclusively, so 2 to 2 leaves just
    // the 20000 row.
    EXPECT_EQ(Soucty_socialniho_pojisteni(mzdy, 3, 2, 2, 6.5, 25).zaklad, 20000);

    // The note of a module 70 row decides whether it counts: "a " does, despite its trailing
    // space, and "h" does not. Five percent of 12345 is 617.25, which is rounded up to 618.
    const auto org = Soucty_slevy_zamestnavatele(mzdy, 3, 0, 999999);
    EXPECT_EQ(org.pocet, 1);
    EXPECT_EQ(org.zaklad, 12345);
    EXPECT_EQ(org.sleva, 618);

    // The employee discount is the gap between the full contribution and what was withheld. For
    // 30000 the full 6.5 % is 1950, module 7 holds 1500, so 450 remains. Rows of employees 1 and 2
    // have no such note and stay out.
    radek(3, 61, 30000, QStringLiteral("5 "));
    radek(3, 7, 1500);
    const auto zam = Soucty_slevy_zamestnancu(mzdy, 3, 0, 999999, 6.5);
    EXPECT_EQ(zam.pocet, 1);
    EXPECT_EQ(zam.zaklad, 30000);
    EXPECT_EQ(zam.sleva, 1950 - 1500);
}

TEST(Symboly, PlaceholdersAreReplaced)
{
    // Lower-case mm is the wage month and upper-case MM the month after it, wrapping from 12 to
    // 01. A symbol containing IČO in any of the tested spellings is replaced as a whole, including
    // the letters around it. DDdd becomes 07dd, so one day placeholder is filled and the second is
    // left as text.
    struct Pripad {
        const char *symbol;
        int mesic;
        const char *vysledek;
    } pripady[] = {{"8ddmm", 5, "80705"}, {"MM", 12, "01"},       {"MM", 5, "06"},      {"xIčox", 5, "12345679"},
                   {"rrrrmm", 5, "202605"}, {"RRmm", 11, "2611"}, {"DDdd", 5, "07dd"}, {"123", 5, "123"}};
    for (const Pripad &p : pripady)
        EXPECT_EQ(dosad_symbol(QString::fromUtf8(p.symbol), {QStringLiteral("12345679"), QDate(2026, 5, 7), p.mesic, 2026}),
                  QString::fromUtf8(p.vysledek))
            << p.symbol;
}

// Payments merge only when account, bank and all symbols agree: 100 and 20.25 become 120.25, while
// the same account with specific symbol 9 stays separate. The 0.0001 payment never enters the
// list, which is why five additions leave three items.
TEST(SeznamPlateb, EqualKeysMergeAndOtherSymbolsStayApart)
{
    SeznamPlateb s;
    s.pridej(Platba::z(QStringLiteral("222"), QStringLiteral("0100"), QStringLiteral("1"), QStringLiteral("0558"), {}, 100));
    s.pridej(Platba::z(QStringLiteral("111"), QStringLiteral("0800"), QStringLiteral("1"), {}, {}, 50.5));
    s.pridej(Platba::z(QStringLiteral("222"), QStringLiteral("0100"), QStringLiteral("1"), QStringLiteral("0558"), {}, 20.25));
    s.pridej(Platba::z(QStringLiteral("222"), QStringLiteral("0100"), QStringLiteral("1"), QStringLiteral("0558"),
                       QStringLiteral("9"), 5));
    s.pridej(Platba::z(QStringLiteral("333"), QStringLiteral("0100"), {}, {}, {}, 0.0001));
    ASSERT_EQ(s.polozky().size(), 3u);
    EXPECT_EQ(s.polozky()[0].castka, 120.25);
    EXPECT_EQ(s.polozky()[0].klic().size(), 48);
    EXPECT_EQ(s.polozky()[1].specificky, QStringLiteral("9         "));
    // The 0800 payment was added second but comes last, so the list is kept in key order with bank
    // 0100 ahead, not in order of insertion.
    EXPECT_EQ(s.polozky()[2].kodBanky, QStringLiteral("0800"));
    EXPECT_EQ(mezera15(120.25), QStringLiteral("         120,25"));
    EXPECT_EQ(mezera15(120.25).indexOf(QLatin1Char(',')), 12);

    // Sorting by amount is ascending and replaces the key order, so the positions checked above no
    // longer hold. The total is unaffected: 5 + 50.5 + 120.25 = 175.75.
    s.seradCastkou();
    EXPECT_EQ(s.polozky()[0].castka, 5);
    EXPECT_EQ(s.polozky()[2].castka, 120.25);
    EXPECT_EQ(s.celkem(), 175.75);
}

// Social insurance adds the employer's 24.8 % of 30000, which is 7440, to the 2130 already
// withheld in module 7. The two module 9 rows are told apart by their note alone, and go to
// different tax accounts.
TEST_F(SberTest, LeviesGoToTheirRowsWithSubstitutedSymbols)
{
    radek(1, 61, 30000);
    radek(1, 7, 2130);
    radek(1, 9, 3000, QStringLiteral("daň zálohová"));
    radek(2, 9, 500, QStringLiteral("daň srážková"));
    radek(1, 11, 254);
    std::vector<ZapisPlatby> kniha;
    vstup.doKnihy = [&](const ZapisPlatby &z) { kniha.push_back(z); };
    SberPlateb sber(mzdy, vstup);
    QStringList vyber = seznam_vyberu(50, 51, SeznamyMezd{});
    // Picks social insurance, income tax and the union contribution. The book still receives four
    // entries, because the tax row yields one for advance tax and one for withheld tax.
    for (int i : {0, 2, 3})
        vyber[i] = prepni_vyber(vyber[i]);
    const Sber s = sber.proved(vyber);
    EXPECT_TRUE(s.chyby.isEmpty()) << s.chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(s.socialni, 7440 + 2130);
    EXPECT_EQ(castkaNa(s, QStringLiteral("1011-17925201")), 9570);
    EXPECT_EQ(s.zalohova, 3000);
    EXPECT_EQ(castkaNa(s, QStringLiteral("7704-77628461")), 500);
    EXPECT_EQ(castkaNa(s, QStringLiteral("123456789")), 254);
    ASSERT_EQ(kniha.size(), 4u);
    EXPECT_EQ(kniha[0].text, QStringLiteral("sociální pojištění"));
    EXPECT_EQ(kniha[1].platba.variabilni.trimmed(), QStringLiteral("12345679"));
    EXPECT_EQ(kniha[3].text, QStringLiteral("příspěvěk odbory"));
    EXPECT_EQ(kniha[3].platba.variabilni.trimmed(), QStringLiteral("032026"));
}

// An empty account turns a levy into an error instead of a payment. Social insurance is reported
// even though the payslip has no social rows, whereas the equally blank withheld-tax account
// causes no message as no such tax was deducted. Messages come in the order of the calls.
TEST_F(SberTest, BlankLevyAccountsAreErrors)
{
    radek(1, 9, 3000, QStringLiteral("zálohová"));
    radek(1, 11, 254);
    for (auto &r : vstup.odvody)
        r.ucet.clear();
    SberPlateb sber(mzdy, vstup);
    sber.socialni_pojisteni();
    sber.dan_z_prijmu();
    sber.odborovy_prispevek();
    EXPECT_EQ(sber.vysledek().chyby,
              QStringList({QStringLiteral("Není zadaný účet pro odvod sociálního pojištění."),
                           QStringLiteral("Není zadaný účet pro odvod zálohové daně."),
                           QStringLiteral("Není zadaný účet pro odvod odborového příspěvku.")}));
    EXPECT_TRUE(sber.vysledek().platby.prazdny());
}

// The insurer is taken from the number that starts the module 87 note and joins the employee's
// other health rows to it. Insurer 11 gets the withheld 1350 and 900 plus the employer's 9 % of
// 30000 and 20000, 2700 and 1800, in a single payment of 6750.
TEST_F(SberTest, HealthInsuranceIsSummedPerInsurer)
{
    ucetPojistovny(11, QStringLiteral("2000001234"));
    ucetPojistovny(7, QStringLiteral("NE"));
    radek(1, 8, 1350);
    radek(1, 62, 30000);
    radek(1, 87, 0, QStringLiteral("11 - ČPZP"));
    radek(2, 62, 20000);
    radek(2, 8, 900);
    radek(2, 87, 0, QStringLiteral("11 - ČPZP"));
    radek(4, 62, 20000);
    radek(4, 87, 0, QStringLiteral("07 - VoZP"));
    SberPlateb sber(mzdy, vstup);
    sber.zdravotni_pojisteni();
    EXPECT_TRUE(sber.vysledek().chyby.isEmpty());
    ASSERT_EQ(sber.vysledek().platby.polozky().size(), 1u) << "an insurer account NE pays nothing";
    const Platba &p = sber.vysledek().platby.polozky()[0];
    EXPECT_EQ(p.castka, 1350 + 2700 + 900 + 1800);
    EXPECT_EQ(p.variabilni.trimmed(), QStringLiteral("12345679"));
    EXPECT_EQ(p.konstantni, QStringLiteral("3558"));
}

// Employee 4 has no insurer row and employee 5 has a note without a number; both end in the same
// message. Employee 6 names a valid insurer that has no account, which is reported as two
// consecutive entries in the list.
TEST_F(SberTest, HealthRowsWithoutInsurerOrBankDataAreReported)
{
    radek(4, 62, 20000);
    radek(5, 62, 20000);
    radek(5, 87, 0, QStringLiteral("xx - ?"));
    radek(6, 62, 20000);
    radek(6, 87, 0, QStringLiteral("01 - VZP"));
    SberPlateb sber(mzdy, vstup);
    sber.zdravotni_pojisteni();
    EXPECT_EQ(sber.vysledek().chyby,
              QStringList({QStringLiteral("Nebyla nalezena osobní data pro pracovníka č. 4."),
                           QStringLiteral("Nebyla nalezena osobní data pro pracovníka č. 5."),
                           QStringLiteral("Nebylo nalezeno bankovní spojení"),
                           QStringLiteral("     pro zdravotní pojišťovnu č. 1.")}));
}

// Here the note of a module 90 row is the fund number, and rows with the same number are added:
// 100 + 200 for fund 60. Fund 61 has no account, so its 50 is found under an empty one.
TEST_F(SberTest, SecondPillarGoesToTheFundOfTheNote)
{
    ucetPojistovny(60, QStringLiteral("6000600"));
    radek(1, 90, 100, QStringLiteral("60"));
    radek(2, 90, 200, QStringLiteral("60"));
    radek(3, 90, 50, QStringLiteral("61"));
    SberPlateb sber(mzdy, vstup);
    sber.druhy_pilir();
    EXPECT_EQ(castkaNa(sber.vysledek(), QStringLiteral("6000600")), 300);
    EXPECT_EQ(castkaNa(sber.vysledek(), QString()), 50) << "a group without bank data is kept";
}

TEST_F(SberTest, DeductionColumnPaysTheRemainderAndChecksThePayslip)
{
    // With 5000 on the payslip, account 111 takes its fixed 1000 and account 222 the remaining
    // 4000. With 800 the remainder is -200: the fixed 1000 is still paid, account 222 gets
    // nothing, and both the negative remainder and the mismatch with the payslip are reported.
    struct Pripad {
        double naListine;
        std::vector<double> platby;
        QStringList chyby;
    } pripady[] = {
        {5000, {1000, 4000}, {}},
        {800, {1000}, {QStringLiteral("CHYBA: prac. 1 sl. 50: celý plat spořit=-200.00 Kč."),
                       QStringLiteral("sl. 50 - pracovník 000001: fixní=1000.00  VL=800.00")}},
    };
    for (const Pripad &p : pripady) {
        // The payslip is set up again for each case; rows left from the previous one would be
        // added to the new amount and the second case would no longer fall short.
        zaloz_vyplatni_listinu(mzdy, 3, 2);
        mzdy.exec(QStringLiteral("DELETE FROM Fixni"));
        fixni(1, 50, 1000, QStringLiteral("111"));
        fixni(1, 50, 0, QStringLiteral("222"));
        // Employee 2 has a matching 300 on the payslip, so the control passes without a message
        // although NE produces no payment.
        fixni(2, 50, 300, QStringLiteral("NE"));
        radek(1, 10, p.naListine, {}, 50);
        radek(2, 10, 300, {}, 50);
        SberPlateb sber(mzdy, vstup);
        sber.srazky(50);
        const Sber &s = sber.vysledek();
        EXPECT_EQ(s.chyby, p.chyby) << p.naListine;
        ASSERT_EQ(s.platby.polozky().size(), p.platby.size()) << p.naListine;
        for (size_t i = 0; i < p.platby.size(); ++i)
            EXPECT_EQ(s.platby.polozky()[i].castka, p.platby[i]);
    }
}

// Five deductions of 1000 become one payment of 5000 to the collecting account, while the
// individual items go to the separate diskette list. Its variable symbol joins year and month of
// dnes with the organisation number: 2604 and 00042.
TEST_F(SberTest, DisketteColumnPaysTheCollectingAccountAndItsFees)
{
    VetaRidiciBanka &par = vstup.parametry;
    par.setText(pole_banky::dis_sberny_ucet, QStringLiteral("1234567890"));
    par.setText(pole_banky::dis_cislo_organizace, QStringLiteral("00042"));
    par.setText(pole_banky::dis_sazba_cs, QStringLiteral("1,00"));
    par.setText(pole_banky::dis_sazba_jine, QStringLiteral("1,50"));
    for (int c = 1; c <= 5; ++c) {
        fixni(c, 51, 1000, QStringLiteral("%1").arg(c * 111), c <= 3 ? 800 : 100);
        radek(c, 10, 1000, {}, 51);
    }
    SberPlateb sber(mzdy, vstup);
    sber.srazky(51);
    const Sber s = sber.vysledek();
    ASSERT_EQ(s.platby.polozky().size(), 1u);
    const Platba &sberny = s.platby.polozky()[0];
    EXPECT_EQ(sberny.castka, 5000);
    EXPECT_EQ(sberny.konstantni, QStringLiteral("0138"));
    EXPECT_EQ(sberny.variabilni.trimmed(), QStringLiteral("260400042"));
    EXPECT_EQ(s.disketa.polozky().size(), 5u);

    // Items at bank 800 are charged the first rate and those at other banks the second: 3 × 1.00 +
    // 2 × 1.50 = 6, which raises 5000 to 5006.
    const auto poplatky = poplatky_sberneho_uctu(s.platby, s.disketa, par);
    ASSERT_TRUE(poplatky.has_value());
    EXPECT_EQ(poplatky->pocetCs, 3);
    EXPECT_EQ(poplatky->pocetJine, 2);
    EXPECT_EQ(poplatky->navyseni(), 5006);
    EXPECT_EQ(radek_polozek(poplatky->pocetCs, poplatky->sazbaCs), QStringLiteral("3 položky po 1.00 Kč/pol."));
    EXPECT_EQ(radek_polozek(5, 1), QStringLiteral("5 položek po 1.00 Kč/pol."));

    // Each variant works on its own copy because pouzij_variantu changes the list it is given.
    // Variant 1 adds the fee to the collecting payment, 2 appends it as a second payment, and 3
    // leaves the amount alone.
    SeznamPlateb v1 = s.platby, v2 = s.platby, v3 = s.platby;
    pouzij_variantu(v1, *poplatky, 1);
    pouzij_variantu(v2, *poplatky, 2);
    pouzij_variantu(v3, *poplatky, 3);
    EXPECT_EQ(v1.polozky()[0].castka, 5006);
    ASSERT_EQ(v2.polozky().size(), 2u);
    EXPECT_EQ(v2.polozky()[1].castka, 6);
    EXPECT_EQ(v3.polozky()[0].castka, 5000);

    // Without a payment to the collecting account there is nothing to charge, even when the
    // diskette list has items.
    EXPECT_FALSE(poplatky_sberneho_uctu(SeznamPlateb{}, s.disketa, par).has_value());

    // The diskette run sends each item to the diskette list only.
    vstup.disketa = true;
    SberPlateb disketa(mzdy, vstup);
    disketa.srazky(51);
    EXPECT_TRUE(disketa.vysledek().platby.prazdny());
    EXPECT_EQ(disketa.vysledek().disketa.polozky().size(), 5u);
}

// The fixed width matters because parts of a row are found by position: the deduction column
// number stands at characters 12 and 13. The first five rows are levies, so deduction columns
// start at index 5. Toggling twice must restore the row exactly.
TEST(SeznamVyberu, RowsAre43CharactersAndToggle)
{
    const QStringList r = seznam_vyberu(50, 51, SeznamyMezd{});
    ASSERT_EQ(r.size(), 7);
    for (const QString &radek : r)
        EXPECT_EQ(radek.size(), 43);
    EXPECT_EQ(r[5].left(16), QStringLiteral("srážky: sl. 50: "));
    EXPECT_EQ(r[5].mid(12, 2), QStringLiteral("50"));
    EXPECT_FALSE(je_vybran(r[0]));
    EXPECT_TRUE(je_vybran(prepni_vyber(r[0])));
    EXPECT_EQ(prepni_vyber(prepni_vyber(r[0])), r[0]);
}

// The notes the pay computation writes (insurer, kind of insurance, discount type) are what the
// collection reads: a computed March of FIRMA26 collects without an error line.
TEST_F(SberTest, CollectsWhatThePayComputationWrote)
{
    zaloz_hrube_mzdy(mzdy, 3);
    VstupVypoctu v;
    v.kontext = firma.kontext(3);
    v.ridici = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    for (int i = 0; i < 18; ++i)
        v.ridici.setModul(i, i + 1);
    v.ridici.zaznam().setU8(veta_ridici_mzdy::staly_plat_sl, 1);
    // The rates repeat those in vstup. The collection works out the employer shares from its own
    // input, so the two sets should be changed together.
    v.ridici.setProcSoc(0, 7.1);
    v.ridici.setProcZdrav(0, 4.5);
    v.ridici.setProcZdrav(1, 9);
    v.legislativa =
        radek_legislativy(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026)->hodnoty;
    RizeniVypoctu r;
    // Both callbacks answer true so that the computation runs to its end without a user; the
    // assertion after it stops the test if no payslip was written, since the collection would then
    // have nothing to read.
    r.dotaz = [](const QString &) { return true; };
    r.prubeh = [](QChar, int, int, int) { return true; };
    const VysledekVypoctu vysledek = proved_vypocet_vyplat(mzdy, v, r);
    ASSERT_TRUE(vysledek.listinaZapsana) << vysledek.chyby.join(QLatin1Char('\n')).toStdString();
    ucetPojistovny(1, QStringLiteral("1000001"));
    ucetPojistovny(7, QStringLiteral("7000007"));
    ucetPojistovny(11, QStringLiteral("1100011"));

    SberPlateb sber(mzdy, vstup);
    // The column range 0 to -1 is empty, which leaves only the levy rows to choose from.
    QStringList vyber = seznam_vyberu(0, -1, SeznamyMezd{});
    for (int i = 0; i < 4; ++i)
        vyber[i] = prepni_vyber(vyber[i]);
    const Sber s = sber.proved(vyber);
    EXPECT_TRUE(s.chyby.isEmpty()) << s.chyby.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(castkaNa(s, QStringLiteral("1100011")), 0);
    EXPECT_GT(castkaNa(s, QStringLiteral("7000007")), 0);
    EXPECT_GT(s.socialni, 0);
    // The employer's discount of employee 12 ("a") is taken off.
    const auto sleva = Soucty_slevy_zamestnavatele(mzdy, 3, 0, 999999);
    EXPECT_EQ(sleva.pocet, 1);
}

// Years before 2025 also take off module 4 and, with rate code 2, half of the sickness
// compensation found in the column named by NahradaNemocSloupec. Half of 1001 counts as 501.
TEST_F(SberTest, SocialInsuranceBefore2025TakesItsOwnSums)
{
    radek(1, 7, 2130);
    radek(1, 61, 30000, QStringLiteral("1 "));
    radek(2, 61, 10000, QStringLiteral("3 "));
    radek(1, 4, 500);
    radek(1, 5, 1001, {}, 20);
    vstup.rok = 2024;
    vstup.nastaveni.NahradaNemocSloupec = 20;
    vstup.nastaveni.KodSazbyPojistneho = 2;
    SberPlateb sber(mzdy, vstup);
    sber.socialni_pojisteni();
    // 2130 + 7440 + 2480 - 500 - half of 1001 rounded up
    EXPECT_EQ(sber.vysledek().socialni, 11049);
    // With code 1 only the compensation stays in: 12050 - 500 = 11550, so the module 4 amount is
    // still subtracted. A new SberPlateb is built to start from an empty result.
    vstup.nastaveni.KodSazbyPojistneho = 1;
    SberPlateb zakladni(mzdy, vstup);
    zakladni.socialni_pojisteni();
    EXPECT_EQ(zakladni.vysledek().socialni, 11550) << "the basic rate takes no compensations off";
}
