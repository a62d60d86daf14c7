/*
 * Exercises the opening of a company, and the rules applied to it afterwards, without the main
 * window. The fixture gives each test its own data tree, and otevri fills it, opens FIRMA24 and
 * returns the state that the test then works on. Results are checked in that state and, where
 * something is written, also in the files or tables on disk. The active company is global, so
 * TearDown clears it before the next test.
 */
#include "livestock/app/company_opening.h"

#include "framework/base/globals.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/schema.h"
#include "livestock/data/tables.h"
#include "livestockfixture.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

using namespace livestock;

namespace {

// The order counts, because the list is compared whole with zalozene, the tables reported as
// created.
const QStringList kTabulky{"Pohyby", "Kateg", "Staje", "Zvi_hrom", "Zvi_pol", "Predpis", "Dod_odb"};

class OtevreniZvirat : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void SetUp() override { tree.startAs(QStringLiteral("Zvirata")); }
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
    QString zvirata() const { return tree.agenda(QStringLiteral("Zvirata")); }
    QString ucet() const { return tree.agenda(QStringLiteral("Ucet")); }
    // Uses EXPECT because a GoogleTest ASSERT returns without a value and cannot stand in a
    // function that returns one. After a failed opening the test therefore goes on with whatever
    // state came back.
    StavZvirat otevri()
    {
        zv::firma(tree.companyDir());
        VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
        EXPECT_EQ(v.stav, Otevreni::Otevreno) << v.zprava.toStdString();
        return v.zvirata;
    }
};

// The first opening has to create everything; a snapshot of schema, control file and write times
// is then compared with the state after a second opening.
TEST_F(OtevreniZvirat, NewCompanyGetsItsTablesControlFileAndCodeListsAndASecondOpeningChangesNothing)
{
    zv::firma(tree.companyDir());
    QDir(zvirata()).removeRecursively(); // a missing Zvirata folder is made

    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
    ASSERT_EQ(v.stav, Otevreni::Otevreno) << v.zprava.toStdString();
    EXPECT_EQ(v.zalozene, kTabulky);
    const StavZvirat &s = v.zvirata;
    EXPECT_EQ(s.firma.hlavicka, QStringLiteral("ZD Zvířata a.s.  |  2024  |  FIRMA24"));
    EXPECT_EQ(s.firma.rok, 2024);
    EXPECT_EQ(s.dir_zvirata, zvirata());
    EXPECT_EQ(s.dir_ucetnictvi, ucet());
    EXPECT_FALSE(s.ucetnictviJinde());
    // The control file of a new company is compared byte for byte with the stored sample, so a
    // change to its layout or its starting values fails here.
    EXPECT_EQ(zt::readFile(zvirata() + QStringLiteral("/rid_zvir.idx")),
              zt::readFile(zt::sourcePath(QStringLiteral("livestock/data/tests/golden/rid_zvir.idx"))));
    EXPECT_EQ(s.ciselniky.seznamPohybu().size(), 4);
    EXPECT_EQ(s.ciselniky.Najdi_pohyb_UE(99), 70);
    // Hodnoty belongs to the ledger's folder, not to Zvirata, so it is checked separately and is
    // not in kTabulky.
    EXPECT_TRUE(ledger::maTabulku(ucet(), QStringLiteral("Hodnoty")));
    EXPECT_EQ(framework::globals().AktivniFirma, QStringLiteral("FIRMA24"));

    db::Database d(zvirata());
    const QString schema = ledger::vypisSchema(d);
    const QByteArray rid = zt::readFile(zvirata() + QStringLiteral("/rid_zvir.idx"));
    QHash<QString, QDateTime> zapsano;
    for (const QString &t : d.tables())
        zapsano.insert(t, d.lastWritten(t));
    // Moves the clock past the recorded write times. Without the pause, a table rewritten by the
    // second opening could carry the same time and go unnoticed.
    QThread::msleep(20);
    const VysledekOtevreni znovu = zaloz_soubory(QStringLiteral("FIRMA24"));
    ASSERT_EQ(znovu.stav, Otevreni::Otevreno);
    EXPECT_TRUE(znovu.zalozene.isEmpty());
    EXPECT_EQ(ledger::vypisSchema(d).toStdString(), schema.toStdString());
    // The new company began with four movement kinds; eight here would mean that the second
    // opening had inserted them again.
    EXPECT_EQ(d.rowCount(QStringLiteral("Pohyby")), 4);
    EXPECT_EQ(zt::readFile(zvirata() + QStringLiteral("/rid_zvir.idx")), rid);
    for (const QString &t : d.tables())
        EXPECT_EQ(d.lastWritten(t), zapsano.value(t)) << t.toStdString();
}

// Each case lacks one or both required ledger files. The message must list just the missing ones,
// with RID_UCET.IDX ahead of ADRESY.DB.
TEST_F(OtevreniZvirat, MissingLedgerFilesEndTheProgramBeforeAnyTable)
{
    const struct {
        bool rid, adresy;
        const char *seznam;
    } cases[] = {
        {true, false, "\n- \"ADRESY.DB\""},
        {false, true, "\n- \"RID_UCET.IDX\""},
        {false, false, "\n- \"RID_UCET.IDX\"\n- \"ADRESY.DB\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seznam);
        const QString slozka = tree.addCompany(QStringLiteral("CHYBI24"));
        zv::firma(slozka, c.adresy);
        // The fixture can leave out Adresy by its parameter, but rid_ucet.idx is removed by hand
        // after it was made.
        if (!c.rid)
            QFile::remove(slozka + QStringLiteral("/Ucet/rid_ucet.idx"));
        const VysledekOtevreni v = zaloz_soubory(QStringLiteral("CHYBI24"));
        EXPECT_EQ(v.stav, Otevreni::ChybiUcetnictvi);
        EXPECT_EQ(v.zprava.toStdString(),
                  (QStringLiteral("V adresáři \"") + QDir::toNativeSeparators(slozka + QStringLiteral("/Ucet"))
                   + QStringLiteral("\" nebyly nalezeny soubory pro účetnictví:\n") + QString::fromUtf8(c.seznam)
                   + QStringLiteral("\n\nVe zpracování nelze pokračovat."))
                      .toStdString());
        EXPECT_FALSE(v.zvirata.maFirmu());
        // No tables and no active company show that the ledger is checked before anything is
        // created or switched.
        EXPECT_TRUE(db::Database(slozka + QStringLiteral("/Zvirata")).tables().isEmpty());
        EXPECT_TRUE(framework::globals().AktivniFirma.isEmpty());
        // The next case uses the same folder name and has to start from nothing.
        QDir(slozka).removeRecursively();
    }
}

TEST_F(OtevreniZvirat, MovementEntryNeedsBothKindsAndTheSettingsWriteThem)
{
    StavZvirat s = otevri();
    // The refusal names the settings' fields that are missing.
    const QString zacatek = QStringLiteral("Nezadali jste údaje v parametrech - nelze zadávat pohyby běžného měsíce."
                                           "\r\n\r\nV okně \"Nastavení\" chybí:\r\n");
    const QString prirustek = QStringLiteral("- \"Číslo pohybu pro účtování přírustku\"");
    const QString povyseni = QStringLiteral("- \"Číslo pohybu pro účtování povýšené hodnoty\"");
    const QString konec = QStringLiteral("\r\n\r\nZadejte tam čísla pohybů založených v okně \"Druhy pohybů\".");
    EXPECT_EQ(chyba_zadavani_pohybu(s.rid_zvir), zacatek + prirustek + QStringLiteral("\r\n") + povyseni + konec);
    // A copy, so that s keeps both numbers unset. With 21 filled in, only the second field may be
    // named in the refusal.
    RidZvir jedenZadany = s.rid_zvir;
    jedenZadany.pohyb_prirustku = 21;
    EXPECT_EQ(chyba_zadavani_pohybu(jedenZadany), zacatek + povyseni + konec);

    // The fields are checked in order and the first blank one is reported, so the row with all
    // three blank gives field 0. Spaces alone count as blank.
    const struct {
        Nastaveni n;
        const char *zprava;
        int pole;
    } chyby[] = {
        {{"", "22", "C"}, "Nezadali jste pohyb pro účtování přírůstku.", 0},
        {{"  ", "", ""}, "Nezadali jste pohyb pro účtování přírůstku.", 0},
        {{"21", " ", "C"}, "Nezadali jste pohyb pro účtování povýšení hodnoty", 1},
        {{"21", "22", ""}, "Nezadali jste šachtu, kde je vedeno účetnictví.", 2},
    };
    for (const auto &c : chyby) {
        SCOPED_TRACE(c.zprava);
        const ChybaNastaveni ch = zkontroluj_nastaveni(c.n);
        EXPECT_EQ(ch.zprava, QString::fromUtf8(c.zprava));
        EXPECT_EQ(ch.pole, c.pole);
    }
    EXPECT_TRUE(zkontroluj_nastaveni({"21", "22", "C"}).zprava.isEmpty());

    ASSERT_TRUE(uloz_nastaveni(s, {"21", "22", "C"}).ok());
    // Each number takes two bytes, low byte first: 21 is 15 00 and 22 is 16 00. The drive follows
    // as a length of 1 and its letter. The literal is split before C because C is a hex digit and
    // would be read into the \x01 escape; the explicit 6 is needed because the data contains zero
    // bytes.
    EXPECT_EQ(zt::readFile(zvirata() + QStringLiteral("/rid_zvir.idx")).left(6), QByteArray("\x15\x00\x16\x00\x01" "C", 6));
    EXPECT_TRUE(chyba_zadavani_pohybu(s.rid_zvir).isEmpty());
    // uloz_nastaveni does not refuse bad text: "2x" is no number and is stored as 0, which counts
    // as missing, so movement entry is blocked again. The small c is stored as C.
    ASSERT_TRUE(uloz_nastaveni(s, {"2x", "22", "c"}).ok());
    EXPECT_EQ(s.rid_zvir.pohyb_prirustku, 0);
    EXPECT_EQ(s.rid_zvir.disk_ucetnictvi, QStringLiteral("C"));
    EXPECT_EQ(chyba_zadavani_pohybu(s.rid_zvir), zacatek + prirustek + konec);
}

// For each table the permission is traced through four states: empty is allowed, a row with month
// 0 is allowed, a row with month 3 after it is refused, and another row with month 0 is allowed
// again. The final step proves that only the last row decides, not whether a posted month occurs
// somewhere.
TEST_F(OtevreniZvirat, OpeningStatesOnlyWhileTheLastRowCarriesNoPostingMonth)
{
    const StavZvirat s = otevri();
    const QString zprava = QStringLiteral("Soubor \"ZVIRATA.DB\" již obsahuje položky běžného účtování.\n\n"
                                          "Počáteční stavy proto nelze pořizovat.");
    db::Database d(zvirata());
    for (const bool hromadna : {true, false}) {
        SCOPED_TRACE(hromadna);
        // The two tables keep the posting month in differently named columns, and the check has to
        // read the right one for each.
        const QString vloz = hromadna ? QStringLiteral("INSERT INTO Zvi_hrom (mesic_zuctovani) VALUES (:m)")
                                      : QStringLiteral("INSERT INTO Zvi_pol (mesic_zuctovani_zar) VALUES (:m)");
        EXPECT_TRUE(pocatecni_stavy_povoleny(s.dir_zvirata, hromadna).ok());
        d.query(vloz).bind(QStringLiteral(":m"), 0).exec();
        EXPECT_TRUE(pocatecni_stavy_povoleny(s.dir_zvirata, hromadna).ok());
        d.query(vloz).bind(QStringLiteral(":m"), 3).exec();
        const io::Status st = pocatecni_stavy_povoleny(s.dir_zvirata, hromadna);
        ASSERT_FALSE(st.ok());
        EXPECT_EQ(st.error(), zprava);
        d.query(vloz).bind(QStringLiteral(":m"), 0).exec();
        EXPECT_TRUE(pocatecni_stavy_povoleny(s.dir_zvirata, hromadna).ok());
    }
}

// With nobody signed in the key is plain Zvirata; with a signed-in user the name is put in front
// of it. The user's own list then replaces the general one and is not added to it.
TEST_F(OtevreniZvirat, RestrictionListIsKeyedToTheSignedInUser)
{
    io::IniFile ini(tree.zorvatIni());
    ini.writeString(QStringLiteral("Omezeni"), QStringLiteral("Zvirata"), QStringLiteral("acKategorie#acStaje#"));
    ini.writeString(QStringLiteral("Omezeni"), QStringLiteral("NOVAKZvirata"), QStringLiteral("acNastaveni#"));
    EXPECT_EQ(seznam_omezeni(tree.zorvatIni()), QStringLiteral("acKategorie#acStaje#"));
    ini.writeString(QStringLiteral("Omezeni"), QStringLiteral("Prihlasen"), QStringLiteral("NOVAK"));
    EXPECT_EQ(seznam_omezeni(tree.zorvatIni()), QStringLiteral("acNastaveni#"));

    // A name counts only with its closing #. The fourth case has the right name without it and
    // stays allowed, and an empty list forbids nothing.
    const struct {
        const char *seznam, *akce;
        bool zakazana;
    } cases[] = {{"acKategorie#acStaje#", "acKategorie", true}, {"acKategorie#acStaje#", "acStaje", true},
                 {"acKategorie#acStaje#", "acNastaveni", false}, {"acKategorie", "acKategorie", false},
                 {"", "acKonec", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.seznam) + " " + c.akce);
        EXPECT_EQ(akce_zakazana(QString::fromLatin1(c.seznam), QString::fromLatin1(c.akce)), c.zakazana);
    }
}

// Covers the ledger on this computer, then on another drive, then on that drive with its control
// file gone.
TEST_F(OtevreniZvirat, PostingOnThisComputerOrOnAnotherDrive)
{
    StavZvirat s = otevri();
    io::Result<QString> r = priprav_zuctovani(s);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r.value(), QStringLiteral("Účetnictví se vede na tomto pocítači."));

    const QString druhy = tree.home() + QStringLiteral("/druhy");
    // The second ledger is made without Adresy, and the preparation below still succeeds.
    it::ucetnictvi(druhy + QStringLiteral("/FIRMA24/Ucet"), false, false);
    ledger::RidUcet jiny = ledger::cti_ridici_soubor(druhy + QStringLiteral("/FIRMA24/Ucet")).value();
    // Marks the other control file so that it differs from the local one; otherwise the checks
    // below could not tell which of them was read.
    jiny.uzavreno[3] = true;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(druhy + QStringLiteral("/FIRMA24/Ucet"), jiny).ok());
    // Maps drive letter E to an ordinary folder, so the test needs no second drive. Saving E in
    // the settings then makes ucetnictviJinde true without opening the company again.
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Jednotky"), QStringLiteral("E"), druhy);
    ASSERT_TRUE(uloz_nastaveni(s, {"21", "22", "E"}).ok());
    ASSERT_TRUE(s.ucetnictviJinde());
    r = priprav_zuctovani(s);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r.value(), QStringLiteral("Účetní soubory se zapisují na ")
                             + QDir::toNativeSeparators(druhy + QStringLiteral("/FIRMA24/Ucet")).toUpper() + QLatin1Char('.'));
    // The preparation takes the control record from the other drive into the state and also copies
    // it over the local file.
    EXPECT_TRUE(s.rid_ucet.uzavreno[3]);
    EXPECT_EQ(zt::readFile(ucet() + QStringLiteral("/rid_ucet.idx")),
              zt::readFile(druhy + QStringLiteral("/FIRMA24/Ucet/rid_ucet.idx")));

    QFile::remove(druhy + QStringLiteral("/FIRMA24/Ucet/rid_ucet.idx"));
    r = priprav_zuctovani(s);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().endsWith(QStringLiteral("účetnictví:\n\n- \"RID_UCET.IDX\"\n\nVe zpracování nelze pokračovat.")))
        << r.error().toStdString();
}

// Values longer than their field are cut without an error, and saving one registry must leave the
// settings and the other registry's fields alone.
TEST_F(OtevreniZvirat, RegistryFieldsGoBackCutAndTheRestOfTheRecordStays)
{
    StavZvirat s = otevri();
    // Saved first so that the numbers 21 and 22 can be looked for after both registry saves.
    ASSERT_TRUE(uloz_nastaveni(s, {"21", "22", "C"}).ok());
    EXPECT_FALSE(Hlaseni_o_souboru_UE_skot(s.dir_zvirata));
    // Only the existence of the UE_skot table matters to the report, so one arbitrary column is
    // enough.
    db::Database(s.dir_zvirata).createTable({QStringLiteral("UE_skot"), {db::FieldDef{QStringLiteral("a"), db::FieldType::Short, 0, false}}, {}});
    EXPECT_TRUE(Hlaseni_o_souboru_UE_skot(s.dir_zvirata));

    ASSERT_TRUE(uloz_ue_skotu(s, {"1000", "1999", "123", "4"}).ok());
    // The overlong values here are 3999, cut to 399, the fifth movement 155, cut to 15, and the
    // path of 40 characters, cut to 30.
    PoleUEPrasat p{"300", "3999", "310", {"11", "12", "13", "14", "155"}, QString(40, QLatin1Char('x'))};
    ASSERT_TRUE(uloz_ue_prasat(s, p).ok());

    // Read back from disk, not from s, so the cut values are those actually stored. For cattle
    // 1000 becomes 100, 1999 becomes 199 and 123 becomes 12, while 4 fits.
    const RidZvir r = cti_ridici_soubor_pro_zvirata(s.dir_zvirata).value();
    EXPECT_EQ(r.pohyb_prirustku, 21);
    EXPECT_EQ(r.pohyb_povyseni, 22);
    const PoleUESkotu skot = pole_ue_skotu(r);
    EXPECT_EQ((QStringList{skot.kategorie_od, skot.kategorie_do, skot.pohyb_narozeni_1, skot.pohyb_narozeni_2}),
              (QStringList{"100", "199", "12", "4"}));
    const PoleUEPrasat prasata = pole_ue_prasat(r);
    EXPECT_EQ(prasata.kategorie_do, QStringLiteral("399"));
    EXPECT_EQ(prasata.pohyby[4], QStringLiteral("15"));
    EXPECT_EQ(prasata.cesta, QString(30, QLatin1Char('x')));
}

} // namespace
