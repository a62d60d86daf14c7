/*
 * Checks the opening of a company for the payroll, together with the rate checks and the
 * preparation of posting, on real files of the prepared company FIRMA26. A test first changes
 * those files, then opens the company and compares the resulting state, the message and what was
 * created. Where an opening should stop, tables or folders are removed beforehand, and their
 * absence afterwards shows how far it went. The expected texts are compared whole, line breaks
 * included, so a reworded message has to be changed here too.
 */
#include "payroll/app/company_opening.h"

#include "framework/base/globals.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/setup.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"
#include "ledger/journal/journal.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// The active company is global to the program and an opening sets it, so TearDown clears it;
// otherwise the tests that expect it empty would depend on the order of running.
class OtevreniMezd : public ::testing::Test {
protected:
    pt::Firma26 firma;
    void SetUp() override { firma.tree().startAs(QStringLiteral("Wagix8")); }
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
    // Loads the control record from disk, lets the caller change it and saves it again. A failed
    // ASSERT leaves only this helper; the calling test runs on with the failure recorded.
    void ulozRidici(const std::function<void(VetaRidiciMzdy &)> &zmena)
    {
        VetaRidiciMzdy v;
        ASSERT_TRUE(v.nacti(souborRidiciMzdy(firma.mzdy())));
        zmena(v);
        ASSERT_TRUE(v.uloz(souborRidiciMzdy(firma.mzdy())));
    }
};

// Three tables are dropped and expected back in zalozene in the same order. Rpd follows them
// without being dropped, since the prepared company does not have it.
TEST_F(OtevreniMezd, OpensFirma26CreatingTheMissingTablesAndCopyingTheCalendars)
{
    {
        db::Database mzdy(firma.mzdy());
        for (const QString &t : {QStringLiteral("Nahrady"), QStringLiteral("epodani"), QStringLiteral("Doch")})
            mzdy.dropTable(t);
        // The template database gets two calendars of 2026, whose copy in the company's folder is
        // checked below.
        db::Database sablony(framework::globals().DirSablony);
        sablony.createTable(tabulky::rpd());
        sablony.exec(QStringLiteral("INSERT INTO Rpd (Rok, Typ, Nazev) VALUES (2026, 0, 'jednosměnný'), (2026, 0, 'dvousměnný')"));
    }
    // Months 1 and 2 are marked as posted, which makes 3 both the first month not posted and the
    // working month expected below.
    ulozRidici([](VetaRidiciMzdy &v) {
        v.setDatumZuctovani(1, QStringLiteral("5.2.2026"));
        v.setDatumZuctovani(2, QStringLiteral("5.3.2026"));
    });
    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA26"));
    ASSERT_EQ(v.stav, Otevreni::Otevreno) << v.zprava.toStdString();
    EXPECT_EQ(v.mzdy.firma.hlavicka, QStringLiteral("Firma 26 s.r.o.  |  2026  |  FIRMA26"));
    EXPECT_EQ(v.mzdy.firma.rok, 2026);
    EXPECT_EQ(v.mzdy.prvni_nezuctovany_mesic, 3);
    EXPECT_EQ(v.mzdy.mesic_mezd, 3);
    EXPECT_EQ(v.mzdy.seznamy.sloupec_slovy(99), QStringLiteral("K výplatě"));
    EXPECT_EQ(v.mzdy.dir_ucetnictvi, firma.ucet());
    EXPECT_EQ(framework::globals().AktivniFirma, QStringLiteral("FIRMA26"));
    EXPECT_EQ(v.zalozene, (QStringList{QStringLiteral("Nahrady"), QStringLiteral("epodani"), QStringLiteral("Doch"),
                                       QStringLiteral("Rpd")}));
    db::Database mzdy(firma.mzdy());
    // Sorting by Pocitadlo shows that the calendars were copied in the order of the templates.
    const auto radky = mzdy.select(QStringLiteral("SELECT Nazev FROM Rpd ORDER BY Pocitadlo"));
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[1].value(QStringLiteral("Nazev")).toString(), QStringLiteral("dvousměnný"));
    EXPECT_TRUE(mzdy.tableExists(QStringLiteral("karty"))); // the data upgrade ran
    EXPECT_TRUE(ledger::maTabulku(firma.ucet(), QStringLiteral("Hodnoty")));

    // A second opening creates nothing more.
    EXPECT_TRUE(zaloz_soubory(QStringLiteral("FIRMA26")).zalozene.isEmpty());
}

// Moves the setup table out of Ucet to imitate the older layout. The opening has to bring it back
// and remove the emptied Firma folder, while the company's heading stays the same as with the new
// layout.
TEST_F(OtevreniMezd, CompanyDataStillInTheOldFirmaFolderMoveIntoUcetOnOpening)
{
    const QString stara = QDir(firma.ucet()).absoluteFilePath(QStringLiteral("../Firma"));
    QDir().mkpath(stara);
    {
        // Both databases are closed at the end of this block, before the opening moves the table
        // and removes the folder.
        db::Database ucet(firma.ucet());
        db::Database firmaDb(stara);
        ucet.moveTable(ledger::tabulkaSetup(), firmaDb);
    }
    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA26"));
    ASSERT_EQ(v.stav, Otevreni::Otevreno) << v.zprava.toStdString();
    EXPECT_EQ(v.mzdy.firma.hlavicka, QStringLiteral("Firma 26 s.r.o.  |  2026  |  FIRMA26"));
    EXPECT_FALSE(QDir(stara).exists());
    EXPECT_TRUE(ledger::maTabulku(firma.ucet(), ledger::tabulkaSetup()));
    EXPECT_TRUE(ledger::maTabulku(firma.ucet(), QStringLiteral("Hodnoty")));
}

// No calendars are put among the templates here, unlike in the first test, so there is nothing to
// copy: the table must be reported as created and hold 0 rows.
TEST_F(OtevreniMezd, WithoutTemplateCalendarsRpdIsCreatedEmpty)
{
    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA26"));
    ASSERT_EQ(v.stav, Otevreni::Otevreno);
    EXPECT_TRUE(v.zalozene.contains(QStringLiteral("Rpd")));
    EXPECT_EQ(db::Database(firma.mzdy()).rowCount(QStringLiteral("Rpd")), 0);
}

TEST_F(OtevreniMezd, AYearBefore2009StopsBeforeAnythingIsCreated)
{
    const QString stara = firma.tree().addCompany(QStringLiteral("FIRMA08"));
    pt::naplnFirmu26(stara);
    // With the Mzdy folder gone beforehand, its absence after the opening proves that the year was
    // refused before anything was written.
    QDir(stara + QStringLiteral("/Mzdy")).removeRecursively();
    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA08"));
    EXPECT_EQ(v.stav, Otevreni::RokPred2009);
    EXPECT_EQ(v.zprava, QStringLiteral("Tímto programem můžete zpracovávat mzdy od 1.1.2009.\r\nV subsystému ZORVAT plus "
                                       "přepněte odpovídající rok.\r\nData roku 2008 tímto programem nelze spustit."));
    EXPECT_FALSE(QDir(stara + QStringLiteral("/Mzdy")).exists());
    EXPECT_TRUE(framework::globals().AktivniFirma.isEmpty());
}

// Every payroll table is dropped first, so a single one created too early would show in the list
// expected to be empty. Of the ledger only Adresy is missing at first, which gives a message with
// one item.
TEST_F(OtevreniMezd, MissingLedgerFilesStopTheOpeningBeforeAnyPayrollTable)
{
    {
        db::Database mzdy(firma.mzdy());
        for (const QString &t : mzdy.tables())
            mzdy.dropTable(t);
        db::Database(firma.ucet()).dropTable(QStringLiteral("Adresy"));
    }
    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA26"));
    EXPECT_EQ(v.stav, Otevreni::ChybiUcetnictvi);
    EXPECT_EQ(v.zprava, QStringLiteral("Ve složce \"") + firma.ucet()
                            + QStringLiteral("/\" nebyly nalezeny soubory pro účetnictví:\r\n- \"ADRESY.DB\"\r\n\r\n"
                                             "Ve zpracování nelze pokračovat."));
    EXPECT_TRUE(v.mzdy.maFirmu()); // the company stays selected
    EXPECT_TRUE(db::Database(firma.mzdy()).tables().isEmpty());
    EXPECT_TRUE(v.zalozene.isEmpty());

    // Now three files are missing. The list is expected as control file, Vykony, Adresy although
    // Adresy was dropped first, so it follows the order of the check and not that of the removal.
    QFile::remove(firma.ucet() + QStringLiteral("/rid_ucet.idx"));
    db::Database(firma.ucet()).dropTable(QStringLiteral("Vykony"));
    EXPECT_EQ(chybejici_soubory_uctu(firma.ucet()),
              (QStringList{QStringLiteral("RID_UCET.IDX"), QStringLiteral("VYKONY.DB"), QStringLiteral("ADRESY.DB")}));
}

// The same missing record is tried twice. The first structure window only looks at the proposed
// record and saves nothing, so the opening ends as BezRidicihoSouboru; the second saves it and the
// opening runs to its end. The dropped table Nahrady shows the difference: it comes back only the
// second time.
TEST_F(OtevreniMezd, WithoutTheControlFileTheOpeningStopsUnlessTheStructureWindowSavesIt)
{
    QFile::remove(souborRidiciMzdy(firma.mzdy()));
    db::Database(firma.mzdy()).dropTable(QStringLiteral("Nahrady"));
    int okno = 0;
    PrubehOtevreni prubeh;
    prubeh.struktura = [&](StavMezd &s) {
        ++okno;
        // A new 2026 record takes the year's rates, not the old defaults.
        EXPECT_EQ((std::array{s.rid_mzdy.procSoc(0), s.rid_mzdy.procSoc(1), s.rid_mzdy.procZdrav(0), s.rid_mzdy.procZdrav(1)}),
                  (std::array{7.1, 24.8, 4.5, 9.0}));
        EXPECT_EQ(s.rid_mzdy.modul(0), 1);
        EXPECT_EQ(s.rid_mzdy.kdeJeUcetnictvi(), QStringLiteral("C"));
    };
    VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA26"), prubeh);
    // The window must be offered exactly once in an opening, also when it leaves without saving.
    EXPECT_EQ(okno, 1);
    EXPECT_EQ(v.stav, Otevreni::BezRidicihoSouboru);
    EXPECT_FALSE(db::Database(firma.mzdy()).tableExists(QStringLiteral("Nahrady")));

    // Saving to the usual path is all the window has to do; the opening goes on from the saved
    // record.
    prubeh.struktura = [&](StavMezd &s) { ASSERT_TRUE(s.rid_mzdy.uloz(souborRidiciMzdy(s.dir_mzdy()))); };
    v = zaloz_soubory(QStringLiteral("FIRMA26"), prubeh);
    EXPECT_EQ(v.stav, Otevreni::Otevreno);
    EXPECT_TRUE(db::Database(firma.mzdy()).tableExists(QStringLiteral("Nahrady")));
}

TEST_F(OtevreniMezd, UnreadableColumnNamesForgetTheCompany)
{
    // The company is remembered under the key mz beforehand, so that the test can see it being
    // forgotten.
    framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("mz"), QStringLiteral("FIRMA26"));
    {
        db::Database mzdy(firma.mzdy());
        mzdy.dropTable(QStringLiteral("Ridici"));
        // Ridici exists but has no column except Modul, so the names of the payslip columns cannot
        // be read from it.
        mzdy.createTable({QStringLiteral("Ridici"), {db::integer("Modul")}, {}});
        mzdy.dropTable(QStringLiteral("Nahrady"));
    }
    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA26"));
    EXPECT_EQ(v.stav, Otevreni::ChybaSloupcu);
    EXPECT_FALSE(v.zprava.isEmpty());
    EXPECT_FALSE(v.mzdy.maFirmu());
    EXPECT_TRUE(framework::globals().AktivniFirma.isEmpty());
    // The fallback x tells a key that was emptied from one that is missing; an empty text is
    // expected.
    EXPECT_EQ(framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("mz"), QStringLiteral("x")),
              QString());
    EXPECT_FALSE(db::Database(firma.mzdy()).tableExists(QStringLiteral("Nahrady")));
}

// Calls kontrola_sazeb directly with a year, a rate and a credit. Both checks begin with 2024: the
// same values 6.5 and 4020 give two messages for 2024, the rate first, and none for 2023.
TEST_F(OtevreniMezd, RateAndStudentCreditChecksAfter2023)
{
    const QString sazba = QStringLiteral("Zkontrolujte nastavení nemocenského pojištění zaměstnanců.\rOd roku 2024 by mělo být 7,1 % (=6,5+0,6).");
    const QString student = QStringLiteral("Zkontrolujte nastavení slevy na studenta.\rOd roku 2024 by měla být 0 Kč");
    struct Pripad {
        int rok;
        double procSoc;
        int odpOstatni;
        QStringList zpravy;
    };
    // The row with 7.14 expects no message, so the rate need not equal 7.1 exactly.
    const Pripad pripady[] = {
        {2026, 6.5, 0, {sazba}},
        {2026, 7.1, 0, {}},
        {2026, 7.14, 0, {}},
        {2026, 7.1, 4020, {student}},
        {2024, 6.5, 4020, {sazba, student}},
        {2023, 6.5, 4020, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.rok << " " << p.procSoc << " " << p.odpOstatni);
        VetaRidiciMzdy rid = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
        rid.zaznam().setF64(156, p.procSoc);
        // The credit is changed on a single employee's card, which is enough for the message about
        // students.
        db::Database(firma.mzdy()).exec(QStringLiteral("UPDATE Os_karty SET Odp_ostatni = :o WHERE Cislo = 3"),
                                        {{QStringLiteral("o"), p.odpOstatni}});
        const Legislativa zakon =
            radek_legislativy(souborLegislativy(framework::globals().DirSablony), p.rok).value().hodnoty;
        EXPECT_EQ(kontrola_sazeb(p.rok, rid, firma.mzdy(), zakon), p.zpravy);
    }
}

// Follows posting from a missing journal to a finished preparation on another drive, then back to
// the computer's own. The letter D in the control record is turned into a folder by the section
// Jednotky, so dir_ucetnictvi ends in FIRMA26/Ucet under that folder.
TEST_F(OtevreniMezd, PostingOnAMappedDriveChecksItsFilesAndCopiesItsLedgerRecord)
{
    const QString druhy = firma.tree().home() + QStringLiteral("/druhy");
    const QString hlavni = druhy + QStringLiteral("/FIRMA26/Ucet");
    QDir().mkpath(hlavni);
    io::IniFile(framework::zorvatIni()).writeString(QStringLiteral("Jednotky"), QStringLiteral("D"), druhy);
    ulozRidici([](VetaRidiciMzdy &v) { v.zaznam().setShortString(674, 1, QStringLiteral("D")); });
    firma.tree().startAs(QStringLiteral("Wagix8"));
    StavMezd s = zaloz_soubory(QStringLiteral("FIRMA26")).mzdy;
    EXPECT_EQ(s.dir_ucetnictvi, hlavni);

    // Only rid_ucet.idx there: the journal is missing.
    {
        ledger::RidUcet rid;
        // This flag serves as a mark: s.rid_ucet shows it only once the record from the mapped
        // drive has been taken over.
        rid.uzavreno[3] = true;
        ASSERT_TRUE(ledger::zapis_ridici_soubor(hlavni, rid));
    }
    const io::Status chybi = priprav_zuctovani(s, false);
    ASSERT_FALSE(chybi);
    EXPECT_EQ(chybi.error(), QStringLiteral("V adresáři \"") + hlavni
                                 + QStringLiteral("/\" nebyly nalezeny soubory pro účetnictví:\r\n- \"UCTOVANO.DB\"\r\n\r\n"
                                                  "Ve zpracování nelze pokračovat."));
    // A refused preparation must not have taken over the record yet.
    EXPECT_FALSE(s.rid_ucet.uzavreno[3]);

    {
        db::Database d(hlavni);
        d.createTable(ledger::uctovanoDef());
    }
    ASSERT_TRUE(priprav_zuctovani(s, false));
    // The record is compared byte by byte with the copy in the company's own Ucet, then its mark
    // is looked for in the state.
    EXPECT_EQ(zt::readFile(hlavni + QStringLiteral("/rid_ucet.idx")), zt::readFile(firma.ucet() + QStringLiteral("/rid_ucet.idx")));
    EXPECT_TRUE(s.rid_ucet.uzavreno[3]);
    EXPECT_EQ(s.popis_zuctovani, QStringLiteral("Účetní soubory se zapisují na ") + hlavni.toUpper() + QLatin1Char('.'));

    ulozRidici([](VetaRidiciMzdy &v) { v.zaznam().setShortString(674, 1, QStringLiteral("C")); });
    s = zaloz_soubory(QStringLiteral("FIRMA26")).mzdy;
    // The texts for true and false differ in one letter, and each is expected exactly as written.
    ASSERT_TRUE(priprav_zuctovani(s, true));
    EXPECT_EQ(s.popis_zuctovani, QStringLiteral("Účetnictví se vede na tomto pocítači."));
    ASSERT_TRUE(priprav_zuctovani(s, false));
    EXPECT_EQ(s.popis_zuctovani, QStringLiteral("Účetnictví se vede na tomto počítači."));
}

TEST_F(OtevreniMezd, TheYearsLawAndAYearWithoutARow)
{
    VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA26"));
    ASSERT_EQ(v.stav, Otevreni::Otevreno);
    EXPECT_EQ(v.mzdy.legislativa.MinimalniMzda, 22400);
    EXPECT_EQ(v.mzdy.legislativa.proc_soc2, 24.8);

    // FIRMA30 is filled with the same data as FIRMA26 but opens as the year 2030, for which the
    // template has no row.
    const QString budouci = firma.tree().addCompany(QStringLiteral("FIRMA30"));
    pt::naplnFirmu26(budouci);
    v = zaloz_soubory(QStringLiteral("FIRMA30"));
    ASSERT_EQ(v.stav, Otevreni::Otevreno);
    // The warning names the year and the file to extend with its row.
    const QString sablona = QDir::toNativeSeparators(souborLegislativy(framework::globals().DirSablony));
    // Counted, not just looked for: the warning has to come exactly once among the messages.
    EXPECT_EQ(v.informace.count(QStringLiteral("Pro rok 2030 nejsou v programu zákonné hodnoty mezd - zkontrolujte Nastavení mezd.\r\n"
                                               "Doplňte oddíl [2030] do souboru %1.").arg(sablona)), 1)
        << v.informace.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(v.mzdy.legislativa.MinimalniMzda, 22400); // the nearest row
}

// Compares the whole record as bytes, so a changed default, rate or position of a single item
// fails here even when no other test reads that item.
TEST_F(OtevreniMezd, ANew2026RecordEqualsTheGoldenFile)
{
    const Legislativa zakon = radek_legislativy(souborLegislativy(framework::globals().DirSablony), 2026).value().hodnoty;
    EXPECT_EQ(nova_ridici_veta(QStringLiteral("C"), zakon).zaznam().bytes(),
              zt::readFile(zt::sourcePath(QStringLiteral("payroll/app/tests/golden/rid_mzdy_nova_2026.idx"))));
}

} // namespace
