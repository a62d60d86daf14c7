// The exchange of inventory files: export replacing the folder's tables, merge appending every
// row by the field rules in one transaction, and the folders refused.
#include "inventory/yearend/exchange.h"
#include "yearendfixture.h"

#include <gtest/gtest.h>

#include <QFile>

#include <unistd.h>

using namespace inventory;

namespace {

// Gives each test its own inventory of 5 items and 20 movements and an empty folder, flesk, to
// exchange with.
class Dohrani : public ::testing::Test {
protected:
    void SetUp() override
    {
        it::firma(tree.companyDir());
        zasoby = yt::zasoby(tree.companyDir());
        // Five identical items: the tables accept duplicates, so the tests can work by row counts
        // alone.
        yt::polozky(zasoby, std::vector<PolozkaCeniku>(5, yt::polozka(QStringLiteral("Matka"), 5)));
        yt::pohyby(zasoby, 20);
        flesk = tree.home() + QStringLiteral("/flesk");
        QDir().mkpath(flesk);
    }

    // A branch computer's export: 3 items and 10 movements, one with an empty Vykon and cis_fa 0.
    void pobocka()
    {
        const QString z = tree.home() + QStringLiteral("/pobocka");
        QDir().mkpath(z);
        {
            db::Database d(z);
            // The branch folder is built without company files, as the export needs just the
            // tables.
            zaloz_chybejici_tabulky(d);
        }
        PolozkaCeniku p = yt::polozka(QStringLiteral("Podložka"), 3);
        // An explicit 0, unlike a field left unset, to see what the merge makes of a zero markup.
        p.proc_skl_prir_B = 0;
        yt::polozky(z, {p, p, p});
        yt::pohyby(z, 10);
        // Written by SQL to fix the exact stored values of the first movement: one NULL and one
        // real 0.
        db::Database(z).exec(QStringLiteral("UPDATE Pohyby SET Vykon = NULL, cis_fa = 0 WHERE Pocitadlo = 1"));
        ASSERT_TRUE(dohrani::exportuj(z, flesk));
    }

    // Opens the database anew for each count, so the number comes from what is stored in the
    // folder.
    qint64 pocet(const QString &slozka, const QString &tabulka) { return db::Database(slozka).rowCount(tabulka); }

    zt::CompanyTree tree;
    QString zasoby, flesk;
};

TEST_F(Dohrani, MergeAppendsEveryRowByTheFieldRules)
{
    pobocka();
    const auto r = dohrani::dohraj(zasoby, flesk);
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(r.value().polozek, 3);
    EXPECT_EQ(r.value().pohybu, 10);
    // 5 own and 3 added items give 8, and 20 and 10 movements give 30. The three branch items are
    // identical, so rows are added without being matched against each other.
    EXPECT_EQ(pocet(zasoby, tabulkaCenik()), 8);
    EXPECT_EQ(pocet(zasoby, tabulkaPohyby()), 30);
    db::Database d(zasoby);
    const auto pohyb = d.select(QStringLiteral("SELECT * FROM Pohyby ORDER BY Pocitadlo"));
    // Ordered by the counter, indexes 0 to 19 are the rows that were here and 20 is the first one
    // merged. Its counter was 1 in the branch and becomes 21, so it cannot clash with the existing
    // 1.
    EXPECT_EQ(pohyb[20].value(QStringLiteral("Pocitadlo")).toInt(), 21); // a new counter
    // The two rules differ by field: an empty Vykon stays NULL, and a cis_fa of 0 stays a real 0.
    EXPECT_TRUE(pohyb[20].value(QStringLiteral("Vykon")).isNull());
    EXPECT_FALSE(pohyb[20].value(QStringLiteral("cis_fa")).isNull());
    EXPECT_EQ(pohyb[20].value(QStringLiteral("cis_fa")).toDouble(), 0.0);
    EXPECT_EQ(pohyb[21].value(QStringLiteral("Vykon")).toInt(), 0);
    // Both sides were filled with the same date, so equal text shows that the merge keeps the
    // stored form of a date.
    EXPECT_EQ(pohyb[20].value(QStringLiteral("datum")).toString(), pohyb[0].value(QStringLiteral("datum")).toString());
    const auto cenik = d.select(QStringLiteral("SELECT * FROM cenik ORDER BY Pocitadlo"));
    EXPECT_EQ(cenik[5].value(QStringLiteral("Nazev")).toString(), QStringLiteral("Podložka"));
    // The branch item had 0 here and the merged row has NULL: for this field the merge turns zero
    // into empty, unlike cis_fa above.
    EXPECT_TRUE(cenik[5].value(QStringLiteral("proc_skl_prir_B")).isNull());
    EXPECT_DOUBLE_EQ(cenik[5].value(QStringLiteral("mnozstvi")).toDouble(), 3);
}

TEST_F(Dohrani, AFailedMergeAddsNothing)
{
    pobocka();
    // Turns a thrown database error into a failed result, so the check below holds whether dohraj
    // throws or returns the failure.
    const auto r = [&] {
        try {
            return dohrani::dohraj(zasoby, flesk, [] { throw db::Error(QStringLiteral("Disk je plný.")); });
        } catch (const db::Error &) {
            return io::Result<dohrani::Pocty>::failure(QStringLiteral("selhalo"));
        }
    }();
    EXPECT_FALSE(r);
    // The hook fires after the rows were added but before the commit, so the counts must be back
    // at 5 and 20.
    EXPECT_EQ(pocet(zasoby, tabulkaCenik()), 5);
    EXPECT_EQ(pocet(zasoby, tabulkaPohyby()), 20);
}

TEST_F(Dohrani, ExportTwiceLeavesOneCopyAndChangesNothingHere)
{
    ASSERT_TRUE(dohrani::exportuj(zasoby, flesk));
    // One more item between the exports, to tell a replaced table from an appended or an untouched
    // one.
    yt::polozky(zasoby, {yt::polozka(QStringLiteral("Nová"), 1)});
    // The trailing slash must lead to the same folder.
    ASSERT_TRUE(dohrani::exportuj(zasoby, flesk + QStringLiteral("/")));
    // Replacing gives 6 items; appending would give 5 + 6 = 11, and 40 movements instead of 20.
    EXPECT_EQ(pocet(flesk, tabulkaCenik()), 6);
    EXPECT_EQ(pocet(flesk, tabulkaPohyby()), 20);
    EXPECT_EQ(pocet(zasoby, tabulkaCenik()), 6);
    // Just cenik and Pohyby: no working table of the export may stay in the folder.
    EXPECT_EQ(db::Database(flesk).tables().size(), 2);
}

TEST_F(Dohrani, RefusedFolders)
{
    // A read-only folder: the failure is reported.
    const QString jenCteni = tree.home() + QStringLiteral("/jen_cteni");
    QDir().mkpath(jenCteni);
    QFile::setPermissions(jenCteni, QFile::ReadOwner | QFile::ExeOwner);
    const io::Status s = dohrani::exportuj(zasoby, jenCteni);
    // Write permission is restored before the checks, so the folder can be deleted afterwards
    // whatever their outcome.
    QFile::setPermissions(jenCteni, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root may write in spite of the permissions, so the refusal can be expected only of an
    // ordinary user.
    if (::getuid() != 0) {
        EXPECT_FALSE(s);
        EXPECT_TRUE(s.error().startsWith(QStringLiteral("Export do složky"))) << s.error().toStdString();
    }
    // A folder whose database file is no database: reported as well, whoever runs the test.
    const QString vadna = tree.home() + QStringLiteral("/vadna");
    QDir().mkpath(vadna);
    QFile soubor(vadna + QStringLiteral("/tables.sqlite"));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    // A file of 4096 x characters lacks the SQLite header, so it cannot be opened as a database.
    soubor.write(QByteArray(4096, 'x'));
    soubor.close();
    const io::Status vadnaExport = dohrani::exportuj(zasoby, vadna);
    ASSERT_FALSE(vadnaExport);
    EXPECT_TRUE(vadnaExport.error().startsWith(QStringLiteral("Export do složky")));
    // The company's own inventory folder, however spelt, is neither target nor source.
    const QString vlastni = tree.companyDir() + QStringLiteral("/ZASOBY/");
    // The spelling differs from the real path in letter case and by the trailing slash, and must
    // still be recognised as the same folder.
    EXPECT_FALSE(dohrani::exportuj(zasoby, vlastni));
    EXPECT_FALSE(dohrani::dohraj(zasoby, vlastni));
    EXPECT_EQ(pocet(zasoby, tabulkaCenik()), 5);
    // A folder without the exported tables, and one that names nothing here.
    EXPECT_FALSE(dohrani::dohraj(zasoby, flesk));
    // The refused merge must not leave an empty database file behind in the source folder.
    EXPECT_FALSE(QFile::exists(flesk + QStringLiteral("/tables.sqlite")));
    // The default folder, an empty text and a path that does not exist.
    for (const char *s : {"X:\\", "", "/není/tu"})
        EXPECT_FALSE(dohrani::pouzitelna_slozka(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(dohrani::pouzitelna_slozka(flesk));
}

} // namespace
