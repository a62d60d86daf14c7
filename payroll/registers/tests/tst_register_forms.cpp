/*
 * Drives three payroll registers through their windows and printouts: machines, external inputs
 * and monthly attendance. A runner stands in for the modal loop: it works in the editor that an
 * action has opened, tries a refused save before a good one, and returns the dialog's result. The
 * tests then read the table back through their own connection and lay out the matching report. The
 * tables have to exist before a window is opened, which the fixture sees to.
 */
#include "payroll/registers/attendance_form.h"
#include "payroll/registers/external_inputs_form.h"
#include "payroll/registers/machines_form.h"
#include "payroll/registers/register_prints.h"

#include "framework/base/globals.h"
#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/report/report.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace payroll;

class Okna : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    zt::Boxes boxes;
    ui::DialogRunner predchozi;
    void SetUp() override
    {
        firma.tree().startAs(QStringLiteral("Wagix8"));
        tabulky::zaloz_soubor_pro_externi_vstup(mzdy);
        tabulky::zaloz_dochazku(mzdy);
        // Starts the machines from an empty table, because the tests count its rows and one of
        // them needs an empty list.
        mzdy.exec(QStringLiteral("DELETE FROM Stroje"));
    }
    void TearDown() override { ui::setDialogRunner(predchozi); }
    void dialogy(std::function<int(QDialog &)> runner) { predchozi = ui::setDialogRunner(std::move(runner)); }
};

TEST_F(Okna, MachinesRefuseAMissingPerformanceAndARepeatedNumber)
{
    TForm15 okno;
    okno.otevri(firma.mzdy(), 2026, QStringLiteral("FIRMA26"));
    EXPECT_FALSE(okno.acUpravit->isEnabled());
    QStringList pocatek;
    // This runner serves two openings: the new machine, and the edit started by Enter. Each notes
    // the number and rate that the editor came up with.
    dialogy([&](QDialog &d) {
        auto *e = qobject_cast<TForm16 *>(&d);
        pocatek << e->edStroj->text() + QLatin1Char('/') + e->edSazba->text();
        e->edStroj->setText(QStringLiteral("12"));
        e->edSu->setText(QStringLiteral("518"));
        // Saved without a performance on purpose; the dialog stays open, and the same editor is
        // completed below.
        e->acUlozitExecute();
        EXPECT_EQ(boxes.last(), QStringLiteral("Nezadali jste výkon."));
        e->edVykon->setText(QStringLiteral("3"));
        e->edSazba->setText(QStringLiteral("250,5"));
        e->acUlozitExecute();
        return d.result();
    });
    okno.acPridat->trigger();
    QTest::keyClick(okno.DBGrid1, Qt::Key_Return); // on a list with a row this edits it
    ASSERT_EQ(mzdy.rowCount(QStringLiteral("Stroje")), 1);
    // The new machine starts at 0 and 0,00, and the edit shows what the first pass stored.
    EXPECT_EQ(pocatek, (QStringList{"0/0,00", "12/250,5"}));
    // The rate typed with a decimal comma is stored as the number 250.5.
    EXPECT_DOUBLE_EQ(mzdy.scalar(QStringLiteral("SELECT Sazba FROM Stroje")).toDouble(), 250.5);

    dialogy([&](QDialog &d) {
        auto *e = qobject_cast<TForm16 *>(&d);
        e->edStroj->setText(QStringLiteral("12"));
        e->edSu->setText(QStringLiteral("518"));
        e->edVykon->setText(QStringLiteral("3"));
        e->edSazba->setText(QStringLiteral("100"));
        e->acUlozitExecute();
        return d.result();
    });
    // Another new machine with number 12 is refused with a message that names the number, and the
    // table keeps its one row.
    okno.acPridat->trigger();
    EXPECT_EQ(boxes.last(), QStringLiteral("Stroj číslo 12 již existuje."));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Stroje")), 1);

    report::TemplateReport r;
    // The data are registered with the report before the template that refers to them is loaded
    // and prepared. The rate comes out with two decimals, 250,50.
    pripravTiskStroju(r, mzdy, 2026, QStringLiteral("FIRMA26"));
    ASSERT_TRUE(r.loadFromFile(framework::globals().DirSablony + QStringLiteral("/mz_stroje.fr3")).ok());
    const QString text = r.prepare().value().allText();
    EXPECT_TRUE(text.contains(QStringLiteral("FIRMA26"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("250,50"))) << text.toStdString();
}

TEST_F(Okna, MachineEditOnAnEmptyListAdds)
{
    TForm15 okno;
    okno.otevri(firma.mzdy(), 2026, QStringLiteral("FIRMA26"));
    QString titul;
    dialogy([&](QDialog &d) {
        titul = qobject_cast<TForm16 *>(&d)->edStroj->text();
        return int(QDialog::Rejected);
    });
    // The edit action is disabled on an empty list, as the previous test shows, yet Enter still
    // opens an editor; its number 0 is that of a new machine.
    QTest::keyClick(okno.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(titul, QStringLiteral("0"));
}

TEST_F(Okna, ExternalInputShowsEveryFailedCheckInOneBoxAndPrintsTheRegister)
{
    TForm74 okno;
    framework::Firma f;
    f.rok = 2026;
    f.udaje.Adr1 = QStringLiteral("Firma 26 s.r.o.");
    f.udaje.ICO = QStringLiteral("12345678");
    okno.otevri(firma.mzdy(), f);
    dialogy([&](QDialog &d) {
        auto *e = qobject_cast<TForm132 *>(&d);
        // Saved while still empty: the three failed checks arrive together, one per line, in a
        // single box and not one after another.
        e->acUlozitExecute();
        EXPECT_EQ(boxes.last(),
                  QStringLiteral("Číslo práce musí být vyplněno.\nSazba musí být vyplněna.\nText musí být vyplněn."));
        e->edCislo->setText(QStringLiteral("40"));
        e->edSazba->setText(QStringLiteral("1234"));
        e->edText->setText(QStringLiteral("Orba"));
        e->acUlozitExecute();
        return d.result();
    });
    okno.acPridat->trigger();
    EXPECT_EQ(okno.DBGrid1->rowCount(), 1);

    TForm77 tisk(f.udaje, 2026);
    // The rows must be loaded before layout() builds the pages from them.
    tisk.nactiData(mzdy);
    const report::Document doc = tisk.report().layout();
    // Texts of the first page, one entry for each printed item; the loop below wants an item that
    // equals the whole expected text.
    const QStringList texty = doc.texts(0);
    for (const char *t : {"OPIS  SOUBORU  \"VSTUP_EX.DB\"", "Rok: 2026", "číslo práce", "t  e  x  t", "sazba", "Orba",
                          "<<<  konec tisku  >>>", "konec stránky: 1", "IČO: 12345678"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t))) << t << "\n" << texty.join(QLatin1Char('|')).toStdString();
    // Searched in the joined texts as a part of the rate 1234, so the character between the
    // thousands and the hundreds does not matter.
    EXPECT_TRUE(texty.join(QLatin1Char('|')).contains(QStringLiteral("234,00"))) << texty.join(QLatin1Char('|')).toStdString();
}

TEST_F(Okna, AttendanceEditorWantsSumsAndKeepsTheNote)
{
    // Stores May for card 1 beforehand, so that the window has a note to show and the editor later
    // updates a row instead of adding one.
    DochazkaMesice d = nacti_dochazku(mzdy, 1, 5);
    d.poznamka = QStringLiteral("Služební cesta");
    d.suma_hod = 8;
    d.suma_odprac = 1;
    d.suma_neodprac = 30;
    uloz_dochazku(mzdy, d);

    TForm162 okno;
    okno.otevri(firma.mzdy(), 2026, 5);
    okno.show();
    ASSERT_EQ(okno.DBGrid1->rowCount(), 5);
    EXPECT_EQ(okno.lbPoznamka->text(), QStringLiteral("Služební cesta"));
    // 31 days and two columns for the card make 33.
    EXPECT_EQ(okno.DBGrid1->visibleColumnCount(), 33);

    dialogy([&](QDialog &dlg) {
        auto *e = qobject_cast<TForm163 *>(&dlg);
        EXPECT_EQ(e->lbPracovnik->text(), QStringLiteral("1 - Dvořák Jan"));
        EXPECT_EQ(e->lbMesic->text(), QStringLiteral("Docházka v měsíci květen"));
        EXPECT_EQ(e->edPoznamka->text(), QStringLiteral("Služební cesta"));
        QTest::keyClick(e->edTyp[0], Qt::Key_D);
        QTest::keyClick(e->edTyp[0], Qt::Key_S);      // a key first empties the box
        QTest::keyClick(e->edTyp[1], Qt::Key_F);      // refused
        e->edHod[3]->setText(QStringLiteral("7,5"));
        // The sums loaded from the table are set to zero, because the save is refused when the
        // sums are not filled in; the recount then supplies them.
        e->edSumaHod->setText(QStringLiteral("0"));
        e->edSumaOdprac->setText(QStringLiteral("0"));
        e->edSumaNeodprac->setText(QStringLiteral("0"));
        e->acUlozitExecute();
        EXPECT_EQ(boxes.last(), QStringLiteral("Vyplňte součty."));
        e->acPrepocitejExecute();
        EXPECT_EQ(e->edSumaOdprac->text(), QStringLiteral("2")); // holiday 1 May as "S", and the 7,5 hours
        // May has 31 days, and 2 worked ones leave 29.
        EXPECT_EQ(e->edSumaNeodprac->text(), QStringLiteral("29"));
        e->acUlozitExecute();
        return dlg.result();
    });
    okno.acUpravit->trigger();
    const DochazkaMesice z = nacti_dochazku(mzdy, 1, 5);
    EXPECT_EQ(z.typ[0], QStringLiteral("S"));
    EXPECT_TRUE(z.typ[1].isEmpty());
    EXPECT_DOUBLE_EQ(z.hod[3], 7.5);
    // The holiday marked S counts as a worked day but brings no hours, so the sum is the 7,5 of
    // day 4 alone.
    EXPECT_DOUBLE_EQ(z.suma_hod, 7.5);
    EXPECT_EQ(z.poznamka, QStringLiteral("Služební cesta"));
    // The edit updated the stored month; a second row for the same card and month would make this
    // 2.
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Dochazka")), 1);
    // After the save the list still stands on the card that was edited.
    EXPECT_EQ(okno.DBGrid1->value(okno.DBGrid1->currentRow(), QStringLiteral("Cislo")).toInt(), 1);

    // Switches the grid from hours to letters. The action's text names the view it would switch to
    // next, and column 2 is the first day, after the two card columns.
    okno.acPrepnout->trigger();
    EXPECT_EQ(okno.acPrepnout->text(), QStringLiteral("Zobrazit odpracované hodiny"));
    EXPECT_EQ(okno.DBGrid1->displayText(okno.DBGrid1->currentRow(), 2), QStringLiteral("S"));

    okno.cbMesic->setCurrentIndex(1); // February 2026 hides 29 to 31
    // The month box counts from 0. February 2026 has 28 days, which with the two card columns
    // gives 30.
    EXPECT_EQ(okno.DBGrid1->visibleColumnCount(), 30);

    report::TemplateReport r;
    // The printout takes its month from the filter passed here, 5, and not from the window, which
    // now shows February.
    pripravTiskDochazky(r, mzdy, {5, QString(), QString()}, 2026);
    ASSERT_TRUE(r.loadFromFile(framework::globals().DirSablony + QStringLiteral("/mz_evidence_dochazky.fr3")).ok());
    const QString text = r.prepare().value().allText();
    EXPECT_TRUE(text.contains(QStringLiteral("Květen 2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Dvořák Jan"))) << text.toStdString();
}

} // namespace
