/*
 * Tests the VAT rates of a year and their comparison with the rates a company has stored. The
 * first group checks plain functions on numbers and typed text. The fixture group stores texts
 * under dphs1 to dphs3, then loads them or runs the check, with a callback standing in for the
 * user's answer. The check returns true in the case where it replaced the rates.
 */
#include "framework/store/vat_rates.h"

#include "framework/store/value_store.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

using namespace framework;

TEST(SazbyDph, LegalRatesByYear)
{
    // Neighbouring years such as 2003 and 2004, or 2023 and 2024, pin the point of change. 1992
    // and 3001 lie outside the known range and give zeros.
    const struct {
        int rok;
        SazbyDph sazby;
    } cases[] = {
        {1992, {0, 0, 0}},   {1993, {23, 5, 0}},  {2003, {22, 5, 0}},   {2004, {19, 5, 0}},
        {2009, {19, 9, 0}},  {2011, {20, 10, 0}}, {2012, {20, 14, 0}},  {2014, {21, 15, 0}},
        {2015, {21, 15, 10}}, {2023, {21, 15, 10}}, {2024, {21, 12, 0}}, {3000, {21, 12, 0}},
        {3001, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rok);
        EXPECT_EQ(zakonne_sazby_dph(c.rok), c.sazby);
    }
}

// `tree` must stay declared before `hodnoty`, whose initializer uses it: members are built in
// declaration order.
class SazbyVeFirme : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    framework::Hodnoty hodnoty{tree.agenda(QStringLiteral("Ucet"))};
    void SetUp() override { hodnoty.zaloz(); }
    // Stores the texts as given, so tests can also plant unreadable ones.
    void uloz(const char *a, const char *b, const char *c)
    {
        hodnoty.zapis(QStringLiteral("dphs1"), QString::fromUtf8(a));
        hodnoty.zapis(QStringLiteral("dphs2"), QString::fromUtf8(b));
        hodnoty.zapis(QStringLiteral("dphs3"), QString::fromUtf8(c));
    }
};

// Records the questions and gives one answer to all of them.
std::function<bool(const QString &)> zapisOtazky(QStringList &otazky, bool odpoved)
{
    // The list is captured by reference and must outlive the returned function.
    return [&otazky, odpoved](const QString &otazka) {
        otazky << otazka;
        return odpoved;
    };
}

TEST_F(SazbyVeFirme, WrongRatesAskAndYesStoresLegalOnes)
{
    // Right for 2023 but not for 2024, where the second rate is 12 and the third 0.
    uloz("21", "15", "10");
    QStringList otazky;
    EXPECT_TRUE(kontroluj_sazby_dph(hodnoty, 2024, zapisOtazky(otazky, true)));
    EXPECT_EQ(otazky, QStringList{QStringLiteral("Pro rok 2024 jsou nesprávně nastaveny sazby DPH.\r\rChcete nastavit správné hodnoty?")});
    // The first rate was already right, yet it changes from 21 to 21,00: a yes rewrites all three.
    EXPECT_EQ(hodnoty.cti(QStringLiteral("dphs1"), {}), QStringLiteral("21,00"));
    EXPECT_EQ(hodnoty.cti(QStringLiteral("dphs2"), {}), QStringLiteral("12,00"));
    EXPECT_EQ(hodnoty.cti(QStringLiteral("dphs3"), {}), QStringLiteral("0,00"));
}

TEST_F(SazbyVeFirme, NoKeepsStoredRates)
{
    uloz("21", "15", "10");
    QStringList otazky;
    EXPECT_FALSE(kontroluj_sazby_dph(hodnoty, 2024, zapisOtazky(otazky, false)));
    // Still 15 and not 15,00, so the stored text was left alone.
    EXPECT_EQ(hodnoty.cti(QStringLiteral("dphs2"), {}), QStringLiteral("15"));
}

TEST_F(SazbyVeFirme, MatchingRatesAskNothing)
{
    uloz("21,00", "15,00", "10,00");
    QStringList otazky;
    EXPECT_FALSE(kontroluj_sazby_dph(hodnoty, 2016, zapisOtazky(otazky, true)));
    EXPECT_TRUE(otazky.isEmpty());
}

TEST_F(SazbyVeFirme, UnreadableStoredRateFallsBackToLegalOnLoadButIsQuestioned)
{
    // For 2024 abc gives way to the legal 21, 12,00 reads as 12 and the empty third rate gives 0.
    uloz("abc", "12,00", "");
    const SazbyDph s = nacti_sazby_dph(hodnoty, 2024);
    EXPECT_EQ(s, (SazbyDph{21, 12, 0}));
    // The loaded rates equal the legal ones, yet the unreadable text still counts as a mismatch.
    EXPECT_FALSE(sazby_odpovidaji(hodnoty, 2024));
}

TEST(SazbyDph, TypedRateMustBeAPercentage)
{
    // The decimal sign is a comma, so 21.5 is refused, and the value must not be below 0 or reach
    // 101.
    const struct {
        const char *text;
        bool ok;
    } cases[] = {{"21", true}, {"12,5", true}, {"0", true}, {"", false}, {"abc", false},
                 {"21.5", false}, {"-1", false}, {"101", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platna_sazba(QString::fromUtf8(c.text)), c.ok);
    }
}

TEST_F(SazbyVeFirme, MissingRatesAreTheLegalOnesAndAskNothing)
{
    // Nothing was stored: missing rates count as the legal ones, unlike the unreadable text tested
    // above.
    QStringList otazky;
    EXPECT_FALSE(kontroluj_sazby_dph(hodnoty, 2024, zapisOtazky(otazky, true)));
    EXPECT_TRUE(otazky.isEmpty());
    EXPECT_EQ(nacti_sazby_dph(hodnoty, 2024), (SazbyDph{21, 12, 0}));
    // One wrong stored rate is enough for a mismatch, even with the other two missing.
    hodnoty.zapis(QStringLiteral("dphs2"), QStringLiteral("15"));
    EXPECT_FALSE(sazby_odpovidaji(hodnoty, 2024));
}
