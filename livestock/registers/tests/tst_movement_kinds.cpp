/*
 * Tests the movement kinds: the check of a typed number and name, the texts and colours derived
 * from the number, and the saving and deleting of a row. The checks read the code lists, while the
 * save test works on the table directly through row counters.
 */
#include "livestock/registers/movement_kinds.h"

#include "registersfixture.h"

using namespace livestock;

namespace {

class DruhyPohybu : public zvr::Registry {};

// Covers the edges around the gap: 47 and 51 pass, 48 to 50 do not, nor do 0, 98 and 99. The name
// is filled in, so only the number can cause the error.
TEST_F(DruhyPohybu, NumbersOutsideTheTwoIntervalsAreRefused)
{
    const QString interval = QStringLiteral("Číslo pohybu může být zadáváno pouze pro interval \"1-47\" nebo \"51-97\".");
    for (const char *cislo : {"0", "48", "50", "98", "99", "49"}) {
        SCOPED_TRACE(cislo);
        const ChybaPole e = zkontroluj_pohyb({QString::fromLatin1(cislo), QStringLiteral("-1"), QStringLiteral("x")}, c);
        EXPECT_EQ(e.zprava, interval);
        EXPECT_EQ(e.pole, 0);
    }
    EXPECT_FALSE(zkontroluj_pohyb({QStringLiteral("47"), QStringLiteral("-1"), QStringLiteral("x")}, c));
    EXPECT_FALSE(zkontroluj_pohyb({QStringLiteral("51"), QStringLiteral("-1"), QStringLiteral("x")}, c));
}

// The lookup is numeric, so 05 finds movement 5, yet the message repeats the number as typed. An
// edited movement may keep its own 5 or take the free 6, but not the 7 of another.
TEST_F(DruhyPohybu, ExistingNumberComparedAsTextAgainstTheStart)
{
    pohyb(5);
    pohyb(7);
    struct Pripad {
        const char *cislo, *puvodni, *zprava;
    } pripady[] = {
        {"05", "-1", "Pohyb číslo 05 již v souboru existuje."},
        {"5", "-1", "Pohyb číslo 5 již v souboru existuje."},
        {"7", "5", "Pohyb číslo 7 již v souboru existuje."},
        {"5", "5", ""},
        {"6", "5", ""},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.cislo);
        EXPECT_EQ(zkontroluj_pohyb({QString::fromLatin1(p.cislo), QString::fromLatin1(p.puvodni), QStringLiteral("x")}, c).zprava,
                  QString::fromUtf8(p.zprava));
    }
}

// Blanks count as empty. In the first case both fields are empty and only the number is reported,
// since it is checked first.
TEST_F(DruhyPohybu, EmptyFieldsInOrder)
{
    EXPECT_EQ(zkontroluj_pohyb({QStringLiteral("  "), QStringLiteral("-1"), QString()}, c).zprava,
              QStringLiteral("Nezadali jste číslo pohybu."));
    const ChybaPole e = zkontroluj_pohyb({QStringLiteral("3"), QStringLiteral("-1"), QStringLiteral("  ")}, c);
    EXPECT_EQ(e.zprava, QStringLiteral("Nezadali jste pohyb slovy."));
    EXPECT_EQ(e.pole, 1);
}

// Numbers 48 and 99 cannot be typed in the dialog, but they still have colours of their own, as 49
// has a text; 50 has none.
TEST_F(DruhyPohybu, TextsAndColoursByNumber)
{
    EXPECT_EQ(typ_slovy(1), QStringLiteral("Přírůstky nebo příjmy"));
    EXPECT_EQ(typ_slovy(49), QStringLiteral("Převod plus (včetně přesunu) z jiné kategorie"));
    EXPECT_EQ(typ_slovy(50), QString());
    EXPECT_EQ(typ_slovy(97), QStringLiteral("Úbytky nebo výdej"));
    EXPECT_EQ(predsazovat_cenu_slovy(3), QStringLiteral("cenu přírustku"));
    EXPECT_EQ(predsazovat_cenu_slovy(4), QString());
    EXPECT_EQ(barva_pohybu(51), BarvaPohybu::Cervena);
    EXPECT_EQ(barva_pohybu(48), BarvaPohybu::Zelena);
    EXPECT_EQ(barva_pohybu(99), BarvaPohybu::Namornicka);
    EXPECT_EQ(barva_pohybu(47), BarvaPohybu::Zakladni);
}

// The counter decides the write: 0 inserts movement 12, and the counter read back renumbers that
// same row to 13.
TEST_F(DruhyPohybu, SaveInsertsThenUpdatesTheSameRow)
{
    ZadaniPohybu z{QStringLiteral("12"), QStringLiteral("-1"), QStringLiteral("nákup"), QStringLiteral("3")};
    z.kila = false;
    z.predsazovat = 2;
    ASSERT_TRUE(uloz_pohyb(zvirata, 0, z));
    auto radky = pohyby().select(zvirata, QStringLiteral("SELECT * FROM Pohyby WHERE Cislo = 12"));
    ASSERT_EQ(radky.size(), 1u);
    // The test never sets the pieces flag, so this shows that it is on by default.
    EXPECT_TRUE(radky[0].Kusy_zadavat);
    EXPECT_FALSE(radky[0].Kilogramy_zadavat);
    EXPECT_EQ(radky[0].predsazovat_cenu, 2);
    EXPECT_EQ(radky[0].Cislo_UE, 3);
    z.cislo = QStringLiteral("13");
    ASSERT_TRUE(uloz_pohyb(zvirata, radky[0].Pocitadlo, z));
    // Still five, the four rows of a fresh table and this one, so the second save added nothing.
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Pohyby")), 5);
    ASSERT_TRUE(smaz_pohyb(zvirata, radky[0].Pocitadlo));
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Pohyby")), 4);
}

} // namespace
