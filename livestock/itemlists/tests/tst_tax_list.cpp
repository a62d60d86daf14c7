/*
 * Checks the yearly tax list of animals from the typed restriction to the printed page. The first
 * two tests call plain functions on literals: the input check with its message and field number,
 * and the short texts for percentages and presence. The SeznamDani fixture stores animals, and its
 * tests pass them through radky, which picks, values and sorts the rows, then to secti for the
 * sums or tisk_seznamu for the report. The expected amounts rest on the defaults zaznam fills in,
 * a yearly write-off of 3000 and earlier corrections of 1000, so changing those shifts the numbers
 * below.
 */
#include "livestock/itemlists/tax_list.h"
#include "livestock/itemlists/tax_list_form.h"

#include "livestock/data/tests/movementfixture.h"

using namespace livestock::danove_odpisy;

namespace {

TEST(DanoveOdpisyZvirat, InputChecksInOrderAndRestriction)
{
    // The six values are three from-to pairs, and pole counts them from 1. The second row breaks
    // all three pairs yet expects just the category message, which fixes the order of the checks.
    // A month of 13 is refused before the interval is compared, so {13, 12} gives the wrong-month
    // text while {7, 3} gives the interval text.
    const struct {
        Zadani z;
        const char *zprava;
        int pole;
    } chyby[] = {
        {{200, 100, 1, 99, 0, 12}, "Zadali jste chybný interval u kategorie.", 1},
        {{200, 100, 50, 10, 13, 12}, "Zadali jste chybný interval u kategorie.", 1},
        {{1, 999, 50, 10, 0, 12}, "Zadali jste chybný interval u pohybů vyřazení.", 3},
        {{1, 999, 1, 99, 13, 12}, "Zadali jste chybný měsíc vyřazení.", 5},
        {{1, 999, 1, 99, 0, 13}, "Zadali jste chybný měsíc vyřazení.", 6},
        {{1, 999, 1, 99, 7, 3}, "Zadali jste chybný interval pro období vyřazení.", 5},
    };
    for (const auto &c : chyby) {
        const auto ch = zadani_ok(c.z);
        // A fault must be present before the next lines dereference it, hence the assert.
        ASSERT_TRUE(ch) << c.zprava;
        EXPECT_EQ(ch->zprava, QString::fromUtf8(c.zprava));
        EXPECT_EQ(ch->pole, c.pole) << c.zprava;
    }
    EXPECT_FALSE(zadani_ok({}));
    EXPECT_EQ(omezeni_slovy({}), QStringLiteral("BEZ  OMEZENÍ"));
    // Only a narrowed range is put into words; 1 to 999, 1 to 99 and 0 to 12 count as no
    // restriction and leave no trace in the text.
    EXPECT_EQ(omezeni_slovy({110, 190, 1, 99, 0, 12}), QStringLiteral("OMEZENÍ: kategorie  110  -  190"));
    EXPECT_EQ(omezeni_slovy({1, 999, 60, 70, 3, 5}),
              QStringLiteral("OMEZENÍ: pohyb vyřazení  60  -  70     měsíc vyřazení  3  -  5"));
}

TEST(DanoveOdpisyZvirat, PercentageAndPresenceTexts)
{
    EXPECT_EQ(Zobrazit_danove_procento(99, 1, 1), QStringLiteral("D=U"));
    // With a percentage of 0 the other two arguments are printed as a fraction, unless the first
    // of them is 0.
    EXPECT_EQ(Zobrazit_danove_procento(0, 2, 3), QStringLiteral("2/3"));
    EXPECT_EQ(Zobrazit_danove_procento(0, 0, 3), QStringLiteral("nesled."));
    EXPECT_EQ(Zobrazit_danove_procento(60, 1, 1), QStringLiteral("???"));
    EXPECT_EQ(Zobrazit_danove_procento(33.3, 1, 1), QStringLiteral("33.30"));
    // The four results fit 1, plus 1 for a nonzero first argument, plus 2 for a nonzero second
    // one: (3, 5) gives 1 + 1 + 2 = 4.
    EXPECT_EQ(hledej_index(0, 0), 1);
    EXPECT_EQ(hledej_index(3, 0), 2);
    EXPECT_EQ(hledej_index(0, 5), 3);
    EXPECT_EQ(hledej_index(3, 5), 4);
    EXPECT_EQ(index_slovy(4), QStringLiteral("NEBYL  A  NENÍ"));
    EXPECT_EQ(index_souctu(3), QStringLiteral("byly  a  nejsou"));
}

class SeznamDani : public zvp::Zvirata {
protected:
    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        kategorie(101, 1);
        kategorie(301, 3, false, 1, 20);
        kategorie(302, 3, false, 1, 20);
    }
    void zaznam(int kat, double inv, int danova, QVariantMap dalsi = {})
    {
        dalsi.insert(QStringLiteral("Danova_skupina"), danova);
        dalsi.insert(QStringLiteral("Ucetni_skupina"), 1);
        // The caller's own yearly write-off wins over the default, while the groups and the tax
        // corrections overwrite whatever dalsi held.
        if (!dalsi.contains(QStringLiteral("Rocni_danovy_odpis")))
            dalsi.insert(QStringLiteral("Rocni_danovy_odpis"), 3000);
        dalsi.insert(QStringLiteral("Opravky_danove_11"), 1000);
        zvire(kat, 1, inv, dalsi);
    }
    static QVariantMap pohyby(int pohybZar, int zar, int pohybVyr, int vyr)
    {
        return {{QStringLiteral("Pohyb_zar"), pohybZar}, {QStringLiteral("mesic_zuctovani_zar"), zar},
                {QStringLiteral("Pohyb_vyr"), pohybVyr}, {QStringLiteral("mesic_zuctovani_vyr"), vyr}};
    }
};

TEST_F(SeznamDani, TaxOfTheYearByPresence)
{
    zaznam(301, 1, 1);                        // kind 1
    zaznam(301, 2, 1, pohyby(0, 0, 60, 5));   // kind 3: half
    zaznam(301, 3, 1, pohyby(1, 2, 60, 5));   // kind 4: none
    zaznam(301, 4, 1, pohyby(48, 4, 0, 0));   // moved in: present at the start
    zaznam(101, 5, 1);                        // not an asset category
    QVariantMap a = pohyby(1, 2, 60, 5);
    a.insert(QStringLiteral("Radek1"), QStringLiteral("Datum původního zařazení do stáda: 03/2019"));
    a.insert(QStringLiteral("kcs_0"), 10000);
    a.insert(QStringLiteral("kcs_2"), 500);
    a.insert(QStringLiteral("opravky_0"), 2000);
    a.insert(QStringLiteral("odpis_1"), 100);
    a.insert(QStringLiteral("Vstupni_cena_danova_11"), 9000);
    a.insert(QStringLiteral("Povyseni"), 600);
    zaznam(302, 6, 0, a);  // no tax group, retired: stored sum over the number
    // Shares number 6 with the animal in 302. Its 700 joins that animal's 3000 to make the 3700
    // expected in the group 0 row, while this row shows just 700.
    zaznam(301, 6, 1, {{QStringLiteral("Rocni_danovy_odpis"), 700}});

    const std::vector<RadekDane> r = radky(zvirata, c, {}, true);
    // Six of the seven stored animals remain, since category 101 is left out. The assert protects
    // the fixed indexes used below.
    ASSERT_EQ(r.size(), 6u);
    // Tax group 0 first, then group 1 by presence and number.
    EXPECT_EQ(r[0].inv, 6);
    EXPECT_EQ(r[0].kategorie, 302);
    EXPECT_EQ(r[0].index, 4);
    EXPECT_EQ(r[0].odpis_danovy, 3000);
    EXPECT_EQ(r[0].odpis_danovy_tisk, 3700);
    EXPECT_EQ(r[0].puvodni_zarazeni, QStringLiteral("03/2019"));
    // 10000 + 500 from kcs_0 and kcs_2; the tax price on the next line is 9000 + 600 from
    // Povyseni.
    EXPECT_EQ(r[0].vc_ucetni, 10500);
    EXPECT_EQ(r[0].vc_danova, 9600);
    // Kind 1 takes the full 3000, kind 3 half of it and kind 4 nothing. The corrections add that
    // tax to the stored 1000, so number 2 comes to 1000 + 1500 and number 6 to 1000 + 700.
    const struct {
        double inv;
        int index;
        double dan, opravky;
    } ocekavane[] = {{1, 1, 3000, 4000}, {4, 1, 3000, 4000}, {6, 1, 700, 1700}, {2, 3, 1500, 2500}, {3, 4, 0, 1000}};
    for (size_t i = 0; i < std::size(ocekavane); ++i) {
        EXPECT_EQ(r[i + 1].inv, ocekavane[i].inv) << i;
        EXPECT_EQ(r[i + 1].index, ocekavane[i].index) << i;
        EXPECT_EQ(r[i + 1].odpis_danovy_tisk, ocekavane[i].dan) << i;
        EXPECT_EQ(r[i + 1].opravky_danove, ocekavane[i].opravky) << i;
    }
    const Soucty s = secti(r, true);
    EXPECT_EQ(s.vse.celkem().pocet, 6);
    // Numbers 1, 4 and 6 of group 1 are of kind 1: 3000 + 3000 + 700.
    EXPECT_EQ(s.vse.podleIndexu[1].odpisD, 6700);
    EXPECT_EQ(s.skupiny.at(0).celkem().odpisD, 3700);
    // 2000 + 100 from opravky_0 and odpis_1.
    EXPECT_EQ(s.skupiny.at(0).celkem().opravkyU, 2100);

    // A restricted range of retirement movements leaves out every animal not retired.
    const std::vector<RadekDane> vyrazene = radky(zvirata, c, {1, 999, 50, 70, 0, 12}, false);
    // Numbers 2 and 3 and the animal in 302 left by movement 60, which lies within 50 to 70.
    ASSERT_EQ(vyrazene.size(), 3u);
    for (const RadekDane &v : vyrazene)
        EXPECT_NE(v.mes_vyr, 0);
}

TEST_F(SeznamDani, PrintGroupsPresenceSumsAndEmptyList)
{
    const framework::FiremniUdaje firma{QStringLiteral("ZD Zvířata a.s."), QString(), QStringLiteral("Brno"),
                                        QStringLiteral("12345678"), QString()};
    const auto prazdny = tisk_seznamu({}, firma, 2024, true, omezeni_slovy({}));
    EXPECT_EQ(prazdny->title(), QStringLiteral("soupis daňových odpisů"));
    EXPECT_EQ(prazdny->page().pageWidth(), 330);
    const QStringList e = prazdny->layout().texts(0);
    for (const char *text : {"SOUPIS  DAŇOVÝCH  ODPISŮ  ZVÍŘAT  k  31.12.2024", "BEZ  OMEZENÍ",
                             "C E L K O V Ý   S O U Č E T :", "nebyly  a  nejsou", "<<<  konec tisku  >>>", "Konec stránky: 1"})
        EXPECT_TRUE(e.contains(QString::fromUtf8(text))) << text;
    // The closing block is printed even without rows: one zero count for each of the four presence
    // kinds and one for the total.
    EXPECT_EQ(e.count(QStringLiteral("počet  položek:  0")), 5);
    EXPECT_FALSE(e.contains(QStringLiteral("Součet za daňovou skupinu:")));

    zaznam(301, 1, 1);
    zaznam(301, 2, 1, pohyby(0, 0, 60, 5));
    zaznam(301, 3, 0);
    const auto rep = tisk_seznamu(radky(zvirata, c, {}, true), firma, 2024, true, omezeni_slovy({}));
    const QStringList x = rep->layout().texts(0);
    // Number 2 supplies both amounts: 3000 / 2 = 1500.00 and 1000 + 1500 = 2500.00. Each text must
    // equal a whole printed item, blanks included.
    for (const char *text : {"( tříděno daňovou skupinou )", "BYL  A  JE", "BYL  A  NENÍ", "hodnoty daňové:", "1500.00",
                             "2500.00", "...   "})
        EXPECT_TRUE(x.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(x.join(QLatin1Char('|')));
    EXPECT_EQ(x.count(QStringLiteral("Součet za daňovou skupinu:")), 2);
    // Group 0 holds one animal, group 1 two, the list three.
    // group 0 kind 1 and total, group 1 kinds 1 and 3, list kind 3
    EXPECT_EQ(x.count(QStringLiteral("počet  položek:  1")), 5);
    EXPECT_EQ(x.count(QStringLiteral("počet  položek:  2")), 2); // group 1 total, list kind 1
    EXPECT_EQ(x.count(QStringLiteral("počet  položek:  3")), 1);
}

} // namespace
