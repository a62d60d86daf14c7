/*
 * Checks the reading of statement lines at its lowest level: designations, account items, row
 * formulas, rounding and the model text. The functions are called directly on literal values, so
 * no company, database or window is needed. The tests that walk a table of cases name the failing
 * one through SCOPED_TRACE.
 */
#include "ledger/statements/account_lists.h"
#include "ledger/statements/statement_lines.h"

#include <gtest/gtest.h>

using namespace ledger::statements;

TEST(Uroven, FromTheDotsOfTheDesignation)
{
    // The dots are counted, so "A.IV.1." is level 3; text without a dot, as "*", is still level 1,
    // and blank text is 0.
    const std::vector<std::pair<QString, int>> pripady{
        {QString(), 0}, {QStringLiteral("  "), 0}, {QStringLiteral("A."), 1}, {QStringLiteral("*"), 1},
        {QStringLiteral("III."), 1}, {QStringLiteral("B.I."), 2}, {QStringLiteral("A.IV.1."), 3},
        {QStringLiteral("C.II.1.5.1."), 5}};
    for (const auto &[oznaceni, ocekavano] : pripady) {
        SCOPED_TRACE(oznaceni.toStdString());
        EXPECT_EQ(uroven(oznaceni), ocekavano);
    }
}

TEST(PolozkaUctu, BoundsOfSyntheticAndAnalyticAccounts)
{
    struct Pripad {
        const char *polozka;
        int suOd, suDo, auOd, auDo;
        bool odecist;
        char strana;
    };
    // Three synthetic digits come first, then the analytic ones, and a missing digit or * spans 0
    // to 9: "50*1" covers 500 to 509 with analytics 100 to 199. A seventh digit changes nothing. A
    // leading minus sets odecist, a trailing sign goes to strana.
    const std::vector<Pripad> pripady{
        {"501", 501, 501, 0, 999, false, 0},   {"5*", 500, 599, 0, 999, false, 0},
        {"5", 500, 599, 0, 999, false, 0},     {"5011*", 501, 501, 100, 199, false, 0},
        {"50*1", 500, 509, 100, 199, false, 0}, {"501100", 501, 501, 100, 100, false, 0},
        {"5011009", 501, 501, 100, 100, false, 0}, {" -61* ", 610, 619, 0, 999, true, 0},
        {"231-", 231, 231, 0, 999, false, '-'}, {"341+", 341, 341, 0, 999, false, '+'},
        {"-398-", 398, 398, 0, 999, true, '-'}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.polozka);
        const PolozkaUctu u = rozeberPolozku(QString::fromLatin1(p.polozka));
        EXPECT_FALSE(u.prazdna);
        EXPECT_EQ(u.suOd, p.suOd);
        EXPECT_EQ(u.suDo, p.suDo);
        EXPECT_EQ(u.auOd, p.auOd);
        EXPECT_EQ(u.auDo, p.auDo);
        EXPECT_EQ(u.odecist, p.odecist);
        EXPECT_EQ(u.strana, p.strana ? QChar(QLatin1Char(p.strana)) : QChar());
    }
    EXPECT_TRUE(rozeberPolozku(QStringLiteral("501")).celyUcet());
    EXPECT_FALSE(rozeberPolozku(QStringLiteral("5*")).celyUcet());
    // An empty item (two commas in a row) covers nothing, not every account.
    EXPECT_EQ(polozkySeznamu(QStringLiteral("501,,502")), (QStringList{"501", "", "502"}));
    EXPECT_TRUE(rozeberPolozku(QString()).prazdna);
    EXPECT_TRUE(rozeberPolozku(QStringLiteral("-")).prazdna);
    EXPECT_TRUE(polozkySeznamu(QStringLiteral("  ")).isEmpty());
}

TEST(Vzorec, BlanksAreIgnoredAndOtherCharactersSubtract)
{
    // A slash before 32 subtracts it just as a minus does; a first number without a sign is added.
    const std::vector<ClenVzorce> ocekavano{{30, 1}, {31, 1}, {32, -1}};
    EXPECT_EQ(rozeberVzorec(QStringLiteral("30+31-32")), ocekavano);
    EXPECT_EQ(rozeberVzorec(QStringLiteral(" 30 + 31 - 32 ")), ocekavano);
    EXPECT_EQ(rozeberVzorec(QStringLiteral("30+31/32")), ocekavano);
    EXPECT_EQ(rozeberVzorec(QStringLiteral("-5")), (std::vector<ClenVzorce>{{5, -1}}));
    EXPECT_TRUE(rozeberVzorec(QString()).empty());
}

TEST(Zaokrouhleni, HalvesToEvenInHundredthsAndThousands)
{
    // In thousands, 1500 is 1.5 and 2500 is 2.5, and both go to the even 2, while 2501 is past the
    // half and gives 3.
    const std::vector<std::tuple<double, bool, double>> pripady{
        {1500.00, true, 2},    {2500.00, true, 2},     {1500.00, false, 1500}, {2500.00, false, 2500},
        {-1500.00, true, -2},  {2501.00, true, 3},     {0.125, false, 0.12},   {0.135, false, 0.14},
        {100000.0, true, 100}, {-30000.0, true, -30}};
    for (const auto &[zustatek, tisice, ocekavano] : pripady) {
        SCOPED_TRACE(testing::Message() << zustatek << (tisice ? " in thousands" : ""));
        EXPECT_DOUBLE_EQ(zaokrouhliPolozku(zustatek, tisice), ocekavano);
    }
}

TEST(Vzor, RowsOfTheModelTextAndItsFaults)
{
    // Pocitadlo numbers rows, not text lines: the Z row is on the fourth line and still gets 2.
    const auto r = rozeberVzor(QStringLiteral("# comment\nA|1||S|1|||AKTIVA CELKEM\n\nZ|30|*|R|0|1+2||Výsledek\n"));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_EQ(r->size(), 2u);
    EXPECT_EQ(r->at(1).Pocitadlo, 2);
    EXPECT_EQ(r->at(1).Sekce, QStringLiteral("Z"));
    EXPECT_EQ(r->at(1).Radek, 30);
    EXPECT_EQ(r->at(1).Ucty, QStringLiteral("1+2"));
    EXPECT_EQ(r->at(1).Nazev, QStringLiteral("Výsledek"));
    EXPECT_TRUE(r->at(0).Zkraceny);
    for (const char *chybny : {"X|1||S|1|||a", "A|x||S|1|||a", "A|1||Q|1|||a", "A|1||S|1||a"}) {
        SCOPED_TRACE(chybny);
        const auto e = rozeberVzor(QStringLiteral("\n") + QString::fromUtf8(chybny));
        ASSERT_FALSE(e.ok());
        EXPECT_EQ(e.error(), QStringLiteral("Chybný řádek 2 vzorové struktury výkazů."));
    }
}
