/*
 * Checks the balance sheet and the profit and loss statement against small sets of postings whose
 * sums can be done by hand. Most cases post amounts through the fixture's strana (month, account,
 * debit, credit, then centre, year and folder), run the calculation for the whole company and look
 * up single rows by their place in the template. The remaining ones call the list parser, the
 * rounding or the balance computation directly, without postings. Lookups return references into
 * the computed vector, so each case keeps that vector alive while it reads the rows.
 */
#include "ledger/statements/statement_inputs.h"
#include "ledger/statements/subsidised_balance.h"
#include "ledger/statements/subsidised_pnl.h"

#include "ledger/statements/tests/subsidised_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::statements;

namespace {

// Returns the first row that satisfies the predicate. A miss records a non-fatal failure and
// yields a default-constructed row, so the caller's assertions still run instead of dereferencing
// the end iterator. That row is static because the function returns a reference; for a hit the
// reference points into radky and ends with it.
template <class T>
const T &najdi(const std::vector<T> &radky, std::function<bool(const T &)> je)
{
    const auto it = std::find_if(radky.begin(), radky.end(), je);
    EXPECT_NE(it, radky.end());
    static const T prazdny{};
    return it == radky.end() ? prazdny : *it;
}

// Arguments left out match the sum rows, whose lower positions are empty or zero: "A" alone is the
// whole side, "A", "A" a group, "A", "A", 2 a subgroup, and all four values name a single line.
const RadekRozvahy &rozvahy(const std::vector<RadekRozvahy> &r, const char *p0, const char *p1 = "", int p2 = 0, int p3 = 0)
{
    return najdi<RadekRozvahy>(r, [&](const RadekRozvahy &x) {
        return x.P0 == QLatin1String(p0) && x.P1 == QLatin1String(p1) && x.P2 == p2 && x.P3 == p3;
    });
}

const RadekVykazu &vykazu(const std::vector<RadekVykazu> &r, const char *p0, int p1 = 0, int p2 = 0)
{
    return najdi<RadekVykazu>(r, [&](const RadekVykazu &x) { return x.P0 == QLatin1String(p0) && x.P1 == p1 && x.P2 == p2; });
}

// Compares the account as text, the form in which the template row holds it.
const RadekVykazu &uctu(const std::vector<RadekVykazu> &r, const char *ucet)
{
    return najdi<RadekVykazu>(r, [&](const RadekVykazu &x) { return x.Ucet == QLatin1String(ucet); });
}

class Rozvaha : public statements_test::Prispevkova {
protected:
    // Runs both periods to December unless told otherwise. A failed calculation is reported here
    // and becomes an empty vector, so value() is not read from a failed result.
    std::vector<RadekRozvahy> spocitej(const QString &mesic = QStringLiteral("12"),
                                       const QString &minule = QStringLiteral("12"))
    {
        const auto r = spocitejRozvahuFirmy(firma, plus, mesic, minule);
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.ok() ? r.value() : std::vector<RadekRozvahy>{};
    }
};

using Vykaz = Rozvaha;

} // namespace

// The amounts differ by powers of ten, so a wrongly counted month shows in the digits. Up to March
// the cash line is 10 + 100 = 110; April would make it 1110. The previous year gives 5 + 50 = 55,
// taken from its own folder and limited by its own month.
TEST_F(Rozvaha, CurrentAndPreviousPeriodReadTheirOwnMonths)
{
    strana(0, 261, 10, 0);   // opening state: counts
    strana(3, 261, 100, 0);  // March: counts
    strana(4, 261, 1000, 0); // April: after the month
    const QString loni = minulyRok();
    strana(1, 261, 5, 0, 0, 2023, loni);
    strana(12, 261, 50, 0, 0, 2023, loni);
    const auto r = spocitej(QStringLiteral("3"), QStringLiteral("12"));
    const RadekRozvahy &pokladna = rozvahy(r, "A", "B", 3, 10);
    EXPECT_DOUBLE_EQ(pokladna.Brutto, 110);
    EXPECT_DOUBLE_EQ(pokladna.Brutto_minule, 55);
    EXPECT_DOUBLE_EQ(pokladna.Netto_minule, 55);

    // Previous period up to November leaves December out.
    EXPECT_DOUBLE_EQ(rozvahy(spocitej(QStringLiteral("3"), QStringLiteral("11")), "A", "B", 3, 10).Brutto_minule, 5);
}

TEST_F(Rozvaha, WithoutAPreviousYearThePreviousColumnsStayZero)
{
    strana(3, 261, 100, 0);
    const auto r = spocitej();
    EXPECT_DOUBLE_EQ(rozvahy(r, "A", "B", 3, 10).Brutto, 100);
    // Every row is checked, sums included, and the trace names the row that fails.
    for (const RadekRozvahy &x : r) {
        SCOPED_TRACE(x.Nazev.toStdString());
        EXPECT_EQ(x.Brutto_minule, 0);
        EXPECT_EQ(x.Netto_minule, 0);
    }
}

TEST_F(Rozvaha, BalanceRuleSidesCorrectionsAndTheResultLine)
{
    strana(2, 336, 200, 0);        // social security: a debit balance
    strana(2, 331, 0, 700);        // employees: credit balance, shown positive on liabilities
    strana(2, 22, 1000, 0);        // movable assets
    strana(2, 82, 0, 400);         // their depreciation: the correction
    strana(2, 602, 0, 800);        // revenue
    strana(2, 501, 500, 0);        // cost
    // The 999 must reach neither the result line nor a total: the result stays at 800 − 500 = 300
    // and the liabilities at 1000.
    strana(2, 493, 999, 0);        // whatever account 493 holds
    strana(2, 401, 0.000004, 0);   // below the zero limit
    const auto r = spocitej();
    EXPECT_DOUBLE_EQ(rozvahy(r, "A", "B", 2, 7).Brutto, 200); // assets: debit balance taken
    EXPECT_DOUBLE_EQ(rozvahy(r, "P", "D", 3, 8).Brutto, 0);   // liabilities by balance: 0
    EXPECT_DOUBLE_EQ(rozvahy(r, "P", "D", 3, 6).Brutto, 700);
    const RadekRozvahy &movite = rozvahy(r, "A", "A", 2, 4);
    EXPECT_DOUBLE_EQ(movite.Brutto, 1000);
    EXPECT_DOUBLE_EQ(movite.Korekce, 400);
    EXPECT_DOUBLE_EQ(movite.Netto, 600);
    EXPECT_DOUBLE_EQ(rozvahy(r, "P", "C", 3, 1).Brutto, 300); // 800 credit − 500 debit
    // An exact comparison, because the tiny amount has to become a true zero and not merely a
    // small number.
    EXPECT_EQ(rozvahy(r, "P", "C", 1, 1).Brutto, 0);

    // Subgroups add their lines, groups their subgroups, sides their groups.
    EXPECT_DOUBLE_EQ(rozvahy(r, "A", "A", 2).Netto, 600);
    EXPECT_DOUBLE_EQ(rozvahy(r, "A", "B", 2).Brutto, 200);
    EXPECT_DOUBLE_EQ(rozvahy(r, "A", "A").Korekce, 400);
    EXPECT_DOUBLE_EQ(rozvahy(r, "A").Brutto, 1200);
    EXPECT_DOUBLE_EQ(rozvahy(r, "A").Netto, 800);
    EXPECT_DOUBLE_EQ(rozvahy(r, "P", "C").Brutto, 300);
    EXPECT_DOUBLE_EQ(rozvahy(r, "P", "D").Brutto, 700);
    EXPECT_DOUBLE_EQ(rozvahy(r, "P").Brutto, 1000);
}

// Feeds two hand-made template rows and one period straight into the computation, with no previous
// period. Each account maps to its debit and credit. The 50 on account 322 would be a correction
// on the asset side, but the liability row has to leave it at 0.
TEST(RozvahaSablony, CorrectionOnLiabilitiesIsIgnoredAndAmountsRoundToFourPlaces)
{
    RadekRozvahy p;
    p.P0 = QStringLiteral("P");
    p.P1 = QStringLiteral("D");
    p.P2 = 1;
    p.P3 = 1;
    p.Ucty = QStringLiteral("321");
    p.Ucty_Korekce = QStringLiteral("322");
    RadekRozvahy a = p;
    a.P0 = QStringLiteral("A");
    a.Ucty = QStringLiteral("311");
    a.Ucty_Korekce = QStringLiteral("391");
    ObdobiRozvahy o;
    o.ucty[321] = {0, 100};
    o.ucty[322] = {0, 50};
    o.ucty[311] = {10.123456, 0};
    o.ucty[391] = {0, 0.00000001};
    // The result keeps the order of the template rows, so index 0 is the liability and index 1 the
    // asset.
    const auto r = spocitejRozvahu({p, a}, o, std::nullopt);
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(r.value()[0].Brutto, 100);
    EXPECT_EQ(r.value()[0].Korekce, 0);
    EXPECT_DOUBLE_EQ(r.value()[1].Brutto, 10.1235);
    EXPECT_EQ(r.value()[1].Korekce, 0);
}

// Covers an empty month in either field and a month past 12, then an unreadable template account.
// The month cases run while the template is still intact, so it cannot be the cause of their
// failures.
TEST_F(Rozvaha, WrongInputsStopWithAMessageNamingThem)
{
    const struct {
        const char *mesic, *minule, *zprava;
    } pripady[] = {{"", "12", "Pole „K měsíci běžného období“ musí obsahovat měsíc 1 až 12."},
                   {"3", "", "Pole „minulého období“ musí obsahovat měsíc 1 až 12."},
                   {"13", "12", "Pole „K měsíci běžného období“ musí obsahovat měsíc 1 až 12."}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.zprava);
        const auto r = spocitejRozvahuFirmy(firma, plus, QString::fromUtf8(p.mesic), QString::fromUtf8(p.minule));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), QString::fromUtf8(p.zprava));
    }
    db::Database d(plus);
    d.exec(QStringLiteral("UPDATE SmRozvaha SET Ucty = '26x' WHERE Ucty = '261'"));
    const auto r = spocitejRozvahuFirmy(firma, plus, QStringLiteral("12"), QStringLiteral("12"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("Účet „26x“ na řádku „Pokladna“ šablony výkazu není celé číslo."));
    // With another folder in place of plus the calculation must fail instead of returning rows;
    // the message is left open.
    EXPECT_FALSE(spocitejRozvahuFirmy(firma, tree.home(), QStringLiteral("12"), QStringLiteral("12")).ok());
}

// A blank list stands for the single centre 9999. Once something is typed, each item must be a
// whole number: spaces around it are accepted, but an empty item as in "1,,2" refuses the whole
// list.
TEST(Strediska, TheListIsWholeNumbersSeparatedByCommas)
{
    const struct {
        const char *text;
        std::vector<int> strediska;
    } dobre[] = {{"", {9999}}, {"  ", {9999}}, {"1,2", {1, 2}}, {" 3 , 40 ", {3, 40}}};
    for (const auto &p : dobre) {
        SCOPED_TRACE(p.text);
        const auto r = strediskaHlavni(QString::fromUtf8(p.text));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value(), p.strediska);
    }
    for (const char *spatne : {"1,x", "1,,2", "1;2", "1.5"}) {
        SCOPED_TRACE(spatne);
        const auto r = strediskaHlavni(QString::fromUtf8(spatne));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), QStringLiteral("Střediska hlavní činnosti zadejte jako čísla oddělená čárkou."));
    }
}

// At three places 0.0025 goes down to 0.002 and 0.0035 up to 0.004, since 2 and 4 are the even
// neighbours. 1.23451 lies above the half and so goes up. Most of these decimals have no exact
// binary form, so the cases fix that a half is judged by its decimal reading.
TEST(Zaokrouhleni, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double cislo, vysledek;
    } pripady[] = {{0.0025, 0.002}, {0.0035, 0.004}, {-0.0025, -0.002}, {1.2345, 1.234}, {1.23451, 1.235}, {300, 300}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.cislo);
        EXPECT_DOUBLE_EQ(zaokrouhliSude(p.cislo, 3), p.vysledek);
    }
}

// Centres in the list go to Hlavni, the others to Hosp. Revenue is credit less debit and costs are
// debit less credit, so ordinary balances on both come out positive.
TEST_F(Vykaz, CentresSplitTheActivitiesAndSidesGiveThePositiveAmounts)
{
    strana(2, 602, 0, 1000, 1);
    strana(2, 602, 0, 200, 2);
    strana(2, 602, 0, 30, 3);
    strana(2, 501, 1000, 0, 3);
    strana(2, 501, 4, 0, 9999);
    // Hides the fixture's function of the same name, which computes the balance sheet; here the
    // centre list varies and both periods run to December.
    auto spocitej = [&](const char *strediska) {
        const auto r = spocitejVykazFirmy(firma, plus, QString::fromUtf8(strediska), QStringLiteral("12"), QStringLiteral("12"));
        EXPECT_TRUE(r.ok());
        return r.ok() ? r.value() : std::vector<RadekVykazu>{};
    };
    const auto prazdny = spocitej("");
    EXPECT_EQ(uctu(prazdny, "602").Hlavni, 0);
    EXPECT_DOUBLE_EQ(uctu(prazdny, "602").Hosp, 1230);
    EXPECT_DOUBLE_EQ(uctu(prazdny, "501").Hlavni, 4); // centre 9999 stands for the empty list
    EXPECT_DOUBLE_EQ(uctu(prazdny, "501").Hosp, 1000);

    // Naming centres ends the special role of 9999: its 4 joins the 1000 of centre 3 in Hosp,
    // giving 1004, and the result there is 30 − 1004 = −974.
    const auto r = spocitej("1,2");
    EXPECT_DOUBLE_EQ(uctu(r, "602").Hlavni, 1200);
    EXPECT_DOUBLE_EQ(uctu(r, "602").Hosp, 30);
    EXPECT_DOUBLE_EQ(uctu(r, "501").Hosp, 1004);
    EXPECT_DOUBLE_EQ(vykazu(r, "B", 1).Hlavni, 1200);
    EXPECT_DOUBLE_EQ(vykazu(r, "A").Hosp, 1004);
    EXPECT_DOUBLE_EQ(vykazu(r, "C", 1, 2).Hosp, 30 - 1004);

    // The list parser's message has to come through the company calculation unchanged.
    const auto chyba = spocitejVykazFirmy(firma, plus, QStringLiteral("1,x"), QStringLiteral("12"), QStringLiteral("12"));
    ASSERT_FALSE(chyba.ok());
    EXPECT_EQ(chyba.error(), QStringLiteral("Střediska hlavní činnosti zadejte jako čísla oddělená čárkou."));
}

// Costs are 1200 + 300 + 100 = 1600, so the result after tax is 5000 − 1600 = 3400. The result
// before tax adds back the 300 and 100 on accounts 591 and 595, giving 3800. In the previous year
// the cost is −1000, so the result is 900 + 1000 = 1900.
TEST_F(Vykaz, ResultLinesAndTheEditorMoveTheSums)
{
    strana(3, 602, 0, 5000, 1);
    strana(3, 501, 1200, 0, 1);
    strana(3, 591, 300, 0, 1);
    strana(3, 595, 100, 0, 1);
    strana(4, 501, 7777, 0, 1); // after the month
    const QString loni = minulyRok();
    strana(12, 602, 0, 900, 1, 2023, loni);
    strana(12, 501, 0, 1000, 1, 2023, loni); // a credit balance on a cost account shows negative
    auto r = spocitejVykazFirmy(firma, plus, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("12"));
    ASSERT_TRUE(r.ok());
    std::vector<RadekVykazu> v = r.value();
    EXPECT_DOUBLE_EQ(vykazu(v, "A").Hlavni, 1600);
    EXPECT_DOUBLE_EQ(vykazu(v, "B").Hlavni, 5000);
    EXPECT_DOUBLE_EQ(vykazu(v, "C", 1, 2).Hlavni, 3400);        // B − A
    EXPECT_DOUBLE_EQ(vykazu(v, "C", 1, 1).Hlavni, 3400 + 400);  // before tax
    EXPECT_DOUBLE_EQ(uctu(v, "501").Hlavni_minule, -1000);
    EXPECT_DOUBLE_EQ(vykazu(v, "C", 1, 2).Hlavni_minule, 1900);

    // "Upravit" on a cost line: its group, the costs and both results follow at once.
    const size_t i = size_t(&uctu(v, "501") - v.data());
    // The texts may hold a grouping space, a decimal comma or nothing at all. The cost rises by
    // 1500.5 − 1200 = 300.5, so total costs go from 1600 to 1900.5 and both results fall by the
    // same amount.
    ASSERT_TRUE(upravRadekVykazu(v, i, {QStringLiteral("1 500,5"), QStringLiteral("0"), QStringLiteral("-1000"), QString()}).ok());
    EXPECT_DOUBLE_EQ(v[i].Hlavni, 1500.5);
    EXPECT_DOUBLE_EQ(vykazu(v, "A", 1).Hlavni, 1500.5);
    EXPECT_DOUBLE_EQ(vykazu(v, "A").Hlavni, 1900.5);
    EXPECT_DOUBLE_EQ(vykazu(v, "C", 1, 2).Hlavni, 3099.5);
    EXPECT_DOUBLE_EQ(vykazu(v, "C", 1, 1).Hlavni, 3499.5);

    // A value that is not a number leaves the row as it was, including the values before it.
    const io::Status s = upravRadekVykazu(v, i, {QStringLiteral("1"), QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("0")});
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error(), QStringLiteral("Hodnota „abc“ není číslo."));
    // The first text, "1", was valid, yet it must not have been stored: all the texts are parsed
    // before the row changes.
    EXPECT_DOUBLE_EQ(v[i].Hlavni, 1500.5);
    EXPECT_DOUBLE_EQ(v[i].Hlavni_minule, -1000);
}

// One unreadable account stops the whole statement, and the message names the row by its label.
// The empty centre list is valid input, so the failure comes from the template alone.
TEST_F(Vykaz, TemplateAccountThatIsNotANumberComputesNothing)
{
    db::Database d(plus);
    d.exec(QStringLiteral("UPDATE SmVykaz SET Ucet = '5O1' WHERE Ucet = '501'"));
    const auto r = spocitejVykazFirmy(firma, plus, {}, QStringLiteral("12"), QStringLiteral("12"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("Účet „5O1“ na řádku „Spotřeba materiálu“ šablony výkazu není celé číslo."));
}
