/*
 * Checks the rules behind the chart of accounts without any form: tidying of slots, intervals, the
 * six-digit SUAU, validation messages, saving and the filter query. The first tests call plain
 * functions, while those on `Osnova` use the fixture's `ucet` database and run the SQL they are
 * given against real rows.
 */
#include "common/registers/chart_of_accounts.h"
#include "registersfixture.h"

using namespace common;

namespace {

// Builds a whole slot array from the listed values, keeping their order and filling the rest with
// -1, the mark of an empty slot. The index is not checked, so the list must not be longer than
// `Sloty`.
Sloty sloty(std::initializer_list<int> hodnoty)
{
    Sloty s;
    s.fill(-1);
    int i = 0;
    for (int h : hodnoty)
        s[size_t(i++)] = h;
    return s;
}

TEST(Strediska, SlotsAreSortedWithoutRepeatsEmptyOnesLast)
{
    EXPECT_EQ(uklidStrediska(sloty({7, -1, 3, 7, 12})), sloty({3, 7, 12}));
    // Zero is a real value and is kept once, while -5 becomes an empty slot.
    EXPECT_EQ(uklidStrediska(sloty({-5, 0, 0})), sloty({0})) << "a negative number is an empty slot";
    EXPECT_EQ(uklidStrediska(sloty({})), sloty({}));
}

TEST(Strediska, IntervalNeedsBothBoundsOrNone)
{
    EXPECT_TRUE(nepripustnyInterval(5, -1));
    EXPECT_TRUE(nepripustnyInterval(-1, 9));
    EXPECT_FALSE(nepripustnyInterval(-1, -1));
    EXPECT_FALSE(nepripustnyInterval(2, 9));
}

// The analytic part is padded to three digits, 5 giving 005. Splitting accepts exactly six digits,
// so five, seven, a letter among them and an empty text are all refused.
TEST(Suau, SixDigitsSplitIntoSyntheticAndAnalytic)
{
    EXPECT_EQ(suau(311, 5), QStringLiteral("311005"));
    EXPECT_EQ(suau(518, 7), QStringLiteral("518007"));
    int su = 0, au = 0;
    ASSERT_TRUE(rozdelSuau(QStringLiteral("311123"), su, au));
    EXPECT_EQ(su, 311);
    EXPECT_EQ(au, 123);
    for (const char *spatne : {"52101", "3111234", "31a123", ""}) {
        SCOPED_TRACE(spatne);
        EXPECT_FALSE(rozdelSuau(QString::fromUtf8(spatne), su, au));
    }
}

using Osnova = RegistersTest;

TEST_F(Osnova, AccountChecksBlockShortNamesHalfIntervalsAndTakenPairs)
{
    ucetOsnovy(311, 123, QStringLiteral("Odběratelé"));
    UcetOsnovy u = novyUcet();
    u.nazev = QStringLiteral("Pokladna");
    EXPECT_TRUE(kontrolaUctu(ucet, QStringLiteral("211000"), u).isEmpty());

    // Four characters with the blanks but only two without them, so the name counts as too short.
    // The interval has only its lower bound and the pair 311/123 is taken, so all three messages
    // come at once, in this fixed order.
    u.nazev = QStringLiteral(" ab ");
    u.stod = 5;
    EXPECT_EQ(kontrolaUctu(ucet, QStringLiteral("311123"), u),
              (QStringList{QStringLiteral("Název musí mít minimální délku 3 znaky."),
                           QStringLiteral("Nepřípustná kombinace u středisek zadaných intervalem."),
                           QStringLiteral("Účet 311/123 již v osnově existuje.")}));
    // The message about the SUAU length comes ahead of any others for the new account.
    EXPECT_EQ(kontrolaUctu(ucet, QStringLiteral("31112"), novyUcet()).first(), QStringLiteral("SUAU musí mít délku 6 číslic."));

    // The account itself keeps its pair when edited.
    UcetOsnovy ulozeny = UcetOsnovy::zeZaznamu(ucet.select(QStringLiteral("SELECT * FROM Osnova")).front());
    EXPECT_TRUE(kontrolaUctu(ucet, QStringLiteral("311123"), ulozeny).isEmpty());
}

TEST_F(Osnova, SavingStoresSuauAndTidiedSlots)
{
    UcetOsnovy u = novyUcet();
    ASSERT_TRUE(rozdelSuau(QStringLiteral("311123"), u.su, u.au));
    u.nazev = QStringLiteral("Odběratelé");
    u.st = sloty({7, -1, 3, 7, 12});
    // A new account is inserted and its key returned. Saving the record read back, which carries
    // that key, updates the same row, so the count stays 1.
    const qint64 id = ulozUcet(ucet, u);
    const UcetOsnovy ulozeny =
        UcetOsnovy::zeZaznamu(ucet.select(QStringLiteral("SELECT * FROM Osnova WHERE Pocitadlo = :P"), {{"P", id}}).front());
    EXPECT_EQ(ulozeny.su, 311);
    EXPECT_EQ(ulozeny.au, 123);
    EXPECT_EQ(ulozeny.st, sloty({3, 7, 12}));
    EXPECT_EQ(ulozeny.stod, -1);

    u = ulozeny;
    u.nazev = QStringLiteral("Odběratelé tuzemsko");
    EXPECT_EQ(ulozUcet(ucet, u), id);
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Osnova")), 1);
}

TEST_F(Osnova, FilterBySyntheticIntervalAndPartOfName)
{
    ucetOsnovy(211, 0, QStringLiteral("Pokladna"));
    ucetOsnovy(311, 1, QStringLiteral("Odběratelé"));
    ucetOsnovy(321, 0, QStringLiteral("Dodavatelé"));
    ucetOsnovy(602, 0, QStringLiteral("Tržby 100% služeb"));
    // A bound of 0 means no limit, and given bounds are inclusive: 311 to 321 finds both accounts.
    // Name search ignores case, accents included. A percent sign is taken literally: as a
    // wildcard, % would find all four accounts instead of 602 alone. The joined text also checks
    // the order of the rows.
    const struct {
        int od, doSu;
        const char *nazev;
        const char *ucty;
    } pripady[] = {
        {0, 0, "", "211,311,321,602"}, {311, 321, "", "311,321"}, {311, 0, "", "311,321,602"},
        {0, 311, "", "211,311"},       {0, 0, "DODAV", "321"},    {0, 0, "odběr", "311"},
        {0, 0, "0%", "602"},           {0, 0, "%", "602"},        {300, 399, "é", "311,321"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.ucty);
        const Dotaz d = dotazOsnovy({p.od, p.doSu, QString::fromUtf8(p.nazev)});
        QStringList su;
        for (const db::Record &r : ucet.select(d.sql, d.params))
            su << r.value(QStringLiteral("Su")).toString();
        EXPECT_EQ(su.join(QLatin1Char(',')), QString::fromUtf8(p.ucty));
    }
}

} // namespace
