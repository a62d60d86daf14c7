/*
 * Tests the name/value table through the free functions that work on the active company. The
 * fixture builds a company tree, makes it the active company and creates the table, so each test
 * starts with no rows. Row counts show whether a write replaced a row or added one.
 */
#include "framework/store/value_store.h"

#include "framework/base/globals.h"
#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

namespace {

// SetUp() must set the active company before zaloz_hodnoty(), because the free functions find the
// Ucet folder through that global setting.
class Store : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    QString ucet() const { return tree.agenda(QStringLiteral("Ucet")); }
    qint64 rows() const { return db::Database(ucet()).rowCount(QStringLiteral("Hodnoty")); }
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Ucet"));
        framework::nastavAktivniFirmu(tree.company());
        framework::zaloz_hodnoty();
    }
};

TEST_F(Store, OneRowPerNameWhateverTheLetterCase)
{
    framework::zapis_hodnotu(QStringLiteral("DPHS1"), QStringLiteral("21"));
    framework::zapis_hodnotu(QStringLiteral("DPHS1"), QStringLiteral("21,00"));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(framework::cti_hodnotu(QStringLiteral("dphs1"), QStringLiteral("x")), QStringLiteral("21,00"));

    // Another letter case must update the existing row, not add a second one.
    framework::zapis_hodnotu(QStringLiteral("dphs1"), QStringLiteral("20"));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(framework::cti_hodnotu(QStringLiteral("DphS1"), QStringLiteral("x")), QStringLiteral("20"));
}

TEST_F(Store, UnknownNameGivesTheDefaultAndWritesNothing)
{
    EXPECT_EQ(framework::cti_hodnotu(QStringLiteral("pozadi"), QStringLiteral("/sablony/pozadi9.jpg")),
              QStringLiteral("/sablony/pozadi9.jpg"));
    // Reading with a default must not store that default.
    EXPECT_EQ(rows(), 0);
}

TEST_F(Store, CreationKeepsAnExistingTable)
{
    framework::zapis_hodnotu(QStringLiteral("fir_pravni_forma"), QStringLiteral("družstvo"));
    framework::zaloz_hodnoty();
    // False means the table was already there; the value read next shows it was not recreated.
    EXPECT_FALSE(framework::Hodnoty(ucet()).zaloz());
    EXPECT_EQ(framework::cti_hodnotu(QStringLiteral("FIR_PRAVNI_FORMA"), {}), QStringLiteral("družstvo"));
}

TEST_F(Store, TextsAreKeptWithinTheirFields)
{
    struct Case {
        QString written;
        QString readAs;
        QString expected;
    };
    // Exactly the 50 characters a name keeps, so the different endings added below are cut off and
    // both names meet in one row.
    const QString longName = QString(50, QLatin1Char('n'));
    // In turn: accented letters in another case, names equal in their first 50 characters, and
    // trailing blanks.
    const std::vector<Case> cases{
        {QStringLiteral("Žluťoučký kůň"), QStringLiteral("ŽLUŤOUČKÝ KŮŇ"), QStringLiteral("v")},
        {longName + QStringLiteral("tail"), longName + QStringLiteral("other"), QStringLiteral("v")},
        {QStringLiteral("mzdova_ucetni_jmeno  "), QStringLiteral("mzdova_ucetni_jmeno"), QStringLiteral("v")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        framework::zapis_hodnotu(c.written, c.expected);
        EXPECT_EQ(framework::cti_hodnotu(c.readAs, QStringLiteral("default")), c.expected);
    }
    // One row per case: each name found its own row and none overwrote another.
    EXPECT_EQ(rows(), qint64(cases.size()));

    // 300 characters are cut to the field's 255 without an error.
    framework::zapis_hodnotu(QStringLiteral("dlouha"), QString(300, QLatin1Char('x')));
    EXPECT_EQ(framework::cti_hodnotu(QStringLiteral("dlouha"), {}), QString(255, QLatin1Char('x')));
}

} // namespace
