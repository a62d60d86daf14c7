/*
 * Drives the main window through its tabs and buttons over a fixture company tree and checks what
 * gets bound, shown and saved. The fixture prepares the ledger company Firma19, and each test adds
 * the settings keys of the other tabs it needs. The window is built at the first call of okno(),
 * so whatever must be seen at start has to be written before that. zt::Boxes collects the message
 * texts, and dialogs are answered by handlers the tests set up before the click. The last test
 * checks the company name helpers without a window.
 */
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/setup.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/registers.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"
#include "service/app/main_form.h"
#include "service/app/tab_company.h"
#include "service/payroll/documents_form.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include "platform/ui/modal.h"

#include <gtest/gtest.h>

namespace {

// The values are page indexes of PageControl1, so their order must follow the order of the tabs.
enum Tab { Spolecne, Ucetnictvi, Majetek, Zasoby, Mzdy, Posta };

// Compared as whole texts, so a changed wording in the window must be changed here too.
const QString BezFirmy = QStringLiteral("V tomto modulu nemáte vybranou firmu.");
const QString Nedostupne = QStringLiteral("Tento nástroj zatím není k dispozici.");

void zalozSetup(const QString &folder, const QString &adr1)
{
    // Fills only ADR1, which is enough for the company line; the other company fields stay unset.
    QDir().mkpath(folder);
    db::Database d(folder);
    d.createTable(ledger::setupDef());
    db::Cursor c(d, QStringLiteral("Setup"));
    c.append();
    c.setValue(QStringLiteral("ADR1"), adr1);
    c.post();
}

class HlavniOkno : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the ledger tab gets its company here, under the key "uc"; tests of other tabs write
        // "za", "ma", "mz" or "fa" themselves.
        zalozSetup(tree.agenda(QStringLiteral("Ucet")), QStringLiteral("Družstvo Lhota"));
        ini.writeString(QStringLiteral("Firma"), QStringLiteral("uc"), QStringLiteral("Firma19"));
    }
    service::TForm1 &okno()
    {
        // Builds the window once per test and shows it. The helpers below go through here, so the
        // first of them to run also starts the window with the settings as they are at that
        // moment.
        if (!form) {
            form = std::make_unique<service::TForm1>(tree.programRoot() + QStringLiteral("/Firma"));
            form->show();
        }
        return *form;
    }
    void tab(int i) { okno().findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(i); }
    QString lbFirma() { return okno().findChild<QLabel *>(QStringLiteral("lbFirma"))->text(); }
    QPushButton *tlacitko(const QString &text)
    {
        // Searches the whole window, not just the current tab, and returns the first match. A
        // caption used twice, such as "Export dat", therefore cannot be picked reliably this way.
        for (QPushButton *b : okno().findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }

    // The order matters: ini needs the path from tree, and form, declared last, is destroyed
    // first, while the folders and settings it works on still exist.
    zt::CompanyTree tree{QStringLiteral("Firma19")};
    io::IniFile ini{tree.zorvatIni()};
    std::unique_ptr<service::TForm1> form;
};

TEST_F(HlavniOkno, TabBindsTheAgendaCompany)
{
    zt::Boxes boxes;
    // The year comes from the ledger key already at start, although the first tab shows no company
    // line.
    EXPECT_EQ(okno().rok_firmy(), 2019);
    EXPECT_EQ(lbFirma(), QString());
    tab(Ucetnictvi);
    EXPECT_EQ(lbFirma(), QStringLiteral("Družstvo Lhota  |  2019  |  Firma19"));
    EXPECT_EQ(okno().dir_modulu(), tree.agenda(QStringLiteral("Ucet")));
    EXPECT_TRUE(boxes.texts().isEmpty());
    tab(Spolecne);
    EXPECT_EQ(lbFirma(), QString());
}

// The two exports keep their quoted caption and are told apart by their tips.
TEST_F(HlavniOkno, TwoDataExportsAreToldApart)
{
    QStringList tipy;
    for (const QPushButton *b : okno().findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Export dat"))
            tipy << b->toolTip();
    EXPECT_EQ(tipy.size(), 2);
    // A set drops equal texts, so two entries left means the two tips differ.
    EXPECT_EQ(QSet<QString>(tipy.begin(), tipy.end()).size(), 2) << tipy.join(u'|').toStdString();
}

TEST_F(HlavniOkno, TabWithoutCompanyRefusesItsTools)
{
    // Three ways of having no company: a folder that does not exist, a name that leads out of the
    // data root, and, for payroll, a key this test does not write. All must end in the same
    // message.
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("za"), QStringLiteral("Chybi20"));
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("ma"), QStringLiteral("../Firma19"));
    zt::Boxes boxes;
    tab(Ucetnictvi);
    // Something must be bound first, otherwise the empty folder checked in the loop would prove
    // nothing.
    ASSERT_FALSE(okno().dir_modulu().isEmpty());
    for (int t : {int(Zasoby), int(Majetek), int(Mzdy)}) {
        SCOPED_TRACE(t);
        boxes.clear();
        tab(t);
        EXPECT_EQ(boxes.texts(), QStringList{BezFirmy});
        EXPECT_EQ(okno().dir_modulu(), QString()); // nothing of the ledger tab stays bound
        EXPECT_EQ(okno().rok_firmy(), 2000);
    }
    // Payroll, the last tab of the loop, is still current. Its tool must repeat the refusal
    // exactly once and open nothing after it.
    boxes.clear();
    tlacitko(QStringLiteral("Aktualizovat volitelná hlediska"))->click();
    EXPECT_EQ(boxes.texts(), QStringList{BezFirmy});
}

TEST_F(HlavniOkno, MissingCompanyDataStopsTheTool)
{
    // The company is named and its folder exists, but it has no Setup table, so the message must
    // differ from the one for a tab without a company.
    tree.addCompany(QStringLiteral("Prazdna21"));
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("za"), QStringLiteral("Prazdna21"));
    zt::Boxes boxes;
    tab(Zasoby);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_NE(boxes.last(), BezFirmy);
    EXPECT_EQ(okno().dir_modulu(), QString());
    boxes.clear();
    tlacitko(QStringLiteral("Zrušit pohyby"))->click();
    EXPECT_EQ(boxes.texts().size(), 1);
    // The tool must stop at the failed binding; the "not available" text would mean that it went
    // on to look for its window.
    EXPECT_FALSE(boxes.saw(Nedostupne));
}

TEST_F(HlavniOkno, OlderCompanyDataMovesToLedgerFolder)
{
    // Builds the older layout, with the company data in the subfolder Firma instead of Ucet.
    const QString stara = tree.addCompany(QStringLiteral("Stara18"));
    zalozSetup(stara + QStringLiteral("/Firma"), QStringLiteral("Stará firma"));
    db::Database(stara + QStringLiteral("/Firma"))
        .createTable(db::TableDef{QStringLiteral("Verze"), {{QStringLiteral("Verze"), db::FieldType::Long, 0}}, {}});
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("ma"), QStringLiteral("Stara18"));
    zt::Boxes boxes;
    tab(Majetek);
    // The line can show this name only if Setup was read after the move; the year 2018 comes from
    // the end of "Stara18".
    EXPECT_EQ(lbFirma(), QStringLiteral("Stará firma  |  2018  |  Stara18"));
    EXPECT_FALSE(QDir(stara + QStringLiteral("/Firma")).exists());
    EXPECT_TRUE(db::Database(stara + QStringLiteral("/Ucet")).tableExists(QStringLiteral("Setup")));
}

TEST_F(HlavniOkno, AssetJoinNamesMissingFiles)
{
    // The asset folder has neither register, and both must be named in one message instead of
    // stopping at the first.
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("ma"), QStringLiteral("Firma19"));
    zt::Boxes boxes;
    tab(Majetek);
    tlacitko(QStringLiteral("Spojit dva dílčí soubory"))->click();
    // The message shows the folder in capitals with a slash at the end; the single arg() fills
    // both places marked %1.
    const QString dir = tree.agenda(QStringLiteral("Inv_maj")).toUpper() + QLatin1Char('/');
    EXPECT_EQ(boxes.last(), QStringLiteral("Dohrání nelze spustit, protože:\n\n"
                                           "- v adresáři \"%1\" nebyl nalezen soubor \"HIM.DB\".\n"
                                           "- v adresáři \"%1\" nebyl nalezen soubor \"DHIM.DB\".")
                                .arg(dir));
}

TEST_F(HlavniOkno, PayrollControlRecordOrUnknownNames)
{
    // Runs the same tool twice, first without rid_mzdy.idx and then with it. The second click must
    // pick up the new names, so the control record has to be read again at each opening.
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("mz"), QStringLiteral("Firma19"));
    {
        db::Database mzdy(tree.agenda(QStringLiteral("Mzdy")));
        payroll::tabulky::zaloz_kartoteku(mzdy);
        // Only the second evaluation has an amount, so the first row of the documents window takes
        // its name from osOhText(2).
        mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, Os_oh_2) VALUES (1, 'Novák', 3000)"));
    }
    zt::Boxes boxes;
    zt::Dialogs dialogs;
    // The documents window names the evaluation as the main form's copy does.
    QString nazev;
    const auto dokumenty = [&](QDialog &d) {
        const auto radky = qobject_cast<service::TForm62 *>(&d)->platovyVymer();
        // An empty list gives an empty name, which then fails the comparison below instead of
        // reading past the end.
        nazev = radky.empty() ? QString() : radky[0].nazev;
        return int(QDialog::Rejected);
    };
    tab(Mzdy);
    // The handler has to be queued before the click, because the dialog runs inside it.
    dialogs.then(QStringLiteral("Form62"), dokumenty);
    tlacitko(QStringLiteral("Tisk základních dokumentů"))->click();
    EXPECT_EQ(okno().ridici_veta_mzdy().osOhText(1), QStringLiteral("???"));
    EXPECT_EQ(okno().ridici_veta_mzdy().osOhText(5), QStringLiteral("???"));
    EXPECT_EQ(nazev, QStringLiteral("???"));

    payroll::VetaRidiciMzdy v = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    v.setOsOhText(2, QStringLiteral("Přesčasy"));
    // Saved under the name the window reads from the payroll folder; a failed save ends the test,
    // since the checks below depend on it.
    ASSERT_TRUE(v.uloz(tree.agenda(QStringLiteral("Mzdy")) + QStringLiteral("/rid_mzdy.idx")));
    dialogs.then(QStringLiteral("Form62"), dokumenty);
    tlacitko(QStringLiteral("Tisk základních dokumentů"))->click();
    EXPECT_EQ(okno().ridici_veta_mzdy().osOhText(2), QStringLiteral("Přesčasy"));
    // Compares the whole record byte by byte, so fields without a check of their own are covered
    // too.
    EXPECT_EQ(okno().ridici_veta_mzdy().zaznam().bytes(), v.zaznam().bytes());
    EXPECT_EQ(nazev, QStringLiteral("Přesčasy"));
    EXPECT_TRUE(dialogs.done());
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(HlavniOkno, MoneyOrderFileAndPostalSettings)
{
    // Follows the file number from the settings into the edit box, through refusal, table creation
    // and the register window, and back into the settings on closing.
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("fa"), QStringLiteral("Firma19"));
    ini.writeString(QStringLiteral("Ceska_posta"), QStringLiteral("CisloSouboru"), QStringLiteral("7"));
    zt::Boxes boxes;
    auto *cislo = okno().findChild<QLineEdit *>(QStringLiteral("scPostaCisloSouboru"));
    auto *upravit = okno().findChild<QPushButton *>(QStringLiteral("Button22"));
    EXPECT_EQ(cislo->text(), QStringLiteral("7"));
    tab(Posta);
    // Zero leaves the button enabled and is refused with a message on the click, while an empty
    // box disables the button.
    cislo->setText(QStringLiteral("0"));
    upravit->click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Nezadali jste číslo souboru !!!"));
    cislo->clear();
    EXPECT_FALSE(upravit->isEnabled());
    cislo->setText(QStringLiteral("12"));
    ASSERT_TRUE(upravit->isEnabled());
    // The money-order register opens over the file; the test closes it at once.
    QString otevreno;
    // Replaces the global dialog runner and keeps the previous one, which must be put back so that
    // later dialogs do not end up here.
    const ui::DialogRunner puvodni = ui::setDialogRunner([&otevreno](QDialog &d) {
        otevreno = d.objectName();
        return int(QDialog::Rejected);
    });
    upravit->click();
    ui::setDialogRunner(puvodni);
    EXPECT_EQ(otevreno, QStringLiteral("Form24"));
    EXPECT_TRUE(upravit->isEnabled());
    db::Database faktury(tree.agenda(QStringLiteral("Faktury")));
    // The click itself must have created the table for number 12; tableExists takes the name with
    // the .db ending as well.
    ASSERT_TRUE(faktury.tableExists(QStringLiteral("SL000012.db")));
    EXPECT_EQ(faktury.tableDef(QStringLiteral("SL000012")).fields.size(), 13u);

    okno().posta().Do5000 = 45; // tools change tariffs in memory; closing writes them
    okno().close();
    // The number typed into the box replaces the 7 the test began with.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Ceska_posta"), QStringLiteral("CisloSouboru"), 0), 12);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Ceska_posta"), QStringLiteral("Do5000"), 0), 45);
}

TEST_F(HlavniOkno, EmptyLedgerKeyStartsWithoutCompany)
{
    // An empty value counts as no company: the year falls back to 2000 and no active company is
    // set.
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("uc"), QString());
    EXPECT_EQ(okno().rok_firmy(), 2000);
    EXPECT_EQ(framework::globals().AktivniFirma, QString());
}

TEST(KontextFirmy, YearAndFolderName)
{
    EXPECT_EQ(service::rokFirmy(QStringLiteral("Firma19")), 2019);
    EXPECT_EQ(service::rokFirmy(QStringLiteral("FIRMA09")), 2009);
    EXPECT_EQ(service::rokFirmy(QString()), 2000);
    // "Firma" ends in "ma", which is no number, so the default year applies.
    EXPECT_EQ(service::rokFirmy(QStringLiteral("Firma")), 2000);
    for (const char *n : {"", ".", "..", "a/b", "a\\b", "../x19"})
        EXPECT_FALSE(service::jeNazevSlozky(QString::fromLatin1(n))) << n;
    EXPECT_TRUE(service::jeNazevSlozky(QStringLiteral("Nová firma 24")));
}

} // namespace
