/*
 * Runs the table creators and registers against a database in a company tree: which tables appear
 * and in what order, that a repeated run leaves existing ones alone, how unset columns are read
 * and in what order prescriptions come back. The whole schema is compared with a golden listing.
 * The last test needs no database and pins the limits and signs of the shared stock arithmetic.
 */
#include "inventory/data/inventory_registers.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/stock_rules.h"
#include "inventory/data/tables.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/schema.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(InventoryTables, EmptyFolderGetsTheFiveTablesInOrderAsGolden)
{
    zt::CompanyTree tree;
    db::Database zasoby(tree.agenda(QStringLiteral("Zasoby")));

    EXPECT_EQ(inventory::zaloz_chybejici_tabulky(zasoby),
              (QStringList{"Skupiny", "druh_poh", "cenik", "Pohyby", "Pred_zas"}));
    const QString expected =
        QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("inventory/data/tests/golden/zasoby_schema.txt"))));
    // Stops before a comparison with an empty golden text, which would say nothing about the
    // schema.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ledger::vypisSchema(zasoby).toStdString(), expected.toStdString());
    EXPECT_EQ(zasoby.tableDef(QStringLiteral("cenik")).fields.size(), 31u);
    // The table is found under its name in another case and with the .db ending too.
    EXPECT_EQ(zasoby.tableDef(QStringLiteral("pohyby.db")).fields.size(), 33u);
}

TEST(InventoryTables, ASecondRunChangesNoTable)
{
    zt::CompanyTree tree;
    db::Database zasoby(tree.agenda(QStringLiteral("Zasoby")));
    // druh_poh exists with one row before the full run, so the run must leave it out of the names
    // it returns and must keep the row, which the count at the end confirms.
    inventory::zaloz_druhy_pohybu(zasoby);
    inventory::DruhPohybu d;
    d.pohyb = 1;
    d.Nazev = QStringLiteral("Příjem");
    inventory::druhyPohybu().insert(zasoby, d);
    EXPECT_EQ(inventory::zaloz_chybejici_tabulky(zasoby), (QStringList{"Skupiny", "cenik", "Pohyby", "Pred_zas"}));

    QHash<QString, QDateTime> zapsano;
    for (const QString &t : zasoby.tables())
        zapsano.insert(t, zasoby.lastWritten(t));
    // Lets the clock move on, so that a table written again would carry a later time than the one
    // noted. Without the pause both times could be equal and the rewrite would pass unnoticed.
    QThread::msleep(20);
    EXPECT_TRUE(inventory::zaloz_chybejici_tabulky(zasoby).isEmpty());
    for (const QString &t : zasoby.tables())
        EXPECT_EQ(zasoby.lastWritten(t), zapsano.value(t)) << t.toStdString();
    EXPECT_EQ(zasoby.rowCount(QStringLiteral("DRUH_POH")), 1);
}

TEST(InventoryTables, UnsetFieldsReadAsZeroOrEmpty)
{
    zt::CompanyTree tree;
    db::Database zasoby(tree.agenda(QStringLiteral("Zasoby")));
    inventory::zaloz_chybejici_tabulky(zasoby);
    // Inserted by plain SQL and not through the registers, because the other columns must really
    // be left unset.
    zasoby.query(QStringLiteral("INSERT INTO Pohyby (Nomenklatura) VALUES ('A1')")).exec();
    zasoby.query(QStringLiteral("INSERT INTO cenik (nomenklatura) VALUES ('A1')")).exec();

    const std::vector<inventory::Pohyb> p =
        inventory::pohyby().select(zasoby, QStringLiteral("SELECT * FROM pohyby"));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Nomenklatura, QStringLiteral("A1"));
    for (int v : {p[0].Stredisko, p[0].Vykon, p[0].ind_1, p[0].ind_4, p[0].polozka_ucetnictvi})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(p[0].cis_fa, 0.0);
    EXPECT_EQ(p[0].Text, QString());
    const std::vector<inventory::PolozkaCeniku> c =
        inventory::cenik().select(zasoby, QStringLiteral("SELECT * FROM Cenik"));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].mnozstvi, 0.0);
    EXPECT_FALSE(c[0].posl_prijem_datum.isValid());
}

TEST(InventoryTables, PrescriptionsComeBackInWriteOrderAndGroupsRepeat)
{
    zt::CompanyTree tree;
    db::Database zasoby(tree.agenda(QStringLiteral("Zasoby")));
    inventory::zaloz_chybejici_tabulky(zasoby);
    EXPECT_TRUE(zasoby.tableDef(QStringLiteral("Pred_zas")).indexes.empty());
    // The groups go in as 5, 1, 3 and must come back so, not sorted. The order matters because
    // hledej_predpis takes the first usable row that fits.
    for (const auto &[sk, druh, text] : {std::tuple{5, 0, "112"}, std::tuple{1, 60, "501*"}, std::tuple{3, 1, "111"}})
        inventory::predpisy().insert(zasoby, {0, sk, druh, QString::fromLatin1(text)});
    const auto prvni = inventory::nacti_predpisy(zasoby);
    ASSERT_EQ(prvni.size(), 3u);
    EXPECT_EQ(prvni[0].mat_sk, 5);
    EXPECT_EQ(prvni[1].predpis, QStringLiteral("501*"));
    EXPECT_EQ(prvni[2].mat_sk, 3);
    const auto druhe = inventory::nacti_predpisy(zasoby);
    EXPECT_EQ(druhe[2].predpis, prvni[2].predpis);

    // Saving the editor's grid replaces the table; other tables stay.
    EXPECT_TRUE(inventory::zaloz_ucetni_predpisy(zasoby, true));
    EXPECT_EQ(zasoby.rowCount(QStringLiteral("Pred_zas")), 0);

    // Two equal groups are both stored; neither is refused or merged with the other.
    for (int i = 0; i < 2; ++i)
        inventory::skupiny().insert(zasoby, {0, 7, QStringLiteral("Stejná"), 21, 0, 0, 0});
    EXPECT_EQ(zasoby.rowCount(QStringLiteral("skupiny")), 2);
}

TEST(StockRules, ZeroesAndSigns)
{
    EXPECT_TRUE(inventory::nulove_mnozstvi(-0.00009));
    // The limit itself no longer counts as zero, since the comparison is strict; the same holds
    // for 0.001 with amounts.
    EXPECT_FALSE(inventory::nulove_mnozstvi(0.0001));
    EXPECT_TRUE(inventory::nulova_castka(0.0009));
    EXPECT_FALSE(inventory::nulova_castka(-0.001));
    EXPECT_EQ(inventory::se_znamenkem(true, 2.5), -2.5);
    // The sign comes from the direction alone, so an issue that is already negative is not turned
    // back to plus.
    EXPECT_EQ(inventory::se_znamenkem(true, -2.5), -2.5);
    EXPECT_EQ(inventory::se_znamenkem(false, -2.5), 2.5);
}

} // namespace
