/*
 * Checks the opening of a company and the preparation of the monthly posting against real folders
 * and files in a temporary-style company tree. One group opens FIRMA24 complete, with ledger files
 * missing, and under bad names, and looks at both the result and what was left on disk. Another
 * covers the fixed-width lines of the performance list. The last adds a second data root as drive
 * D and follows rid_ucet.idx from there to the local ledger folder.
 */
#include "inventory/app/company_opening.h"

#include "framework/base/globals.h"
#include "framework/store/vat_rates.h"
#include "framework/testing/fixture.h"
#include "inventory/data/control_record.h"
#include "inventoryfixture.h"
#include "ledger/journal/company_folders.h"
#include "platform/io/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// Compared as a list, so the order in which the tables are reported as created matters too.
const QStringList kTabulky{"Skupiny", "druh_poh", "cenik", "Pohyby", "Pred_zas"};

class OtevreniZasob : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void SetUp() override { tree.startAs(QStringLiteral("Zasoby")); }
    // The active company is kept in the framework's globals, which outlive a single test, so it is
    // cleared for the next one.
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
    QString zasoby() const { return tree.agenda(QStringLiteral("Zasoby")); }
    QString ucet() const { return tree.agenda(QStringLiteral("Ucet")); }
};

TEST_F(OtevreniZasob, OpensTheCompanyAndCreatesWhatIsMissing)
{
    it::spustitelna(tree);
    QDir(zasoby()).removeRecursively(); // a missing Zasoby folder is made

    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
    ASSERT_EQ(v.stav, Otevreni::Otevreno) << v.zprava.toStdString();
    EXPECT_EQ(v.zalozene, kTabulky);
    const StavZasob &s = v.zasoby;
    EXPECT_EQ(s.firma.hlavicka, QStringLiteral("Sklad Horní Dolní s.r.o.  |  2024  |  FIRMA24"));
    // The folder was removed above, so this value comes from a control record newly made by the
    // opening.
    EXPECT_EQ(s.rid_zas.vydej_zacina, 50);
    EXPECT_TRUE(QFileInfo::exists(zasoby() + QStringLiteral("/rid_zas.idx")));
    EXPECT_FALSE(s.ucetnictviJinde());
    EXPECT_EQ(s.dir_ucetnictvi, ucet());
    // The rates as the ledger reads them: a missing value is the year's legal rate.
    const framework::SazbyDph zakonne = framework::zakonne_sazby_dph(2024);
    EXPECT_EQ(s.sazba_dph1, zakonne.dphs1);
    EXPECT_EQ(s.sazba_dph2, zakonne.dphs2);
    EXPECT_EQ(s.sazba_dph3, zakonne.dphs3);
    EXPECT_EQ(framework::globals().AktivniFirma, QStringLiteral("FIRMA24"));

    // The lower-case name must find the same company, and a second opening must find all tables
    // already there.
    const VysledekOtevreni znovu = zaloz_soubory(QStringLiteral("firma24"));
    ASSERT_EQ(znovu.stav, Otevreni::Otevreno);
    EXPECT_TRUE(znovu.zalozene.isEmpty());
}

TEST_F(OtevreniZasob, MissingLedgerFilesEndTheProgramBeforeAnyTable)
{
    // The company data are complete; only performances and addresses are left out of the ledger,
    // so the opening gets as far as the file check.
    it::firma(tree.companyDir());
    it::ucetnictvi(ucet(), false, false);

    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
    EXPECT_EQ(v.stav, Otevreni::ChybiUcetnictvi);
    EXPECT_EQ(v.zprava.toStdString(),
              (QStringLiteral("V adresáři \"") + QDir::toNativeSeparators(ucet())
               + QStringLiteral("\" nebyly nalezeny soubory pro účetnictví:\n\n- \"VYKONY.DB\"\n- \"ADRESY.DB\"\n\n"
                                "Ve zpracování nelze pokračovat."))
                  .toStdString());
    EXPECT_FALSE(v.zasoby.maFirmu());
    for (const QString &t : kTabulky)
        EXPECT_FALSE(ledger::maTabulku(zasoby(), t)) << t.toStdString();

    const struct {
        bool rid, uctovano;
        QStringList chybi;
    } cases[] = {{false, true, {"RID_UCET.IDX"}}, {true, false, {"UCTOVANO.DB"}}, {false, false, {"RID_UCET.IDX", "UCTOVANO.DB"}}};
    for (const auto &c : cases) {
        // Each case gets its own tree, so a file removed for one case is not missing in the next.
        zt::CompanyTree jiny;
        const QString u = jiny.agenda(QStringLiteral("Ucet"));
        it::ucetnictvi(u);
        if (!c.rid)
            QFile::remove(u + QStringLiteral("/rid_ucet.idx"));
        if (!c.uctovano)
            db::Database(u).dropTable(QStringLiteral("Uctovano"));
        EXPECT_EQ(chybejici_soubory_uctu(u, false), c.chybi);
    }
}

TEST_F(OtevreniZasob, ABadOrMissingCompanyOpensNothing)
{
    it::spustitelna(tree); // FIRMA24 is there; the names below are not it
    // The names cover a path leading out of the data root, a well-formed name with no folder, a
    // bare parent folder, a name without a year and one with a separator.
    for (const char *nazev : {"../X24", "X24", "..", "FIRMA", "a/b24"}) {
        SCOPED_TRACE(nazev);
        EXPECT_THROW(zaloz_soubory(QString::fromLatin1(nazev)), db::Error);
    }
    // A refused name must not create a folder outside the data root, nor a control record in the
    // company that does exist.
    EXPECT_FALSE(QFileInfo::exists(tree.dataRoot() + QStringLiteral("/../X24")));
    EXPECT_FALSE(QFileInfo::exists(zasoby() + QStringLiteral("/rid_zas.idx")));

    // A company folder without company data.
    tree.addCompany(QStringLiteral("ABC23"));
    EXPECT_THROW(zaloz_soubory(QStringLiteral("ABC23")), db::Error);
}

TEST(Vykony, LineOfThePerformanceList)
{
    // The line is the number in three digits and then twelve fields of two characters, 27 in all.
    // Here 7 gives 007, 1 and 2 give 01 and 02, the eight values of -1 give 16 dots, and 5 and 9
    // give 05 and 09.
    EXPECT_EQ(radek_vykonu(7, {1, 2, -1, -1, -1, -1, -1, -1, -1, -1, 5, 9}),
              QStringLiteral("0070102") + QString(16, QLatin1Char('.')) + QStringLiteral("0509"));
    const QString r = radek_vykonu(123, {-1, -1, -1, 4, -1, -1, -1, -1, -1, -1, 5, -1});
    // Field i starts at position 3 + 2 * i: index 2 is at 7 and unset, index 3 is at 9 and holds
    // 4, index 10 is at 23 and holds 5.
    EXPECT_EQ(r.mid(7, 2), QStringLiteral(".."));
    EXPECT_EQ(r.mid(9, 2), QStringLiteral("04"));
    EXPECT_EQ(r.mid(23, 2), QStringLiteral("05"));
    EXPECT_EQ(r.size(), 27);
}

TEST(Vykony, ListFollowsThePerformanceNumber)
{
    zt::CompanyTree tree;
    const QString ucet = tree.agenda(QStringLiteral("Ucet"));
    it::ucetnictvi(ucet);
    db::Database d(ucet);
    // Inserted in descending order, so the ascending result shows that the list is sorted and does
    // not just follow insertion.
    for (int vykon : {30, 7}) {
        QString sql = QStringLiteral("INSERT INTO Vykony (Vykon, Text, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10, "
                                     "Stod, Stdo) VALUES (%1, 'x', 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, 5, 9)")
                          .arg(vykon);
        d.query(sql).exec();
    }
    EXPECT_EQ(nacti_vykony(ucet), (QStringList{QStringLiteral("0070102") + QString(16, QLatin1Char('.')) + QStringLiteral("0509"),
                                               QStringLiteral("0300102") + QString(16, QLatin1Char('.')) + QStringLiteral("0509")}));
}

// The second data root stands for drive D of the computer that keeps the ledger.
class ZuctovaniJinde : public OtevreniZasob {
protected:
    QString druhy;
    void SetUp() override
    {
        druhy = tree.home() + QStringLiteral("/server/ZorvatData");
        // Written before the base SetUp(), so that drive D is already mapped when tree.startAs()
        // runs.
        io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Jednotky"), QStringLiteral("D"), druhy);
        OtevreniZasob::SetUp();
        it::spustitelna(tree);
        const QString vzdaleny = druhy + QStringLiteral("/FIRMA24/Ucet");
        it::ucetnictvi(vzdaleny);
        ledger::RidUcet rid = ledger::cti_ridici_soubor(vzdaleny).value();
        // Makes the remote control file differ from the local one, so the tests can tell which of
        // the two was read.
        rid.uzavreno[3] = true;
        ASSERT_TRUE(ledger::zapis_ridici_soubor(vzdaleny, rid).ok());
    }
    // Opens the company and then sets the drive letter in the returned state only; rid_zas.idx on
    // disk is not changed. The posting folder has to be worked out again after that, as the main
    // form does after its parameters dialog.
    StavZasob otevri(const QString &pismeno)
    {
        VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
        StavZasob s = v.zasoby;
        s.rid_zas.kde_je_ucetnictvi = pismeno;
        s.dir_ucetnictvi = dir_ucetnictvi(s.rid_zas, s.firma.nazev);
        return s;
    }
};

TEST_F(ZuctovaniJinde, LedgerOnAnotherDriveIsCopiedBeforePosting)
{
    StavZasob s = otevri(QStringLiteral("D"));
    ASSERT_TRUE(s.ucetnictviJinde());
    // The opening reads the local ledger record, where this flag is not set; only the preparation
    // brings in the remote one.
    EXPECT_FALSE(s.rid_ucet.uzavreno[3]);
    const io::Result<QString> r = priprav_zuctovani(s);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    // The whole path is expected in upper case, with the system's own separators and a closing
    // full stop.
    EXPECT_EQ(r.value(), QStringLiteral("Účetní soubory se zapisují na ")
                             + QDir::toNativeSeparators(druhy + QStringLiteral("/FIRMA24/Ucet")).toUpper() + QLatin1Char('.'));
    EXPECT_TRUE(s.rid_ucet.uzavreno[3]);
    EXPECT_EQ(zt::readFile(ucet() + QStringLiteral("/rid_ucet.idx")),
              zt::readFile(druhy + QStringLiteral("/FIRMA24/Ucet/rid_ucet.idx")));
}

TEST_F(ZuctovaniJinde, ThisComputerOrAnUnmappedDriveCopiesNothing)
{
    const QByteArray mistni = zt::readFile(ucet() + QStringLiteral("/rid_ucet.idx"));
    // C is this computer, E has no entry among the mapped drives, and the blank letter names no
    // drive; all three must give the same line and leave the local file alone.
    for (const char *pismeno : {"C", "E", ""}) {
        SCOPED_TRACE(pismeno);
        StavZasob s = otevri(QString::fromLatin1(pismeno));
        const io::Result<QString> r = priprav_zuctovani(s);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value(), QStringLiteral("Účetnictví se vede na tomto pocítači."));
        EXPECT_EQ(zt::readFile(ucet() + QStringLiteral("/rid_ucet.idx")), mistni);
    }
}

TEST_F(ZuctovaniJinde, MissingFilesOnTheOtherDriveStopThePosting)
{
    // Only the remote copy is removed. The local one still exists, so the check must look at the
    // posting folder and fail before anything is copied.
    QFile::remove(druhy + QStringLiteral("/FIRMA24/Ucet/rid_ucet.idx"));
    const QByteArray mistni = zt::readFile(ucet() + QStringLiteral("/rid_ucet.idx"));
    StavZasob s = otevri(QStringLiteral("D"));
    const io::Result<QString> r = priprav_zuctovani(s);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(QStringLiteral("\n- \"RID_UCET.IDX\"\n\nVe zpracování nelze pokračovat.")))
        << r.error().toStdString();
    // The local control file must be byte for byte the same after the refusal.
    EXPECT_EQ(zt::readFile(ucet() + QStringLiteral("/rid_ucet.idx")), mistni);
}

} // namespace
