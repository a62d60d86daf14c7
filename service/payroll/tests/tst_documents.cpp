/*
 * Checks the text helpers behind the printed payroll documents without opening a window or a
 * database. The cases pin down how name, address and salary lines are put together, down to single
 * spaces, commas and the padding of amounts.
 */
#include "service/payroll/documents.h"

#include <gtest/gtest.h>

using namespace service;

// Placed in the namespace of QString so that GoogleTest finds it by argument-dependent lookup and
// prints readable text on a failure.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

TEST(Dokumenty, NameAndAddressFromTheCard)
{
    struct Jmeno {
        const char *prijmeni, *jmeno, *titul, *vysledek;
    };
    const Jmeno jmena[] = {
        {"Novák", "Jan", "Ing.", "Novák Jan, Ing."},
        {"Novák", "Jan", "", "Novák Jan"},
        {"Novák", "Jan", "   ", "Novák Jan"},
    };
    for (const Jmeno &j : jmena)
        EXPECT_EQ(jmenoDoDokumentu(QString::fromUtf8(j.prijmeni), QString::fromUtf8(j.jmeno), QString::fromUtf8(j.titul)),
                  QString::fromUtf8(j.vysledek));

    struct Adresa {
        const char *ulice, *psc, *obec, *vysledek;
    };
    // The comma belongs to the street followed by a postcode. Without a street the space before
    // the postcode stays, and a blank postcode leaves street and town parted by one space.
    const Adresa adresy[] = {
        {"", "11000", "Praha", " 11000 Praha"},
        {"Nádražní 5", "", "", "Nádražní 5"},
        {"Nádražní 5", "11000", "Praha", "Nádražní 5, 11000 Praha"},
        {"Nádražní 5", " ", "Praha", "Nádražní 5 Praha"},
        {"", "", "", ""},
    };
    for (const Adresa &a : adresy)
        EXPECT_EQ(adresaDoDokumentu(QString::fromUtf8(a.ulice), QString::fromUtf8(a.psc), QString::fromUtf8(a.obec)),
                  QString::fromUtf8(a.vysledek));
}

TEST(Dokumenty, SalaryLinesOfThePaidItemsOnly)
{
    const NazvyHodnoceni nazvy{QStringLiteral("Osobní"), QStringLiteral("Prémie"), QStringLiteral("C"),
                               QStringLiteral("D"), QStringLiteral("E")};
    // Zero and negative items are left out, and 3000 keeps the second name. Amounts are padded to
    // ten characters before the currency.
    const std::vector<RadekVymeru> r = radkyPlatovehoVymeru(25000, {0, 3000, -5, 0, 0}, nazvy);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].nazev, QStringLiteral("základní plat"));
    EXPECT_EQ(r[0].castka, QStringLiteral("  25000.00 Kč"));
    EXPECT_EQ(r[1].nazev, QStringLiteral("Prémie"));
    EXPECT_EQ(r[1].castka, QStringLiteral("   3000.00 Kč"));

    // A zero base salary gives no line of its own.
    const std::vector<RadekVymeru> bezPlatu = radkyPlatovehoVymeru(0, {0, 0, 0, 0, 120}, nazvy);
    ASSERT_EQ(bezPlatu.size(), 1u);
    EXPECT_EQ(bezPlatu[0].nazev, QStringLiteral("E"));
    EXPECT_EQ(bezPlatu[0].castka, QStringLiteral("    120.00 Kč"));
}

} // namespace
