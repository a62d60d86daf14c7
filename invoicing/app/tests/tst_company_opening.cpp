/*
 * Tests the opening of a company and the helpers around it on real files in a data tree.
 * ft::spustitelna makes FIRMA24 ready to open, and otevri() hands its state to the tests that go
 * on from there. Some tests save the control records and open again, because the opening changes
 * rid_fa_z in memory and only uloz_ridici_soubory puts it on disk. Tests of a refused opening look
 * into the invoicing folder as well as at the result, to see that no table or control file was
 * left behind.
 */
#include "invoicing/app/company_opening.h"

#include "framework/base/globals.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "invoicing/data/invoicing_registers.h"
#include "invoicingfixture.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/journal.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// Gives each test its own CompanyTree; the path helpers name the folders of its company, and the
// tests add the files they need.
class OtevreniFaktur : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void SetUp() override { tree.startAs(QStringLiteral("Faktury")); }
    // The active company is global to the process; left set, it would reach the next test, and one
    // of them expects it to be empty.
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
    QString faktury() const { return tree.agenda(QStringLiteral("Faktury")); }
    QString ucet() const { return tree.agenda(QStringLiteral("Ucet")); }
    QByteArray ridZ() const { return zt::readFile(faktury() + QStringLiteral("/rid_fa_z.idx")); }
    StavFaktur otevri()
    {
        VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
        // EXPECT, not ASSERT: the fatal form returns without a value and cannot stand in a
        // function that returns a state. After a failure the test goes on with whatever state came
        // back.
        EXPECT_EQ(v.stav, Otevreni::Otevreno) << v.zprava.toStdString();
        return v.faktury;
    }
};

// A new company: the tables and control files are made; the control file is the default record
// until the program writes the state back, which then carries the ledger's accounts and the rates.
TEST_F(OtevreniFaktur, NewCompanyGetsItsTablesAndControlFiles)
{
    ft::spustitelna(tree);
    QDir(faktury()).removeRecursively(); // a missing Faktury folder is made

    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
    ASSERT_EQ(v.stav, Otevreni::Otevreno) << v.zprava.toStdString();
    // Listed in the order of creation; FNesPol is made as well but is not reported here, so it
    // gets its own check.
    EXPECT_EQ(v.zalozene, (QStringList{QStringLiteral("Banka"), QStringLiteral("Odb_mist")}));
    EXPECT_TRUE(ledger::maTabulku(faktury(), QStringLiteral("FNesPol")));
    EXPECT_EQ(ridZ(), zt::readFile(zt::sourcePath(QStringLiteral("invoicing/data/tests/rid_fa_z_novy.idx"))));
    EXPECT_EQ(zt::readFile(faktury() + QStringLiteral("/rid_fa_s.idx")),
              zt::readFile(zt::sourcePath(QStringLiteral("invoicing/data/tests/rid_fa_s_novy.idx"))));
    const StavFaktur &s = v.faktury;
    EXPECT_EQ(s.firma.hlavicka, QStringLiteral("Fakturační s.r.o.  |  2024  |  FIRMA24"));
    EXPECT_EQ(s.firma.rok, 2024);
    // With a new control record the ledger is on this computer, so the posting folder is the local
    // one.
    EXPECT_EQ(s.dir_ucetnictvi, ucet());
    EXPECT_EQ(s.dir_loga, ucet());
    EXPECT_EQ(framework::globals().AktivniFirma, QStringLiteral("FIRMA24"));
    const framework::SazbyDph zakonne = framework::zakonne_sazby_dph(2024);
    EXPECT_EQ(s.sazba_dph1, zakonne.dphs1);
    EXPECT_EQ(s.sazba_dph3, zakonne.dphs3);

    ASSERT_TRUE(uloz_ridici_soubory(s).ok());
    EXPECT_EQ(ridZ(), zt::readFile(zt::sourcePath(QStringLiteral("invoicing/data/tests/rid_fa_z_otevreny.idx"))));

    // The name is accepted in lower case too, and with the tables already there nothing is
    // reported as created.
    const VysledekOtevreni znovu = zaloz_soubory(QStringLiteral("firma24"));
    ASSERT_EQ(znovu.stav, Otevreni::Otevreno);
    EXPECT_TRUE(znovu.zalozene.isEmpty());
}

// The VAT account changed in the ledger: the next opening moves the template's VAT rows once.
TEST_F(OtevreniFaktur, ChangedVatAccountShiftsTheTemplateOnce)
{
    ft::spustitelna(tree);
    StavFaktur s = otevri();
    // Two marks in neighbouring rows make the shift visible: 604 goes from row 4 to 5, 504 from 5
    // to 6, and row 4 is left empty.
    s.rid_fa_z.predpis(4, 1) = QStringLiteral("604");
    s.rid_fa_z.predpis(5, 1) = QStringLiteral("504");
    // The opening reads the template from disk, so the marks would be lost without this save.
    ASSERT_TRUE(uloz_ridici_soubory(s).ok());

    ledger::RidUcet rid = ledger::cti_ridici_soubor(ucet()).value();
    // The fixture wrote 343; the difference from the account in the saved template is what sets
    // off the shift.
    rid.ucet_dph = 344;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(ucet(), rid).ok());
    s = otevri();
    EXPECT_EQ(s.rid_fa_z.predpis(4, 1), QString());
    EXPECT_EQ(s.rid_fa_z.predpis(5, 1), QStringLiteral("604"));
    EXPECT_EQ(s.rid_fa_z.predpis(6, 1), QStringLiteral("504"));
    EXPECT_EQ(s.rid_fa_z.predpis(3, 5), QStringLiteral("344"));
    ASSERT_TRUE(uloz_ridici_soubory(s).ok());
    // The account has not changed since the last save, so 604 must stay in row 5; a second shift
    // would have moved it to 6.
    s = otevri();
    EXPECT_EQ(s.rid_fa_z.predpis(5, 1), QStringLiteral("604"));
}

// Rates that differ from the year's legal ones are offered for correction; the template takes the
// rates the company ends up with.
TEST_F(OtevreniFaktur, TemplateTakesTheRatesOfTheCompanyBeingOpened)
{
    ft::spustitelna(tree);
    framework::Hodnoty h(ucet());
    h.zaloz();
    // The legal rate for 2024 is 21, so this one differs and brings up the question.
    h.zapis(QStringLiteral("dphs1"), QStringLiteral("20"));
    // Refusal has to come first: it leaves 20 in the store for the second round. After an
    // agreement the store would hold 21 and there would be nothing to ask.
    for (bool souhlas : {false, true}) {
        SCOPED_TRACE(souhlas);
        int otazek = 0;
        const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"), [&](const QString &) {
            ++otazek;
            return souhlas;
        });
        ASSERT_EQ(v.stav, Otevreni::Otevreno);
        EXPECT_EQ(otazek, 1);
        // The cell shows the rate in force after the answer, which proves that the template is
        // filled after the check and not before it.
        EXPECT_EQ(v.faktury.rid_fa_z.predpis(2, 6), souhlas ? QStringLiteral("21") : QStringLiteral("20"));
    }
}

TEST_F(OtevreniFaktur, OnlyTheMissingRegisterIsCreated)
{
    ft::spustitelna(tree);
    db::Database d(faktury());
    zaloz_bankovni_ucty(d);
    BankovniUcet b;
    b.Ucet = QStringLiteral("19-123/0800");
    // The row is the witness: if the opening made Banka anew, the count at the end would be 0
    // instead of 1.
    bankovniUcty().insert(d, b);
    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
    EXPECT_EQ(v.zalozene, QStringList{QStringLiteral("Odb_mist")});
    EXPECT_EQ(d.rowCount(QStringLiteral("Banka")), 1);
}

TEST_F(OtevreniFaktur, MissingLedgerFilesAreListedInOneMessageAndNothingOpens)
{
    ft::spustitelna(tree);
    db::Database d(ucet());
    // Two tables go, so the message must name both, in the order of the check and in upper case.
    d.dropTable(QStringLiteral("Osnova"));
    d.dropTable(QStringLiteral("Texty"));
    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
    EXPECT_EQ(v.stav, Otevreni::ChybiUcetnictvi);
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(v.zprava.toStdString(),
              (QStringLiteral("V adresáři \"") + QDir::toNativeSeparators(ucet())
               + QStringLiteral("\" nebyly nalezeny soubory pro účetnictví:\n\n- \"OSNOVA.DB\"\n- \"TEXTY.DB\"\n\n"
                                "Ve zpracování nelze pokračovat."))
                  .toStdString());
    EXPECT_FALSE(v.faktury.maFirmu());
    // The ledger check comes before the control files and the tables, so neither may exist after a
    // refusal.
    EXPECT_FALSE(ledger::maTabulku(faktury(), QStringLiteral("Banka")));
    EXPECT_FALSE(QFileInfo::exists(faktury() + QStringLiteral("/rid_fa_z.idx")));
}

TEST_F(OtevreniFaktur, FileChecksInTheirOrder)
{
    const QString zasoby = tree.agenda(QStringLiteral("Zasoby"));
    // Nothing has been put into the inventory folder yet, so both required names are missing.
    ChybejiciSoubory ch = testuj_zasoby(zasoby);
    EXPECT_EQ(ch.soubory, (QStringList{QStringLiteral("RID_ZAS.IDX"), QStringLiteral("POHYBY.DB")}));
    EXPECT_TRUE(ch.zprava().startsWith(QStringLiteral("V adresáři \"") + QDir::toNativeSeparators(zasoby)
                                       + QStringLiteral("\" nebyly nalezeny soubory pro zásoby:\n\n- \"RID_ZAS.IDX\"")));
    // Opening for writing creates an empty file. That is enough, as the check asks only whether
    // the name exists, and the upper case shows that case is ignored.
    QFile(zasoby + QStringLiteral("/RID_ZAS.IDX")).open(QIODevice::WriteOnly);
    EXPECT_EQ(testuj_zasoby(zasoby).soubory, QStringList{QStringLiteral("POHYBY.DB")});

    // The ledger folder is still bare here, so the full list appears: the control file first, then
    // the tables in the order given.
    EXPECT_EQ(testuj_ucetnictvi(ucet()).soubory,
              (QStringList{QStringLiteral("RID_UCET.IDX"), QStringLiteral("UCTOVANO.DB"), QStringLiteral("OSNOVA.DB"),
                           QStringLiteral("VYKONY.DB"), QStringLiteral("TEXTY.DB"), QStringLiteral("ADRESY.DB")}));
    EXPECT_EQ(testuj_ucetnictvi_v_hlavnim_pocitaci(ucet()).soubory,
              (QStringList{QStringLiteral("RID_UCET.IDX"), QStringLiteral("UCTOVANO.DB")}));
    ft::ucetnictvi(ucet());
    EXPECT_FALSE(testuj_ucetnictvi(ucet()).konec());
}

TEST_F(OtevreniFaktur, ABadOrMissingCompanyOpensNothing)
{
    ft::spustitelna(tree);
    // Names with path parts, a bare "..", a name without year digits, and X24, which is well
    // formed but has no folder.
    for (const char *nazev : {"../X24", "X24", "..", "FIRMA", "a/b24"}) {
        SCOPED_TRACE(nazev);
        EXPECT_THROW(zaloz_soubory(QString::fromLatin1(nazev)), db::Error);
    }
    // FIRMA24 itself could be opened; the failed attempts must not have touched its folder.
    EXPECT_FALSE(QFileInfo::exists(faktury() + QStringLiteral("/rid_fa_z.idx")));
}

// A control file that cannot be read stops the opening before anything of the company is used.
TEST_F(OtevreniFaktur, UnreadableControlFileLeavesNoHalfOpenCompany)
{
    ft::spustitelna(tree);
    // The second invoicing control file is the broken one, so the failure comes after rid_fa_z.idx
    // has been read, at the last point before the company is put to use.
    QFile f(faktury() + QStringLiteral("/rid_fa_s.idx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Five bytes are too few for a record, so the reading fails.
    f.write("short");
    f.close();
    EXPECT_THROW(zaloz_soubory(QStringLiteral("FIRMA24")), db::Error);
    // The exception must come before the global company is set and before the first table is made.
    EXPECT_TRUE(framework::globals().AktivniFirma.isEmpty());
    EXPECT_FALSE(ledger::maTabulku(faktury(), QStringLiteral("Banka")));
}

TEST_F(OtevreniFaktur, RegisterListsInIndexOrder)
{
    ft::ucetnictvi(ucet());
    db::Database d(ucet());
    // Inserted out of order on purpose: 604/1 comes first and 604/0 last, while the list must give
    // 311, 604/0, 604/1.
    d.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10, Stod, Stdo) "
                          "VALUES (604, 1, 'Tržby', -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1), "
                          "(311, 0, 'Odběratelé', 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1), "
                          "(604, 0, 'Tržby zboží', -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 9)"));
    ledger::zaloz_kalkulacni_jednotky(d);
    // Covers both limits: 0 and 999999 must drop out, 999998 must stay, and 3 must come before 12.
    d.exec(QStringLiteral("INSERT INTO Kalk_jed (Cislo, Text) VALUES (999999, 'a'), (12, 'b'), (0, 'c'), (3, 'd'), (999998, 'e')"));
    d.exec(QStringLiteral("INSERT INTO Texty (Ucty, Text) VALUES ('311', 'Faktura')"));
    const SeznamyFaktur s = nacti_seznamy(ucet());
    ASSERT_EQ(s.osnova.size(), 3);
    // Six digits of account, St1 = 1 as "01", then eleven unset centres of two dots each, 22 in
    // all, and the name.
    EXPECT_EQ(s.osnova[0], QStringLiteral("31100001") + QString(22, QLatin1Char('.')) + QStringLiteral("Odběratelé"));
    // St1 to St10 are unset, which makes 20 dots; Stod 2 and Stdo 9 follow as "02" and "09".
    EXPECT_EQ(s.osnova[1], QStringLiteral("604000") + QString(20, QLatin1Char('.')) + QStringLiteral("0209Tržby zboží"));
    EXPECT_TRUE(s.osnova[2].startsWith(QStringLiteral("604001")));
    EXPECT_EQ(s.kalk, (QStringList{QStringLiteral("000003"), QStringLiteral("000012"), QStringLiteral("999998")}));
    // The key is padded to 22 characters: three for "311" and 19 asterisks.
    EXPECT_EQ(s.texty, QStringList{QStringLiteral("311") + QString(19, QLatin1Char('*')) + QStringLiteral("Faktura")});

    d.dropTable(QStringLiteral("Kalk_jed"));
    // A ledger without this table gives an empty list, not an error.
    EXPECT_TRUE(nacti_seznamy(ucet()).kalk.isEmpty());
}

TEST_F(OtevreniFaktur, WaitingRowsAndTheJournalForInterest)
{
    // No Uctovano table exists yet in either folder, so both texts for a missing journal can be
    // checked first.
    EXPECT_EQ(kolik_polozek_ceka_na_zuctovani(faktury()), QStringLiteral("Všechny faktury byly převedeny do účetnictví."));
    EXPECT_EQ(chybi_denik_pro_uroky(ucet()),
              QStringLiteral("Soubor \"") + QDir::toNativeSeparators(ucet() + QStringLiteral("/Uctovano.db"))
                  + QStringLiteral("\" nebyl nalezen - nelze pokračovat."));
    db::Database f(faktury());
    f.createTable(ledger::uctovanoDef());
    f.exec(QStringLiteral("INSERT INTO Uctovano (Su) VALUES (311), (604), (343)"));
    EXPECT_EQ(kolik_polozek_ceka_na_zuctovani(faktury()), QStringLiteral("Nepřevedených řádků faktur do účetnictví: 3"));
    // The check takes whatever folder it is given; the table just made in the invoicing folder
    // serves to show the empty answer.
    EXPECT_EQ(chybi_denik_pro_uroky(faktury()), QString());
}

// Before a transfer into a ledger on another drive its control record replaces the local copy.
TEST_F(OtevreniFaktur, LedgerRecordIsCopiedFromTheComputerThatKeepsIt)
{
    const QString druhy = tree.home() + QStringLiteral("/server/ZorvatData");
    // Maps drive D to a folder inside the tree, which then plays the other computer.
    framework::zapis_ini_text(tree.zorvatIni(), QStringLiteral("Jednotky"), QStringLiteral("D"), druhy);
    ft::spustitelna(tree);
    StavFaktur s = otevri();
    const QString vzdaleny = druhy + QStringLiteral("/FIRMA24/Ucet");
    // No drive has been chosen yet, so both ledger folders are the same and the copy is refused.
    EXPECT_FALSE(prepis_ridici_soubor_pro_ucetnictvi(s).ok()) << "the local ledger is not another computer's";

    EXPECT_EQ(nastav_ucetnictvi(s, QStringLiteral("D")), QStringLiteral("Účetnictví na disku D:"));
    EXPECT_EQ(s.dir_ucetnictvi, vzdaleny);
    // The folder is now a different one but holds no rid_ucet.idx, so the failure comes from the
    // loading.
    const io::Status chybi = prepis_ridici_soubor_pro_ucetnictvi(s);
    EXPECT_FALSE(chybi.ok());
    // Account 315 instead of the local 311 shows afterwards which record the state holds.
    ft::ucetnictvi(vzdaleny, 315, 343);
    ledger::RidUcet rid = ledger::cti_ridici_soubor(vzdaleny).value();
    // A second mark, set only in the remote record.
    rid.uzavreno[4] = true;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(vzdaleny, rid).ok());
    ASSERT_TRUE(prepis_ridici_soubor_pro_ucetnictvi(s).ok());
    EXPECT_TRUE(s.rid_ucet.uzavreno[4]);
    EXPECT_EQ(s.rid_ucet.vybrane_ucty[2], 315);
    // The whole files are compared, so bytes that RidUcet does not interpret would have to match
    // too.
    EXPECT_EQ(zt::readFile(ucet() + QStringLiteral("/rid_ucet.idx")), zt::readFile(vzdaleny + QStringLiteral("/rid_ucet.idx")));
}

} // namespace
