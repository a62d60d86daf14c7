/*
 * Operates the employee card and the employee list the way a user does, by filling fields and
 * triggering actions, then reads the widgets, the recorded message boxes and the database. No box
 * or dialog waits for a person: an answerer records each box and returns the prepared reply, and a
 * dialog runner acts in place of the user in nested dialogs. Both must be prepared before the
 * action that opens the window. The tests share a company fixture, a payroll state assembled by
 * hand and a clock fixed in March 2026.
 */
#include "framework/base/globals.h"
#include "framework/forms/tkledit.h"
#include "framework/forms/validation_window.h"
#include "framework/testing/fixture.h"
#include "framework/testing/typed_boxes.h"
#include "payroll/app/company_opening.h"
#include "payroll/employees/card_form.h"
#include "payroll/employees/list_form.h"
#include "payroll/registers/calendar_list.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/net/testing/testserver.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Assembles the state that the forms need, without starting the main window, and puts the test in
// control of boxes and time. The hooks are global, so they outlive the fixture unless the
// destructor removes them.
class KartaFormTest : public ::testing::Test {
protected:
    KartaFormTest()
    {
        // New cards take their start of employment from the clock, so it has to be fixed before a
        // card is opened.
        io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.kontext = firma.kontext();
        // Set after the assignment of stav.firma, which would otherwise overwrite the year.
        stav.firma.rok = 2026;
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        stav.legislativa =
            radek_legislativy(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026).value().hodnoty;
        db::Database ucet(firma.ucet());
        db::Database mzdy(firma.mzdy());
        stav.seznamy.Nacti_vykony(ucet);
        stav.seznamy.Nacti_pojistovny(mzdy);
        horak = mzdy.scalar(QStringLiteral("SELECT Pocitadlo FROM Os_karty WHERE Cislo = 12")).toLongLong();
        // The reply is read at the moment a box appears, so a test can change odpoved between two
        // steps. The recorded boxes pile up in boxy until a test clears them.
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy.push_back(r);
            return odpoved;
        });
    }
    // The answerer holds a pointer to this fixture, and the runners set by the tests refer to
    // their local variables. Neither may be called once the test is over, so both are emptied.
    ~KartaFormTest() override
    {
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }
    // Horák's card ready to save: only his sex is missing in the fixture.
    void otevriHoraka()
    {
        okno.otevri(stav, horak);
        okno.edPohlavi->setText(QStringLiteral("M"));
    }
    QString text(const char *pole) { return okno.edit(QString::fromLatin1(pole))->text(); }
    void nastav(const char *pole, const QString &t) { okno.edit(QString::fromLatin1(pole))->setText(t); }

    pt::Firma26 firma;
    StavMezd stav;
    TForm7 okno;
    qint64 horak = 0;
    std::vector<ui::BoxRequest> boxy;
    // Reply given to the next box; tests that need Yes or No set it before triggering the action.
    QMessageBox::StandardButton odpoved = QMessageBox::Ok;
};

} // namespace

TEST_F(KartaFormTest, WarningsLetTheUserContinueBlockingErrorsDoNot)
{
    struct Pripad {
        const char *nazev;
        // Both cases use the same ten digits and differ by the slash. Without it the birth number
        // draws a warning, with it the number passes, leaving the weekly hours as the fault.
        QString rc, tpd;
        bool pokracovat;
        bool ulozeno;
    } const pripady[] = {
        {"bad birth number warns", QStringLiteral("5903030001"), QStringLiteral("40"), true, true},
        {"no weekly hours blocks", QStringLiteral("590303/0001"), QStringLiteral("0"), false, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Reopening also has to reset ulozeno(): the first case ends with a saved card, and the
        // second expects 0 from the same form.
        otevriHoraka();
        nastav("rc", p.rc);
        nastav("tpd", p.tpd);
        // Local to one pass and captured by reference, so the runner must be installed again for
        // each case.
        bool zobrazeno = false, povoleno = false;
        ui::setDialogRunner([&](QDialog &d) {
            auto *v = qobject_cast<framework::TfrmValidaceDat *>(&d);
            // A dialog of another kind is dismissed without setting zobrazeno, and the expectation
            // after saving then fails.
            if (!v)
                return int(QDialog::Rejected);
            zobrazeno = true;
            povoleno = v->btnPokracovat()->isEnabled();
            // Imitates a user who continues whenever the button permits it. With a blocking fault
            // the button is disabled and the window can only be left without saving.
            return povoleno ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        okno.acUlozit->trigger();
        EXPECT_TRUE(zobrazeno);
        EXPECT_EQ(povoleno, p.pokracovat);
        EXPECT_EQ(okno.ulozeno() != 0, p.ulozeno);
    }
}

TEST_F(KartaFormTest, TakenNumberIsRefusedOnThePersonalPage)
{
    otevriHoraka();
    // A well-formed birth number keeps the validation window away, so the taken number is the one
    // thing that stops the saving.
    nastav("rc", QStringLiteral("590303/0001"));
    nastav("Cislo", QStringLiteral("7"));
    okno.acUlozit->trigger();
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_EQ(boxy[0].text, QStringLiteral("Pracovník číslo 7 už existuje - hodnoty nelze zapsat."));
    // After the refusal the card must show the page with the number field, where the user can
    // correct it.
    EXPECT_EQ(okno.PageControl1->tabText(okno.PageControl1->currentIndex()), QStringLiteral("Osobní"));
    EXPECT_EQ(okno.ulozeno(), 0);
    db::Database mzdy(firma.mzdy());
    // The single row is the original owner of number 7; a second one would mean the card had been
    // written in spite of the message.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Os_karty WHERE Cislo = 7")).toInt(), 1);
}

TEST_F(KartaFormTest, HolidayRecomputationUsesTheTypedEmployment)
{
    otevriHoraka();
    nastav("tpd", QStringLiteral("40"));
    okno.edPomerDo->clear();
    // A start on 1 July leaves 26 whole weeks, half of the year's entitlement, so 100 hours; an
    // empty start counts as the whole year and gives 200. Nothing is saved in between, so the
    // figures must come from the boxes as typed.
    for (const auto &[od, hodin] : {std::pair{QStringLiteral("1.7.2026"), QStringLiteral("100")},
                                    std::pair{QString(), QStringLiteral("200")}}) {
        okno.edPomerOd->setText(od);
        okno.acPrepocet->trigger();
        EXPECT_EQ(text("Dovolena_narok"), hodin) << od.toStdString();
    }
}

TEST_F(KartaFormTest, NewCardStartsWithTheYearsDefaultsAndSaves)
{
    // A key of 0 opens an empty card for a new employee in place of an existing row.
    okno.otevri(stav, 0);
    EXPECT_EQ(text("Odp_poplatnik"), QStringLiteral("2570"));
    EXPECT_EQ(text("tpd"), QStringLiteral("40"));
    EXPECT_EQ(okno.edStat->text(), QStringLiteral("CZ"));
    EXPECT_EQ(okno.edDruhDuchodu->text(), QStringLiteral("0"));
    // a code whose list is not delivered is typed; a delivered list is the only way in
    EXPECT_FALSE(okno.edStat->isReadOnly());
    EXPECT_FALSE(okno.edDruhDuchodu->isReadOnly());
    EXPECT_TRUE(okno.edPohlavi->isReadOnly());
    // The day of the fixed clock, proposed as the start of employment.
    EXPECT_EQ(okno.edPomerOd->text(), QStringLiteral("15.3.2026"));
    EXPECT_EQ(okno.lbRpd->text(), QStringLiteral("vyberte klepnutím zde"));
    EXPECT_EQ(okno.cbJakeZdravotni->itemText(1), QStringLiteral("platí 4,5 %, min. 3024 Kč"));
    // Neighbouring values differ, so a credit left over from the previous choice would be noticed.
    // The last step, kind 0, must bring the proposal back to zero.
    for (const auto &[druh, sleva] : {std::pair{4, "1765"}, std::pair{1, "210"}, std::pair{0, "0"}}) {
        okno.cbInvalidita->setCurrentIndex(druh);
        // Changing the index from code does not emit the signal for a user's choice, so the
        // handler is called directly.
        okno.invaliditaZmenena(druh);
        EXPECT_EQ(text("Odp_invalidita"), QString::fromLatin1(sleva));
    }
    // Ticking the declaration proposes the whole year at once; a declaration without months would
    // be refused by the validation.
    okno.cbProhlaseni->setChecked(true);
    EXPECT_EQ(okno.edProhlaseniMesice->text(), QStringLiteral("1-12"));

    nastav("Jmeno", QStringLiteral("Petr"));
    nastav("Prijmeni", QStringLiteral("Svoboda"));
    nastav("Prijmeni_puvodni", QStringLiteral("Svoboda"));
    // The birth number fits the birth date and the sex entered below, so the validation has
    // nothing to warn about.
    nastav("rc", QStringLiteral("900101/0007"));
    okno.dtNarozen->setDate(QDate(1990, 1, 1));
    okno.edPohlavi->setText(QStringLiteral("M"));
    nastav("Cislo_zdrav_poj", QStringLiteral("1"));
    nastav("Cislo", QStringLiteral("20"));
    okno.acUlozit->trigger();
    // For a new card the returned value is the key of the inserted row, and the following query
    // depends on it.
    ASSERT_NE(okno.ulozeno(), 0);
    db::Database mzdy(firma.mzdy());
    const std::vector<db::Record> r =
        mzdy.select(QStringLiteral("SELECT * FROM Os_karty WHERE Pocitadlo = :p"), {{QStringLiteral("p"), okno.ulozeno()}});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(QStringLiteral("Prijmeni")).toString(), QStringLiteral("Svoboda"));
    EXPECT_EQ(r[0].value(QStringLiteral("Cislo")).toInt(), 20);
    EXPECT_EQ(r[0].value(QStringLiteral("Odp_poplatnik")).toInt(), 2570);
    EXPECT_EQ(r[0].value(QStringLiteral("PROHLASENI_MESICE")).toString(), QStringLiteral("1-12"));
    // Nobody typed this date: the proposed text 15.3.2026 has to arrive in the database as a real
    // date.
    EXPECT_EQ(r[0].value(QStringLiteral("pomer_od")).toDate(), QDate(2026, 3, 15));
    EXPECT_EQ(r[0].value(QStringLiteral("Vyplatni_misto")).toInt(), 1);
}

TEST_F(KartaFormTest, WithholdingRegimeTakesNoProposedCredit)
{
    okno.otevri(stav, 0);
    ASSERT_EQ(text("Odp_poplatnik"), QStringLiteral("2570"));
    okno.cbJakaDan->setCurrentIndex(1);
    // QComboBox emits activated only when a user chooses an item, so the test has to emit it after
    // setting the index.
    emit okno.cbJakaDan->activated(1);
    // The proposed credit has to go, because validation refuses a credit combined with the
    // withholding tax code.
    EXPECT_EQ(text("Odp_poplatnik"), QStringLiteral("0"));
    // Another regime leaves what was typed.
    nastav("Odp_poplatnik", QStringLiteral("2570"));
    // Going back to the first regime must not touch the field. The value was typed by hand
    // beforehand, so it would show if the handler proposed or cleared anything.
    okno.cbJakaDan->setCurrentIndex(0);
    emit okno.cbJakaDan->activated(0);
    EXPECT_EQ(text("Odp_poplatnik"), QStringLiteral("2570"));
}

TEST_F(KartaFormTest, CalendarChoiceTakesOnlyItsYear)
{
    qint64 loni = 0, letos = 0;
    {
        db::Database mzdy(firma.mzdy());
        mzdy.createTable(tabulky::rpd());
        // The steps below select by row, so they count on last year's calendar standing in row 0
        // and this year's in row 1.
        mzdy.exec(QStringLiteral("INSERT INTO Rpd (Rok, Typ, Nazev) VALUES (2025, 0, 'loňský'), (2026, 0, 'letošní')"));
        loni = mzdy.scalar(QStringLiteral("SELECT Pocitadlo FROM Rpd WHERE Rok = 2025")).toLongLong();
        letos = mzdy.scalar(QStringLiteral("SELECT Pocitadlo FROM Rpd WHERE Rok = 2026")).toLongLong();
    }
    otevriHoraka();
    // Captured by reference: each step sets the row that the dialog runner will pick in the
    // calendar list.
    int radek = 0;
    ui::setDialogRunner([&](QDialog &d) {
        auto *rpd = qobject_cast<TFRpd *>(&d);
        if (!rpd)
            return int(QDialog::Rejected);
        rpd->DBGrid1->setCurrentRow(radek);
        return int(QDialog::Accepted);
    });
    // One choice of a calendar and the labels expected after it. The steps build on one another,
    // so a refused choice must leave both labels as the previous step left them.
    struct Krok {
        // Tells whether last year's or this year's calendar is being chosen; the same row is right
        // for one and refused for the other.
        bool minulyRok;
        int radek;
        QString zprava, letosni, lonsky;
    } const kroky[] = {
        {false, 0, QStringLiteral("Musíte vybrat kalendář aktuálního roku."), QStringLiteral("vyberte klepnutím zde"),
         QStringLiteral("vyberte klepnutím zde")},
        {false, 1, QString(), QStringLiteral("2026  (letošní)"), QStringLiteral("vyberte klepnutím zde")},
        {true, 1, QStringLiteral("Musíte vybrat kalendář minulého roku."), QStringLiteral("2026  (letošní)"),
         QStringLiteral("vyberte klepnutím zde")},
        {true, 0, QString(), QStringLiteral("2026  (letošní)"), QStringLiteral("2025  (loňský)")},
    };
    for (const Krok &k : kroky) {
        SCOPED_TRACE(k.radek);
        // Without clearing, a message from an earlier step would be taken for the message of this
        // one.
        boxy.clear();
        radek = k.radek;
        okno.acRpdExecute(k.minulyRok);
        EXPECT_EQ(boxy.empty() ? QString() : boxy.back().text, k.zprava);
        EXPECT_EQ(okno.lbRpd->text(), k.letosni);
        EXPECT_EQ(okno.lbRpdMin->text(), k.lonsky);
    }
    okno.edPohlavi->setText(QStringLiteral("M"));
    okno.edit(QStringLiteral("rc"))->setText(QStringLiteral("590303/0001"));
    okno.acUlozit->trigger();
    ASSERT_NE(okno.ulozeno(), 0);
    db::Database mzdy(firma.mzdy());
    // The two choices go to separate columns, so a swap of the years would show here even though
    // the labels were right.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Id_rpd FROM Os_karty WHERE Cislo = 12")).toLongLong(), letos);
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Id_rpd_min FROM Os_karty WHERE Cislo = 12")).toLongLong(), loni);
    // A calendar deleted meanwhile reads "smazáno" and counts as none.
    mzdy.exec(QStringLiteral("DELETE FROM Rpd WHERE Rok = 2025"));
    // The card still stores the deleted calendar's key, so opening it again must cope with a row
    // that is no longer there.
    okno.otevri(stav, horak);
    EXPECT_EQ(okno.lbRpdMin->text(), QStringLiteral("smazáno"));
}

TEST_F(KartaFormTest, AddressCheckComparesTakesOverOrOffersThePage)
{
    nettest::HttpServer server;
    RuianNastaveni n;
    // Points the lookup at the local server, so the test needs no access to the public service.
    n.geocoder = server.url(QString()).toString();
    // Keeps the path and query in their encoded form and drops scheme and host, giving the key
    // under which the server holds its answer.
    auto cil = [](const QUrl &u) { return u.path(QUrl::FullyEncoded) + QLatin1Char('?') + u.query(QUrl::FullyEncoded); };
    // Second stage of the lookup. The coordinates must match those in the candidate's answer
    // below, because the form builds this request from them.
    server.serve(cil(ruianAdresniMisto(n, QStringLiteral("-742123.45"), QStringLiteral("-1043210.5"))),
                 R"({"features":[{"attributes":{"kod":1,"cislodomovni":123,"cisloorientacni":4,"psc":"11000"}}]})");
    // Registers the candidate's answer under the exact text of the four fields and then types the
    // same text into the card. If the two differed, even by a blank, the request would not meet
    // its prepared answer.
    auto kandidat = [&](const QString &ulice, const QString &obec, const QString &psc, const QString &posta) {
        server.serve(cil(ruianKandidati(n, text_adresy({ulice, obec, psc, posta}))),
                     R"({"candidates":[{"location":{"x":-742123.45,"y":-1043210.5},
                         "attributes":{"Match_addr":"Na Příkopě 123/4, Nové Město, 11000 Praha 1"}}]})");
        nastav("Ulice", ulice);
        nastav("Bydliste", obec);
        nastav("PSC", psc);
        nastav("Posta", posta);
    };
    otevriHoraka();
    okno.setRuian(n);

    // The blanks around the street and the town are deliberate: they travel in the request, but
    // the comparison trims them, so the address still counts as matching.
    kandidat(QStringLiteral(" Na Příkopě 123/4 "), QStringLiteral("Praha 1 "), QStringLiteral("11000"), QStringLiteral("Praha 1"));
    okno.acOveritAdresu->trigger();
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_EQ(boxy.back().text, QStringLiteral("Údaje jsou v pořádku a odpovídají RÚIAN."));

    // The street lacks its accents and the orientation number, and the postcode contains a blank.
    // The comparison is exact after trimming, so the form offers to take over the register's
    // values.
    kandidat(QStringLiteral("Na Prikope 123"), QStringLiteral("Praha"), QStringLiteral("110 00"), QStringLiteral("Praha"));
    odpoved = QMessageBox::Yes;
    okno.acOveritAdresu->trigger();
    ASSERT_EQ(boxy.size(), 2u);
    EXPECT_EQ(boxy.back().caption, QStringLiteral("Potvrzení úpravy"));
    // After Yes all four fields are replaced, including the postcode, which loses its inner blank.
    EXPECT_EQ(text("Ulice"), QStringLiteral("Na Příkopě 123/4"));
    EXPECT_EQ(text("Bydliste"), QStringLiteral("Praha 1"));
    EXPECT_EQ(text("PSC"), QStringLiteral("11000"));
    EXPECT_EQ(text("Posta"), QStringLiteral("Praha 1"));

    // Nothing listens on this port, so the connection itself fails. The user gets the same offer
    // of a manual search as for an address that was not found.
    n.geocoder = QStringLiteral("http://127.0.0.1:%1").arg(nettest::HttpServer::closedPort());
    okno.setRuian(n);
    // Declining keeps the test from opening a web page.
    odpoved = QMessageBox::No;
    okno.acOveritAdresu->trigger();
    ASSERT_EQ(boxy.size(), 3u);
    EXPECT_EQ(boxy.back().caption, QStringLiteral("Spuštění portálu RÚIAN"));
    EXPECT_EQ(boxy.back().text,
              QStringLiteral("Adresa nebyla v registru RÚIAN nalezena.\nChcete otevřít webovou stránku pro ruční vyhledání?"));
}

TEST_F(KartaFormTest, ChildrenAndSupportingPersonsShowWholeColumnHeaders)
{
    TForm6 seznam;
    seznam.otevri(stav);
    for (ui::DataGrid *g : {seznam.gridDeti, seznam.gridVyzivuje}) {
        const QHeaderView *h = g->horizontalHeader();
        QFont tucne = h->font();
        // The header is measured in bold, which can be wider than its normal font, so a title
        // still fits when it is emphasized; 12 pixels are added for the margins.
        tucne.setBold(true);
        for (int i = 0; i < g->model()->columnCount(); ++i) {
            const QString titul = g->model()->headerData(i, Qt::Horizontal).toString();
            SCOPED_TRACE(titul.toStdString());
            EXPECT_GE(h->sectionSize(i), QFontMetrics(tucne).horizontalAdvance(titul) + 12);
        }
    }
}

TEST_F(KartaFormTest, ListRefusesDeletesAndStandsOnTheFirstRowAfterASaveOutsideTheFilter)
{
    {
        db::Database mzdy(firma.mzdy());
        // A row in the pay list of July gives employee 12 a record that forbids his deletion.
        zaloz_vyplatni_listinu(mzdy, 7, 0);
        mzdy.exec(QStringLiteral("INSERT INTO Listin07 (Cislo_pracovnika) VALUES (12)"));
    }
    TForm6 seznam;
    seznam.otevri(stav);
    EXPECT_EQ(seznam.DBGrid1->rowCount(), 5);
    // The last of the five rows belongs to employee 12, which the assertion confirms before the
    // deletion is tried.
    seznam.DBGrid1->setCurrentRow(4);
    ASSERT_EQ(seznam.aktualni().value(QStringLiteral("Cislo")).toInt(), 12);
    odpoved = QMessageBox::Yes;
    seznam.acSmazat->trigger();
    // The first box asks for confirmation and is answered Yes; the second gives the reason for the
    // refusal.
    ASSERT_EQ(boxy.size(), 2u);
    EXPECT_EQ(boxy[1].text, QStringLiteral("Pracovníka číslo 12 nelze vypustit, protože:\n\n- má hodnoty ve výplatní listině 07"));
    EXPECT_EQ(seznam.DBGrid1->rowCount(), 5);

    // Marked: none marked shows nothing; a filter by name, then a new employee outside it.
    seznam.scfZnacka->setChecked(true);
    seznam.acFiltr->trigger();
    EXPECT_EQ(seznam.DBGrid1->rowCount(), 0);
    // With no row there is nothing to edit, so the action has to be disabled.
    EXPECT_FALSE(seznam.acUpravit->isEnabled());
    seznam.scfZnacka->setChecked(false);
    seznam.scJmeno->setText(QStringLiteral("nov"));
    seznam.acFiltr->trigger();
    ASSERT_EQ(seznam.DBGrid1->rowCount(), 2);
    // Starting on the second row makes the later return to the first one visible.
    seznam.DBGrid1->setCurrentRow(1);
    // Plays the user inside the card opened by the list: fills in a complete new employee and
    // saves.
    ui::setDialogRunner([&](QDialog &d) {
        auto *k = qobject_cast<TForm7 *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        k->edit(QStringLiteral("Jmeno"))->setText(QStringLiteral("Petr"));
        k->edit(QStringLiteral("Prijmeni"))->setText(QStringLiteral("Svoboda"));
        k->edit(QStringLiteral("Prijmeni_puvodni"))->setText(QStringLiteral("Svoboda"));
        k->edit(QStringLiteral("rc"))->setText(QStringLiteral("900101/0007"));
        k->dtNarozen->setDate(QDate(1990, 1, 1));
        k->edPohlavi->setText(QStringLiteral("M"));
        k->edit(QStringLiteral("Cislo_zdrav_poj"))->setText(QStringLiteral("1"));
        k->edit(QStringLiteral("Cislo"))->setText(QStringLiteral("20"));
        k->acUlozit->trigger();
        // The result comes from the card itself, so a card that refused to save would not be
        // reported as accepted.
        return k->result();
    });
    seznam.acPridat->trigger();
    EXPECT_NE(seznam.karta()->ulozeno(), 0);
    // The surname Svoboda does not match the filter "nov", so the new employee is saved without
    // appearing in the list. With no row of his to stand on, the selection goes to the first one.
    EXPECT_EQ(seznam.DBGrid1->rowCount(), 2);
    EXPECT_EQ(seznam.DBGrid1->currentRow(), 0);
}

// A table the detail pages read gone under the open list: moving to another row shows the error
// and the list stays usable, nothing is thrown out of the grid's signal.
TEST_F(KartaFormTest, ListRowChangeReportsAFailedReadInsteadOfThrowing)
{
    TForm6 seznam;
    seznam.otevri(stav);
    ASSERT_GE(seznam.DBGrid1->rowCount(), 2);
    // The table is dropped through a separate connection while the list is open, so the next
    // reading of the children must fail.
    db::Database(firma.mzdy()).dropTable(QStringLiteral("Deti"));
    boxy.clear();
    // Changing the row emits a signal, and Qt does not support exceptions leaving a slot, so the
    // failure has to be turned into a box inside the handler.
    EXPECT_NO_THROW(seznam.DBGrid1->setCurrentRow(1));
    EXPECT_EQ(boxy.size(), 1u);
    EXPECT_EQ(seznam.DBGrid1->currentRow(), 1);
}

TEST_F(KartaFormTest, ListKeepsTheIspvChoicesAndSaysWhatIsNotThere)
{
    const QString ini = firma.mzdy() + QStringLiteral("/Ispv_sum.ini");
    // The file counts the half-years from 1 and the combo box from 0, so a stored 2 selects index
    // 1, and index 0 is later written back as 1.
    framework::zapis_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("UZAVRENE_pololeti"), 2);
    framework::zapis_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("TYP_STREDISKA"), 1);
    TForm6 seznam;
    seznam.otevri(stav);
    EXPECT_EQ(seznam.cbUzavrenePololeti->currentIndex(), 1);
    // The window is never shown, so isVisible() would be false in any case; isHidden() tells
    // whether the panel itself was hidden.
    EXPECT_FALSE(seznam.pnIspvHlavni->isHidden());
    seznam.cbUzavrenePololeti->setCurrentIndex(0);
    seznam.rgJsem->button(0)->setChecked(true);
    EXPECT_TRUE(seznam.pnIspvHlavni->isHidden());
    // Closing the list is what writes the choices to the file, so the file is read only after
    // this.
    seznam.reject();
    EXPECT_EQ(framework::cti_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("UZAVRENE_pololeti"), 0), 1);
    // The fallback 9 differs from the expected 0, so a missing key cannot pass for a stored zero.
    EXPECT_EQ(framework::cti_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("TYP_STREDISKA"), 9), 0);

    for (QAction *a : {seznam.acPriruckaIspv, seznam.acIspvPortal})
        a->trigger();
    // One box per action: the manual is not in the templates folder and the portal's address is
    // not set, and the user is told so.
    ASSERT_EQ(boxy.size(), 2u);
    EXPECT_EQ(boxy[0].text, QStringLiteral("Soubor ISPV2017_prirucka_web.pdf nebyl nalezen ve složce šablon."));
    EXPECT_TRUE(boxy[1].text.contains(QStringLiteral("PortalIspv")));
}

// The birth date on the card takes the typed forms of every date box; a refusal names the box.
TEST_F(KartaFormTest, TypedBirthDatesAreKeptOrRefusedNamingTheBox)
{
    otevriHoraka();
    okno.show();
    zt::overPsaniDatumu(okno.dtNarozen, QStringLiteral("Narozen"));
}

// Storno on an unchanged card closes it; on a changed one it asks, and No keeps the card open.
TEST_F(KartaFormTest, StornoOnAChangedCardAsksFirst)
{
    const QString otazka = QStringLiteral("Změny na kartě nebudou uloženy. Opravdu zavřít?");
    // Opened directly and not through otevriHoraka, which fills in the sex and would make the card
    // count as changed.
    okno.otevri(stav, horak);
    okno.show();
    okno.acStorno->trigger();
    EXPECT_FALSE(okno.isVisible()) << "nothing changed: no question";
    EXPECT_TRUE(boxy.empty());

    // The same form is used again after closing, so opening must also reset what counts as
    // changed.
    okno.otevri(stav, horak);
    okno.show();
    nastav("Prijmeni", QStringLiteral("Horáček"));
    odpoved = QMessageBox::No;
    okno.acStorno->trigger();
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_EQ(boxy.back().text, otazka);
    EXPECT_TRUE(okno.isVisible()) << "No keeps the changed card";
    // The edit is still there after No, so the second Storno asks again, and this time Yes
    // discards it and closes the card.
    odpoved = QMessageBox::Yes;
    okno.acStorno->trigger();
    EXPECT_EQ(boxy.size(), 2u);
    EXPECT_FALSE(okno.isVisible());
}
