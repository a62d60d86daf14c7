/*
 * Follows one gross wage entry from the typed texts to the month's table. The control row of a
 * column decides which inputs are shown, which are required, their ranges and the formula for the
 * amount; the checks, the calculation and the stored row all obey it. Around that are tested the
 * prefilled values, the lookup of external inputs, the employee list with its filter and sums, and
 * the removal of payslips once wages have changed.
 */
#include "payroll/grosswages/gross_entry.h"
#include "payroll/registers/external_inputs.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;
using sloupce::RadekRidici;

namespace {

// A column asking for the four values only, each in 0..1000.
RadekRidici sloupecHodnot(int varianta)
{
    RadekRidici s;
    s.Modul = 1;
    s.Sloupec = 2;
    s.text = QStringLiteral("Mzda hodinová");
    // A value counts as shown when its heading is not blank, so all four need some text here.
    s.nadpis = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    s.min = {0, 0, 0, 0};
    s.max = {1000, 1000, 1000, 1000};
    s.var_vyp = varianta;
    return s;
}

// Performances come from the accounting database and machines from the payroll one. Both must be
// loaded before the entry check, which looks numbers up in these lists and not in the tables.
class ZadaniTest : public ::testing::Test {
protected:
    ZadaniTest() : mzdy(firma.mzdy())
    {
        db::Database ucet(firma.ucet());
        seznamy.Nacti_vykony(ucet);
        seznamy.Nacti_stroje(mzdy);
    }
    pt::Firma26 firma;
    db::Database mzdy;
    SeznamyMezd seznamy;
};

} // namespace

TEST(GrossEntry, AmountFollowsTheColumnFormulaOverTheShownValues)
{
    // Results of formulas 1 to 13 for the values 3, 4, 5 and 6. The first four return one value
    // each, the fifth multiplies the first two to 12 and the sixth gives a hundredth of that.
    // Number 13 yields 0.
    const double ocekavane[] = {3, 4, 5, 6, 12, 0.12, 0.60, 42, 12.60, 60, 9.75, 0.01, 0};
    ZadaniHrubych z;
    z.hodnoty = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    for (int v = 1; v <= 13; ++v) {
        SCOPED_TRACE(v);
        EXPECT_DOUBLE_EQ(proved_vypocet_na_beznem_tiskopisu(sloupecHodnot(v), z), ocekavane[v - 1]);
    }
    // Formula 11 with no second value gives 0; a hidden value counts 0 whatever its text.
    for (const QString &x2 : {QString(), QStringLiteral("0")}) {
        z.hodnoty[1] = x2;
        EXPECT_DOUBLE_EQ(proved_vypocet_na_beznem_tiskopisu(sloupecHodnot(11), z), 0);
    }
    RadekRidici skryta = sloupecHodnot(1);
    // Spaces alone make a blank heading, so the typed 3 is ignored.
    skryta.nadpis[0] = QStringLiteral("  ");
    EXPECT_DOUBLE_EQ(proved_vypocet_na_beznem_tiskopisu(skryta, z), 0);
}

TEST_F(ZadaniTest, CheckListsEveryFailureInThePageOrder)
{
    RadekRidici s = sloupecHodnot(1);
    s.Jake_dny = 1;
    s.Jake_hodiny = 1;
    // With only the first heading left, the other three values are hidden and their being empty is
    // no failure.
    s.nadpis = {QStringLiteral("a"), {}, {}, {}};
    s.min[0] = 10;
    s.max[0] = 20;
    auto zadani = [](const char *dny, const char *hodiny, const char *hodnota) {
        ZadaniHrubych z;
        z.dny = QString::fromUtf8(dny);
        z.hodiny = QString::fromUtf8(hodiny);
        z.hodnoty[0] = QString::fromUtf8(hodnota);
        return z;
    };
    // The limits apply to both signs, so corrections of -31 days or -500 hours pass. Hours of
    // 500,5 still pass and 500,6 do not. The range 10 to 20 includes both ends. A single space
    // counts as nothing entered, which has its own message instead of the range one.
    struct Pripad {
        const char *dny, *hodiny, *hodnota;
        QStringList chyby;
    } const pripady[] = {
        {"31", "500,5", "10", {}},
        {"-31", "-500", "20", {}},
        {"31,6", "500,6", "9", {QStringLiteral("Chybně zadané dny."), QStringLiteral("Chybně zadané hodiny."),
                                QStringLiteral("Interval u 1: 10 až 20.")}},
        {" ", "", "", {QStringLiteral("Nezadali jste dny."), QStringLiteral("Nezadali jste hodiny."),
                       QStringLiteral("Nezadali jste první hodnotu.")}},
        {"1", "8", "20,01", {QStringLiteral("Interval u 1: 10 až 20.")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.dny);
        EXPECT_EQ(Udelej_kontrolu_bezneho_tiskopisu(s, zadani(p.dny, p.hodiny, p.hodnota), 2026, seznamy), p.chyby);
    }
}

TEST_F(ZadaniTest, CheckOfDateCentrePerformanceAndMachine)
{
    RadekRidici s;
    s.Datum = s.Stredisko = s.Vykon = s.Stroj = true;
    // Machine 0 is accepted as an entry, while an empty field or the unlisted number 5 is not. In
    // the last case centre and performance are both filled in, but that performance does not allow
    // centre 3. An unknown performance is reported alone, without a second message about its
    // centre.
    struct Pripad {
        const char *datum, *stredisko, *vykon, *stroj;
        QStringList chyby;
    } const pripady[] = {
        {"0703", "2", "2", "0", {}},
        {"2802", "7", "2", "100200", {}},
        {"3002", "", "", "", {QStringLiteral("Chybně zadané datum."), QStringLiteral("Není zadané středisko."),
                              QStringLiteral("Nezadali jste výkon."), QStringLiteral("Nezadali jste číslo stroje.")}},
        {"", "3", "9", "5", {QStringLiteral("Nezadali jste datum."), QStringLiteral("Výkon není povolen."),
                             QStringLiteral("Chybně zadané číslo stroje.")}},
        {"0101", "3", "1", "100200", {QStringLiteral("Výkon nemá povolené středisko.")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.datum);
        ZadaniHrubych z;
        z.datum = QString::fromLatin1(p.datum);
        z.stredisko = QString::fromLatin1(p.stredisko);
        z.vykon = QString::fromLatin1(p.vykon);
        z.stroj = QString::fromLatin1(p.stroj);
        EXPECT_EQ(Udelej_kontrolu_bezneho_tiskopisu(s, z, 2026, seznamy), p.chyby);
    }
    // Without a performance panel any centre passes.
    s.Vykon = false;
    ZadaniHrubych z;
    z.datum = QStringLiteral("0703");
    z.stredisko = QStringLiteral("99");
    z.stroj = QStringLiteral("0");
    EXPECT_TRUE(Udelej_kontrolu_bezneho_tiskopisu(s, z, 2026, seznamy).isEmpty());
}

TEST_F(ZadaniTest, PrefillsByCode)
{
    // Holds everything the codes can draw on, so each case changes only the code and the constant.
    // The averages are not here; they are read from the database by the card's number.
    ZdrojPredrazeni z;
    z.karta.cislo = 1;
    z.karta.zakladniPlat = 33000;
    z.karta.tpd = 40;
    z.karta.sazbaOT = 185.5;
    z.mesic = 3;
    z.rok = 2026;
    z.dny = QStringLiteral("2");
    z.hodiny = QStringLiteral("16");
    z.koruny = 1204;
    // Code 10 spreads the basic pay over the month's weekdays, 33000 / 22 = 1500, and code 11
    // divides that by a fifth of tpd, 1500 / 8 = 187,5. Code 7 passes the constant through,
    // whereas code 8 leaves the field empty even with a constant given. Texts use a decimal comma
    // and drop trailing zeros.
    struct Pripad {
        int kod;
        double konstanta;
        QString text;
    } const pripady[] = {
        {0, 0, {}},
        {1, 0, QStringLiteral("2")},
        {2, 0, QStringLiteral("16")},
        {3, 0, QStringLiteral("1850,4")},  // the card's daily average of last year's fourth quarter
        {4, 0, {}},
        {5, 0, QStringLiteral("185,5")},
        {6, 0, QStringLiteral("231,3")},
        {7, 12.5, QStringLiteral("12,5")},
        {8, 7, {}},
        {9, 0, QStringLiteral("1204")},
        {10, 0, QStringLiteral("1500")},   // 22 weekdays in March 2026
        {11, 0, QStringLiteral("187,5")},
        {12, 0, QStringLiteral("189,66")},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.kod);
        EXPECT_EQ(Co_predsadit(mzdy, p.kod, p.konstanta, z), p.text);
    }
    // With tpd at 0 there is nothing to divide by, so the field stays empty.
    z.karta.tpd = 0;
    EXPECT_EQ(Co_predsadit(mzdy, 11, 0, z), QString());
}

TEST(GrossEntry, InputHelpers)
{
    // A bare day is padded and completed with the working month. A full four-digit date is kept,
    // even when its month is another one.
    EXPECT_EQ(uprav_datum(QStringLiteral("7"), 3), QStringLiteral("0703"));
    EXPECT_EQ(uprav_datum(QStringLiteral("15"), 11), QStringLiteral("1511"));
    EXPECT_EQ(uprav_datum(QStringLiteral("0702"), 3), QStringLiteral("0702"));
    // A day is a fifth of the weekly hours: 37.5 / 5 = 7.5, times 3 days.
    EXPECT_EQ(hodiny_ze_dnu(QStringLiteral("3"), 37.5), QStringLiteral("22,5"));
    EXPECT_EQ(Udelej_kontrolu_prispevku(QStringLiteral("350")), QStringList());
    // The contribution must be a whole number above zero; a decimal is refused, not rounded.
    for (const QString &spatne : {QStringLiteral("0"), QString(), QStringLiteral("1,5")})
        EXPECT_EQ(Udelej_kontrolu_prispevku(spatne), QStringList{QStringLiteral("Zadejte hodnotu příspěvku")});
}

TEST_F(ZadaniTest, ExternalInputIsLookedUpByItsNumber)
{
    tabulky::zaloz_soubor_pro_externi_vstup(mzdy);
    ASSERT_TRUE(uloz_vstup(mzdy, 0, {QStringLiteral("12"), QStringLiteral("150"), QStringLiteral("řezání")}));
    ExterniZadani e = hledej_externi_vstup(mzdy, QStringLiteral("12"));
    EXPECT_TRUE(e.nalezeno);
    EXPECT_EQ(e.text, QStringLiteral("12: řezání"));
    EXPECT_EQ(e.hodnota, QStringLiteral("150"));
    e = hledej_externi_vstup(mzdy, QStringLiteral("13"));
    EXPECT_FALSE(e.nalezeno);
    EXPECT_EQ(e.zprava, QStringLiteral("POZOR !!!   Položka nebyla v souboru \"VSTUP_EX.DB\" nalezena."));
    // An empty number is no search, so it gives no warning.
    EXPECT_EQ(hledej_externi_vstup(mzdy, QString()).zprava, QString());
    // A missing table gives a message of its own and no exception. It is dropped last because the
    // lookups above need it.
    mzdy.dropTable(QStringLiteral("Vstup_ex"));
    EXPECT_EQ(hledej_externi_vstup(mzdy, QStringLiteral("12")).zprava,
              QStringLiteral("Nebyl nalezen soubor \"VSTUP_EX.DB\", nelze zadávat externí vstup."));
}

TEST_F(ZadaniTest, WrittenRowCarriesTheShownInputsAndTheCardsDimensions)
{
    // The first and the last of the ten dimensions are set, so a copy that stops short would show.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Volit_1 = 4, Volit_10 = 9 WHERE Cislo = 3"));
    // The card is read by its record key, not by the employee number.
    const qint64 pocitadlo = mzdy.scalar(QStringLiteral("SELECT Pocitadlo FROM Os_karty WHERE Cislo = 3")).toLongLong();
    const KartaZadani k = cti_kartu_zadani(mzdy, pocitadlo).value();
    RadekRidici s = sloupecHodnot(5);
    s.nadpis = {QStringLiteral("hodiny"), QStringLiteral("sazba"), {}, {}};
    // These codes choose the target field: days with 2 land in Dny_neod and leave Dny_od at 0,
    // hours with 3 land in Hod_vedl.
    s.Jake_dny = 2;
    s.Jake_hodiny = 3;
    s.Datum = s.Stroj = true;
    ZadaniHrubych z;
    z.dny = QStringLiteral("1,5");
    z.hodiny = QStringLiteral("12");
    z.datum = uprav_datum(QStringLiteral("7"), 3);
    z.stroj = QStringLiteral("0");
    // The third value has no heading, so 99 must be stored as 0. The amount is 8 × 150,50 = 1204.
    z.hodnoty = {QStringLiteral("8"), QStringLiteral("150,50"), QStringLiteral("99"), {}};
    z.text = QStringLiteral("noční");
    ASSERT_TRUE(zaloz_hrube_mzdy(mzdy, 3));
    zapis_vetu_hrubych_mezd(mzdy, 3, radek_hrubych(s, z, k, 3));
    // The quarantine contribution goes under the same module and column as the wage row but with
    // its own wording, and takes the card's dimensions as well.
    zapis_vetu_hrubych_mezd(mzdy, 3, radek_prispevku(s, k, 3, 350));
    const auto r = mzdy.select(QStringLiteral("SELECT * FROM Hrube03 ORDER BY Pocitadlo"));
    ASSERT_EQ(r.size(), 2u);
    const db::Record &a = r[0];
    EXPECT_EQ(a.value(QStringLiteral("Cislo_pracovnika")).toInt(), 3);
    EXPECT_EQ(a.value(QStringLiteral("Prijmeni")).toString(), QStringLiteral("Ivanovová"));
    EXPECT_EQ(a.value(QStringLiteral("Sloupec_slovy")).toString(), QStringLiteral("Mzda hodinová"));
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("Dny_od")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("Dny_neod")).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("Hod_vedl")).toDouble(), 12);
    EXPECT_EQ(a.value(QStringLiteral("Datum")).toString(), QStringLiteral("07.03."));
    EXPECT_TRUE(a.value(QStringLiteral("Stroj")).isNull() || a.value(QStringLiteral("Stroj")).toInt() == 0);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("Kc1")).toDouble(), 8);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("Kc2")).toDouble(), 150.5);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("Kc3")).toDouble(), 0); // its panel is hidden
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("Kc_cel")).toDouble(), 1204);
    EXPECT_EQ(a.value(QStringLiteral("Text")).toString(), QStringLiteral("noční"));
    EXPECT_EQ(a.value(QStringLiteral("Volit_1")).toInt(), 4);
    EXPECT_EQ(a.value(QStringLiteral("Volit_10")).toInt(), 9);
    const db::Record &b = r[1];
    EXPECT_EQ(b.value(QStringLiteral("Sloupec_slovy")).toString(), QStringLiteral("Karanténa příspěvek"));
    EXPECT_DOUBLE_EQ(b.value(QStringLiteral("Kc_cel")).toDouble(), 350);
    EXPECT_EQ(b.value(QStringLiteral("Volit_10")).toInt(), 9);

    // The list's and the column's sums.
    const DotazKaret d = Filtruj_adresy(QStringLiteral("3"), 0, 3);
    const auto seznam = mzdy.select(d.sql, d.params);
    ASSERT_EQ(seznam.size(), 1u);
    EXPECT_DOUBLE_EQ(seznam[0].value(QStringLiteral("Koruny")).toDouble(), 1554);
    // 1204 + 350 = 1554, since both rows share module 1 and column 2. The outer parentheses
    // protect the comma in the key from the macro.
    EXPECT_DOUBLE_EQ((sumy_sloupcu(mzdy, 3, 3)[{1, 2}]), 1554);
}

TEST_F(ZadaniTest, FilterTakesNumberOrLiteralTextInFourOrders)
{
    // The list also sums the month's rows, so the table is created first. It stays empty, and
    // employees without any wage row must still be listed.
    ASSERT_TRUE(zaloz_hrube_mzdy(mzdy, 3));
    auto cisla = [&](const QString &text, int poradi) {
        const DotazKaret d = Filtruj_adresy(text, poradi, 3);
        std::vector<int> c;
        for (const db::Record &r : mzdy.select(d.sql, d.params))
            c.push_back(r.value(QStringLiteral("Cislo")).toInt());
        return c;
    };
    EXPECT_EQ(cisla(QString(), 0), (std::vector<int>{1, 2, 3, 7, 12}));
    EXPECT_EQ(cisla(QString(), 1), (std::vector<int>{1, 12, 3, 7, 2}));
    EXPECT_EQ(cisla(QString(), 2), (std::vector<int>{7, 1, 3, 2, 12}));
    EXPECT_EQ(cisla(QString(), 3), (std::vector<int>{12, 7, 1, 2, 3}));
    EXPECT_EQ(cisla(QStringLiteral("12"), 0), (std::vector<int>{12}));
    EXPECT_EQ(cisla(QStringLiteral("nováková"), 0), (std::vector<int>{}));
    EXPECT_EQ(cisla(QStringLiteral("ová"), 0), (std::vector<int>{3, 7}));
    EXPECT_EQ(cisla(QStringLiteral("ma"), 0), (std::vector<int>{2}));
    EXPECT_EQ(cisla(QStringLiteral("tomáš"), 0), (std::vector<int>{12}));
    // A percent sign is searched for as a character. Taken as a wildcard it would list all five
    // employees.
    EXPECT_EQ(cisla(QStringLiteral("%"), 0), (std::vector<int>{}));
    EXPECT_EQ(cisla(QStringLiteral("' OR 1=1 --"), 0), (std::vector<int>{}));
}

TEST_F(ZadaniTest, ClosingAfterAChangeDropsTheMonthsPayslips)
{
    ASSERT_TRUE(zaloz_vyplatni_listinu(mzdy, 3, 1));
    // Without a change the payslips stay and nothing is reported.
    EXPECT_EQ(po_zavreni_hrubych(mzdy, 3, 2026, false), std::nullopt);
    EXPECT_TRUE(mzdy.tableExists(QStringLiteral("Listin03")));
    const std::optional<QString> zprava = po_zavreni_hrubych(mzdy, 3, 2026, true);
    ASSERT_TRUE(zprava);
    EXPECT_TRUE(zprava->contains(QStringLiteral("byla vymazaná výplatní listina za  březen 2026.")));
    EXPECT_FALSE(mzdy.tableExists(QStringLiteral("Listin03")));
    // The table is already gone, so a second close has nothing to delete and gives no message.
    EXPECT_EQ(po_zavreni_hrubych(mzdy, 3, 2026, true), std::nullopt);
}
