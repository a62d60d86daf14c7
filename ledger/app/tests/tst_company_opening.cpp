/*
 * Tests opening a company without any window: the folder-name rules, the list of companies
 * offered, and zaloz_soubory, which checks, builds and reads the ledger's data in one call. The
 * fixture supplies FIRMA24 with company data and both model charts; the tests then add or take
 * away what they need, open, and compare the returned result with what is on disk. A missing chart
 * comes back as a state in the result, while a bad key or missing company data throws. A
 * successful opening also sets the global active company, which the fixture's teardown closes
 * again.
 */
#include "ledger/app/company_opening.h"

#include "framework/base/globals.h"
#include "framework/store/value_store.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/company_folders.h"
#include "ledgerfixture.h"
#include "platform/io/inifile.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace ledger;

TEST(Firma, FolderNameRules)
{
    // A name needs something before its two closing year digits, so "24" alone fails, as does
    // "FIRMA2A", where a letter takes the place of the last digit. Spaces, hyphens and brackets
    // are accepted inside a name, but a leading space, a leading ".." and either kind of slash are
    // refused, because the name becomes part of a path.
    const struct {
        const char *nazev;
        bool platny;
    } cases[] = {{"FIRMA24", true},  {"X24", true},       {"cmfirma24", true}, {"Pila Dolní-2 (a)24", true},
                 {"AB", false},      {"24", false},       {"FIRMA", false},    {"FIRMA2A", false},
                 {"../X24", false},  {"a/b24", false},    {"a\\b24", false},   {" X24", false},
                 {"..24", false},    {"", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(platny_nazev_firmy(QString::fromUtf8(c.nazev)), c.platny);
    }
    // The two digits are added to 2000 with no turn of the century, so 99 gives 2099 and not 1999.
    EXPECT_EQ(framework::rok_firmy(QStringLiteral("FIRMA24")), 2024);
    EXPECT_EQ(framework::rok_firmy(QStringLiteral("OLD99")), 2099);
    EXPECT_TRUE(je_cizi_mena(QStringLiteral("cmfirma24")));
    EXPECT_FALSE(je_cizi_mena(QStringLiteral("FIRMACM24")));
    EXPECT_EQ(framework::sestav_hlavicku(QStringLiteral("Pila"), 2024, QStringLiteral("FIRMA24")), QStringLiteral("Pila  |  2024  |  FIRMA24"));
    // Day, month and hour stand without a leading zero, while minutes are padded to two digits:
    // 8:07 becomes "8.07".
    EXPECT_EQ(cas_souboru(QDateTime(QDate(2024, 3, 5), QTime(8, 7))), QStringLiteral("5.3.2024 v 8.07 hod."));
}

TEST(Firma, CompanyListHoldsOnlyCompanyFolders)
{
    // ABC has data but no year in its name, X24 has a proper name but no company data, so both
    // drop out. old23 keeps its data in the older Firma folder and still counts; its name is
    // listed in upper case.
    zt::CompanyTree tree;
    lt::firma(tree.companyDir());
    tree.addCompany(QStringLiteral("ABC"));
    lt::firma(tree.dataRoot() + QStringLiteral("/ABC"));
    tree.addCompany(QStringLiteral("X24"));
    lt::firma(tree.addCompany(QStringLiteral("old23")), QStringLiteral("Stará"), QStringLiteral("Firma"));
    QStringList firmy = nacti_firmy(tree.dataRoot());
    firmy.sort();
    EXPECT_EQ(firmy, (QStringList{QStringLiteral("FIRMA24"), QStringLiteral("OLD23")}));
}

using OtevreniFirmy = lt::OtevrenaFirma;

TEST_F(OtevreniFirmy, CreatesTheLedgerAndReadsTheCompany)
{
    {
        // The row with 7 marks the year's statement model, so finding 7 in the company's VykazyH
        // below proves that the table was copied from VykazyH_2024 and not created empty.
        db::Database sablony(tree.templates());
        db::TableDef t;
        t.name = QStringLiteral("VykazyH_2024");
        t.fields = {{QStringLiteral("Radek"), db::FieldType::Short, 0, false}};
        sablony.createTable(t);
        sablony.exec(QStringLiteral("INSERT INTO VykazyH_2024 (Radek) VALUES (7)"));
    }
    // The third rate is given the old setting 10, which differs from the 0 that is legal for 2024.
    // Reading 10 at the end shows that a moved setting wins, and that the legal 21 and 12 fill in
    // just the two missing rates.
    io::IniFile(ucet() + QStringLiteral("/Nastaveni.ini")).writeString(QStringLiteral("Konfigurace"), QStringLiteral("dan3"), QStringLiteral("10"));
    io::IniFile(ucet() + QStringLiteral("/Nastaveni.ini")).writeString(QStringLiteral("Firma"), QStringLiteral("Telefon"), QStringLiteral("123"));

    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
    ASSERT_EQ(v.stav, ledger::Otevreni::Otevreno);
    const StavUcetnictvi &s = v.ucetnictvi;
    EXPECT_EQ(s.firma.rok, 2024);
    EXPECT_EQ(s.firma.hlavicka, QStringLiteral("Pila Horní Dolní s.r.o.  |  2024  |  FIRMA24"));
    EXPECT_EQ(s.slozkaUcet(), ucet());
    EXPECT_EQ(framework::globals().AktivniFirma, QStringLiteral("FIRMA24"));
    EXPECT_EQ(QFileInfo(ucet() + QStringLiteral("/rid_ucet.idx")).size(), 252);
    db::Database d(ucet());
    for (const char *t : {"Osnova", "Vykony", "Stredisk", "Texty", "Souvztaz", "Adresy", "Uctovano", "Hodnoty"})
        EXPECT_TRUE(d.tableExists(QString::fromLatin1(t))) << t;
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT Radek FROM VykazyH")).toInt(), 7);
    // Old settings moved into the store; the rates missing from it are the year's legal ones.
    framework::Hodnoty h(ucet());
    EXPECT_EQ(h.cti(QStringLiteral("fir_telefon_ucetni"), {}), QStringLiteral("123"));
    EXPECT_FALSE(io::IniFile(ucet() + QStringLiteral("/Nastaveni.ini")).valueExists(QStringLiteral("Firma"), QStringLiteral("Telefon")));
    EXPECT_EQ(s.sazba_dph1, 21);
    EXPECT_EQ(s.sazba_dph2, 12);
    EXPECT_EQ(s.sazba_dph3, 10);
}

TEST_F(OtevreniFirmy, MissingModelChartStopsBeforeAnythingIsWritten)
{
    // Both charts go, and the data version is set back to 0 so that an upgrade would be due. The
    // version still being 0 afterwards proves that the charts are checked before the upgrade
    // starts.
    db::Database(tree.templates()).dropTable(QStringLiteral("uc_Vzor_hos"));
    db::Database(tree.templates()).dropTable(QStringLiteral("uc_Vzor_pri"));
    io::IniFile(tree.companyDir() + QStringLiteral("/Data.ini")).writeInteger(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), 0);

    const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA24"));
    EXPECT_EQ(v.stav, ledger::Otevreni::ChybiOsnova);
    EXPECT_EQ(v.chybejici, (QStringList{tree.templates() + QStringLiteral("/uc_vzor_hos.DB"),
                                        tree.templates() + QStringLiteral("/uc_vzor_pri.DB")}));
    EXPECT_EQ(zprava_chybi_osnova(v.chybejici[0]),
              QStringLiteral("Nelze najít soubor ") + v.chybejici[0]
                  + QStringLiteral("\nSoubor se založí volbou v subsystému OBSLUŽNÉ.\n\nBez tohoto souboru nelze pokračovat."));
    EXPECT_FALSE(QFileInfo::exists(ucet() + QStringLiteral("/rid_ucet.idx")));
    EXPECT_FALSE(db::Database(ucet()).tableExists(QStringLiteral("Uctovano")));
    EXPECT_EQ(io::IniFile(tree.companyDir() + QStringLiteral("/Data.ini")).readInteger(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), -1), 0)
        << "the upgrade never ran";
    EXPECT_FALSE(v.ucetnictvi.maFirmu());
}

TEST_F(OtevreniFirmy, BadKeysAndMissingCompanyDataOpenNothing)
{
    // The company outside the data root is complete, so "../X24" has to be refused for its key and
    // not for lack of data.
    const QString venku = tree.home() + QStringLiteral("/X24");
    lt::firma(venku);
    for (const QString &klic : {QStringLiteral("../X24"), QStringLiteral("NENI24"), QStringLiteral("ABC")}) {
        SCOPED_TRACE(klic.toStdString());
        EXPECT_THROW(zaloz_soubory(klic), std::exception);
        // Closing has to work after an opening that threw, and it must leave no active company
        // behind for the next key.
        zavri_firmu();
        EXPECT_TRUE(framework::globals().AktivniFirma.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(venku + QStringLiteral("/Ucet/rid_ucet.idx")));

    // Here the key is valid and the folder exists; the missing company data alone must stop the
    // opening before the control file is made.
    tree.addCompany(QStringLiteral("PRAZDNA24"));
    EXPECT_THROW(zaloz_soubory(QStringLiteral("PRAZDNA24")), std::exception);
    EXPECT_FALSE(QFileInfo::exists(tree.dataRoot() + QStringLiteral("/PRAZDNA24/Ucet/rid_ucet.idx")));
}

TEST_F(OtevreniFirmy, OlderCompanyDataMoveAndForeignCurrency)
{
    const QString dir = tree.addCompany(QStringLiteral("cmfirma24"));
    lt::firma(dir, QStringLiteral("Devizová"), QStringLiteral("Firma"));
    const VysledekOtevreni prvni = zaloz_soubory(QStringLiteral("cmfirma24"));
    ASSERT_EQ(prvni.stav, ledger::Otevreni::Otevreno);
    EXPECT_TRUE(db::Database(dir + QStringLiteral("/Ucet")).tableExists(QStringLiteral("Setup")));
    EXPECT_TRUE(prvni.ucetnictvi.cizi_mena);
    EXPECT_TRUE(prvni.ucetnictvi.popis_ciziho_souboru.isEmpty()) << "no journal yet when the header is built";
    // The first opening created the journal, so the second one can describe it. The test compares
    // the two ends of the text, since the time between them differs from run to run.
    const VysledekOtevreni druhe = zaloz_soubory(QStringLiteral("cmfirma24"));
    ASSERT_EQ(druhe.stav, ledger::Otevreni::Otevreno);
    EXPECT_TRUE(druhe.ucetnictvi.popis_ciziho_souboru.startsWith(QStringLiteral("soubor byl vytvořen ")));
    EXPECT_TRUE(druhe.ucetnictvi.popis_ciziho_souboru.endsWith(QStringLiteral(" hod.")));
}
