/*
 * Tests costing by formula, where postings are added to the formula lines whose account intervals
 * contain their account. The formulas are read from the database and turned into two lists of
 * fixed-width strings, one of heads and one of lines, and the run works from those lists, so
 * character positions matter. Helper spust() makes this whole trip and returns the run together
 * with its rows in report order. The remaining checks call the list and interval functions
 * directly.
 */
#include "ledger/costing/formula_costing.h"
#include "ledger/costing/tests/kalkulace_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::costing;

namespace {

// One row of the formula report: performance, centre, formula line, amount and natural units.
struct RadekKV {
    int vykon, st;
    QString radek;
    double kcs, nj;
    bool operator==(const RadekKV &) const = default;
};

void PrintTo(const RadekKV &r, std::ostream *os)
{
    *os << r.vykon << '/' << r.st << ' ' << r.radek.toStdString() << ' ' << r.kcs << ' ' << r.nj;
}

// Keeps the run beside its rows, since some tests also look at bezVzorce or at whether it was
// interrupted.
struct Vysledek {
    Beh beh;
    std::vector<RadekKV> kv;
};

Vysledek spust(costing_test::Kalkulace &k, VolbyKalkulace v = {})
{
    // A period of 1 to 12 is taken as not set and narrowed to March. A test that really wants the
    // whole year cannot get it through this helper.
    if (v.od == 1 && v.do_ == 12)
        v.od = v.do_ = 3;
    const std::vector<RadekVzorce> vzorce = nactiVzorce(k.db());
    Vysledek r;
    r.beh = zpracuj_udaje_pro_kalkulacni_vzorec(k.db(), k.ka->name(), v, k.rid, Napln_listbox_3(vzorce),
                                                Napln_listbox_4(vzorce));
    for (const db::Record &z : k.db().select(r.beh.sql()))
        r.kv.push_back({z.value("Vykon").toInt(), z.value("Stredisko").toInt(), z.value("Radek").toString(),
                        z.value("Kcs").toDouble(), z.value("Nj").toDouble()});
    return r;
}

TEST(KalkulacePodleVzorcu, ListsHoldTheHeadsAndFixedWidthLines)
{
    costing_test::Kalkulace k;
    k.vzorec1();
    const std::vector<RadekVzorce> v = nactiVzorce(k.db());
    // A head is two digits of formula number followed by the performance interval: 01, then 100 to
    // 199.
    EXPECT_EQ(Napln_listbox_3(v), QStringList{QStringLiteral("01100199")});
    const QStringList radky = Napln_listbox_4(v);
    ASSERT_EQ(radky.size(), 2);
    EXPECT_EQ(radky[0].size(), 125);
    EXPECT_EQ(radky[0].left(22), QStringLiteral("0101      501000501999"));
    EXPECT_EQ(radky[0].mid(70, 12), QStringLiteral("501000501999"));
    EXPECT_EQ(radky[0].at(94), QLatin1Char('1'));
    EXPECT_EQ(textRadkuVzorce(radky, 1, QStringLiteral("02")), QStringLiteral("Tržby").leftJustified(30));
    EXPECT_EQ(textRadkuVzorce(radky, 1, QStringLiteral("03")), QStringLiteral("text nenalezen"));
    EXPECT_EQ(ktery_je_to_vzorec(Napln_listbox_3(v), 150), 1);
    // Zero means that no formula covers the performance; 250 lies outside 100 to 199.
    EXPECT_EQ(ktery_je_to_vzorec(Napln_listbox_3(v), 250), 0);
}

TEST(KalkulacePodleVzorcu, CostAndRevenueLines)
{
    ledger::RidUcet rid;
    rid.naklady_od = 500;
    rid.intervaly2 = {800, 899, 0, 0};
    // Ten characters of head and 115 of padded values give the same 125 characters that
    // Napln_listbox_4() produces, with the first interval at position 10.
    auto radek = [](const QString &hodnota) { return QStringLiteral("0101      ") + hodnota.leftJustified(115); };
    // A line without an interval counts as a cost line. Account 811 qualifies through the second
    // interval 800 to 899, while 601 is revenue and does not.
    EXPECT_TRUE(budeme_pricitat(radek({}), rid));
    EXPECT_TRUE(budeme_pricitat(radek(QStringLiteral("501000501999")), rid));
    EXPECT_TRUE(budeme_pricitat(radek(QStringLiteral("811000811999")), rid));
    EXPECT_FALSE(budeme_pricitat(radek(QStringLiteral("601000601999")), rid));
    // Accounts are compared as main account times 1000 plus subaccount. A blank interval contains
    // nothing, not even 0, and the upper end is included.
    EXPECT_FALSE(ucet_je_v_intervalu(QString(12, QLatin1Char(' ')), 0));
    EXPECT_TRUE(ucet_je_v_intervalu(QStringLiteral("501000501999"), 501999));
    EXPECT_FALSE(ucet_je_v_intervalu(QStringLiteral("501000501999"), 502000));
}

TEST(KalkulacePodleVzorcu, AccountsFeedTheirLinesWithAmountsAndNaturalUnits)
{
    costing_test::Kalkulace k;
    k.brezen().vzorec1();
    // A second line with 501 again: the account feeds both.
    k.vzorecRadek(1, QStringLiteral("03"), QStringLiteral("Materiál znovu"), {}, QStringLiteral("501000501001"), {}, 0);
    k.nacti();
    VolbyKalkulace v;
    v.strediskaSamostatne = false; // per performance over all centres
    const Vysledek r = spust(k, v);
    ASSERT_FALSE(r.beh.preruseno);
    const std::vector<RadekKV> cekane{
        {101, 100, "01", 1000, 10}, {101, 100, "02", 1500, 0}, {101, 100, "03", 1000, 0},
        {102, 100, "01", 400, 0},   {102, 100, "03", 400, 0},  {1001, 100, "01", 1400, 10},
        {1001, 100, "02", 1500, 0}, {1001, 100, "03", 1400, 0}};
    EXPECT_EQ(r.kv, cekane); // 511 feeds no line
    EXPECT_TRUE(r.beh.bezVzorce.empty());
}

TEST(KalkulacePodleVzorcu, OverheadOutsideEveryFormulaIsNamedOnceAndLeftOut)
{
    costing_test::Kalkulace k;
    k.brezen().vzorec1();
    // Two overheads for the same performance 250, which no formula covers: it must be listed once,
    // and the run still finishes and cleans up KA.
    k.rezieRadek(3, 501, 5, 1, 250, 20).rezieRadek(3, 501, 6, 1, 250, 30);
    k.nacti();
    const Vysledek r = spust(k);
    EXPECT_EQ(r.beh.bezVzorce, std::vector<int>{250});
    EXPECT_EQ(zpravaBezVzorce(r.beh.bezVzorce),
              QStringLiteral("Sem by neměl nikdy dojít.\r\nVýkony bez kalkulačního vzorce: 250"));
    for (const RadekKV &z : r.kv)
        EXPECT_NE(z.vykon, 250);
    EXPECT_EQ(k.radkuKA(), k.pocet);
}

TEST(KalkulacePodleVzorcu, AllTogetherGivesTheTotalsPerFormula)
{
    costing_test::Kalkulace k;
    k.brezen().vzorec1();
    k.nacti();
    VolbyKalkulace v;
    // With both splits off, just the two total rows of formula 1 remain, under centre 100.
    v.vykonySamostatne = v.strediskaSamostatne = false;
    const Vysledek r = spust(k, v);
    const std::vector<RadekKV> cekane{{1001, 100, "01", 1400, 10}, {1001, 100, "02", 1500, 0}};
    EXPECT_EQ(r.kv, cekane);
}

} // namespace
