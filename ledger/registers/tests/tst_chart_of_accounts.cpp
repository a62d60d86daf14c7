/*
 * Tests the chart of accounts below its windows: the check of typed fields, the query built from a
 * filter, and one account going through insert, edit and delete. Each test stores its own accounts
 * first, so the expected lists name just what that test put in.
 */
#include "ledger/registers/chart_of_accounts.h"

#include "ucetfixture.h"

using namespace ledger;

using Osnova = UcetTest;

TEST_F(Osnova, AccountDialogChecks)
{
    // The stored pair 311/1 is what the duplicate cases collide with. Typing 311/1 passes when the
    // edited account already was 311/1, but is refused for a new account or for one that was
    // 311/2.
    ucetOsnovy(311, 1, QStringLiteral("Odběratelé"));
    const struct {
        const char *name;
        bool novy;
        const char *su, *au, *nazev;
        int puvSu, puvAu;
        QStringList chyby;
    } cases[] = {
        {"new with SU 0", true, "0", "0", "", 0, 0,
         {QStringLiteral("SU nesmí být nulové nebo prázdné"), QStringLiteral("Název musí být vyplněn")}},
        {"new, pair exists", true, "311", "1", "x", 0, 0, {QStringLiteral("Kombinace SU, AU již existuje")}},
        {"edited without changing the pair", false, "311", "1", "x", 311, 1, {}},
        {"edited onto an existing pair", false, "311", "1", "x", 311, 2, {QStringLiteral("Kombinace SU, AU již existuje")}},
        {"SU not a number, AU empty", true, "ab", "", " ", 0, 0,
         {QStringLiteral("SU nesmí být nulové nebo prázdné"), QStringLiteral("AU nesmí být prázdné"),
          QStringLiteral("Název musí být vyplněn")}},
        {"valid new", true, "311", "2", "Odběratelé 2", 0, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is compared, so the number and order of messages count: "ab", an empty AU
        // and a blank name give three.
        EXPECT_EQ(kontrola_uctu(ucet, c.novy, QString::fromUtf8(c.su), QString::fromUtf8(c.au), QString::fromUtf8(c.nazev),
                                c.puvSu, c.puvAu),
                  c.chyby);
    }
}

TEST_F(Osnova, FilterBindsTheNameAndOrders)
{
    // Stored in descending order, so ascending results must come from the query. The quotes and
    // the semicolon in the names would break SQL text that had them pasted in.
    ucetOsnovy(602, 0, QStringLiteral("Tržby z prodeje služeb"));
    ucetOsnovy(311, 0, QStringLiteral("Odběratelé \"tuzemsko\""));
    ucetOsnovy(211, 0, QStringLiteral("Pokladna'; DROP TABLE Osnova; --"));
    auto su = [&](const FiltrOsnovy &f) {
        const DotazOsnovy d = sestav_dotaz(f);
        QList<int> l;
        for (const db::Record &r : ucet.select(d.sql(), d.params))
            l << r.value(QStringLiteral("Su")).toInt();
        return l;
    };
    EXPECT_EQ(su({}), (QList<int>{211, 311, 602}));
    EXPECT_EQ(su({TrideniOsnovy::Nazev, 0, 999, {}}), (QList<int>{311, 211, 602}));
    EXPECT_EQ(su({TrideniOsnovy::SuAu, 300, 999, {}}), (QList<int>{311, 602}));
    EXPECT_EQ(su({TrideniOsnovy::SuAu, 0, 400, {}}), (QList<int>{211, 311}));
    // Case is ignored: "TUZEM" finds "tuzemsko", quote included.
    EXPECT_EQ(su({TrideniOsnovy::SuAu, 0, 999, QStringLiteral("\"TUZEM")}), QList<int>{311});
    EXPECT_EQ(su({TrideniOsnovy::SuAu, 0, 999, QStringLiteral("'; drop")}), QList<int>{211});
    // As a LIKE wildcard the percent sign would match all three names; taken literally it matches
    // none.
    EXPECT_EQ(su({TrideniOsnovy::SuAu, 0, 999, QStringLiteral("%")}), QList<int>{});
    EXPECT_EQ(su({TrideniOsnovy::SuAu, 0, 999, QStringLiteral("tržby")}), QList<int>{602});
}

TEST_F(Osnova, AddEditDelete)
{
    UcetOsnovy u;
    u.su = 501;
    u.au = 3;
    u.nazev = QStringLiteral("Spotřeba");
    u.st = serad_strediska({4, -1, 2, -1, -1, -1, -1, -1, -1, -1});
    const qint64 id = vloz_ucet(ucet, u);
    auto nacti = [&] {
        return UcetOsnovy::zeZaznamu(ucet.select(QStringLiteral("SELECT * FROM Osnova WHERE Pocitadlo = :p"),
                                                 {{QStringLiteral("p"), id}})
                                         .front());
    };
    UcetOsnovy z = nacti();
    // The slots were entered as 4, empty, 2 and come back sorted, with the empty ones last.
    EXPECT_EQ(z.st[0], 2);
    EXPECT_EQ(z.st[1], 4);
    EXPECT_EQ(z.st[2], -1);
    EXPECT_EQ(z.stod, -1);
    z.nazev = QStringLiteral("Spotřeba materiálu");
    z.aktivni = QStringLiteral("ZUS");
    uprav_ucet(ucet, z);
    EXPECT_EQ(nacti().nazev, QStringLiteral("Spotřeba materiálu"));
    EXPECT_EQ(nacti().aktivni, QStringLiteral("ZUS"));
    smaz_ucet(ucet, id);
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Osnova")), 0);
    // The row is gone by now, so the edit must fail rather than change nothing in silence.
    EXPECT_THROW(uprav_ucet(ucet, z), db::Error);
}
