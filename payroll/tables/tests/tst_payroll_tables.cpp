/*
 * Checks payroll table creation, upgrade and storage against real databases in a temporary company
 * tree. The fixture gives each test its own Mzdy database, and the tests then create tables,
 * compare the layout dump with a stored golden text, and repeat calls to see that existing data
 * survives. One test runs the upgrade's first step on a card in a second company folder; it uses a
 * registry shared by the whole process, so it clears that before and after. The last test writes a
 * card and reads it back.
 */
#include "framework/testing/fixture.h"
#include "framework/upgrade/step_registry.h"
#include "ledger/journal/schema.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/upgrade_steps.h"

#include <gtest/gtest.h>

namespace {

namespace t = payroll::tabulky;

// googletest constructs a new fixture for every test, so no table or row carries over from one
// test to another.
class PayrollTables : public ::testing::Test {
protected:
    // Must stay above mzdy: members are initialised in declaration order and mzdy takes its path
    // from tree. Destruction runs the other way, so the database object goes first.
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    db::Database mzdy{tree.agenda(QStringLiteral("Mzdy"))};

    // Builds the tables for month 3 with payslip run 1; tests that check return values make the
    // calls themselves.
    void zalozVse()
    {
        t::zalozTabulkyOtevreni(mzdy);
        t::zaloz_dochazku(mzdy);
        t::zaloz_soubor_pro_externi_vstup(mzdy);
        mzdy.createTable(t::rocni());
        payroll::zaloz_hrube_mzdy(mzdy, 3);
        payroll::zaloz_vyplatni_listinu(mzdy, 3, 1);
        payroll::zaloz_soubor_pro_blokovani(mzdy, 3);
    }
};

TEST_F(PayrollTables, EmptyFolderGetsEveryTableAsGolden)
{
    // The list comparison covers order as well as content, so creating the tables in another order
    // fails here.
    EXPECT_EQ(t::zalozTabulkyOtevreni(mzdy),
              (QStringList{"Ridici", "Os_karty", "Deti", "Fixni", "Zdr_poj", "Stroje", "Uctuj_hr", "Uctuj_ci", "Nahrady",
                           "epodani", "Doch"}));
    t::zaloz_dochazku(mzdy);
    t::zaloz_soubor_pro_externi_vstup(mzdy);
    mzdy.createTable(t::rocni());
    EXPECT_TRUE(payroll::zaloz_hrube_mzdy(mzdy, 3));
    EXPECT_TRUE(payroll::zaloz_vyplatni_listinu(mzdy, 3, 1));
    EXPECT_TRUE(payroll::zaloz_soubor_pro_blokovani(mzdy, 3));

    const QString golden =
        QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("payroll/tables/tests/golden/mzdy_schema.txt"))));
    // A golden file that is missing or empty stops the test here, so the comparison below always
    // has text to compare with.
    ASSERT_FALSE(golden.isEmpty());
    const QString schema = ledger::vypisSchema(mzdy);
    EXPECT_EQ(schema.toStdString(), golden.toStdString());

    // A second creation finds everything there and changes nothing.
    EXPECT_TRUE(t::zalozTabulkyOtevreni(mzdy).isEmpty());
    // The month tables are repeated with the same month and run; another run number would replace
    // the payslip table, as a later test shows.
    EXPECT_FALSE(t::zaloz_dochazku(mzdy));
    EXPECT_FALSE(payroll::zaloz_hrube_mzdy(mzdy, 3));
    EXPECT_FALSE(payroll::zaloz_vyplatni_listinu(mzdy, 3, 1));
    EXPECT_FALSE(payroll::zaloz_soubor_pro_blokovani(mzdy, 3));
    EXPECT_EQ(ledger::vypisSchema(mzdy), schema);
}

TEST_F(PayrollTables, ATableOfAnotherLayoutIsLeftAlone)
{
    // A deliberately different Deti: two fields, a 15-character name and no index. Creation has to
    // recognise it by name and leave it.
    const db::TableDef stare{QStringLiteral("Deti"), {db::autoinc("Pocitadlo"), db::alpha("Jmeno", 15)}, {}};
    mzdy.createTable(stare);
    mzdy.exec(QStringLiteral("INSERT INTO Deti (Jmeno) VALUES ('Eva')"));
    // Taken before the call, so that the layout afterwards is compared with what the database
    // really held.
    const QString pred = ledger::vypisTabulku(mzdy.tableDef(QStringLiteral("Deti")));

    const QStringList zalozene = t::zalozTabulkyOtevreni(mzdy);
    EXPECT_FALSE(zalozene.contains(QStringLiteral("Deti")));
    EXPECT_FALSE(t::zaloz_deti(mzdy));
    EXPECT_EQ(ledger::vypisTabulku(mzdy.tableDef(QStringLiteral("Deti"))), pred);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Deti")), 1);
}

// A new card has 155 fields and 157 after the first step. The step names many more fields than
// two, so the count also shows that those already present are not added again.
TEST_F(PayrollTables, CardGetsTheUpgradesTwoFields)
{
    // The year transfer creates the card in another folder.
    const QString dalsi = tree.addCompany(QStringLiteral("FIRMA27")) + QStringLiteral("/Mzdy");
    {
        // The inner block ends this connection before the upgrade opens the same folder.
        db::Database cil(dalsi);
        ASSERT_TRUE(t::zaloz_kartoteku(cil));
        EXPECT_EQ(cil.tableDef(QStringLiteral("Os_karty")).fields.size(), 155u);
        EXPECT_TRUE(cil.tableDef(QStringLiteral("Os_karty")).indexes.empty());
    }
    // Clears whatever was registered earlier, so that castiKroku(0) returns only payroll's part.
    framework::upgrade::zrusRegistrace();
    t::registrujKrokyAktualizace();
    framework::upgrade::Slozka slozka(dalsi);
    const framework::upgrade::Firma firma{tree.dataRoot() + QStringLiteral("/FIRMA27"), QStringLiteral("FIRMA27")};
    // Parts made only of scripts have no change function to call, hence the check.
    for (const auto &c : framework::upgrade::castiKroku(0))
        if (c.zmeny)
            c.zmeny(slozka, firma);
    // Leaves the registry empty for tests that run later in this process.
    framework::upgrade::zrusRegistrace();
    const db::TableDef karta = db::Database(dalsi).tableDef(QStringLiteral("Os_karty"));
    EXPECT_EQ(karta.fields.size(), 157u);
    ASSERT_NE(karta.field(QStringLiteral("ZNACKA")), nullptr);
    EXPECT_EQ(karta.field(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD"))->type, db::FieldType::Number);
}

// The last argument is the run number. Repeating run 1 returns false and keeps the three rows; run
// 2 returns true and leaves the table empty.
TEST_F(PayrollTables, RepeatedComputationStartsFromAnEmptyPayslipTable)
{
    zalozVse();
    payroll::RadekListiny r;
    r.Mesic = 3;
    r.Modul = 7;
    // The numbers are unsorted so that reading 12 first and 7 last proves write order; sorted
    // reading would give 3 first.
    for (int cislo : {12, 3, 7}) {
        r.Cislo_pracovnika = cislo;
        payroll::pripojRadek(mzdy, 3, r);
    }
    // No index: rows read back in the order they were written.
    const auto radky = payroll::radkyListiny().select(mzdy, QStringLiteral("SELECT * FROM Listin03"));
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[0].Cislo_pracovnika, 12);
    EXPECT_EQ(radky[2].Cislo_pracovnika, 7);

    EXPECT_FALSE(payroll::zaloz_vyplatni_listinu(mzdy, 3, 1));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Listin03")), 3);
    EXPECT_TRUE(payroll::zaloz_vyplatni_listinu(mzdy, 3, 2));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Listin03")), 0);
    // Other months are not touched.
    EXPECT_TRUE(mzdy.tableExists(QStringLiteral("Hrube03")));
    // The month is written with two digits in the table name, so month 3 touches Listin03 and
    // April would be Listin04.
    EXPECT_FALSE(mzdy.tableExists(QStringLiteral("Listin04")));
}

// The values are ones that a careless conversion would spoil: accented letters, a leap day, a
// fraction and a lower-case code.
TEST_F(PayrollTables, CardRoundTripsThroughItsFieldList)
{
    t::zaloz_kartoteku(mzdy);
    payroll::OsobniKarta k;
    k.Cislo = 5;
    k.Prijmeni = QStringLiteral("Nováková");
    k.narozen = QDate(1980, 2, 29);
    k.tpd = 37.5;
    k.TYP_SLEVY_SOC = QStringLiteral("a");
    payroll::osobniKarty().insert(mzdy, k);
    const auto karty = payroll::osobniKarty().select(mzdy, QStringLiteral("SELECT * FROM Os_karty"));
    ASSERT_EQ(karty.size(), 1u);
    EXPECT_EQ(karty[0].Prijmeni, k.Prijmeni);
    EXPECT_EQ(karty[0].narozen, k.narozen);
    EXPECT_EQ(karty[0].tpd, 37.5);
    EXPECT_EQ(karty[0].TYP_SLEVY_SOC, QStringLiteral("a"));
}

} // namespace
