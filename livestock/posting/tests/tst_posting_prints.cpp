/*
 * Checks the two printed outputs of livestock posting, the basis listing and the accounting
 * document, by laying each report out and searching the texts and lines of the page. Tisky fills
 * the livestock database with one bulk sale and one item with a monthly depreciation. The print
 * tests calculate the basis from it with spocitej_podklady; the document test then posts the rows
 * with zapis_do_ucetnictvi and prints the batch which that call returns, so calculation, posting
 * and print must run in this order.
 */
#include "postingfixture.h"

#include "framework/base/numbers.h"
#include "livestock/data/code_lists.h"
#include "livestock/posting/posting_prints.h"

using namespace livestock::zuctovani;

namespace {

// Created as a local object inside a plain TEST, so the constructor does the whole setup and each
// test works on its own data.
struct Tisky : zp::Zuctovani {
    livestock::Ciselniky c;
    framework::FiremniUdaje firma{QStringLiteral("ZD Zvířata a.s."), QString(), QStringLiteral("Brno"),
                                  QStringLiteral("12345678"), QString()};
    Tisky()
    {
        db::Database z(dirZvirata);
        livestock::DruhPohybu p;
        p.Cislo = 60;
        p.Nazev = QStringLiteral("Prodej");
        livestock::pohyby().insert(z, p);
        // Category 210 kept item by item: its depreciation is summed, its prescription has no
        // debit SU.
        kategorie(210, 22, 0, 60, QStringLiteral("01-09:30"), 3);
        // Movement -1 is the monthly depreciation. The first four numbers are the debit side, the
        // last four the credit side; a -1 there is filled in when posting: the credit becomes 22,
        // 0, 30, 60 from the category and its stable range 01-09:30, printed as "022 ...-30 060".
        predpis(210, -1, {0, 0, 0, 0, -1, -1, -1, -1}, false);
        zvire({{"Kategorie", 210}, {"Staj", 1}, {"Inv_cislo", 1001}, {"mesic_zuctovani_zar", 1}, {"odpis_3", 250.0}});
        // Three pieces, 150 kg and 4500 leave the bulk herd, so the basis shows a price of 4500 /
        // 150 = 30,00.
        hromadny(120, 7, 60, -3, -150, -4500);
        // Read last, so that the movement and category inserted above are already in the lists
        // from which the prints take their names.
        c.nacti(z);
    }
    Volby volby() const
    {
        Volby v;
        v.mesic = 3;
        v.rok = 2024;
        return v;
    }
    // Counts the ruled lines on the pages; the comparison adds 1 for a line and 0 for another
    // item.
    int cary(const report::Document &d) const
    {
        int n = 0;
        for (const report::Page &p : d.pages)
            for (const report::PageItem &i : p.items)
                n += i.kind == report::ItemKind::Line;
        return n;
    }
};

} // namespace

TEST(LivestockPostingPrints, AccountAndNaturalUnitTexts)
{
    // A zero second or third part prints as dots, while a zero last part leaves nothing after the
    // blanks.
    EXPECT_EQ(Zobrazit_ucet(501, 0, 20, 307), QStringLiteral("501 / ... - 20   307"));
    EXPECT_EQ(Zobrazit_ucet(124, 1, 0, 0), QStringLiteral("124 / 001 - ...   "));
    EXPECT_EQ(Naturalni_jednotky(3, 150), QStringLiteral("3 / 150"));
    EXPECT_EQ(Naturalni_jednotky(0, 25), QStringLiteral("... / 25"));
    // 0.0004 pieces count as zero, and with both quantities zero the text is empty.
    EXPECT_EQ(Naturalni_jednotky(0.0004, 0), QString());
}

TEST(LivestockPostingPrints, BasisShowsBlocksSummedLinesAndMissingDebit)
{
    Tisky t;
    Podklady p = spocitej_podklady(t.dirZvirata, t.volby());
    ASSERT_TRUE(p.chyby.isEmpty()) << p.chyby.join(QLatin1Char('\n')).toStdString();
    const report::Document d = tisk_podkladu(p, t.c, t.firma, 2024, QStringLiteral("PODKLADY  PRO  ZÚČTOVÁNÍ  ZVÍŘAT  -  březen 2024"))
                                   ->layout();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList x = d.texts(0);
    for (const char *text : {"PODKLADY  PRO  ZÚČTOVÁNÍ  ZVÍŘAT  -  březen 2024", "1. zvířata evidovaná hromadně",
                             "tříděno: kategorie - pohyb - datum", "4. evidence položková - měsíční odpis",
                             "tříděno: kategorie - inv.číslo", "12.3.2024", "31.3.2024", "501 / ... - 20   307",
                             "124 / 001 - 20   050", "3 / 150", "sumář", "!!!", "kategorie 120  -  Prodej",
                             "kategorie 210  -  měsíční odpis", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(text))) << text;
    // Prices with the decimal comma.
    EXPECT_TRUE(x.contains(QStringLiteral("30,00"))) << x.join(u'|').toStdString();
    // Block titles at both edges.
    EXPECT_EQ(x.count(QStringLiteral("1. zvířata evidovaná hromadně")), 2);
    // The group line prints ".." for its inventory number; the summed depreciation for its
    // movement, document, pieces, kilograms and price.
    EXPECT_EQ(x.count(QStringLiteral("..")), 6);
    // The missing debit account of the depreciation is marked once; the bulk row has both its
    // accounts.
    EXPECT_EQ(x.count(QStringLiteral("!!!")), 1);
}

TEST(LivestockPostingPrints, DocumentListsTheRowsOfTheRunByBlock)
{
    Tisky t;
    Podklady p = spocitej_podklady(t.dirZvirata, t.volby());
    ASSERT_TRUE(p.chyby.isEmpty());
    // The depreciation line has no debit SU: only its credit on 22 goes out.
    const auto v = zapis_do_ucetnictvi(t.zadani(), p.radky);
    ASSERT_TRUE(v.ok()) << v.error().toStdString();
    db::Database ucet(t.ucet);
    const report::Document d = tisk_dokladu(ucet, v.value(), t.firma, 2024, 3, QStringLiteral("3"))->layout();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList x = d.texts(0);
    for (const char *text : {"ÚČETNÍ  DOKLAD  -  zúčtování zvířat  -  březen 2024", "dávka  5", "hromadná evidence",
                             "evidence položková - měsíční odpis", "124/001-20 050", "501 ...-20 307", "022 ...-30 060", "3 / 150",
                             "Součet:", "Zúčtováno dne: 31.3.2024", "Zúčtováno v měsíci:  3/2024", "Zúčtoval:",
                             "Schválil:"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(x.count(QStringLiteral("...     ")), 3); // the other side of each row
    EXPECT_EQ(x.count(framework::cislo_na_text(15, 2, 4500.0)), 3); // two rows and the debit total
    // The credit total: 4500 from the sale plus 250 of depreciation, which has no debit
    // counterpart, so the two totals differ.
    EXPECT_EQ(x.count(framework::cislo_na_text(15, 2, 4750.0)), 1);
    EXPECT_FALSE(x.contains(QStringLiteral("211 ...")));
    // One separator between the two blocks, one over the totals.
    EXPECT_EQ(t.cary(d), 2);

    // A rerun with nothing to post: headings, the new batch, no rows, zero totals.
    const auto znovu = zapis_do_ucetnictvi(t.zadani(), p.radky);
    // Posting the same rows again succeeds and takes the next batch number, 6 after 5, even though
    // no row goes out.
    ASSERT_TRUE(znovu.ok());
    const QStringList prazdny = tisk_dokladu(ucet, znovu.value(), t.firma, 2024, 3, QStringLiteral("3"))->layout().texts(0);
    EXPECT_TRUE(prazdny.contains(QStringLiteral("dávka  6")));
    EXPECT_FALSE(prazdny.contains(QStringLiteral("hromadná evidence")));
    // The zero appears once as the debit total and once as the credit total.
    EXPECT_EQ(prazdny.count(framework::cislo_na_text(15, 2, 0.0)), 2);
}
