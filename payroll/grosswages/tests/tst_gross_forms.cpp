/*
 * Drives the gross wage entry window, and the windows opened from it, against company database
 * tables. A test sets widget texts, triggers actions or sends focus events, then compares the rows
 * stored for month 3 and the message box texts. The shared fixture fixes the clock, prepares the
 * column settings and records each box instead of showing it. Modal windows are handled by a
 * dialog runner, which has to be installed before the action that opens the window, because the
 * runner's code runs while that window is open.
 */
#include "framework/forms/tkledit.h"
#include "framework/testing/fixture.h"
#include "payroll/app/windows.h"
#include "framework/base/globals.h"
#include "payroll/grosswages/blocked_form.h"
#include "payroll/grosswages/browse_form.h"
#include "payroll/grosswages/correction_form.h"
#include "payroll/grosswages/compensation_overview_form.h"
#include "payroll/grosswages/compensation_page.h"
#include "payroll/grosswages/gross_form.h"
#include "payroll/grosswages/sums_form.h"
#include "payroll/registers/calendars.h"
#include "payroll/registers/external_inputs.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// GoogleTest builds a new instance for each test, so boxy starts empty and odpoved starts at Yes.
// Settings changed through mzdy or stav must be in place before a test opens the window with stav.
class HrubeFormTest : public ::testing::Test {
protected:
    HrubeFormTest() : mzdy(firma.mzdy())
    {
        // The fixed day lies in the month and year the tests work with, so dates completed or
        // prefilled from the clock do not depend on the day of the run.
        io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.kontext = firma.kontext(3);
        // The year matches the fixed clock and the 2026 calendars that the compensation test adds.
        stav.firma.rok = 2026;
        db::Database ucet(firma.ucet());
        stav.seznamy.Nacti_vykony(ucet);
        stav.seznamy.Nacti_stroje(mzdy);
        // Overtime asks for a centre and an amount looked up in the external inputs.
        mzdy.exec(QStringLiteral("UPDATE Ridici SET Stredisko = 1, nadpis_1 = 'částka', predrazeno_1 = 8, var_vyp = 1, "
                                 "Min_1 = 0, Max_1 = 5000 WHERE Modul = 1 AND Sloupec = 3"));
        // The row gives module 4 a column 15, which the contribution test selects through
        // naSloupec.
        mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (4, 15, 'Karanténa')"));
        // External input 12 carries the value 150 and a text. Tests type 12 as an amount and
        // expect 150 in its place.
        tabulky::zaloz_soubor_pro_externi_vstup(mzdy);
        EXPECT_TRUE(uloz_vstup(mzdy, 0, {QStringLiteral("12"), QStringLiteral("150"), QStringLiteral("řezání")}));
        zaloz_hrube_mzdy(mzdy, 3);
        // The answer is read when a box comes up, not when the handler is set, so a test can
        // switch odpoved between two steps.
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy << r.text;
            return odpoved;
        });
    }
    ~HrubeFormTest() override
    {
        // The box handler captures this, and runners capture locals of a test. Both outlive those
        // objects unless they are removed here.
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }
    // The column list's row of (module, column).
    void naSloupec(TForm17 &okno, int modul, int sloupec)
    {
        // sloupec() describes the current row, so the search has to move the selection row by row
        // and leaves it on the match. The window reacts to the rows passed on the way as well.
        for (int r = 0; r < okno.gridSloupce->rowCount(); ++r) {
            okno.gridSloupce->setCurrentRow(r);
            if (okno.sloupec()->Modul == modul && okno.sloupec()->Sloupec == sloupec)
                return;
        }
        // FAIL returns from this helper only. The calling test is marked as failed but goes on
        // with its next line.
        FAIL() << "no column " << modul << "/" << sloupec;
    }
    // Sends the focus event straight to the widget, so its enter or leave handling runs before
    // this returns, even though the window is neither shown nor active.
    static void zamer(QWidget *w, QEvent::Type typ)
    {
        QFocusEvent e(typ, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
    // Ordering by the counter makes r[0] the row with the lowest Pocitadlo, which keeps index
    // based checks stable.
    std::vector<db::Record> radky()
    {
        return mzdy.select(QStringLiteral("SELECT * FROM Hrube03 ORDER BY Pocitadlo"));
    }

    // Members are built in the order of declaration. firma has to stay ahead of mzdy, whose
    // initialiser calls firma.mzdy(), and it is also destroyed after it.
    pt::Firma26 firma;
    db::Database mzdy;
    StavMezd stav;
    QStringList boxy;
    QMessageBox::StandardButton odpoved = QMessageBox::Yes;
};

} // namespace

// Runs the same three writes with the option on and off. The centre is typed once, so the number
// of stored rows shows whether it survived each write.
TEST_F(HrubeFormTest, KeptCentreStaysAcrossWritesOtherwiseItIsEmptied)
{
    for (const bool nech : {true, false}) {
        SCOPED_TRACE(nech);
        // Both passes use the same database, and rows left by the first would spoil the count in
        // the second.
        mzdy.emptyTable(QStringLiteral("Hrube03"));
        TForm17 okno;
        // The option reaches the window through stav, so it is set before otevri.
        stav.rid_pom.poF2Nech1 = nech;
        ASSERT_TRUE(okno.otevri(stav));
        naSloupec(okno, 1, 3);
        EXPECT_FALSE(okno.pnStredisko->isHidden());
        EXPECT_TRUE(okno.pnDny->isHidden());
        okno.edStredisko->setText(QStringLiteral("2"));
        for (const char *castka : {"100", "200", "300"}) {
            okno.edHodnota[0]->setText(QString::fromLatin1(castka));
            okno.acZapsat->trigger();
        }
        const auto r = radky();
        ASSERT_EQ(r.size(), nech ? 3u : 1u); // the emptied centre blocks the next writes
        for (const db::Record &z : r)
            EXPECT_EQ(z.value(QStringLiteral("Stredisko")).toInt(), 2);
        // With the option off, the first write empties the centre and the amounts 200 and 300 are
        // never stored.
        EXPECT_EQ(okno.edStredisko->text().isEmpty(), !nech);
        // The amount is checked only for the kept centre. Otherwise the last, blocked amount is
        // still in the field and the second half of the condition lets it pass.
        EXPECT_TRUE(okno.edHodnota[0]->text().isEmpty() || !nech);
        EXPECT_TRUE(okno.zmeneno());
        // A fresh RidPom shows that ulozVolby really carries the option out of the window, for
        // true as well as for false.
        RidPom zpet;
        okno.ulozVolby(zpet);
        EXPECT_EQ(zpet.poF2Nech1, nech);
    }
}

// The limits come from the fixture, 0 to 5000 for column 1/3. 6000 is refused, while 5000 passes
// because the upper limit belongs to the range.
TEST_F(HrubeFormTest, ErrorsBlockTheWriteAndTheSuccessLineShowsOtherwise)
{
    TForm17 okno;
    ASSERT_TRUE(okno.otevri(stav));
    naSloupec(okno, 1, 3);
    okno.edStredisko->setText(QStringLiteral("1"));
    okno.edHodnota[0]->setText(QStringLiteral("6000"));
    EXPECT_FALSE(okno.acZapsat->isEnabled());
    EXPECT_FALSE(okno.mmChyby->isHidden());
    EXPECT_EQ(okno.mmChyby->toPlainText(), QStringLiteral("Interval u 1: 0 až 5000."));
    // A disabled QAction ignores trigger, so this goes the way of a user's key press and must
    // store nothing.
    okno.acZapsat->trigger();
    EXPECT_TRUE(radky().empty());
    okno.edHodnota[0]->setText(QStringLiteral("5000"));
    EXPECT_TRUE(okno.acZapsat->isEnabled());
    EXPECT_TRUE(okno.mmChyby->isHidden());
    // The success line is set although the error memo is hidden, so the text can be read without
    // the widget being visible.
    EXPECT_TRUE(okno.mmChyby->toPlainText().endsWith(QStringLiteral("                     BEZ  CHYBY.")));
    // This way of writing keeps the entered values and confirms with a box. The plain write used
    // in the other tests leaves the amount empty.
    okno.acZapsatNemazat->trigger();
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Věta byla zapsaná do souboru.")});
    EXPECT_EQ(okno.edHodnota[0]->text(), QStringLiteral("5000"));
    ASSERT_EQ(radky().size(), 1u);
    // Clearing the entry removes the required centre too, so writing is blocked again.
    okno.acSmazatZadaniExecute();
    EXPECT_TRUE(okno.edStredisko->text().isEmpty());
    EXPECT_FALSE(okno.acZapsat->isEnabled());
}

// The number typed as an amount is looked up when the field loses focus. A hit replaces it with
// the stored value and fills the text; a miss leaves the number, leaves the text empty and reports
// it.
TEST_F(HrubeFormTest, ExternalInputFillsTextAndValueOnLeaving)
{
    TForm17 okno;
    ASSERT_TRUE(okno.otevri(stav));
    naSloupec(okno, 1, 3);
    struct Pripad {
        const char *cislo;
        QString text, hodnota;
        QStringList zpravy;
    } const pripady[] = {
        {"12", QStringLiteral("12: řezání"), QStringLiteral("150"), {}},
        {"13", QString(), QStringLiteral("13"),
         {QStringLiteral("POZOR !!!   Položka nebyla v souboru \"VSTUP_EX.DB\" nalezena.")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.cislo);
        // The window and the box list are shared by both cases, so each starts from empty fields
        // and an empty list.
        boxy.clear();
        okno.edText->clear();
        okno.edHodnota[0]->clear();
        zamer(okno.edHodnota[0], QEvent::FocusIn); // code 8 prefills nothing
        EXPECT_TRUE(okno.edHodnota[0]->text().isEmpty());
        okno.edHodnota[0]->setText(QString::fromLatin1(p.cislo));
        // The lookup belongs to leaving the field; setText alone would keep 12 in it.
        zamer(okno.edHodnota[0], QEvent::FocusOut);
        EXPECT_EQ(okno.edText->text(), p.text);
        EXPECT_EQ(okno.edHodnota[0]->text(), p.hodnota);
        EXPECT_EQ(boxy, p.zpravy);
    }
}

// Follows one entry through the helpers that run on entering and leaving fields, up to the stored
// row.
TEST_F(HrubeFormTest, CentreFromTheCardDaysToHoursAndDateCompletion)
{
    // Switches on days, hours and date for the column. It has to happen before the window opens
    // and the column is selected.
    mzdy.exec(QStringLiteral("UPDATE Ridici SET Jake_dny = 1, Jake_hodiny = 1, Datum = 1 WHERE Modul = 1 AND Sloupec = 3"));
    stav.rid_pom.zKarty1 = true;
    TForm17 okno;
    ASSERT_TRUE(okno.otevri(stav));
    // Grid rows count from zero, so row 2 is the third employee, whose number 3 is checked in the
    // stored row.
    okno.gridPracovnici->setCurrentRow(2); // Ivanovová: 20 hours a week, centre 2
    naSloupec(okno, 1, 3);
    // With zKarty1 set, entering the empty centre field takes the centre from the employee's card.
    zamer(okno.edStredisko, QEvent::FocusIn);
    EXPECT_EQ(okno.edStredisko->text(), QStringLiteral("2"));
    // Three days become 12 hours. That is 4 hours a day, a fifth of the 20 hours a week on the
    // card.
    okno.edDny->setText(QStringLiteral("3"));
    zamer(okno.edDny, QEvent::FocusOut);
    EXPECT_EQ(okno.edHodiny->text(), QStringLiteral("12"));
    // A lone day is completed with the wage month, so 7 becomes 0703. The stored row holds the
    // same date as 07.03.
    okno.edDatum->setText(QStringLiteral("7"));
    zamer(okno.edDatum, QEvent::FocusOut);
    EXPECT_EQ(okno.edDatum->text(), QStringLiteral("0703"));
    // The 12 is again a number of an external input, which is why the row ends with 150 in Kc_cel.
    okno.edHodnota[0]->setText(QStringLiteral("12"));
    zamer(okno.edHodnota[0], QEvent::FocusOut);
    okno.acZapsat->trigger();
    const auto r = radky();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(QStringLiteral("Cislo_pracovnika")).toInt(), 3);
    EXPECT_EQ(r[0].value(QStringLiteral("Datum")).toString(), QStringLiteral("07.03."));
    EXPECT_DOUBLE_EQ(r[0].value(QStringLiteral("Hod_od")).toDouble(), 12);
    EXPECT_DOUBLE_EQ(r[0].value(QStringLiteral("Kc_cel")).toDouble(), 150);
    // The date stays for the next row, the list stands on the same employee.
    EXPECT_EQ(okno.edDatum->text(), QStringLiteral("0703"));
    EXPECT_EQ(okno.gridPracovnici->currentRow(), 2);
}

// The contribution has its own page and error memo. The zero it starts with counts as not entered,
// so writing stays disabled until a number is typed.
TEST_F(HrubeFormTest, ContributionPageWantsAWholeNumber)
{
    TForm17 okno;
    ASSERT_TRUE(okno.otevri(stav));
    naSloupec(okno, 4, 15);
    EXPECT_EQ(okno.PageControl1->currentWidget(), okno.tsPrispevek);
    EXPECT_EQ(okno.edPrispevek->text(), QStringLiteral("0"));
    EXPECT_FALSE(okno.acZapsat->isEnabled());
    EXPECT_EQ(okno.mmChybyPrispevku->toPlainText(), QStringLiteral("Zadejte hodnotu příspěvku"));
    okno.edPrispevek->setText(QStringLiteral("350"));
    ASSERT_TRUE(okno.acZapsat->isEnabled());
    okno.acZapsatNemazat->trigger(); // writes the contribution as "Zapsat" does
    // On the ordinary page this action confirms with a box; here it writes silently, and the field
    // goes back to 0.
    EXPECT_TRUE(boxy.isEmpty());
    const auto r = radky();
    ASSERT_EQ(r.size(), 1u);
    // The stored name is the column's text from Ridici with a word added, so it depends on the row
    // inserted by the fixture.
    EXPECT_EQ(r[0].value(QStringLiteral("Sloupec_slovy")).toString(), QStringLiteral("Karanténa příspěvek"));
    EXPECT_DOUBLE_EQ(r[0].value(QStringLiteral("Kc_cel")).toDouble(), 350);
    EXPECT_EQ(okno.edPrispevek->text(), QStringLiteral("0"));
    // The calculator template is not in the template folder here, so the action ends with a
    // message naming the file.
    okno.acKalkulackaExecute();
    EXPECT_EQ(boxy.last(), QStringLiteral("Soubor Kalkulacka_karantena_2022.xlsm nebyl nalezen ve složce šablon."));
}

// Closing the window without a write must keep the month's payslip table, and closing it after a
// write must drop it and say so.
TEST_F(HrubeFormTest, ClosingAfterAWriteDropsTheMonthsPayslips)
{
    registrujHrubeMzdy();
    // The opener is looked up by the name of the menu action, so the registration above has to
    // come first.
    const OtevriOknoMezd otevri = oknoMezd(QStringLiteral("acHrubeMzdyNahrady"));
    ASSERT_TRUE(otevri);
    for (const bool zapsat : {false, true}) {
        SCOPED_TRACE(zapsat);
        boxy.clear();
        // The table is set up in each pass, so its absence afterwards can only come from closing
        // the window.
        zaloz_vyplatni_listinu(mzdy, 3, 1);
        // The runner stands in for the user while the window is open. It writes only in the second
        // pass, and returning Rejected closes the window in both.
        ui::setDialogRunner([&](QDialog &d) {
            auto *okno = qobject_cast<TForm17 *>(&d);
            if (okno && zapsat) {
                naSloupec(*okno, 1, 3);
                okno->edStredisko->setText(QStringLiteral("1"));
                okno->edHodnota[0]->setText(QStringLiteral("10"));
                okno->acZapsat->trigger();
            }
            return int(QDialog::Rejected);
        });
        QWidget rodic;
        otevri(&rodic, stav);
        // The opener returns after the window is closed, so the payslips have been dealt with by
        // now.
        EXPECT_EQ(mzdy.tableExists(QStringLiteral("Listin03")), !zapsat);
        if (zapsat) {
            ASSERT_EQ(boxy.size(), 1);
            EXPECT_TRUE(boxy[0].contains(QStringLiteral("výplatní listina za  březen 2026.")));
        } else {
            EXPECT_TRUE(boxy.isEmpty());
        }
    }
    // No card: the message and no window.
    mzdy.emptyTable(QStringLiteral("Os_karty"));
    boxy.clear();
    // The flag shows that no dialog was run at all; the message alone would not rule out a window
    // opened after it.
    bool ukazano = false;
    ui::setDialogRunner([&](QDialog &) {
        ukazano = true;
        return int(QDialog::Rejected);
    });
    QWidget rodic;
    otevri(&rodic, stav);
    EXPECT_FALSE(ukazano);
    EXPECT_EQ(boxy, QStringList{QStringLiteral("V kartotéce není žádný pracovník - nelze zadávat hrubé mzdy.")});
}

// Goes through the life of blocked values in one list window, so each step relies on the rows and
// the selection left by the one before.
TEST_F(HrubeFormTest, BlockedValuesAddCancelAndDelete)
{
    // The month's table has to exist before the insert and before the list opens on it.
    zaloz_soubor_pro_blokovani(mzdy, 3);
    mzdy.exec(QStringLiteral("INSERT INTO Blok03 (Cislo_pracovnika, socialni_abs, socialni_dif) VALUES (2, 1500, -200)"));
    TForm50 seznam;
    seznam.otevri(firma.mzdy(), 3);
    // Labels 2 and 3 show socialni_abs and socialni_dif. A column left null in the row shows as
    // three dots.
    EXPECT_EQ(seznam.lbHodnota[2]->text(), QStringLiteral("1500"));
    EXPECT_EQ(seznam.lbHodnota[3]->text(), QStringLiteral("-200"));
    EXPECT_EQ(seznam.lbHodnota[0]->text(), QStringLiteral("..."));

    // Left by "Storno": nothing added, the list on the previous row.
    ui::setDialogRunner([](QDialog &d) {
        auto *detail = qobject_cast<TForm51 *>(&d);
        detail->edCislo->setText(QStringLiteral("3"));
        return int(QDialog::Rejected);
    });
    seznam.acPridat->trigger();
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Blok03")), 1);
    EXPECT_EQ(seznam.DBGrid1->currentRow(), 0);

    // "Uložit" stores as typed, an empty input staying empty.
    ui::setDialogRunner([](QDialog &d) {
        auto *detail = qobject_cast<TForm51 *>(&d);
        // The detail opens empty again, so the 3 typed before the cancelled attempt has not been
        // kept.
        EXPECT_TRUE(detail->edCislo->text().isEmpty());
        detail->edCislo->setText(QStringLiteral("1"));
        // Input 11 belongs to dan_dif, as the query after the edit confirms.
        detail->edHodnota[11]->setText(QStringLiteral("-50"));
        detail->acUlozit->trigger();
        // Saving sets the dialog's result, and handing it back lets the list tell a saved detail
        // from a cancelled one.
        return d.result();
    });
    seznam.acPridat->trigger();
    ASSERT_EQ(mzdy.rowCount(QStringLiteral("Blok03")), 2);
    EXPECT_EQ(seznam.DBGrid1->currentRow(), 0); // employee 1 sorts first and is the table's row
    EXPECT_EQ(seznam.lbHodnota[11]->text(), QStringLiteral("-50"));

    // Editing the row changes it in place.
    ui::setDialogRunner([](QDialog &d) {
        auto *detail = qobject_cast<TForm51 *>(&d);
        EXPECT_EQ(detail->edHodnota[11]->text(), QStringLiteral("-50"));
        detail->edHodnota[11]->setText(QStringLiteral("-60"));
        detail->acUlozit->trigger();
        return d.result();
    });
    seznam.acUpravit->trigger();
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT dan_dif FROM Blok03 WHERE Cislo_pracovnika = 1")).toInt(), -60);

    // Deleting both rows disables editing and deleting.
    for (int i = 0; i < 2; ++i)
        seznam.acSmazat->trigger();
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Blok03")), 0);
    EXPECT_FALSE(seznam.acUpravit->isEnabled());
    EXPECT_FALSE(seznam.acSmazat->isEnabled());
    // One question per deletion makes two. Adding, cancelling and editing asked nothing, and the
    // default Yes confirmed both.
    EXPECT_EQ(boxy.size(), 2);
    seznam.zavri();
}

// Needs a setting, a column, a calendar and an average on the employee's card, all prepared before
// the window opens. It then checks the computed figures, the reset on changing the employee, the
// write and the refusal of an empty page.
TEST_F(HrubeFormTest, CompensationPageComputesFromTheCalendarAndWritesRowAndRecord)
{
    QFile ini(stav.dir_mzdy() + QStringLiteral("/Nastaveni.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The setting names column 1, and the column inserted below as 5/1 is the one that brings up
    // the compensation page.
    ini.write("[Legislativa2009]\r\nNahradaNemocSloupec=1\r\n");
    ini.close();
    mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (5, 1, 'nemoc')"));
    // The calendar table may already exist, and then it must not be created again.
    if (!mzdy.tableExists(QStringLiteral("Rpd")))
        mzdy.createTable(tabulky::rpd());
    pridej_zakladni_kalendare(mzdy, 2026);
    // The card refers to the calendar by its key, so the key is read back by name after the
    // calendars are added.
    const auto k = mzdy.select(QStringLiteral("SELECT Pocitadlo FROM Rpd WHERE Nazev = 'Základní 8:00 hodin'"));
    ASSERT_EQ(k.size(), 1u);
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Id_rpd = :R, PdovH4min = 300 WHERE Cislo = 1"),
              {{QStringLiteral("R"), k[0].value(0)}});
    const QString sablony = framework::globals().DirSablony;
    framework::globals().DirSablony = zt::sourcePath(QStringLiteral("templates/Sablony"));

    TForm17 okno;
    ASSERT_TRUE(okno.otevri(stav));
    naSloupec(okno, 5, 1);
    StrankaNahrad &p = *okno.pgNahrady;
    EXPECT_EQ(okno.PageControl1->currentWidget(), okno.tsNahrady);
    EXPECT_TRUE(p.pnVysledek->isHidden());
    // setText does not emit textEdited, so the signal is sent by hand between entering and leaving
    // the field, in the order real typing would produce.
    const auto typuj = [](QLineEdit *e, const QString &text) {
        zamer(e, QEvent::FocusIn);
        e->setText(text);
        emit e->textEdited(text);
        zamer(e, QEvent::FocusOut);
    };
    typuj(p.edDoklad, QStringLiteral("A123"));
    typuj(p.edOd, QStringLiteral("2.3.2026"));
    EXPECT_TRUE(p.pnVysledek->isHidden()); // both dates are needed
    typuj(p.edDo, QStringLiteral("31.3.2026"));
    EXPECT_FALSE(p.pnVysledek->isHidden());
    EXPECT_TRUE(p.pnFondA->isHidden());
    // 2 to 31 March is 30 calendar days, 22 of them working days. At 8 hours they give 176 hours,
    // split into 80 and 96. The hourly 159,45 is 60 percent of 265,75, and times 80 hours it makes
    // 12756,00.
    const std::pair<QLineEdit *, const char *> ocekavane[] = {
        {p.edFondB, "80:00"},      {p.edFondC, "96:00"},        {p.edKalendarnich, "30"},
        {p.edPracovnich, "22"},    {p.edPrumer, "300,00"},      {p.edRedukovany, "265,75"},
        {p.edHodB, "159,45"},      {p.edNahradaB, "12756,00"},  {p.edCelkem, "12756,00"}};
    for (const auto &[e, text] : ocekavane)
        EXPECT_EQ(e->text(), QString::fromUtf8(text)) << e->objectName().toStdString();
    // An hourly compensation typed over is taken as it is.
    typuj(p.edHodB, QStringLiteral("100,00"));
    // 80 hours at 100,00 give 8000,00, so the total follows the typed rate and not the computed
    // one.
    EXPECT_EQ(p.edCelkem->text(), QStringLiteral("8000,00"));
    typuj(p.edHodB, QStringLiteral("159,45"));

    // Another employee drops what was computed from this one's calendar and average; coming back
    // starts empty as well.
    okno.gridPracovnici->setCurrentRow(1);
    EXPECT_TRUE(p.pnVysledek->isHidden());
    EXPECT_TRUE(p.edDoklad->text().isEmpty());
    okno.gridPracovnici->setCurrentRow(0);
    typuj(p.edDoklad, QStringLiteral("A123"));
    typuj(p.edOd, QStringLiteral("2.3.2026"));
    typuj(p.edDo, QStringLiteral("31.3.2026"));
    EXPECT_EQ(p.edCelkem->text(), QStringLiteral("12756,00"));

    p.acZapsatNahradu->trigger();
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QLatin1Char('|')).toStdString();
    const auto r = radky();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(QStringLiteral("Modul")).toInt(), 5);
    EXPECT_DOUBLE_EQ(r[0].value(QStringLiteral("Kc_cel")).toDouble(), 12756);
    // Both spans count as hours not worked: 80 and 96 make 176.
    EXPECT_DOUBLE_EQ(r[0].value(QStringLiteral("Hod_neod")).toDouble(), 176);
    const auto n = mzdy.select(QStringLiteral("SELECT Id_hrube, Vyloucene_dny FROM Nahrady"));
    ASSERT_EQ(n.size(), 1u);
    // The record points to its wage row by Id_hrube, the link by which the browse window later
    // finds what to delete with a row.
    EXPECT_EQ(n[0].value(0).toLongLong(), r[0].value(QStringLiteral("Pocitadlo")).toLongLong());
    EXPECT_EQ(n[0].value(1).toInt(), 30);
    EXPECT_TRUE(okno.zmeneno());
    EXPECT_TRUE(p.pnVysledek->isHidden());
    EXPECT_TRUE(p.edDoklad->text().isEmpty());

    // The emptied page is refused with every line in one box.
    p.acZapsatNahradu->trigger();
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Údaj <Číslo dokladu> musí být vyplněn.\nÚdaj <Trvání od> musí být "
                                               "vyplněn.\nÚdaj <Trvání do> musí být vyplněn.\nÚdaj <Kalendářních dnů> "
                                               "musí být vyplněn.\n\nOpravte chyby a zkuste údaje uložit znovu.")});
    // The refused attempt must leave the one row written before.
    EXPECT_EQ(radky().size(), 1u);
    // Another column's page: the compensation's key does nothing.
    naSloupec(okno, 1, 3);
    boxy.clear();
    p.acZapsatNahradu->trigger();
    EXPECT_TRUE(boxy.isEmpty());
    EXPECT_EQ(radky().size(), 1u);
    framework::globals().DirSablony = sablony;
}

// Opens the browse window three times from the same entry window. zmeneno starts false and has to
// stay so until a step really alters a row.
TEST_F(HrubeFormTest, BrowseCopiesDeletesAndCorrectsMarkingTheEntryWindowChanged)
{
    registrujHrubeMzdy();
    RadekHrubych vzor;
    vzor.Mesic = 3;
    vzor.Cislo_pracovnika = 7;
    vzor.Modul = 1;
    vzor.Sloupec = 3;
    vzor.Sloupec_slovy = QStringLiteral("Přesčas");
    vzor.Kc_cel = 250;
    vzor.Datum = QStringLiteral("07.03.");
    pripojRadek(mzdy, 3, vzor);
    // The second row differs only in module and column, which make it a compensation with a linked
    // record.
    RadekHrubych nahrada = vzor;
    nahrada.Modul = 5;
    nahrada.Sloupec = 1;
    const qint64 idNahrady = pripojRadek(mzdy, 3, nahrada);
    mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Id_hrube, Mesic, Cislo_pracovnika) VALUES (:H, 3, 7)"),
              {{QStringLiteral("H"), idNahrady}});

    TForm17 okno;
    ASSERT_TRUE(okno.otevri(stav));
    // Holds what to do in the next browse window. The runner captures it by reference, so giving
    // it a new function before each trigger is enough.
    std::function<void(TForm18 &)> krok;
    ui::setDialogRunner([&](QDialog &d) {
        if (auto *p = qobject_cast<TForm18 *>(&d)) {
            EXPECT_TRUE(p->windowTitle().startsWith(QStringLiteral("Prohlížení hrubých mezd 3/2026 - ")));
            krok(*p);
        }
        return int(QDialog::Rejected);
    });
    // Copying to the row's own employee only writes nothing and changes nothing.
    krok = [](TForm18 &p) {
        p.DBGrid1->setCurrentRow(0);
        // The range from 7 to 7 contains only the employee the row already belongs to, hence zero
        // new rows.
        p.edOd->setText(QStringLiteral("7"));
        p.edPo->setText(QStringLiteral("7"));
        p.acKopirujSKc->trigger();
    };
    okno.acProhlizeni->trigger();
    EXPECT_EQ(boxy.last(), QStringLiteral("Soubor byl úspěšně rozšířen.\n\nPočet nově zapsaných vět: 0"));
    EXPECT_FALSE(okno.zmeneno());
    EXPECT_EQ(radky().size(), 2u);

    // A refused deletion changes nothing; deleting the compensation row takes its record.
    krok = [&](TForm18 &p) {
        p.DBGrid1->setCurrentRow(1);
        odpoved = QMessageBox::No;
        p.acSmazat->trigger();
        // After the refusal the selection still stands on the same row, so the second attempt
        // deletes the row that was asked about.
        EXPECT_EQ(p.aktualniPocitadlo(), idNahrady);
        odpoved = QMessageBox::Yes;
        p.acSmazat->trigger();
        EXPECT_EQ(p.DBGrid1->currentRow(), 0);
    };
    okno.acProhlizeni->trigger();
    EXPECT_EQ(radky().size(), 1u);
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Nahrady")), 0);
    EXPECT_TRUE(okno.zmeneno());

    // The correction shows the date as ddmm and stores it back with dots; a bad number is refused.
    krok = [&](TForm18 &p) {
        ui::setDialogRunner([&](QDialog &d) {
            auto *o = qobject_cast<TForm19 *>(&d);
            if (!o)
                return int(QDialog::Rejected);
            EXPECT_EQ(o->edDatum->text(), QStringLiteral("0703"));
            // Zero is not a valid employee number. The window stays open after the message, and
            // the same fields are then corrected and saved.
            o->edCislo->setText(QStringLiteral("0"));
            o->acUlozit->trigger();
            EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste číslo pracovníka."));
            o->edCislo->setText(QStringLiteral("12"));
            o->edDatum->setText(QStringLiteral("1503"));
            // The amount is typed with a decimal comma and may be negative; it is stored as
            // -50.25.
            o->edKc->setText(QStringLiteral("-50,25"));
            o->edStredisko->setText(QStringLiteral("1"));
            o->acUlozit->trigger();
            EXPECT_EQ(o->result(), int(QDialog::Accepted)) << boxy.join(QLatin1Char('|')).toStdString();
            return o->result();
        });
        p.acUpravit->trigger();
    };
    okno.acProhlizeni->trigger();
    const auto r = radky();
    // Still one row, so the correction changed the existing row and added none.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(QStringLiteral("Cislo_pracovnika")).toInt(), 12);
    EXPECT_EQ(r[0].value(QStringLiteral("Datum")).toString(), QStringLiteral("15.03."));
    EXPECT_DOUBLE_EQ(r[0].value(QStringLiteral("Kc_cel")).toDouble(), -50.25);
}

// Four rows are enough to tell the groupings apart: employee 1 has column 2 twice and column 3
// once, employee 2 has column 2 once.
TEST_F(HrubeFormTest, SumsOverviewAndAmountGridOpenFromTheEntryWindow)
{
    registrujHrubeMzdy();
    for (const auto &[cislo, sloupec, kc] : {std::tuple{1, 2, 100.0}, {1, 2, 50.0}, {1, 3, 10.0}, {2, 2, 1.0}}) {
        RadekHrubych r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Modul = 1;
        r.Sloupec = sloupec;
        r.Kc_cel = kc;
        r.Hod_vedl = 2;
        pripojRadek(mzdy, 3, r);
    }
    mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Mesic, Fond_B) VALUES (1, 3, '120:30')"));
    TForm17 okno;
    ASSERT_TRUE(okno.otevri(stav));
    // Counts the windows recognised by the runner. Without the final check for 3, a window that
    // never opened would skip its expectations unnoticed.
    int videno = 0;
    ui::setDialogRunner([&](QDialog &d) {
        if (auto *s = qobject_cast<TForm20 *>(&d)) {
            ++videno;
            // The first grid has one line for each pair of employee and column: 1/2, 1/3 and 2/2.
            // The two rows of 1/2 are added together, so four rows give three lines.
            const int radku[] = {3, 2, 3, 2};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(s->grid[i]->model()->rowCount(), radku[i]) << i;
            // Employee, column, amount, two days and three hours.
            EXPECT_EQ(s->grid[0]->model()->columnCount(), 8);
            EXPECT_EQ(s->grid[0]->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Hod. vedl."));
        } else if (auto *n = qobject_cast<TFNahrady *>(&d)) {
            ++videno;
            EXPECT_EQ(n->DBGrid1->model()->rowCount(), 1);
        } else if (auto *p = qobject_cast<TForm18 *>(&d)) {
            ++videno;
            EXPECT_EQ(p->DBGrid1->model()->rowCount(), 4);
            // Opens the amount grid from inside the browse window. The same runner gets it,
            // matches none of the three types and closes it with Rejected.
            p->acHromadnaOprava->trigger();
        }
        return int(QDialog::Rejected);
    });
    okno.acSumarizace->trigger();
    okno.acNahrady->trigger();
    // The sums and the overview only show data, so they must not mark the entry window as changed.
    EXPECT_FALSE(okno.zmeneno());
    // Closing the amount grid counts as a change whatever was done in it.
    okno.acProhlizeni->trigger();
    EXPECT_EQ(videno, 3);
    EXPECT_TRUE(okno.zmeneno());
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QLatin1Char('|')).toStdString();
}
