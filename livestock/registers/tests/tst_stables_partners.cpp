/*
 * Checks the rules for stables and trading partners: which entries are refused, with what message
 * and on which field, and how the partner list is filtered and kept in place after a deletion.
 * Stables are tested through the check alone, while partners are also saved to and read from the
 * fixture's database. Saving a partner returns its row key, which later calls pass back to change
 * that row.
 */
#include "livestock/registers/stables_partners.h"

#include "registersfixture.h"

using namespace livestock;

namespace {

class StajePartneri : public zvr::Registry {};

TEST_F(StajePartneri, StableChecksInOrder)
{
    staj(3);
    struct Pripad {
        // The second value is the number the stable had before editing, with -1 for a new one.
        // That is why 3 is a duplicate in the second row but accepted in the third, where the
        // stable keeps its own number.
        ZadaniStaje z;
        const char *zprava;
        int pole;
    } pripady[] = {
        {{" ", "-1", "a", "1"}, "Nezadali jste číslo stáje.", 0},
        {{"3", "-1", "a", "1"}, "Stáj číslo 3 již existuje.", 0},
        {{"3", "3", "a", "1"}, "", -1},
        {{"4", "-1", " ", "1"}, "Nezadali jste stáj slovy.", 1},
        {{"4", "-1", "a", ""}, "Nezadali jste číslo stáje pro ústřední evidenci.", 2},
        {{"4", "-1", "a", "1234567890"}, "", -1},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zprava);
        const ChybaPole e = zkontroluj_staj(p.z, c);
        EXPECT_EQ(e.zprava, QString::fromUtf8(p.zprava));
        // Fields count from 0 in the order of entry, and -1 goes with an empty message when
        // nothing is wrong.
        EXPECT_EQ(e.pole, p.pole);
    }
}

TEST_F(StajePartneri, PartnerNamesFilteredInAnyCaseWithApostrophes)
{
    // Numbers are saved out of order on purpose, so a list returned in the order of insertion
    // would fail below.
    ASSERT_TRUE(uloz_partnera(zvirata, 0, 3, QStringLiteral("Krmiva s.r.o.")));
    ASSERT_TRUE(uloz_partnera(zvirata, 0, 1, QStringLiteral("O'Brien farm")));
    ASSERT_TRUE(uloz_partnera(zvirata, 0, 2, QStringLiteral("Jatka Okrouhlice")));
    ASSERT_TRUE(uloz_partnera(zvirata, 0, 4, QStringLiteral("100% les")));
    auto nazvy = [&](const QString &filtr) {
        QStringList n;
        for (const DodavatelOdberatel &d : nacti_partnery(zvirata, filtr))
            n << d.Nazev;
        return n;
    };
    // The filter matches inside a name and ignores case: kr is found in Okrouhlice as well as at
    // the start of Krmiva.
    EXPECT_EQ(nazvy(QStringLiteral("kr")), (QStringList{QStringLiteral("Jatka Okrouhlice"), QStringLiteral("Krmiva s.r.o.")}));
    EXPECT_EQ(nazvy(QStringLiteral("'b")), QStringList{QStringLiteral("O'Brien farm")});
    // The percent sign is matched as a plain character. As an SQL wildcard it would return all
    // four partners.
    EXPECT_EQ(nazvy(QStringLiteral("%")), QStringList{QStringLiteral("100% les")});
    EXPECT_EQ(nazvy(QString()).size(), 4);
}

TEST_F(StajePartneri, PartnerNumberHeldByAnotherIsRefused)
{
    const auto prvni = uloz_partnera(zvirata, 0, 7, QStringLiteral("A"));
    ASSERT_TRUE(prvni);
    const auto druhy = uloz_partnera(zvirata, 0, 8, QStringLiteral("B"));
    ASSERT_TRUE(druhy);
    const auto znovu = uloz_partnera(zvirata, 0, 7, QStringLiteral("C"));
    ASSERT_FALSE(znovu);
    EXPECT_EQ(znovu.error(), QStringLiteral("Číslo odběratele-dodavatele 7 již existuje."));
    // Changing B to 7 collides with A, yet saving B under its own 8 succeeds, so the duplicate
    // check must leave out the row being saved.
    EXPECT_FALSE(uloz_partnera(zvirata, druhy.value(), 7, QStringLiteral("B")));
    ASSERT_TRUE(uloz_partnera(zvirata, druhy.value(), 8, QStringLiteral("B2")));
    EXPECT_EQ(nacti_partnery(zvirata, QStringLiteral("b2")).size(), 1u);
    EXPECT_EQ(zkontroluj_partnera(QString(), QStringLiteral("x")).zprava,
              QStringLiteral("Je nutné vyplnit číslo odběratele_dodavatele"));
    EXPECT_EQ(zkontroluj_partnera(QStringLiteral("1"), QString()).zprava,
              QStringLiteral("Název odběratele-dodavetele je nutné vyplnit"));
}

TEST_F(StajePartneri, AfterDeletingTheListStandsOnThePreviousOrTheNewFirst)
{
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(uloz_partnera(zvirata, 0, i, QStringLiteral("P%1").arg(i)));
    auto radky = nacti_partnery(zvirata, {});
    // The row to stand on is worked out from the list as it was before the deletion. Index 0 has
    // no predecessor and takes the next row, while index 2 takes the one before it.
    EXPECT_EQ(radek_po_smazani(radky, 0), radky[1].Pocitadlo);
    EXPECT_EQ(radek_po_smazani(radky, 2), radky[1].Pocitadlo);
    ASSERT_TRUE(smaz_partnera(zvirata, radky[0].Pocitadlo));
    EXPECT_EQ(nacti_partnery(zvirata, {}).front().Nazev, QStringLiteral("P2"));
}

} // namespace
