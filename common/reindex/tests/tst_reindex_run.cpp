/*
 * Runs the reindexing against real databases in a temporary company and reads the results back
 * from the log and from the table layouts. The clock stands still, so each run in a test writes to
 * the same log name and the expected lines can be spelled out in full. A usual test fills the
 * company through rt::zalozVse, damages or withholds something, calls spust and then compares the
 * log lines or the layouts with what was there before.
 */
#include "common/reindex/reindex_run.h"

#include "framework/testing/fixture.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"
#include "reindex_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class Reindexace : public ::testing::Test {
protected:
    void SetUp() override { io::Clock::setFixed(QDateTime(QDate(2024, 1, 31), QTime(15, 45, 2))); }
    void TearDown() override { io::Clock::reset(); }

    // An empty argument means the tree's normal outputs folder; only the test of unwritable
    // outputs passes another one.
    io::Result<QString> spust(const QString &vystupy = {})
    {
        return common::Reindexuj(tree.dataRoot(), tree.company(), vystupy.isEmpty() ? tree.outputs() : vystupy);
    }
    QString logPath() const { return tree.outputs() + QStringLiteral("/Reindexace_FIRMA24_20240131_154502.log"); }
    QStringList radky() const
    {
        // The log is stored in code page 1250 with CRLF line ends, so it is decoded before Czech
        // texts are compared. Skipping empty parts drops the piece after the final CRLF, which
        // makes the size equal the number of log lines.
        return io::fromCp1250(zt::readFile(logPath())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    zt::CompanyTree tree;
};

TEST(NazevProtokolu, CarriesTheFolderInUpperCaseAndTheStartToTheSecond)
{
    struct Case {
        const char *firma;
        QDateTime start;
        const char *nazev;
    };
    const std::vector<Case> cases{
        {"FIRMA24", QDateTime(QDate(2024, 1, 31), QTime(15, 45, 2)), "Reindexace_FIRMA24_20240131_154502.log"},
        {"ab12", QDateTime(QDate(2012, 12, 1), QTime(7, 5, 9)), "Reindexace_AB12_20121201_070509.log"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firma);
        EXPECT_EQ(common::nazevProtokolu(QLatin1String(c.firma), c.start), QLatin1String(c.nazev));
    }
}

TEST_F(Reindexace, CompanyWithoutInvoicingLogsTheMissingTableAndGoesOn)
{
    // The fixture makes the agenda folder before it skips a table, so Faktury exists here but
    // without Odb_mist.
    rt::zalozVse(tree.companyDir(), {rt::klic(QStringLiteral("Faktury"), QStringLiteral("Odb_mist"))});
    const auto r = spust();
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(*r, logPath());
    // Table and index names are padded to 30 characters: Odb_mist has 8 and takes 22 blanks,
    // Index1 has 6 and takes 24.
    const QByteArray prvni = "2024-01-31 15:45:02 | Odb_mist" + QByteArray(22, ' ') + " | Index1" + QByteArray(24, ' ')
                             + " | CHYBA: DB soubor nenalezen\r\n";
    const QByteArray log = zt::readFile(logPath());
    EXPECT_EQ(log.left(prvni.size()), prvni);
    const QStringList r2 = radky();
    ASSERT_EQ(r2.size(), 140);
    // The list's first two definitions belong to Faktury and both fail; the third is the first one
    // of payroll and must succeed.
    EXPECT_TRUE(r2[1].endsWith(QStringLiteral("CHYBA: DB soubor nenalezen")));
    EXPECT_TRUE(r2[2].startsWith(QStringLiteral("2024-01-31 15:45:02 | Ridici ")));
    EXPECT_TRUE(r2[2].endsWith(QStringLiteral(" | OK"))) << r2[2].toStdString();
}

TEST_F(Reindexace, EveryTableRebuiltLeavesEveryLayoutAsItWas)
{
    rt::zalozVse(tree.companyDir());
    // The layouts are taken before the run as the reference. Their index lines are sorted, so a
    // rebuilt index that moved to the end of the catalogue does not count as a change.
    const QStringList pred = rt::stav(tree.companyDir());
    ASSERT_EQ(pred.size(), 55);
    ASSERT_TRUE(spust().ok());
    const QStringList r = radky();
    ASSERT_EQ(r.size(), 140);
    for (int i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(r[i].endsWith(QStringLiteral(" | OK"))) << r[i].toStdString();
    }
    // The ledger keeps its Index1 where the list names the primary Pocitadlo: one primary each.
    EXPECT_TRUE(r.contains(QStringLiteral("2024-01-31 15:45:02 | Uctovano") + QString(22, QLatin1Char(' '))
                           + QStringLiteral(" | Pocitadlo") + QString(21, QLatin1Char(' ')) + QStringLiteral(" | OK")));
    const QStringList po = rt::stav(tree.companyDir());
    ASSERT_EQ(po.size(), pred.size());
    for (int i = 0; i < po.size(); ++i) {
        EXPECT_EQ(po[i].toStdString(), pred[i].toStdString());
        EXPECT_EQ(po[i].count(QStringLiteral(" primary")), 1) << po[i].toStdString();
    }
}

TEST_F(Reindexace, TableHeldByAnotherProgramIsLoggedKeptAndTheRunGoesOn)
{
    rt::zalozVse(tree.companyDir());
    const QString ucet = tree.agenda(QStringLiteral("Ucet"));
    db::Database(ucet).dropIndex(QStringLiteral("Uctovano"), QStringLiteral("By_Tr10"));
    // The layout is recorded with By_Tr10 already dropped, so an index made again despite the lock
    // would show up as a difference at the end.
    const QString pred = ledger::vypisTabulku(db::Database(ucet).tableDef(QStringLiteral("Uctovano")));

    QProcess jiny;
    jiny.start(QStringLiteral(ZORVAT_LOCKHOLDER),
               {ucet, QStringLiteral("Uctovano"), QStringLiteral("exclusive")});
    // The run may start only after the other process reports that it holds the table; otherwise
    // the rebuilds could get there first.
    ASSERT_TRUE(jiny.waitForReadyRead(10000));
    ASSERT_EQ(jiny.readLine().trimmed(), QByteArray("ready"));
    const auto r = spust();
    // The holder is let go before the result is asserted, because a failed ASSERT returns from the
    // test at once.
    jiny.closeWriteChannel();
    jiny.waitForFinished(10000);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();

    int drzene = 0, ok = 0;
    for (const QString &l : radky()) {
        // The blank after the name keeps out tables whose names merely begin with Uctovano.
        if (l.contains(QStringLiteral("| Uctovano "))) {
            EXPECT_TRUE(l.endsWith(QStringLiteral(" | CHYBA: Tabulku Uctovano právě používá jiný program."))) << l.toStdString();
            ++drzene;
        } else if (l.endsWith(QStringLiteral(" | OK"))) {
            ++ok;
        }
    }
    // The 11 held definitions and the 129 rebuilt ones add up to the 140 of the list, so no line
    // has any other outcome.
    EXPECT_EQ(drzene, 11);
    EXPECT_EQ(ok, 129) << "the tables after the journal are rebuilt";
    EXPECT_EQ(ledger::vypisTabulku(db::Database(ucet).tableDef(QStringLiteral("Uctovano"))).toStdString(), pred.toStdString());
}

TEST_F(Reindexace, UnwritableOutputsStartNothing)
{
    rt::zalozVse(tree.companyDir());
    const QString ucet = tree.agenda(QStringLiteral("Ucet"));
    // The dropped index serves as the marker: a run that touched the tables before checking its
    // log could bring it back.
    db::Database(ucet).dropIndex(QStringLiteral("Osnova"), QStringLiteral("By_Ucet"));
    QFile soubor(tree.home() + QStringLiteral("/soubor"));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    // Two ways for the log to fail: a folder that does not exist, and a path that is an ordinary
    // file and so cannot contain one.
    for (const QString &vystupy : {tree.home() + QStringLiteral("/neni"), soubor.fileName()}) {
        SCOPED_TRACE(vystupy.toStdString());
        const auto r = spust(vystupy);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), QStringLiteral("Protokol %1/Reindexace_FIRMA24_20240131_154502.log nelze zapsat.").arg(vystupy));
        EXPECT_FALSE(db::Database(ucet).indexExists(QStringLiteral("Osnova"), QStringLiteral("By_Ucet")));
    }
}

TEST_F(Reindexace, TwoRunsWithinOneSecondAppendToOneLog)
{
    rt::zalozVse(tree.companyDir());
    ASSERT_TRUE(spust().ok());
    ASSERT_TRUE(spust().ok());
    // Both runs take the same fixed time and so the same name; appending gives 2 x 140 = 280
    // lines, where truncating would leave 140.
    EXPECT_EQ(radky().size(), 280);
    EXPECT_EQ(QDir(tree.outputs()).entryList(QDir::Files), QStringList{QStringLiteral("Reindexace_FIRMA24_20240131_154502.log")});
}

} // namespace
