/*
 * Checks the payslips and the payroll list against rows made in memory, and the notes against a
 * real March computation. Rows are built by r(), sorted by serazene() as the payslips expect them
 * and passed to vyplatni_pasky together with the settings n, which choose the month and the
 * employees. The database serves beside them for what the rows do not carry, such as the holiday
 * on the cards and the overtime hours. The payroll list is made from the rows alone.
 */
#include "payroll/prints/notes.h"
#include "payroll/prints/payroll_list.h"
#include "payroll/prints/payslips.h"

#include "payroll/tables/month_tables.h"
#include "payroll/testing/golden_march.h"
#include "payroll/testing/payroll_fixture.h"

#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

// Makes a payroll row without storing it. Without a text it is named after its module, "m90" for
// module 90, so a test can look for an item, or for its absence, by that name.
RadekListiny r(int mesic, int cislo, int modul, int sloupec, double hodnota, const QString &text = {})
{
    RadekListiny x;
    x.Mesic = mesic;
    x.Cislo_pracovnika = cislo;
    x.Modul = modul;
    x.Sloupec = sloupec;
    x.Hodnota = hodnota;
    x.Co_je_to = text.isEmpty() ? QStringLiteral("m%1").arg(modul) : text;
    x.Mod_sl = modul * 100 + sloupec;
    return x;
}

// Sorted as the union is: employee, Mod_sl, month.
std::vector<RadekListiny> serazene(std::vector<RadekListiny> v)
{
    // Stable, so rows with the same employee, Mod_sl and month keep the order in which the test
    // listed them.
    std::stable_sort(v.begin(), v.end(), [](const RadekListiny &a, const RadekListiny &b) {
        return std::tie(a.Cislo_pracovnika, a.Mod_sl, a.Mesic) < std::tie(b.Cislo_pracovnika, b.Mod_sl, b.Mesic);
    });
    return v;
}

// Finds the first line of the given kind; an empty text matches any. The pointer leads into p, so
// the payslip must outlive it, and it is null when there is no such line.
const RadekPasky *radek(const Paska &p, RadekPasky::Druh druh, const QString &text = {})
{
    for (const RadekPasky &x : p.radky)
        if (x.druh == druh && (text.isEmpty() || x.text == text))
            return &x;
    return nullptr;
}

// Fixture with a company database and settings for March. Tests change n as they need, since each
// has its own copy.
class Pasky : public ::testing::Test {
protected:
    Pasky() : mzdy(firma.mzdy())
    {
        n.mesic = 3;
        n.procSoc2 = 24.8;
        n.nemocSloupec = 7;
    }
    pt::Firma26 firma;
    db::Database mzdy;
    NastaveniPasek n;
};

TEST(PojistneOrganizace, RoundsUpAsTheLawSays)
{
    // 24.8 % of the base gives a little over 2480 and goes up to 2481, while the exact 7440 below
    // stays.
    EXPECT_EQ(socialni_organizace(10000.40, 24.8), 2481);
    EXPECT_EQ(socialni_organizace(30000, 24.8), 7440);
    // The employer pays what is left after the employee: 13.5 % of 10001 is 1350.135, up to 1351,
    // less a third rounded up, 451, makes 900. Taking 9 % directly would give 900.09 and, rounded
    // up, 901.
    EXPECT_EQ(zdravotni_organizace(10001, 4.5, 9), 900);
    EXPECT_EQ(zdravotni_organizace(0, 4.5, 9), 0);
}

TEST_F(Pasky, NetWageEmployerBlockAndMonthOne)
{
    const auto radky = serazene({r(3, 1, 2, 3, 30000, QStringLiteral("hrubá celkem")), r(3, 1, 4, 6, 1000),
                                 r(3, 1, 5, 7, 2000), r(3, 1, 5, 8, 700), r(3, 1, 7, 9, 2130), r(3, 1, 8, 10, 1350),
                                 r(3, 1, 9, 11, -500), r(3, 1, 90, 0, 300), r(3, 1, 14, 18, 29520, QStringLiteral("k výplatě")),
                                 r(3, 1, 61, 0, 10000.40), r(3, 1, 62, 0, 10001), r(1, 1, 2, 3, 20000)});
    const auto pasky = vyplatni_pasky(mzdy, radky, n);
    ASSERT_EQ(pasky.size(), 1u);
    const Paska &p = pasky[0];
    const RadekPasky *cista = radek(p, RadekPasky::CistaMzda);
    ASSERT_TRUE(cista);
    EXPECT_EQ(cista->mesic, 29220);
    // January adds its 20000 although it has only a gross wage row and none of module 14, so the
    // net wage of the year is not read from the amounts to pay.
    EXPECT_EQ(cista->celkem, 49220);
    const RadekPasky *hruba = radek(p, RadekPasky::Polozka, QStringLiteral("hrubá celkem"));
    ASSERT_TRUE(hruba);
    EXPECT_EQ(hruba->mesic, 30000);
    EXPECT_EQ(hruba->celkem, 50000);
    EXPECT_FALSE(radek(p, RadekPasky::Polozka, QStringLiteral("m90"))) << "module 90 never prints as an item";
    EXPECT_FALSE(radek(p, RadekPasky::Polozka, QStringLiteral("k výplatě"))) << "module 14 prints only in bold";
    EXPECT_TRUE(p.zamestnavatel);
    // Index 0 is the run month: the figures follow from the bases 10000.40 in module 61 and 10001
    // in module 62.
    EXPECT_EQ(p.socialni[0], 2481);
    EXPECT_EQ(p.zdravotni[0], 900);

    // In January the year so far is the month itself, so both columns must agree on each line.
    // There are no rows of modules 61 and 62, hence no employer block.
    n.mesic = 1;
    const auto leden = vyplatni_pasky(mzdy, serazene({r(1, 1, 2, 3, 20000), r(1, 1, 14, 18, 15000)}), n);
    ASSERT_EQ(leden.size(), 1u);
    for (const RadekPasky &x : leden[0].radky)
        EXPECT_EQ(x.mesic, x.celkem) << x.text.toStdString();
    EXPECT_FALSE(leden[0].zamestnavatel);
}

TEST_F(Pasky, SelectionLooksAtTheRunMonthOnly)
{
    // Employee 2 has an amount to pay only in January and employee 3 has nothing at all in March,
    // so a selection that looked at the whole year would let them through.
    const auto radky = serazene({r(3, 2, 2, 3, 1000), r(1, 2, 14, 18, 500), r(1, 3, 2, 3, 1)});
    struct Pripad {
        VyberPasek vyber;
        std::vector<int> cisla;
    };
    const Pripad pripady[] = {{VyberPasek::KVyplate, {}},
                              {VyberPasek::Prijem, {}},
                              {VyberPasek::Udaj, {2}},
                              {VyberPasek::Vsichni, {2, 3}}};
    for (const Pripad &c : pripady) {
        n.vyber = c.vyber;
        std::vector<int> cisla;
        for (const Paska &p : vyplatni_pasky(mzdy, radky, n))
            cisla.push_back(p.cislo);
        EXPECT_EQ(cisla, c.cisla) << int(c.vyber);
    }
}

TEST_F(Pasky, OvertimeHoursSkipAMissingGrossWageMonth)
{
    n.prescasySloupec = 4;
    n.prescasyKc = 2;
    // February gets no gross wage table. The hours are taken from Kc2 of column 4: 10 in January
    // and 30 in March, so the year gives 40 and the missing month is passed over.
    for (int m : {1, 3}) {
        zaloz_hrube_mzdy(mzdy, m);
        RadekHrubych h;
        h.Mesic = m;
        h.Cislo_pracovnika = 1;
        h.Modul = 1;
        h.Sloupec = 4;
        h.Kc2 = m * 10;
        pripojRadek(mzdy, m, h);
    }
    const auto pasky = vyplatni_pasky(
        mzdy, serazene({r(3, 1, 1, 4, 900, QStringLiteral("přesčas")), r(3, 1, 14, 18, 1)}), n);
    ASSERT_EQ(pasky.size(), 1u);
    const RadekPasky *p = radek(pasky[0], RadekPasky::Polozka, QStringLiteral("přesčas"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text2, QStringLiteral("přesčasových hodin"));
    EXPECT_EQ(p->mesic2, QStringLiteral("(30)"));
    EXPECT_EQ(p->celkem2, QStringLiteral("(40)"));
}

TEST(DovolenaNaPasce, DaysAgreeWithTheHoursOrAreLeftOut)
{
    struct Pripad {
        const char *popis;
        double nevycerpanoDny, dnyCerpano, narokHod, nevycerpanoHod, hodinCerpano, tpd;
        std::optional<double> dny;
    };
    // With hours on record the days are (entitlement + carried - used) / (weekly hours / 5): (160
    // + 20 - 0) / 8 = 22.5, and the carried 3 days are ignored. Without weekly hours nothing is
    // given, not a figure from the days. With no hours at all it is carried days less used days,
    // 20 - 5 = 15.
    const Pripad pripady[] = {
        {"kept in hours: 184 hours left at 8 a day", 0, 2, 200, 0, 16, 40, 23},
        {"carried hours count too", 3, 0, 160, 20, 0, 40, 22.5},
        {"half-time: 4 hours a day", 0, 0, 80, 0, 6, 20, 18.5},
        {"kept in hours, no weekly hours on the card", 0, 2, 200, 0, 16, 0, std::nullopt},
        {"kept in days (no hours anywhere)", 20, 5, 0, 0, 0, 40, 15},
        {"kept in days, no weekly hours", 20, 5, 0, 0, 0, 0, 15},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        EXPECT_EQ(dny_dovolene_zbyva(c.nevycerpanoDny, c.dnyCerpano, c.narokHod, c.nevycerpanoHod, c.hodinCerpano, c.tpd),
                  c.dny);
    }
}

TEST_F(Pasky, HolidayLeftInDaysAgreesWithTheHoursLeft)
{
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Dovolena_narok = 200, Dovolena_nevycerpano = 0, tpd = 40 WHERE Cislo = 1"));
    // The holiday was taken in February, yet it lowers what is left on the March payslip: 200 - 16
    // = 184 hours, at 40 / 5 = 8 a day 23 days.
    const auto radky = serazene({r(2, 1, 71, 0, 2), r(2, 1, 72, 0, 16), r(3, 1, 14, 18, 1000, QStringLiteral("k výplatě"))});
    auto pasky = vyplatni_pasky(mzdy, radky, n);
    ASSERT_EQ(pasky.size(), 1u);
    EXPECT_DOUBLE_EQ(pasky[0].hodinDovolene, 184);
    ASSERT_TRUE(pasky[0].dnyDovolene);
    EXPECT_DOUBLE_EQ(*pasky[0].dnyDovolene, 23);

    // Only the card changes and the rows stay, so the payslip has to read the card anew on each
    // call.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET tpd = 0 WHERE Cislo = 1"));
    pasky = vyplatni_pasky(mzdy, radky, n);
    ASSERT_EQ(pasky.size(), 1u);
    EXPECT_FALSE(pasky[0].dnyDovolene) << "no daily hours to turn the hours into days";
}

TEST(VyplatniListina, SlotsSelectionAndTotalsOfEveryone)
{
    // Already in the order of employee, Mod_sl and month, so serazene() is not needed.
    const std::vector<RadekListiny> radky{r(1, 1, 2, 3, 100),  r(3, 1, 2, 3, 300), r(3, 1, 10, 13, 5),
                                          r(3, 1, 11, 15, 7),  r(3, 1, 14, 18, 250), r(3, 2, 61, 0, 1000),
                                          r(3, 3, 2, 3, 40),   r(3, 3, 14, 18, 0)};
    const VyplatniListina kVyplate = vyplatni_listina(radky, 3, VyberListiny::KVyplate);
    ASSERT_EQ(kVyplate.bloky.size(), 1u);
    EXPECT_EQ(kVyplate.bloky[0].mesic[5], 300);
    // 100 from January and 300 from March; the month column holds March alone.
    EXPECT_EQ(kVyplate.bloky[0].celkem[5], 400);
    EXPECT_EQ(kVyplate.bloky[0].mesic[12], 12) << "modules 10 and 11 share \"ostatní srážky\"";
    EXPECT_EQ(kVyplate.mesic[5], 340) << "the total counts employee 3 whom the selection left out";
    EXPECT_EQ(kVyplate.celkem[5], 440);

    const VyplatniListina udaj = vyplatni_listina(radky, 3, VyberListiny::Udaj);
    std::vector<int> cisla;
    for (const BlokListiny &b : udaj.bloky)
        cisla.push_back(b.cislo);
    // Employee 3 is back, as a zero amount to pay still is a row. Employee 2 appears only when
    // everyone is asked for.
    EXPECT_EQ(cisla, (std::vector<int>{1, 3})) << "a module-61 row alone is no counted row";
    EXPECT_EQ(vyplatni_listina(radky, 3, VyberListiny::Vsichni).bloky.size(), 3u);

    EXPECT_EQ(cislo_nebo_tecky(0.0005), QStringLiteral(".."));
    // The limit for dots goes by size regardless of sign, so a negative amount is printed.
    EXPECT_EQ(cislo_nebo_tecky(-0.5), QStringLiteral("-0,5"));
    EXPECT_EQ(cislo_nebo_tecky(1234.5), QStringLiteral("1234,5"));
}

// The notes the pay computation writes, read back.
TEST(PoznamkyVypoctu, AveragesAndPersonalEvaluationName)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    payroll::VstupVypoctu vstup = pt::vstupBrezna(firma.kontext(3), zt::sourcePath(QStringLiteral("templates/Sablony")));
    // Puts the first personal evaluation into payslip column 2, where the query below looks for
    // it. Its name is set in the same control record, and both must be there before the
    // computation runs.
    vstup.ridici.zaznam().setU8(payroll::veta_ridici_mzdy::os_oh_sl, 2);
    vstup.ridici.setOsOhText(1, QStringLiteral("Pracovitost"));
    pt::pripravBrezen(mzdy);
    pt::zapisZlatyBrezen(mzdy);
    // Comes after the March data are prepared and before the computation, which has to find these
    // values on the card.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Os_oh_1 = 2000, PdovD4min = 1234, Prum_nemoc_3 = 567 WHERE Cislo = 1"));
    const payroll::VysledekVypoctu v = pt::vypoctiBrezen(mzdy, vstup);
    ASSERT_TRUE(v.listinaZapsana) << v.chyby.join(QLatin1Char('\n')).toStdString();

    const auto indikace = radkyListiny().select(
        mzdy, QStringLiteral("SELECT * FROM Listin03 WHERE Cislo_pracovnika = 1 AND Modul = 89"));
    ASSERT_EQ(indikace.size(), 1u);
    // Both averages share the note of the single module 89 row and must come back as they stood on
    // the card.
    EXPECT_EQ(denni_prumer(indikace[0].Poznamka), 1234);
    EXPECT_EQ(druhy_prumer(indikace[0].Poznamka), 567);
    const auto ohodnoceni = radkyListiny().select(
        mzdy, QStringLiteral("SELECT * FROM Listin03 WHERE Cislo_pracovnika = 1 AND Modul = 1 AND Sloupec = 2"));
    ASSERT_EQ(ohodnoceni.size(), 1u);
    EXPECT_EQ(text_polozky(ohodnoceni[0].Co_je_to, ohodnoceni[0].Poznamka), QStringLiteral("Pracovitost"));
    // The same note, but another item text: the name from the note is used only for a personal
    // evaluation, other items keep their own.
    EXPECT_EQ(text_polozky(QStringLiteral("hrubá celkem"), ohodnoceni[0].Poznamka), QStringLiteral("hrubá celkem"));
    // A part of the note that is no number reads as 0.
    EXPECT_EQ(cislo_z_poznamky(QStringLiteral("abc"), 1, 3), 0);
}

} // namespace
