/*
 * Checks the rules behind entering a stock document without opening a window: the centres a
 * performance allows, the messages of the full check, the VAT split and the month's document
 * numbers. The check is driven by a table whose cases start from one valid context and one valid
 * input, bend them with a function of their own and compare the whole list of messages. The
 * database comes in with the Mesic tests, which take it from the shared fixture.
 */
#include "framework/tables/performance_list.h"
#include "inventory/movements/document.h"
#include "movementsfixture.h"

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// Lays out a row of twelve centres: the listed ones from slot 0 on, the range's bounds in slots 10
// and 11, and -1 wherever nothing is set. The bounds are written last, so pass at most ten
// centres.
std::array<int, 12> strediska(std::initializer_list<int> sloty, int od = -1, int do_ = -1)
{
    std::array<int, 12> s;
    s.fill(-1);
    std::size_t i = 0;
    for (int x : sloty)
        s[i++] = x;
    s[10] = od;
    s[11] = do_;
    return s;
}

// Centre 5 is asked for in each case. A range with one bound is no open range: 3 to -1 refuses 5
// although 5 lies above 3.
TEST(Stredisko, SlotsThenARangeWithBothBounds)
{
    struct Pripad {
        const char *nazev;
        std::array<int, 12> st;
        bool povoleno;
    };
    const Pripad pripady[] = {
        {"slot 05", strediska({1, 5}), true},
        {"range 03 to 07", strediska({}, 3, 7), true},
        {"neither", strediska({1, 2}), false},
        {"range below", strediska({}, 6, 9), false},
        {"only the lower bound", strediska({}, 3, -1), false},
        {"only the upper bound", strediska({}, -1, 7), false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(stredisko_souhlasi(framework::radek_vykonu(100, p.st), 5), p.povoleno);
    }
}

// Kinds 10 to 19 require a performance, so of the kinds that exist here 10 needs one while 20 and
// 60 do not. Centre 5 is allowed for performance 100 by a slot, for 200 by the range 3 to 7, and
// for 300 not at all. The calculation units are 1 and 2, the VAT rates 12 and 21.
KontextKontroly kontext()
{
    KontextKontroly k;
    k.rid = RidZas::vychozi();
    k.rid.povinne_vykony = {10, 19, 0, 0};
    k.vykony = {framework::radek_vykonu(100, strediska({5})), framework::radek_vykonu(200, strediska({}, 3, 7)),
                framework::radek_vykonu(300, strediska({1}))};
    k.druhExistuje = [](int d) { return d == 10 || d == 20 || d == 60; };
    k.sazba1 = 12;
    k.sazba2 = 21;
    k.kalk = std::vector<qint64>{1, 2};
    return k;
}

// Values are texts as typed, with a decimal comma. Kind 20 lies outside the required performances,
// so the empty performance and centre pass.
VstupDokladu cisty()
{
    VstupDokladu v;
    v.doklad = QStringLiteral("12");
    v.pohyb = QStringLiteral("20");
    v.mnozstvi = QStringLiteral("3");
    v.cena = QStringLiteral("2,50");
    v.obdobi = QStringLiteral("3");
    return v;
}

// Lists are compared whole, so a message too many or in another place fails the case as well as a
// missing one.
TEST(KontrolaDokladu, MessagesInTheirOrder)
{
    struct Pripad {
        const char *nazev;
        std::function<void(KontextKontroly &, VstupDokladu &)> zmena;
        QStringList zpravy;
    };
    // Builds a change for kind 10, which requires a performance. The returned function captures by
    // copy, as it runs long after this call has ended.
    const auto vykon = [](const char *v, const char *st) {
        return [=](KontextKontroly &, VstupDokladu &d) {
            d.pohyb = QStringLiteral("10");
            d.vykon = QString::fromLatin1(v);
            d.stredisko = QString::fromLatin1(st);
        };
    };
    // A sale needs the invoicing part marked visible by hand, as there is no form to show it. The
    // group's rate goes to the context, everything else to the input.
    const auto prodej = [](const char *procento, const char *bez, const char *s, double skupina) {
        return [=](KontextKontroly &k, VstupDokladu &d) {
            d.pohyb = QStringLiteral("60");
            d.fakturaceViditelna = true;
            d.odberatel = QStringLiteral("7");
            d.procentoDph = QString::fromLatin1(procento);
            d.cenaBezDph = QString::fromLatin1(bez);
            d.cenaSDph = QString::fromLatin1(s);
            k.dphSkupiny = skupina;
        };
    };
    const Pripad pripady[] = {
        {"clean", [](KontextKontroly &, VstupDokladu &) {}, {}},
        {"empty kind", [](KontextKontroly &, VstupDokladu &d) { d.pohyb.clear(); }, {QStringLiteral("Chybný druh pohybu.")}},
        {"unknown kind", [](KontextKontroly &, VstupDokladu &d) { d.pohyb = QStringLiteral("33"); },
         {QStringLiteral("Chybný druh pohybu.")}},
        {"month 13", [](KontextKontroly &, VstupDokladu &d) { d.obdobi = QStringLiteral("13"); },
         {QStringLiteral("Chybně zadané účetní období.")}},
        {"centre in a slot", vykon("100", "5"), {}},
        {"centre in the range", vykon("200", "5"), {}},
        {"centre allowed by neither", vykon("300", "5"), {QStringLiteral("Výkon nemá povolené středisko.")}},
        {"performance not in the list", vykon("999", "5"), {QStringLiteral("Výkon není povolen.")}},
        {"required indication 2 empty",
         [](KontextKontroly &k, VstupDokladu &d) {
             // Performance 100 with centre 5 passes, so what remains comes from the indications.
             // Index 1 is required and empty, reported as number 2; index 2 holds 9, which is not
             // among units 1 and 2, reported as number 3; index 3 holds the allowed 2.
             d.pohyb = QStringLiteral("10");
             d.vykon = QStringLiteral("100");
             d.stredisko = QStringLiteral("5");
             k.rid.indikace_povinna = {false, true, true, true};
             d.ind[2] = QStringLiteral("9");
             d.ind[3] = QStringLiteral("2");
         },
         {QStringLiteral("Není zadaná indikace číslo 2."), QStringLiteral("Nepovolená kalkulační jednotka 3.")}},
        {"indications without the calculation units",
         [](KontextKontroly &k, VstupDokladu &d) {
             d.pohyb = QStringLiteral("10");
             d.vykon = QStringLiteral("100");
             d.stredisko = QStringLiteral("5");
             k.rid.indikace_povinna = {true, false, false, false};
             // No list of units at all, unlike an empty list, stands for the missing file, and the
             // message names that file instead of refusing the unit.
             k.kalk.reset();
             d.ind[0] = QStringLiteral("1");
         },
         {QStringLiteral("Ind. 1: chybí soubor \"KALK.JED.DB\".")}},
        {"indications not checked without a required performance",
         [](KontextKontroly &k, VstupDokladu &) { k.rid.indikace_povinna = {true, true, true, true}; }, {}},
        {"a sale at the group's rate", prodej("21", "15,00", "18,15", 21), {}},
        {"a sale in a group without a rate", prodej("", "15,00", "15,00", 0), {}},
        {"a sale without the rate its group has", prodej("", "15,00", "18,15", 21),
         {QStringLiteral("Není zadané procento DPH, materiálová skupina má 21 %.")}},
        {"a price with VAT below the price without", prodej("21", "15,00", "11,51", 21),
         {QStringLiteral("Prodejní cena včetně DPH je nižší než cena bez DPH.")}},
        {"both, as a transferred card without prices left them", prodej("", "15,00", "11,51", 21),
         {QStringLiteral("Není zadané procento DPH, materiálová skupina má 21 %."),
          QStringLiteral("Prodejní cena včetně DPH je nižší než cena bez DPH.")}},
        {"everything missing",
         [](KontextKontroly &, VstupDokladu &d) {
             // Starts again from an empty input, keeping just a valid kind so that its message
             // stays out. A lone minus counts as no quantity, and 15 is neither of the context's
             // rates.
             d = VstupDokladu{};
             d.pohyb = QStringLiteral("20");
             d.mnozstvi = QStringLiteral("-");
             d.dodListPovolen = d.dodavatelViditelny = d.fakturaceViditelna = true;
             d.procentoDph = QStringLiteral("15");
         },
         {QStringLiteral("Není zadané číslo dokladu."), QStringLiteral("Není zadané množství."),
          QStringLiteral("Není zadaná cena."), QStringLiteral("Není zadané číslo dodacího listu."),
          QStringLiteral("Není zadané účetní období."), QStringLiteral("Není zadán údaj o dodavateli."),
          QStringLiteral("Není zadané číslo odběratele."), QStringLiteral("Není zadaná prodejní cena."),
          QStringLiteral("Nepovolené procento DPH.")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Fresh copies for each case, so one case's change cannot leak into the next.
        KontextKontroly k = kontext();
        VstupDokladu v = cisty();
        p.zmena(k, v);
        EXPECT_EQ(proved_uplnou_kontrolu(k, v), p.zpravy);
    }
    // No messages still give three lines: two empty ones and the all-clear.
    EXPECT_EQ(radky_kontroly({}), (QStringList{QString(), QString(), QStringLiteral("                    BEZ  CHYBY.")}));
}

TEST(Kalkulacka, VatUpToTenthsFromAPriceWithVat)
{
    // 121 at 21 % splits evenly. For 100 the VAT is 100 × 21 / 121 = 17.355..., which becomes
    // 17.40, and the price without VAT is the remainder, 82.60. Tenths have no exact binary form,
    // hence the tolerance.
    const ZCenySDph a = z_ceny_s_dph(121, 21);
    EXPECT_DOUBLE_EQ(double(a.dph), 21.00);
    EXPECT_DOUBLE_EQ(double(a.bezDph), 100.00);
    const ZCenySDph b = z_ceny_s_dph(100, 21);
    EXPECT_NEAR(double(b.dph), 17.40, 1e-9);
    EXPECT_NEAR(double(b.bezDph), 82.60, 1e-9);
}

TEST(DokladyVMesici, RunsOfNumbers)
{
    // Consecutive numbers join into one run, a repeated 7 counts once, and a lone number stands by
    // itself. An empty month gives a text of two lines.
    EXPECT_EQ(rady_dokladu({1, 2, 3, 7, 7, 9}),
              (QStringList{QStringLiteral("1 až 3"), QStringLiteral("7"), QStringLiteral("9")}));
    EXPECT_EQ(rady_dokladu({}), (QStringList{QStringLiteral("      Žádný doklad"), QStringLiteral("     nebyl zúčtován.")}));
}

class Mesic : public ::testing::Test, public mt::Sklad {};

TEST_F(Mesic, TheMonthsNumbersAndTheStop)
{
    // Inserted out of order and with a repeat: the result has to come back sorted, yet with both
    // sevens, which are left for the run builder to merge.
    for (int d : {9, 1, 3, 2, 7, 7}) {
        Pohyb p;
        p.ucetni_obdobi = 5;
        p.doklad = d;
        inventory::pohyby().insert(*zasoby, p);
    }
    // Document 4 of June would turn up between 3 and 7 if the period were ignored.
    Pohyb jiny;
    jiny.ucetni_obdobi = 6;
    jiny.doklad = 4;
    inventory::pohyby().insert(*zasoby, jiny);
    EXPECT_EQ(doklady_v_mesici(*zasoby, 5), (std::vector<qint32>{1, 2, 3, 7, 7, 9}));
    // The callback gets the row and the total, six without June's document. Returning false at row
    // 2 ends the reading at once, and the caller gets a false result instead of part of the list.
    int radku = 0;
    EXPECT_FALSE(doklady_v_mesici(*zasoby, 5, [&](int radek, int celkem) {
        EXPECT_EQ(celkem, 6);
        radku = radek;
        return radek < 2;
    }));
    EXPECT_EQ(radku, 2);
}

TEST_F(Mesic, KindNames)
{
    // With just kind 10 in the table, an empty kind and an unlisted one can be told apart by their
    // texts.
    zasoby->exec(QStringLiteral("INSERT INTO druh_poh (Pohyb, Nazev) VALUES (10, 'Příjem')"));
    EXPECT_EQ(nazev_pohybu(*zasoby, QString()), QStringLiteral("pohyb nezadán"));
    EXPECT_EQ(nazev_pohybu(*zasoby, QStringLiteral("11")), QStringLiteral("neznámý druh pohybu"));
    EXPECT_EQ(nazev_pohybu(*zasoby, QStringLiteral("10")), QStringLiteral("Příjem"));
    EXPECT_TRUE(druh_pohybu_existuje(*zasoby, 10));
}

} // namespace
