/*
 * Copying of templates into a company's payroll folder is tested on real files: a database table
 * named by a wildcard and a plain ini file. Progress and the question about overwriting go through
 * callbacks, which the tests replace to record, refuse or stop the copy. The outcome is read from
 * the flag preruseno and from what the target folder then holds.
 */
#include "payroll/services/file_copy.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Opening with WriteOnly empties an existing file first. A failed ASSERT leaves just this helper,
// so the calling test would still go on.
void zapis(const QString &path, const QByteArray &obsah)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// Tests that meet existing targets set prubeh.prepsat themselves. zdroj and cil are computed from
// tree, which therefore must be declared before them.
class FileCopy : public ::testing::Test {
protected:
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    QString zdroj = tree.templates();
    QString cil = tree.agenda(QStringLiteral("Mzdy"));
    QStringList otazky;
    payroll::PrubehKopirovani prubeh;
    std::vector<int> kroky;

    void SetUp() override
    {
        db::Database sablony(zdroj);
        sablony.createTable({QStringLiteral("Rpd"), {db::autoinc("Pocitadlo"), db::alpha("Nazev", 30)}, {db::index1()}});
        sablony.exec(QStringLiteral("INSERT INTO Rpd (Nazev) VALUES ('jednosměnný'), ('dvousměnný')"));
        zapis(zdroj + QStringLiteral("/Nastaveni.ini"), "[dovolena]\r\ntydnu_dovolene=5\r\n");
        // Returning true lets the copy go on; false stops it. The first argument counts finished
        // items, so two items leave 1 and 2 in kroky.
        prubeh.prubeh = [this](int hotovo, int, const QString &) {
            kroky.push_back(hotovo);
            return true;
        };
    }
    QStringList co() const { return {zdroj + QStringLiteral("/Rpd.*"), zdroj + QStringLiteral("/Nastaveni.ini")}; }
};

TEST_F(FileCopy, CopiesTheTableWithItsRowsAndTheFile)
{
    // Starts as true so that the false expected below shows that the call itself cleared it.
    bool preruseno = true;
    payroll::kopiruj_soubory(co(), cil, prubeh, preruseno);
    EXPECT_FALSE(preruseno);
    EXPECT_EQ(kroky, (std::vector<int>{1, 2}));
    db::Database mzdy(cil);
    ASSERT_TRUE(mzdy.tableExists(QStringLiteral("Rpd.db")));
    const auto radky = mzdy.select(QStringLiteral("SELECT Nazev FROM Rpd ORDER BY Pocitadlo"));
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[1].value(0).toString(), QStringLiteral("dvousměnný"));
    EXPECT_EQ(zt::readFile(cil + QStringLiteral("/Nastaveni.ini")), QByteArray("[dovolena]\r\ntydnu_dovolene=5\r\n"));
}

TEST_F(FileCopy, AskedBeforeReplacingAndNoKeepsTheTarget)
{
    db::Database mzdy(cil);
    mzdy.createTable({QStringLiteral("Rpd"), {db::autoinc("Pocitadlo"), db::alpha("Nazev", 30)}, {db::index1()}});
    mzdy.exec(QStringLiteral("INSERT INTO Rpd (Nazev) VALUES ('vlastní')"));
    zapis(cil + QStringLiteral("/Nastaveni.ini"), "vlastní");

    // Refusing skips the item but does not count as an interruption: both questions are asked and
    // the flag ends as false.
    prubeh.prepsat = [this](const QString &otazka) {
        otazky << otazka;
        return false;
    };
    bool preruseno = true;
    payroll::kopiruj_soubory(co(), cil, prubeh, preruseno);
    EXPECT_FALSE(preruseno);
    EXPECT_EQ(otazky, (QStringList{QStringLiteral("Soubor Rpd.db již existuje. Přepsat?"),
                                   QStringLiteral("Soubor Nastaveni.ini již existuje. Přepsat?")}));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Rpd")), 1);
    EXPECT_EQ(zt::readFile(cil + QStringLiteral("/Nastaveni.ini")), QByteArray("vlastní"));

    prubeh.prepsat = [](const QString &) { return true; };
    // The table is replaced, not added to: 2 rows are the template's own, where appending to the
    // existing one would give 3.
    payroll::kopiruj_soubory(co(), cil, prubeh, preruseno);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Rpd")), 2);
    EXPECT_EQ(zt::readFile(cil + QStringLiteral("/Nastaveni.ini")), QByteArray("[dovolena]\r\ntydnu_dovolene=5\r\n"));
}

TEST_F(FileCopy, FailureOrStopIsReported)
{
    // Starts as false so that the first call has to set it for the missing file.
    bool preruseno = false;
    payroll::kopiruj_soubory({zdroj + QStringLiteral("/Chybi.ini")}, cil, prubeh, preruseno);
    EXPECT_TRUE(preruseno);
    payroll::kopiruj_soubory({zdroj + QStringLiteral("/Chybi.*")}, cil, prubeh, preruseno);
    EXPECT_TRUE(preruseno);

    // Stopped after the first item: the second is not copied.
    prubeh.prubeh = [](int, int, const QString &) { return false; };
    payroll::kopiruj_soubory(co(), cil, prubeh, preruseno);
    EXPECT_TRUE(preruseno);
    EXPECT_FALSE(QFile::exists(cil + QStringLiteral("/Nastaveni.ini")));

    // Nothing to copy leaves the flag alone.
    preruseno = true;
    payroll::kopiruj_soubory({}, cil, prubeh, preruseno);
    EXPECT_TRUE(preruseno);
}

} // namespace
