/*
 * Checks how opening animal balances are validated, priced and stored, for categories kept by the
 * group and by the piece. The fixture lays down the categories and one stable; the tests then pass
 * a ZadaniPocatku of raw form texts to the price, check and save functions and read the stored
 * rows back. Category numbers keep one meaning throughout: 110 is priced by the kilogram, 120 by
 * the piece, 130 is kept by item and 140 by item with depreciation. Time stamps come from a fixed
 * moment and a counter in the fixture, so their exact text can be compared.
 */
#include "livestock/registers/opening_balances.h"

#include "registersfixture.h"

using namespace livestock;

namespace {

class Pocatky : public zvr::Registry {
protected:
    // GoogleTest builds a new fixture for each test, so the counter starts afresh and the first
    // stamp a test takes ends in 001.
    RazitkoZapisu razitko;
    const QDateTime okamzik{QDate(2024, 1, 2), QTime(8, 30, 0)};
    void SetUp() override
    {
        zvr::Registry::SetUp();
        pridej(kategorie(100));
        pridej(kategorie(110, 2, 1));
        pridej(kategorie(120, 1, 1));
        pridej(kategorie(130, 1, 2));
        // The depreciation settings are what ItemRowsWithAssetTracking relies on: 20 percent a
        // year on 10000 gives the monthly 167, and tax group 1 in year 1 gives 3334. Changing them
        // here changes those numbers.
        Kategorie him = kategorie(140, 1, 3);
        him.Ucetni_skupina = 2;
        him.Ucetni_odpisova_skupina = 4;
        him.Ucetni_procento = 20;
        him.Skp = QStringLiteral("01.21");
        him.Danova_skupina = 1;
        him.Ktery_rok = 1;
        pridej(him);
        staj(1);
    }
};

TEST_F(Pocatky, GroupRowPricedPerKilogram)
{
    const ZadaniPocatku z{QStringLiteral("110"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1200"),
                          QStringLiteral("36000")};
    // The amount is divided by the kilograms, 36000 / 1200 = 30. Dividing by the five pieces would
    // give 7200, so this tells the two price kinds apart.
    EXPECT_DOUBLE_EQ(cena_pocatku(z, c), 30.0);
    ASSERT_FALSE(zkontroluj_hromadne(z, c));
    ASSERT_TRUE(zapis_hromadny(zvirata, z, c, razitko, okamzik));
    const auto r = vsechnyRadky(zvirata, zvirataHromadna());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Kategorie, 110);
    EXPECT_EQ(r[0].Ksp, 5);
    EXPECT_DOUBLE_EQ(r[0].Kgp, 1200);
    EXPECT_DOUBLE_EQ(r[0].Kcsp, 36000);
    // The stamp is the moment as yyMMddhhmmss, 240102083000, followed by the three-digit counter
    // 001.
    EXPECT_EQ(r[0].Datum_Zapisu, QStringLiteral("240102083000001"));
    EXPECT_TRUE(zvirata.scalar(QStringLiteral("SELECT mesic_zuctovani FROM Zvi_hrom")).isNull());
}

TEST_F(Pocatky, PriceRoundsToHellersHalvesToEven)
{
    ZadaniPocatku z{QStringLiteral("120"), QStringLiteral("1"), QStringLiteral("3"), {}, QStringLiteral("0,01")};
    // 0.01 / 3 is about 0.0033, which rounds to 0.00. The price tested for zero is the rounded
    // one, so an amount above zero can still be refused, and the fault points to the amount field.
    EXPECT_EQ(cena_pocatku(z, c), 0.0);
    EXPECT_EQ(zkontroluj_hromadne(z, c).zprava, QStringLiteral("Nulová cena je nepřípustná."));
    EXPECT_EQ(zkontroluj_hromadne(z, c).pole, pKc);
    z.kusy = QStringLiteral("2");
    z.kc = QStringLiteral("0,05"); // 0.025 per piece: the half goes to the even 0.02
    EXPECT_DOUBLE_EQ(cena_pocatku(z, c), 0.02);
}

// A check stops at its first fault, so successive rows fill in what earlier ones lacked: for 110
// the stable, the pieces, the kilograms and the amount are asked for in turn. Moving a check
// changes which message a half-filled form gets.
TEST_F(Pocatky, GroupAndItemChecksInOrder)
{
    struct Pripad {
        // Values left out at the end of a row become empty strings, which is how the missing
        // fields are expressed.
        ZadaniPocatku z;
        bool polozkove;
        const char *zprava;
    } pripady[] = {
        {{" "}, false, "Nezadali jste kategorii."},
        {{"150"}, false, "Kategorie číslo 150 neexistuje."},
        {{"100"}, false, "Zadali jste skupinu zvířat - nepřípustné."},
        {{"130"}, false, "Kategorie 130 se sleduje položkově."},
        {{"110"}, true, "Kategorie 110 se sleduje hromadně."},
        {{"110"}, false, "Nezadali jste stáj."},
        {{"110", "2"}, false, "Stáj číslo 2 neexistuje."},
        {{"110", "1"}, false, "Nezadali jste kusy."},
        {{"120", "1", "3", "10"}, false, "U kategorie 120 nelze zadávat kilogramy."},
        {{"110", "1", "3"}, false, "U kategorie 110 musíte zadat též kilogramy."},
        {{"110", "1", "3", "10"}, false, "Nezadali jste Kč celkem."},
        {{"130", "1", "1", "", ""}, true, "Nezadali jste Kč."},
        {{"130", "1", "1", "", "5", "1"}, true, "Kategorie 130 se nesleduje v HIMu, proto nelze zadávat účetní oprávky."},
        {{"130", "1", "1", "", "5", "", "1"}, true, "Kategorie 130 se nesleduje v HIMu, proto nelze zadávat daňové oprávky."},
        {{"130", "1", "1", "", "5", "", "", "3"}, true, "Kategorie 130 se nesleduje v HIMu, proto nelze zadávat počátek odepisování."},
        {{"140", "1", "1", "", "5"}, true, "Kategorie 140 se sleduje v HIMu, proto musíte zadat účetní oprávky."},
        {{"140", "1", "1", "", "5", "0"}, true, "Kategorie 140 se sleduje v HIMu, proto musíte zadat daňové oprávky."},
        {{"140", "1", "1", "", "5", "0", "0"}, true, "Kategorie 140 se sleduje v HIMu, proto musíte zadat počátek odepisování."},
        {{"140", "1", "1", "", "5", "0", "0", "13"}, true, "Měsíc musí být v intervalu 1 až 12."},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zprava);
        const ChybaPole e = p.polozkove ? zkontroluj_polozkove(p.z, c) : zkontroluj_hromadne(p.z, c);
        EXPECT_EQ(e.zprava, QString::fromUtf8(p.zprava));
    }
}

TEST_F(Pocatky, InventoryNumbersWithTheCode)
{
    // The running number goes in front of the code, so three pieces with code 025 give 1025, 2025
    // and 3025. The code stays text, as its leading zero would be lost in a number.
    QStringList cisla = inventarni_cisla(QStringLiteral("3"), QStringLiteral("025"));
    EXPECT_EQ(cisla, (QStringList{"1025", "2025", "3025"}));
    cisla[0] = QStringLiteral("7025");
    // Counting goes on from the number at the given index: 7025 without its code is 7, so the rows
    // after it become 8025 and 9025.
    EXPECT_EQ(dopln_radu(cisla, 0, QStringLiteral("025")), (QStringList{"7025", "8025", "9025"}));
    // Whatever stood below the starting row is overwritten, even text that is not a number. With
    // no code the whole of 41 is counted up.
    EXPECT_EQ(dopln_radu(QStringList{"41", "x", "y"}, 0, QString()), (QStringList{"41", "42", "43"}));
    EXPECT_EQ(inventarni_cisla(QStringLiteral("0"), QString()), QStringList());
}

TEST_F(Pocatky, AccountingPlanFromTheStartMonth)
{
    // 20 percent of 10000 is 2000 a year, or 166.67 a month, rounded to 167. December takes the
    // remainder, 2000 - 11 * 167 = 163, so the year adds up exactly.
    const auto leden = plan_odpisu_pocatku(10000, 0, 20, 1);
    for (int m = 1; m <= 11; ++m)
        EXPECT_EQ(leden[size_t(m)], 167) << m;
    EXPECT_EQ(leden[12], 163);
    // A start in July leaves six months and half the yearly sum: five times 167 is 835, and
    // December gets 1000 - 835 = 165.
    const auto cervenec = plan_odpisu_pocatku(10000, 0, 20, 7);
    for (int m = 1; m <= 6; ++m)
        EXPECT_EQ(cervenec[size_t(m)], 0) << m;
    for (int m = 7; m <= 11; ++m)
        EXPECT_EQ(cervenec[size_t(m)], 167) << m;
    EXPECT_EQ(cervenec[12], 165);
    EXPECT_EQ(rocni_danovy_odpis(10000, 0, 1, 0, 1), 3334);
    EXPECT_EQ(rocni_danovy_odpis(10000, 0, 6, 0, 1), 0);
    // With 9000 of 10000 already written off only 1000 remains, and the result stops there instead
    // of reaching 3334.
    EXPECT_EQ(rocni_danovy_odpis(10000, 9000, 1, 0, 1), 1000);
    // The 15 in the fourth place acts as a percentage, 15 percent of 10000, although the last
    // argument is 0.
    EXPECT_EQ(rocni_danovy_odpis(10000, 0, 1, 15, 0), 1500);
}

TEST_F(Pocatky, ItemRowsWithAssetTracking)
{
    ZadaniPocatku z{QStringLiteral("140"), QStringLiteral("1"), QStringLiteral("2"), {}, QStringLiteral("10000"),
                    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), {"1025", "2025"}};
    ASSERT_TRUE(zapis_polozkovy(zvirata, z, c, razitko, okamzik));
    const auto r = zvirata.select(QStringLiteral("SELECT * FROM Zvi_pol ORDER BY Pocitadlo"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].value(QStringLiteral("Inv_cislo")).toDouble(), 2025);
    // The amount entered belongs to one piece: with two pieces each row holds the full 10000, and
    // the depreciation below is worked out from that.
    EXPECT_EQ(r[0].value(QStringLiteral("kcs_0")).toDouble(), 10000);
    EXPECT_TRUE(r[0].value(QStringLiteral("kg_0")).isNull());
    EXPECT_EQ(r[0].value(QStringLiteral("odpis_1")).toDouble(), 167);
    EXPECT_EQ(r[0].value(QStringLiteral("odpis_12")).toDouble(), 163);
    EXPECT_EQ(r[0].value(QStringLiteral("Rocni_danovy_odpis")).toDouble(), 3334);
    EXPECT_EQ(r[0].value(QStringLiteral("Skp")).toString(), QStringLiteral("01.21"));
    EXPECT_EQ(r[0].value(QStringLiteral("Odpisova_skupina")).toInt(), 4);
    // Rows saved in one call take separate stamps, so the second one ends in 002 at the same
    // moment.
    EXPECT_EQ(r[1].value(QStringLiteral("Datum_Zapisu_zar")).toString(), QStringLiteral("240102083000002"));
}

TEST_F(Pocatky, ItemSaveRefusesAShortOrMalformedNumberListWritingNothing)
{
    ZadaniPocatku z{QStringLiteral("130"), QStringLiteral("1"), QStringLiteral("3"), {}, QStringLiteral("500"),
                    {}, {}, {}, {"1", "2"}};
    // Three pieces need three usable numbers. The lists fail in turn for being one short, for
    // holding text and for a number of 13 digits.
    for (const QStringList &cisla : {QStringList{"1", "2"}, QStringList{"1", "x", "3"}, QStringList{"1", "2", "1234567890123"}}) {
        SCOPED_TRACE(cisla.join(QLatin1Char('|')).toStdString());
        z.cisla = cisla;
        const io::Status s = zapis_polozkovy(zvirata, z, c, razitko, okamzik);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.error(), QStringLiteral("Inventární čísla neodpovídají počtu kusů."));
    }
    // The second list has a good first number, so a count of zero shows that the whole list is
    // checked before a row is written.
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Zvi_pol")), 0);
    z.cisla = QStringList{"5", "6", "7"};
    ASSERT_TRUE(zapis_polozkovy(zvirata, z, c, razitko, okamzik));
    const auto r = zvirata.select(QStringLiteral("SELECT * FROM Zvi_pol ORDER BY Pocitadlo"));
    ASSERT_EQ(r.size(), 3u);
    // Without asset tracking the amount goes to koruny_0, while kcs_0 and the monthly plan stay
    // null. Category 140 fills kcs_0 instead.
    EXPECT_EQ(r[2].value(QStringLiteral("koruny_0")).toDouble(), 500);
    EXPECT_TRUE(r[2].value(QStringLiteral("kcs_0")).isNull());
    EXPECT_TRUE(r[2].value(QStringLiteral("odpis_1")).isNull());
}

} // namespace
