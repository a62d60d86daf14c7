/*
 * Runs the holiday averages window and the holiday carry-over window against a real company
 * folder. The fixture fixes the clock, writes a second quarter for employee 1 and answers message
 * boxes with No, so a question about a missing month ends the calculation. Texts of the boxes
 * gather in zpravy, which the tests clear before a step whose messages they compare. Stored
 * results are read back from the employee cards by SQL.
 */
#include "payroll/averages/filter_box.h"
#include "payroll/averages/holiday.h"
#include "payroll/averages/holiday_form.h"
#include "payroll/averages/vacation_form.h"
#include "payroll/tables/registers.h"
#include "platform/db/fields.h"
#include "payroll/app/company_opening.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class VacationForm : public ::testing::Test {
protected:
    pt::Firma26 firma;
    payroll::StavMezd stav;
    db::Database mzdy{firma.mzdy()};
    QStringList zpravy;

    void SetUp() override
    {
        // The window presets its months from the current date, so the clock has to be fixed before
        // a window is prepared.
        io::Clock::setFixed(QDateTime(QDate(2026, 8, 10), QTime(9, 0)));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.rok = 2026;
        stav.kontext = firma.kontext(3);
        // If this fails, the rest of SetUp and the test body are skipped, but TearDown still runs.
        ASSERT_TRUE(stav.rid_mzdy.nacti(payroll::souborRidiciMzdy(firma.mzdy())));
        stav.rid_mzdy.setModul(0, 1);
        // Gives the window three columns to list.
        stav.rid_mzdy.setModul(1, 3);
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            zpravy << r.text;
            return QMessageBox::No;
        });
        for (int m = 4; m <= 6; ++m) {
            // Three months of 12000 make a base of 36000, with 3 days not worked, entered in May.
            radek(m, 1, 1, 2, 12000);
            radek(m, 1, 52, 0, m == 5 ? 3 : 0);
        }
    }
    void TearDown() override
    {
        // Both the answerer and the clock are settings outside the fixture; left in place, they
        // would reach into later tests, and the answerer would hold a destroyed fixture.
        ui::setBoxAnswerer({});
        io::Clock::reset();
    }
    void radek(int mesic, int cislo, int modul, int sloupec, double hodnota)
    {
        payroll::zaloz_vyplatni_listinu(mzdy, mesic, 1);
        payroll::RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        payroll::pripojRadek(mzdy, mesic, r);
    }
};

TEST_F(VacationForm, TickByDoubleClickStoreQuarterTwo)
{
    payroll::TForm55 okno;
    okno.priprav(stav);
    ASSERT_EQ(okno.sloupce->count(), 3);
    // The tick is text at position 24, " ne" or "ANO"; the item begins with the two-digit column
    // number. Here the columns start unticked.
    EXPECT_EQ(okno.sloupce->item(1)->text().mid(24, 3), QStringLiteral(" ne"));
    EXPECT_EQ(okno.sloupce->item(1)->text().left(3), QStringLiteral("02-"));
    // August of the payroll year presets the second quarter.
    EXPECT_EQ(okno.mesicOd->value(), 4);
    EXPECT_EQ(okno.mesicDo->value(), 6);

    EXPECT_FALSE(okno.prepocitat());
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Nevybrali jste žádný sloupec.")});

    // The button beside the numbers shows the employee overview of this folder.
    QString otevreno;
    // The runner stands in for showing the dialog: it notes the class and returns at once, so the
    // test does not wait for a user. It refers to a local variable and is therefore removed right
    // after the click.
    ui::setDialogRunner([&](QDialog &d) {
        otevreno = d.metaObject()->className();
        return int(QDialog::Rejected);
    });
    okno.filtr->seznam->click();
    ui::setDialogRunner({});
    EXPECT_EQ(otevreno, QStringLiteral("payroll::TForm114"));

    emit okno.sloupce->itemDoubleClicked(okno.sloupce->item(1));
    EXPECT_EQ(okno.sloupce->item(1)->text().mid(24, 3), QStringLiteral("ANO"));
    okno.zapsat->setChecked(true);
    // The months are already 4 to 6, so the test goes to the first quarter and back to prove that
    // the choice of quarter sets them.
    okno.ctvrtleti->setCurrentIndex(0);
    EXPECT_EQ(okno.mesicDo->value(), 3);
    okno.ctvrtleti->setCurrentIndex(1);
    EXPECT_EQ(okno.mesicOd->value(), 4);
    EXPECT_EQ(okno.mesicDo->value(), 6);
    okno.fondDni->setText(QStringLiteral("21"));
    okno.hodinDenne->setText(QStringLiteral("8"));
    okno.filtr->cisloDo->setText(QStringLiteral("1"));

    zpravy.clear();
    // A proportional part with a folder outside the data root stops the run with a message before
    // anything is calculated.
    okno.pomernaCast->setPlainText(QStringLiteral("12 05 01/12 /etc"));
    EXPECT_FALSE(okno.prepocitat());
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("POM. ČÁST: chybně zadaný údaj na řádku 1\n")});

    okno.pomernaCast->clear();
    EXPECT_TRUE(okno.prepocitat());
    ASSERT_EQ(okno.posledni.size(), 1u);
    // 36000 / (21 - 3) = 2000 a day, and 36000 / (18 * 8) = 250 an hour, as stored below.
    EXPECT_DOUBLE_EQ(okno.posledni[0].denni, 2000);
    // One progress step per card.
    EXPECT_EQ(okno.ProgressBar1->maximum(), int(mzdy.rowCount(QStringLiteral("Os_karty"))));
    EXPECT_EQ(okno.ProgressBar1->value(), okno.ProgressBar1->maximum());
    EXPECT_DOUBLE_EQ(mzdy.scalar(QStringLiteral("SELECT PdovD2akt FROM Os_karty WHERE Cislo = 1")).toDouble(), 2000);
    EXPECT_DOUBLE_EQ(mzdy.scalar(QStringLiteral("SELECT PdovH2akt FROM Os_karty WHERE Cislo = 1")).toDouble(), 250);

    // A missing month is asked about; No stops the run.
    okno.zapsat->setChecked(false);
    okno.mesicDo->setValue(7);
    zpravy.clear();
    EXPECT_FALSE(okno.prepocitat());
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Nebyl nalezen soubor \"LISTIN07.DB\".\nPokračovat?")});
}

TEST_F(VacationForm, HolidayCarryOverWindow)
{
    {
        // In its own block, so that this window is gone before last year's folder is created and
        // the context is renewed.
        payroll::TForm191 okno(nullptr, stav);
        zpravy.clear();
        okno.spustit(); // a first year: nothing to carry, and the run says so
        EXPECT_EQ(okno.result(), int(QDialog::Accepted));
        ASSERT_EQ(zpravy.size(), 1);
        EXPECT_TRUE(zpravy.front().contains(QStringLiteral("V minulém roce firma mzdy nezpracovávala")));
        // The carry-over counts as done even when there was nothing to carry.
        EXPECT_TRUE(payroll::proveden_prepocet_dovolene(stav.kontext));
    }
    db::Database loni(firma.tree().addCompany(QStringLiteral("FIRMA25")) + QStringLiteral("/Mzdy"));
    loni.createTable(payroll::tabulky::os_karty());
    // Both years need the column: last year's remainder is read from it and the new one written to
    // it.
    for (db::Database *d : {&mzdy, &loni})
        if (!d->tableDef(QStringLiteral("Os_karty")).field(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")))
            d->addField(QStringLiteral("Os_karty"), db::amount("DOVOLENA_NEVYCERPANO_HOD"));
    loni.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Dovolena_narok, DOVOLENA_NEVYCERPANO_HOD) VALUES (5, 160, 16)"));
    // Links card 1 to number 5 of last year; the numbers differ on purpose, so a match by equal
    // numbers would not find the card.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Cislo_min_rok = 5 WHERE Cislo = 1"));
    // The context is built anew, now that the folder of the previous year exists.
    stav.kontext = firma.kontext(3);

    payroll::TForm191 okno(nullptr, stav);
    okno.spustit();
    EXPECT_EQ(okno.result(), int(QDialog::Accepted));
    // Last year's entitlement of 160 and its unspent 16 hours make 176.
    EXPECT_DOUBLE_EQ(mzdy.scalar(QStringLiteral("SELECT DOVOLENA_NEVYCERPANO_HOD FROM Os_karty WHERE Cislo = 1")).toDouble(), 176);
    EXPECT_TRUE(payroll::proveden_prepocet_dovolene(stav.kontext));
}

} // namespace
