/*
 * Runs the employee list's helpers against a payroll database: the filter query, the marking of
 * rows, the reasons that block a delete, what a delete removes, and the info texts. Filter cases
 * go through cisla(), which builds the query and executes it, so the generated SQL is tested
 * together with its parameters and real rows. The database tests start from the employees of
 * pt::Firma26 (1, 2, 3, 7 and 12) and change just the fields they need. The text test works
 * without a database.
 */
#include "payroll/employees/employee_list.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

class SeznamTest : public ::testing::Test {
protected:
    SeznamTest() : mzdy(firma.mzdy()) {}

    // Keeps the numbers in the order the query returns them, so a case can check sorting as well
    // as selection.
    std::vector<int> cisla(const FiltrPracovniku &f)
    {
        const DotazPracovniku d = dotaz_pracovniku(mzdy, f);
        std::vector<int> c;
        for (const db::Record &r : mzdy.select(d.sql, d.params))
            c.push_back(r.value(QStringLiteral("Cislo")).toInt());
        return c;
    }
    void nastav(int cislo, const QString &pole, const QVariant &hodnota)
    {
        // A column name cannot be a bound parameter, so pole is pasted into the statement, while
        // the value and the number are bound.
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET %1 = :h WHERE Cislo = :c").arg(pole),
                  {{QStringLiteral("h"), hodnota}, {QStringLiteral("c"), cislo}});
    }

    // Must stay declared before mzdy: members are built in declaration order, and the constructor
    // takes the database from firma.
    pt::Firma26 firma;
    db::Database mzdy;
};

} // namespace

TEST_F(SeznamTest, FilterConditionsSelectTheirEmployees)
{
    // The codes split the employees by kind: A is found by dpc, T and Z by dpp. K and 1 belong to
    // neither, so employees 3 and 7 must stay out of both filters.
    nastav(1, QStringLiteral("Cssz_druh_cinnosti"), QStringLiteral("A"));
    nastav(2, QStringLiteral("Cssz_druh_cinnosti"), QStringLiteral("T"));
    nastav(3, QStringLiteral("Cssz_druh_cinnosti"), QStringLiteral("K"));
    nastav(7, QStringLiteral("Cssz_druh_cinnosti"), QStringLiteral("1"));
    nastav(12, QStringLiteral("Cssz_druh_cinnosti"), QStringLiteral("Z"));
    nastav(7, QStringLiteral("klice"), QStringLiteral("o'neill; sklad"));
    nastav(1, QStringLiteral("klice"), QStringLiteral("sleva 50% na_obed"));
    // Near misses for employee 1's keys. If % and _ acted as LIKE wildcards, "50%" would also
    // match "50 korun" and "na_obed" would match "naxobed", and employee 2 would wrongly appear.
    nastav(2, QStringLiteral("klice"), QStringLiteral("sleva 50 korun; naxobed"));
    nastav(3, QStringLiteral("pomer_do"), QDate(2026, 2, 28));
    nastav(2, QStringLiteral("Volit_3"), 44);
    zaloz_vyplatni_listinu(mzdy, 7, 0);
    // Only employee 12 meets both conditions of the credit filter. Employee 2 has module 61 but a
    // note of 4, and employee 3 has a note of 5 but module 60.
    mzdy.exec(QStringLiteral("INSERT INTO Listin07 (Cislo_pracovnika, Modul, Poznamka) VALUES (12, 61, '5 sleva'), "
                             "(2, 61, '4'), (3, 60, '5')"));

    // One case: nastav changes a default filter, and cisla holds the expected numbers in their
    // expected order.
    struct Pripad {
        const char *nazev;
        std::function<void(FiltrPracovniku &)> nastav;
        std::vector<int> cisla;
    };
    const std::vector<Pripad> pripady{
        {"all", [](FiltrPracovniku &) {}, {1, 2, 3, 7, 12}},
        {"DPP and DPČ", [](FiltrPracovniku &f) { f.dpp = f.dpc = true; }, {1, 2, 12}},
        {"DPČ", [](FiltrPracovniku &f) { f.dpc = true; }, {1}},
        {"DPP", [](FiltrPracovniku &f) { f.dpp = true; }, {2, 12}},
        {"keys with an apostrophe", [](FiltrPracovniku &f) { f.klice = QStringLiteral(" O'NEILL "); }, {7}},
        {"keys with a percent sign, literally", [](FiltrPracovniku &f) { f.klice = QStringLiteral("50%"); }, {1}},
        {"keys with an underscore, literally", [](FiltrPracovniku &f) { f.klice = QStringLiteral("na_obed"); }, {1}},
        {"name with a wildcard matches no one", [](FiltrPracovniku &f) { f.jmeno = QStringLiteral("n_v"); }, {}},
        {"marked none", [](FiltrPracovniku &f) { f.oznacene = true; }, {}},
        {"marked", [](FiltrPracovniku &f) {
             f.oznacene = true;
             // Marked in the order 12, 2 but expected as 2, 12: marking selects rows and does not
             // sort them. With oznacene set and nothing marked, the list is empty rather than
             // complete.
             f.oznaceno = {12, 2};
         }, {2, 12}},
        {"credit in July", [](FiltrPracovniku &f) {
             f.narokNaSlevu = true;
             f.narokMesic = 7;
         }, {12}},
        {"credit in a month without payslips", [](FiltrPracovniku &f) {
             f.narokNaSlevu = true;
             // The test creates payslips for July only, so August must give no one instead of a
             // failed query.
             f.narokMesic = 8;
         }, {}},
        {"children", [](FiltrPracovniku &f) { f.majiDeti = true; }, {1}},
        {"active", [](FiltrPracovniku &f) { f.aktivni = true; }, {1, 2, 12}},
        {"number", [](FiltrPracovniku &f) { f.cislo = QStringLiteral(" 7 "); }, {7}},
        {"optional dimension", [](FiltrPracovniku &f) {
             // volit2 picks the column by number, here Volit_3, and hodnota2 is compared with the
             // 44 stored there for employee 2.
             f.volit2 = 3;
             f.hodnota2 = QStringLiteral("44");
         }, {2}},
        {"name in any case", [](FiltrPracovniku &f) { f.jmeno = QStringLiteral("nov"); }, {2, 3}},
        {"name and kind together", [](FiltrPracovniku &f) {
             // "nov" is found anywhere in the name and in any case, so it gives NOVOTNÁ (2) and
             // Ivanovová (3). Adding dpp leaves 2, which shows that conditions are joined with
             // AND.
             f.jmeno = QStringLiteral("nov");
             f.dpp = true;
         }, {2}},
        {"by birth date", [](FiltrPracovniku &f) { f.poradi = 3; }, {12, 7, 1, 2, 3}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A fresh filter for each case, so no condition leaks into the next one.
        FiltrPracovniku f;
        p.nastav(f);
        EXPECT_EQ(cisla(f), p.cisla);
    }
}

TEST_F(SeznamTest, MarkingTogglesPositiveNumbers)
{
    std::vector<int> o;
    // 5 is added, 7 is added, the second 5 removes the first, and 0 and -3 are ignored, which
    // leaves 7.
    for (int c : {5, 7, 5, 0, -3})
        prepni_oznaceni(o, c);
    EXPECT_EQ(o, std::vector<int>{7});
}

TEST_F(SeznamTest, PayslipRowsRefuseTheDeleteWithOneLinePerMonth)
{
    zaloz_vyplatni_listinu(mzdy, 7, 0);
    zaloz_hrube_mzdy(mzdy, 3);
    // Employee 12 gets only a payslip row and employee 7 only a gross wage row, so each must be
    // refused for its own single reason.
    mzdy.exec(QStringLiteral("INSERT INTO Listin07 (Cislo_pracovnika) VALUES (12)"));
    mzdy.exec(QStringLiteral("INSERT INTO Hrube03 (Cislo_pracovnika) VALUES (7)"));
    const QStringList d = duvody_nesmazani(mzdy, 12);
    EXPECT_EQ(d, QStringList{QStringLiteral("- má hodnoty ve výplatní listině 07")});
    EXPECT_EQ(zprava_nesmazani(12, d),
              QStringLiteral("Pracovníka číslo 12 nelze vypustit, protože:\n\n- má hodnoty ve výplatní listině 07"));
    EXPECT_EQ(duvody_nesmazani(mzdy, 7), QStringList{QStringLiteral("- má hodnoty v hrubých mzdách 03")});
    // An empty list means that nothing stands in the way of the delete.
    EXPECT_TRUE(duvody_nesmazani(mzdy, 2).isEmpty());
}

TEST_F(SeznamTest, DeleteTakesChildrenAndFixedItemsButKeepsSupportingPersons)
{
    // Employee 2 gets the same fixed item, to show that the delete goes by employee and not by
    // column.
    mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec) VALUES (1, 20), (2, 20)"));
    const QStringList r = smazane_s_pracovnikem(mzdy, 1);
    EXPECT_EQ(r, (QStringList{QStringLiteral("- pracovník 1 má údaje v souboru \"DETI.DB\""),
                              QStringLiteral("- pracovník 1 má údaje ve fixních položkách")}));
    EXPECT_TRUE(zprava_pozor(r).startsWith(QStringLiteral("POZOR:  \n\n- pracovník 1")));
    EXPECT_TRUE(zprava_pozor(r).endsWith(QStringLiteral("\n\nTyto hodnoty budou nyní vymazané.")));
    // Read before the delete, because smaz_pracovnika needs the row's Pocitadlo as well as the
    // employee number.
    const qint64 p = mzdy.scalar(QStringLiteral("SELECT Pocitadlo FROM Os_karty WHERE Cislo = 1")).toLongLong();
    ASSERT_TRUE(smaz_pracovnika(mzdy, p, 1));
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Os_karty WHERE Cislo = 1")).toInt(), 0);
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Deti WHERE Cislo_pracovnika = 1")).toInt(), 0);
    // The one row left is employee 2's.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Fixni")).toInt(), 1);
}

TEST(SeznamTexty, InfoTextsUseTheYearsLimits)
{
    Legislativa l;
    // The limit comes from Legislativa, so the texts must show 12000 from here and not a built-in
    // amount.
    l.limit_dpp = 12000;
    EXPECT_EQ(text_socialniho(3, 7.1, l), QStringLiteral("ne do 12000 Kč"));
    EXPECT_EQ(text_socialniho(1, 7.1, l), QStringLiteral("7,1 %"));
    EXPECT_EQ(text_dane(2, l), QStringLiteral("15 % do 12000 Kč"));
    // The health insurance text takes its limit as an argument instead of reading it from
    // Legislativa.
    EXPECT_EQ(text_zdravotniho(4, 4.5, 3000), QStringLiteral("ne do 3000 Kč"));
    // An unknown kind gives question marks, while an empty or unknown activity code below gives
    // dashes.
    EXPECT_EQ(text_zdravotniho(9, 4.5, 3000), QStringLiteral("???"));
    EXPECT_EQ(text_invalidity(4), QStringLiteral("PLNÁ  INVALIDITA + ZTP - P"));
    EXPECT_EQ(text_druhu_cinnosti(QStringLiteral("T")), QStringLiteral("T první dohoda o provedení práce u téhož zaměstnavatele"));
    EXPECT_EQ(text_druhu_cinnosti(QString()), QStringLiteral("---"));
    EXPECT_EQ(text_druhu_cinnosti(QStringLiteral("7")), QStringLiteral("---"));
}
