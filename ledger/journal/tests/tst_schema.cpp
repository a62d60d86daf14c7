/*
 * Checks which tables the ledger creates in a Ucet folder and with what layout. Definitions are
 * dumped as text and compared with golden files, so a changed field or index shows as a text
 * difference. Other tests make sure that existing tables are left alone and that the tables of a
 * single run disappear with their handles.
 */
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/schema.h"

#include "framework/store/value_store.h"
#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

namespace {

QString golden(const QString &name)
{
    return QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("ledger/journal/tests/golden/") + name)));
}

TEST(LedgerSchema, EmptyUcetFolderGetsEveryTableAsGolden)
{
    zt::CompanyTree tree;
    const QString ucet = tree.agenda(QStringLiteral("Ucet"));
    // The value store is created separately, so the list below holds only what
    // zalozChybejiciTabulky adds.
    ASSERT_TRUE(framework::Hodnoty(ucet).zaloz());
    db::Database database(ucet);

    // The returned names are compared in order, so the order of creation is part of the check.
    EXPECT_EQ(ledger::zalozChybejiciTabulky(database),
              (QStringList{"Osnova", "Vykony", "Stredisk", "Texty", "Souvztaz", "Adresy", "Uctovano"}));

    const QString expected = golden(QStringLiteral("ucet_schema.txt"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ledger::vypisSchema(database).toStdString(), expected.toStdString());
    for (const QString &t : database.tables())
        EXPECT_EQ(database.rowCount(t), 0) << t.toStdString();

    // Names resolve as the old files were written.
    EXPECT_TRUE(database.tableExists(QStringLiteral("uctovano.db")));
    EXPECT_TRUE(database.tableExists(QStringLiteral("STREDISK.DB")));
}

TEST(LedgerSchema, ExistingTablesAreNeverAltered)
{
    zt::CompanyTree tree;
    db::Database database(tree.agenda(QStringLiteral("Ucet")));

    // A small Osnova of two fields plays the existing table. If it were rebuilt to the current
    // definition, the dumps before and after would differ.
    db::TableDef oldChart;
    oldChart.name = QStringLiteral("Osnova");
    oldChart.fields = {{QStringLiteral("Su"), db::FieldType::Short, 0, false},
                       {QStringLiteral("Nazev"), db::FieldType::Alpha, 30, false}};
    database.createTable(oldChart);
    database.createTable(ledger::uctovanoDef());
    // The row shows that the data of an existing table are kept, not just its layout.
    ledger::UcetniZaznam z;
    z.Text = QStringLiteral("pocatecni stav");
    ledger::pripoj(database, z);
    const QString chartBefore = ledger::vypisTabulku(database.tableDef(QStringLiteral("Osnova")));

    // Five of the seven tables are left to create, as Osnova and Uctovano are already there.
    EXPECT_EQ(ledger::zalozChybejiciTabulky(database),
              (QStringList{"Vykony", "Stredisk", "Texty", "Souvztaz", "Adresy"}));
    EXPECT_EQ(ledger::vypisTabulku(database.tableDef(QStringLiteral("Osnova"))), chartBefore);
    EXPECT_EQ(database.rowCount(QStringLiteral("Uctovano")), 1);
    // A second run finds nothing missing, so calling it again is harmless.
    EXPECT_TRUE(ledger::zalozChybejiciTabulky(database).isEmpty());
}

TEST(LedgerSchema, NeighbourTablesMatchTheirLayouts)
{
    QString dump;
    // The dumps are joined into one text, so the order of this list must match the golden file.
    for (const db::TableDef &t : {ledger::kalkulaceDef(), ledger::saldoSaDef(), ledger::kalkJedDef(),
                                  ledger::rezieDef(), ledger::vykazyHDef()})
        dump += ledger::vypisTabulku(t);
    const QString expected = golden(QStringLiteral("neighbour_tables.txt"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(dump.toStdString(), expected.toStdString());
}

TEST(LedgerSchema, RunTablesGetTheirOwnNamesAndGoAway)
{
    zt::CompanyTree tree;
    db::Database database(tree.agenda(QStringLiteral("Ucet")));
    // The names are kept outside the block because the handles that know them end with it.
    QString first, second;
    {
        auto a = ledger::zaloz_kalkulace(database);
        // Both tables exist at the same time, so the second call has to find a name that is not
        // taken.
        auto b = ledger::zaloz_kalkulace(database);
        first = a->name();
        second = b->name();
        EXPECT_NE(first, second);
        EXPECT_TRUE(first.startsWith(QStringLiteral("KA"), Qt::CaseInsensitive));
        EXPECT_TRUE(database.tableExists(first));
        auto sa = ledger::zaloz_saldo_Sa(database);
        EXPECT_TRUE(sa->name().startsWith(QStringLiteral("SA"), Qt::CaseInsensitive));
        EXPECT_TRUE(database.indexExists(sa->name(), QStringLiteral("By_Tr17")));
    }
    // Leaving the block destroyed the handles, and the tables went with them. A caller must hold
    // the handle as long as it needs the table.
    EXPECT_FALSE(database.tableExists(first));
    EXPECT_FALSE(database.tableExists(second));

    // This table is not tied to a handle: the first call creates it, and the second finds it and
    // returns false.
    EXPECT_TRUE(ledger::zaloz_kalkulacni_jednotky(database));
    EXPECT_FALSE(ledger::zaloz_kalkulacni_jednotky(database));
}

} // namespace
