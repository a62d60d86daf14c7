/*
 * Checks the manual correction from the single cell to the saved statement. The plain tests cover
 * which values a line opens and how typed text becomes a number; the database test then runs a
 * rounded statement through ulozOpravu and compares the values, the totals and the stored lines.
 */
#include "ledger/legacy_statements/correction.h"

#include "legacy_fixture.h"

using namespace ledger::legacy;
using legacy_test::Firma;

namespace {
constexpr Tabulka H = Tabulka::Hospodarska, P = Tabulka::Prispevkova;
}

TEST(Oprava, CellsALineOpens)
{
    Hodnoty h;
    for (int s = 1; s <= 3; ++s) {
        h.r(60, s) = s;
        h.r(61, s) = 10 + s;
        h.r(70, s) = 20 + s;
    }
    h.v(5, 1) = 31;
    h.v(5, 2) = 32;
    h.p(3, 1) = 41;
    h.p(3, 2) = 42;
    struct Pripad {
        Tabulka druh;
        const char *kod;
        int radek;
        std::vector<double> hodnoty;
    } pripady[] = {
        {H, "R 2", 60, {1, 2, 3}}, {H, "R 2", 61, {11, 13}}, {H, "R 3", 70, {21, 23}}, {P, "R 2", 60, {1, 2}},
        {H, "V 1", 5, {31, 32}},   {P, "V 1", 5, {31, 32}},  {P, "P 1", 3, {41, 42}},  {P, "R 5", 203, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(p.kod) + " " + std::to_string(p.radek));
        EXPECT_EQ(hodnotyOpravy(h, p.druh, druhRadku(QString::fromLatin1(p.kod)), p.radek), p.hodnoty);
        std::vector<double> nove;
        for (double x : p.hodnoty)
            nove.push_back(x + 100);
        // Each case writes to its own copy, so one correction cannot influence the next case.
        Hodnoty k = h;
        zapisOpravu(k, p.druh, druhRadku(QString::fromLatin1(p.kod)), p.radek, nove);
        EXPECT_EQ(hodnotyOpravy(k, p.druh, druhRadku(QString::fromLatin1(p.kod)), p.radek), nove);
    }
}

TEST(Oprava, NumbersAndDecimals)
{
    // A blank text is a valid zero, which lets a user clear a field.
    EXPECT_EQ(cisloOpravy(QStringLiteral("  ")).value(), 0);
    EXPECT_EQ(cisloOpravy(QStringLiteral("-12,5")).value(), -12.5);
    for (const char *t : {"-", ",", "1,2,3"}) {
        const io::Result<double> x = cisloOpravy(QString::fromLatin1(t));
        EXPECT_FALSE(x.ok()) << t;
        EXPECT_EQ(x.error(), QStringLiteral("'%1' není platné číslo.").arg(QString::fromLatin1(t)));
    }
    EXPECT_EQ(desetinOpravy(Zaokrouhleni::Koruny), 0);
    EXPECT_EQ(desetinOpravy(Zaokrouhleni::Tisice1), 1);
    EXPECT_EQ(desetinOpravy(Zaokrouhleni::Ne), 2);
    // Written with a decimal comma, the form cisloOpravy reads back.
    EXPECT_EQ(textOpravy(-1234.5), QStringLiteral("-1234,5"));
}

using Opravy = Firma;

TEST_F(Opravy, SavedCorrectionResumsAndRewritesTheLines)
{
    tabulka(H, {{"ROZVAHA", 1, ""}, {"ROZVAHA", 3, ""}, {"ROZVAHA", 4, ""}, {"ROZVAHA", 5, "011"}, {"ROZVAHA", 6, "012"},
                {"ROZVAHA", 66, ""}, {"VÝSLEDOVKA", 1, "604"}});
    db::Database u(firma.ucet());
    SestavenyVykaz v;
    v.druh = H;
    v.radky = nactiRadky(u, H);
    v.zahlavi = {2024, QStringLiteral("12"), QStringLiteral("1"), Zaokrouhleni::Tisice};
    // In thousands 2400 and 3400 round to 2 and 3, a sum of 5, while the total 5800 rounds to 6.
    v.hodnoty.r(5, 1) = 2400;
    v.hodnoty.r(6, 1) = 3400;
    v.hodnoty.r(66, 1) = 5800;
    upravHodnoty(v.hodnoty, H, Zaokrouhleni::Tisice);
    ASSERT_EQ(v.hodnoty.r(5, 1), 2);
    ASSERT_EQ(v.hodnoty.r(6, 1), 4); // adjusted so that 2 + 4 is the rounded 6
    // The work table whose name v.tabulka carries; the saved correction is expected to rewrite its
    // rows.
    const auto prace = zaloz_databazi_pro_vykaz(u, H);
    v.tabulka = prace->name();
    v.vystup = sestavRadky(v.radky, H, v.hodnoty, v.zahlavi);
    zapisRadky(u, v.tabulka, v.vystup);
    EXPECT_FALSE(v.uhrny().nerovnost);

    // A text that is no number changes nothing.
    EXPECT_EQ(ulozOpravu(u, v, QStringLiteral("R 1"), 5, {QStringLiteral("-"), QStringLiteral("0"), QStringLiteral("0")}).error(),
              QStringLiteral("'-' není platné číslo."));
    EXPECT_EQ(v.hodnoty.r(5, 1), 2);

    ASSERT_TRUE(ulozOpravu(u, v, QStringLiteral("R 1"), 5, {QStringLiteral("7"), QString(), QString()}).ok());
    EXPECT_EQ(v.hodnoty.r(5, 1), 7);
    EXPECT_EQ(v.hodnoty.r(6, 1), 4); // the other line keeps its adjusted rounding
    EXPECT_EQ(v.hodnoty.r(4, 1), 11);
    EXPECT_EQ(v.hodnoty.r(1, 1), 11);
    EXPECT_TRUE(v.uhrny().nerovnost);
    EXPECT_EQ(v.uhrny().aktiva, QStringLiteral("           11 tis.Kč"));
    const std::vector<RadekVystupu> zapsane = nactiRadkyVystupu(u, v.tabulka);
    // The stored lines must equal those in memory, so both were renewed by the correction.
    EXPECT_EQ(zapsane, v.vystup);
    bool nalezeno = false;
    for (const RadekVystupu &r : zapsane)
        if (r.radek == 4 && r.Text.contains(QStringLiteral("|004 |")))
            nalezeno = r.Text.contains(QStringLiteral("|           11 |"));
    EXPECT_TRUE(nalezeno);
}
