/*
 * Tests the rules for choosing and describing what the small-asset prints contain, and then one
 * whole item list. The first test calls the helper functions directly, without a database. The
 * second goes the full way: records are inserted, naplnTisk fills a work table, TiskDdm reads it
 * by name and the laid-out texts are compared.
 */
#include "assets/ddm/print_selection.h"
#include "assets/ddm/small_prints.h"
#include "assets/tables/tables.h"

#include "framework/testing/fixture.h"
#include "platform/report/pagemodel.h"

#include <gtest/gtest.h>

namespace {

using namespace assets::ddm;
using assets::PolozkaDdm;

TEST(SmallAssetPrints, BandsHeadingsAndPeriod)
{
    // The upper edge belongs to the lower band: exactly 1000 is still A and 1000.01 is already B,
    // and likewise 3000 is B and 3000.01 is C.
    for (const auto &[cena, h] : {std::pair{1000.0, u'A'}, std::pair{1000.01, u'B'}, std::pair{3000.0, u'B'},
                                  std::pair{3000.01, u'C'}})
        EXPECT_EQ(hladina(cena), QChar(h)) << cena;

    ZadaniTisku z;
    z.jenNenulove = false;
    MezeTisku m = nastav_meze(z, 2024).value();
    EXPECT_EQ(jake_bylo_omezeni(z, m), QStringLiteral("BEZ  OMEZENÍ"));
    z.jenNenulove = true;
    EXPECT_EQ(jake_bylo_omezeni(z, m), QStringLiteral("OMEZENÍ:  jen nenulové položky"));
    z.jenNenulove = false;
    z.rozsahy[RStred][0] = QStringLiteral("2");
    // The limits are worked out from the input, so they must be computed again after it changes.
    // Only the lower bound was entered here; the missing upper one becomes 99.
    m = nastav_meze(z, 2024).value();
    EXPECT_EQ(jake_bylo_omezeni(z, m), QStringLiteral("OMEZENÍ:  středisko 2 až 99"));
    // The same code stands in the first and third field with an empty one between them, so the
    // check has to compare more than neighbours.
    z.trideni = {QStringLiteral("2"), QString(), QStringLiteral("2")};
    EXPECT_EQ(proved_kontrolu_zadani(z).error(),
              QStringLiteral("V políčku 1 a 3 je zadaná stejná položka\npro třídění - nepřípustné."));
    // Code 7 stands for the price and 2 for the room; the empty third field adds nothing to the
    // heading.
    z.trideni = {QStringLiteral("7"), QStringLiteral("2"), QString()};
    EXPECT_EQ(jak_je_to_tridene(z), QStringLiteral("TŘÍDĚNO:  cena  -  místnost"));
    z.soucty = {QStringLiteral("1"), QStringLiteral("2"), QString()};
    EXPECT_EQ(jake_jsou_tu_soucty(z), QStringLiteral("SOUČTY  ZA:  středisko  -  místnost"));
    EXPECT_EQ(sloupceSumarni(z), (std::array<int, 3>{2, 1, 3})) << "level 2 first, level 1 second";

    PolozkaDdm p;
    p.Kusy = 1;
    p.Rok_zar = 1950;
    EXPECT_TRUE(chci_tu_vetu(p, nastav_meze(ZadaniTisku(), 2024).value(), ZadaniTisku())) << "no period: 1900 to 3000";
    // The period runs from March to May 2024. Month 0 counts as January and falls before it, April
    // falls inside.
    ZadaniTisku obdobi;
    obdobi.mesicOd = QStringLiteral("3");
    obdobi.rokOd = QStringLiteral("2024");
    obdobi.mesicDo = QStringLiteral("5");
    obdobi.rokDo = QStringLiteral("2024");
    p.Rok_zar = 2024;
    p.Mes_zar = 0;
    EXPECT_FALSE(chci_tu_vetu(p, nastav_meze(obdobi, 2024).value(), obdobi)) << "month 0 is January";
    p.Mes_zar = 4;
    EXPECT_TRUE(chci_tu_vetu(p, nastav_meze(obdobi, 2024).value(), obdobi));
    p.Rok_zar = 0;
    EXPECT_FALSE(chci_tu_vetu(p, nastav_meze(obdobi, 2024).value(), obdobi)) << "no year, a period asked";
    // An invalid month gives an error instead of limits, so the result has to be checked before
    // value() is used on user input.
    obdobi.mesicDo = QStringLiteral("13");
    EXPECT_EQ(nastav_meze(obdobi, 2024).error(), QStringLiteral("Chybně zadané období."));
}

TEST(SmallAssetPrints, ItemListPrintsTheBandFooterWhenSortedByPrice)
{
    zt::CompanyTree tree;
    db::Database invMaj(tree.agenda(QStringLiteral("Inv_maj")));
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);
    // The prices 500 and 800 fall into the first band and make 1300; 2500 falls into the second,
    // and the total is 3800.
    for (const auto &[cislo, cena] : {std::pair{"1", 500.0}, std::pair{"2", 800.0}, std::pair{"3", 2500.0}}) {
        PolozkaDdm p;
        p.Cislo = QString::fromLatin1(cislo);
        p.Nazev = QStringLiteral("Židle");
        p.Kusy = 1;
        p.Cena = p.Celkem = cena;
        assets::dhimPole().insert(invMaj, p);
    }
    ZadaniTisku z;
    // Sorting by price, code 7, is what makes the list print a footer for each price band.
    z.trideni = {QStringLiteral("7"), QString(), QString()};
    const MezeTisku m = nastav_meze(z, 2024).value();
    const auto tabulka = naplnTisk(invMaj, z, m, true);
    ASSERT_TRUE(tabulka);
    assets::TiskDdm tisk(true, {}, 2024, z, m);
    tisk.nactiData(invMaj, tabulka->name());
    const report::Document doc = tisk.QuickRep1().layout();
    QStringList t;
    for (int p = 0; p < doc.pageCount(); ++p)
        t << doc.texts(p);
    const int a = int(t.indexOf(QStringLiteral("Celkem za cenovou hladinu 0 Kč až 1000 Kč")));
    // Stops here when the label is missing, since a + 1 would then point at the first text of the
    // print.
    ASSERT_GE(a, 0);
    EXPECT_EQ(t.value(a + 1).trimmed(), QStringLiteral("1300.00 Kč"));
    EXPECT_TRUE(t.contains(QStringLiteral("Celkem za cenovou hladinu 1001 Kč až 3000 Kč")));
    EXPECT_TRUE(t.contains(QStringLiteral("POLOŽKOVÝ  SOUPIS  DDM")));
    EXPECT_TRUE(t.contains(QStringLiteral("C E L K O V Ý   S O U Č E T :")));
    EXPECT_EQ(t.value(t.indexOf(QStringLiteral("C E L K O V Ý   S O U Č E T :")) + 1).trimmed(), QStringLiteral("3800.00"));
}

} // namespace
