/*
 * Checks the account movements, monthly turnovers and month rules against small journals built row
 * by row. A radek call gives month, account, analytic number, cost centre, debit and credit, then
 * optionally the document number and the year, 2024 when left out. Some checks read back document
 * numbers alone, so a list such as 4, 8, 5 shows both which rows were chosen and in what order.
 * Rows of 2023 test how earlier years enter the opening balance.
 */
#include "ledger/reports/account_movements.h"
#include "ledger/reports/account_turnovers.h"

#include "ledger/books/tests/denik.h"

#include <gtest/gtest.h>

using namespace ledger::reports;

namespace {

TEST(PohybyNaUctu, QuickFilterByClassGroupAndAccount)
{
    const std::vector<int> ucty{211, 501, 502, 509, 510, 518, 601};
    auto vyhovi = [&](const char *filtr) {
        std::vector<int> v;
        for (int su : ucty)
            if (vyhovujeFiltru(su, QString::fromLatin1(filtr)))
                v.push_back(su);
        return v;
    };
    // The filter matches leading digits: 50 takes 509 but not 510, and a blank one lets every
    // account through.
    EXPECT_EQ(vyhovi("5"), (std::vector<int>{501, 502, 509, 510, 518}));
    EXPECT_EQ(vyhovi("50"), (std::vector<int>{501, 502, 509}));
    EXPECT_EQ(vyhovi("501"), (std::vector<int>{501}));
    EXPECT_EQ(vyhovi(" "), ucty);
}

TEST(PohybyNaUctu, BalanceRuleByTheAccountsMark)
{
    // AKT counts debit less credit and PAS credit less debit, and both may go negative: 100 - 300
    // = -200. The other marks here put the difference on the larger side, so it comes out
    // positive; equal sums fall to the false side with 0.
    const struct {
        const char *aktivni;
        double md, dal;
        Zustatek z;
    } pripady[] = {{"AKT", 100, 300, {true, -200}}, {"PAS", 100, 300, {false, 200}}, {"PAS", 300, 100, {false, -200}},
                   {"", 100, 300, {false, 200}},     {"", 300, 100, {true, 200}},     {"A", 100, 100, {false, 0}}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(std::string(c.aktivni) + " " + std::to_string(c.md) + "/" + std::to_string(c.dal));
        EXPECT_EQ(umistiZustatek(QString::fromLatin1(c.aktivni), c.md, c.dal), c.z);
    }
}

TEST(PohybyNaUctu, SelectionOrderAndOpeningBalanceBeforeTheFirstMonth)
{
    books_test::Denik d;
    d.radek(0, 501, 1, 0, 1000, 0, 1)
        .radek(2, 501, 1, 2, 50, 0, 2)
        .radek(3, 501, 1, 0, 0, 20, 3, 2023)
        .radek(4, 501, 2, 1, 7, 0, 9)
        .radek(4, 501, 1, 1, 5, 0, 8)
        .radek(4, 501, 1, 2, 6, 0, 4)
        .radek(5, 501, 1, 1, 0, 1, 5)
        .radek(7, 501, 1, 1, 99, 0, 6)
        .radek(4, 502, 1, 1, 99, 0, 7);
    VyberPohybu v{2024, 501, 1, 4, 6, false, Trideni::Doklad};
    auto doklady = [&](const VyberPohybu &v) {
        std::vector<int> r;
        for (const db::Record &z : pohybyUctu(d.db(), v))
            r.push_back(z.value(QStringLiteral("Doklad")).toInt());
        return r;
    };
    // Documents 4 and 8 lie in month 4 and document 5 in month 5, so month sorts before document
    // number. Month 7 and account 502 drop out.
    EXPECT_EQ(doklady(v), (std::vector<int>{4, 8, 5}));
    v.kazdeStredisko = true;
    // Cost centre now goes before month: 8 and 5 belong to centre 1, 4 to centre 2.
    EXPECT_EQ(doklady(v), (std::vector<int>{8, 5, 4}));
    v.au.reset();
    // Without an analytic number, document 9 of 501/2 joins in; it comes last although its centre
    // is 1, so the account sorts before the centre.
    EXPECT_EQ(doklady(v), (std::vector<int>{8, 5, 4, 9}));

    // Everything before month 4 counts: 1000 of month 0 and 50 of month 2 on debit, 20 from 2023
    // on credit. Limited to centre 2, the 50 remains.
    const Soucty s = pocatecniStav(d.db(), 2024, 501, 1, std::nullopt, 4);
    EXPECT_DOUBLE_EQ(double(s.md), 1050);
    EXPECT_DOUBLE_EQ(double(s.dal), 20);
    EXPECT_DOUBLE_EQ(double(pocatecniStav(d.db(), 2024, 501, 1, 2, 4).md), 50);
}

TEST(PohybyNaUctu, TitleAndSubtitles)
{
    EXPECT_EQ(nadpisPohybu(QStringLiteral("501"), QStringLiteral("001"), QStringLiteral("4"), QStringLiteral("6")),
              QStringLiteral("POHYB  NA  ÚČTĚ  501 / 001  za  období  4  až  6"));
    EXPECT_EQ(nadpisPohybu(QStringLiteral("501"), QString(), QStringLiteral("1"), QStringLiteral("12")),
              QStringLiteral("POHYB  NA  ÚČTĚ  501  za  období  1  až  12"));
    EXPECT_EQ(podtitulPohybu(Trideni::Stredisko), QStringLiteral("v rámci měsíce tříděno střediskem"));
    EXPECT_EQ(podtitulPohybu(Trideni::Davka), QStringLiteral("v rámci měsíce tříděno číslem dávky"));
}

TEST(MesicniObraty, TwelveMonthsWithSeparatorsAndDotsForZero)
{
    books_test::Denik d;
    d.radek(0, 211, 0, 0, 1000, 0).radek(5, 211, 0, 0, 1, 0, 1, 2023).radek(2, 211, 0, 0, 0, 300.5).radek(2, 211, 0, 0, 20, 0);
    const QStringList l = mesicniObraty(d.db(), 2024, 211, 0);
    // Opening line, rule, twelve months and a separator after each quarter, so December sits at 2
    // + 11 + 3 = 16.
    ASSERT_EQ(l.size(), 2 + 12 + 4);
    EXPECT_EQ(l[0], QStringLiteral("stav k 1.1.2024:") + QString(24, QLatin1Char(' ')) + QStringLiteral("         1001.00"));
    EXPECT_EQ(l[1], QString(56, QLatin1Char('=')));
    const QString nic = QStringLiteral("            ... ");
    EXPECT_EQ(l[2], QStringLiteral("01/2024:") + nic + nic + QStringLiteral("         1001.00"));
    // 1001 + 20 - 300.50 = 720.50; the opening 1001 includes 1 from 2023.
    EXPECT_EQ(l[3], QStringLiteral("02/2024:") + QStringLiteral("           20.00") + QStringLiteral("          300.50")
                        + QStringLiteral("          720.50"));
    EXPECT_EQ(l[5], QString(56, QLatin1Char('-')));
    EXPECT_TRUE(l[16].startsWith(QStringLiteral("12/2024:")));
    EXPECT_EQ(l[17], QString(56, QLatin1Char('-')));
    EXPECT_EQ(castkaObratu(0.0005), nic);
}

TEST(ObratyNaUctu, AccountListLeavesOutOpeningStatesOnly)
{
    books_test::Denik d;
    d.ucet(211, 0, QStringLiteral("AKT"), QStringLiteral("Pokladna"));
    d.radek(0, 311, 0, 0, 500, 0).radek(1, 211, 0, 0, 10, 0).radek(12, 211, 0, 0, 0, 4).radek(3, 211, 0, 0, 1, 0, 1, 2023);
    // 311 has a month 0 row alone and is left out; the 1 posted in 2023 does not raise the debit
    // of 10.
    EXPECT_EQ(uctySObraty(d.db(), 2024), (std::vector<UcetSObraty>{{211, 0, 10, 4, QStringLiteral("Pokladna")}}));
}

TEST(ObratyNaUctu, MonthsWithRowsCarryTheirBalances)
{
    books_test::Denik d;
    d.radek(0, 211, 0, 0, 1000, 0).radek(1, 211, 0, 0, 0, 1, 1, 2023).radek(1, 211, 0, 0, 100, 0)
        .radek(3, 211, 0, 0, 0, 30).radek(3, 211, 0, 0, 5, 0).radek(5, 211, 0, 0, 1, 0);
    // The opening is 1000 - 1 = 999, and each balance opens the next listed month; months 2 and 4
    // have no rows and are skipped.
    EXPECT_EQ(obratyNaUctu(d.db(), 2024, 211, 0, 1, 12),
              (std::vector<ObratMesice>{{211, 0, 1, 100, 0, 999, 1099},
                                        {211, 0, 3, 5, 30, 1099, 1074},
                                        {211, 0, 5, 1, 0, 1074, 1075}}));
    // A later start still opens with 1099, carried from before the range.
    EXPECT_EQ(obratyNaUctu(d.db(), 2024, 211, 0, 2, 4), (std::vector<ObratMesice>{{211, 0, 3, 5, 30, 1099, 1074}}));
}

TEST(ObratyNaUctu, MonthChecks)
{
    EXPECT_EQ(kontrolaMesicu(0, 12).error(), QStringLiteral("Měsíc od musí být větší než 0."));
    EXPECT_EQ(kontrolaMesicu(5, 3).error(), QStringLiteral("Měsíc od musí být menší než Měsíc do."));
    EXPECT_TRUE(kontrolaMesicu(3, 3).ok());
}

TEST(ObratyNaUctu, MovementsWithOpeningStatesSortFirst)
{
    books_test::Denik d;
    d.radek(5, 211, 0, 0, 1, 0, 5).radek(0, 211, 0, 0, 1, 0, 2).radek(4, 211, 0, 0, 1, 0, 4)
        .radek(8, 211, 0, 0, 1, 0, 1, 2023).radek(7, 211, 0, 0, 1, 0, 7).radek(4, 211, 1, 0, 1, 0, 9);
    auto doklady = [&](bool poc) {
        std::vector<int> r;
        for (const db::Record &z : pohybyNaUctu(d.db(), 2024, 211, 0, 4, 6, poc, Trideni::Doklad))
            r.push_back(z.value(QStringLiteral("Doklad")).toInt());
        return r;
    };
    // Month 7 and account 211/1 stay out with either setting.
    EXPECT_EQ(doklady(false), (std::vector<int>{4, 5}));
    EXPECT_EQ(doklady(true), (std::vector<int>{1, 2, 4, 5})); // the 2023 row of month 8 with the opening state
}

} // namespace
