/*
 * Drives the outputs of the employee list as a user would: open the list, filter it or pick a row,
 * start printing, then press a button on an output window. Dialogs do not wait for input, because
 * the fixture installs a dialog runner and a box answerer that act in the user's place.
 * vVystupech() runs a test's code while the outputs hub is open, and the printed result is then
 * read from nahled. Other checks look at the exported file, the texts kept in Data.ini and the
 * ISPV note on the list itself.
 */
#include "framework/base/globals.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/report_groups_window.h"
#include "framework/testing/fixture.h"
#include "payroll/app/company_opening.h"
#include "payroll/averages/usage_form.h"
#include "payroll/employees/employee_outputs.h"
#include "payroll/employees/list_form.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"
#include "platform/db/fields.h"
#include "platform/io/inifile.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QSettings>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// The clock, the globals and both ui hooks are shared by the whole process, so the constructor
// sets them for each test and the destructor gives back the clock and the hooks.
class VystupyTest : public ::testing::Test {
protected:
    VystupyTest()
    {
        // A fixed day keeps anything that depends on the current date the same on every run.
        io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.kontext = firma.kontext();
        // Must follow the assignment of stav.firma, which replaces the whole structure and would
        // overwrite the year.
        stav.firma.rok = 2026;
        // Points the remembered texts at the test company's own folder, where the agreement test
        // reads them back.
        framework::globals().data_ini = QDir(firma.tree().companyDir()).filePath(QStringLiteral("Data.ini"));
        // Records the text of each message box and answers Ok at once, since a real box would
        // block the test.
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy << r.text;
            return QMessageBox::Ok;
        });
    }
    ~VystupyTest() override
    {
        // The answerer captures this, so it must be removed before the fixture's members are gone.
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }
    // Opens the outputs hub of the list and runs `co` on the named output window.
    void vVystupech(TForm6 &seznam, const char *okno, const std::function<void(QWidget &)> &co)
    {
        // The hub runs inside trigger(), so the runner is the only place where the test can act
        // while it is open. Other dialogs are just rejected.
        ui::setDialogRunner([&](QDialog &d) {
            if (d.objectName() == QStringLiteral("FSkupiny")) {
                // The caller casts the widget to the form's class without a check, so okno must be
                // the name that belongs to that class.
                QWidget *f = framework::printForm(QString::fromLatin1(okno));
                EXPECT_NE(f, nullptr) << okno;
                if (f)
                    co(*f);
            }
            // Closes the hub as if cancelled; the output has already been made by then.
            return int(QDialog::Rejected);
        });
        seznam.acTiskni->trigger();
        // The runner refers to the parameters of this call and must not outlive it.
        ui::setDialogRunner({});
    }

    pt::Firma26 firma;
    StavMezd stav;
    QStringList boxy;
    // Reports end up here; the tests read the page texts from its document after the hub has
    // closed.
    framework::TFUsrPrev nahled;
};

} // namespace

TEST_F(VystupyTest, NameListAndSignatureSheetPrintWhatTheListShows)
{
    TForm6 seznam;
    seznam.otevri(stav);
    seznam.scJmeno->setText(QStringLiteral("nov"));
    seznam.ComboBox1->setCurrentIndex(1); // by surname
    seznam.acFiltr->trigger();
    // Two rows, NOVOTNÁ and Ivanovová, must be left; otherwise the checks on the printed page
    // would say nothing about the filter.
    ASSERT_EQ(seznam.DBGrid1->rowCount(), 2);

    vVystupech(seznam, "Form183", [](QWidget &f) { f.findChild<QPushButton *>(QStringLiteral("btNahled"))->click(); });
    // Joins the items of the first page with bars, so a later search can include the bars to match
    // a whole item.
    QString texty = nahled.document().texts(0).join(QLatin1Char('|'));
    EXPECT_TRUE(texty.contains(QStringLiteral("NOVOTNÁ"))) << texty.toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("Ivanovová")));
    EXPECT_FALSE(texty.contains(QStringLiteral("Dvořák")));
    // By number NOVOTNÁ (2) would come before Ivanovová (3). The reverse order on paper shows that
    // the report takes over the sorting chosen in the list.
    EXPECT_LT(texty.indexOf(QStringLiteral("Ivanovová")), texty.indexOf(QStringLiteral("NOVOTNÁ")))
        << "the list's order: " << texty.toStdString();

    vVystupech(seznam, "Form184", [](QWidget &f) {
        auto &p = static_cast<TForm184 &>(f);
        // The apostrophes check that free text reaches the page unchanged.
        p.edText->setText(QStringLiteral("Školení BOZP 'jaro'"));
        p.btNahled->click();
    });
    texty = nahled.document().texts(0).join(QLatin1Char('|'));
    EXPECT_TRUE(texty.contains(QStringLiteral("Podpisová listina"))) << texty.toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("Školení BOZP 'jaro'")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Rok: 2026")));
    EXPECT_FALSE(texty.contains(QStringLiteral("Horák")));
}

TEST_F(VystupyTest, FreeNumbersAndTheCardPrint)
{
    TForm6 seznam;
    seznam.otevri(stav);
    vVystupech(seznam, "fmz001", [](QWidget &f) {
        auto &v = static_cast<Tfmz001 &>(f);
        v.btNahled->click();
        // The company uses 1, 2, 3, 7 and 12, so 4 to 6 gives three free numbers and 8 to 11 gives
        // four, seven in all.
        EXPECT_EQ(v.mmCisla->toPlainText(), QStringLiteral("4 až 6\n8 až 11"));
        EXPECT_EQ(v.lbCelkem->text(), QStringLiteral("Celkem 7 volných čísel."));
    });
    // Rows count from 0, so this is employee 2. The card must print her and not the first row,
    // Dvořák.
    seznam.DBGrid1->setCurrentRow(1);
    vVystupech(seznam, "Form179", [](QWidget &f) { static_cast<TForm179 &>(f).btNahled->click(); });
    const QString texty = nahled.document().texts(0).join(QLatin1Char('|'));
    EXPECT_TRUE(texty.contains(QStringLiteral("NOVOTNÁ"))) << texty.toStdString();
    EXPECT_FALSE(texty.contains(QStringLiteral("Dvořák")));
}

TEST_F(VystupyTest, ExportOfTheFilteredListMatchesTheFile)
{
    {
        db::Database mzdy(firma.mzdy());
        // A quote inside the key, to check that the export doubles it.
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET klice = 'a\"b' WHERE Cislo = 2"));
    }
    TForm6 seznam;
    seznam.otevri(stav);
    seznam.scJmeno->setText(QStringLiteral("nov"));
    seznam.acFiltr->trigger();
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("Seznam pracovníků.csv"));
    vVystupech(seznam, "Form181", [&](QWidget &f) { EXPECT_TRUE(static_cast<TForm181 &>(f).exportuj(soubor, false)); });
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    // The whole file is compared byte by byte: code page 1250, semicolons, CRLF line ends. Texts
    // are quoted and a quote inside is doubled, so a"b becomes "a""b". Numbers, dates and the
    // empty key of employee 3 stand without quotes, and the X column is blank in both rows.
    EXPECT_EQ(obsah, io::toCp1250(QStringLiteral("X;Číslo;Příjmení;Jméno;Rozl. klíče;Narozen\r\n"
                                                 ";2;\"NOVOTNÁ\";\"Marie\";\"a\"\"b\";15.5.1985\r\n"
                                                 ";3;\"Ivanovová\";\"Lenka\";;20.6.2003\r\n")))
        << io::fromCp1250(obsah).toStdString();
    // Stops here when no box was shown, because last() must not be called on an empty list.
    ASSERT_FALSE(boxy.isEmpty());
    EXPECT_EQ(boxy.last(), QStringLiteral("Export seznamu pracovníků proběhl v pořádku."));
}

TEST_F(VystupyTest, AgreementChecksRemembersItsTextsAndPrintsTheEmployee)
{
    {
        db::Database mzdy(firma.mzdy());
        // The doubled apostrophe is SQL for a single one, so the stored surname is O'Neil.
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET Prijmeni = 'O''Neil', Posta = 'Liberec 1' WHERE Cislo = 2"));
    }
    TForm6 seznam;
    seznam.otevri(stav);
    seznam.DBGrid1->setCurrentRow(1);
    vVystupech(seznam, "Form135", [&](QWidget &f) {
        auto &d = static_cast<TForm135 &>(f);
        // isVisible() is true only when the window itself is shown, so the checks on the prefill
        // button need this.
        d.show();
        EXPECT_FALSE(d.btNahled->isEnabled());
        EXPECT_TRUE(d.btPredvyplnitDelka->isVisible());
        d.edZastoupeny->setText(QStringLiteral("Ing. Novák"));
        d.mmPrace->setPlainText(QStringLiteral("Úklid\nsklad"));
        // The button fills in the length of the agreement and then hides.
        d.btPredvyplnitDelka->click();
        EXPECT_FALSE(d.btPredvyplnitDelka->isVisible());
        d.edPodepsano->setText(QStringLiteral("Liberci"));
        d.seOdmena->setValue(1);
        // The edges of the allowed values: 300 hours and a reward of 1 pass, 301 and 0 hours fail,
        // and a reward of 0 fails even with valid hours.
        const struct {
            int hodin, odmena;
            const char *chyba;
        } pripady[] = {{300, 1, nullptr}, {301, 1, "Rozsah práce musí být v rozmezí 1-300 hodin."},
                       {0, 1, "Rozsah práce musí být v rozmezí 1-300 hodin."}, {1, 0, "Odměna musí být > 0 Kč."}};
        for (const auto &p : pripady) {
            d.seRozsah->setValue(p.hodin);
            d.seOdmena->setValue(p.odmena);
            // Each change must be checked again at once: the preview is enabled exactly when the
            // error text is empty.
            EXPECT_EQ(d.btNahled->isEnabled(), p.chyba == nullptr) << p.hodin;
            EXPECT_EQ(d.mmChyby->toPlainText(), p.chyba ? QString::fromUtf8(p.chyba) : QString()) << p.hodin;
        }
        // The last case leaves a reward of 0 and a disabled preview. A click on a disabled button
        // does nothing, so valid values must be set first.
        d.seRozsah->setValue(120);
        d.seOdmena->setValue(250);
        d.btNahled->click();
    });
    const QString texty = nahled.document().texts(0).join(QLatin1Char('|'));
    // The bars on both sides show that the name is an item of its own, with no title or blank in
    // front.
    EXPECT_TRUE(texty.contains(QStringLiteral("|Marie O'Neil|"))) << texty.toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("bytem: 46007 Liberec 1, Liberec Husova 3"))) << texty.toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("Odměna: 250 Kč/hod"))) << texty.toStdString();
    // The prefilled length of the agreement marks its dates bold: the page keeps the text without the marks.
    const QString delka = QStringLiteral("Dohoda se uzavírá na dobu určitou od  do  nebo do splnění úkolu.");
    const auto &polozky = nahled.document().pages.at(0).items;
    const auto it = std::find_if(polozky.begin(), polozky.end(),
                                 [&](const report::PageItem &p) { return p.text.startsWith(delka); });
    // Without the item there is nothing to read the runs from, so the test stops here.
    ASSERT_NE(it, polozky.end()) << texty.toStdString();
    // Exactly one run is expected. The text "od  do " starts at position 34 of the sentence and is
    // 7 characters long, counting its blanks.
    EXPECT_EQ(it->runs, (std::vector<report::TextRun>{{int(delka.indexOf(QStringLiteral("od  do "))), 7, true, false, false}}));
    EXPECT_TRUE(texty.contains(QStringLiteral("|Práce: Úklid\nsklad|"))) << texty.toStdString();

    // Reads the ini file directly, to see what was stored and not just what the form still shows.
    QSettings ini(framework::globals().data_ini, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("mz_pracovnici_dpp"));
    EXPECT_EQ(ini.childKeys().size(), 7) << ini.childKeys().join(QLatin1Char(',')).toStdString();
    // The reward is not remembered, so a new agreement does not take over the last amount.
    EXPECT_FALSE(ini.contains(QStringLiteral("odmena")));
    EXPECT_EQ(framework::nacti_memo_ini(framework::globals().data_ini, QStringLiteral("mz_pracovnici_dpp"), QStringLiteral("prace")),
              QStringLiteral("Úklid\r\nsklad"))
        << "the memo comes back with the system's line breaks";
}

TEST(Dohoda, NameWithoutTitleHasNoLeadingBlank)
{
    // With an empty title the separating blank must go too, or the name would start with one.
    EXPECT_EQ(jmeno_prijmeni(QString(), QStringLiteral("Jan"), QStringLiteral("Dvořák")), QStringLiteral("Jan Dvořák"));
    EXPECT_EQ(jmeno_prijmeni(QStringLiteral("Ing."), QStringLiteral("Jan"), QStringLiteral("Dvořák")),
              QStringLiteral("Ing. Jan Dvořák"));
}

TEST_F(VystupyTest, HolidayUsageIsOfferedAmongTheOutputs)
{
    {
        db::Database mzdy(firma.mzdy());
        // Added only when the table has no such column yet, so the test works with either form of
        // the table.
        if (!mzdy.tableDef(QStringLiteral("Os_karty")).field(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")))
            mzdy.addField(QStringLiteral("Os_karty"), db::amount("DOVOLENA_NEVYCERPANO_HOD"));
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET Dovolena_narok = 160, Dovolena_nevycerpano = 20 WHERE Cislo = 1"));
    }
    TForm6 seznam;
    seznam.otevri(stav);
    QStringList nabidka;
    // Uses its own runner instead of vVystupech(), because it needs the hub itself: the names it
    // offers and the form it docks for the chosen row.
    ui::setDialogRunner([&](QDialog &d) {
        if (d.objectName() != QStringLiteral("FSkupiny"))
            return int(QDialog::Rejected);
        auto &skupiny = static_cast<framework::TFSkupiny &>(d);
        auto *seznamSestav = d.findChild<QListWidget *>(QStringLiteral("ListBox1"));
        for (int i = 0; i < seznamSestav->count(); ++i)
            nabidka << seznamSestav->item(i)->text();
        // Relies on sestavy and the list box having the same order, so the index of a form's name
        // is also its row.
        seznamSestav->setCurrentRow(int(skupiny.sestavy.indexOf(QStringLiteral("Form192"))));
        // A checked cast, since the docked widget may be of another class; the null result is
        // reported instead of being used.
        auto *cerpani = dynamic_cast<TForm192 *>(skupiny.docked());
        EXPECT_NE(cerpani, nullptr) << "a stand-in is docked instead of the report";
        if (cerpani) {
            // Must come before the preview, as the page is expected to say "všichni pracovníci".
            cerpani->vsichni->setChecked(true);
            cerpani->findChild<QPushButton *>(QStringLiteral("btNahled"))->click();
        }
        return int(QDialog::Rejected);
    });
    seznam.acTiskni->trigger();
    ui::setDialogRunner({});
    EXPECT_TRUE(nabidka.contains(QStringLiteral("Čerpání dovolené"))) << nabidka.join(QLatin1Char('|')).toStdString();
    const QString texty = nahled.document().texts(0).join(QLatin1Char('|'));
    // "zbývá 20" comes from the 20 stored for employee 1 above.
    for (const char *t : {"ČERPÁNÍ  DOVOLENÉ", "Rok: 2026", "všichni pracovníci", "Dvořák", "zbývá 20"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t))) << t << "\n" << texty.toStdString();
}

TEST_F(VystupyTest, IspvNoteFollowsTheEmployeeOnTheIspvPage)
{
    io::IniFile ind(QDir(firma.mzdy()).filePath(QStringLiteral("Ispv_ind.ini")));
    // Writing a key and deleting it leaves the section CISLO_2 without keys. The note must appear
    // for it all the same.
    ASSERT_TRUE(ind.writeString(QStringLiteral("CISLO_2"), QStringLiteral("RADEK_1"), QStringLiteral("1")));
    ASSERT_TRUE(ind.deleteKey(QStringLiteral("CISLO_2"), QStringLiteral("RADEK_1")));
    TForm6 seznam;
    seznam.otevri(stav);
    seznam.show();
    seznam.DBGrid1->setCurrentRow(1);
    EXPECT_FALSE(seznam.lbIspvPoznamka->isVisibleTo(&seznam)) << "not while another page is shown";
    // The label's parent is the page it lies on, so this switches to the ISPV page without naming
    // it.
    seznam.PageControl1->setCurrentWidget(seznam.lbIspvPoznamka->parentWidget());
    EXPECT_TRUE(seznam.lbIspvPoznamka->isVisibleTo(&seznam));
    // Employee 1 has no section, so moving to that row must hide the note while the page stays
    // open.
    seznam.DBGrid1->setCurrentRow(0);
    EXPECT_FALSE(seznam.lbIspvPoznamka->isVisibleTo(&seznam));
}
