/*
 * Tests the calculations behind the summary prints without opening a window. The column list is
 * parsed into up to 13 slots holding item codes, and those slots steer the statistics by month, by
 * dimension and by worker interval; the payroll summary and the sums by cost centre have their own
 * loaders. The interval and cost centre runs first fill a work table and then read the sums back
 * from it, so the loading call has to come before the reading one. The Sumar fixture supplies an
 * empty company, and each test creates the month tables it needs.
 */
#include "payroll/prints/cost_centre_sums.h"
#include "payroll/prints/item_statistics.h"
#include "payroll/prints/summary_statistics.h"

#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

// Month numbers count from 1 while the flags count from 0, so jen({3, 5}) sets v[2] and v[4] and
// leaves the rest false.
VybraneMesice jen(std::initializer_list<int> m)
{
    VybraneMesice v{};
    for (int x : m)
        v[size_t(x - 1)] = true;
    return v;
}

class Sumar : public ::testing::Test {
protected:
    Sumar() : mzdy(firma.mzdy()) {}
    // Creates both tables of a month, payslips and gross wages. Tests that need one of them
    // missing call the single functions instead, or drop a table afterwards.
    void mesic(int m)
    {
        zaloz_vyplatni_listinu(mzdy, m, 1);
        zaloz_hrube_mzdy(mzdy, m);
    }
    // Mod_sl joins module and column into one number, for example module 2 with column 3 gives
    // 203. Column 0 is used for day items, where the module alone tells what the row is.
    void radek(int m, int cislo, int modul, int sloupec, double hodnota, const QString &co = {}, int v3 = 0,
               const QString &poznamka = {})
    {
        RadekListiny r;
        r.Mesic = m;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Co_je_to = co;
        r.Hodnota = hodnota;
        r.Volit_3 = v3;
        r.Poznamka = poznamka;
        r.Mod_sl = modul * 100 + sloupec;
        pripojRadek(mzdy, m, r);
    }
    // Module and column are fixed at 1 because the cost centre tests vary just the centre, the
    // performance, the amount and the two kinds of hours.
    void hruba(int m, int cislo, int st, int vy, double kc, double hodOd = 0, double hodNeod = 0)
    {
        RadekHrubych h;
        h.Mesic = m;
        h.Cislo_pracovnika = cislo;
        h.Modul = 1;
        h.Sloupec = 1;
        h.Stredisko = st;
        h.Vykon = vy;
        h.Kc_cel = kc;
        h.Hod_od = hodOd;
        h.Hod_neod = hodNeod;
        pripojRadek(mzdy, m, h);
    }
    // Must stay declared before mzdy, which is initialised from it; members are built in
    // declaration order.
    pt::Firma26 firma;
    db::Database mzdy;
};

std::array<int, 18> meze18()
{
    std::array<int, 18> b{};
    for (int i = 0; i < 18; ++i)
        b[size_t(i)] = i + 1; // module 1: 1-2, 3: 4-5, 10: 13-14, 14: 18
    return b;
}

// Five day and hour items come first, then 18 payslip columns, so column n stands at index n + 4.
// The flag is passed with a leading space to make it as long as ANO, which keeps the item width
// constant when toggled.
QStringList seznam()
{
    return seznam_sloupcu_vl(meze18(), [](int s) { return QStringLiteral("sloupec %1").arg(s); }, QStringLiteral(" ne"));
}

} // namespace

TEST(SumarniStatistika, ColumnListItemsParseToggleAndCodes)
{
    const QStringList s = seznam();
    ASSERT_EQ(s.size(), 5 + 18);
    EXPECT_EQ(s[0], QStringLiteral("51:   -dny odpracované       ne"));
    EXPECT_EQ(s[4], QStringLiteral("55:   -hodiny vedl.poměr     ne"));
    EXPECT_EQ(s[5], QStringLiteral("01: 01-sloupec 1             ne"));
    for (const QString &p : s)
        EXPECT_EQ(p.size(), 31) << p.toStdString();
    // Day and hour items get 1000 added to their number, 51 becoming 1051, while a payslip column
    // keeps its own number. The statistics use this to tell the two kinds apart.
    EXPECT_EQ(kod_polozky(s[0]), 1051);
    EXPECT_EQ(kod_polozky(s[5]), 1);
    EXPECT_EQ(kod_polozky(s.last()), 18);
    const QString ano = prepni_polozku(s[5]);
    EXPECT_TRUE(ano.endsWith(QStringLiteral("ANO")));
    // The off text is handed over here, so that switching on and off again gives back exactly the
    // original item.
    EXPECT_EQ(prepni_polozku(ano, QStringLiteral(" ne")), s[5]);
    EXPECT_EQ(text_vyberu(0), QStringLiteral("Nic nevybráno"));
    EXPECT_EQ(text_vyberu(3), QStringLiteral("Vybráno 3, zbývá 10"));
    // The remainder is 13 minus the count and is not clamped: choosing 14 is possible in the list,
    // and the limit is enforced when the print is checked.
    EXPECT_EQ(text_vyberu(14), QStringLiteral("Vybráno 14, zbývá -1"));
    // The payslip column print keeps its own flag.
    EXPECT_EQ(Nastav_hodnoty_na_FORM48({}, Trideni::Cislem, meze18(), [](int) { return QString(); }).polozky.first(),
              QStringLiteral("51:   -dny odpracované       NE"));
}

TEST(SumarniStatistika, ChecksSlotsHeadingsAndWidths)
{
    QStringList s = seznam();
    std::array<int, 13> sloupce{};
    EXPECT_EQ(proved_kontrolu_zadani(s, jen({3}), sloupce), QStringLiteral("Nevybrali jste žádný sloupec."));
    s[7] = prepni_polozku(s[7]);
    EXPECT_EQ(proved_kontrolu_zadani(s, {}, sloupce), QStringLiteral("Nevybrali jste žádný měsíc."));
    s[0] = prepni_polozku(s[0]);
    EXPECT_TRUE(proved_kontrolu_zadani(s, jen({3}), sloupce).isEmpty());
    // Slots follow the order of the list, not of the toggling: item 0 was switched on after item 7
    // and still takes the first slot. Item 7 is column 3, and unused slots hold -1.
    EXPECT_EQ(sloupce[0], 1051);
    EXPECT_EQ(sloupce[1], 3);
    EXPECT_EQ(sloupce[2], -1);
    // Adds items 8 to 18, eleven in number, to the two already on, which fills the 13 slots
    // exactly. The last one, item 18, is column 14. Item 20 below is then one too many.
    for (int i = 8; i < 19; ++i)
        s[i] = prepni_polozku(s[i]);
    ASSERT_EQ(pocet_vybranych(s), 13);
    EXPECT_TRUE(proved_kontrolu_zadani(s, jen({3}), sloupce).isEmpty());
    EXPECT_EQ(sloupce[12], 14);
    s[20] = prepni_polozku(s[20]);
    EXPECT_EQ(proved_kontrolu_zadani(s, jen({3}), sloupce), QStringLiteral("Je možné tisknout maximálně 13 sloupců."));

    // The width is 48 mm plus 24 mm a column, but not less than 210: six columns would need 192
    // and get 210, seven need 216, thirteen need 360.
    const std::pair<int, int> sirky[] = {{1, 210}, {6, 210}, {7, 216}, {8, 240}, {12, 336}, {13, 360}};
    for (const auto &[n, mm] : sirky)
        EXPECT_EQ(sirka_papiru(n), mm) << n;
    // The values for 5, 6 and 11 follow 122 + 21 * n, with 210 as the lower limit. Twelve breaks
    // that line: the formula would give 374, the expected width is 380.
    const std::pair<int, int> sumare[] = {{1, 210}, {4, 210}, {5, 227}, {6, 248}, {11, 353}, {12, 380}};
    for (const auto &[n, mm] : sumare)
        EXPECT_EQ(sirka_sumare(n), mm) << n;

    // The heading is split after its first word for two lines, and the upper part keeps its
    // trailing space. A single word goes to the lower line and leaves the upper one empty.
    EXPECT_EQ(rozdelit_text(QStringLiteral("hrubá mzda celkem")).horni, QStringLiteral("hrubá "));
    EXPECT_EQ(rozdelit_text(QStringLiteral("hrubá mzda celkem")).dolni, QStringLiteral("mzda celkem"));
    EXPECT_EQ(rozdelit_text(QStringLiteral("záloha")).horni, QString());
    EXPECT_EQ(rozdelit_text(QStringLiteral("záloha")).dolni, QStringLiteral("záloha"));
    const auto nazev = [](int) { return QStringLiteral("mzda"); };
    EXPECT_EQ(nazev_kodu(1055, nazev), QStringLiteral("hodiny vedl.poměr"));
    EXPECT_EQ(nazev_kodu(4, nazev), QStringLiteral("mzda"));
    EXPECT_EQ(nazev_kodu(-1, nazev), QString());
    EXPECT_EQ(jake_mesice(jen({3, 5})), QStringLiteral("obsahuje údaje za období  03  05"));
    // With no month ticked the first month is 99, which lies beyond any real month, so it cannot
    // be mistaken for one.
    EXPECT_EQ(prvni_mesic({}), 99);
}

TEST(SumarniStatistika, IntervalLinesCodesAndFirstMatch)
{
    // A line needs a number on both sides of a single dash, and seven digits are too many. Refused
    // lines come back with three exclamation marks added. The reversed 150-11 passes, since the
    // order of the two numbers is not part of this test.
    const TestIntervalu t = testuj_zadani_v_memu({QStringLiteral("-5"), QStringLiteral("5-"), QStringLiteral("1234567-8"),
                                                  QStringLiteral("a-9"), QStringLiteral("12"), QStringLiteral("150-11"),
                                                  QStringLiteral("1-2-3")});
    EXPECT_FALSE(t.dobre);
    EXPECT_EQ(t.radky.mid(0, 5), (QStringList{QStringLiteral("-5 !!!"), QStringLiteral("5- !!!"), QStringLiteral("1234567-8 !!!"),
                                              QStringLiteral("a-9 !!!"), QStringLiteral("12 !!!")}));
    EXPECT_EQ(t.radky[5], QStringLiteral("150-11"));
    EXPECT_EQ(t.radky[6], QStringLiteral("1-2-3 !!!"));
    // The code is both bounds padded to six digits and joined: 150 and 11 give 000150 and 000011.
    EXPECT_EQ(t.kody[5], QStringLiteral("000150000011"));

    const TestIntervalu d = testuj_zadani_v_memu({QStringLiteral("11-150"), QStringLiteral("100-200"), QStringLiteral("150-11")});
    ASSERT_TRUE(d.dobre);
    EXPECT_EQ(d.kody[0], QStringLiteral("000011000150"));
    // The result is the position of the first matching line counted from 1, with 0 for no match.
    // Worker 120 fits both 11-150 and 100-200 and belongs to the first; 180 fits just the second.
    EXPECT_EQ(je_v_intervalu(d.kody, 120), 1);
    EXPECT_EQ(je_v_intervalu(d.kody, 180), 2);
    EXPECT_EQ(je_v_intervalu(d.kody, 5), 0);
    // A reversed line holds nobody.
    EXPECT_EQ(je_v_intervalu({d.kody[2]}, 100), 0);
}

TEST_F(Sumar, SummaryReadsJanuaryToTheLastTickedMonth)
{
    for (int m = 1; m <= 5; ++m) {
        mesic(m);
        radek(m, 1, 1, 2, 1000 * m, QStringLiteral("mzda"));
        radek(m, 1, 2, 3, 1000 * m, QStringLiteral("hrubá celkem"));
        radek(m, 1, 51, 0, 20.5, QStringLiteral("dny odpracované"));
        // Module 60 must not show up in the summary, which is why three rows are expected below
        // from four kinds of input.
        radek(m, 1, 60, 0, 99, QStringLiteral("mimo sumář"));
    }
    mesic(6);
    // June lies after the last ticked month, so its 6000 must not reach any of the sums.
    radek(6, 1, 1, 2, 6000);
    const MzdovySumar s = mzdovy_sumar(mzdy, {}, jen({3, 5}), 1, 18);
    EXPECT_EQ(s.prvni, 3);
    EXPECT_EQ(s.posledni, 5);
    EXPECT_TRUE(s.chybi.isEmpty());
    ASSERT_EQ(s.radky.size(), 3u);
    const RadekSumare &mzda = s.radky[0];
    EXPECT_EQ(mzda.sloupec, QStringLiteral("2"));
    EXPECT_EQ(mzda.polozka, QStringLiteral("mzda"));
    // The three sums are the last ticked month (5000), the ticked months (3000 + 5000 = 8000) and
    // January to the last ticked month (1000 to 5000 together 15000).
    EXPECT_DOUBLE_EQ(mzda.soucty[0], 5000);
    EXPECT_DOUBLE_EQ(mzda.soucty[1], 8000);
    EXPECT_DOUBLE_EQ(mzda.soucty[2], 15000);
    EXPECT_FALSE(mzda.cara);
    EXPECT_TRUE(s.radky[1].cara);
    EXPECT_EQ(s.radky[2].sloupec, QString());
    EXPECT_DOUBLE_EQ(s.radky[2].soucty[2], 102.5);
    // Day items are printed with two decimals, module 1 amounts without any.
    EXPECT_EQ(text_souctu(51, 102.5), QStringLiteral("102.50"));
    EXPECT_EQ(text_souctu(1, 1234.4), QStringLiteral("1234"));

    // A missing month before the last is listed; a restriction is bound.
    mzdy.dropTable(QStringLiteral("Listin02"));
    Meze m;
    m.cislo_od = 2;
    const MzdovySumar r = mzdovy_sumar(mzdy, m, jen({5}), 1, 18);
    EXPECT_EQ(r.chybi, QStringList{QStringLiteral("Nebyl nalezen soubor \"LISTIN02.DB\".")});
    EXPECT_TRUE(r.radky.empty());
}

TEST_F(Sumar, StatisticsByMonthDimensionAndDayItemSlot)
{
    for (int m : {3, 5}) {
        mesic(m);
        radek(m, 1, 1, 2, 1000.5, {}, 7);
        radek(m, 2, 1, 2, 234, {}, 8);
        radek(m, 1, 51, 9, 20, {}, 7); // a day row sums by its module, not its column
        // Column 2 is chosen, but this row belongs to module 60 and must stay out of its sum.
        radek(m, 1, 60, 2, 5000, {}, 7);
    }
    std::array<int, 13> sl;
    // Slot 1 stays at -1 between two used slots, which shows that sums are kept by slot position
    // and a gap does not shift them.
    sl.fill(-1);
    sl[0] = 2;
    sl[2] = 1051;
    // Dimension 0 groups by month. March gives 1000.5 + 234 = 1234.5, and with May the total is
    // 2469.
    const StatistikaMezd s = statistika_mesicu(mzdy, {}, jen({3, 5}), 0, sl);
    ASSERT_EQ(s.radky.size(), 2u);
    EXPECT_EQ(s.radky[0].klic, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(s.radky[0].soucty[0], 1234.5);
    EXPECT_DOUBLE_EQ(s.radky[0].soucty[2], 20);
    EXPECT_DOUBLE_EQ(s.celkem[0], 2469);

    Meze v3;
    v3.volitelna_hodnota[2] = 7;
    // Grouping by dimension 3 and filtering it to 7 leaves worker 1 alone: 2 * 1000.5 = 2001 and 2
    // * 20 days = 40.
    const StatistikaMezd d = statistika_mesicu(mzdy, v3, jen({3, 5}), 3, sl);
    ASSERT_EQ(d.radky.size(), 1u);
    EXPECT_EQ(d.radky[0].klic, QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(d.celkem[0], 2001);
    EXPECT_DOUBLE_EQ(d.celkem[2], 40);

    const StatistikaMezd c = statistika_mesicu(mzdy, {}, jen({4}), 0, sl);
    EXPECT_EQ(c.chybi, QStringList{QStringLiteral("Nebyl nalezen soubor \"LISTIN04.DB\".")});
    EXPECT_TRUE(c.radky.empty());
}

TEST_F(Sumar, IntervalRunCopiesRowsToTheFirstLineAndStops)
{
    mesic(3);
    // Worker 5 fits no line and is not copied, 120 goes to the first of its two lines, and 180 to
    // the second line. The reversed third line gets no row, so two groups remain.
    for (int cislo : {5, 120, 180})
        radek(3, cislo, 1, 2, cislo);
    const QStringList texty{QStringLiteral("11-150"), QStringLiteral("100-200"), QStringLiteral("150-11")};
    const TestIntervalu t = testuj_zadani_v_memu(texty);
    std::array<int, 13> sl;
    sl.fill(-1);
    sl[0] = 2;
    {
        db::WorkTable vl(mzdy, QStringLiteral("VL"), poleIntervalu());
        ASSERT_TRUE(nacti_intervaly(mzdy, vl.name(), jen({3}), t.kody, texty));
        const StatistikaMezd s = statistika_intervalu(mzdy, vl.name(), {}, sl);
        ASSERT_EQ(s.radky.size(), 2u);
        EXPECT_EQ(s.radky[0].klic, QStringLiteral("11-150"));
        EXPECT_DOUBLE_EQ(s.radky[0].soucty[0], 120);
        EXPECT_EQ(s.radky[1].klic, QStringLiteral("100-200"));
        EXPECT_DOUBLE_EQ(s.radky[1].soucty[0], 180);
    }
    db::WorkTable vl(mzdy, QStringLiteral("VL"), poleIntervalu());
    int volano = 0;
    // The callback returns false at its first call, and the loader passes this on as false. The
    // count of 3 covers the month's rows before the intervals are applied, so worker 5 is
    // included.
    EXPECT_FALSE(nacti_intervaly(mzdy, vl.name(), jen({3}), t.kody, texty, [&](int m, int pozice, int pocet) {
        EXPECT_EQ(m, 3);
        EXPECT_EQ(pocet, 3);
        EXPECT_EQ(pozice, ++volano);
        return false;
    }));
}

TEST_F(Sumar, CostCentreChecksInTheirOrder)
{
    NastaveniSumare n;
    EXPECT_EQ(kontrola_sumare(mzdy, n), QStringLiteral("Nevybrali jste žádný měsíc pro sumarizaci - nelze pokračovat."));
    n.mesice = jen({1});
    zaloz_vyplatni_listinu(mzdy, 1, 1);
    EXPECT_EQ(kontrola_sumare(mzdy, n),
              QStringLiteral("Sestavu nelze zpracovat, protože:\n\n- nebyl nalezen soubor \"HRUBE01.DB\"\n\nNelze pokračovat"));
    zaloz_hrube_mzdy(mzdy, 1);
    EXPECT_TRUE(kontrola_sumare(mzdy, n).isEmpty());
    // A month is chosen and its tables exist by now, so the check gets as far as asking what to
    // sum.
    n.koruny = n.hodOd = n.hodNeod = n.hodVedl = false;
    EXPECT_EQ(kontrola_sumare(mzdy, n), QStringLiteral("Nevybrali jste, co sumarizovat - nelze pokračovat."));

    const std::array<int, 13> s = sloupce_sumare(jen({1, 3, 6}));
    // The chosen months are packed to the left, followed by 100 for the total column and -1 for
    // unused slots.
    EXPECT_EQ(s[0], 1);
    EXPECT_EQ(s[2], 6);
    EXPECT_EQ(s[3], 100);
    EXPECT_EQ(s[4], -1);
    EXPECT_EQ(nadpis_sloupce_sumare(3, 2025), QStringLiteral("březen 2025"));
    EXPECT_EQ(nadpis_sloupce_sumare(100, 2025), QStringLiteral("CELKEM"));
    EXPECT_EQ(nadpis_sloupce_sumare(-1, 2025), QString());
}

namespace {

// One loaded row in a form that can be compared. The field order matters, because the expected
// rows below are written as plain brace lists.
struct RadekH {
    int mesic, stredisko, vykon;
    double hodiny, kc;
};

// Reads the rows by Pocitadlo, so the tests can compare them by position. The order of the
// selected columns has to match the indexes used in the loop.
std::vector<RadekH> radkyH(db::Database &mzdy, const QString &t)
{
    std::vector<RadekH> out;
    db::Query q(mzdy, QStringLiteral("select mesic, stredisko, vykon, hodiny, Kcs from %1 order by Pocitadlo").arg(t));
    while (q.next())
        out.push_back({int(q.integer(0)), int(q.integer(1)), int(q.integer(2)), q.number(3), q.number(4)});
    return out;
}

} // namespace

TEST_F(Sumar, CostCentreLoadWritesTheRemainderToTheLargestPair)
{
    mesic(1);
    hruba(1, 1, 1, 101, 3000, 8, 2);
    hruba(1, 2, 2, 102, 5000, 16);
    // The note carries the split of this payment: centre 01, performance 101 and 160 hours, which
    // is where the expected row of 160 hours and 20000 comes from.
    radek(1, 1, 1, 1, 20000, {}, 0, QStringLiteral("ST PLAT: 01 101     20,00    160,00 *20000*"));
    // January's payslip total is 28500, and 3000 + 5000 + 20000 are assigned. The remaining 500
    // goes to pair 1/101, whose 23000 is the largest share. February matches its total of 1000 and
    // gets no remainder row.
    radek(1, 1, 2, 3, 28500);
    mesic(2);
    hruba(2, 1, 1, 101, 1000);
    radek(2, 1, 2, 3, 1000);

    struct Pripad {
        const char *nazev;
        std::function<void(NastaveniSumare &)> uprav;
        std::vector<RadekH> cekam;
    };
    const Pripad pripady[] = {
        {"everything by pair", [](NastaveniSumare &) {},
         {{1, 1, 101, 10, 3000}, {1, 2, 102, 16, 5000}, {1, 1, 101, 160, 20000}, {1, 1, 101, 0, 500}, {2, 1, 101, 0, 1000}}},
        {"both together", [](NastaveniSumare &n) { n.strediskaDohromady = n.vykonyDohromady = true; },
         {{1, -1, -1, 10, 3000}, {1, -1, -1, 16, 5000}, {1, -1, -1, 160, 20000}, {1, -1, -1, 0, 500}, {2, -1, -1, 0, 1000}}},
        {"only hours not worked", [](NastaveniSumare &n) { n.koruny = n.hodOd = n.hodVedl = false; }, {{1, 1, 101, 2, 0}}},
    };
    for (const Pripad &p : pripady) {
        NastaveniSumare n;
        n.mesice = jen({1, 2});
        p.uprav(n);
        db::WorkTable h(mzdy, QStringLiteral("H"), poleSumare(), indexySumare());
        ASSERT_TRUE(nacti_sumar(mzdy, h.name(), n).value()) << p.nazev;
        const auto r = radkyH(mzdy, h.name());
        ASSERT_EQ(r.size(), p.cekam.size()) << p.nazev;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].mesic, p.cekam[i].mesic) << p.nazev << i;
            EXPECT_EQ(r[i].stredisko, p.cekam[i].stredisko) << p.nazev << i;
            EXPECT_EQ(r[i].vykon, p.cekam[i].vykon) << p.nazev << i;
            EXPECT_DOUBLE_EQ(r[i].hodiny, p.cekam[i].hodiny) << p.nazev << i;
            EXPECT_DOUBLE_EQ(r[i].kc, p.cekam[i].kc) << p.nazev << i;
        }
    }

    // Sorted by performance, the lines of each pair, the group sums and the totals.
    NastaveniSumare n;
    n.mesice = jen({1});
    n.vykonStredisko = true;
    db::WorkTable h(mzdy, QStringLiteral("H"), poleSumare(), indexySumare());
    ASSERT_TRUE(nacti_sumar(mzdy, h.name(), n).value());
    const TiskSumare t = cti_sumar(mzdy, h.name(), n);
    // Two pairs, each with an hours and a crowns line, and two group sums of two lines make 8. For
    // pair 1/101 the hours are 10 + 160 = 170 and the crowns 3000 + 20000 + 500 = 23500, shown for
    // January and again in the total column.
    ASSERT_EQ(t.radky.size(), 8u);
    EXPECT_EQ(t.radky[0].stredisko, QStringLiteral("1"));
    EXPECT_EQ(t.radky[0].vykon, QStringLiteral("101"));
    EXPECT_EQ(t.radky[0].hodnoty[0], QStringLiteral("170"));
    EXPECT_EQ(t.radky[1].hodnoty[0], QStringLiteral("23500.00"));
    EXPECT_EQ(t.radky[1].hodnoty[1], QStringLiteral("23500.00"));
    EXPECT_EQ(t.radky[1].hodnoty[2], QString());
    EXPECT_TRUE(t.radky[1].cara);
    EXPECT_EQ(t.radky[2].stredisko, QStringLiteral("součet  za  výkon  101 :"));
    EXPECT_EQ(t.korunyCelkem[1], QStringLiteral("28500.00"));
    EXPECT_EQ(t.hodinyCelkem[0], QStringLiteral("186"));
}

TEST_F(Sumar, CostCentreRemainderTiesAndBadNotes)
{
    mesic(1);
    hruba(1, 1, 3, 300, 4000);
    hruba(1, 1, 4, 400, 4000);
    radek(1, 1, 2, 3, 8000.0005);
    NastaveniSumare n;
    n.mesice = jen({1});
    {
        db::WorkTable h(mzdy, QStringLiteral("H"), poleSumare(), indexySumare());
        ASSERT_TRUE(nacti_sumar(mzdy, h.name(), n).value());
        // Within 0.001 of the payslip total: no remainder.
        EXPECT_EQ(radkyH(mzdy, h.name()).size(), 2u);
    }
    radek(1, 1, 2, 3, 10);
    {
        db::WorkTable h(mzdy, QStringLiteral("H"), poleSumare(), indexySumare());
        ASSERT_TRUE(nacti_sumar(mzdy, h.name(), n).value());
        const auto r = radkyH(mzdy, h.name());
        // Both pairs have 4000, and the first one, centre 3, takes the remainder. The stray 0.0005
        // in the payslip total does not reach the stored 10.0.
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[2].stredisko, 3);
        EXPECT_DOUBLE_EQ(r[2].kc, 10.0);
    }
    // The text xx stands where the centre number belongs, so the load ends with an error instead
    // of skipping the note.
    radek(1, 1, 1, 1, 100, {}, 0, QStringLiteral("OS OH 1: xx 400"));
    db::WorkTable h(mzdy, QStringLiteral("H"), poleSumare(), indexySumare());
    const auto chyba = nacti_sumar(mzdy, h.name(), n);
    ASSERT_FALSE(chyba);
    EXPECT_EQ(chyba.error(), QStringLiteral("'xx' není platné celé číslo."));
    db::WorkTable h2(mzdy, QStringLiteral("H"), poleSumare(), indexySumare());
    // The result has three outcomes: an error, true for a finished load and false for a stopped
    // one. The unreadable note is still in the table, but the callback stops the load before that
    // note can raise its error.
    const auto stop = nacti_sumar(mzdy, h2.name(), n, [](int) { return false; });
    ASSERT_TRUE(stop);
    EXPECT_FALSE(stop.value());
}
