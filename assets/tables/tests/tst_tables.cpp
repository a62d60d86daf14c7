/*
 * Checks the creation of the fixed-asset tables in a real database folder: the full schema against
 * a golden text, the range of the amount columns, and a second run over a partly filled folder.
 * Each test starts with its own company tree, so none depends on the rows of another.
 */
#include "assets/tables/tables.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/schema.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(AssetTables, EmptyFolderGetsTheSevenTablesInOrderAsGolden)
{
    zt::CompanyTree tree;
    db::Database invMaj(tree.agenda(QStringLiteral("Inv_maj")));

    EXPECT_EQ(assets::tabulky::zaloz_chybejici_tabulky(invMaj),
              (QStringList{"Him", "pred_him", "Dhim", "Dhim_vyr", "Mistnost", "Osoby", "Skupiny"}));
    const QString expected =
        QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("assets/tables/tests/golden/inv_maj_schema.txt"))));
    // An empty golden text stops the test here, before it can be compared with anything.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ledger::vypisSchema(invMaj).toStdString(), expected.toStdString());
    // Asks for him.db, so a lower-case name with an extension must reach the table Him too.
    EXPECT_EQ(invMaj.tableDef(QStringLiteral("him.db")).fields.size(), 66u);
}

// 65536.5 and 70000.01 do not fit an unsigned 16-bit column, and 0.05 would be lost in an integer
// one.
TEST(AssetTables, AmountsKeepDecimalsAndValuesAboveAWord)
{
    zt::CompanyTree tree;
    db::Database invMaj(tree.agenda(QStringLiteral("Inv_maj")));
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);
    invMaj.query(QStringLiteral("INSERT INTO Him (Inv_cislo, Vstupni_cena_ucetni_11, zbytkova_hodnota, vst12, odpis12) "
                                "VALUES ('1', 123456.78, 65536.5, 70000.01, 0.05)"))
        .exec();
    db::Query q = invMaj.query(
        QStringLiteral("SELECT Vstupni_cena_ucetni_11, zbytkova_hodnota, vst12, odpis12 FROM Him"));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.number(0), 123456.78);
    EXPECT_DOUBLE_EQ(q.number(1), 65536.5);
    EXPECT_DOUBLE_EQ(q.number(2), 70000.01);
    EXPECT_DOUBLE_EQ(q.number(3), 0.05);
}

TEST(AssetTables, OnlyMissingTablesAreCreatedAndOthersKeepTheirRows)
{
    zt::CompanyTree tree;
    db::Database invMaj(tree.agenda(QStringLiteral("Inv_maj")));
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);
    invMaj.query(QStringLiteral("INSERT INTO Dhim (Cislo) VALUES ('A1')")).exec();
    invMaj.query(QStringLiteral("INSERT INTO Him (Inv_cislo) VALUES ('H1')")).exec();
    // Him goes with its row H1, so the table created again must be empty, while Dhim has to keep
    // its row A1.
    invMaj.dropTable(QStringLiteral("Him"));

    QHash<QString, QDateTime> zapsano;
    for (const QString &t : invMaj.tables())
        zapsano.insert(t, invMaj.lastWritten(t));
    // The pause sets any later write apart from the times just noted; without it a rewritten table
    // could show the same time and pass.
    QThread::msleep(20);
    EXPECT_EQ(assets::tabulky::zaloz_chybejici_tabulky(invMaj), QStringList{QStringLiteral("Him")});
    EXPECT_EQ(invMaj.rowCount(QStringLiteral("Him")), 0);
    EXPECT_EQ(invMaj.rowCount(QStringLiteral("dhim")), 1);
    for (const QString &t : invMaj.tables()) {
        if (t.compare(QLatin1String("Him"), Qt::CaseInsensitive) != 0) {
            EXPECT_EQ(invMaj.lastWritten(t), zapsano.value(t)) << t.toStdString();
        }
    }
    EXPECT_TRUE(assets::tabulky::zaloz_chybejici_tabulky(invMaj).isEmpty());
}

} // namespace
