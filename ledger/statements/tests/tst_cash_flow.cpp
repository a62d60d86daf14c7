#include "ledger/statements/cash_flow.h"

#include "framework/base/numbers.h"
#include "ledger/journal/registers.h"
#include "ledger/statements/statement_inputs.h"
#include "ledger/statements/tests/statement_fixture.h"
#include "service/ledgerfiles/cash_flow.h"

#include <gtest/gtest.h>

#include <set>

using namespace ledger::statements;

namespace {

RadekCF radek(int typ1, int typ2, std::initializer_list<std::pair<int, IntervalCF>> intervaly)
{
    RadekCF r;
    r.typ_vypoctu_1 = typ1;
    r.typ_vypoctu_2 = typ2;
    for (const auto &[k, i] : intervaly)
        r.intervaly[size_t(k - 1)] = i;
    return r;
}

UcetCF ucet(int su, int au, double pd, double pk, double od, double ok)
{
    return {su, au, pd, pk, od, ok};
}

const ZustatekSu kBezZustatku = [](int) { return 0.0; };

} // namespace

TEST(CashFlow, LastDayOfTheMonthFollowsTheLeapYearRule)
{
    const struct {
        int rok, mesic;
        const char *den;
    } pripady[] = {{2024, 2, "29.02.2024"}, {2023, 2, "28.02.2023"}, {2024, 4, "30.04.2024"}, {2024, 12, "31.12.2024"}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.den);
        EXPECT_EQ(posledniDen(p.rok, p.mesic), QString::fromLatin1(p.den));
    }
}

TEST(CashFlow, AnIntervalHoldsTheAccountsBetweenItsKeys)
{
    const RadekCF r = radek(6, 0, {{1, {200, 0, 229, 999}}});
    const struct {
        int su, au, interval;
    } pripady[] = {{211, 0, 1}, {229, 999, 1}, {200, 0, 1}, {230, 0, 0}, {199, 999, 0}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(klicUctu(p.su, p.au).toStdString());
        EXPECT_EQ(intervalUctu(r, klicUctu(p.su, p.au)), p.interval);
    }
    // Both keys 000000: the interval is empty and holds nothing, not even account 0/0.
    EXPECT_EQ(intervalUctu(radek(6, 0, {}), klicUctu(0, 0)), 0);
}

TEST(CashFlow, AnAccountCountsInTheFirstIntervalOfARowAndInEveryRow)
{
    // Row 1: the account lies in interval 2 (first character) and 7 (second, type 8): only 2 counts.
    // Row 2: another row with the same account counts it as well.
    const std::vector<RadekCF> radky{radek(6, 8, {{2, {300, 0, 319, 999}}, {7, {311, 0, 311, 999}}}),
                                     radek(5, 0, {{4, {311, 0, 311, 999}}})};
    const auto v = spocitejRadky(radky, {ucet(311, 0, 0, 0, 100, 40)}, kBezZustatku);
    EXPECT_DOUBLE_EQ(v[0], -60); // OK − OD of the first character, nothing from the second
    EXPECT_DOUBLE_EQ(v[1], 60);  // OD − OK
}

TEST(CashFlow, TypesNineAndTenTakeTheAccountByItsSyntheticBalance)
{
    const struct {
        double zustatek, devet, deset;
    } pripady[] = {{0.0, 30, 0}, {50.0, 30, 0}, {-50.0, 0, 30}, {-0.0005, 30, 0}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.zustatek);
        const std::vector<RadekCF> radky{radek(0, 9, {{7, {336, 0, 349, 999}}}), radek(0, 10, {{7, {336, 0, 349, 999}}})};
        const auto v = spocitejRadky(radky, {ucet(343, 1, 0, 0, 20, 50)}, [&](int su) {
            EXPECT_EQ(su, 343);
            return p.zustatek;
        });
        EXPECT_DOUBLE_EQ(v[0], p.devet);
        EXPECT_DOUBLE_EQ(v[1], p.deset);
    }
}

TEST(CashFlow, EachTypeTakesItsSums)
{
    const UcetCF u = ucet(100, 0, 7, 3, 20, 50);
    const struct {
        int typ;
        double vysledek;
    } pripady[] = {{0, 0}, {1, 4}, {2, -4}, {3, -26}, {4, 26}, {5, -30}, {6, 30}, {7, -20}, {8, 50}, {9, 30}, {10, 30}, {11, 0}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.typ);
        EXPECT_DOUBLE_EQ(spocitejRadky({radek(p.typ, 0, {{1, {100, 0, 100, 999}}})}, {u}, kBezZustatku)[0], p.vysledek);
    }
    // The second character adds to the first: 7 −OD2, 8 OK2.
    const RadekCF r = radek(8, 7, {{1, {100, 0, 100, 999}}, {7, {200, 0, 200, 999}}});
    EXPECT_DOUBLE_EQ(spocitejRadky({r}, {u, ucet(200, 0, 0, 0, 5, 9)}, kBezZustatku)[0], 50 - 5);
}

TEST(CashFlow, SumRowsEqualTheirFormulasAndIgnoreTheirOwnIntervals)
{
    const std::set<int> souctove{3, 16, 17, 22, 27, 31, 33, 41, 42, 43, 45};
    std::vector<RadekCF> radky;
    std::vector<UcetCF> ucty;
    for (int p = 1; p <= 46; ++p) {
        // Every row takes its own account 100 + p; a sum row's interval must not count.
        radky.push_back(radek(souctove.count(p) ? 50 + p % 11 + 1 : 8, 0, {{1, {100 + p, 0, 100 + p, 999}}}));
        ucty.push_back(ucet(100 + p, 0, 0, 0, 0, p * 1.5));
    }
    const auto v = spocitejRadky(radky, ucty, kBezZustatku);
    auto r = [&](int p) { return v[size_t(p - 1)]; };
    auto soucet = [&](int od, int po) {
        double s = 0;
        for (int p = od; p <= po; ++p)
            s += r(p);
        return s;
    };
    EXPECT_DOUBLE_EQ(r(3), soucet(4, 15));
    EXPECT_DOUBLE_EQ(r(16), r(2) + r(3));
    EXPECT_DOUBLE_EQ(r(17), soucet(18, 21));
    EXPECT_DOUBLE_EQ(r(22), r(16) + r(17));
    EXPECT_DOUBLE_EQ(r(27), soucet(22, 26));
    EXPECT_DOUBLE_EQ(r(31), soucet(28, 30));
    EXPECT_DOUBLE_EQ(r(33), soucet(34, 39));
    EXPECT_DOUBLE_EQ(r(41), r(32) + r(33) + r(40));
    EXPECT_DOUBLE_EQ(r(42), r(27) + r(31) + r(41));
    EXPECT_DOUBLE_EQ(r(43), r(1) + r(42));
    EXPECT_DOUBLE_EQ(r(45), r(44) - r(43));
    EXPECT_DOUBLE_EQ(r(2), 3);
    EXPECT_DOUBLE_EQ(r(46), 0); // past the 45th row: listed, not computed
}

class CashFlowFirmy : public statements_test::Firma {
protected:
    CashFlowFirmy()
    {
        db::Database u(firma.ucet());
        EXPECT_TRUE(service::zalozCashFlow(u).ok());
    }
};

TEST_F(CashFlowFirmy, TheJournalGivesOpeningStateAndTurnoverUpToTheMonth)
{
    zauctuj(0, 211, 411, 1000);       // opening state
    zauctuj(1, 211, 602, 300);        // turnover of January
    zauctuj(3, 211, 602, 50);         // after February: skipped
    zauctuj(12, 211, 602, 7, 2023);   // an earlier year: opening
    db::Database u(firma.ucet());
    const auto ucty = uctyCashFlow(u, 2024, 2);
    const auto it = std::find_if(ucty.begin(), ucty.end(), [](const UcetCF &c) { return c.su == 211; });
    ASSERT_NE(it, ucty.end());
    EXPECT_DOUBLE_EQ(it->pd, 1007);
    EXPECT_DOUBLE_EQ(it->od, 300);
    EXPECT_DOUBLE_EQ(it->ok, 0);

    // Row 1 (opening cash 200-229, 260-269, type 1), row 2 (result 500-579 and 600-679, type 6).
    const auto radky = nactiCashFlow(u);
    ASSERT_EQ(radky.size(), 45u);
    const auto v = spocitejCashFlow(u, radky, 2024, 2);
    EXPECT_DOUBLE_EQ(v[0], 1007);
    EXPECT_DOUBLE_EQ(v[1], 300);
    EXPECT_DOUBLE_EQ(v[42], v[0] + v[41]);
}

TEST_F(CashFlowFirmy, PrintLinesCarryTheAmountAndTheRulesOfTheirPosition)
{
    db::Database u(firma.ucet());
    const auto radky = nactiCashFlow(u);
    std::vector<double> v(radky.size(), 0);
    v[0] = 1234.5;
    v[2] = -10;
    const auto tisk = radkyTiskuCF(radky, v);
    // Row 1 has two text lines: the first without amount, the second with it and a thick rule.
    EXPECT_EQ(tisk[0].oznaceni, QStringLiteral("01       P."));
    EXPECT_TRUE(tisk[0].Kcs.isEmpty());
    EXPECT_EQ(tisk[1].text, QStringLiteral("na začátku účetního období"));
    EXPECT_EQ(tisk[1].Kcs, QStringLiteral("1234,50"));
    EXPECT_TRUE(tisk[1].velka_cara);
    // Row 3 is a sum row of one text line: its label, then the sum text with the amount.
    const auto soucet = std::find_if(tisk.begin(), tisk.end(), [](const RadekTiskuCF &t) {
        return t.text == QStringLiteral("(součet řádků 4 až 15)");
    });
    ASSERT_NE(soucet, tisk.end());
    EXPECT_EQ((soucet - 1)->text, QStringLiteral("Úpravy o nepeněžní operace"));
    EXPECT_TRUE((soucet - 1)->Kcs.isEmpty());
    EXPECT_EQ(soucet->Kcs, QStringLiteral("-10,00"));
    EXPECT_TRUE(soucet->mala_cara);

    // Rules by position, read off the lines that carry an amount.
    std::set<int> tluste, tenke;
    int p = 0;
    for (const RadekTiskuCF &t : tisk) {
        if (t.Kcs.isEmpty()) {
            EXPECT_FALSE(t.mala_cara || t.velka_cara);
            continue;
        }
        ++p;
        if (t.velka_cara)
            tluste.insert(p);
        if (t.mala_cara)
            tenke.insert(p);
    }
    EXPECT_EQ(p, 45);
    EXPECT_EQ(tluste, (std::set<int>{1, 27, 31, 41, 42, 43, 44, 45}));
    EXPECT_EQ(tenke, (std::set<int>{2, 3, 12, 13, 14, 15, 16, 17, 21, 22, 26, 30, 32, 33, 39, 40}));
}
