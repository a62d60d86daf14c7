/*
 * Checks the list of account changes: the form of a line, the numbering of faulty lines in the
 * error text and the rewriting of accounts. Lines come from the memo through radkyMema,
 * ZmenyUctu::zRadku accepts or refuses them as a whole, and preved then applies the accepted
 * rules.
 */
#include "ledger/yearend/account_change.h"

#include <gtest/gtest.h>

using namespace ledger::yearend;

TEST(ZmenaUctu, LineStructure)
{
    // Stars are allowed only after the slash of the old account. A trailing space is refused, even
    // where it brings a line with a missing slash to the right length of 15 characters.
    const struct {
        const char *radek;
        bool ok;
    } pripady[] = {
        {"311/0** 315/001", true}, {"311/000 315/001", true}, {"311/*** 315/001", true},
        {"311/0** 315/001 ", false}, {"", false},            {"3110** 315/001", false},
        {"31*/000 315/001", false},  {"311/000-315/001", false}, {"311/000 315/0*1", false},
        {"311/000 315001 ", false},  {"311/00a 315/001", false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.radek);
        EXPECT_EQ(radek_memo_ok(QString::fromUtf8(p.radek)), p.ok);
    }
}

TEST(ZmenaUctu, FaultyLinesAreListedByNumber)
{
    // The closing line break does not add a line: the text gives one good line, one with a
    // trailing space and one empty line, which counts as faulty.
    const QStringList radky = radkyMema(QStringLiteral("311/0** 315/001\n311/0** 315/001 \n\n"));
    ASSERT_EQ(radky.size(), 3);
    const auto z = ZmenyUctu::zRadku(radky);
    ASSERT_FALSE(z.ok());
    EXPECT_EQ(z.error().toStdString(), "Nelze pokračovat, protože je:\n\n- chybná struktura účtu na řádku 2\n"
                                       "- chybná struktura účtu na řádku 3\n");
    EXPECT_TRUE(radkyMema(QString()).isEmpty());
}

TEST(ZmenaUctu, StarMatchesAnyDigitAndFirstLineWins)
{
    const auto z = ZmenyUctu::zRadku({QStringLiteral("311/0** 315/001"), QStringLiteral("311/*** 316/002"),
                                      QStringLiteral("221/001 222/000")});
    ASSERT_TRUE(z.ok());
    const struct {
        int su, au, noveSu, noveAu;
    } pripady[] = {{311, 0, 315, 1}, {311, 99, 315, 1}, {311, 100, 316, 2}, {221, 1, 222, 0}, {221, 2, 221, 2}, {312, 0, 312, 0}};
    // 311/099 fits both 311 rules and takes the first, giving 315/001. 311/100 fails 0** and falls
    // to the second, giving 316/002. 221/002 and 312/000 fit no rule and stay unchanged.
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.su * 1000 + p.au);
        int su = p.su, au = p.au;
        z->preved(su, au);
        EXPECT_EQ(su, p.noveSu);
        EXPECT_EQ(au, p.noveAu);
    }
}
