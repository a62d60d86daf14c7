/*
 * Checks how an employee's attribute value is obtained. A value stored for the employee wins;
 * otherwise the register entry supplies an expression that is evaluated on the employee's card,
 * and the result goes through the entry's numbered conversion. The conversions and the check digit
 * are tested on their own first, then the lookup with a register built by hand, and at last the
 * register loaded from the database and from the delivered CSV text. Expressions that reach beyond
 * the card's columns must be refused without touching the data.
 */
#include "payroll/jmhz/attributes.h"

#include "payroll/services/employee_values.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll::jmhz;

namespace {

TEST(Prevody, EachConversionOfCardValues)
{
    // One row is one call: the number of the conversion, the value as the card gives it, and the
    // expected result. Input that a conversion cannot read, such as the date 31.2.2026, gives an
    // empty text rather than an error.
    struct Pripad {
        int korekce;
        // Conversion 3 rounds up, not to the nearest: 12,1 gives 13 and -2.5 gives -2, while -0.4
        // must come out as 0 without a sign. Conversion 7 reads day, month and a two-digit year,
        // where 50 means 1950 and 49 means 2049.
        const char *vstup, *vystup;
    } pripady[] = {
        {1, "1.2.2026", "2026-02-01"}, {1, "31.2.2026", ""}, {1, "", ""},
        {2, "800101/0006", "8001010006"},
        {3, "12,1", "13"}, {3, "-2.5", "-2"}, {3, "7", "7"}, {3, "-0.4", "0"}, {3, "x", ""},
        {4, "TRUE", "A"}, {4, "true", "A"}, {4, "False", "N"}, {4, "", "N"},
        {7, "010250", "1950-02-01"}, {7, "010249", "2049-02-01"}, {7, "01025", ""}, {7, "0102xx", ""},
        {9, "a1-2 3", "123"},
        {10, "3", ""}, {10, "0", ""}, {10, "1", "1"},
        {0, " beze změny ", " beze změny "},
    };
    // The conversions take the payroll database because number 8 looks the insurer's code up in
    // it.
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::to_string(p.korekce) + " " + p.vstup);
        EXPECT_EQ(prevedKorekci(p.korekce, QString::fromUtf8(p.vstup), mzdy), QString::fromUtf8(p.vystup));
    }
    // the insurer's code of a whole insurer number only
    const QString kod = payroll::zp_kod(mzdy, 1);
    // Without this check the comparison below could pass with two empty texts.
    EXPECT_FALSE(kod.isEmpty());
    EXPECT_EQ(prevedKorekci(8, QStringLiteral("1"), mzdy), kod);
    EXPECT_EQ(prevedKorekci(8, QStringLiteral("1,5"), mzdy), QString());
}

TEST(Oic, TenDigitsFromOneWithTheRemainderAsCheckDigit)
{
    // 100000000 % 11 = 1; 100000009 % 11 = 10, which counts as 0
    EXPECT_TRUE(PlatneOIC(QStringLiteral("1000000001")));
    EXPECT_TRUE(PlatneOIC(QStringLiteral("1000000090")));
    // The first nine digits give the remainder 10, so the last digit must be 0 and not 1.
    EXPECT_FALSE(PlatneOIC(QStringLiteral("1000000091")));
    EXPECT_FALSE(PlatneOIC(QStringLiteral("1000000002")));
    // The check digit is right, as 200000000 % 11 = 2, so the first digit alone causes the
    // refusal.
    EXPECT_FALSE(PlatneOIC(QStringLiteral("2000000002"))); // must start with 1
    EXPECT_FALSE(PlatneOIC(QStringLiteral("100000001")));  // nine characters
    // Ten characters long, so the length passes and the space is what fails.
    EXPECT_FALSE(PlatneOIC(QStringLiteral("10000 0001")));
    EXPECT_FALSE(PlatneOIC(QStringLiteral("100000000x")));
}

// Builds one register entry. With funkce 1 the value comes from the card: parametry is the
// expression evaluated there and korekce the number of the conversion applied to its result.
Atribut atr(const char *cislo, const char *nazev, int funkce, const char *parametry, int korekce)
{
    Atribut a;
    a.atribut = QString::fromLatin1(cislo);
    a.nazev = QString::fromUtf8(nazev);
    a.funkce = funkce;
    a.parametry = QString::fromLatin1(parametry);
    a.korekce = korekce;
    return a;
}

// Holds a company with its payroll database and a register filled by hand, so that the tests of
// the lookup don't depend on the delivered data.
class Hodnoty : public ::testing::Test {
protected:
    pt::Firma26 firma;
    // Opened from firma, which therefore has to be declared before it.
    db::Database mzdy{firma.mzdy()};
    RegistrAtributu registr;
    void SetUp() override
    {
        payroll::tabulky::zalozChybejici(mzdy, payroll::tabulky::karty());
        registr.pridej(atr("10057", "Rodné číslo", 1, "rc", 2));
        registr.pridej(atr("10056", "Datum narození", 1, "narozen", 1));
        // Has a usable expression but funkce 0, which shows that funkce decides whether the card
        // is read.
        registr.pridej(atr("10239", "Druh PPV", 0, "rc", 0));
        registr.pridej(atr("10900", "Zlý výraz", 1, "rc FROM Os_karty; DELETE FROM karty", 0));
        registr.pridej(atr("10901", "Výraz", 1, "(Staly_plat + 1) * 2", 3));
    }
};

TEST_F(Hodnoty, CardValuesGoThroughTheRegisterAndItsConversion)
{
    HodnotyAtributu h(mzdy, registr);
    EXPECT_EQ(h.HodnotaAtributu(1, QStringLiteral("10057")), QStringLiteral("8001010006"));
    EXPECT_EQ(h.HodnotaAtributu(1, QStringLiteral("10056")), QStringLiteral("1980-01-01"));
    // The fixed salary on the card is 42000, so (42000 + 1) * 2 = 84002, a whole number that the
    // rounding leaves alone.
    EXPECT_EQ(h.HodnotaAtributu(1, QStringLiteral("10901")), QStringLiteral("84002"));
    EXPECT_EQ(h.HodnotaAtributu(1, QStringLiteral("10239")), QString()); // not from the card
    EXPECT_EQ(h.HodnotaAtributu(1, QStringLiteral("19999")), QString()); // unknown
    EXPECT_EQ(h.HodnotaAtributu(999, QStringLiteral("10057")), QString()); // no such employee
    // An unknown attribute, one not taken from the card and a missing employee give an empty text
    // and are not reported as findings.
    EXPECT_TRUE(h.nalezy().isEmpty());
}

TEST_F(Hodnoty, AStoredValueWinsTrimmedAndUnconverted)
{
    payroll::UlozHodnotu(mzdy, 1, QStringLiteral("10056"), QStringLiteral("  1.1.1980 "));
    HodnotyAtributu h(mzdy, registr);
    // Conversion 1 would have made 1980-01-01 of it; a stored value keeps the form in which it was
    // typed and loses only the outer spaces.
    EXPECT_EQ(h.HodnotaAtributu(1, QStringLiteral("10056")), QStringLiteral("1.1.1980"));
}

TEST_F(Hodnoty, AnExpressionBeyondCardColumnsIsRefusedAndChangesNothing)
{
    // Puts one row into karty, so that the row count below would reveal a DELETE that got through.
    payroll::UlozHodnotu(mzdy, 2, QStringLiteral("10051"), QStringLiteral("1000000001"));
    HodnotyAtributu h(mzdy, registr);
    EXPECT_EQ(h.HodnotaAtributu(1, QStringLiteral("10900")), QString());
    // The second employee asks for the same attribute again, yet the list of findings below holds
    // its message once.
    EXPECT_EQ(h.HodnotaAtributu(2, QStringLiteral("10900")), QString());
    EXPECT_EQ(h.nalezy(), QStringList{QStringLiteral("Atribut 10900: nepřípustný výraz v parametrech.")});
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("karty")), 1);
    // A refused expression gives no value at all, which differs from an empty one.
    EXPECT_FALSE(HodnotaZOsobniKarty(mzdy, QStringLiteral("rc UNION SELECT hodnota FROM karty"), 1));
    EXPECT_EQ(*HodnotaZOsobniKarty(mzdy, QStringLiteral("rc"), 2), QStringLiteral("8555150010"));
    // two signs stay arithmetic: the card's own condition still applies
    EXPECT_EQ(*HodnotaZOsobniKarty(mzdy, QStringLiteral("Cislo--1"), 2), QStringLiteral("3"));
    EXPECT_FALSE(HodnotaZOsobniKarty(mzdy, QStringLiteral("rc/*x*/"), 2));
}

TEST_F(Hodnoty, TheRegisterIsReadFromTheTemplatesDatabase)
{
    db::Database sablony(firma.tree().templates());
    sablony.createTable(atributy(), true);
    // The number is stored with a trailing space, and the lookups below find it without one, so
    // loading has to trim it.
    sablony.exec(QStringLiteral("INSERT INTO atributy (ID, Atribut, Nazev, Funkce, Parametry, Korekce) "
                                "VALUES ('{1}', '10057 ', 'Rodné číslo', 1, 'rc', 2)"));
    const RegistrAtributu r = RegistrAtributu::nacti(sablony);
    ASSERT_NE(r.najdi(QStringLiteral("10057")), nullptr);
    EXPECT_EQ(r.NazevAtributu(QStringLiteral("10057")), QStringLiteral("Rodné číslo"));
    EXPECT_EQ(r.najdi(QStringLiteral("10057"))->korekce, 2);
    EXPECT_EQ(r.NazevAtributu(QStringLiteral("1")), QString());
}

} // namespace

namespace {

// Follows the delivered CSV text through nahrajAtributy into the database, from there into the
// register and on to the values of a card. The later loads into the same table check a shorter
// line and a refused expression.
TEST(DodanyRegistr, TheDeliveredRegisterLoadsAndAnUnsafeExpressionDoesNot)
{
    pt::Firma26 firma;
    db::Database sablony(firma.tree().templates());
    const QString text = QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("templates/jmhz/atributy.csv"))));
    ASSERT_TRUE(nahrajAtributy(sablony, text));
    const RegistrAtributu r = RegistrAtributu::nacti(sablony);
    ASSERT_NE(r.najdi(QStringLiteral("10057")), nullptr);
    EXPECT_EQ(r.najdi(QStringLiteral("10057"))->funkce, 1);
    EXPECT_EQ(r.NazevAtributu(QStringLiteral("10051")).isEmpty(), false);
    db::Database mzdy(firma.mzdy());
    HodnotyAtributu h(mzdy, r);
    EXPECT_EQ(h.HodnotaAtributu(2, QStringLiteral("10057")), QStringLiteral("8555150010"));
    EXPECT_EQ(h.HodnotaAtributu(2, QStringLiteral("10056")), QStringLiteral("1985-05-15"));

    // The monthly report's column mapping: 29 elements with their names and texts, no card value.
    const QStringList mapovani{QStringLiteral("10289"), QStringLiteral("10292"), QStringLiteral("10293"), QStringLiteral("10294"),
                               QStringLiteral("10295"), QStringLiteral("10296"), QStringLiteral("10328"), QStringLiteral("10329"),
                               QStringLiteral("10330"), QStringLiteral("10331"), QStringLiteral("10332"), QStringLiteral("10333"),
                               QStringLiteral("10334"), QStringLiteral("10335"), QStringLiteral("10336"), QStringLiteral("10337"),
                               QStringLiteral("10338"), QStringLiteral("10339"), QStringLiteral("10340"), QStringLiteral("10341"),
                               QStringLiteral("10351"), QStringLiteral("10352"), QStringLiteral("10353"), QStringLiteral("10343"),
                               QStringLiteral("10417"), QStringLiteral("10418"), QStringLiteral("10471"), QStringLiteral("10472"),
                               QStringLiteral("10476")};
    // Guards the list typed above, so that an element lost from it doesn't go unnoticed.
    ASSERT_EQ(mapovani.size(), 29);
    for (const QString &e : mapovani) {
        SCOPED_TRACE(e.toStdString());
        const Atribut *a = r.najdi(e);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->nazev.isEmpty());
        EXPECT_EQ(a->funkce, 0);
        EXPECT_FALSE(a->informace.isEmpty());
        EXPECT_FALSE(a->pokyny.isEmpty());
    }
    EXPECT_EQ(r.NazevAtributu(QStringLiteral("10328")), QStringLiteral("Mzda za práci zúčtovaná"));
    EXPECT_TRUE(r.najdi(QStringLiteral("10057"))->informace.isEmpty());
    // A line of eight fields still loads, its Informace empty.
    ASSERT_TRUE(nahrajAtributy(sablony, QStringLiteral("hlavička\n{A};10328;Mzda;0;;0;;Pokyn\n")));
    EXPECT_EQ(RegistrAtributu::nacti(sablony).najdi(QStringLiteral("10328"))->pokyny, QStringLiteral("Pokyn"));
    EXPECT_TRUE(RegistrAtributu::nacti(sablony).najdi(QStringLiteral("10328"))->informace.isEmpty());
    // Loads the full text again, so that 10057 is surely in the register before the refused load
    // below.
    ASSERT_TRUE(nahrajAtributy(sablony, text));

    // Funkce 1 with a UNION in the expression: one such line makes the whole load fail.
    const io::Status zly = nahrajAtributy(sablony, QStringLiteral("hlavička\n{X};1;Zlý;1;rc UNION SELECT hodnota FROM karty;0;;\n"));
    EXPECT_FALSE(zly);
    EXPECT_NE(RegistrAtributu::nacti(sablony).najdi(QStringLiteral("10057")), nullptr); // the old register stays
}

} // namespace
