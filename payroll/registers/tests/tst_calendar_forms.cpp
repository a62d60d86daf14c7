/*
 * Drives the work calendar editor and the calendar list through their widgets and actions. The
 * editor is loaded with a calendar and a month, shows one month at a time, and gives the edited
 * calendar back through collect(). The list tests put a runner in place of the modal loop, so the
 * editor opened by an action is filled in and saved by code. Message boxes are answered and
 * recorded by a test helper, which must have its answer set before the action that asks.
 */
#include "payroll/registers/calendar_editor.h"
#include "payroll/registers/calendar_list.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace payroll;

// Takes the day of the month counted from 1, while the label array counts from 0.
QString den(const TFRpdDet &e, int d)
{
    return e.lbDen[std::size_t(d - 1)]->text();
}

TEST(CalendarEditor, MonthsShowTheirOwnDaysAndTheBasicTotals)
{
    TFRpdDet e;
    // The month passed to load counts from 1, so 2 is February; rows of the month list count from
    // 0.
    e.load(QStringLiteral("Nový záznam"), zakladni_kalendar(2026, QStringLiteral("8:00")), 2);
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Nový záznam"));
    EXPECT_EQ(den(e, 28), QStringLiteral("Sobota"));
    for (int d : {29, 30, 31}) {
        EXPECT_EQ(den(e, d), QStringLiteral("======"));
        EXPECT_FALSE(e.edFond[std::size_t(d - 1)]->isEnabled());
        EXPECT_EQ(e.edFond[std::size_t(d - 1)]->text(), QStringLiteral("0:00"));
    }
    EXPECT_EQ(e.lbRok->text(), QStringLiteral("2000:00"));
    // February 2026 has 20 working days of 8 hours, hence 160:00. January has 22 weekdays less the
    // holiday on the 1st, so 21 days give 168:00.
    EXPECT_EQ(e.lbMes->text(), QStringLiteral("160:00"));
    e.lbMesice->setCurrentRow(0);
    EXPECT_EQ(e.lbMes->text(), QStringLiteral("168:00"));
    EXPECT_EQ(e.lbDen[0]->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80)); // 1 January
    EXPECT_EQ(e.lbDen[3]->palette().color(QPalette::Window), QColor(0x6F, 0xB1, 0xF4)); // Sunday 4 January
    EXPECT_EQ(e.edFond[0]->palette().color(QPalette::Text), QColor(Qt::red));
    e.lbMesice->setCurrentRow(1);
    // Changing the year lays the shown month out again at once: February 2028 has a day 29, which
    // becomes enabled, while day 30 stays out.
    e.edRok->setText(QStringLiteral("2028"));
    EXPECT_EQ(den(e, 29), QStringLiteral("Úterý"));
    EXPECT_TRUE(e.edFond[28]->isEnabled());
    EXPECT_EQ(den(e, 30), QStringLiteral("======"));
}

// Enter in a day's field stores the value and may copy it to the next day. The check boxes decide
// whether a Saturday takes the copy and whether a value already there is overwritten.
TEST(CalendarEditor, EnterOnFridayFillsSaturdayOnlyWhenTheBoxesAllowIt)
{
    TFRpdDet e;
    Kalendar k = novy_kalendar(2026);
    e.load(QStringLiteral("Nový záznam"), k, 1);
    const auto patek = e.edFond[1];   // Friday 2 January
    const auto sobota = e.edFond[2];
    const auto enter = [&] {
        patek->clear(); // typed anew: the last edited value
        patek->setText(QStringLiteral("8:00"));
        QTest::keyClick(patek, Qt::Key_Return);
    };
    ASSERT_TRUE(e.cbVkladat->isChecked());
    enter();
    EXPECT_EQ(sobota->text(), QStringLiteral("0:00"));
    e.cbSoboty->setChecked(true);
    enter();
    EXPECT_EQ(sobota->text(), QStringLiteral("8:00"));
    // 960 minutes are Friday's 8:00 and Saturday's 8:00, so neither press reached another day of
    // January.
    EXPECT_EQ(e.collect().minuty_mesice(1), 16 * 60);
    sobota->setText(QStringLiteral("4:00"));
    QTest::keyClick(sobota, Qt::Key_Tab); // left: stored
    // Saturday now holds 4:00, so the copy passes it by until cbVyplnene is checked.
    enter();
    EXPECT_EQ(sobota->text(), QStringLiteral("4:00"));
    e.cbVyplnene->setChecked(true);
    enter();
    EXPECT_EQ(sobota->text(), QStringLiteral("8:00"));
    e.cbVkladat->setChecked(false);
    EXPECT_TRUE(e.cbSoboty->isHidden());
    // A day the month lacks is never filled.
    e.lbMesice->setCurrentRow(1);
    e.cbVkladat->setChecked(true);
    // 28 February 2026 is the month's last day, so the copy would land in slot 28, which has to
    // stay 0:00.
    e.edFond[27]->setText(QStringLiteral("6:00"));
    QTest::keyClick(e.edFond[27], Qt::Key_Return);
    EXPECT_EQ(e.collect().fondy[1][28], QStringLiteral("0:00"));
}

TEST(CalendarEditor, SavingWantsANameThenAYear)
{
    zt::Boxes boxes;
    TFRpdDet e;
    e.load(QStringLiteral("Nový záznam"), novy_kalendar(2026), 1);
    // The new calendar has a year but no name, so the name is reported; a refused save leaves the
    // dialog unaccepted.
    e.acUlozitExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Údaj <Název> musí být vyplněn.\n\nOpravte chyby a zkuste údaje uložit znovu."));
    EXPECT_NE(e.result(), QDialog::Accepted);
    e.edNazev->setText(QStringLiteral("Směna"));
    e.edRok->clear();
    e.acUlozitExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Údaj <Rok> musí být vyplněn.\n\nOpravte chyby a zkuste údaje uložit znovu."));
    e.edRok->setText(QStringLiteral("2026"));
    e.acUlozitExecute();
    EXPECT_EQ(e.result(), QDialog::Accepted);
}

class CalendarList : public ::testing::Test {
protected:
    pt::Firma26 firma;
    zt::Boxes boxes;
    // The runner replaced by a test, kept so that TearDown can put it back.
    ui::DialogRunner predchozi;
    void SetUp() override
    {
        db::Database mzdy(firma.mzdy());
        if (!mzdy.tableExists(QStringLiteral("Rpd")))
            mzdy.createTable(tabulky::rpd());
    }
    void TearDown() override { ui::setDialogRunner(predchozi); }
    QStringList nazvy(TFRpd &l)
    {
        QStringList out;
        for (int r = 0; r < l.DBGrid1->rowCount(); ++r)
            out << l.DBGrid1->value(r, QStringLiteral("Rok")).toString() + QLatin1Char(' ')
                       + l.DBGrid1->value(r, QStringLiteral("Nazev")).toString();
        return out;
    }
};

TEST_F(CalendarList, BasicCalendarsOldYearsAndTheMonthTheEditorLastShowed)
{
    TFRpd l;
    l.otevri(firma.mzdy(), 2026, false);
    EXPECT_FALSE(l.acUpravit->isEnabled());
    EXPECT_FALSE(l.acVybrat->isVisible());
    l.acPridatZakladni->trigger();
    l.acPridatZakladni->trigger();
    // Each use adds an 8:00 and a 7:30 calendar, so two uses give four rows; existing ones are not
    // looked for.
    EXPECT_EQ(nazvy(l).size(), 4);
    EXPECT_TRUE(l.acUpravit->isEnabled());

    db::Database mzdy(firma.mzdy());
    for (int rok : {2024, 2025})
        uloz_kalendar(mzdy, zakladni_kalendar(rok, QStringLiteral("8:00")));
    boxes.yes();
    l.acSmazatStare->trigger();
    EXPECT_EQ(boxes.last(), QStringLiteral("Smazat kalendáře předminulého roku a starší?"));
    EXPECT_EQ(nazvy(l).first(), QStringLiteral("2025 Základní 8:00 hodin"));
    // Of the 4 calendars for 2026 and the two added here, 2024 goes and 2025 stays as the previous
    // year, which leaves 5.
    EXPECT_EQ(nazvy(l).size(), 5);

    int otevrenoNa = 0;
    predchozi = ui::setDialogRunner([&](QDialog &d) {
        auto *e = qobject_cast<TFRpdDet *>(&d);
        // Noted before the month is changed, so it tells which month the list asked the editor to
        // open on.
        otevrenoNa = e->mesic_zobrazeny();
        e->lbMesice->setCurrentRow(4);
        e->edNazev->setText(QStringLiteral("Květnová úprava"));
        e->acUlozitExecute();
        return d.result();
    });
    l.acUpravit->trigger();
    EXPECT_EQ(otevrenoNa, 1);
    EXPECT_EQ(l.posledni_mesic, 5);
    EXPECT_TRUE(nazvy(l).contains(QStringLiteral("2025 Květnová úprava")));
    // The copy opens on May because the list remembered the month left by the edit. It is saved as
    // a new row, so the name appears twice and the table grows from 5 to 6.
    l.acKopirovat->trigger();
    EXPECT_EQ(otevrenoNa, 5);
    EXPECT_EQ(nazvy(l).count(QStringLiteral("2025 Květnová úprava")), 2);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Rpd")), 6);
}

TEST_F(CalendarList, ChoosingOffersVybratOnTheCardsCalendar)
{
    db::Database mzdy(firma.mzdy());
    uloz_kalendar(mzdy, zakladni_kalendar(2026, QStringLiteral("8:00")));
    const qint64 druhy = uloz_kalendar(mzdy, zakladni_kalendar(2026, QStringLiteral("7:30")));
    TFRpd l;
    l.otevri(firma.mzdy(), 2026, true, druhy);
    EXPECT_TRUE(l.acVybrat->isVisible());
    EXPECT_TRUE(l.acVybrat->isEnabled());
    // The second calendar is selected, not the first row, because its key was passed to otevri.
    EXPECT_EQ(l.vybrany().value(QStringLiteral("Pocitadlo")).toLongLong(), druhy);
    boxes.no();
    l.acSmazat->trigger();
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Rpd")), 2);
}

} // namespace
