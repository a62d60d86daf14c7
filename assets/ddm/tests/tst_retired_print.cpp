/*
 * Prints the list of retired small assets from three records written to the database and checks
 * the texts of the laid-out pages. The texts of all pages are joined into one list, in which an
 * amount is found as the entry right after its label.
 */
#include "assets/ddm/retired_print.h"
#include "assets/tables/small_asset_record.h"
#include "assets/tables/tables.h"

#include "framework/testing/fixture.h"
#include "platform/report/pagemodel.h"

#include <gtest/gtest.h>

namespace {

TEST(RetiredSmallAssetsPrint, MonthGroupsTotalsAndZeroCodes)
{
    zt::CompanyTree tree;
    db::Database invMaj(tree.agenda(QStringLiteral("Inv_maj")));
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);
    auto vyrad = [&](int mesic, double celkem, const char *text, int mistnost, int doklad) {
        assets::VyrazenaDdm v;
        v.Mes_vyr = mesic;
        v.Cislo = QStringLiteral("5");
        v.Nazev = QStringLiteral("Židle");
        v.Kusy = 1;
        v.Cena = v.Celkem = celkem;
        v.Text = QString::fromUtf8(text);
        v.Mistnost = mistnost;
        v.Doklad = doklad;
        assets::dhimVyrPole().insert(invMaj, v);
    };
    // Two retirements in March and one in May, so the expected sums are 100 + 250 = 350, then
    // 1000, and 1350 in all. The first record has room 0 and document 0 to show how zero codes
    // print.
    vyrad(3, 100, "Rozbitá", 0, 0);
    vyrad(3, 250, "", 12, 17);
    vyrad(5, 1000, "Prodáno", 12, 18);
    framework::FiremniUdaje firma;
    firma.Adr1 = QStringLiteral("ZD Podhůří a.s.");
    assets::TForm30 tisk(firma, 2024);
    tisk.nactiData(invMaj);
    const report::Document doc = tisk.QuickRep1().layout();
    QStringList t;
    for (int p = 0; p < doc.pageCount(); ++p)
        t << doc.texts(p);
    for (const char *text : {"SOUPIS  VYŘAZENÉHO  DDM  v roce 2024", "Rok: 2024", "březen 2024", "květen 2024",
                             "Celkem březen 2024:", "Celkem květen 2024:", "CELKEM  VYŘAZENO :", "<<<  konec tisku  >>>",
                             "Rozbitá", "Prodáno", "..", "17"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(text))) << text;
    // For a missing label indexOf gives -1, so this returns the very first text of the print and
    // the comparison with the amount fails.
    const auto za = [&t](const QString &popis) { return t.value(t.indexOf(popis) + 1).trimmed(); };
    EXPECT_EQ(za(QStringLiteral("Celkem březen 2024:")), QStringLiteral("350.00"));
    EXPECT_EQ(za(QStringLiteral("Celkem květen 2024:")), QStringLiteral("1000.00"));
    EXPECT_EQ(za(QStringLiteral("CELKEM  VYŘAZENO :")), QStringLiteral("1350.00"));
    EXPECT_EQ(t.count(QStringLiteral("...")), 7) << "person and group of all three, the room of the first";
    // The list is searched for a whole text equal to 0, so the zeros inside 2024 or 350.00 do not
    // count.
    EXPECT_FALSE(t.contains(QStringLiteral("0"))) << "a document 0 prints nothing";
}

} // namespace
