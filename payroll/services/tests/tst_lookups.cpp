/*
 * The lists behind the payroll's lookups and three input checks are tested with tables of cases.
 * SeznamyMezd is filled by its loading methods from the payroll and accounting databases and then
 * asked by number or text. The checks of cost centres, bank data and day-month texts are free
 * functions that need no database; a pattern returned by the lists is also passed to the cost
 * centre check, which ties the two together.
 */
#include "payroll/services/lookups.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PayrollLookups, ListsByNumber)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    db::Database ucet(firma.ucet());
    // Inserted before Nacti_sloupce_slovy reads the names, otherwise column 120 would be unknown
    // below.
    mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (14, 120, 'Vysoký sloupec')"));
    payroll::SeznamyMezd s;
    s.Nacti_vykony(ucet);
    s.Nacti_stroje(mzdy);
    s.Nacti_pojistovny(mzdy);
    s.Nacti_sloupce_slovy(mzdy);

    struct Sloupec {
        int cislo;
        const char *nazev;
    };
    // A column without a name, here 4, gets a substitute text instead of an empty one.
    const Sloupec sloupce[] = {{1, "Mzda měsíční"}, {99, "K výplatě"}, {120, "Vysoký sloupec"}, {4, "neznámý sloupec"}};
    for (const Sloupec &c : sloupce) {
        SCOPED_TRACE(c.cislo);
        EXPECT_EQ(s.sloupec_slovy(c.cislo), QString::fromUtf8(c.nazev));
    }
    EXPECT_EQ(s.Jmeno_pojistovny(7), QStringLiteral("Vojenská zdravotní pojišťovna"));
    EXPECT_EQ(s.Jmeno_pojistovny(2), QStringLiteral("neznámá pojišťovna"));
    EXPECT_TRUE(s.je_stroj(100200));
    EXPECT_FALSE(s.je_stroj(100201));

    // The result is a position in the loaded list, counted from 0, not the number itself: "2" is
    // at position 1. Unknown or blank text gives no value.
    EXPECT_EQ(s.vykon_souhlasi(QStringLiteral("2")), 1);
    EXPECT_EQ(s.vykon_souhlasi(QStringLiteral("3")), std::nullopt);
    EXPECT_EQ(s.vykon_souhlasi(QStringLiteral("  ")), std::nullopt);
    // The result is dereferenced without a test, so the sample company must have a performance
    // "1". Its pattern is 24 characters, two digits for a centre and dots for unused places.
    const QString vzor = s.strediska_vykonu(*s.vykon_souhlasi(QStringLiteral("1")));
    EXPECT_EQ(vzor, QStringLiteral("0102") + QString(20, QLatin1Char('.')));
    // A single digit is compared as two, so "2" matches the "02" in the pattern.
    EXPECT_TRUE(payroll::stredisko_souhlasi(QStringLiteral("2"), vzor));
    EXPECT_FALSE(payroll::stredisko_souhlasi(QStringLiteral("3"), vzor));
    EXPECT_TRUE(payroll::stredisko_souhlasi(QStringLiteral("9"), s.strediska_vykonu(1)));
}

TEST(PayrollLookups, CostCentrePatterns)
{
    const QString tecky = QStringLiteral("................");
    struct Pripad {
        QString vzor;
        const char *stredisko;
        bool povoleno;
    };
    // The first 20 characters are single centres of two digits each, the last four a range
    // from-to. With 0515 at the end "10" and "5" pass by the range, "02" by the list, while "03"
    // and "16" are in neither.
    const Pripad pripady[] = {
        {QStringLiteral("0102") + tecky + QStringLiteral("0515"), "03", false},
        {QStringLiteral("0102") + tecky + QStringLiteral("0515"), "10", true},
        {QStringLiteral("0102") + tecky + QStringLiteral("0515"), "02", true},
        {QStringLiteral("0102") + tecky + QStringLiteral("0515"), "5", true},
        {QStringLiteral("0102") + tecky + QStringLiteral("0515"), "16", false},
        {QStringLiteral("0102") + tecky + QStringLiteral("...."), "01", true},
        {QStringLiteral("0102") + tecky + QStringLiteral("...."), "02", true},
        {QStringLiteral("0102") + tecky + QStringLiteral("...."), "10", false},
        // One bound missing: no range at all.
        {QStringLiteral("0102") + tecky + QStringLiteral("..15"), "10", false},
        {QStringLiteral("0102") + tecky + QStringLiteral("05.."), "10", false},
        {QStringLiteral("0102") + tecky + QStringLiteral("..15"), "01", true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.vzor.toStdString() << " " << p.stredisko);
        EXPECT_EQ(payroll::stredisko_souhlasi(QString::fromLatin1(p.stredisko), p.vzor), p.povoleno);
    }
}

TEST(PayrollLookups, BankDataCombinations)
{
    struct Pripad {
        const char *ucet, *kod, *vs, *ks, *ss;
        bool dobra;
    };
    // An account starting with "NE", in either case, means no bank payment, so the other fields
    // must be empty. A real account needs the bank code, variable and constant symbols, where
    // blanks count as empty; the specific symbol is optional. With no account nothing else may be
    // filled in.
    const Pripad pripady[] = {
        {"NE", "", "", "", "", true},
        {"ne hotově", "", "", "", "", true},
        {"NE", "0100", "", "", "", false},
        {"NE", "", "", "", "12", false},
        {"19-123457/0100", "0100", "123", "0308", "", true},
        {"19-123457", "0100", "123", "0308", "55", true},
        {"19-123457", "0100", "", "0308", "", false},
        {"19-123457", "0100", "123", "  ", "", false},
        {"", "0100", "", "", "", false},
        {"  ", "", "", "", "", true},
        {"", "", "", "", "7", false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.ucet << "|" << p.kod << "|" << p.vs << "|" << p.ks << "|" << p.ss);
        EXPECT_EQ(payroll::Kombinace_uctu_dobra(QString::fromUtf8(p.ucet), QString::fromLatin1(p.kod),
                                                QString::fromLatin1(p.vs), QString::fromLatin1(p.ks),
                                                QString::fromLatin1(p.ss)),
                  p.dobra);
    }
}

TEST(PayrollLookups, DayAndMonthOfThePayrollYear)
{
    struct Pripad {
        const char *text;
        int rok;
        bool platne;
    };
    // Four digits are required, day then month, and the day must exist in that year. "31 1" is
    // refused although toInt reads " 1" as 1, so converting the halves is not a sufficient check.
    const Pripad pripady[] = {{"3102", 2026, false}, {"0013", 2026, false}, {"2902", 2026, false},
                              {"2902", 2028, true},  {"0101", 2026, true},  {"3112", 2026, true},
                              {"0001", 2026, false}, {"311", 2026, false},  {"31 1", 2026, false},
                              {"-101", 2026, false}, {"31120", 2026, false}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.text << " " << p.rok);
        EXPECT_EQ(payroll::Spravne_datum(QString::fromLatin1(p.text), p.rok), p.platne);
    }
}

} // namespace
