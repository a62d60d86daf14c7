/*
 * Drives the monthly-runs window TForm22 by setting and clicking its real widgets, then checks the
 * prints, message boxes and files that result. A test fills the month tables it needs and queues
 * one step per expected dialog in zt::Dialogs before opening the window, because the steps run
 * while that call is still in progress. Reports are caught as layouts by a preview handler, box
 * texts by zt::Boxes. One test calls the print functions directly, and the second fixture goes
 * through the main form to check the choices saved on disk. Both fixtures change process-wide
 * state and put it back afterwards.
 */
#include "payroll/prints/payroll_list_print.h"
#include "payroll/prints/payslip_print.h"
#include "payroll/prints/runs_form.h"

#include "framework/bankfiles/bank_files.h"
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "framework/testing/fixture.h"
#include "payroll/app/main_form.h"
#include "payroll/app/windows.h"
#include "payroll/bankorders/bank_control.h"
#include "payroll/bankorders/bank_orders_form.h"
#include "payroll/bankorders/levies_form.h"
#include "payroll/bankorders/parameters_form.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Closing step for queued dialogs whose content the test does not look at; Rejected ends them as a
// cancel would.
int zavri(QDialog &)
{
    return QDialog::Rejected;
}

// Sets up a test company for March 2026 and holds the StavMezd that is handed to the window. The
// wage month comes from mesic_mezd = 3 and not from the clock: the clock stands in April, yet the
// window opens on month 3, as the first test checks.
class Chody : public ::testing::Test {
protected:
    Chody() : mzdy(firma.mzdy())
    {
        io::Clock::setFixed(QDateTime(QDate(2026, 4, 7), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.rok = 2026;
        stav.firma.udaje.Adr1 = QStringLiteral("Firma s.r.o.");
        stav.kontext = firma.kontext(3);
        stav.mesic_mezd = 3;
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        // Index i first gets i + 1, so 1 to 18; indexes 12 and 13 are then overwritten with 30 and
        // 31. The order matters, since running the loop last would put 13 and 14 back.
        for (int i = 0; i < 18; ++i)
            stav.rid_mzdy.setModul(i, i + 1);
        stav.rid_mzdy.setModul(12, 30);
        stav.rid_mzdy.setModul(13, 31);
        stav.rid_mzdy.setProcZdrav(0, 4.5);
        stav.rid_mzdy.setProcZdrav(1, 9);
        stav.rid_mzdy.setVolitText(3, QStringLiteral("Středisko"));
        stav.legislativa.proc_soc2 = 24.8;
        stav.seznamy.Nacti_sloupce_slovy(mzdy);
        registrujZakladniMesicniChody();
        // Stores the layout itself, so a test can read the text after the report is gone. The
        // handler being replaced is kept for the destructor.
        puvodniNahled = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });
    }
    ~Chody() override
    {
        // The handler captured `this`, so it has to go before the members die, or a later report
        // would write into a destroyed vector. The window registration and the clock outlive the
        // fixture too; left as they are, they would leak this window and date into the next test.
        report::Report::setPreviewHandler(puvodniNahled);
        registrujOknoMezd(QStringLiteral("acZakladniMesicniChody"), {});
        io::Clock::reset();
    }
    // Creates the payroll list of month m and, by default, the gross wages beside it. With false
    // the month is only half prepared: the payroll list can still be printed from it, while a
    // payslip run is refused.
    void mesic(int m, bool hrubeTaky = true)
    {
        zaloz_vyplatni_listinu(mzdy, m, 1);
        if (hrubeTaky)
            zaloz_hrube_mzdy(mzdy, m);
    }
    // Appends one payroll row. An empty text becomes "položka" with the module number, v3 goes to
    // Volit_3, on which the payslip test filters, and Mod_sl packs module and column into one
    // number: module 2, column 3 gives 203, module 14, column 18 gives 1418.
    void radek(int m, int cislo, int modul, int sloupec, double hodnota, int v3 = 0, const QString &text = {})
    {
        RadekListiny r;
        r.Mesic = m;
        r.Cislo_pracovnika = cislo;
        r.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
        r.Jmeno = QStringLiteral("Jan");
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Co_je_to = text.isEmpty() ? QStringLiteral("položka %1").arg(modul) : text;
        r.Volit_3 = v3;
        r.Mod_sl = modul * 100 + sloupec;
        pripojRadek(mzdy, m, r);
    }
    // Opens the window and runs `krok` in it, shown and active.
    void vOkne(zt::Dialogs &okna, std::function<void(TForm22 &)> krok)
    {
        naplanuj(okna, std::move(krok));
        otevri();
    }
    // The window's step first, then the windows it opens, then otevri().
    void naplanuj(zt::Dialogs &okna, std::function<void(TForm22 &)> krok)
    {
        // The step is captured by value because it runs later, once the window opens. The window
        // is really shown, since isVisible() is false for the children of a hidden window and the
        // tree gets its final width from the layout.
        okna.then(QStringLiteral("TForm22"), [krok](QDialog &d) {
            d.show();
            d.activateWindow();
            // ASSERT_TRUE would not compile in a lambda that returns int, so a window that fails
            // to become active is recorded and the step still runs.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            krok(static_cast<TForm22 &>(d));
            d.hide();
            return int(QDialog::Rejected);
        });
    }
    void otevri() { oknoMezd(QStringLiteral("acZakladniMesicniChody"))(nullptr, stav); }
    // k is the 1-based place among the top-level items, so 8 selects index 7.
    static void polozka(TForm22 &o, int k) { o.TreeView1->setCurrentItem(o.TreeView1->topLevelItem(k - 1)); }

    // Members are built in declaration order and the constructor takes mzdy from firma, so firma
    // has to stay above it.
    pt::Firma26 firma;
    db::Database mzdy;
    StavMezd stav;
    std::vector<report::Document> tisky;
    report::Report::PreviewHandler puvodniNahled;
};

// The month has its payroll list but no gross wages, so Button8 names the missing table and ends
// before printing. Focus is put on Edit2 first; finding it on scMesicChodu afterwards shows that
// the refusal moved it.
TEST_F(Chody, MissingGrossWagesStopTheRunAndFocusTheMonth)
{
    mesic(3, false);
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, [&](TForm22 &o) {
        EXPECT_EQ(o.scMesicChodu->value(), 3);
        polozka(o, 8);
        o.Edit2->setFocus();
        o.Button8->click();
        EXPECT_EQ(o.focusWidget(), o.scMesicChodu);
        EXPECT_TRUE(o.prerusit);
    });
    EXPECT_EQ(boxy.texts(), QStringList{QStringLiteral("Chod nelze spustit, protože:\n\n"
                                                       "- nebyl nalezen soubor \"HRUBE03.DB\"")});
    EXPECT_TRUE(tisky.empty());
}

TEST_F(Chody, ListOfOutputsShowsEveryNameWhole)
{
    zt::Dialogs okna;
    vOkne(okna, [&](TForm22 &o) {
        o.resize(800, 500); // the smallest the window is likely to be
        // Lets the pending resize and layout events run; without this the viewport could still
        // report its width from before the resize.
        QApplication::processEvents();
        const int sirka = o.TreeView1->viewport()->width();
        for (int i = 0; i < o.TreeView1->topLevelItemCount(); ++i) {
            const QString t = o.TreeView1->topLevelItem(i)->text(0);
            EXPECT_GE(sirka, o.TreeView1->fontMetrics().horizontalAdvance(t)) << t.toStdString();
        }
    });
}

// The print for March also sums the year from January, so the absent February makes both clicks
// ask. Queued answers are used in order: No ends the first click without a print, Yes lets the
// second go on with January and March. January lacks gross wages, which this print does not mind.
TEST_F(Chody, PayrollListAsksForAMissingMonthAndPrintsTheOthers)
{
    mesic(1, false);
    mesic(3);
    radek(1, 1, 2, 3, 100);
    radek(3, 1, 2, 3, 300);
    radek(3, 1, 10, 30, 5);
    radek(3, 1, 11, 15, 7);
    radek(3, 1, 6, 5, 0.0005);
    radek(3, 2, 2, 3, 40); // no income: left out, yet in the total
    zt::Boxes boxy;
    zt::Dialogs okna;
    boxy.no();
    boxy.yes();
    vOkne(okna, [&](TForm22 &o) {
        polozka(o, 4);
        EXPECT_TRUE(o.pnFiltr->isVisible());
        o.RadioButton4->setChecked(false);
        o.RadioButton9->setChecked(true); // "k výplatě": nobody has it
        o.Button7->click();
        EXPECT_TRUE(tisky.empty()) << "No stops the start";
        o.RadioButton4->setChecked(true);
        o.Button7->click();
    });
    ASSERT_EQ(boxy.texts().size(), 2);
    EXPECT_TRUE(boxy.texts()[0].contains(QStringLiteral("Nebyl nalezen soubor \"LISTIN02.DB\".")));
    EXPECT_TRUE(boxy.texts()[0].contains(QStringLiteral("Pokračovat?")));
    ASSERT_EQ(tisky.size(), 1u);
    // texts(0) is a list, so contains() wants an entry equal to the whole string, unlike the
    // substring search in allText(). The sums follow from the rows above: 100 + 300 = 400 for
    // employee 1 over the year, 5 + 7 = 12 for modules 10 and 11, 300 + 40 = 340 for both
    // employees in March.
    const QStringList t = tisky[0].texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("VÝPLATNÍ  LISTINA  -  březen 2026")));
    EXPECT_TRUE(t.contains(QStringLiteral("3 :")));
    EXPECT_TRUE(t.contains(QStringLiteral("1 - 3 :")));
    EXPECT_TRUE(t.contains(QStringLiteral("400"))) << "months 1 + 3 of employee 1";
    EXPECT_TRUE(t.contains(QStringLiteral("12"))) << "modules 10 and 11 in one slot";
    EXPECT_TRUE(t.contains(QStringLiteral("340"))) << "the total of both employees' month";
    EXPECT_TRUE(t.contains(QStringLiteral(".."))) << "0.0005 prints as dots";
    EXPECT_TRUE(t.contains(QStringLiteral("<<<  konec tisku  >>>")));
}

// Button8 is pressed four times: refused because of the 0 in Edit51, run for "k výplatě", run for
// all employees, and run but interrupted. That makes two prints and four boxes, the refusal plus
// the three that the queued yeses answer.
TEST_F(Chody, PayslipsWithTheSelectionAndAStopThatPrintsNothing)
{
    mesic(3);
    radek(3, 1, 2, 3, 30000, 7, QStringLiteral("hrubá celkem"));
    radek(3, 1, 7, 9, 2130, 7);
    radek(3, 1, 14, 18, 27870, 7, QStringLiteral("k výplatě"));
    radek(3, 1, 61, 0, 10000.40, 7);
    radek(3, 1, 62, 0, 10001, 7);
    radek(3, 2, 2, 3, 500, 7); // no module 14
    radek(3, 3, 14, 18, 100, 8);
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, [&](TForm22 &o) {
        polozka(o, 8);
        o.Edit51->setText(QStringLiteral("0"));
        o.Button8->click();
        EXPECT_EQ(o.focusWidget(), o.Edit51);
        // Edit51 picks the optional criterion by its number from 1. Number 3 was labelled
        // "Středisko" in the fixture and the row holds 7 in Volit_3, hence "Středisko: 7" on the
        // slip. The filter fields count from 0, so volitelna[2] belongs to the same criterion.
        o.Edit51->setText(QStringLiteral("3"));
        o.Edit2->setText(QStringLiteral("1"));
        o.Edit3->setText(QStringLiteral("999999"));
        o.volitelna[2]->setText(QStringLiteral("7"));
        o.RadioButton5->setChecked(true);
        for (int i = 0; i < 3; ++i)
            boxy.yes();
        o.Button8->click();
        o.RadioButton8->setChecked(true);
        o.Button8->click();
        // "Přerušit" pressed while the rows are read.
        QTimer::singleShot(0, o.btPrerusit, &QPushButton::click);
        // The zero timer cannot fire until events are processed, which first happens inside this
        // run, so the press arrives in the middle of it and not before.
        o.Button8->click();
    });
    ASSERT_EQ(boxy.texts().size(), 4);
    EXPECT_EQ(boxy.texts()[0], QStringLiteral("Zadané volitelné hledisko pro tisk výplatních pásek musí být v intervalu 1 až 10."));
    ASSERT_EQ(tisky.size(), 2u) << "the stopped run printed nothing";
    const QString kVyplate = tisky[0].allText();
    EXPECT_TRUE(kVyplate.contains(QStringLiteral("   V3: 7")));
    EXPECT_TRUE(kVyplate.contains(QStringLiteral("1  -  Novák1  Jan")));
    EXPECT_FALSE(kVyplate.contains(QStringLiteral("Novák2"))) << "no module 14: no payslip under \"k výplatě\"";
    EXPECT_FALSE(kVyplate.contains(QStringLiteral("Novák3"))) << "V3 = 8 is filtered out";
    const QStringList t = tisky[0].texts(0);
    // Both computed figures sit just above a whole number, yet round differently. With either
    // base, 10000.40 or 10001, 24.8 % is a little over 2480 and is expected as 2481, while 9 % is
    // a little over 900 and is expected as 900.
    for (const char *s : {"čistá mzda", "27870", "2481", "900", "Středisko: 7", "3/2026", "1 - 3/2026"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(tisky[1].allText().contains(QStringLiteral("2  -  Novák2  Jan"))) << "one under \"všichni  pracovníci\"";
}

// Calls the print functions on hand-built data, with no window or database. A list without any
// rows must still give a complete page, with the totals block and the closing line.
TEST(TiskyMezd, PayslipFigureAndAFrameWithoutMonths)
{
    tisky::Paska p;
    p.cislo = 7;
    p.prijmeni = QStringLiteral("Dvořák");
    tisky::RadekPasky c;
    c.druh = tisky::RadekPasky::CistaMzda;
    c.text = QStringLiteral("čistá mzda");
    c.mesic = 29220;
    c.celkem = 29220;
    p.radky.push_back(c);
    const tisky::HlavickaTisku h{QStringLiteral("VÝPLATNÍ  PÁSKA  -  leden 2026"), {}, 1, 2026, {}};
    const auto r = tisky::tisk_pasek({p}, h);
    EXPECT_EQ(r->page().width, 270);
    EXPECT_EQ(r->page().columns, 2);
    EXPECT_EQ(r->title(), QStringLiteral("výplatní pásky"));
    EXPECT_TRUE(r->layout().texts(0).contains(QStringLiteral("29220")));

    const auto l = tisky::tisk_listiny({}, {QStringLiteral("VÝPLATNÍ  LISTINA  -  březen 2026"), {}, 3, 2026, {}});
    EXPECT_EQ(l->page().width, 360);
    EXPECT_EQ(l->page().length, 305);
    const QStringList t = l->layout().texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("CELKOVÝ")));
    // Counts the entries that are exactly "..". A zero sum printed as a digit, or a changed number
    // of totals, would break the 32.
    EXPECT_EQ(t.count(QStringLiteral("..")), 32) << "zero sums";
    EXPECT_TRUE(t.contains(QStringLiteral("<<<  konec tisku  >>>")));
}

// One opening of TForm22 goes through four outputs. Dialogs are queued in the order the buttons
// open them: Button13 brings TForm38, Button14 TForm41, Button17 TForm66. BitBtn1 brings a message
// box instead, so it has no step. Reordering the clicks means reordering the queue.
TEST_F(Chody, BankOrdersParametersLeviesAndPayslipRows)
{
    mesic(3);
    VetaRidiciBanka v;
    v.setText(pole_banky::wv_jmeno_souboru, QStringLiteral("DDMMsoubor.txt"));
    v.setTypBanky(21);
    // Has to be on disk before the window opens, because TForm41 shows what was saved: the file
    // name pattern in edWvJmeno and, for kind 21, the page "Zápis do knihy".
    ASSERT_TRUE(zapis_ridici_soubor_pro_banku(firma.mzdy(), v, firma.tree().companyDir() + QStringLiteral("/k.json")));
    zt::Boxes boxy;
    zt::Dialogs okna;
    QStringList vyber;
    naplanuj(okna, [&](TForm22 &o) {
        polozka(o, 10);
        EXPECT_FALSE(o.pnFiltr->isVisible());
        o.Button13->click();
        EXPECT_TRUE(o.Button13->isEnabled());
        o.Button14->click();
        polozka(o, 6);
        o.Button17->click();
        polozka(o, 12);
        o.BitBtn1->click(); // 2026: the levies template, with no preview window here
    });
    okna.then(QStringLiteral("TForm38"), [&](QDialog &d) {
        auto &p = static_cast<TForm38 &>(d);
        EXPECT_EQ(p.PageControl1->currentIndex(), 0) << "the parameters open on their first page";
        // The button stays disabled while the dialog it opened is up. The TForm22 step sees it
        // enabled again, as its click() returns only after this dialog has closed.
        EXPECT_FALSE(d.parentWidget()->findChild<QPushButton *>(QStringLiteral("Button13"))->isEnabled());
        return int(QDialog::Rejected);
    });
    okna.then(QStringLiteral("TForm41"), [&](QDialog &d) {
        auto &b = static_cast<TForm41 &>(d);
        vyber = b.vyber();
        EXPECT_EQ(b.lbMesic->text(), QStringLiteral("03"));
        EXPECT_EQ(b.PageControl1->tabText(b.PageControl1->currentIndex()), QStringLiteral("Zápis do knihy"));
        EXPECT_EQ(b.pole(QStringLiteral("edWvJmeno")), QStringLiteral("DDMMsoubor.txt"));
        // Leaves the kept window on page 2, the first page the loop at the end of the test
        // expects.
        b.PageControl1->setCurrentIndex(2);
        return int(QDialog::Rejected);
    });
    okna.then(QStringLiteral("TForm66"), [&](QDialog &d) {
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("lbNadpis"))->text(),
                  QStringLiteral("PROHLÍŽÍME  VÝPLATNÍ  LISTINU  - březen 2026"));
        return int(QDialog::Rejected);
    });
    otevri();
    EXPECT_TRUE(okna.done());
    const QString pad = QStringLiteral("sociální pojištění");
    ASSERT_EQ(vyber.size(), 7);
    // A selection line is the name padded to 40 characters and then "ne ". leftJustified() does
    // not cut, so a longer name pushes "ne " to the right and keeps its own end.
    EXPECT_EQ(vyber[0], pad.leftJustified(40) + QStringLiteral("ne "));
    EXPECT_EQ(vyber[4], QStringLiteral("2. pilíř penzijní reformy").leftJustified(40) + QStringLiteral("ne "));
    EXPECT_EQ(vyber[5], (QStringLiteral("srážky: sl. 30: ") + stav.seznamy.sloupec_slovy(30)).leftJustified(40) + QStringLiteral("ne "));
    EXPECT_EQ(boxy.texts(), QStringList{report::Report::noPreviewText()});
    // The date is an argument, so the fixed clock plays no part: for 5 March, DD becomes 05 and MM
    // becomes 03.
    EXPECT_EQ(framework::jmeno_souboru_pro_WaldWiertler(QStringLiteral("DDMMsoubor.txt"), QDate(2025, 3, 5)),
              QStringLiteral("0503soubor.txt"));

    // A kind outside 1-9 and 21 leaves the page the kept window showed last.
    int ocekavana = 2;
    // Kind 0 finds page 2, left by the opening above, and moves the window to page 4; kind 15 must
    // then find page 4. Two different pages show that the position is really kept and is not a
    // fixed default.
    for (int typ : {0, 15}) {
        auto veta = cti_ridici_soubor_pro_banku(firma.mzdy()).value();
        veta.setTypBanky(typ);
        ASSERT_TRUE(zapis_ridici_soubor_pro_banku(firma.mzdy(), veta, firma.tree().companyDir() + QStringLiteral("/k.json")));
        naplanuj(okna, [&](TForm22 &o) { o.Button14->click(); });
        okna.then(QStringLiteral("TForm41"), [&](QDialog &d) {
            auto &b = static_cast<TForm41 &>(d);
            EXPECT_EQ(b.PageControl1->currentIndex(), ocekavana) << typ;
            b.PageControl1->setCurrentIndex(4);
            return int(QDialog::Rejected);
        });
        otevri();
        // Changed only after otevri() has returned, because the queued step reads ocekavana by
        // reference while the window is open.
        ocekavana = 4;
    }
}

// Ten bytes of "x" replace the bank control file, and opening must end in a single box. No step is
// queued for TForm22, since it is expected not to appear.
TEST_F(Chody, ADamagedBankFileIsToldAndTheWindowStaysShut)
{
    QFile f(souborRidiciBanky(firma.mzdy()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(10, 'x'));
    f.close();
    zt::Boxes boxy;
    zt::Dialogs okna;
    otevri();
    ASSERT_EQ(boxy.texts().size(), 1);
    EXPECT_TRUE(okna.done());
}

// For 2024 the levies open the dialog TForm44, not the template used for 2025 and 2026, and only
// once the month has its tables. The first opening has none, so BitBtn1 and Button17 end in boxes,
// which leaves the queued Form114 to SpeedButton1. The second opening has them and reaches
// TForm44.
TEST_F(Chody, LeviesBefore2025AndMissingPayslipTables)
{
    stav.firma.rok = 2024;
    zt::Boxes boxy;
    zt::Dialogs okna;
    naplanuj(okna, [&](TForm22 &o) {
        o.findChild<QPushButton *>(QStringLiteral("SpeedButton1"))->click();
        EXPECT_EQ(o.focusWidget(), o.Edit2);
        polozka(o, 12);
        o.BitBtn1->click();
        polozka(o, 6);
        // Starting from Edit2 makes sure that the move to scMesicChodu comes from Button17 and not
        // from the earlier refusal.
        o.Edit2->setFocus();
        o.Button17->click();
        EXPECT_EQ(o.focusWidget(), o.scMesicChodu);
    });
    okna.then(QStringLiteral("Form114"), zavri);
    otevri();
    ASSERT_EQ(boxy.texts().size(), 2);
    EXPECT_EQ(boxy.texts()[0], QStringLiteral("Čisté mzdy za březen nenalezeny."));
    EXPECT_TRUE(boxy.texts()[1].startsWith(QStringLiteral("Soubor \"LISTIN03.DB\" v adresáři \""))) << boxy.texts()[1].toStdString();

    mesic(3);
    naplanuj(okna, [&](TForm22 &o) {
        polozka(o, 12);
        o.BitBtn1->click();
    });
    okna.then(QStringLiteral("TForm44"), zavri);
    otevri();
    EXPECT_TRUE(okna.done());
}

// The saved choices through the main form: defaults without a file, the golden record after the
// choices, and the gross-wage entry's bytes 0-4 kept.
class RidPomHlavnihoOkna : public ::testing::Test {
protected:
    pt::Firma26 firma;
    QTemporaryDir stav;
    void SetUp() override
    {
        qputenv("XDG_STATE_HOME", stav.path().toUtf8());
        // spust() gives TForm1 nothing but a program path, so the company and its settings have to
        // reach it through the disk: the ini entry names the company, and the control record is
        // loaded, changed and saved back.
        framework::zapis_ini_text(firma.tree().zorvatIni(), QStringLiteral("Firma"), QStringLiteral("mz"),
                                  QStringLiteral("FIRMA26"));
        registrujZakladniMesicniChody();
        VetaRidiciMzdy v;
        ASSERT_TRUE(v.nacti(souborRidiciMzdy(firma.mzdy())));
        v.setProcSoc(0, 7.1);
        ASSERT_TRUE(v.uloz(souborRidiciMzdy(firma.mzdy())));
    }
    void TearDown() override
    {
        // The registration, the active company and the environment variable belong to the process,
        // not to the fixture, and the temporary directory the variable points to is about to be
        // deleted.
        registrujOknoMezd(QStringLiteral("acZakladniMesicniChody"), {});
        framework::nastavAktivniFirmu(QString());
        qunsetenv("XDG_STATE_HOME");
    }
    // Reads the record afresh on each call. A file that cannot be opened gives an empty array,
    // which then shows up as a mismatch with the expected bytes.
    QByteArray soubor() const
    {
        QFile f(souborRidPom(firma.mzdy()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Builds a new main form for each call, so nothing held in the form itself carries over to the
    // next. trigger() returns after the window has closed, and although the step answers Rejected,
    // the choices are on disk by the time spust() returns.
    void spust(std::function<void(TForm22 &)> krok)
    {
        zt::Dialogs okna;
        okna.then(QStringLiteral("TForm22"), [krok](QDialog &d) {
            krok(static_cast<TForm22 &>(d));
            return int(QDialog::Rejected);
        });
        TForm1 f(firma.tree().programRoot() + QStringLiteral("/Wagix8"));
        f.akce(QStringLiteral("acZakladniMesicniChody"))->trigger();
        EXPECT_TRUE(okna.done());
    }
};

TEST_F(RidPomHlavnihoOkna, DefaultsGoldenBytesAndTheGrossWageShareKept)
{
    zt::Boxes boxy;
    spust([](TForm22 &o) {
        EXPECT_TRUE(o.RadioButton11->isChecked());
        EXPECT_TRUE(o.RadioButton3->isChecked());
        EXPECT_TRUE(o.RadioButton6->isChecked());
        o.RadioButton12->setChecked(true);
        o.RadioButton4->setChecked(true);
        o.RadioButton7->setChecked(true);
        // Typed input stops at five characters, so the last 0 of 100000 is dropped.
        QTest::keyClicks(o.Edit31, QStringLiteral("100000"));
        EXPECT_EQ(o.Edit31->text(), QStringLiteral("10000"));
        o.Edit31->setText(QStringLiteral("12000"));
        o.CheckBox9->setChecked(true);
        o.Edit32->setText(QStringLiteral("3"));
        o.Edit51->setText(QStringLiteral("1"));
        o.Edit52->setText(QStringLiteral("2"));
        o.Edit53->clear();
    });
    // Compares the whole record, so a field that changes its width or place fails here even if the
    // program's own reading and writing still agree with each other.
    EXPECT_EQ(soubor().toHex(' '), QByteArray("00 00 00 00 01 02 04 03 05 31 32 30 30 30 01 01 33 00 01 31 00 01 32 00 00 00 00"));

    // Plays the part of the gross-wage entry by changing three of its five leading bytes. The next
    // run must load the window's choices from the rest and write these five back as they are, the
    // zeros at 1 and 3 included.
    QByteArray b = soubor();
    b[0] = 1;
    b[2] = 1;
    b[4] = 3;
    QFile f(souborRidPom(firma.mzdy()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    spust([](TForm22 &o) {
        EXPECT_TRUE(o.RadioButton12->isChecked());
        EXPECT_EQ(o.Edit31->text(), QStringLiteral("12000"));
    });
    EXPECT_EQ(soubor().left(5).toHex(' '), QByteArray("01 00 01 00 03"));
    EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
