/*
 * Runs the personnel window, the import of the authority's list and the printed questionnaire over
 * an opened test company. The fixture opens the company first, as the windows take their data from
 * the state this returns. Changes typed in a window reach the database only after the checks pass,
 * and leaving a changed record raises a question. The answers to dialogs are prepared before the
 * action that opens them, because the action waits for the dialog to close.
 */
#include "payroll/jmhz/id_import_form.h"
#include "payroll/jmhz/personnel_form.h"
#include "payroll/jmhz/questionnaire_form.h"
#include "platform/report/report.h"
#include "platform/report/template.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "payroll/app/company_opening.h"
#include "payroll/services/employee_values.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "framework/forms/validation_window.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Starts the program for a user and opens the company, keeping the payroll state for the windows.
// The order matters: opening works on the environment that startAs prepares.
class OknaPersonalistiky : public ::testing::Test {
protected:
    pt::Firma26 firma;
    StavMezd stav;
    zt::Boxes boxes;
    void SetUp() override
    {
        firma.tree().startAs(QStringLiteral("Wagix8"));
        const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA26"));
        // A failed opening stops the set-up and prints its message, so that the state is not taken
        // from it.
        ASSERT_EQ(v.stav, Otevreni::Otevreno) << v.zprava.toStdString();
        stav = v.mzdy;
    }
    // The active company is global, so it is cleared to keep one test from affecting the next.
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
};

TEST_F(OknaPersonalistiky, PersonnelDataAreCheckedStoredAndRemovedWhenCleared)
{
    db::Database mzdy(firma.mzdy());
    // Emptied before the window opens, so that the window meets a code list that exists but has no
    // rows.
    QFile prazdny(framework::globals().DirSablony + QStringLiteral("/pracovni_rezim.cis"));
    ASSERT_TRUE(prazdny.open(QIODevice::WriteOnly | QIODevice::Truncate));
    prazdny.close();
    TPersonalistika okno;
    okno.zobraz(stav.firma);
    okno.show();
    ASSERT_EQ(okno.aktualniCislo(), 1);
    // a code list not delivered (states, municipalities, occupations) or empty leaves the code to be typed
    for (const char *a : {"10234", "10072", "10068", "10529", "10255"}) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(okno.text(QLatin1String(a))->isReadOnly());
    }
    // These can't be typed: the first is chosen from its code list and the second is filled in
    // together with 10529.
    EXPECT_TRUE(okno.text(QStringLiteral("10249"))->isReadOnly());
    EXPECT_TRUE(okno.text(QStringLiteral("10528"))->isReadOnly());
    EXPECT_FALSE(okno.pnUlozit->isVisible());
    // The letter is dropped and ten digits remain, but the last one is wrong: the remainder asks
    // for 1, not 2.
    QTest::keyClicks(okno.text(QStringLiteral("10051")), QStringLiteral("10000000x02"));
    EXPECT_EQ(okno.text(QStringLiteral("10051"))->text(), QStringLiteral("1000000002"));
    EXPECT_TRUE(okno.pnUlozit->isVisible());
    okno.nastavKod(QStringLiteral("10249"), QStringLiteral("1111"));
    okno.text(QStringLiteral("10234"))->clear();
    // Two characters, one fewer than the check requires, so this is the second fault waiting for
    // the save.
    QTest::keyClicks(okno.text(QStringLiteral("10234")), QStringLiteral("25"));
    okno.nastavKod(QStringLiteral("10529"), QStringLiteral("563889"), QStringLiteral("Liberec"));
    // Setting the code 10529 also fills the name of the place.
    EXPECT_EQ(okno.text(QStringLiteral("10528"))->text(), QStringLiteral("Liberec"));
    okno.zaskrtnuti(QStringLiteral("10090"))->setChecked(true);

    zt::Dialogs dialogy;
    // The dialog is recognised by its object name, which makes the cast to its class possible.
    dialogy.then(QStringLiteral("frmValidaceDat"), [](QDialog &d) {
        auto &v = static_cast<framework::TfrmValidaceDat &>(d);
        EXPECT_EQ(v.lvChyby()->topLevelItemCount(), 2);
        // Avoids reading a missing item when the count above has already failed.
        if (v.lvChyby()->topLevelItemCount() > 0) {
            EXPECT_EQ(v.lvChyby()->topLevelItem(0)->text(0), QStringLiteral("Profese musí mít minimálně 3 znaky."));
        }
        return int(QDialog::Rejected);
    });
    okno.acUlozit->trigger();
    EXPECT_TRUE(dialogy.done());
    EXPECT_TRUE(okno.zmeneno);
    // The ticked card was valid, yet it is not stored: one fault holds back the whole record.
    EXPECT_EQ(ZjistiHodnotu(mzdy, 1, QStringLiteral("10090")), QString());

    okno.text(QStringLiteral("10051"))->setText(QStringLiteral("1000000001"));
    QTest::keyClicks(okno.text(QStringLiteral("10234")), QStringLiteral("12"));
    okno.acUlozit->trigger();
    EXPECT_FALSE(okno.zmeneno);
    EXPECT_EQ(ZjistiHodnotu(mzdy, 1, QStringLiteral("10051")), QStringLiteral("1000000001"));
    // The digits were typed behind the 25 that stayed in the field after the refused save.
    EXPECT_EQ(ZjistiHodnotu(mzdy, 1, QStringLiteral("10234")), QStringLiteral("2512"));
    EXPECT_EQ(ZjistiHodnotu(mzdy, 1, QStringLiteral("10090")), QStringLiteral("A"));
    EXPECT_EQ(ZjistiHodnotu(mzdy, 1, QStringLiteral("10528")), QStringLiteral("Liberec"));

    // clearing the identifier and unticking the card remove them
    okno.text(QStringLiteral("10051"))->clear();
    // Left unsaved on purpose, so that moving to another row finds a changed record.
    okno.zaskrtnuti(QStringLiteral("10090"))->setChecked(false);
    // moving away asks; Yes saves
    boxes.yes();
    okno.grid->setCurrentRow(1);
    EXPECT_EQ(boxes.last(), QStringLiteral("Záznam jste změnili. Chcete tyto změny uložit?"));
    // The save went to employee 1, whose row was being left, and not to the newly selected one.
    EXPECT_EQ(ZjistiHodnotu(mzdy, 1, QStringLiteral("10051")), QString());
    EXPECT_EQ(ZjistiHodnotu(mzdy, 1, QStringLiteral("10090")), QString());

    // Esc with a change only asks; Cancel keeps the record
    okno.grid->setCurrentRow(0);
    okno.text(QStringLiteral("10235"))->setText(QStringLiteral("Mzdová účetní"));
    // Cancel is neither saving nor dropping, so both the window and the typed text have to stay.
    boxes.answer(QMessageBox::Cancel);
    okno.acZpet->trigger();
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.text(QStringLiteral("10235"))->text(), QStringLiteral("Mzdová účetní"));
}

TEST_F(OknaPersonalistiky, TheAuthoritysListFillsTheMatchingCards)
{
    db::Database mzdy(firma.mzdy());
    // Written differently from the list on purpose: the slash and the small letter must not
    // prevent the match.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET rc = '800101/0006', cssz_druh_cinnosti = 'a' WHERE Cislo = 1"));
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("seznam.csv"));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBFrc;a;b;c;d;druh;e;f;id;oic\r\n8001010006;x;x;x;x;A;x;x;7;1000000090\r\n");
    f.close();

    TIdZamImport okno;
    okno.zobraz(stav.firma);
    // Nothing has been read yet, so there is nothing to save.
    EXPECT_FALSE(okno.acUlozit->isEnabled());
    // Stands in for the file dialog and returns the prepared file. It captures by reference, so
    // the path must live as long as the window may call it.
    okno.vyberSouboru = [&](const QString &, const QString &titulek) {
        EXPECT_EQ(titulek, QStringLiteral("Vybrat CSV soubor ČSSZ"));
        return soubor;
    };
    okno.acNacist->trigger();
    ASSERT_TRUE(okno.acUlozit->isEnabled());
    // Searches the first column, which holds the employee's number, so the test doesn't depend on
    // the order of rows.
    const QList<QStandardItem *> radek = okno.model->findItems(QStringLiteral("1"));
    ASSERT_EQ(radek.size(), 1);
    // The number is in the table before saving; the database gets it only from the action below.
    EXPECT_EQ(okno.model->item(radek.front()->row(), 5)->text(), QStringLiteral("1000000090"));
    okno.acUlozit->trigger();
    EXPECT_EQ(ZjistiHodnotu(mzdy, 1, QStringLiteral("10228")), QStringLiteral("7"));
    EXPECT_EQ(ZjistiHodnotu(mzdy, 1, QStringLiteral("10051")), QStringLiteral("1000000090"));

    okno.zobraz(stav.firma);
    // A file that can't be read gives a message and leaves saving disabled.
    okno.nactiSoubor(dir.filePath(QStringLiteral("missing.csv")));
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Soubor")));
    EXPECT_FALSE(okno.acUlozit->isEnabled());
}

} // namespace

namespace {

TEST_F(OknaPersonalistiky, TheQuestionnairePrintsTheChosenEmployees)
{
    TDotaznikJmhz okno;
    okno.zobraz(stav.firma);
    okno.acNahled->trigger();
    // With nobody ticked, the preview ends with this message instead of an empty report.
    EXPECT_EQ(boxes.last(), QStringLiteral("Není vybrán žádný zaměstnanec k tisku. Zaškrtněte prosím požadované záznamy."));
    // Each call turns a row on or off. Rows 1 and 0 end up ticked and row 2, switched twice, does
    // not; the selection comes back as employee numbers in order, whatever the order of clicks.
    okno.prepni(1);
    okno.prepni(0);
    okno.prepni(2);
    okno.prepni(2);
    EXPECT_EQ(okno.vyber(), (QList<int>{1, 2}));

    report::TemplateReport r;
    db::Database mzdy(firma.mzdy());
    // The report gets its data for the chosen employees before the template is loaded.
    ASSERT_TRUE(pripravDotaznik(r, mzdy, okno.vyber()));
    ASSERT_TRUE(r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/mz_jmhz_dotaznik.fr3"))));
    const auto sestava = r.build();
    ASSERT_TRUE(sestava) << sestava.error().toStdString();
    const report::Document strany = (*sestava)->layout();
    ASSERT_EQ(strany.pageCount(), 2); // one page each
    // Pages count from zero, so this is the second chosen employee.
    EXPECT_TRUE(strany.texts(1).contains(QStringLiteral("NOVOTNÁ Marie")));
    EXPECT_TRUE(strany.texts(0).contains(QStringLiteral("OIČ")));
    okno.acNic->trigger();
    EXPECT_TRUE(okno.vyber().isEmpty());
}

} // namespace
