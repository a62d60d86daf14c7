/*
 * Checks the readers and validators for typed personal and company data, and the payroll rules
 * that depend on year or month. The functions are called directly with their input and need no
 * start-up or settings. Most tests run a table of inputs and expected results, with a trace naming
 * the failing row. The check digit test instead builds its numbers with a helper that searches for
 * a wanted remainder.
 */
#include "framework/base/input_checks.h"
#include "framework/base/payroll_constants.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace framework;

namespace {

TEST(Adresy, StreetPostcodeTown)
{
    // The house number must stand apart from the name: "Kolonie12" yields no number, yet its
    // digits still leave the street. The street is cut to 30 characters, so the last row ends in a
    // space.
    struct { const char *ulice; const char *cislo; const char *jen_ulice; } cases[] = {
        {"Hlavní 12/3a", "12/3a", "Hlavní"},
        {"Nádražní č.p. 154", "154", "Nádražní č.p."},
        {"Nádražní Č.P. 154.", "154", "Nádražní Č.P."},
        {"Dlouhá číslo 7", "7", "Dlouhá číslo"},
        {"28. října 1123-5", "1123-5", "28. října"},
        {"Na Výsluní", "", "Na Výsluní"},
        {"Kolonie12", "", "Kolonie"},
        {"  Hlavní   8  ", "8", "Hlavní"},
        {"Velmi dlouhý název ulice přes třicet znaků 5", "5", "Velmi dlouhý název ulice přes "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ulice);
        EXPECT_EQ(cislo_domu(QString::fromUtf8(c.ulice)), QString::fromUtf8(c.cislo));
        EXPECT_EQ(ulice_z_adresy(QString::fromUtf8(c.ulice)), QString::fromUtf8(c.jen_ulice));
    }
    // The postcode before the town or after it, as the company's third address line holds it.
    struct { const char *radek, *psc, *obec; } mesta[] = {
        {"110 00 Praha 1", "11000", "Praha 1"}, {"1234567 Brno", "12345", "Brno"}, {"Brno", "", "Brno"},
        {"602 00", "60200", ""},                {"Lhota 123 45", "12345", "Lhota"}, {"Lhota, 12345", "12345", "Lhota"},
        {"Praha 1 110 00", "11000", "Praha 1"}, {"Praha 10", "", "Praha 10"},     {"Horní Lhota 12", "", "Horní Lhota 12"},
    };
    // A postcode needs five digits, with or without a space. "1234567 Brno" gives the first five
    // and the town loses all seven, while the 10 in "Praha 10" is too short and stays with the
    // town.
    for (const auto &c : mesta) {
        SCOPED_TRACE(c.radek);
        EXPECT_EQ(psc_z_textu(QString::fromUtf8(c.radek)), QString::fromUtf8(c.psc));
        EXPECT_EQ(obec_z_textu(QString::fromUtf8(c.radek)), QString::fromUtf8(c.obec));
    }
}

TEST(Adresy, Email)
{
    // Spaces around the address are accepted, but a space inside, an accented letter, a missing
    // top domain or one of a single letter is not.
    struct { const char *text; bool platny; } cases[] = {
        {"jan.novak@firma.cz", true}, {"  info+x@sub.example.com ", true}, {"", false}, {"   ", false},
        {"jan@firma", false}, {"jan novak@firma.cz", false}, {"jan@firma.c", false}, {"jíra@firma.cz", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platny_email(QString::fromUtf8(c.text)), c.platny);
    }
}

// The seven leading digits of an identification number whose weighted sum leaves `zbytek`.
QString predponaSeZbytkem(int zbytek)
{
    // Counting from 1000000 keeps seven digits without padding. The weights run from 8 down to 2,
    // so 1000007 sums to 8 + 14 = 22 and leaves 0. `zbytek` must lie between 0 and 10, as nothing
    // else ends the loop.
    for (int n = 1000000;; ++n) {
        const QString s = QString::number(n);
        int soucet = 0;
        for (int i = 0; i < 7; ++i)
            soucet += (8 - i) * s.at(i).digitValue();
        if (soucet % 11 == zbytek)
            return s;
    }
}

TEST(Ico, CheckDigit)
{
    // The weighted sum is 4*6 + 3*9 + 2*4 = 59, which leaves 4 after division by 11, and 11 - 4
    // gives the last digit 7.
    EXPECT_TRUE(kontrola_ico(QStringLiteral("00006947")));
    EXPECT_FALSE(kontrola_ico(QStringLiteral("00006948")));
    EXPECT_FALSE(kontrola_ico(QStringLiteral("0006947")));
    EXPECT_FALSE(kontrola_ico(QStringLiteral("000069470")));
    EXPECT_FALSE(kontrola_ico(QStringLiteral("0000694x")));
    EXPECT_FALSE(kontrola_ico(QStringLiteral(" 0006947")));
    EXPECT_FALSE(kontrola_ico(QString()));
    // The check digit is the last digit of 11 minus the remainder, so remainders 0 and 10 both
    // give 1, and remainder 1 gives 0.
    struct { int zbytek; char cislice; } pravidla[] = {{0, '1'}, {1, '0'}, {2, '9'}, {10, '1'}};
    for (const auto &p : pravidla) {
        SCOPED_TRACE(testing::Message() << "remainder " << p.zbytek);
        const QString predpona = predponaSeZbytkem(p.zbytek);
        for (char c = '0'; c <= '9'; ++c)
            EXPECT_EQ(kontrola_ico(predpona + QLatin1Char(c)), c == p.cislice) << c;
    }
}

TEST(Guid, ThirtyTwoHexDigits)
{
    QSet<QString> videne;
    for (int i = 0; i < 20; ++i) {
        const QString g = nove_guid();
        EXPECT_EQ(g.size(), 32);
        EXPECT_EQ(g, g.toUpper());
        EXPECT_FALSE(g.contains(QLatin1Char('-')) || g.contains(QLatin1Char('{')));
        videne.insert(g);
    }
    EXPECT_EQ(videne.size(), 20);
}

TEST(LegMzdy, ChildCreditByOrderAndMonthOfAChange)
{
    // The first three amounts apply from month 5 on, the last three before it. The second child
    // therefore gets 1317 in April and 1417 in May. An order of 0 or above 3 takes the third
    // amount.
    const SlevyNaDite slevy{{1117, 1417, 1717}, 5, {1117, 1317, 1417}};
    struct { int poradi, mesic, sleva; } cases[] = {
        {3, 5, 1717}, {3, 4, 1417}, {2, 5, 1417}, {2, 4, 1317}, {1, 4, 1117}, {0, 12, 1717}, {5, 1, 1417},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.poradi << ". child in month " << c.mesic);
        EXPECT_EQ(sleva_na_dite(c.poradi, c.mesic, slevy), c.sleva);
    }
    // With no month of change given, the single set of amounts holds from January.
    EXPECT_EQ(sleva_na_dite(2, 1, SlevyNaDite{{1267, 1860, 2320}}), 1860);
}

TEST(LegMzdy, SolidarityIncrease)
{
    // The base is the income above the year's limit, and the increase is 7 % of it rounded up to a
    // whole crown. In 2017 a base of 15 gives 1.05 and so 2. The years 2012 and 2021 yield
    // nothing.
    struct { int rok, prijem, zaklad, zvyseni; } cases[] = {
        {2013, 100000, 0, 0}, {2013, 103537, 1, 1}, {2020, 139340, 0, 0}, {2020, 139341, 1, 1},
        {2019, 140796, 10000, 700}, {2019, 130810, 14, 1}, {2018, 119930, 14, 1}, {2017, 112943, 15, 2},
        {2021, 500000, 0, 0}, {2012, 500000, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rok << ": " << c.prijem);
        EXPECT_EQ(zaklad_solidarni_dane(c.rok, c.prijem), c.zaklad);
        EXPECT_EQ(solidarni_zvyseni(c.rok, c.prijem), c.zvyseni);
    }
}

TEST(LegMzdy, DisabilityCreditKind)
{
    // Kind 4 is the second and third amounts together, 420 + 1345 = 1765. Another sum such as 210
    // + 1345 = 1555 gives -1, and a difference of 0.0004 is still a match.
    struct { double castka; int typ; } cases[] = {
        {210, 1}, {420, 2}, {1345, 3}, {1765, 4}, {0, 0}, {100, -1}, {1555, -1}, {420.0004, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.castka);
        EXPECT_EQ(typ_slevy_invalidita(c.castka, {210, 420, 1345}), c.typ);
    }
    // The amounts are the year's: another year's ZTP/P credit no longer matches.
    EXPECT_EQ(typ_slevy_invalidita(1400, {210, 420, 1400}), 3);
    EXPECT_EQ(typ_slevy_invalidita(1345, {210, 420, 1400}), -1);
}

} // namespace
