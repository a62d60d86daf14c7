/*
 * Checks the document list of a month, from the text and price helpers up to the print rows and
 * the stop. The two database tests each build their own Mesic, a company folder with February rows
 * of group movements and single animals plus one March row, and call the list functions on it
 * without a window. Columns are compared as whole lists, so a wrong order fails as well as a wrong
 * value. Table names are then searched for work tables left behind.
 */
#include "framework/testing/fixture.h"
#include "livestock/data/tables.h"
#include "livestock/stable/document_list.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace livestock;
using namespace livestock::stajove;

namespace {

struct Mesic {
    zt::CompanyTree tree;
    // `tree` has to stay declared above `z`: members are built in declaration order and the
    // database opens a folder that `tree` supplies. Destruction runs the other way, so the
    // database goes first.
    db::Database z{tree.agenda(QStringLiteral("Zvirata"))};
    Mesic()
    {
        tabulky::zaloz_chybejici_tabulky(z);
        // February: a group purchase (doc 5) and sale (doc 6); an animal entered under 7 and retired
        // under 9 in the same month with a gain under 12; a second animal's gain under 12 in the
        // same category and stable; a March purchase under 40.
        z.exec(QStringLiteral("INSERT INTO Zvi_hrom (Kategorie, Staj, Pohyb, Doklad, Datum_pohybu, Ksp, Kgp, Kcsp, Text, "
                              "mesic_zuctovani) VALUES (120, 2, 1, 5, '2024-02-03', 3, 60, 3000, 'Nákup', 2), "
                              "(120, 2, 51, 6, '2024-02-10', -1, -20, -900, 'Prodej', 2), "
                              "(120, 2, 1, 40, '2024-03-01', 1, 20, 900, '', 3)"));
        // Animal 4711 leaves at 300 + 12.4 + 0.6 = 313 kg and 15000 + 500 - 100 = 15400. Animal
        // 4712 has no entry date and no retirement, so it adds nothing but its 7 kg and 350 to
        // document 12.
        z.exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, Datum_zarazeni, Pohyb_zar, Doklad_zar, "
                              "mesic_zuctovani_zar, Text_zar, kg_0, koruny_0, Datum_vyrazeni, Pohyb_vyr, Doklad_vyr, "
                              "mesic_zuctovani_vyr, Text_vyr, kg_2, kg_kor_2, Koruny_2, Koruny_kor_2, Doklad_2) VALUES "
                              "(110, 1, 4711, '2024-02-02', 1, 7, 2, 'Koupě', 300, 15000, '2024-02-20', 51, 9, 2, "
                              "'Porážka', 12.4, 0.6, 500, -100, 12), "
                              "(110, 1, 4712, NULL, 0, 0, 0, '', 200, 9000, NULL, 0, 0, NULL, '', 7, 0, 350, 0, 12)"));
    }
};

// Rounding lets sums of doubles such as 12.4 + 0.6 be compared as whole numbers. A NULL field
// comes out as 0, so a test that must tell the two apart has to ask isNull() itself.
QList<int> sloupec(const std::vector<db::Record> &r, const char *pole)
{
    QList<int> v;
    for (const db::Record &x : r)
        v << qRound(x.value(QString::fromLatin1(pole)).toDouble());
    return v;
}

} // namespace

TEST(LivestockDocumentList, RangesRestrictionAndPrice)
{
    // Neither the order nor the repeated 6 matters: the numbers are 5, 6, 7, 9 and 12, and a run
    // ends wherever the next number is missing. A run of one is written without a dash.
    EXPECT_EQ(rozsahy_dokladu({12, 5, 9, 6, 7, 6}), (QStringList{QStringLiteral("5-7"), QStringLiteral("9"), QStringLiteral("12")}));
    EXPECT_EQ(rozsahy_dokladu({}), QStringList());
    EXPECT_EQ(rozsahy_dokladu({3}), QStringList{QStringLiteral("3")});
    EXPECT_EQ(chyba_rozsahu_dokladu(9, 5), QStringLiteral("Nestandardní zadání intervalu pro čísla dokladů."));
    EXPECT_TRUE(chyba_rozsahu_dokladu(5, 9).isEmpty());
    EXPECT_EQ(omezeni_dokladu(5, 9), QStringLiteral("omezeni: doklad 5 až 9"));
    // The text drops the limits when the interval is the full 0 to 99999999. One narrower bound is
    // enough to name both, the 0 included.
    EXPECT_EQ(omezeni_dokladu(0, 99999999), QStringLiteral("bez omezeni"));
    EXPECT_EQ(omezeni_dokladu(0, 10), QStringLiteral("omezeni: doklad 0 až 10"));
    EXPECT_EQ(cena_radku(1, 1500, 300), 1500);
    // Mode 2 is value by weight, 1500 / 300 = 5. A weight of 0 gives a price of 0 in place of a
    // division by zero.
    EXPECT_EQ(cena_radku(2, 1500, 300), 5);
    EXPECT_EQ(cena_radku(2, 1500, 0), 0);
    // The key joins fixed widths: 00000012, then 110, then 01. The padding keeps different triples
    // from running together into one text.
    EXPECT_EQ(SeznamPrirustku::klic(12, 110, 1), QStringLiteral("0000001211001"));
}

TEST(LivestockDocumentList, PrintRowsOfAMonth)
{
    Mesic m;
    ParametrySeznamu p;
    p.mesic = 2;
    p.rok = 2024;
    p.pohybPrirustku = 45;
    const auto r = seznam_dokladu(m.z, p);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(sloupec(*r, "Doklad"), (QList<int>{5, 6, 7, 9, 12}));
    EXPECT_EQ(sloupec(*r, "Kusy"), (QList<int>{3, -1, 1, -1, 0}));
    // Entry at its own values, retirement at the value up to the month; the gains of both animals
    // summed under one key: 12 + 1 + 7 kg.
    EXPECT_EQ(sloupec(*r, "Kg"), (QList<int>{60, -20, 300, -313, 20}));
    EXPECT_EQ(sloupec(*r, "Kcs"), (QList<int>{3000, -900, 15000, -15400, 750}));
    const db::Record &zisk = r->back();
    // The summed gain is dated to the last day of the month, which is the 29th because `rok` is
    // the leap year 2024. Its movement number is the one passed in `pohybPrirustku`.
    EXPECT_EQ(zisk.value(QStringLiteral("Datum")).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(zisk.value(QStringLiteral("Pohyb")).toInt(), 45);
    // The list of Kusy above shows 0 for this row, which would hide whether the field is NULL.
    EXPECT_TRUE(zisk.value(QStringLiteral("Kusy")).isNull());
    EXPECT_TRUE(zisk.value(QStringLiteral("Inv_cislo")).isNull());
    EXPECT_EQ(r->at(2).value(QStringLiteral("Inv_cislo")).toInt(), 4711);
    EXPECT_EQ(r->at(2).value(QStringLiteral("text")).toString(), QStringLiteral("Koupě"));

    // Both bounds belong to the interval: 6 and 9 stay, while 5 and 12 drop out.
    p.dokladOd = 6;
    p.dokladDo = 9;
    EXPECT_EQ(sloupec(*seznam_dokladu(m.z, p), "Doklad"), (QList<int>{6, 7, 9}));

    for (const QString &t : m.z.tables())
        EXPECT_FALSE(QRegularExpression(QStringLiteral("^Do[0-9]")).match(t).hasMatch()) << t.toStdString();
}

TEST(LivestockDocumentList, StopEndsEveryRunWithNothing)
{
    Mesic m;
    ParametrySeznamu p;
    p.mesic = 2;
    p.rok = 2024;
    int dotazu = 0;
    // Lets the first two questions pass and stops at the third, when a run is already under way.
    // The counter is set back before the second function so that it is cut at the same point.
    const Preruseni poDruhem = [&dotazu](int, int) { return ++dotazu > 2; };
    EXPECT_FALSE(seznam_dokladu(m.z, p, poDruhem).has_value());
    dotazu = 0;
    EXPECT_FALSE(doklady_mesice(m.z, 2, poDruhem).has_value());
    for (const QString &t : m.z.tables())
        EXPECT_FALSE(QRegularExpression(QStringLiteral("^Do[0-9]")).match(t).hasMatch()) << t.toStdString();

    // Every document of the month once; the progress sees each table's count.
    QList<int> pocty;
    // Returning false lets the run go on. Three calls with 3 match the three group rows, the March
    // one among them, and two calls with 2 match the two animals.
    const auto doklady = doklady_mesice(m.z, 2, [&pocty](int, int pocet) {
        pocty << pocet;
        return false;
    });
    ASSERT_TRUE(doklady.has_value());
    EXPECT_EQ(*doklady, (std::vector<int>{5, 6, 7, 9, 12}));
    EXPECT_EQ(pocty, (QList<int>{3, 3, 3, 2, 2}));
    EXPECT_EQ(rozsahy_dokladu(*doklady), (QStringList{QStringLiteral("5-7"), QStringLiteral("9"), QStringLiteral("12")}));
    // A month without documents is an empty list, while a stopped run is no value at all; callers
    // have to keep the two apart.
    EXPECT_TRUE(doklady_mesice(m.z, 5)->empty());
}
