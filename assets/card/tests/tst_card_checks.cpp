/*
 * Tests the card's check lines, the raised-rate question and the performance lookups the checks
 * rely on. Most cases start from one complete asset in the open year 2024 and change a few fields,
 * so whatever comes out is due to the change. Check lines are compared as whole lists, which pins
 * their wording, their order and the absence of further lines. The question is matched by
 * fragments only. Performance 5, with centres 1 and 2, is the sole entry in the list the
 * conditions carry.
 */
#include "assets/card/card_checks.h"

#include "framework/tables/performance_list.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using assets::Majetek;
using assets::PodminkyKarty;

// An asset entered in March 2024 with everything the checks ask for.
Majetek uplny()
{
    // Has to pass with no check line at all, otherwise the expected lists of the altered cases
    // would all shift. No monthly amounts are set, so the performance checks stay off.
    Majetek m;
    m.Inv_cislo = QStringLiteral("A1");
    m.Nazev = QStringLiteral("Lis");
    m.Vstupni_cena_ucetni_11 = 120000;
    m.Ucetni_skupina = 1;
    m.Odpisova_skupina = 2;
    m.Mesic_zarazeni = 3;
    m.Rok_zarazeni = 2024;
    m.Vstupni_cena_danova_11 = 120000;
    m.Danova_skupina = 2;
    m.Danove_procento = 11;
    return m;
}

PodminkyKarty podminky(bool danove = true, QChar rezim = u'N')
{
    PodminkyKarty p;
    p.rok = 2024;
    p.rezim = rezim;
    p.danoveHodnoty = danove;
    std::array<int, 12> st;
    // Slots left at -1 are unused, so only centres 1 and 2 are allowed.
    st.fill(-1);
    st[0] = 1;
    st[1] = 2;
    p.vykony << framework::radek_vykonu(5, st);
    return p;
}

TEST(AssetCardChecks, LinesInTheirOrder)
{
    // zmena edits a complete asset in place, danove switches the tax values on or off, and radky
    // is the full expected list.
    struct Pripad {
        const char *nazev;
        std::function<void(Majetek &)> zmena;
        bool danove;
        QStringList radky;
    };
    const std::vector<Pripad> pripady = {
        {"complete", [](Majetek &) {}, true, {}},
        {"empty card",
         [](Majetek &m) { m = Majetek(); },
         true,
         {"inventární číslo", "název", "vstupní cena účetní", "účetní skupina", "odpisová skupina účetní",
          "měsíc zařazení", "rok zařazení", "vstupní cena daňová", "odpisová skupina daňová", "údaj pro daňový odpis"}},
        {"accumulated above the price",
         [](Majetek &m) {
             // 100000 + 20001 is 120001, one above the price of 120000.
             m.Opravky_ucetni_11 = 100000;
             m.zbytkova_hodnota = 20001;
         },
         true,
         {"oprávky Ú > než vstupní cena Ú"}},
        {"year and month outside",
         [](Majetek &m) {
             // Each value is the first one past its upper limit: 12 for the month and the open
             // year 2024 for the year.
             m.Mesic_zarazeni = 13;
             m.Rok_zarazeni = 2025;
         },
         true,
         {"měsíc zařazení", "nestandardní rok zařazení"}},
        {"fully depreciated for tax, the rate cleared by the year transfer",
         [](Majetek &m) {
             // Accumulated depreciation equals the price, so nothing remains and the missing rate
             // is accepted.
             m.Opravky_danove_11 = 120000;
             m.Danove_procento.reset();
         },
         true,
         {}},
        {"not fully depreciated and no rate",
         [](Majetek &m) {
             // A remainder of 1 is well above the 0.001 tolerance, so a rate or a year is still
             // required.
             m.Opravky_danove_11 = 119999;
             m.Danove_procento.reset();
         },
         true,
         {"údaj pro daňový odpis"}},
        {"tax values off", [](Majetek &m) { m.Danova_skupina = 1; }, false, {"Nelze zadávat daňové hodnoty."}},
        {"accelerated year beyond the years held",
         [](Majetek &m) {
             // 2022 to 2024 makes three years held, hence the interval 1 to 3 and a finding for 4.
             // The rate is cleared so that the line about percentage and year together stays away.
             m.Rok_zarazeni = 2022;
             m.Danove_procento.reset();
             m.Ktery_rok = 4;
         },
         true,
         {"Rok zrychleného odpisu musí být", "   v intervalu 1 až 3 ."}},
        {"percentage and year together, a group outside",
         [](Majetek &m) {
             // The rate of 11 from the complete asset stays, so it meets the year set here. The
             // group line comes first because the group is checked earlier.
             m.Ktery_rok = 1;
             m.Danova_skupina = 7;
         },
         true,
         {"nestandardní odpis. skup. daňová", "daňový odpis:", "- zadáno současně % i rok"}},
        {"increase without the first accelerated year",
         [](Majetek &m) {
             // Two findings in three lines: 2024 is not before the open year, and the accelerated
             // year is 2 instead of 1. Year 2 is within the five years held since 2020, so no
             // interval line joins them.
             m.Rok_zarazeni = 2020;
             m.Povyseni = 5000;
             m.Danove_procento.reset();
             m.Ktery_rok = 2;
             m.Rok_zvyseni_vstupni_ceny = 2024;
         },
         true,
         {"Rok zvýšení vstupní ceny daňové.", "Je-li zadané povýšení PH,", "   musí být rok u zrychleného odpisu 1."}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A fresh asset for each case keeps one change from leaking into the next.
        Majetek m = uplny();
        p.zmena(m);
        EXPECT_EQ(assets::proved_kontrolu(m, podminky(p.danove)), p.radky);
    }
}

TEST(AssetCardChecks, StraightLineTaxRateNoHigherThanTheLawAllows)
{
    // The asset is entered in `zarazeni` and the open year is 2024; a lower rate is always allowed.
    struct Pripad {
        // zvyseni is the year the entry price was increased; when empty, the field stays unset.
        int skupina, zarazeni;
        double procento;
        std::optional<int> zvyseni;
        QStringList radky;
    };
    // First line of each refusal; a case fills in its rate as the card prints it, with a decimal
    // comma.
    const QString nad = QStringLiteral("daňový odpis %1 % je nad zákonem,");
    for (const Pripad &p : std::vector<Pripad>{
             {2, 2024, 11, {}, {}},
             {2, 2024, 5, {}, {}},
             {2, 2024, 31, {}, {}}, // the first owner's rate raised by 20 points
             {2, 2024, 35, {}, {nad.arg("35"), "   skupina 2 v prvním roce nejvýše 31 %."}},
             {1, 2024, 40, {}, {}},
             {1, 2024, 40.5, {}, {nad.arg("40,5"), "   skupina 1 v prvním roce nejvýše 40 %."}},
             {3, 2024, 24.5, {}, {nad.arg("24,5"), "   skupina 3 v prvním roce nejvýše 24,4 %."}},
             {4, 2024, 2.2, {}, {nad.arg("2,2"), "   skupina 4 v prvním roce nejvýše 2,15 %."}},
             {2, 2022, 22.25, {}, {}},
             {2, 2022, 30, {}, {nad.arg("30"), "   skupina 2 v dalších letech nejvýše 22,25 %."}},
             {1, 2020, 40, 2023, {nad.arg("40"), "   skupina 1 pro zvýšenou vstupní cenu nejvýše 33,3 %."}},
             {11, 2022, 30, {}, {nad.arg("30"), "   skupina 1a v dalších letech nejvýše 28,6 %."}},
             {0, 2022, 99, {}, {}}, // tax equals accounting
         }) {
        SCOPED_TRACE(testing::Message() << p.skupina << " " << p.zarazeni << " " << p.procento);
        Majetek m = uplny();
        m.Danova_skupina = p.skupina;
        m.Rok_zarazeni = p.zarazeni;
        m.Danove_procento = p.procento;
        // The 2023 used by the increase case lies between entry in 2020 and the open year, so the
        // check on that year adds no line of its own.
        if (p.zvyseni)
            m.Rok_zvyseni_vstupni_ceny = *p.zvyseni;
        EXPECT_EQ(assets::proved_kontrolu(m, podminky()), p.radky);
    }
}

// Above the plain rate of § 31(1)(a) and within the raised first-year table the card asks, naming
// the first owner's condition; the plain maximum and everything the check list refuses do not.
TEST(AssetCardChecks, RaisedFirstYearRateAsksFirst)
{
    struct Pripad {
        int skupina, zarazeni;
        double procento;
        bool danove;
        const char *dotaz; // the rates the question names, or nullptr for none
    };
    for (const Pripad &p : std::vector<Pripad>{
             {2, 2024, 31, true, "31 % je vyšší než 11 %, nejvyšší sazba skupiny 2"},
             {2, 2024, 11.5, true, "11,5 % je vyšší než 11 %"},
             {1, 2024, 40, true, "40 % je vyšší než 20 %, nejvyšší sazba skupiny 1"},
             {3, 2024, 24.4, true, "24,4 % je vyšší než 5,5 %"},
             {2, 2024, 11, true, nullptr},  // the plain maximum
             {2, 2024, 5, true, nullptr},
             {2, 2024, 35, true, nullptr},  // above the raised table: a check line
             {2, 2022, 22.25, true, nullptr}, // a following year has no raised rate
             {4, 2024, 2.15, true, nullptr},
             {2, 2024, 31, false, nullptr}, // no tax values kept
         }) {
        SCOPED_TRACE(testing::Message() << p.skupina << " " << p.zarazeni << " " << p.procento);
        // The complete asset has no accelerated year and no accumulated tax depreciation; either
        // of them would silence the question.
        Majetek m = uplny();
        m.Danova_skupina = p.skupina;
        m.Rok_zarazeni = p.zarazeni;
        m.Danove_procento = p.procento;
        const QString d = assets::dotazNaZvysenouSazbu(m, podminky(p.danove));
        // No question expected, so the checks of its wording below are skipped.
        if (!p.dotaz) {
            EXPECT_TRUE(d.isEmpty()) << d.toStdString();
            continue;
        }
        // A fragment is enough to tie the entered rate to the plain one, and in some cases to the
        // group, while the rest of the sentence stays free to change.
        EXPECT_TRUE(d.contains(QString::fromUtf8(p.dotaz))) << d.toStdString();
        EXPECT_TRUE(d.contains(QStringLiteral("§ 31 odst. 1 písm. a)")));
        EXPECT_TRUE(d.contains(QStringLiteral("jen první vlastník majetku, který splňuje podmínky zákona")));
    }
    // An accelerated year takes no straight-line rate at all; an asset with tax depreciation before
    // its entry here is past its first year (22,25 % is its following years' rate).
    Majetek m = uplny();
    // 31 % in group 2 would ask by itself; the accelerated year is what suppresses the question.
    m.Danove_procento = 31;
    m.Ktery_rok = 1;
    EXPECT_TRUE(assets::dotazNaZvysenouSazbu(m, podminky()).isEmpty());
    m = uplny();
    // 22.25 lies between the plain 11 and the raised 31 and would ask for an asset entered in
    // 2024. The 30000 already depreciated is what stops it.
    m.Danove_procento = 22.25;
    m.Opravky_danove_11 = 30000;
    EXPECT_TRUE(assets::dotazNaZvysenouSazbu(m, podminky()).isEmpty());
}

TEST(AssetCardChecks, PerformanceOnlyWithAWholeMonthlyAmount)
{
    // One asset is changed step by step from here on, so each expectation builds on the lines
    // before it. Centre 3 is not allowed for performance 5, yet it passes while no month holds an
    // amount.
    Majetek m = uplny();
    m.Ucetni_procento = 12;
    m.Vykon = 5;
    m.Stredisko = 3;
    EXPECT_TRUE(assets::proved_kontrolu(m, podminky()).isEmpty());
    m.odpis[4] = 1200.5;
    EXPECT_TRUE(assets::proved_kontrolu(m, podminky()).isEmpty()) << "an amount with decimals counts as none";
    // The first whole amount switches the performance checks on, and centre 3 is now reported.
    m.odpis[4] = 1200;
    EXPECT_EQ(assets::proved_kontrolu(m, podminky()), QStringList{"Výkon nemá povolené středisko."});
    m.Stredisko = 2;
    EXPECT_TRUE(assets::proved_kontrolu(m, podminky()).isEmpty());
    // Performance 6 is not in the list, so its line replaces any test of the centre.
    m.Vykon = 6;
    EXPECT_EQ(assets::proved_kontrolu(m, podminky()), QStringList{"Výkon není povolen."});
    // The accounting percentage set at the start makes the performance required, and the lookup of
    // the empty value fails as well, hence two lines.
    m.Vykon.reset();
    EXPECT_EQ(assets::proved_kontrolu(m, podminky()), (QStringList{"výkon pro účetní odpisy", "Výkon není povolen."}));
}

TEST(AssetCardChecks, RetirementMonthOnlyInCorrection)
{
    Majetek m = uplny();
    // The same month 14 is put through both modes; only the correction reports it.
    m.Mesic_vyrazeni = 14;
    EXPECT_TRUE(assets::proved_kontrolu(m, podminky(true, u'N')).isEmpty());
    EXPECT_EQ(assets::proved_kontrolu(m, podminky(true, u'O')), QStringList{"měsíc vyřazení"});
}

TEST(AssetCardChecks, CostCentreRange)
{
    std::array<int, 12> st;
    st.fill(-1);
    // The last two slots are the ends of a range, here 10 to 20, so 15 is allowed without being
    // listed and 21 is not.
    st[10] = 10;
    st[11] = 20;
    const QString s_rozsahem = framework::radek_vykonu(7, st);
    EXPECT_TRUE(framework::stredisko_povoleno(s_rozsahem, 15));
    EXPECT_FALSE(framework::stredisko_povoleno(s_rozsahem, 21));
    // With the upper end unset even centre 10, the lower end itself, is refused.
    st[11] = -1;
    EXPECT_FALSE(framework::stredisko_povoleno(framework::radek_vykonu(7, st), 10)) << "a half-set range allows none";
    // The number has to match as a whole: 7 finds the row and 70 does not.
    EXPECT_EQ(framework::najdi_vykon({s_rozsahem}, 7), s_rozsahem);
    EXPECT_TRUE(framework::najdi_vykon({s_rozsahem}, 70).isEmpty());
}

} // namespace
