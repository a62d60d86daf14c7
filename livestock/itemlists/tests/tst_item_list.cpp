/*
 * Checks the lists of animals at the end of a month: the item list with its stock-taking and tax
 * variants, the recapitulation by category, and the lists of animals entered or retired. Each test
 * stores animals whose movement months lie around the chosen month, reads the rows or sums, then
 * lays out the print and looks for its texts on the first page. The request chooses both rows and
 * headings, so the same one has to be passed to reading and printing.
 */
#include "livestock/itemlists/item_list.h"
#include "livestock/itemlists/item_list_form.h"

#include "livestock/data/tests/movementfixture.h"

using namespace livestock::polozkovy_seznam;

namespace {

// The fields are month, category from, category to and stable. The range 101 - 999 and stable -1
// stand for no restriction and are not printed, while stable 0 is a real choice and is.
TEST(PolozkovySeznam, RestrictionAndDate)
{
    EXPECT_EQ(Omezeni_seznam({3}), QStringLiteral("bez omezení"));
    EXPECT_EQ(Omezeni_seznam({3, 110, 190, -1}), QStringLiteral("OMEZENÍ: kategorie: 110 - 190"));
    EXPECT_EQ(Omezeni_seznam({3, 101, 999, 0}), QStringLiteral("OMEZENÍ: stáj: 0"));
    EXPECT_EQ(Omezeni_seznam({3, 1, 200, 4}), QStringLiteral("OMEZENÍ: kategorie: 1 - 200,  stáj: 4"));
    EXPECT_EQ(datum_konce(1, 2004), QStringLiteral("31.1.2004"));
    // The last day follows the calendar, so February of the leap year 2024 ends on the 29th.
    EXPECT_EQ(datum_konce(2, 2024), QStringLiteral("29.2.2024"));
}

class SeznamNaKonciMesice : public zvp::Zvirata {
protected:
    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        kategorie(201, 3, false, 1, 20);
        kategorie(202, 3, false, 1, 20);
    }
};

TEST_F(SeznamNaKonciMesice, ValuesPresenceAndPrint)
{
    // April has an amount too, although the list is made for March. It must not get into the sums.
    QVariantMap a{{QStringLiteral("kcs_0"), 10000}, {QStringLiteral("opravky_0"), 2000},
                  {QStringLiteral("odpis_1"), 100}, {QStringLiteral("odpis_2"), 100}, {QStringLiteral("odpis_3"), 100},
                  {QStringLiteral("odpis_4"), 100}};
    zvire(201, 0, 1, a);
    // Retired in March itself, so no longer present at the end of March; the next animal, retired
    // in April, still is. The one entered in April is not there yet.
    zvire(201, 2, 2, {{QStringLiteral("mesic_zuctovani_vyr"), 3}});
    zvire(201, 2, 3, {{QStringLiteral("mesic_zuctovani_vyr"), 4}});
    zvire(201, 2, 4, {{QStringLiteral("mesic_zuctovani_zar"), 4}});
    // Moved between categories in the month: a row in each.
    zvire(201, 2, 5, {{QStringLiteral("mesic_zuctovani_vyr"), 5}});
    zvire(202, 2, 5, {{QStringLiteral("mesic_zuctovani_zar"), 2}});
    zvire(100, 2, 6);

    const Zadani z{3};
    const std::vector<Radek> r = radky(zvirata, c, z);
    // The rows are animals 1 and 3, and animal 5 twice, in order of category, stable and number.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].inv, 1);
    EXPECT_EQ(r[0].hodnota, 10000);
    // 2 000 from the start of the year plus three months of 100; 10 000 - 2 300 leaves 7 700.
    EXPECT_EQ(r[0].opravky, 2300);
    EXPECT_EQ(r[0].zustatek(), 7700);
    EXPECT_EQ(r[0].odpis_mesice, 100);
    EXPECT_EQ(r[0].odpis_roku, 300);
    EXPECT_EQ(r[1].inv, 3);
    EXPECT_EQ(r[2].inv, 5);
    EXPECT_EQ(r[3].inv, 5);
    EXPECT_EQ(r[3].kategorie, 202);
    // Animal 1 stands in stable 0 and drops out; the other three rows are all in stable 2.
    EXPECT_EQ(radky(zvirata, c, {3, 101, 999, 2}).size(), 3u);

    const framework::FiremniUdaje firma{QStringLiteral("ZD Zvířata a.s."), QString(), QStringLiteral("Brno"),
                                        QStringLiteral("12345678"), QString()};
    // The year on the print comes from this argument. With an empty last argument the heading
    // describes the restriction from the request; a text given there is printed, as "Moje" below.
    const auto rep = tisk_seznamu(r, z, firma, 2004, {});
    EXPECT_EQ(rep->title(), QStringLiteral("položkový seznam zvířat"));
    EXPECT_EQ(rep->page().pageWidth(), 400);
    const QStringList x = rep->layout().texts(0);
    for (const char *text : {"POLOŽKOVÝ  SEZNAM  ZVÍŘAT  k  31.3.2004", "bez omezení", "tříděno: kategorie, stáj", "...",
                             "10000.00", "2300.00", "7700.00", "300.00", "...   ", "...  ", "Součet za stáj:",
                             "Součet za kategorii:", "C E L K O V Ý   S O U Č E T :", "Počet položek: 4",
                             "Počet položek: 3", "<<<  konec tisku  >>>", "Konec stránky: 1"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(x.join(QLatin1Char('|')));
    // One subtotal for each category, 201 with three items and 202 with one.
    EXPECT_EQ(x.count(QStringLiteral("Součet za kategorii:")), 2);
    const QStringList vlastni = tisk_seznamu(r, z, firma, 2004, QStringLiteral("Moje"))->layout().texts(0);
    EXPECT_TRUE(vlastni.contains(QStringLiteral("Moje")));
}

TEST_F(SeznamNaKonciMesice, StockTakingAndTaxData)
{
    // The account is kept on the category, not on the animal. It is printed as "124 / 001", the
    // second part filled up to three digits.
    zvirata.exec(QStringLiteral("UPDATE Kateg SET SU = 124, AU = 1 WHERE Cislo = 201"));
    zvire(201, 3, 1, {{QStringLiteral("Radek1"), QStringLiteral("Datum původního zařazení do stáda: 03/2019")},
                      {QStringLiteral("Vstupni_cena_danova_11"), 12000}, {QStringLiteral("Danove_procento"), 33.3},
                      {QStringLiteral("Opravky_danove_11"), 1500.5}});
    zvire(201, 4, 2);
    // An animal whose category is missing from the table is still listed, with the account shown
    // as "000 / 000".
    zvire(250, 3, 3, {{QStringLiteral("Vstupni_cena_danova_11"), 100}}); // no category row

    const framework::FiremniUdaje firma{QStringLiteral("ZD Zvířata a.s."), QString(), QStringLiteral("Brno"),
                                        QStringLiteral("12345678"), QString()};
    Zadani z{3};
    z.druh = Druh::Inventurni;
    const QStringList inv = tisk_seznamu(radky(zvirata, c, z), z, firma, 2024, {})->layout().texts(0);
    for (const char *text : {"INVENTURNÍ SOUPIS DOSPĚLÝCH ZVÍŘAT k  31.3.2024", "124 / 001", "000 / 000",
                             "_ _ _ _ _ _", "12345678", "Počet položek: 3"})
        EXPECT_TRUE(inv.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(inv.join(QLatin1Char('|')));

    // The request is reused with its month; only the kind of list and the stable change. The
    // animal in stable 4 drops out, which leaves two rows.
    z.druh = Druh::Danove;
    z.staj = 3;
    const std::vector<Radek> r = radky(zvirata, c, z);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].puvodni_zarazeni, QStringLiteral("03/2019"));
    // Without the sentence about the original entry in Radek1 the date is shown as two dots.
    EXPECT_EQ(r[1].puvodni_zarazeni, QStringLiteral(".."));
    const auto rep = tisk_seznamu(r, z, firma, 2024, {});
    EXPECT_EQ(rep->title(), QStringLiteral("daňové údaje"));
    EXPECT_EQ(rep->page().pageWidth(), 340);
    const QStringList x = rep->layout().texts(0);
    // Values in the rows keep a decimal comma and no padding, while totals have a point and two
    // decimals: 12 000 + 100 gives "12100.00" and 1 500.5 gives "1500.50".
    for (const char *text : {"POLOŽKOVÝ  SEZNAM  ZVÍŘAT  k  31.3.2024  -  daňové údaje", "OMEZENÍ: stáj: 3",
                             "03/2019", "33,3", "12000", "1500,5", "..", "k  1. 1.2024", "12100.00", "1500.50",
                             "Počet položek: 2"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(x.join(QLatin1Char('|')));
}

TEST_F(SeznamNaKonciMesice, RecapitulationCountsRetiredOnlyInTheYear)
{
    // Fills the months January to April with 100 each. April is one month past the recapitulated
    // March, so a sum that runs too far would show.
    auto odpisy = [](double kcs0, double opravky0, QVariantMap m) {
        m.insert(QStringLiteral("kcs_0"), kcs0);
        m.insert(QStringLiteral("opravky_0"), opravky0);
        for (int k = 1; k <= 4; ++k)
            m.insert(QStringLiteral("odpis_%1").arg(k), 100);
        return m;
    };
    // The change of value in February counts by March: 10 000 + 500 = 10 500.
    zvire(201, 1, 1, odpisy(10000, 2000, {{QStringLiteral("kcs_2"), 500}}));
    // Retired in February: its value, accumulated depreciation and monthly amount are left out,
    // but its depreciation still belongs to the year.
    zvire(201, 1, 2, odpisy(8000, 1000, {{QStringLiteral("mesic_zuctovani_vyr"), 2}}));
    zvire(202, 1, 3, odpisy(6000, 0, {{QStringLiteral("mesic_zuctovani_zar"), 4}})); // not yet entered
    zvire(100, 1, 4, odpisy(6000, 0, {}));                                            // not an asset category

    const livestock::rekapitulace::Rekapitulace r = livestock::rekapitulace::pocitej_hodnoty(zvirata, c, 3);
    // Category 202 holds only an animal that enters in April, so it gets no line at all.
    ASSERT_EQ(r.kategorie.size(), 1u);
    EXPECT_EQ(r.kategorie[0].kategorie_slovy, QStringLiteral("201 - kategorie 201"));
    EXPECT_EQ(r.celkem.odpis_mesice, 100);
    EXPECT_EQ(r.celkem.cena, 10500);
    EXPECT_EQ(r.celkem.opravky, 2300);
    // 300 of the animal present and 300 of the retired one. The other three totals come from the
    // first animal alone; its 10 500 - 2 300 is the 8200.00 looked for in the print.
    EXPECT_EQ(r.celkem.odpis_roku, 600);

    const framework::FiremniUdaje firma{QStringLiteral("ZD Zvířata a.s."), QString(), QStringLiteral("Brno"),
                                        QStringLiteral("12345678"), QString()};
    const auto rep = livestock::rekapitulace::tisk_rekapitulace(r, 3, firma, 2024);
    EXPECT_EQ(rep->title(), QStringLiteral("rekapitulace DHM - zvířata"));
    EXPECT_EQ(rep->page().pageWidth(), 245);
    const QStringList x = rep->layout().texts(0);
    for (const char *text : {"STAVY  ZVÍŘAT  k  31.3.2024", "201 - kategorie 201", "Celkový součet:", "10500.00",
                             "8200.00", "600.00", "1 až 3 / 2024", "<<<  konec tisku  >>>", "konec stránky: 1"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(x.join(QLatin1Char('|')));
}

TEST_F(SeznamNaKonciMesice, EnteredAndRetiredByMonth)
{
    namespace zv = livestock::zarazene_vyrazene;
    EXPECT_EQ(zv::Omezeni_zar_vyr({}), QStringLiteral("bez omezení"));
    // The first field chooses retired animals instead of entered ones, followed by months from and
    // to, categories from and to, and the stable. The full category range is again not mentioned.
    EXPECT_EQ(zv::Omezeni_zar_vyr({false, 2, 3, 101, 999, 5}), QStringLiteral("OMEZENÍ: měsíc: 2 - 3,  stáj: 5"));
    EXPECT_EQ(zv::Jak_je_to_tridene(3), QStringLiteral("tříděno:  měsíc - kategorie - datum"));
    pohyb(1, 0);
    pohyb(60, 0);
    // The value at entry in February is koruny_0 + koruny_2 = 100 + 900. The 50 in Koruny_kor_2
    // and the 10 of March stay out.
    zvire(201, 1, 7, {{QStringLiteral("mesic_zuctovani_zar"), 2}, {QStringLiteral("Pohyb_zar"), 1},
                      {QStringLiteral("Datum_zarazeni"), QDate(2024, 2, 9)}, {QStringLiteral("Doklad_zar"), 12},
                      {QStringLiteral("koruny_0"), 100}, {QStringLiteral("koruny_2"), 900},
                      {QStringLiteral("Koruny_kor_2"), 50}, {QStringLiteral("koruny_3"), 10}});
    // Entered in February and retired in March, so it appears in both lists. It has no entry date,
    // which is shown as three dots.
    zvire(201, 1, 3, {{QStringLiteral("mesic_zuctovani_zar"), 2}, {QStringLiteral("Pohyb_zar"), 1},
                      {QStringLiteral("mesic_zuctovani_vyr"), 3}, {QStringLiteral("Pohyb_vyr"), 60}});
    zvire(202, 1, 5, {{QStringLiteral("mesic_zuctovani_zar"), 3}, {QStringLiteral("Pohyb_zar"), 1}});

    zv::Zadani z;
    z.mesicOd = 2;
    z.mesicDo = 3;
    const std::vector<zv::Radek> r = zv::radky(zvirata, c, z);
    ASSERT_EQ(r.size(), 3u);
    // Animal 7 was stored first, but within a month the default order goes by inventory number.
    // Animal 5 has a lower number than 7 and comes last because it entered in March.
    EXPECT_EQ(r[0].inv, 3);
    EXPECT_EQ(r[1].inv, 7);
    EXPECT_EQ(r[1].hodnota, 1000); // up to its month, without the correction
    EXPECT_EQ(r[1].datum, QStringLiteral("9.2.2024"));
    EXPECT_EQ(r[1].text, QStringLiteral("kategorie 201 - pohyb 1"));
    EXPECT_EQ(r[0].datum, QStringLiteral("..."));
    EXPECT_EQ(r[2].mesic, 3);
    // The same months now select by month of retirement, and only animal 3 has one.
    z.vyrazene = true;
    const std::vector<zv::Radek> v = zv::radky(zvirata, c, z);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].pohyb, 60);

    const framework::FiremniUdaje firma{QStringLiteral("ZD Zvířata a.s."), QString(), QStringLiteral("Brno"),
                                        QStringLiteral("12345678"), QString()};
    // Set back because `r` holds the entered animals and the print takes its wording from the
    // request, not from the rows.
    z.vyrazene = false;
    const auto rep = zv::tisk_zarazenych(r, z, firma, 2024, {});
    EXPECT_EQ(rep->title(), QStringLiteral("seznam zařazených zvířat"));
    const QStringList x = rep->layout().texts(0);
    // Two animals are counted under February and three in the grand total. Only animal 7 has a
    // value, so its 1 000 is also the sum.
    for (const char *text : {"SEZNAM  ZAŘAZENÝCH  ZVÍŘAT", "i n d i k a c e   z a ř a z e n í", "únor 2024",
                             "Součet  za  únor 2024 :", "Počet zvířat: 2", "Počet zvířat: 3", "1000.00",
                             "C E L K O V Ý   S O U Č E T :", "tříděno:  měsíc - inv.číslo"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(x.join(QLatin1Char('|')));
}

} // namespace
