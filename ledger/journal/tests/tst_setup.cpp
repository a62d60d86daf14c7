/*
 * Round trips of the company data row through a journal database, then the takeover of an older
 * Firma folder beside it. A test starts from its own CompanyTree and opens its databases on
 * folders inside it. The takeover tests prepare the old folder first, call prevezmiStarouFirmu on
 * the company folder and then read the result from the Ucet database.
 */
#include "ledger/journal/setup.h"

#include "framework/testing/fixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(CompanyData, WrittenOnceReadFromTheFirstRow)
{
    zt::CompanyTree tree;
    db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
    ledger::zaloz_firmu(ucet);

    ledger::FiremniUdaje u{QStringLiteral("Družstvo Dolní Lhota"), QString(),
                           QStringLiteral("Dolní Lhota 793 83"), QStringLiteral("12345678"),
                           QStringLiteral("CZ12345678")};
    ledger::zapisFiremniUdaje(ucet, u);
    u.Adr2 = QStringLiteral("Hlavní 1");
    ledger::zapisFiremniUdaje(ucet, u);
    // Two writes must leave one row: the second call updates the company's data instead of adding
    // a second record.
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Setup.DB")), 1);

    auto back = ledger::ctiFiremniUdaje(ucet);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->Adr1, u.Adr1);
    EXPECT_EQ(back->Adr2, QStringLiteral("Hlavní 1"));
    EXPECT_EQ(back->Adr3, u.Adr3);
    EXPECT_EQ(back->ICO, u.ICO);
    EXPECT_EQ(back->DIC, u.DIC);

    // A new company replaces the table.
    ledger::zaloz_firmu(ucet);
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Setup")), 0);
}

TEST(CompanyData, MissingTableIsReportedWithItsFolder)
{
    zt::CompanyTree tree;
    db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
    auto u = ledger::ctiFiremniUdaje(ucet);
    ASSERT_FALSE(u.ok());
    // The message carries the folder with the platform's own separators, so the expected path is
    // converted the same way before the search.
    EXPECT_TRUE(u.error().contains(QDir::toNativeSeparators(tree.agenda(QStringLiteral("Ucet")))))
        << u.error().toStdString();
}

TEST(CompanyData, OlderFolderMovesIntoUcet)
{
    zt::CompanyTree tree;
    const QString firma = tree.companyDir() + QStringLiteral("/Firma");
    QDir().mkpath(firma);
    {
        // The block ends the lifetime of this database before the takeover, which is expected to
        // remove the folder it was opened on.
        db::Database old(firma);
        ledger::zaloz_firmu(old);
        ledger::zapisFiremniUdaje(old, {QStringLiteral("Stará firma"), {}, QStringLiteral("Obec"), {}, {}});
        db::TableDef verze;
        verze.name = QStringLiteral("Verze");
        verze.fields = {{QStringLiteral("Verze"), db::FieldType::Short, 0, false}};
        old.createTable(verze);
    }

    ledger::prevezmiStarouFirmu(tree.companyDir());

    // The folder must go although it held a second table, Verze, beside the company data.
    EXPECT_FALSE(QDir(firma).exists());
    db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
    auto u = ledger::ctiFiremniUdaje(ucet);
    ASSERT_TRUE(u.ok()) << u.error().toStdString();
    EXPECT_EQ(u->Adr1, QStringLiteral("Stará firma"));
}

TEST(CompanyData, OlderFolderNeverOverwritesUcet)
{
    zt::CompanyTree tree;
    const QString firma = tree.companyDir() + QStringLiteral("/Firma");
    QDir().mkpath(firma);
    {
        db::Database old(firma);
        ledger::zaloz_firmu(old);
        ledger::zapisFiremniUdaje(old, {QStringLiteral("Stará"), {}, {}, {}, {}});
        db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
        ledger::zaloz_firmu(ucet);
        // Both places now hold a row, so the name read back tells which one survived.
        ledger::zapisFiremniUdaje(ucet, {QStringLiteral("Nová"), {}, {}, {}, {}});
    }

    ledger::prevezmiStarouFirmu(tree.companyDir());

    db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
    EXPECT_EQ(ledger::ctiFiremniUdaje(ucet)->Adr1, QStringLiteral("Nová"));
    EXPECT_TRUE(QDir(firma).exists()); // still holds its table
}

} // namespace
