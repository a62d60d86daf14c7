/*
 * Checks the way from monthly payroll lists to the payslip grid, the payslip breakdown and the
 * column print. The grid tests write rows into month tables in a temporary directory, let napln_vl
 * gather them into a work table and read the records back. The breakdown tests need no database:
 * they feed column limits and values straight to the formatting functions. For the column print,
 * the chosen item texts and months first pass through proved_kontrolu_zadani, which turns them
 * into slots, and nacti_vypis then sums the payroll rows into those slots.
 */
#include "payroll/prints/payslip_columns.h"
#include "payroll/prints/payslip_grid.h"

#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

// Fixture with an empty database in a directory of its own. A month has a table only once a row
// was written to it, which the tests use to get missing months.
class Listiny : public ::testing::Test {
protected:
    Listiny() : mzdy(dir.path()) {}
    void radek(int m, int cislo, int modul, int sloupec, double hodnota, int v2 = 0)
    {
        // Called for each row, so a repeated call for the same month has to leave the earlier rows
        // in place.
        zaloz_vyplatni_listinu(mzdy, m, 1);
        RadekListiny r;
        r.Mesic = m;
        r.Cislo_pracovnika = cislo;
        // Employee 7 is the only one whose name sorts before the others although his number is
        // higher, so ordering by name and by number can be told apart.
        r.Prijmeni = cislo == 7 ? QStringLiteral("Adámek") : QStringLiteral("Novák%1").arg(cislo);
        r.Jmeno = QStringLiteral("Jan");
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Volit_2 = v2;
        r.Mod_sl = modul * 100 + sloupec;
        pripojRadek(mzdy, m, r);
    }
    // Fills a fresh work table and returns its records in the order they were written. The fields
    // and indexes must be made for the same v.sumarne as the fill. A selection that finds nothing
    // still has to report success here.
    std::vector<db::Record> vl(const VyberListiny &v, int sloupcu = 18)
    {
        db::WorkTable t(mzdy, QStringLiteral("VL"), poleVL(sloupcu, v.sumarne), indexyVL(v.sumarne));
        EXPECT_TRUE(napln_vl(mzdy, t.name(), sloupcu, v));
        return mzdy.select(QStringLiteral("select * from \"%1\" order by Pocitadlo").arg(t.name()));
    }

    // Declared before mzdy, which opens its path; in destruction the database then goes first and
    // the directory last.
    QTemporaryDir dir;
    db::Database mzdy;
};

TEST_F(Listiny, GridRecordsPerWorkerAndMonthOrSummed)
{
    for (int m = 1; m <= 3; ++m)
        radek(m, 5, 1, 3, 100.0 * m);
    // Together with the next row this gives exactly zero over the period, but 50 and -50 in the
    // single months.
    radek(1, 5, 5, 7, 50);
    radek(2, 5, 5, 7, -50);
    radek(1, 5, 51, 1, 20);  // day line: not a payslip column
    radek(2, 5, 15, 2, 999); // above module 14
    // The last argument fills Volit_2, by which this row alone is picked out further down.
    radek(2, 6, 1, 3, 10, 4);
    // Month 4 has no table and is skipped.
    VyberListiny v{1, 4, {}, true};

    const auto summed = vl(v);
    ASSERT_EQ(summed.size(), 2u);
    EXPECT_EQ(summed[0].value(QStringLiteral("Cislo_pracovnika")).toInt(), 5);
    // 100 + 200 + 300 from the three months.
    EXPECT_DOUBLE_EQ(summed[0].value(QStringLiteral("sl_03")).toDouble(), 600);
    EXPECT_TRUE(summed[0].value(QStringLiteral("sl_07")).isNull()) << "cancelling rows leave the column empty";
    EXPECT_TRUE(summed[0].value(QStringLiteral("sl_01")).isNull()) << "modules above 14 are not read";
    EXPECT_TRUE(summed[0].value(QStringLiteral("sl_02")).isNull());
    // A summed record covers several months, so its table has no month field at all.
    EXPECT_FALSE(summed[0].contains(QStringLiteral("Mesic")));
    EXPECT_EQ(summed[0].value(QStringLiteral("Prijmeni")).toString(), QStringLiteral("Novák5"));

    v.sumarne = false;
    const auto byMonths = vl(v);
    // Three months of employee 5 and one of employee 6. Month 4 adds nothing.
    ASSERT_EQ(byMonths.size(), 4u);
    EXPECT_EQ(byMonths[1].value(QStringLiteral("Mesic")).toInt(), 2);
    EXPECT_DOUBLE_EQ(byMonths[1].value(QStringLiteral("sl_07")).toDouble(), -50);

    // The index counts from zero, so [1] is compared with Volit_2.
    v.meze.volitelna_hodnota[1] = 4;
    const auto dimension = vl(v);
    ASSERT_EQ(dimension.size(), 1u);
    EXPECT_EQ(dimension[0].value(QStringLiteral("Cislo_pracovnika")).toInt(), 6);

    // Clears the value set above; otherwise two limits would apply and the empty result would
    // prove nothing about the number range.
    v.meze = {};
    v.meze.cislo_od = 100;
    EXPECT_TRUE(vl(v).empty()) << "an empty selection appends nothing";
    EXPECT_TRUE(vl(VyberListiny{5, 6, {}, false}).empty()) << "no month table at all";
}

TEST_F(Listiny, StoppedFillLeavesTheWorkTableEmpty)
{
    radek(1, 5, 1, 3, 100);
    // Built here and not through vl(), which expects the fill to succeed. A stopped fill must
    // return false and leave no partial records behind.
    db::WorkTable t(mzdy, QStringLiteral("VL"), poleVL(18, false), indexyVL(false));
    EXPECT_FALSE(napln_vl(mzdy, t.name(), 18, VyberListiny{}, [](int, int) { return false; }));
    EXPECT_EQ(mzdy.rowCount(t.name()), 0);
}

TEST(PayslipBreakdown, ListsLinesAndTotals)
{
    sloupce::Meze m = sloupce::vychoziMeze(); // module 1: 1-2, module 3: 4-5, ..., module 14: 18
    const auto nazev = [](int c) { return c == 1 ? QStringLiteral("Plat") : QStringLiteral("Velmi dlouhý název sloupce %1").arg(c); };
    const SeznamyRozpisu s = seznamy_rozpisu(m, nazev);
    // A line is the two-digit column, a dash and the name in exactly 20 characters: a short one is
    // filled up with dots, a long one is cut.
    EXPECT_EQ(s.hrube, QStringList({QStringLiteral("01-Plat................"), QStringLiteral("02-Velmi dlouhý název s")}));
    EXPECT_EQ(s.naturalni.size(), 2);
    EXPECT_EQ(s.davky.size(), 1);
    // Columns 10, 11 and 12, that is modules 7, 8 and 9.
    EXPECT_EQ(s.zakonne.size(), 3);
    EXPECT_EQ(s.zakonne.first().left(3), QStringLiteral("10-"));
    EXPECT_EQ(s_hodnotou(s.hrube.first(), 0), QStringLiteral("01-Plat................     0"));
    // The line already carries a value, and the new one must replace it, not follow it. The value
    // takes six places and is rounded to whole crowns, so 30000.4 gives " 30000".
    EXPECT_EQ(s_hodnotou(s.hrube.first() + QStringLiteral(" 1200"), 30000.4), QStringLiteral("01-Plat................ 30000"));
    // Amounts this close to zero print as dots, so remainders of adding doubles do not appear as
    // money.
    EXPECT_EQ(tec(0.0005), QStringLiteral("..     "));
    EXPECT_EQ(tec(1234.5), QStringLiteral("1234,5 Kč"));

    // Values are picked so that a wrong column shows in the sum: mostly the column number itself,
    // with 4, 5, 13 and 17 set apart.
    const auto hodnota = [](int c) { return c == 4 || c == 5 ? 100.0 : c == 13 ? 7.0 : c == 17 ? 500.0 : double(c); };
    const auto u = zakladni_udaje(m, hodnota);
    EXPECT_EQ(u[0], QStringLiteral("3 Kč"));       // module 2
    EXPECT_EQ(u[1], QStringLiteral("200 Kč"));     // module 3: columns 4 and 5
    EXPECT_EQ(u[5], QStringLiteral("33 Kč"));      // modules 7, 8, 9: 10 + 11 + 12
    EXPECT_EQ(u[6], QStringLiteral("21 Kč"));      // module 10: 7 + 14
    // Equals 33 + 21, the two preceding sums.
    EXPECT_EQ(u[7], QStringLiteral("54 Kč"));
    EXPECT_EQ(u[8], QStringLiteral("500 Kč"));
    EXPECT_EQ(u[9], QStringLiteral("18 Kč"));
    // Limits of 0 to 0 mean that the module has no column. This changes m, so it has to come after
    // the checks of the full layout.
    sloupce::mez(m, sloupce::modul(13).od) = 0;
    sloupce::mez(m, sloupce::modul(13).do_) = 0;
    EXPECT_EQ(zakladni_udaje(m, hodnota)[8], QStringLiteral("..     ")) << "no module 13 column";
}

TEST(PayslipColumnPrint, ItemsButtonsChecksHeadingsAndWidths)
{
    const QString den = QStringLiteral("51:   -dny odpracované       NE");
    const QString mzda = QStringLiteral("01: 02-Plat                  NE");
    // Day and hour lines have no payslip column, so their code is 1000 plus the module, which
    // keeps 1051 clear of the column numbers. A wage item gives the column after the colon.
    EXPECT_EQ(kod_polozky(den), 1051);
    EXPECT_EQ(kod_polozky(mzda), 2);
    EXPECT_EQ(mzda.size(), 31);
    // The choice is kept in the text itself, in its last three characters: " NE" or "ANO". The
    // length stays 31, so switching twice restores the original.
    EXPECT_EQ(prepni_polozku(mzda), QStringLiteral("01: 02-Plat                 ANO"));
    EXPECT_EQ(prepni_polozku(prepni_polozku(mzda)), mzda);
    EXPECT_EQ(prepni_polozku(den).size(), 31);
    EXPECT_TRUE(je_vybrana(prepni_polozku(den)));

    // The three flags stand for one month with columns, months with one column, and months with
    // columns. One month and one item suit the first two layouts; with no month or no item nothing
    // is offered.
    struct Tlacitka { int mesicu, polozek; std::array<bool, 3> vidi; };
    for (const Tlacitka &t : {Tlacitka{1, 1, {true, true, false}}, Tlacitka{1, 3, {true, false, false}},
                              Tlacitka{3, 1, {false, true, false}}, Tlacitka{2, 2, {false, false, true}},
                              Tlacitka{0, 2, {false, false, false}}, Tlacitka{2, 0, {false, false, false}}})
        EXPECT_EQ(viditelna_tlacitka(t.mesicu, t.polozek), t.vidi) << t.mesicu << " months, " << t.polozek << " items";

    // Up to four columns keep the least width of 210. Thirteen are more than the print allows and
    // fall back to 210 too.
    for (const auto &[sloupcu, sirka] : std::vector<std::pair<int, int>>{{1, 210}, {4, 210}, {5, 227}, {6, 248},
                                                                         {11, 353}, {12, 380}, {13, 210}})
        EXPECT_EQ(sirka_vypisu(sloupcu), sirka) << sloupcu;

    ZadaniVypisu z;
    for (int c = 1; c <= 13; ++c)
        z.polozky << QStringLiteral("01: %1-Sloupec              ANO").arg(c, 2, 10, QLatin1Char('0'));
    // Months are indexed from zero, so this is March, the month the message about LISTIN03.DB
    // names below.
    z.mesice[2] = true;
    const auto vse = [](int) { return true; };
    EXPECT_EQ(proved_kontrolu_zadani(z, vse).error(), QStringLiteral("Je možné tisknout maximálně 12 sloupců."));
    z.rozvrh = Rozvrh::MesiceSloupce;
    EXPECT_EQ(proved_kontrolu_zadani(z, vse).error(), QStringLiteral("Je možné tisknout maximálně 12 sloupců."));
    z.polozky.removeLast();
    const auto plne = proved_kontrolu_zadani(z, vse);
    ASSERT_TRUE(plne.ok());
    // Twelve columns fill slots 0 to 11 and the total follows right after them, so the slots must
    // have room for 13.
    EXPECT_EQ((*plne)[11], 12);
    EXPECT_EQ((*plne)[12], SlotCelkem);
    z.rozvrh = Rozvrh::MesiceSloupec;
    EXPECT_EQ(proved_kontrolu_zadani(z, vse).error(), QStringLiteral("Je možné tisknout jen jeden sloupec."));

    z.polozky = {prepni_polozku(den)};
    z.rozvrh = Rozvrh::MesicSloupce;
    // The second argument answers whether the table of a month, counted from 1, exists.
    EXPECT_EQ(proved_kontrolu_zadani(z, [](int m) { return m != 3; }).error(),
              QStringLiteral("Soubor \"LISTIN03.DB\" nebyl nalezen."));
    const auto jeden = proved_kontrolu_zadani(z, vse);
    EXPECT_EQ((*jeden)[0], 1051);
    EXPECT_EQ((*jeden)[1], SlotCelkem);
    // Slots behind the total are marked empty, so the total also ends the used part.
    EXPECT_EQ((*jeden)[2], SlotPrazdny);

    const auto nazev = [](int c) { return c == 2 ? QStringLiteral("Plat") : QStringLiteral("Odměna za práci"); };
    EXPECT_EQ(Nadpis_sestavy(1055, nazev), QStringLiteral("hodiny vedlejší pracovní poměr"));
    // A code without a heading gets a fixed text; only payslip columns ask nazev for their name.
    EXPECT_EQ(Nadpis_sestavy(1060, nazev), QStringLiteral("neznámý slopupec"));
    EXPECT_EQ(Nadpis_sestavy(2, nazev), QStringLiteral("Plat"));
    EXPECT_EQ(nadpis_slotu(1053, nazev), QStringLiteral("hodiny odprac."));
    EXPECT_EQ(nadpis_slotu(SlotCelkem, nazev), QStringLiteral("CELKOVÝ SOUČET"));
    EXPECT_EQ(nadpis_mesice(4, 2026), QStringLiteral("duben 2026"));
    EXPECT_EQ(nadpis_mesice(SlotCelkem, 2026), QStringLiteral("CELKEM"));
    // The name is divided behind a space, which stays in the upper part. A single word goes to the
    // lower part and leaves the upper one empty.
    EXPECT_EQ(dva_radky(QStringLiteral("Odměna za práci")), std::make_pair(QStringLiteral("Odměna "), QStringLiteral("za práci")));
    EXPECT_EQ(dva_radky(QStringLiteral("Plat")), std::make_pair(QString(), QStringLiteral("Plat")));

    // March is still chosen, so two months are set. The layout with a single month puts only
    // January in its title, while the summary one names both.
    z.mesice[0] = true;
    EXPECT_EQ(titul_vypisu(z, 2026, nazev), QStringLiteral("VÝPIS  Z  VÝPLATNÍ  LISTINY  -  leden 2026"));
    z.rozvrh = Rozvrh::MesiceSloupec;
    EXPECT_EQ(titul_vypisu(z, 2026, nazev), QStringLiteral("VÝPIS  Z  VÝPLATNÍ  LISTINY  -  dny odpracované"));
    z.rozvrh = Rozvrh::MesiceSloupce;
    EXPECT_EQ(titul_vypisu(z, 2026, nazev), QStringLiteral("VÝPIS  Z  VÝPLATNÍ  LISTINY  -  sumář za období 01 03"));
}

TEST_F(Listiny, ColumnPrintSumsIntoSlots)
{
    radek(1, 5, 1, 2, 1000);
    radek(1, 5, 51, 0, 20);  // days worked
    radek(1, 5, 1, 1, 77);   // a column not chosen
    radek(2, 5, 1, 2, 500);
    radek(4, 5, 1, 2, 400);
    radek(4, 6, 1, 2, 0);
    radek(4, 7, 1, 2, 300);
    ZadaniVypisu z;
    // The slots follow the order of these items: days in slot 0, wage in slot 1, total in slot 2.
    z.polozky = {QStringLiteral("51:   -dny odpracované      ANO"), QStringLiteral("01: 02-Plat                 ANO")};
    z.mesice[0] = true;
    const auto sloty = proved_kontrolu_zadani(z, [](int) { return true; });
    const Vypis jeden = nacti_vypis(mzdy, z, *sloty);
    ASSERT_EQ(jeden.pracovnici.size(), 1u);
    EXPECT_DOUBLE_EQ(jeden.pracovnici[0].sumy[0], 20);
    EXPECT_DOUBLE_EQ(jeden.pracovnici[0].sumy[1], 1000);
    // Days are not money: adding them would give 1020.
    EXPECT_DOUBLE_EQ(jeden.pracovnici[0].sumy[2], 1000) << "the total holds the wage column alone";

    z.rozvrh = Rozvrh::MesiceSloupec;
    z.polozky = {QStringLiteral("01: 02-Plat                 ANO")};
    z.mesice[1] = z.mesice[3] = true;
    z.trideni = Trideni::Abecedne;
    // February has a table, but the callback denies it. This layout leaves such a month out
    // instead of reporting an error, so the slots hold months 1 and 4 and the 500 of February
    // enters no sum.
    const auto mesicni = proved_kontrolu_zadani(z, [](int m) { return m != 2; });
    ASSERT_TRUE(mesicni.ok());
    EXPECT_EQ((*mesicni)[0], 1);
    EXPECT_EQ((*mesicni)[1], 4);
    EXPECT_EQ((*mesicni)[2], SlotCelkem);
    const Vypis v = nacti_vypis(mzdy, z, *mesicni);
    ASSERT_EQ(v.pracovnici.size(), 3u);
    EXPECT_EQ(v.pracovnici[0].cislo, 7) << "by name";
    // Employee 6 has only a zero row. He stays in the result, and nenulovy() lets the caller leave
    // him out.
    EXPECT_FALSE(v.pracovnici[2].nenulovy());
    EXPECT_DOUBLE_EQ(v.celkem[0], 1000);
    // 400 of employee 5 and 300 of employee 7 in April.
    EXPECT_DOUBLE_EQ(v.celkem[1], 700);
    EXPECT_DOUBLE_EQ(v.celkem[2], 1700);
}

} // namespace
