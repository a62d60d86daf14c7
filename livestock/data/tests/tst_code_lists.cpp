/*
 * Checks the in-memory code lists of movement kinds, stables and categories, and the small date
 * helpers next to them. The lists hold fixed-width text entries, and the lookups answer from these
 * by number, with a sentinel where nothing matches. The fixture creates the tables of a new
 * company and loads the lists once; a test that inserts rows loads the list concerned again before
 * it asks. The exact column positions matter, because the depreciation basis is cut from a
 * category entry by position.
 */
#include "livestock/data/code_lists.h"
#include "livestock/data/dates.h"

#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

using namespace livestock;

namespace {

// Member order matters: zvirata is opened in a folder that tree supplies, so tree must be
// declared, and thereby constructed, first. The tables have to exist before c loads from them,
// which fixes the order in SetUp.
class CiselnikyZvirat : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    db::Database zvirata{tree.agenda(QStringLiteral("Zvirata"))};
    Ciselniky c;
    void SetUp() override
    {
        tabulky::zaloz_chybejici_tabulky(zvirata);
        c.nacti(zvirata);
    }
    void pridejKategorii(int cislo, bool ue, int cena = 1, int evidence = 1)
    {
        Kategorie k;
        k.Cislo = cislo;
        k.Nazev = QStringLiteral("Kategorie %1").arg(cislo);
        k.je_UE = ue;
        k.Jaka_cena = cena;
        k.Jaka_evidence = evidence;
        kategorie().insert(zvirata, k);
    }
};

// No row is inserted here, so the kinds come from the tables as set up for a new company. A known
// name is padded to 30 characters, the text for an unknown one is not.
TEST_F(CiselnikyZvirat, NewCompanyMovementKinds)
{
    EXPECT_EQ(c.pohyb_slovy(48), QStringLiteral("přesun plus").leftJustified(30));
    EXPECT_EQ(c.pohyb_slovy(48).size(), 30);
    EXPECT_EQ(c.pohyb_slovy(1), QStringLiteral("neznámý pohyb"));
    EXPECT_EQ(c.Najdi_pohyb_UE(99), 70);
    EXPECT_EQ(c.Najdi_pohyb_UE(48), 30);
    // For an unknown kind the registry code is 99, which must not be mistaken for the movement
    // number 99 asked for above, whose code is 70.
    EXPECT_EQ(c.Najdi_pohyb_UE(1), 99);
    EXPECT_TRUE(c.Pohyb_existuje(98));
    EXPECT_FALSE(c.Pohyb_existuje(97));
    // An entry is the two-digit number, the name in 30 characters, the registry code and then the
    // flags.
    EXPECT_EQ(c.seznamPohybu().at(3), QStringLiteral("99") + QStringLiteral("převod minus").leftJustified(30)
                                          + QStringLiteral("70AA1"));
}

TEST_F(CiselnikyZvirat, EmptyCategoriesGiveTheSentinels)
{
    // With no categories, price kind and record kind both answer 9 rather than fail, so callers
    // have to treat 9 as "not found".
    EXPECT_EQ(c.Jaka_je_cena(110), 9);
    EXPECT_EQ(c.Jaka_je_evidence(110), 9);
    EXPECT_EQ(c.kategorie_slovy(110), QStringLiteral("neznámá kategorie"));
    EXPECT_FALSE(c.Sledujeme_v_UE(110));
    EXPECT_FALSE(c.Kategorie_existuje(110));
    const KategorieUE ue = c.Zkontroluj_nastaveni_UE();
    EXPECT_TRUE(ue.sledovane.isEmpty());
    EXPECT_TRUE(ue.nesledovane.isEmpty());
    EXPECT_FALSE(ue.varovani);
}

TEST_F(CiselnikyZvirat, StablesByNumberWithTheirRegistryNumbers)
{
    Staj s;
    s.Staj = 3;
    s.Nazev = QStringLiteral("Kravín");
    s.Cislo_UE = 1234567890;
    staje().insert(zvirata, s);
    c.Nacti_staje(zvirata);
    // The stable number takes two digits, the name 30 characters (6 letters and 24 blanks) and the
    // registry number 12, aligned right.
    EXPECT_EQ(c.seznamStaji(), QStringList{QStringLiteral("03Kravín") + QString(24, QLatin1Char(' ')) + QStringLiteral("  1234567890")});
    EXPECT_EQ(c.staj_UE(3), 1234567890.0);
    // The sentinel of ten nines does not fit into 32 bits; the registry number is compared as a
    // double.
    EXPECT_EQ(c.staj_UE(4), 9999999999.0);
    EXPECT_EQ(c.staj_slovy(3), QStringLiteral("Kravín").leftJustified(30));
    EXPECT_EQ(c.staj_slovy(4), QStringLiteral("neznámá stáj"));
    EXPECT_TRUE(c.Staj_existuje(3));
    // Stable 3 is stored as "03", so 30 must not match it by its digits.
    EXPECT_FALSE(c.Staj_existuje(30));
}

TEST_F(CiselnikyZvirat, CategoryEntryFieldsLieAtTheirPositions)
{
    Kategorie k;
    k.Cislo = 110;
    k.Nazev = QStringLiteral("Telata");
    k.Jaka_cena = 2;
    k.Jaka_evidence = 3;
    k.povolene_pohyby = QStringLiteral("1-5,48,49");
    k.Cena_prichovku = 4500.5;
    k.Cena_prirustku = 62;
    k.je_UE = true;
    k.Ucetni_skupina = 1;
    k.Ucetni_odpisova_skupina = 2;
    k.Ucetni_procento = 20;
    k.Skp = QStringLiteral("01.21.1");
    k.Danova_skupina = 1;
    k.Danove_procento = 20;
    kategorie().insert(zvirata, k);
    c.Nacti_kategorie(zvirata);

    const QString z = c.seznamKategorii().value(0);
    // The length is asserted fatally because the cuts below mean nothing in an entry of another
    // size.
    ASSERT_EQ(z.size(), 435);
    // The basis reads 01, 02, 20,00, then the code padded to eight characters, then 01, 20,00 and
    // a single 0 for the year. A code one character shorter than its field must not pull the
    // following fields to the left.
    EXPECT_EQ(z.mid(410, 25), QStringLiteral("010220,0001.21.1 0120,000"));
    EXPECT_EQ(z.mid(35, 9), QStringLiteral("1-5,48,49"));
    // Prices take 12 characters with two decimals and a decimal comma, aligned right; 4500.5
    // becomes 4500,50 behind five blanks.
    EXPECT_EQ(z.mid(385, 12), QStringLiteral("     4500,50"));
    EXPECT_EQ(z.mid(397, 12), QStringLiteral("       62,00"));
    EXPECT_EQ(c.Jaka_je_cena(110), 2);
    EXPECT_EQ(c.Jaka_je_evidence(110), 3);
    EXPECT_TRUE(c.Sledujeme_v_UE(110));
    EXPECT_EQ(c.kategorie_slovy(110), QStringLiteral("Telata").leftJustified(30));
}

TEST_F(CiselnikyZvirat, RegistryListsLeaveGroupsOutAndWarnOnAMixedGroup)
{
    // Category 100 stands for the group and appears in neither list. 110 is tracked and 120 is
    // not, and this mixture within one hundred raises the warning.
    pridejKategorii(100, false);
    pridejKategorii(110, true);
    pridejKategorii(120, false);
    pridejKategorii(210, true);
    c.Nacti_kategorie(zvirata);
    KategorieUE ue = c.Zkontroluj_nastaveni_UE();
    EXPECT_EQ(ue.sledovane, (QStringList{QStringLiteral("110 - ") + QStringLiteral("Kategorie 110").leftJustified(30),
                                         QStringLiteral("210 - ") + QStringLiteral("Kategorie 210").leftJustified(30)}));
    EXPECT_EQ(ue.nesledovane, QStringList{QStringLiteral("120 - ") + QStringLiteral("Kategorie 120").leftJustified(30)});
    EXPECT_TRUE(ue.varovani);

    // Without 120 the hundreds are uniform: 110 and 210 are tracked and 320 is not. The untracked
    // group row 100 beside the tracked 110 does not count as a mixture.
    zvirata.query(QStringLiteral("DELETE FROM Kateg WHERE Cislo = 120")).exec();
    pridejKategorii(320, false);
    c.Nacti_kategorie(zvirata);
    EXPECT_FALSE(c.Zkontroluj_nastaveni_UE().varovani);
}

TEST_F(CiselnikyZvirat, PriceOfOffspringIsReadFromTheTableWithTheKindBound)
{
    // The last value decides: kind 2 offers the price of offspring, kind 3 does not. The function
    // is given the database instead of c, so no list has to be loaded after the inserts.
    pohyby().insert(zvirata, DruhPohybu{0, 5, QStringLiteral("narození"), 10, true, true, 2});
    pohyby().insert(zvirata, DruhPohybu{0, 6, QStringLiteral("nákup"), 11, true, true, 3});
    EXPECT_TRUE(pohyb_predsazuje_cenu_prichovku(zvirata, 5));
    EXPECT_FALSE(pohyb_predsazuje_cenu_prichovku(zvirata, 6));
    EXPECT_FALSE(pohyb_predsazuje_cenu_prichovku(zvirata, 7));
    // A missing table has to give the same answer as a missing row, false, and not an error.
    zvirata.dropTable(QStringLiteral("Pohyby"));
    EXPECT_FALSE(pohyb_predsazuje_cenu_prichovku(zvirata, 5));
}

TEST(DatumyZvirat, DayAndMonthTexts)
{
    // The text must be exactly four digits, day before month, and the year decides on 29 February:
    // valid in 2024, not in 2023. Day 0, month 13 and 31 April fail as dates; three or five
    // characters and a letter fail as texts.
    const struct {
        const char *text;
        int rok;
        bool ok;
    } cases[] = {{"2902", 2024, true}, {"2902", 2023, false}, {"3104", 2024, false}, {"0113", 2024, false},
                 {"3112", 2023, true},  {"0101", 2023, true},  {"0001", 2023, false}, {"101", 2024, false},
                 {"01012", 2024, false}, {"", 2024, false},    {"1a01", 2024, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Datum_ok(QString::fromLatin1(c.text), c.rok), c.ok);
    }
}

TEST(DatumyZvirat, MonthAndDayMakeASortKey)
{
    EXPECT_EQ(mesic_den_cislem(QDate(2024, 12, 31)), 1231);
    EXPECT_EQ(mesic_den_cislem(QDate(2024, 10, 1)), 1001);
    EXPECT_EQ(mesic_den_cislem(QDate(2024, 1, 15)), 115);
    EXPECT_EQ(mesic_den_cislem(QDate(2024, 11, 5)), 1105);
    // The key is month × 100 + day. Simply written one after the other, 15 January and 5 November
    // would both give 115; as keys they are 115 and 1105. The year is not part of it, so keys sort
    // only within one year.
    EXPECT_LT(mesic_den_cislem(QDate(2024, 1, 15)), mesic_den_cislem(QDate(2024, 11, 5)));
}

TEST(DatumyZvirat, DateTextsBothWays)
{
    EXPECT_EQ(datum_na_text(QStringLiteral("-"), QDate(2024, 3, 5)), QStringLiteral("5.3.2024"));
    // The first argument is what an invalid date turns into.
    EXPECT_EQ(datum_na_text(QStringLiteral("-"), QDate()), QStringLiteral("-"));
    EXPECT_EQ(text_na_datum(QStringLiteral("5.3.2024")), QDate(2024, 3, 5));
    EXPECT_EQ(text_na_datum(QStringLiteral("05.03.2024")), QDate(2024, 3, 5));
    EXPECT_FALSE(text_na_datum(QStringLiteral("   ")).isValid());
    EXPECT_FALSE(text_na_datum(QStringLiteral("31.2.2024")).isValid());
    EXPECT_EQ(dopln_text_zleva(QStringLiteral("12"), 5, QLatin1Char('0')), QStringLiteral("00012"));
    // Padding only lengthens: a text longer than the width comes back whole, not cut.
    EXPECT_EQ(dopln_text_zleva(QStringLiteral("123456"), 5, QLatin1Char('0')), QStringLiteral("123456"));
}

} // namespace
