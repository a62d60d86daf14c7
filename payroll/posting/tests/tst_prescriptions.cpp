/*
 * Checks the posting prescriptions without their window. One input is validated, stored and read
 * back to see how blanks and long values are normalised; a table of cases then probes the limits
 * of single grid cells and the display of account parts.
 */
#include "payroll/posting/prescriptions.h"

#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::predpisy;

TEST(PredpisyZuctovani, KontrolaAUlozeni)
{
    pt::Firma26 firma;
    VetaRidiciMzdy veta;
    ASSERT_TRUE(veta.nacti(souborRidiciMzdy(firma.mzdy())).ok());
    Vstup v = nacti(veta, firma.mzdy());
    // Even indexes get 300 + i, so 0 holds 300 and 14 holds 314; the odd ones stay blank, which
    // the check accepts.
    for (int i = 0; i < 16; ++i)
        v.ucty[i] = i % 2 ? QString() : QString::number(300 + i);
    v.sachta = QStringLiteral("DEF");
    v.srazkovaOddelene = true;
    // Flipped from the loaded value, so a setting that was never saved shows up in the read-back.
    v.naklPodleSt = !v.naklPodleSt;
    v.pilir = {QStringLiteral("331"), QString(), QStringLiteral("336"), QStringLiteral("x")};

    Vstup bezSu = v;
    bezSu.ucty[14].clear();
    EXPECT_EQ(kontrola(bezSu).zprava, QStringLiteral("Nejsou zadané všechny syntetické účty - doplňte."));
    Vstup bezSachty = v;
    // Blanks alone count as missing.
    bezSachty.sachta = QStringLiteral("  ");
    EXPECT_EQ(kontrola(bezSachty).pole, QStringLiteral("scSachta"));
    ASSERT_TRUE(kontrola(v).zprava.isEmpty());

    const auto r = uloz(firma.mzdy(), veta, v);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    // A blank AU is stored as 0, the drive as its first letter; the pillar as typed.
    const Vstup zpet = nacti(*r, firma.mzdy());
    EXPECT_EQ(zpet.ucty[0], QStringLiteral("300"));
    EXPECT_EQ(zpet.ucty[1], QStringLiteral("0"));
    EXPECT_EQ(zpet.sachta, QStringLiteral("D"));
    EXPECT_TRUE(zpet.srazkovaOddelene);
    EXPECT_EQ(zpet.naklPodleSt, v.naklPodleSt);
    EXPECT_EQ(zpet.pilir, v.pilir);
}

TEST(PredpisyZuctovani, SirkyBunek)
{
    struct Pripad {
        const char *pole;
        int hodnota;
        bool ciste, povoleno;
    };
    // Pairs sit on both sides of a limit: U1z takes 999 but not 1000, U3 takes 99 but not 100.
    // With ciste set, -1 passes for U2 and U3 but not for U4.
    const Pripad pripady[] = {{"U1z", 999, false, true}, {"U1z", 1000, false, false}, {"U2z", -1, false, false},
                              {"U2", -1, true, true},    {"U3", -1, true, true},      {"U3", 99, true, true},
                              {"U3", 100, true, false},  {"U4", 999, true, true},     {"U4", -1, true, false},
                              {"U7", 120, true, false}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(p.pole) + " " + std::to_string(p.hodnota));
        EXPECT_EQ(kontrola_bunky(QString::fromLatin1(p.pole), p.hodnota, p.ciste).isEmpty(), p.povoleno);
    }
    // Zero shows as one dot per place; other numbers are padded with zeros to the width.
    EXPECT_EQ(cast_uctu(0, 3), QStringLiteral("..."));
    EXPECT_EQ(cast_uctu(0, 2), QStringLiteral(".."));
    EXPECT_EQ(cast_uctu(7, 3), QStringLiteral("007"));
}
