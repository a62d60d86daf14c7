/*
 * Checks the trial balance from journal sums to finished lines, on small journals built inside the
 * tests. Tests of amounts go through predvaha, which loads and then finishes the lines; the list
 * of missing accounts is read from nacti_predvahu directly, since predvaha drops it. Rounding and
 * the reading of a field are checked alone. The entries are given as month, account, analytic
 * account, a fourth number, debit and credit, optionally followed by document and year.
 */
#include "ledger/reports/trial_balance_by_accounts.h"

#include "ledger/books/tests/denik.h"

#include <gtest/gtest.h>

using namespace ledger::reports;

namespace {

// Hides nothing unless asked, unlike the default of ParametryObratovky, so lines of zeros do not
// vanish from a test unnoticed.
ParametryObratovky parametry(int od, int do_, Skryt skryt = Skryt::Neskryvat, Cleneni c = Cleneni::Analyticke)
{
    ParametryObratovky p;
    p.rok = 2024;
    p.mesicOd = od;
    p.mesicDo = do_;
    p.skryt = skryt;
    p.cleneni = c;
    return p;
}

std::vector<RadekObratovky> predvaha(books_test::Denik &d, const ParametryObratovky &p)
{
    Obratovka o = nacti_predvahu(d.db(), p);
    dokonci_predvahu(o.radky, p);
    return o.radky;
}

TEST(ObratovaPredvaha, OpeningIsEarlierMonthsAndYearsTurnoversTheRangeLaterMonthsIgnored)
{
    books_test::Denik d;
    d.ucet(311, 1, QStringLiteral("AKT"), QStringLiteral("Odběratelé"));
    d.radek(0, 311, 1, 0, 1000, 0)        // opening state
        .radek(3, 311, 1, 0, 200, 50)     // before April
        .radek(9, 311, 1, 0, 70, 0, 1, 2023) // earlier year, any month
        .radek(4, 311, 1, 0, 10, 0)
        .radek(6, 311, 1, 0, 0, 30)
        .radek(7, 311, 1, 0, 5000, 0)     // after June
        .radek(12, 311, 1, 0, 0, 5000);
    // Opening 1000 + (200 - 50) + 70 = 1220, closing 1220 + 10 - 30 = 1200. The two later entries
    // of 5000 would cancel out in the closing balance, but the turnovers would give them away.
    const auto r = predvaha(d, parametry(4, 6));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0].pocatek, 1220);
    EXPECT_DOUBLE_EQ(r[0].obratMd, 10);
    EXPECT_DOUBLE_EQ(r[0].obratDal, 30);
    EXPECT_DOUBLE_EQ(r[0].zustatek, 1200);
    EXPECT_EQ(r[0].nazev, QStringLiteral("Odběratelé"));

    // First month 1: the opening is month 0 plus earlier years.
    const auto leden = predvaha(d, parametry(1, 12));
    // March's 200 and 50 are turnovers now, which leaves 1000 + 70.
    EXPECT_DOUBLE_EQ(leden[0].pocatek, 1070);
}

TEST(ObratovaPredvaha, ThousandsRoundHalvesAwayFromZero)
{
    // 2500 tells this rounding from halves to even, which would give 2, and -1500 from halves up,
    // which would give -1.
    const struct {
        double castka, tisice;
    } pripady[] = {{1499.99, 1}, {1500, 2}, {-2000, -2}, {-1500, -2}, {2500, 3}, {499.99, 0}, {-499.99, 0}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.castka);
        EXPECT_EQ(naTisice(c.castka), c.tisice);
    }
}

TEST(ObratovaPredvaha, HideOptionsAreJudgedAfterRounding)
{
    books_test::Denik d;
    d.ucet(311, 0, QStringLiteral("AKT"), QStringLiteral("Obraty bez stavů"))
        .ucet(321, 0, QStringLiteral("PAS"), QStringLiteral("Drobné částky"))
        .ucet(331, 0, QStringLiteral(""), QStringLiteral("Jen počátek"))
        .ucet(341, 0, QStringLiteral(""), QStringLiteral("Nic"));
    d.radek(1, 311, 0, 0, 500, 0).radek(2, 311, 0, 0, 0, 500);  // turnovers 500/500, states 0
    d.radek(0, 321, 0, 0, 300, 0).radek(1, 321, 0, 0, 150, 0).radek(1, 321, 0, 0, 0, 200); // all four below 500
    d.radek(0, 331, 0, 0, 2000, 0);
    auto ucty = [&](Skryt s, bool tisice) {
        ParametryObratovky p = parametry(1, 3, s);
        p.naTisice = tisice;
        std::vector<int> v;
        for (const RadekObratovky &r : predvaha(d, p))
            v.push_back(r.su);
        return v;
    };
    // Account 341 has no entries, so it drops out under each of the four hiding options.
    EXPECT_EQ(ucty(Skryt::StavyIObraty, false), (std::vector<int>{311, 321, 331}));
    EXPECT_EQ(ucty(Skryt::Obraty, false), (std::vector<int>{311, 321}));
    // In thousands 311 stays, because its turnovers of 500 round away from zero to 1.
    EXPECT_EQ(ucty(Skryt::StavyIObraty, true), (std::vector<int>{311, 331})); // 321 rounds to zeros
    EXPECT_EQ(ucty(Skryt::PocatecniStavy, false), (std::vector<int>{321, 331}));
    EXPECT_EQ(ucty(Skryt::KonecneStavy, false), (std::vector<int>{321, 331}));
    EXPECT_EQ(ucty(Skryt::Neskryvat, false), (std::vector<int>{311, 321, 331, 341}));

    // The closing balance is rounded by itself: 1499 + 1 gives 2, not 1 + 0.
    books_test::Denik e;
    e.ucet(501, 0, QStringLiteral("AKT"), QStringLiteral("Spotřeba"));
    e.radek(0, 501, 0, 0, 1499, 0).radek(1, 501, 0, 0, 1, 0);
    ParametryObratovky p = parametry(1, 1);
    p.naTisice = true;
    const auto r = predvaha(e, p);
    ASSERT_EQ(r.size(), 1u);
    // Whole thousands are exact in a double, so the lines can be compared with == here.
    EXPECT_EQ(r[0], (RadekObratovky{501, 0, 1, 0, 0, 2, QStringLiteral("Spotřeba")}));
}

TEST(ObratovaPredvaha, MissingAccountListedOncePerPass)
{
    books_test::Denik d;
    d.ucet(311, 0, QStringLiteral("AKT"), QStringLiteral("Odběratelé"));
    d.radek(0, 999, 5, 0, 100, 0).radek(2, 999, 5, 0, 0, 40).radek(2, 311, 0, 0, 10, 0);
    d.radek(2, 998, 1, 0, 5, 0).radek(2, 100, 0, 0, 5, 0); // 100 lies below the range
    ParametryObratovky p = parametry(2, 2);
    p.suOd = 200;
    const Obratovka o = nacti_predvahu(d.db(), p);
    // Missing accounts are listed pass by pass: the opening gives 999/5, then the turnovers give
    // 998/1 and 999/5 in account order. An account with entries in both passes therefore appears
    // twice.
    EXPECT_EQ(o.chyby, (QStringList{QStringLiteral("Účty, které chybí v účtovém rozvrhu:"), QString(),
                                     QStringLiteral(" SU    AU"), QStringLiteral("========="),
                                     QStringLiteral("999   5"), QStringLiteral("998   1"),
                                     QStringLiteral("999   5")}));
    ASSERT_EQ(o.radky.size(), 1u);
    EXPECT_DOUBLE_EQ(o.radky[0].obratMd, 10);

    // With the range starting at account 0 again, 100/0 falls into it and is reported.
    EXPECT_TRUE(nacti_predvahu(d.db(), parametry(1, 12)).chyby.contains(QStringLiteral("100   0")));
}

TEST(ObratovaPredvaha, SyntheticBreakdownAddsAnalyticAccountsOnOneLine)
{
    books_test::Denik d;
    d.ucet(311, 1, QStringLiteral("AKT"), QStringLiteral("Odběratelé A"))
        .ucet(311, 2, QStringLiteral("AKT"), QStringLiteral("Odběratelé B"))
        .ucet(211, 0, QStringLiteral("AKT"), QStringLiteral("Pokladna"));
    d.radek(0, 311, 1, 0, 100, 0).radek(1, 311, 2, 0, 40, 0).radek(1, 311, 1, 3, 0, 15).radek(1, 211, 0, 0, 7, 0);
    d.radek(1, 311, 3, 0, 1, 0); // analytic account missing, synthetic present
    const auto r = predvaha(d, parametry(1, 1, Skryt::Neskryvat, Cleneni::Synteticke));
    EXPECT_EQ(r, (std::vector<RadekObratovky>{{211, 0, 0, 7, 0, 7, QStringLiteral("Pokladna")},
                                              {311, 0, 100, 41, 15, 126, QString()}}));
    EXPECT_TRUE(nacti_predvahu(d.db(), parametry(1, 1, Skryt::Neskryvat, Cleneni::Synteticke)).chyby.isEmpty());
}

TEST(ObratovaPredvaha, EmptyFieldTakesItsDefault)
{
    EXPECT_EQ(cisloNeboVychozi(QString(), 12), 12);
    EXPECT_EQ(cisloNeboVychozi(QStringLiteral("  "), 999), 999);
    EXPECT_EQ(cisloNeboVychozi(QStringLiteral("04"), 1), 4);
    // Zeros are a number, so 000 gives account 0 and not the default 999.
    EXPECT_EQ(cisloNeboVychozi(QStringLiteral("000"), 999), 0);
}

} // namespace
