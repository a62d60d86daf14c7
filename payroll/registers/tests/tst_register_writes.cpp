/*
 * Tests of the checks, writes and deletes of the machine and external-input registers, run against
 * a temporary Mzdy database whose two tables each test creates anew. Machine input passes through
 * kontrola_stroje, which reports one message and one field, and is then stored by uloz_stroj or
 * removed by smaz_stroj. External input passes through kontrola_vstupu, which returns a list of
 * messages, then uloz_vstup and hledej_externi_vstup. Checking and storing are separate calls, so
 * the tests also cover input that the check lets through and the write refuses.
 */
#include "payroll/registers/external_inputs.h"
#include "payroll/registers/machines.h"

#include "framework/testing/fixture.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll;

class Registry : public ::testing::Test {
protected:
    // Declared before mzdy because mzdy's initialiser asks it for the folder; members are
    // destroyed in reverse, so the database object goes first.
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    db::Database mzdy{tree.agenda(QStringLiteral("Mzdy"))};
    void SetUp() override
    {
        mzdy.createTable(tabulky::stroje());
        mzdy.createTable(tabulky::vstup_ex());
    }
    // Passed as the last argument of a write or delete to make it fail with a database error.
    const std::function<void()> selhani = [] { throw db::Error(QStringLiteral("disk je plný")); };
};

// A machine that passes the check by default, so a test changes just the value it is about. The
// rate is typed with a decimal comma.
ZadaniStroje stroj(const char *cislo, const char *vykon = "5", const char *sazba = "350,50")
{
    return {QString::fromLatin1(cislo), QStringLiteral("518"), QStringLiteral("0"), QStringLiteral("0"),
            QString::fromLatin1(vykon), QString::fromUtf8(sazba)};
}

// The first case has every field wrong yet expects just the machine message, which pins the order
// of the checks. A rate of "0,00" and a blank one count alike as not entered.
TEST_F(Registry, MachineChecksStopAtTheFirstFailureInOrder)
{
    const struct {
        ZadaniStroje z;
        const char *zprava;
        PoleStroje pole;
    } pripady[] = {
        {{"0", "0", "0", "0", "0", "0"}, "Nezadali jste číslo stroje.", PoleStroje::Stroj},
        {{"7", "", "0", "0", "0", "0"}, "Nezadali jste syntetický účet.", PoleStroje::Su},
        {stroj("7", "0"), "Nezadali jste výkon.", PoleStroje::Vykon},
        {stroj("7", "5", "0,00"), "Nezadali jste sazbu.", PoleStroje::Sazba},
        {stroj("7", "5", ""), "Nezadali jste sazbu.", PoleStroje::Sazba},
        {stroj("7"), "", PoleStroje::Zadne}, // centre 0 and AU 0 pass
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.zprava);
        const ChybaZadani c = kontrola_stroje(mzdy, 0, p.z);
        EXPECT_EQ(c.zprava, QString::fromUtf8(p.zprava));
        EXPECT_EQ(c.pole, p.pole);
    }
}

// The second argument is the key of the row being edited, 0 for a new one. Number 12 is refused
// for a new row but accepted for the row that already holds it.
TEST_F(Registry, ARepeatedMachineNumberIsRefusedButARowMayKeepItsOwn)
{
    const io::Result<qint64> prvni = uloz_stroj(mzdy, 0, stroj("12"));
    // An assertion, not an expectation, since value() is read from the result below.
    ASSERT_TRUE(prvni.ok());
    EXPECT_EQ(kontrola_stroje(mzdy, 0, stroj("12")).zprava, QStringLiteral("Stroj číslo 12 již existuje."));
    EXPECT_FALSE(kontrola_stroje(mzdy, prvni.value(), stroj("12")));
    // Read back from the table to show that the typed "350,50" was stored as the number 350.5.
    const auto r = mzdy.select(QStringLiteral("SELECT Stroj, Su, Au, St, Vykon, Sazba FROM Stroje")).front();
    EXPECT_EQ(r.value(0).toInt(), 12);
    EXPECT_EQ(r.value(4).toInt(), 5);
    EXPECT_DOUBLE_EQ(r.value(5).toDouble(), 350.5);
}

// Insert, change and delete are each made to fail in turn; one row with number 12 must remain,
// neither 13 nor 14. The last delete runs without the failure and shows that the row could be
// removed all along.
TEST_F(Registry, AFailedWriteOrDeleteLeavesTheTableAsItWas)
{
    const qint64 p = uloz_stroj(mzdy, 0, stroj("12")).value();
    const io::Result<qint64> novy = uloz_stroj(mzdy, 0, stroj("13"), selhani);
    EXPECT_EQ(novy.error(), QStringLiteral("Při ukládání došlo k chybě. Změny nebyly uloženy"));
    const io::Result<qint64> zmena = uloz_stroj(mzdy, p, stroj("14"), selhani);
    EXPECT_FALSE(zmena.ok());
    EXPECT_EQ(smaz_stroj(mzdy, p, selhani).error(), QStringLiteral("Při mazání záznamu došlo k chybě. Změny nebyly provedeny."));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Stroje")), 1);
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Stroj FROM Stroje")).toInt(), 12);
    EXPECT_TRUE(smaz_stroj(mzdy, p).ok());
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Stroje")), 0);
}

TEST_F(Registry, ExternalInputChecksCollectEveryMessage)
{
    // Unlike the machine check, this one doesn't stop at the first fault: three bad fields give
    // three messages in field order.
    EXPECT_EQ(kontrola_vstupu({QStringLiteral("0"), QStringLiteral("0"), QString()}),
              (QStringList{"Číslo práce musí být vyplněno.", "Sazba musí být vyplněna.", "Text musí být vyplněn."}));
    EXPECT_EQ(kontrola_vstupu({QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("Sklizeň")}),
              QStringList{QStringLiteral("Sazba musí být vyplněna.")});
    EXPECT_TRUE(kontrola_vstupu({QString(), QString(), QStringLiteral("x")}).isEmpty()); // empty passes the checks
    // A text of blanks only is no text.
    EXPECT_EQ(kontrola_vstupu({QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("   ")}),
              QStringList{QStringLiteral("Text musí být vyplněn.")});
}

TEST_F(Registry, ExternalInputsOutsideTheTableRangeFailAtStoringAndTheFirstRowIsLookedUp)
{
    // Blank, too large and negative numbers are reported by the store itself, with the same
    // general message as a failed write.
    for (const char *cislo : {"", "1000000", "-3"}) {
        SCOPED_TRACE(cislo);
        EXPECT_EQ(uloz_vstup(mzdy, 0, {QString::fromLatin1(cislo), QStringLiteral("10"), QStringLiteral("x")}).error(),
                  QStringLiteral("Při ukládání došlo k chybě. Změny nebyly uloženy"));
    }
    EXPECT_FALSE(uloz_vstup(mzdy, 0, {QStringLiteral("4"), QString(), QStringLiteral("x")}).ok());
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Vstup_ex")), 0);
    // Number 40 is stored twice, as external inputs may repeat; the lookup must then return the
    // earlier row, 120 and "Orba".
    EXPECT_TRUE(uloz_vstup(mzdy, 0, {QStringLiteral("40"), QStringLiteral("120"), QStringLiteral("Orba")}).ok());
    EXPECT_TRUE(uloz_vstup(mzdy, 0, {QStringLiteral("40"), QStringLiteral("90"), QStringLiteral("Setí")}).ok());
    const auto v = hledej_externi_vstup(mzdy, 40);
    // Stops the test here if nothing was found, because v is dereferenced next.
    ASSERT_TRUE(v.has_value());
    EXPECT_DOUBLE_EQ(v->sazba, 120);
    EXPECT_EQ(v->text, QStringLiteral("Orba"));
    EXPECT_FALSE(hledej_externi_vstup(mzdy, 41).has_value());
}

} // namespace
