/*
 * Opens companies that the fixture builds on disk and checks the returned state together with the
 * files and tables left behind. The tests cover a first and a repeated opening, missing ledger
 * files, keys that name no company, and a ledger on a mapped drive. Every test has its own tree,
 * but the active company is global and is reset after each.
 */
#include "assets/app/company_opening.h"

#include "assetsfixture.h"
#include "framework/base/globals.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/schema.h"

#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

using namespace assets;

namespace {

// Compared as a list with the tables reported as created, so the order counts as well as the
// names.
const QStringList kTabulky{"Him", "pred_him", "Dhim", "Dhim_vyr", "Mistnost", "Osoby", "Skupiny"};

class OtevreniMajetku : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void SetUp() override { tree.startAs(QStringLiteral("Inv_maj")); }
    // Without this reset the next test would start with this test's company active.
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
    QString invMaj() const { return tree.agenda(QStringLiteral("Inv_maj")); }
    QString ucet() const { return tree.agenda(QStringLiteral("Ucet")); }
};

TEST_F(OtevreniMajetku, OpensTheCompanyAndASecondOpeningChangesNoTable)
{
    mt::firma24(tree.companyDir());
    QDir(invMaj()).removeRecursively(); // a missing Inv_maj folder is made

    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
    ASSERT_EQ(v.stav, Otevreni::Otevreno) << v.zprava.toStdString();
    EXPECT_EQ(v.zalozene, kTabulky);
    const StavMajetku &s = v.majetek;
    EXPECT_EQ(s.firma.hlavicka, QStringLiteral("ZD Podhůří a.s.  |  2024  |  FIRMA24"));
    EXPECT_EQ(s.firma.rok, 2024);
    EXPECT_EQ(s.dir_inv_maj, invMaj());
    EXPECT_EQ(s.dir_ucetnictvi, ucet());
    // The length is given because the last byte is zero; without it the array would end after
    // three bytes.
    EXPECT_EQ(zt::readFile(invMaj() + QStringLiteral("/rid_HIM.idx")), QByteArray("\x01\x43\x01\x00", 4));
    EXPECT_TRUE(ledger::maTabulku(ucet(), QStringLiteral("Hodnoty")));
    EXPECT_EQ(framework::globals().AktivniFirma, QStringLiteral("FIRMA24"));

    db::Database d(invMaj());
    const QString schema = ledger::vypisSchema(d);
    QHash<QString, QDateTime> zapsano;
    // Write times are noted per table, so a rewrite that leaves the schema equal is still caught.
    for (const QString &t : d.tables())
        zapsano.insert(t, d.lastWritten(t));
    // The pause lets a table written by the second opening get a visibly later time.
    QThread::msleep(20);
    const VysledekOtevreni znovu = zaloz_soubory(QStringLiteral("FIRMA24"));
    ASSERT_EQ(znovu.stav, Otevreni::Otevreno);
    EXPECT_TRUE(znovu.zalozene.isEmpty());
    EXPECT_EQ(ledger::vypisSchema(d).toStdString(), schema.toStdString());
    for (const QString &t : d.tables())
        EXPECT_EQ(d.lastWritten(t), zapsano.value(t)) << t.toStdString();
}

TEST_F(OtevreniMajetku, MissingLedgerFilesEndTheProgramBeforeAnyTable)
{
    // The flags stand for the control file, Uctovano and Vykony in that order, so {true, true,
    // false} leaves out only Vykony.
    const struct {
        mt::UcetniSoubory soubory;
        const char *seznam;
    } cases[] = {
        {{true, true, false}, "- \"VYKONY.DB\""},
        {{false, true, true}, "- \"RID_UCET.IDX\""},
        {{false, false, false}, "- \"RID_UCET.IDX\"\n- \"UCTOVANO.DB\"\n- \"VYKONY.DB\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seznam);
        // The same key serves each case, which is why the folder is removed at the end of the
        // loop.
        const QString slozka = tree.addCompany(QStringLiteral("CHYBI24"));
        mt::firma24(slozka, c.soubory);
        const VysledekOtevreni v = zaloz_soubory(QStringLiteral("CHYBI24"));
        EXPECT_EQ(v.stav, Otevreni::ChybiUcetnictvi);
        EXPECT_EQ(v.zprava.toStdString(),
                  (QStringLiteral("V adresáři \"") + QDir::toNativeSeparators(slozka + QStringLiteral("/Ucet"))
                   + QStringLiteral("\" nebyly nalezeny soubory pro účetnictví:\n") + QString::fromUtf8(c.seznam)
                   + QStringLiteral("\n\nVe zpracování nelze pokračovat."))
                      .toStdString());
        EXPECT_FALSE(v.majetek.maFirmu());
        // An empty database shows that the ledger check comes before the asset tables are created.
        EXPECT_TRUE(db::Database(slozka + QStringLiteral("/Inv_maj")).tables().isEmpty());
        QDir(slozka).removeRecursively();
    }
}

TEST_F(OtevreniMajetku, CompanyKeysThatAreNoCompanyOpenNothing)
{
    mt::firma24(tree.companyDir());
    QDir().mkpath(tree.dataRoot() + QStringLiteral("/X24"));
    // X24 exists as a folder, so existence alone must not be enough, and NENI24 has none. The
    // other two are paths that leave the named folder.
    for (const char *klic : {"../X24", "X24", "NENI24", "FIRMA24/.."}) {
        SCOPED_TRACE(klic);
        EXPECT_THROW(zaloz_soubory(QString::fromUtf8(klic)), db::Error);
        EXPECT_FALSE(QFileInfo::exists(tree.dataRoot() + QStringLiteral("/X24/Inv_maj")));
        // The exception must come before the company is set as the active one.
        EXPECT_TRUE(framework::globals().AktivniFirma.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(invMaj() + QStringLiteral("/rid_HIM.idx")));
}

TEST_F(OtevreniMajetku, PerformanceListAndLedgerOnAMappedDrive)
{
    mt::firma24(tree.companyDir());
    // The expected line is the number in three digits, 005, then two characters for each of the
    // twelve other numbers: 01, 02 and ten pairs of dots for the -1 values. That makes 3 + 24 = 27
    // characters, and the text 'x' does not appear.
    db::Database(ucet())
        .query(QStringLiteral("INSERT INTO Vykony (Vykon, Text, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10, Stod, "
                              "Stdo) VALUES (5, 'x', 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)"))
        .exec();
    const QString druhy = tree.home() + QStringLiteral("/druhy");
    QDir().mkpath(druhy + QStringLiteral("/FIRMA24/Ucet"));
    // Drive letter D is mapped to a plain folder through the settings, so no real drive is needed.
    // The program start is repeated once the entry is written.
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Jednotky"), QStringLiteral("D"), druhy);
    tree.startAs(QStringLiteral("Inv_maj"));
    (void)zaloz_soubory(QStringLiteral("FIRMA24"));
    StavMajetku s = zaloz_soubory(QStringLiteral("FIRMA24")).majetek;
    EXPECT_EQ(s.vykony, QStringList{QStringLiteral("0050102") + QString(20, QLatin1Char('.'))});
    EXPECT_EQ(s.vykony.value(0).size(), 27);

    // s is a copy held by the test, so the next opening can learn of the new letter only from the
    // saved file.
    s.rid_him.disk_ucetnictvi = QStringLiteral("D");
    ASSERT_TRUE(uloz_ridici_soubor(s).ok());
    EXPECT_EQ(zaloz_soubory(QStringLiteral("FIRMA24")).majetek.dir_ucetnictvi, druhy + QStringLiteral("/FIRMA24/Ucet"));
}

} // namespace
