/*
 * Checks the holiday usage window from typed bounds to printed text, and the message shown when
 * the employee cards are missing. The first test sets the window's fields, turns them into a
 * request with zadani() and runs the real template over the resulting rows. The second presses the
 * preview button, so that the error handling around nahled() is covered too.
 */
#include "payroll/averages/usage_form.h"
#include "framework/testing/boxes.h"
#include "payroll/app/company_opening.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/db/fields.h"
#include "platform/report/template.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

TEST(UsageForm, BoundsFollowAndTemplateShowsRows)
{
    pt::Firma26 firma;
    payroll::StavMezd stav;
    stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
    stav.kontext = firma.kontext(3);
    db::Database mzdy(firma.mzdy());
    // The column is added just when the table lacks it, so the test works with either shape of the
    // cards table.
    if (!mzdy.tableDef(QStringLiteral("Os_karty")).field(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")))
        mzdy.addField(QStringLiteral("Os_karty"), db::amount("DOVOLENA_NEVYCERPANO_HOD"));
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Dovolena_narok = 160, Dovolena_nevycerpano = 20 WHERE Cislo = 1"));

    payroll::TForm192 okno(nullptr, stav);
    okno.cisloOd->setText(QStringLiteral("25"));
    // Setting text from code does not emit editingFinished, so the test emits it to run the link
    // between the bounds.
    emit okno.cisloOd->editingFinished();
    EXPECT_EQ(okno.cisloDo->text(), QStringLiteral("25"));
    okno.cisloDo->setText(QStringLiteral("40"));
    okno.cisloOd->setText(QStringLiteral("30"));
    emit okno.cisloOd->editingFinished();
    EXPECT_EQ(okno.cisloDo->text(), QStringLiteral("40"));
    // A lower bound of 0 brings the upper one back to its default, even over the typed 40.
    okno.cisloOd->setText(QStringLiteral("0"));
    emit okno.cisloOd->editingFinished();
    EXPECT_EQ(okno.cisloDo->text(), QStringLiteral("999999999"));
    // Without this tick zadani() leaves the cost centre range out, and employee NOVOTNÁ would not
    // be filtered by it.
    okno.strediska->setChecked(true);
    okno.strediskoOd->setText(QStringLiteral("1"));
    emit okno.strediskoOd->editingFinished();
    EXPECT_EQ(okno.strediskoDo->text(), QStringLiteral("1"));

    report::TemplateReport r;
    // Data and variables are set before the template is loaded, the same order nahled() uses.
    payroll::pripravCerpaniDovolene(r, mzdy, okno.zadani(), 2026);
    const auto nacteno = r.loadFromFile(firma.tree().templates() + QStringLiteral("/mz_prehled_cerpani_dovolene.fr3"));
    ASSERT_TRUE(nacteno.ok()) << nacteno.error().toStdString();
    const QString text = r.prepare().value().allText();
    for (const char *t : {"ČERPÁNÍ  DOVOLENÉ", "Rok: 2026", "jen pracovníci, kterým něco zbývá",
                          "rozsah kmenových středisek od 1 do 1", "Dvořák", "zbývá 20"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("NOVOTNÁ"))) << text.toStdString(); // cost centre 2
}

TEST(UsageForm, MissingCardsAreTheMessageOfThePreviewButton)
{
    pt::Firma26 firma;
    payroll::StavMezd stav;
    stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
    stav.kontext = firma.kontext(3);
    // Dropped through a temporary connection; the window opens its own when the button is clicked.
    db::Database(firma.mzdy()).dropTable(QStringLiteral("Os_karty"));
    zt::Boxes boxes;
    payroll::TForm192 okno(nullptr, stav);
    // The button is a local of the constructor, so it is looked up among the children by its
    // caption.
    for (QPushButton *b : okno.findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Náhled"))
            b->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Tabulka Os_karty neexistuje.")});
}

} // namespace
