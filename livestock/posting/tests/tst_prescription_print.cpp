/*
 * Lays out the printed prescription from rows made by hand, so neither a database nor the code
 * lists are needed. The layout is searched for its headings, row texts and ruled lines, first
 * grouped by movement, then with the caption of the other order.
 */
#include "livestock/posting/prescription_print.h"

#include <gtest/gtest.h>

using namespace livestock::predpis;

TEST(LivestockPrescriptionPrint, GroupedByMovementWithHeaderAndEnd)
{
    // The rows are already in movement order, the order that the last argument of tisk_predpisu
    // announces in the heading.
    const std::vector<RadekTisku> radky{
        {120, -1, "551 / ... - ...   ", "   -1 /    -1 - -1   ", "NE", "ZŮST.", "Krávy  -  měsíční odpis"},
        {110, 10, "501 / 001 - ...   ", "124 / 001 - ...   ", "ANO", "", "Telata  -  Nákup"},
        {120, 10, "501 / 001 - ...   ", "124 / 002 - ...   ", "ANO", "POŘ.", "Krávy  -  Nákup"},
    };
    const framework::FiremniUdaje firma{QStringLiteral("ZD Zvířata a.s."), QString(), QStringLiteral("Brno"),
                                        QStringLiteral("12345678"), QString()};
    const auto rep = tisk_predpisu(radky, firma, 2024, true);
    EXPECT_EQ(rep->title(), QStringLiteral("tisk účetního předpisu - zvířata"));
    const report::Document d = rep->layout();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList x = d.texts(0);
    for (const char *text : {"TISK  ÚČETNÍHO  PŘEDPISU  -  ZVÍŘATA", "ZD Zvířata a.s.", "12345678", "Rok: 2024",
                             "tříděno:  pohyb - kategorie", "M Á   D Á T I", "D  A  L", "N J ?", "Krávy  -  měsíční odpis",
                             "   -1 /    -1 - -1   ", "ZŮST.", "<<<  konec tisku  >>>", "konec stránky: 1"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(x.contains(QStringLiteral("tříděno:  kategorie - pohyb")));
    // Only whole texts are counted, so this is the movement number of the first group; the credit
    // account containing -1 is a longer text.
    EXPECT_EQ(x.count(QStringLiteral("-1")), 1);
    // The two movements: each group ends with its ruled line, besides the one under the captions.
    int cary = 0;
    for (const report::PageItem &i : d.pages[0].items)
        cary += i.kind == report::ItemKind::Line;
    EXPECT_EQ(cary, 3);

    // The same rows with the flag turned off get the other sorting caption.
    const report::Document k = tisk_predpisu(radky, firma, 2024, false)->layout();
    EXPECT_TRUE(k.texts(0).contains(QStringLiteral("tříděno:  kategorie - pohyb")));
}
