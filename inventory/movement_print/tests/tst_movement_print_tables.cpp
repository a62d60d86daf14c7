/*
 * Fills work tables from real movements in a temporary folder and reads them back with SQL. A test
 * stores movements and prescriptions, sets up a Zadani, calls napln for a variant and compares the
 * rows in the order of Pocitadlo. The returned Naplneni owns the work table, so it has to stay
 * alive for as long as the rows or the table definition are read. The index fields and the account
 * list are also checked directly, without filling a table.
 */
#include "inventory/movement_print/movement_print_tables.h"
#include "printfixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace inventory::tisk_pohybu;

namespace {

class Tabulky : public testing::Test {
protected:
    mp::Sklad sklad;

    Naplneni napln(Varianta v, const Zadani &z, const Krok &krok = {})
    {
        // The full qualification is needed: inside the class the plain name finds this helper and
        // not the function under test.
        io::Result<Naplneni> n = inventory::tisk_pohybu::napln(*sklad.zasoby, v, z, sklad.rid, krok);
        // ASSERT macros cannot be used in a function that returns a value, so the failure leaves
        // as an exception, which the test framework reports.
        if (!n)
            throw std::runtime_error(n.error().toStdString()); // the test fails with the message
        // Moved out because the unique_ptr inside cannot be copied; ownership of the table passes
        // to the test.
        return std::move(n.value());
    }
    std::vector<db::Record> radky(const Naplneni &n, const QString &poradi = QStringLiteral("Pocitadlo"))
    {
        // Without ORDER BY the database promises no row order, and the tests address rows by
        // position. The table name is taken from the object because it differs between fillings.
        return sklad.zasoby->select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(n.tabulka->name(), poradi));
    }
};

// Months 3 to 4 leave out C1 of May. The levels are nomenclature, blank and material group, so the
// second row gets B1, an empty text and the group 2 widened to 02.
TEST_F(Tabulky, ItemTableCopiesTheSelectedMovementsWithMarksAndKeys)
{
    inventory::Pohyb a = mp::pohyb("A1", 3, 10, 2, 100);
    a.polozka_ucetnictvi = 5;
    a.Text = QStringLiteral("dodávka");
    sklad.pridej(a);
    sklad.pridej(mp::pohyb("B1", 4, 60, -1, -50, 2));
    sklad.pridej(mp::pohyb("C1", 5, 60, -1, -10));
    Zadani z;
    z.meze[Mesic] = {QStringLiteral("3"), QStringLiteral("4")};
    z.soucty = {QStringLiteral("6"), QString(), QStringLiteral("5")};
    const Naplneni n = napln(Varianta::Polozkovy, z);
    EXPECT_TRUE(n.tabulka->name().startsWith(QStringLiteral("PP")));
    const auto r = radky(n);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].value(QStringLiteral("Text")).toString(), QStringLiteral("dodávka"));
    EXPECT_EQ(r[0].value(QStringLiteral("cena")).toDouble(), 50);
    // Posted movements carry no mark; unposted ones "U".
    EXPECT_EQ(r[0].value(QStringLiteral("uctovano")).toString(), QString());
    EXPECT_EQ(r[1].value(QStringLiteral("uctovano")).toString(), QStringLiteral("U"));
    EXPECT_EQ(r[1].value(QStringLiteral("Udaj_pro_soucet_1")).toString(), QStringLiteral("B1"));
    EXPECT_EQ(r[1].value(QStringLiteral("Udaj_pro_soucet_2")).toString(), QString());
    EXPECT_EQ(r[1].value(QStringLiteral("Udaj_pro_soucet_3")).toString(), QStringLiteral("02"));
}

// The keys 1 and 01 both mean the month, and the field enters the index once. Pocitadlo closes the
// list, so movements with equal keys keep the order in which they were written.
TEST_F(Tabulky, SortIndexComesFromKeyNumbersOnly)
{
    Zadani z;
    z.trideni = {QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("6")};
    EXPECT_EQ(By_Tr1(z).fields, (QStringList{"ucetni_obdobi", "Nomenklatura", "Pocitadlo"}));
    // Anything but a key number adds no field.
    z.trideni = {QStringLiteral("x; DROP"), QStringLiteral("99"), QString()};
    EXPECT_EQ(By_Tr1(z).fields, QStringList{QStringLiteral("Pocitadlo")});
    z.trideni = {QStringLiteral("16"), QStringLiteral("15"), QStringLiteral("2")};
    const Naplneni n = napln(Varianta::Polozkovy, z);
    // The definition is read back from the database to show that the index was really created with
    // the table, and not just described.
    const db::TableDef def = sklad.zasoby->tableDef(n.tabulka->name());
    const db::IndexDef *i = def.index(QStringLiteral("By_Tr1"));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->fields, (QStringList{"odberatel", "dod_list", "datum", "Pocitadlo"}));
}

TEST_F(Tabulky, SummaryTableTakesTheTypedNamePartAndLeavesUnitsEmpty)
{
    sklad.pridej(mp::pohyb("A1", 3, 10, 2, 100));
    sklad.pridej(mp::pohyb("A2", 3, 10, 1, 30));
    sklad.pridej(mp::pohyb("M1", 3, 10, 1, 30));
    // The fixture names every item Šroub, so one name is changed directly in the table to give the
    // name filter something to refuse.
    sklad.zasoby->exec(QStringLiteral("UPDATE Pohyby SET Nazev = 'Matice' WHERE Nomenklatura = 'M1'"));
    Zadani z;
    z.meze[Nazev][0] = QStringLiteral("ŠROUB");
    z.soucty = {QStringLiteral("7"), QString(), QString()};
    z.zadanaCast = true;
    const Naplneni n = napln(Varianta::Sumarni, z);
    EXPECT_FALSE(sklad.zasoby->tableDef(n.tabulka->name()).field(QStringLiteral("cena")));
    // A1 and A2 stay separate rows although name and sum value are now the same: the table holds
    // movements, and adding them up is left to the print.
    const auto r = radky(n);
    ASSERT_EQ(r.size(), 2u);
    for (const db::Record &x : r) {
        EXPECT_EQ(x.value(QStringLiteral("Nazev")).toString(), QStringLiteral("ŠROUB"));
        EXPECT_EQ(x.value(QStringLiteral("Udaj_pro_soucet_1")).toString(), QStringLiteral("ŠROUB"));
        EXPECT_EQ(x.value(QStringLiteral("MJ")).toString(), QString());
    }
}

// Kinds 49 and 50 stand on either side of the limit where issues begin. The filter 0 to 99 admits
// all four movements, so the two receipts can be missing only because of the variant.
TEST_F(Tabulky, IssueNoteTableHoldsNoReceiptsEvenWhenTheKindFilterAdmitsThem)
{
    sklad.pridej(mp::pohyb("A1", 3, 10, 2, 100));
    sklad.pridej(mp::pohyb("A1", 3, 49, 2, 100));
    sklad.pridej(mp::pohyb("A1", 3, 50, -1, -50));
    sklad.pridej(mp::pohyb("A1", 3, 60, -1, -50));
    Zadani z;
    z.meze[Druh] = {QStringLiteral("0"), QStringLiteral("99")};
    z.soucty = {QString(), QString(), QStringLiteral("1")};
    const Naplneni n = napln(Varianta::HromadnaVydejka, z);
    const auto r = radky(n);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].value(QStringLiteral("pohyb")).toInt(), 50);
    EXPECT_EQ(r[1].value(QStringLiteral("pohyb")).toInt(), 60);
}

TEST_F(Tabulky, InterruptStopsTheReadingAndTheTableGoesWithTheResult)
{
    for (int i = 0; i < 5; ++i)
        sklad.pridej(mp::pohyb("A1", 3, 10, 1, 10));
    for (Varianta v : {Varianta::Polozkovy, Varianta::Ucetni}) {
        int volani = 0;
        {
            // The step is asked before each movement and refuses at number 3, so it is called
            // three times out of five. The total passed in is the full count from the start.
            const Naplneni n = napln(v, Zadani{}, [&volani](int cislo, int celkem) {
                ++volani;
                EXPECT_EQ(celkem, 5);
                return cislo < 3;
            });
            EXPECT_TRUE(n.preruseno);
            EXPECT_EQ(volani, 3);
            // An interrupted filling still returns its table; it disappears at the end of this
            // block together with n, which the check after the block confirms.
            EXPECT_EQ(sklad.pracovniTabulky().size(), 1);
        }
        EXPECT_EQ(sklad.pracovniTabulky(), QStringList());
    }
}

// An entry is the group in two digits followed by the account, with the part after the slash
// widened to three: 112/1 of group 2 becomes 02112/001. The prescription of kind 10 is skipped.
// Group 1 is listed twice, and the lookup returns the earlier entry, 112/000.
TEST_F(Tabulky, StockAccountsAreWidenedAndMissingOnesShowQuestionMarks)
{
    EXPECT_EQ(nacti_ucty(*sklad.zasoby), QStringList());
    sklad.predpis(1, 10, "131");
    sklad.predpis(1, 0, "112");
    sklad.predpis(2, 0, "112/1");
    sklad.predpis(3, 0, "112/12");
    sklad.predpis(4, 0, "132/123");
    sklad.predpis(1, 0, "999");
    const QStringList ucty = nacti_ucty(*sklad.zasoby);
    EXPECT_EQ(ucty, (QStringList{"01112/000", "02112/001", "03112/012", "04132/123", "01999/000"}));
    EXPECT_EQ(jaky_je_to_ucet(ucty, 1), QStringLiteral("112/000"));
    EXPECT_EQ(jaky_je_to_ucet(ucty, 4), QStringLiteral("132/123"));
    // The text is joined from two pieces because two question marks followed by a slash form a
    // trigraph, which older C++ standards read as a backslash. The expected account in the
    // overview test is split for the same reason.
    EXPECT_EQ(jaky_je_to_ucet(ucty, 5), QStringLiteral("???") + QStringLiteral("/???"));
}

// Movements are stored out of group order on purpose, while the rows must follow the groups. Group
// 1 adds up to 30 received and -40 issued on one row, group 2 has 500, and group 3 brings 100 on a
// second row for 112. The 0.0004 of group 8 yields no row, and group 9 without a prescription
// comes last with 7.
TEST_F(Tabulky, AccountingOverviewSumsWhileTheAccountRunsInGroupOrder)
{
    sklad.predpis(1, 0, "112");
    sklad.predpis(2, 0, "132");
    sklad.predpis(3, 0, "112");
    sklad.predpis(8, 0, "211");
    sklad.pridej(mp::pohyb("A1", 3, 10, 2, 100, 3));
    sklad.pridej(mp::pohyb("A1", 3, 60, -1, -40, 1));
    sklad.pridej(mp::pohyb("A1", 3, 10, 1, 30, 1));
    sklad.pridej(mp::pohyb("B1", 3, 10, 5, 500, 2));
    sklad.pridej(mp::pohyb("B1", 4, 10, 5, 999, 2)); // another month
    sklad.pridej(mp::pohyb("C1", 3, 10, 1, 7, 9));   // no prescription
    sklad.pridej(mp::pohyb("D1", 3, 10, 1, 0.0004, 8)); // too small to show
    Zadani z;
    z.meze[Mesic] = {QStringLiteral("3"), QStringLiteral("3")};
    z.meze[Nomenklatura][0] = QStringLiteral("ignored"); // the overview takes the months only
    const Naplneni n = napln(Varianta::Ucetni, z);
    const auto r = radky(n);
    // Groups 1, 2, 3, 8, 9: 112 shows twice, since group 2 runs between; 211 has too little to show.
    ASSERT_EQ(r.size(), 4u);
    const struct {
        const char *ucet;
        double prijem, vydej;
    } ocekavane[] = {{"112/000", 30, -40}, {"132/000", 500, 0}, {"112/000", 100, 0}, {"??" "?/??" "?", 7, 0}};
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].value(QStringLiteral("ucet")).toString(), QString::fromLatin1(ocekavane[i].ucet));
        EXPECT_DOUBLE_EQ(r[i].value(QStringLiteral("Prijem")).toDouble(), ocekavane[i].prijem);
        EXPECT_DOUBLE_EQ(r[i].value(QStringLiteral("Vydej")).toDouble(), ocekavane[i].vydej);
    }
}

} // namespace
