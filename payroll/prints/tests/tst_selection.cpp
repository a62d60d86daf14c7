/*
 * Tests the way from a typed selection to the payslip rows it yields. nastav_meze turns the typed
 * bounds and dimension values into checked limits, sjednoceni_mesicu builds one query over the
 * month tables that exist and lists the missing ones, and nacti_radky runs it with an optional
 * progress callback that can stop the reading. The last test covers the check for the tables a
 * month needs. The month tests share a company fixture and create a month's table before adding
 * rows to it.
 */
#include "payroll/prints/month_union.h"
#include "payroll/prints/selection.h"

#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

// dimenze counts from 1, and 0 leaves the dimensions unset; dimension 3 fills volit[2].
PoleVyberu pole(const QString &od, const QString &do_, int dimenze = 0, const QString &hodnota = {})
{
    PoleVyberu p;
    p.od = od;
    p.do_ = do_;
    if (dimenze > 0)
        p.volit[size_t(dimenze - 1)] = hodnota;
    return p;
}

void radek(db::Database &mzdy, int mesic, int cislo, int modul, double hodnota, int v3 = 0)
{
    RadekListiny r;
    r.Mesic = mesic;
    r.Cislo_pracovnika = cislo;
    r.Prijmeni = QStringLiteral("P%1").arg(cislo);
    r.Modul = modul;
    r.Hodnota = hodnota;
    r.Volit_3 = v3;
    r.Mod_sl = modul * 100;
    pripojRadek(mzdy, mesic, r);
}

TEST(VyberPracovniku, BoundsAndBothRestrictionTexts)
{
    struct Pripad {
        PoleVyberu pole;
        int od, do_;
        QString omezeni, sPredponou;
    };
    // Blank bounds become 1 and 999999, and typing that full range gives no restriction text
    // either. The V part brings its own three leading spaces. A dimension value of 0 still
    // restricts, as V10 shows.
    const Pripad pripady[] = {
        {pole({}, {}), 1, 999999, {}, QStringLiteral("BEZ  OMEZENÍ")},
        {pole(QStringLiteral("1"), QStringLiteral("999999")), 1, 999999, {}, QStringLiteral("BEZ  OMEZENÍ")},
        {pole(QStringLiteral("1"), QStringLiteral("999999"), 3, QStringLiteral("7")), 1, 999999,
         QStringLiteral("   V3: 7"), QStringLiteral("OMEZENÍ:    V3: 7")},
        {pole(QStringLiteral("5"), {}, 10, QStringLiteral("0")), 5, 999999,
         QStringLiteral("pracovníci  5  -  999999   V10: 0"), QStringLiteral("OMEZENÍ: pracovníci  5  -  999999   V10: 0")},
    };
    for (const Pripad &p : pripady) {
        const auto m = nastav_meze(p.pole);
        ASSERT_TRUE(m) << m.error().toStdString();
        EXPECT_EQ(m->cislo_od, p.od);
        EXPECT_EQ(m->cislo_do, p.do_);
        EXPECT_EQ(omezeni_slovy(*m), p.omezeni);
        EXPECT_EQ(omezeni_s_predponou(*m), p.sPredponou);
    }
}

TEST(VyberPracovniku, PastedTextIsRefusedNamingItsEdit)
{
    const auto od = nastav_meze(pole(QStringLiteral("12a"), {}));
    ASSERT_FALSE(od);
    EXPECT_TRUE(od.error().contains(QStringLiteral("\"Číslo od\""))) << od.error().toStdString();
    const auto v = nastav_meze(pole({}, {}, 4, QStringLiteral("1' or 1=1")));
    ASSERT_FALSE(v);
    EXPECT_TRUE(v.error().contains(QStringLiteral("\"Volitelná hlediska 4\""))) << v.error().toStdString();
}

class Mesice : public ::testing::Test {
protected:
    Mesice() : mzdy(firma.mzdy()) {}
    // Must stay declared before mzdy: members are built in this order, and mzdy is initialised
    // from firma.
    pt::Firma26 firma;
    db::Database mzdy;
};

TEST_F(Mesice, UnionOfExistingMonthsWithBoundDimensionAndMissingLines)
{
    for (int m : {1, 3})
        zaloz_vyplatni_listinu(mzdy, m, 1);
    radek(mzdy, 1, 2, 14, 100, 7);
    radek(mzdy, 3, 2, 14, 300, 7);
    // Dimension 3 is 8 here, so the filter on 7 has to drop this row; without it three rows would
    // come back.
    radek(mzdy, 3, 1, 14, 999, 8);
    Meze meze = nastav_meze(pole({}, {}, 3, QStringLiteral("7"))).value();
    const SjednoceniMesicu s = sjednoceni_mesicu(mzdy, 3, meze, Trideni::Cislem, QStringLiteral("mesic,Pocitadlo"));
    EXPECT_EQ(s.chybi, QStringList{QStringLiteral("Nebyl nalezen soubor \"LISTIN02.DB\".")});
    EXPECT_EQ(s.otazka(), QStringLiteral("Nebyl nalezen soubor \"LISTIN02.DB\".\n\nPokračovat?\n"));
    EXPECT_FALSE(s.sql.contains(QStringLiteral("=7"))) << "values are bound, not pasted";
    const auto radky = nacti_radky(mzdy, s);
    ASSERT_TRUE(radky);
    ASSERT_EQ(radky->size(), 2u);
    EXPECT_EQ((*radky)[0].Mesic, 1);
    EXPECT_EQ((*radky)[1].Hodnota, 300);
}

TEST_F(Mesice, NoMonthReadsNoRowsAndAStopReadsNothing)
{
    const Meze meze;
    const SjednoceniMesicu zadny = sjednoceni_mesicu(mzdy, 2, meze, Trideni::Abecedne, QStringLiteral("mesic"));
    EXPECT_TRUE(zadny.sql.isEmpty());
    EXPECT_EQ(zadny.chybi.size(), 2);
    // A selection with no month table has empty SQL, and reading it succeeds with no rows instead
    // of failing.
    const auto prazdne = nacti_radky(mzdy, zadny);
    ASSERT_TRUE(prazdne);
    EXPECT_TRUE(prazdne->empty());

    zaloz_vyplatni_listinu(mzdy, 1, 1);
    for (int i = 1; i <= 60; ++i)
        radek(mzdy, 1, i, 2, i);
    const SjednoceniMesicu s = sjednoceni_mesicu(mzdy, 1, meze, Trideni::Cislem, QStringLiteral("mesic"));
    std::vector<std::pair<int, int>> hlaseni;
    // Progress arrives at rows 25 and 50 of 60. Returning false at 50 ends the reading, and the
    // result then holds no value, unlike the valid empty one above.
    const auto zastaveno = nacti_radky(mzdy, s, [&](int pozice, int pocet) {
        hlaseni.emplace_back(pozice, pocet);
        return pozice < 50;
    });
    EXPECT_FALSE(zastaveno);
    EXPECT_EQ(hlaseni, (std::vector<std::pair<int, int>>{{25, 60}, {50, 60}}));
}

TEST_F(Mesice, FileCheckListsEachMissingTableAfterAnEmptyLine)
{
    EXPECT_EQ(proved_kontrolu_souboru(mzdy, 3), QStringLiteral("Chod nelze spustit, protože:\n\n"
                                                               "- nebyl nalezen soubor \"HRUBE03.DB\"\n"
                                                               "- nebyl nalezen soubor \"LISTIN03.DB\""));
    zaloz_vyplatni_listinu(mzdy, 3, 1);
    EXPECT_EQ(proved_kontrolu_souboru(mzdy, 3),
              QStringLiteral("Chod nelze spustit, protože:\n\n- nebyl nalezen soubor \"HRUBE03.DB\""));
    // With both tables present the check returns an empty string, which callers can take as
    // permission to run.
    zaloz_hrube_mzdy(mzdy, 3);
    EXPECT_EQ(proved_kontrolu_souboru(mzdy, 3), QString());
}

} // namespace
