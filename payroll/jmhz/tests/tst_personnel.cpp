/*
 * Checks the personnel data kept as a map from attribute number to text: first the messages and
 * their order, then the storing for one employee. Storing takes the whole map, and a value that is
 * empty in it disappears from the database.
 */
#include "payroll/jmhz/personnel.h"

#include "payroll/services/employee_values.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll::jmhz;

namespace {

// Six values that pass all checks; the tests spoil or clear some of them.
Hodnoty platne()
{
    return {{"10249", "1111"}, {"10234", "251"}, {"10051", "1000000001"}, {"10228", "1"}, {"10086", "1.2.2026"}, {"10090", "A"}};
}

TEST(Personalistika, ChecksInTheWindowsOrder)
{
    EXPECT_EQ(kontrolaPersonalistiky(platne()), QStringList());
    // Only these two are required. Values missing from the map raise no other message.
    EXPECT_EQ(kontrolaPersonalistiky({}), (QStringList{"Postavení v zaměstnání musí mít minimálně 4 znaky.",
                                                       "Profese musí mít minimálně 3 znaky."}));
    Hodnoty h = platne();
    h["10249"] = "111"; // a group of the code list, not a leaf
    // The check digit should be 1, as 100000000 % 11 = 1.
    h["10051"] = "1000000002";
    // One character over the limit of 22.
    h["10228"] = QString(23, QLatin1Char('1'));
    h["10086"] = "31.2.2026";
    h["10087"] = "x";
    EXPECT_EQ(kontrolaPersonalistiky(h), (QStringList{"Postavení v zaměstnání musí mít minimálně 4 znaky.", "Neplatná specifikace OIČ.",
                                                      "ID zaměstnání musí mít maximálně 22 znaků.",
                                                      "Zdravotní omezení od musí být platné datum.",
                                                      "Zdravotní omezení do musí být platné datum."}));
}

TEST(Personalistika, StoringRemovesWhatWasCleared)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    payroll::tabulky::zalozChybejici(mzdy, payroll::tabulky::karty());
    ulozPersonalistiku(mzdy, 1, platne());
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 1, "10090"), QStringLiteral("A"));
    EXPECT_EQ(nactiPersonalistiku(mzdy, 1).value("10051"), QStringLiteral("1000000001"));
    Hodnoty h = platne();
    h["10051"].clear();
    h["10090"].clear(); // unticked
    ulozPersonalistiku(mzdy, 1, h);
    // Six values were stored and two cleared, so four rows remain.
    EXPECT_EQ(mzdy.rowCount("karty"), 4);
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 1, "10051"), QString());
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 1, "10090"), QString());
}

} // namespace
