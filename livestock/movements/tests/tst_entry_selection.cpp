/*
 * Checks the rules behind the choices on the entry screen without opening any window: which lines
 * a group offers, which movements a category allows, which panel belongs to a movement, and which
 * averages and prices are preset. Categories and movement kinds travel as text records, made by
 * kat or by the zaznam functions, and go straight into the tested functions. The offered lines are
 * texts too, and the stable number is read back from them, so their layout is part of what is
 * checked.
 */
#include "livestock/movements/animal_lists.h"
#include "livestock/movements/entry_selection.h"
#include "livestock/movements/tests/entryfixture.h"

using namespace livestock;

namespace {

class Vyber : public zve::Zadavani {};

// Stands in for measuring text in a font: 6 units a character, so the padding comes out the same
// on any machine.
int sirka(const QString &t)
{
    return int(t.size()) * 6;
}

TEST_F(Vyber, StablesOfACategoryGiveTheCategoryLinesAndTheTargetStables)
{
    struct Pripad {
        const char *staje;
        std::vector<int> cekane;
        bool chybna;
    };
    // A reversed range such as 05-03 gives no stable but is not an error. The three-digit 123 sets
    // the error flag and is skipped, while 01 and 04 around it are still read.
    const std::vector<Pripad> pripady{
        {"01-03,05", {1, 2, 3, 5}, false},
        {"05-03", {}, false},
        {"07", {7}, false},
        {"", {}, false},
        {"01,123,04", {1, 4}, true},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.staje);
        Kategorie k;
        k.povolene_staje = QString::fromLatin1(p.staje);
        bool chybna = false;
        EXPECT_EQ(seznam_staji(zaznamKategorie(k), &chybna), p.cekane);
        EXPECT_EQ(chybna, p.chybna);
    }

    staj(2, QStringLiteral("Kravín"));
    zve::NovaKategorie n;
    n.staje = QStringLiteral("01-03,05");
    const QString radek = kat(n);
    // n keeps its list of stables, so 100 and 210 would add lines of their own if the choice by
    // group did not drop them.
    n.cislo = 100; // the group itself gives no line
    kat(n);
    n.cislo = 210; // another group
    kat(n);
    const QStringList radky = radky_kategorii_a_staji(c, QStringLiteral("100 - skupina"), sirka);
    ASSERT_EQ(radky.size(), 4);
    for (const QString &r : radky) {
        EXPECT_TRUE(r.startsWith(QStringLiteral("110 - kategorie 110   ..."))) << r.toStdString();
        // Dots fill the name part up to at least 220 units, which is 37 characters at 6 each, so
        // the stables start beyond that width.
        EXPECT_GE(sirka(r.left(r.indexOf(QStringLiteral("   stáj ")))), 220);
    }
    EXPECT_TRUE(radky[1].endsWith(QStringLiteral("   stáj 02 - ") + QStringLiteral("Kravín").leftJustified(30)));
    // The fourth line belongs to stable 05, as the range 01-03 gave the first three. A line
    // without a stable part gives no value instead of zero.
    EXPECT_EQ(Vybrana_staj(radky[3]), 5);
    EXPECT_EQ(Vybrana_staj(QStringLiteral("110 - bez stáje")), std::nullopt);

    // Stable 2 is where the animals stand, so it is missing from the targets. The others were
    // given no name and are listed as unknown.
    const QStringList cile = cilove_staje(c, radek, 2);
    EXPECT_EQ(cile, (QStringList{QStringLiteral("01 - neznámá stáj"), QStringLiteral("03 - neznámá stáj"),
                                 QStringLiteral("05 - neznámá stáj")}));
}

TEST_F(Vyber, MovementListLeavesOutTheFixedPlusKinds)
{
    for (int p : {1, 51})
        druh(p, true, false);
    zve::NovaKategorie n;
    n.pohyby = QStringLiteral("01 48 49 51 99");
    // 48 and 49 are dropped although the category lists them. 99 stays without a kind created
    // here: its text comes from pohyb_slovy and is not padded to 30 characters.
    EXPECT_EQ(radky_pohybu(c, kat(n)),
              (QStringList{QStringLiteral("01 - ") + QStringLiteral("pohyb 1").leftJustified(30),
                           QStringLiteral("51 - ") + QStringLiteral("pohyb 51").leftJustified(30),
                           QStringLiteral("99 - ") + c.pohyb_slovy(99)}));
}

TEST_F(Vyber, PanelRuleTakesTheFirstMatchingRow)
{
    const int G = 21, H = 22;
    struct Pripad {
        int evidence, pohyb;
        bool kusy, kg;
        std::optional<int> panel;
    };
    // With evidence 1 an ordinary movement gets 12 when neither flag is set and 11 when one is. 98
    // and 99 go to 14 and 13 whatever the flags, so their rows must come before the ordinary ones.
    // 48, and G with evidence 3, have no panel.
    const std::vector<Pripad> pripady{
        {1, 1, false, false, 12}, {1, 1, false, true, 11}, {1, 51, true, false, 11}, {1, 99, false, false, 13},
        {1, 98, true, true, 14},  {1, 21, true, false, 11}, {2, 1, true, false, 21},  {3, 5, true, false, 21},
        {2, 51, true, false, 29}, {3, 51, true, false, 22}, {2, G, true, false, 23},  {2, 98, true, false, 27},
        {3, 98, true, false, 24}, {2, 99, true, false, 28}, {3, 99, true, false, 25}, {3, H, true, false, 26},
        {2, H, true, false, 30},  {3, G, true, false, std::nullopt}, {1, 48, true, false, std::nullopt},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.evidence << " " << p.pohyb);
        Kategorie k;
        k.Jaka_evidence = p.evidence;
        DruhPohybu d;
        d.Cislo = p.pohyb;
        d.Kusy_zadavat = p.kusy;
        d.Kilogramy_zadavat = p.kg;
        EXPECT_EQ(panel_pro_zadani(zaznamPohybu(d), zaznamKategorie(k), G, H), p.panel);
    }
}

TEST_F(Vyber, StartingValuesAverageAndPresetPrice)
{
    Kategorie kus;
    kus.Jaka_cena = 1;
    kus.Cena_prichovku = 1234.5;
    Kategorie kilo;
    kilo.Jaka_cena = 2;
    kilo.Cena_prirustku = 30;
    const QString rk = zaznamKategorie(kus), rkg = zaznamKategorie(kilo);
    DruhPohybu d;
    // Rule 1 presets the average, 2 takes Cena_prichovku, 3 takes Cena_prirustku, and 0 presets
    // nothing.
    auto pravidlo = [&](int p) {
        d.predsazovat_cenu = p;
        return zaznamPohybu(d);
    };

    BeziciStavy stavy;
    // Zero pieces must not lead to a division: the texts show dots and even the average rule
    // leaves the price empty.
    stavy.Nacti_data_do_ListBoxu(110, 1, 0, 0, 0, 0);
    VychoziHodnoty v = Zobrazit_vychozi_hodnoty(stavy, 110, 1, rk);
    TextyVychozich t = texty_vychozich(v, rk);
    EXPECT_EQ(t.prumer, QStringLiteral(".."));
    EXPECT_EQ(t.kg, QStringLiteral(".."));
    EXPECT_EQ(predsazena_cena(pravidlo(1), rk, v.prumerna_cena), QString());

    stavy.Nacti_data_do_ListBoxu(110, 1, 100, 1000.25, 0, 8); // 125.03125 a piece
    stavy.Nacti_data_do_ListBoxu(110, 2, 0, 9999, 0, 1);      // another stable
    v = Zobrazit_vychozi_hodnoty(stavy, 110, 1, rk);
    t = texty_vychozich(v, rk);
    EXPECT_EQ(v.kusy, 8);
    EXPECT_EQ(t.kc, QStringLiteral("1000.25"));
    EXPECT_EQ(t.opravky, QStringLiteral("100.00"));
    // 1000.25 - 100 = 900.25. The average below still divides the full 1000.25 by 8 pieces, not
    // this remainder.
    EXPECT_EQ(t.zustatek, QStringLiteral("900.25"));
    EXPECT_EQ(t.prumer, QStringLiteral("125.03  Kč"));
    EXPECT_EQ(predsazena_cena(pravidlo(1), rk, v.prumerna_cena), QStringLiteral("125,03"));
    EXPECT_EQ(predsazena_cena(pravidlo(2), rk, v.prumerna_cena), QStringLiteral("1234,5"));
    EXPECT_EQ(predsazena_cena(pravidlo(3), rk, v.prumerna_cena), QString());
    EXPECT_EQ(predsazena_cena(pravidlo(3), rkg, 0), QStringLiteral("30"));
    EXPECT_EQ(predsazena_cena(pravidlo(0), rkg, 5), QString());

    BeziciStavy kg;
    kg.Nacti_data_do_ListBoxu(120, 1, 0, 1, 8, 1); // 0.125 a kilogram: half a heller to the even
    const VychoziHodnoty vk = Zobrazit_vychozi_hodnoty(kg, 120, 1, rkg);
    // This category is priced by weight, so the value 1 is divided by 8 kg and not by the single
    // piece.
    EXPECT_DOUBLE_EQ(vk.prumerna_cena, 0.12);
    EXPECT_EQ(texty_vychozich(vk, rkg).kg, QStringLiteral("8"));
}

} // namespace
