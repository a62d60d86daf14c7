/*
 * Tests the deletion of a block of journal rows, which takes two calls. The first builds a work
 * table of the rows to keep and returns the state of the journal it saw; the second takes that
 * state, backs the old journal up and puts the work table in its place. Between the two the
 * journal must not change, so tests alter or lock it there and expect a refusal. Helper programs
 * run as separate processes, because a lock held elsewhere and a death in mid-replacement cannot
 * be shown from within one program.
 */
#include "service/journaltools/block_delete.h"

#include "journal_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QProcess>

#include <gtest/gtest.h>

using namespace service;

namespace {

// Starts from ten rows with counters 1 to 10, accounts 501 to 510 and MD equal to the counter. Row
// 3 alone has Vykon 0, to show how a zero is stored after the copy.
class SmazatBlok : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<jtt::Radek> radky;
        for (int i = 1; i <= 10; ++i)
            radky.push_back({2024, 1, 1, 500 + i, 0, 0, i == 3 ? 0 : i, double(i), 0});
        jtt::zalozDenik(ucet, radky);
        // Row 2 keeps a control mark and no due date; row 4 an empty VAT document.
        ucet.exec(QStringLiteral("UPDATE Uctovano SET Kontrola = 7, Datum_splatnosti = NULL WHERE Pocitadlo = 2"));
        ucet.exec(QStringLiteral("UPDATE Uctovano SET DPH_Doklad = '   ', DPH22_kod = 3 WHERE Pocitadlo = 4"));
    }
    // The tree must be declared before the database, whose initializer asks it for the folder.
    zt::CompanyTree tree;
    db::Database ucet{tree.agenda(QStringLiteral("Ucet"))};
    // The time is fixed, so two calls give different names only when the first folder is already
    // taken. A test that needs the same folder again must keep the string.
    QString zaloha() const { return slozkaZalohyDeniku(tree.backups(), tree.company(), QDateTime(QDate(2024, 5, 1), QTime(10, 0))); }
};

// Values stand in the order of the names in sloupce, so callers address them by position, and a
// changed column list shifts their indexes.
std::vector<QVariantList> radky(db::Database &d, const QString &tabulka, const QString &sloupce)
{
    std::vector<QVariantList> v;
    for (const db::Record &r : d.select(QStringLiteral("SELECT %1 FROM %2 ORDER BY Pocitadlo").arg(sloupce, tabulka)))
        v.push_back(r.values());
    return v;
}

TEST_F(SmazatBlok, KeptRowsAreRenumberedInOldOrderWithTheirValuesAndTheBackupHoldsTheOld)
{
    const QString pred = jtt::vypis(ucet);
    const auto stav = zaloz_nove_ucetni_pripady(ucet, 5, 5);
    ASSERT_TRUE(stav.ok()) << stav.error().toStdString();
    // The work table later becomes the journal, so it has to carry the full number of indexes
    // already; the same count is checked again after the replacement.
    EXPECT_EQ(ucet.tableDef(tabulkaUcPrac()).indexes.size(), ledger::uctovanoDef().indexes.size());
    EXPECT_EQ(jtt::vypis(ucet), pred); // the journal itself is untouched until "Smazat"

    const auto r = nahradDenik(ucet, *stav, zaloha(), 5, 5);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_FALSE(ucet.tableExists(tabulkaUcPrac()));
    EXPECT_EQ(ucet.tableDef(ledger::tabulkaUctovano()).indexes.size(), ledger::uctovanoDef().indexes.size());

    const auto nove = radky(ucet, QStringLiteral("Uctovano"), QStringLiteral("Pocitadlo, Su, Vykon, Kontrola, Datum_splatnosti, DPH_Doklad, DPH22_kod"));
    ASSERT_EQ(nove.size(), 9u);
    // Account 505 is gone and the later rows move up by one: 506 had counter 6 and now has 5, at
    // index 4.
    const int su[] = {501, 502, 503, 504, 506, 507, 508, 509, 510};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nove[i][0].toInt(), i + 1);
        EXPECT_EQ(nove[i][1].toInt(), su[i]);
    }
    // Old rows 2 to 4 lie before the deleted block, so they keep their counters and are found at
    // index counter minus one.
    EXPECT_EQ(nove[1][3].toInt(), 7);           // Kontrola carried
    EXPECT_TRUE(nove[1][4].isNull());           // no due date stays none
    EXPECT_TRUE(nove[2][2].isNull());           // Vykon 0 left empty
    EXPECT_TRUE(nove[3][5].isNull());           // blank VAT document left empty
    EXPECT_EQ(nove[3][6].toInt(), 3);

    // A successful replacement returns the folder of its backup, which opens as a database of its
    // own.
    db::Database zaloha(r.value());
    EXPECT_EQ(jtt::vypis(zaloha), pred);
}

TEST_F(SmazatBlok, AnEarlierBackupIsKept)
{
    auto stav = zaloz_nove_ucetni_pripady(ucet, 1, 1);
    const auto prvni = nahradDenik(ucet, *stav, zaloha(), 1, 1);
    ASSERT_TRUE(prvni.ok());
    // The first replacement changed the journal, so a fresh state is needed. Counter 1 now belongs
    // to old row 2, and the same numbers delete another row: the backups hold 10 and then 9 rows,
    // and the journal ends with 8.
    stav = zaloz_nove_ucetni_pripady(ucet, 1, 1);
    const auto druha = nahradDenik(ucet, *stav, zaloha(), 1, 1);
    ASSERT_TRUE(druha.ok());
    EXPECT_NE(prvni.value(), druha.value());
    EXPECT_EQ(db::Database(prvni.value()).rowCount(QStringLiteral("Uctovano")), 10);
    EXPECT_EQ(db::Database(druha.value()).rowCount(QStringLiteral("Uctovano")), 9);
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 8);
}

TEST_F(SmazatBlok, ABlockOverEveryCounterEmptiesTheJournal)
{
    // The upper end may lie beyond the last counter, here 99 against 10. A journal left with no
    // rows is a valid result, not an error.
    const auto stav = zaloz_nove_ucetni_pripady(ucet, 1, 99);
    ASSERT_TRUE(stav.ok());
    ASSERT_TRUE(nahradDenik(ucet, *stav, zaloha(), 1, 99).ok());
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 0);
}

TEST_F(SmazatBlok, StornoDropsTheWorkTableAndLeavesTheJournal)
{
    const QString pred = jtt::vypis(ucet);
    ASSERT_TRUE(zaloz_nove_ucetni_pripady(ucet, 2, 6).ok());
    zrusPracovniTabulku(ucet);
    EXPECT_FALSE(ucet.tableExists(tabulkaUcPrac()));
    EXPECT_EQ(jtt::vypis(ucet), pred);
}

TEST_F(SmazatBlok, ARowAppendedByAnotherProgramBeforeSmazatRefusesTheReplacement)
{
    const auto stav = zaloz_nove_ucetni_pripady(ucet, 5, 5);
    ASSERT_TRUE(stav.ok());
    // The row comes from another process, after the state was taken but before the replacement.
    ASSERT_EQ(QProcess::execute(QStringLiteral(ZORVAT_APPENDER), {ucet.folder()}), 0);
    // Taken after the foreign row was added, so the comparison below also proves that this row
    // survives the refusal.
    const QString pred = jtt::vypis(ucet);
    const auto r = nahradDenik(ucet, *stav, zaloha(), 5, 5);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("Účetní soubor se mezitím změnil - zopakujte výběr bloku."));
    EXPECT_EQ(jtt::vypis(ucet), pred);
    EXPECT_FALSE(QFileInfo::exists(zaloha()));
}

TEST_F(SmazatBlok, ARowChangedInPlaceRefusesToo)
{
    const auto stav = zaloz_nove_ucetni_pripady(ucet, 5, 5);
    ASSERT_TRUE(stav.ok());
    QThread::msleep(5);
    // The number of rows stays at ten, so comparing counts alone would miss this change.
    ucet.exec(QStringLiteral("UPDATE Uctovano SET Kcs_MD = 77 WHERE Pocitadlo = 3"));
    EXPECT_FALSE(nahradDenik(ucet, *stav, zaloha(), 5, 5).ok());
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 10);
}

TEST_F(SmazatBlok, AJournalHeldByAnotherProgramIsLeftAlone)
{
    const auto stav = zaloz_nove_ucetni_pripady(ucet, 5, 5);
    ASSERT_TRUE(stav.ok());
    const QString pred = jtt::vypis(ucet);
    QProcess drzi;
    drzi.start(QStringLiteral(ZORVAT_LOCKHOLDER), {ucet.folder(), QStringLiteral("Uctovano"), QStringLiteral("exclusive")});
    // The replacement may start only after the holder reports ready; otherwise it could win the
    // race and succeed.
    ASSERT_TRUE(drzi.waitForReadyRead(10000));
    ASSERT_TRUE(drzi.readLine().startsWith("ready"));
    ucet.setBusyTimeout(300); // waits that long for the other program, then gives up
    const auto r = nahradDenik(ucet, *stav, zaloha(), 5, 5);
    // The holder is released before the journal is read again, as its exclusive lock could hold up
    // that read too.
    drzi.closeWriteChannel();
    drzi.waitForFinished(10000);
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.error().isEmpty());
    EXPECT_EQ(jtt::vypis(ucet), pred);
}

// The program dies after the replacement's commit, before it could say so: the same block asked
// for again deletes nothing more and says where the old journal went; asked once more, it goes.
TEST_F(SmazatBlok, AReplacementKilledAfterItsCommitIsNotRepeated)
{
    const QString slozka = zaloha(); // the next call would name a free folder beside it
    QProcess beh;
    beh.start(QStringLiteral(ZORVAT_BLOCK_DELETER), {ucet.folder(), slozka, QStringLiteral("5"), QStringLiteral("6")});
    ASSERT_TRUE(beh.waitForReadyRead(60000));
    ASSERT_EQ(beh.readLine().trimmed(), QByteArray("zapsano"));
    // The helper sleeps after printing its line, so the kill hits it between the commit and the
    // return of the replacement. Two of the ten rows are already gone.
    beh.kill();
    beh.waitForFinished(10000);
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 8);

    // This refusal also uses up the notice about the unfinished run, which is why the same request
    // succeeds further down.
    const auto znovu = zaloz_nove_ucetni_pripady(ucet, 5, 6);
    ASSERT_FALSE(znovu.ok());
    EXPECT_EQ(znovu.error(), QStringLiteral("Blok 5 - 6 už byl z účetního souboru smazán, původní stav je zálohován "
                                            "ve složce %1.")
                                 .arg(QDir::toNativeSeparators(slozka)));
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 8);
    EXPECT_TRUE(QFileInfo::exists(QDir(slozka).filePath(db::Database::fileName())));

    // Counters 5 and 6 now stand for old rows 7 and 8, so a deliberate repeat takes two more rows
    // and leaves 6.
    const auto zamerne = zaloz_nove_ucetni_pripady(ucet, 5, 6);
    ASSERT_TRUE(zamerne.ok());
    ASSERT_TRUE(nahradDenik(ucet, *zamerne, zaloha(), 5, 6).ok());
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 6);
}

// Killed after its backup, before its commit: the journal is whole, and the next replacement
// removes that backup of a delete that never happened (and takes the work table afresh).
TEST_F(SmazatBlok, ABackupOfAReplacementKilledBeforeItsCommitIsRemovedByTheNextRun)
{
    const QString pred = jtt::vypis(ucet);
    const QString slozka = zaloha();
    QProcess beh;
    beh.start(QStringLiteral(ZORVAT_BLOCK_DELETER),
              {ucet.folder(), slozka, QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("pred")});
    ASSERT_TRUE(beh.waitForReadyRead(60000));
    ASSERT_EQ(beh.readLine().trimmed(), QByteArray("zalohovano"));
    beh.kill();
    beh.waitForFinished(10000);
    EXPECT_EQ(jtt::vypis(ucet), pred);
    EXPECT_TRUE(QFileInfo::exists(QDir(slozka).filePath(db::Database::fileName())));

    const auto stav = zaloz_nove_ucetni_pripady(ucet, 5, 6);
    ASSERT_TRUE(stav.ok()) << stav.error().toStdString();
    const QString nova = zaloha();
    // The folder of the killed run still exists at this point, so the new backup gets another name
    // and the two can be told apart below.
    ASSERT_NE(nova, slozka);
    const auto r = nahradDenik(ucet, *stav, nova, 5, 6);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_FALSE(QFileInfo::exists(slozka));
    EXPECT_TRUE(QFileInfo::exists(QDir(nova).filePath(db::Database::fileName())));
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Uctovano")), 8);
    EXPECT_EQ(ucet.tables().filter(QStringLiteral("Zaloha"), Qt::CaseInsensitive), QStringList());
}

// Both counters must be above zero and the first not above the last. A block of one row, 5 - 5, is
// valid, and the upper end is not measured against any journal.
TEST(SmazatBlokZadani, BlockNeedsBothCountersInOrder)
{
    const std::vector<std::tuple<qint64, qint64, bool>> pripady = {
        {5, 5, true}, {7, 3, false}, {0, 3, false}, {3, 0, false}, {1, 9999999, true}};
    for (const auto &[od, po, platny] : pripady) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(od).arg(po).toStdString());
        EXPECT_EQ(platnyBlok(od, po), platny);
    }
}

} // namespace
