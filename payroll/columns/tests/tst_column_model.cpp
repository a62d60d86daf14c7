/*
 * Exercises the column structure without renumbering: the rules its bounds must meet, the rows
 * written from it, the calculation variants, the prefill codes and the module texts. Bounds travel
 * as a Meze value taken from vychoziMeze and changed by position through mez. The first test
 * stores such a value in the payroll folder of a Firma26 and reads it back from the database and
 * the control file; the others call functions on plain values and need no folder.
 */
#include "payroll/columns/column_model.h"

#include "framework/testing/fixture.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::sloupce;

namespace {

QString vypis(db::Database &mzdy)
{
    QString out;
    // The text goes in last because chained arg calls replace the lowest marker left, so a percent
    // sign with a digit inside it is not taken for a marker.
    for (const RadekRidici &r : cti_ridici(mzdy))
        out += QStringLiteral("%1;%2;%3\n").arg(r.Modul).arg(r.Sloupec).arg(r.text);
    return out;
}

TEST(ColumnModel, DefaultStructurePassesAndWritesTheGoldenRows)
{
    pt::Firma26 firma;
    const Meze m = vychoziMeze();
    EXPECT_TRUE(uplna_kontrola(m).isEmpty());
    const io::Result<VetaRidiciMzdy> v = uloz_strukturu(firma.mzdy(), VetaRidiciMzdy::vychozi(QStringLiteral("C")), m);
    ASSERT_TRUE(v) << v.error().toStdString();
    db::Database mzdy(firma.mzdy());
    const QString golden = QString::fromUtf8(
        zt::readFile(zt::sourcePath(QStringLiteral("payroll/columns/tests/golden/vychozi_ridici.txt"))));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(vypis(mzdy).toStdString(), golden.toStdString());
    // A fresh record read from disk proves that the bounds were saved, not merely returned in v.
    VetaRidiciMzdy naDisku;
    ASSERT_TRUE(naDisku.nacti(souborRidiciMzdy(firma.mzdy())));
    EXPECT_EQ(meze(naDisku), m);
}

TEST(ColumnModel, FullCheckFindsEachProblemInOrder)
{
    // Takes the default bounds and overwrites the given positions, counted from 1; {6, 0} empties
    // module 4, whose only bound is the sixth.
    auto s = [](std::initializer_list<std::pair<int, int>> zmeny) {
        Meze m = vychoziMeze();
        for (auto [pozice, hodnota] : zmeny)
            mez(m, pozice) = hodnota;
        return m;
    };
    struct Pripad {
        const char *nazev;
        Meze meze;
        QStringList ocekavane;
    };
    // Interval and required-module messages come before those on continuity. In the last case
    // module 10 runs from 14 to 13: the interval is wrong, 14 does not follow module 9 at 12, and
    // module 11 at 15 does not follow 13.
    const Pripad pripady[] = {
        {"module 3 from 0 with module 2 at 3", s({{4, 0}, {5, 5}}),
         {QStringLiteral("Modul 3 má chybný interval."), QStringLiteral("Nenavazuje modul 3.")}},
        {"module 4 left out, module 5 from 6",
         s({{6, 0}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15},
            {17, 16}, {18, 17}}),
         {}},
        {"module 4 left out, module 5 still from 7", s({{6, 0}}), {QStringLiteral("Nenavazuje modul 5.")}},
        {"module 1 from column 3",
         s({{1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}, {8, 10}, {9, 11}, {10, 12}, {11, 13}, {12, 14},
            {13, 15}, {14, 16}, {15, 17}, {16, 18}, {17, 19}, {18, 20}}),
         {}},
        {"bound 100", s({{18, 100}}), {chybaRozsahu, QStringLiteral("Nenavazuje modul 14.")}},
        {"missing required modules", s({{1, 0}, {2, 0}, {9, 0}}),
         {QStringLiteral("Modul 1 musí být zadaný povinně."), QStringLiteral("Modul 6 musí být zadaný povinně."),
          QStringLiteral("Nenavazuje modul 2."), QStringLiteral("Nenavazuje modul 6."),
          QStringLiteral("Nenavazuje modul 7.")}},
        {"range to below from", s({{13, 14}, {14, 13}}),
         {QStringLiteral("Modul 10 má chybný interval."), QStringLiteral("Nenavazuje modul 10."),
          QStringLiteral("Nenavazuje modul 11.")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(uplna_kontrola(p.meze), p.ocekavane);
    }
}

TEST(ColumnModel, VariantsRoundHalfEvenToHundredths)
{
    struct Pripad {
        int varianta;
        double x1, x2, x3, x4, vysledek;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit, 0.12
    // and 0.38. Variant 11 gives 10 / 4 * 100 + 3 = 253, but a zero divisor gives 0 without adding
    // the 3. Numbers 0 and 13 also give 0.
    const Pripad pripady[] = {
        {1, 0.125, 0, 0, 0, 0.12},    {1, 0.375, 0, 0, 0, 0.38}, {4, 1, 2, 3, 7.5, 7.5},
        {5, 8, 150, 0, 0, 1200},      {6, 8, 150, 0, 0, 12},     {7, 8, 150, 25, 0, 300},
        {8, 2, 3, 4, 5, 26},          {9, 10, 100, 25, 0, 1250}, {10, 2, 3, 4, 0, 24},
        {11, 10, 4, 100, 3, 253},     {11, 10, 0, 100, 3, 0},    {12, 100, 200, 50, 0, 100},
        {0, 1, 2, 3, 4, 0},           {13, 1, 2, 3, 4, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.varianta);
        EXPECT_DOUBLE_EQ(vypocet(p.varianta, p.x1, p.x2, p.x3, p.x4), p.vysledek);
    }
    EXPECT_EQ(popisVarianty(9), QStringLiteral("1 x 2 x ( 3 + 100 ) / 100"));
    EXPECT_EQ(textVarianty(9), QStringLiteral("1 x 2 x (3 + 100) / 100"));
    EXPECT_EQ(popisVarianty(0), QStringLiteral("???"));
}

TEST(ColumnModel, PrefillCheckNamesTheFirstWrongValueOnly)
{
    QString zprava;
    // The result is the position of the first refused value, counted from 1, or 0 when all fit;
    // here it is the 13 in third place.
    EXPECT_EQ(spatnePredrazeni({1, 12, 13, 14}, &zprava), 3);
    EXPECT_EQ(zprava, QStringLiteral("Údaj \"předřadit\" u \"třetí hodnoty\" neodpovídá."));
    EXPECT_EQ(spatnePredrazeni({0, 7, 12, 0}), 0);
    EXPECT_EQ(legendaPredrazeni(12), QStringLiteral("průměr ze základního (koeficient 174)"));
}

TEST(ColumnModel, ModSlMarkersAndDerivedModules)
{
    EXPECT_EQ(modSl(12, 3, 9), 1203);
    EXPECT_EQ(modSl(61, 0, 9), 6100);
    // Module 104 has no column of its own: its code is 500 plus the third argument, here 509.
    EXPECT_EQ(modSl(104, 0, 9), 509);
    EXPECT_TRUE(penzijniFond(QStringLiteral("Penzijní *pf* Allianz")));
    EXPECT_FALSE(penzijniFond(QStringLiteral("PF bez hvězd")));
    EXPECT_TRUE(zapornaHodnota(QStringLiteral("oprava ---")));
    EXPECT_TRUE(proSporitelnu(QStringLiteral("*DIS* spoření")));
    EXPECT_EQ(odvozenyModul(89), QStringLiteral("indikace pracovníka"));
    EXPECT_EQ(odvozenyModul(56), QString());
    EXPECT_EQ(nazev_modulu(5), QStringLiteral("jiné dávky a náhrady"));
    EXPECT_EQ(nazev_modulu(15), QStringLiteral("neznámý modul"));
}

} // namespace
