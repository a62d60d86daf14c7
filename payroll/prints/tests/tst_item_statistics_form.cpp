/*
 * Drives a payroll statistics window through its edits and buttons and checks the results:
 * captured page layouts, message box texts and the tables left in the month database. The fixture
 * replaces the report preview handler, so a previewed report lands in tisky in the order of the
 * previews instead of on screen. A test first creates its month tables, then appends rows, then
 * runs a step inside the opened window, and reads tisky mostly after that step has returned. The
 * window outlives a single opening, so edits and settings carry over between steps of one test.
 * One test leaves the window out and calls the print functions directly with empty data.
 */
#include "payroll/prints/item_statistics_form.h"
#include "payroll/prints/item_statistics_print.h"

#include "framework/forms/tag.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "framework/testing/fixture.h"
#include "payroll/app/windows.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/grosswages/benefits_2008.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Adds up the line items over all pages. The caller compares two prints by difference, so the
// number of lines in the common frame need not be known.
int cary(const report::Document &d)
{
    int n = 0;
    for (const report::Page &p : d.pages)
        for (const report::PageItem &i : p.items)
            n += i.kind == report::ItemKind::Line;
    return n;
}

// Each test gets a fresh object of this class, so tisky starts empty and stav starts from the
// constructor's values. The process-wide settings made here (clock, preview handler, window
// registration) have to be undone in the destructor.
class Statistika : public ::testing::Test {
protected:
    // mzdy is opened from firma, which works because firma is declared before it; swapping the two
    // members would read firma before it is constructed.
    Statistika() : mzdy(firma.mzdy())
    {
        // The pinned day lies in 2025, the same year as stav.firma.rok below, so results do not
        // depend on the day the tests run.
        io::Clock::setFixed(QDateTime(QDate(2025, 6, 7), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        // The year and the address are overwritten in memory after the company is loaded, so this
        // has to follow firmaVeSlozce. The expected titles such as "1 - 12 / 2025" rest on this
        // year.
        stav.firma.rok = 2025;
        stav.firma.udaje.Adr1 = QStringLiteral("Firma s.r.o.");
        stav.kontext = firma.kontext(3);
        // EXPECT is used because gtest's ASSERT macros return from the function and cannot be used
        // in a constructor. A failed load is reported, but the test body still runs.
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        // The values rise by one: index 0 holds 1 and index 17 holds 18. Expected results depend
        // on them, for example the overtime column being limited to 1 to 2, so a change here
        // alters tests further down.
        for (int i = 0; i < 18; ++i)
            stav.rid_mzdy.setModul(i, i + 1); // module 1: 1-2, module 3: 4-5, module 10: 13-14
        // The 9 is the percentage behind the 1800 expected in the health insurance test, 9 % of 20
        // 000.
        stav.rid_mzdy.setProcZdrav(1, 9);
        // This text comes back in Label13 of the window, where the first test looks for it.
        stav.rid_mzdy.setVolitText(3, QStringLiteral("Středisko"));
        stav.seznamy.Nacti_sloupce_slovy(mzdy);
        // Must come before the first vOkne, which looks the window up under the registered name.
        registrujPolozkovouStatistiku();
        // The handler takes the laid out document, not the report, so the pages can still be read
        // after the report is gone. It captures this, so it must not stay installed longer than
        // the fixture lives.
        puvodniNahled = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });
    }
    // Runs before the members are destroyed, so firma, mzdy and stav still exist while the windows
    // are deleted.
    ~Statistika() override
    {
        report::Report::setPreviewHandler(puvodniNahled);
        // An empty function replaces the registered one, so later code in the process does not
        // open this window by accident.
        registrujOknoMezd(QStringLiteral("acPolozkovaStatistika"), {});
        // The window kept for the run would carry its edits into the next test; the windows it
        // opened go with it.
        QList<QPointer<QWidget>> okna;
        // The windows are gathered first and deleted afterwards. Deleting one can delete others
        // that it owns; a QPointer to such a window turns null, and deleting null does nothing,
        // whereas a plain pointer would be deleted twice.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm31 *>(w))
                okna << w;
        qDeleteAll(okna);
        io::Clock::reset();
    }
    // Creates both tables of month m and must run before radek or davka for that month. Leaving a
    // month out is also a test case: the health insurance test skips April and expects the
    // question about LISTIN04.DB.
    void mesic(int m)
    {
        zaloz_vyplatni_listinu(mzdy, m, 1);
        zaloz_hrube_mzdy(mzdy, m);
    }
    // Appends one row to the payroll list of month m. The surname is built from the number, so
    // worker 3 is "Novák3" and can be searched for in a print. Fields not set here keep the
    // defaults of RadekListiny.
    void radek(int m, int cislo, int modul, int sloupec, double hodnota, const QString &poznamka = {}, int v3 = 0)
    {
        RadekListiny r;
        r.Mesic = m;
        r.Cislo_pracovnika = cislo;
        r.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
        r.Jmeno = QStringLiteral("Jan");
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        r.Volit_3 = v3;
        // Module and column are joined into one number, for example module 2 and column 3 give
        // 203. This stays unambiguous only while the column is below 100, and it must agree with
        // Modul and Sloupec above.
        r.Mod_sl = modul * 100 + sloupec;
        pripojRadek(mzdy, m, r);
    }
    // Appends to the gross wage table rather than the payroll list. Module and column are fixed at
    // 4; the cases differ in the encoded text and the amount.
    void davka(int m, int cislo, const QString &text, double kc)
    {
        RadekHrubych h;
        h.Mesic = m;
        h.Cislo_pracovnika = cislo;
        h.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
        h.Jmeno = QStringLiteral("Jan");
        h.Modul = 4;
        h.Sloupec = 4;
        h.Text = text;
        h.Kc_cel = kc;
        pripojRadek(mzdy, m, h);
    }
    // Queues krok for the next dialog named TForm31, then opens the window, which runs the step
    // before the call returns. The tests can therefore capture locals by reference and read the
    // results straight afterwards. An ASSERT inside krok leaves only the step, not the test.
    void vOkne(zt::Dialogs &okna, std::function<void(TForm31 &)> krok)
    {
        okna.then(QStringLiteral("TForm31"), [krok](QDialog &d) {
            // The window has to be really active, otherwise the checks of the focus widget in the
            // steps would not hold.
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            // The cast is unchecked and relies on the step having been queued under the name
            // TForm31.
            krok(static_cast<TForm31 &>(d));
            // The window is hidden, not destroyed, because the next opening is expected to show
            // the same object.
            d.hide();
            return int(QDialog::Rejected);
        });
        oknoMezd(QStringLiteral("acPolozkovaStatistika"))(nullptr, stav);
    }
    // Selects the tree node that carries page number k, which brings up that page. Top-level nodes
    // are skipped because they only group the pages, and a node without the value would read as 0.
    // If no node matches, the selection silently stays as it was.
    static void stranka(TForm31 &o, int k)
    {
        for (QTreeWidgetItem *it : o.TreeView1->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
            if (it->data(0, Qt::UserRole).toInt() == k && it->parent())
                o.TreeView1->setCurrentItem(it);
    }
    // Number of a worker who has a card in the fixture company, so prints can show card data.
    // front() needs at least one card there.
    int cisloSKartou() const { return pt::kartyFirmy26().front().Cislo; }

    // Has to stay ahead of mzdy: members are built in this order and destroyed in reverse, so the
    // database goes before the company it was opened from.
    pt::Firma26 firma;
    db::Database mzdy;
    StavMezd stav;
    std::vector<report::Document> tisky;
    report::Report::PreviewHandler puvodniNahled;
};

} // namespace

// Opens the window twice and checks that the second opening yields the same object with the edits
// left by the first.
TEST_F(Statistika, WindowKeptForTheRunWithItsTreeAndPagesOfLaterWork)
{
    mesic(3);
    zt::Boxes boxy;
    zt::Dialogs okna;
    TForm31 *prvni = nullptr;
    vOkne(okna, [&](TForm31 &o) {
        prvni = &o;
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Položková statistika"));
        EXPECT_EQ(framework::helpFile(&o), QStringLiteral("mz_polozkova_statistika"));
        EXPECT_EQ(o.focusWidget(), o.Edit1);
        EXPECT_EQ(o.TreeView1->topLevelItemCount(), 2);
        EXPECT_EQ(o.TreeView1->topLevelItem(0)->childCount() + o.TreeView1->topLevelItem(1)->childCount(), 12);
        EXPECT_EQ(o.PageControl2->currentIndex(), 0);
        EXPECT_EQ(o.findChild<QLabel *>(QStringLiteral("Label13"))->text(), QStringLiteral("Středisko"));
        stranka(o, 9);
        EXPECT_EQ(o.PageControl2->currentIndex(), 9);
        const QList<QLabel *> texty = o.PageControl2->widget(9)->findChildren<QLabel *>();
        ASSERT_EQ(texty.size(), 1);
        EXPECT_EQ(texty[0]->text(), QStringLiteral("Nová přepracovaná sestava byla umístěna  do volby Pracovníci > Výstupy"));
        // The handlers are queued before the clicks, since each click opens its dialog at once.
        // Both reject immediately, and done() then confirms that both dialogs did appear.
        for (const char *b : {"TForm47", "TForm48"})
            okna.then(QString::fromLatin1(b), [](QDialog &) { return int(QDialog::Rejected); });
        for (const char *b : {"Button1", "Button2"})
            o.findChild<QPushButton *>(QString::fromLatin1(b))->click();
        EXPECT_TRUE(okna.done()) << "pages 1 and 2 open their windows";
        // One edit that must survive and two that must be cleared are filled first, so the effect
        // of acVse is visible on both kinds.
        o.Edit3->setText(QStringLiteral("5"));
        o.Edit1->setText(QStringLiteral("2"));
        o.volitelna[0]->setText(QStringLiteral("1"));
        o.acVse->trigger();
        EXPECT_TRUE(o.Edit3->text().isEmpty());
        EXPECT_TRUE(o.volitelna[0]->text().isEmpty());
        EXPECT_EQ(o.Edit1->text(), QStringLiteral("2")) << "the months stay";
    });
    EXPECT_TRUE(boxy.texts().isEmpty());
    // Nothing is set in this second opening, so the "2" can only come from the first one.
    vOkne(okna, [&](TForm31 &o) {
        EXPECT_EQ(&o, prvni);
        EXPECT_EQ(o.Edit1->text(), QStringLiteral("2"));
        EXPECT_EQ(o.predani48.polozky.first(), QStringLiteral("51:   -dny odpracované       NE"));
    });
}

// Three clicks on the same button give two prints: empty edits, then a valid selection, then a
// text that is not a number and ends in a message.
TEST_F(Statistika, SelectionTitlesAndAPastedTextThatRunsNothing)
{
    mesic(5);
    radek(5, 1, 2, 3, 20000, {}, 7);
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, [&](TForm31 &o) {
        stranka(o, 4);
        o.Button4->click(); // all edits empty
        // Empty edits widen the selection to the full range: months 1 to 12 and worker numbers up
        // to 999999.
        EXPECT_EQ(o.vyber.mesic_od, 1);
        EXPECT_EQ(o.vyber.mesic_do, 12);
        EXPECT_EQ(o.vyber.meze.cislo_do, 999999);
        o.Edit1->setText(QStringLiteral("5"));
        o.Edit2->setText(QStringLiteral("5"));
        o.Edit3->setText(QStringLiteral("1"));
        o.Edit4->setText(QStringLiteral("999999"));
        // volitelna counts from 0, so index 2 is the third criterion, printed as "V3: 7", and
        // index 1 is the one the message calls number 2. The row above carries 7 in Volit_3 and so
        // matches.
        o.volitelna[2]->setText(QStringLiteral("7"));
        o.Button4->click();
        o.volitelna[1]->setText(QStringLiteral("1 or 1=1"));
        o.Button4->click();
    });
    ASSERT_EQ(tisky.size(), 2u) << "the pasted text ran nothing";
    // contains() on a string list compares whole items, so the spacing inside these texts matters.
    // A period of one month prints without its start, as "- 5 / 2025", and the full worker range 1
    // to 999999 is not listed among the restrictions.
    EXPECT_TRUE(tisky[0].texts(0).contains(QStringLiteral("BEZ  OMEZENÍ")));
    EXPECT_TRUE(tisky[0].texts(0).contains(QStringLiteral("ČISTÁ  MZDA  1 - 12 / 2025")));
    EXPECT_TRUE(tisky[1].texts(0).contains(QStringLiteral("ČISTÁ  MZDA   - 5 / 2025")));
    EXPECT_TRUE(tisky[1].texts(0).contains(QStringLiteral("OMEZENÍ:    V3: 7")));
    ASSERT_EQ(boxy.texts().size(), 1);
    EXPECT_EQ(boxy.texts()[0], QStringLiteral("Do pole \"Volitelná hlediska 2\" zadejte celé nezáporné číslo."));
}

// Prints the same four rows twice, with the organisation's payment of benefits switched off and
// then on, and compares the two layouts.
TEST_F(Statistika, SicknessBenefitsPaidOrNotByTheOrganisation)
{
    mesic(3);
    mesic(4);
    const QString n = QStringLiteral("N0012") + QStringLiteral("01031503") + QStringLiteral("  1234,56")
                      + QStringLiteral("003005000300000450");
    davka(3, 1, n, 3150);
    // The same text as the row before but with an amount of 0. It tells the two modes apart:
    // "nemoc" appears twice when benefits are not paid and once when they are.
    davka(3, 2, n, 0);
    davka(4, 1, text_materske_2008(QStringLiteral("5"), 10), 5000);
    davka(4, 2, QStringLiteral("P00010a5"), 10);
    zt::Boxes boxy;
    zt::Dialogs okna;
    // Each call opens the kept window again. The flag is changed in stav between the calls, so the
    // second print has to pick up the new value.
    const auto tiskni = [&] {
        vOkne(okna, [&](TForm31 &o) {
            stranka(o, 3);
            o.Button3->click();
        });
    };
    stav.rid_mzdy.zaznam().setBoolean(veta_ridici_mzdy::proplacime_soc_davky, false);
    tiskni();
    stav.rid_mzdy.zaznam().setBoolean(veta_ridici_mzdy::proplacime_soc_davky, true);
    tiskni();
    ASSERT_EQ(tisky.size(), 2u);
    const QStringList ne = tisky[0].texts(0), ano = tisky[1].texts(0);
    EXPECT_EQ(ne.count(QStringLiteral("nemoc")), 2) << "the row of 0 prints";
    EXPECT_TRUE(ne.contains(QStringLiteral("větu nelze jednoznačně dekódovat")));
    EXPECT_TRUE(ne.contains(QStringLiteral("2250")));
    EXPECT_FALSE(tisky[0].allText().contains(QStringLiteral("Součet  za")));
    EXPECT_EQ(ano.count(QStringLiteral("nemoc")), 1);
    EXPECT_TRUE(ano.contains(QStringLiteral("Součet  za  březen 2025 :  nemoc: 3150.00 Kč,  OČR: 0.00 Kč,  peněžitá  pomoc: 0.00 Kč")));
    EXPECT_TRUE(ano.contains(QStringLiteral("Součet  za  duben 2025 :  nemoc: 0.00 Kč,  OČR: 0.00 Kč,  peněžitá  pomoc: 5000.00 Kč")));
    // Only the difference is compared: the print without monthly totals has one more line for
    // March and one more for April.
    EXPECT_EQ(cary(tisky[0]) - cary(tisky[1]), 2) << "a separating line after each of the two groups";
    EXPECT_TRUE(ne.contains(QStringLiteral("Pro nemocenské dávky zahájené v roce 2007 platí:")));
    EXPECT_TRUE(ne.contains(QStringLiteral("<<<  konec tisku  >>>")));
}

// Checks the net wage list without and with a chosen deduction column, then the confirmations, all
// from one opening of the window.
TEST_F(Statistika, NetWageListAndConfirmations)
{
    mesic(3);
    const int k = cisloSKartou();
    // Worker k shows 20000.00 without a column, as the -500 has no effect. With column 13 chosen,
    // the 300 is printed as -300.00 and the net wage becomes 20000 - 300 = 19700. Worker 777 has
    // 10000 - 500 = 9500.
    radek(3, k, 2, 3, 20000);
    radek(3, k, 9, 12, -500);
    radek(3, k, 10, 13, 300); // a refund in the deductions
    radek(3, 777, 2, 3, 10000);
    radek(3, 777, 9, 12, 500);
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, [&](TForm31 &o) {
        stranka(o, 4);
        o.Button4->click();
        // The first print ran with this edit empty and shows "nezadáno"; the second names the
        // column as "( sl. 13 )".
        o.Edit30->setText(QStringLiteral("13"));
        o.Button4->click();
        o.Button5->click();
    });
    ASSERT_EQ(tisky.size(), 3u);
    const QStringList bez = tisky[0].texts(0), s = tisky[1].texts(0);
    EXPECT_TRUE(bez.contains(QStringLiteral("nezadáno")));
    EXPECT_TRUE(bez.contains(QStringLiteral("20000.00"))) << "a module 9 row of -500 leaves the net wage";
    EXPECT_TRUE(bez.contains(QStringLiteral("9500.00"))) << "+500 lowers it";
    EXPECT_TRUE(bez.contains(QStringLiteral("1.1.2020")));
    EXPECT_TRUE(s.contains(QStringLiteral("( sl. 13 )")));
    EXPECT_TRUE(s.contains(QStringLiteral("-300.00")));
    EXPECT_TRUE(s.contains(QStringLiteral("19700.00")));
    EXPECT_TRUE(s.contains(QStringLiteral("C E L K O V Ý   S O U Č E T")));
    EXPECT_EQ(bez.count(QStringLiteral("1.1.2020")), 1) << "the worker without a card has empty dates";

    const report::Document &p = tisky[2];
    // ASSERT stops the test here, because the checks below read the second page. That page belongs
    // to worker 777, who has no card and is printed as unknown.
    ASSERT_EQ(p.pageCount(), 2) << "a page per worker";
    EXPECT_TRUE(p.texts(1).contains(QStringLiteral("Neznámý pracovník")));
    EXPECT_TRUE(p.texts(1).contains(QStringLiteral("pracovník číslo: 777")));
    EXPECT_TRUE(p.texts(0).contains(QStringLiteral("POTVRZENÍ  O  ČISTÉ  MZDĚ")));
    EXPECT_TRUE(p.texts(0).contains(QStringLiteral("za období  leden - prosinec 2025")));
    EXPECT_TRUE(p.texts(0).contains(QStringLiteral("razítko, podpis")));
}

// Runs the breakdown four times over March to May with April missing: refused, complete, limited
// to insurer 11, and interrupted.
TEST_F(Statistika, HealthInsuranceBreakdown)
{
    mesic(3);
    mesic(5);
    radek(3, 1, 2, 3, 25000);
    radek(3, 1, 8, 8, 900);
    // In these rows module 62 carries the base and the note of module 87 the insurer. Worker 1
    // yields "11 - VZP", worker 2's note yields insurer -1, and worker 3 has neither row and must
    // not appear in the print.
    radek(3, 1, 62, 0, 20000);
    radek(3, 1, 87, 0, 0, QStringLiteral("11   VZP"));
    radek(3, 2, 2, 3, 10000);
    radek(3, 2, 62, 0, 10000);
    radek(3, 2, 87, 0, 0, QStringLiteral("07 VZ"));
    radek(3, 3, 2, 3, 30000); // no base, no insurance
    radek(5, 1, 62, 0, 20000);
    radek(5, 1, 87, 0, 0, QStringLiteral("11   VZP"));
    zt::Boxes boxy;
    zt::Dialogs okna;
    // Counts the work tables by their prefix, so a run that fails to clean up after itself shows
    // as a number above 0.
    const auto tabulky = [&] {
        int n = 0;
        for (const QString &t : mzdy.tables())
            n += t.startsWith(QStringLiteral("ZP"), Qt::CaseInsensitive);
        return n;
    };
    vOkne(okna, [&](TForm31 &o) {
        stranka(o, 6);
        o.Edit1->setText(QStringLiteral("3"));
        o.Edit2->setText(QStringLiteral("5"));
        // Each click asks once about the missing month, so one answer is queued before each click.
        // Four clicks give the four box texts checked below.
        boxy.no();
        o.Button7->click();
        EXPECT_TRUE(tisky.empty()) << "No to the missing month";
        boxy.yes();
        o.Button7->click();
        boxy.yes();
        o.RadioButton14->setChecked(true);
        o.Edit31->setText(QStringLiteral("11"));
        o.Button7->click();
        boxy.yes();
        // The click on btPrerusit is queued before the run starts and is delivered once events are
        // processed during it. Queued after the next line, it would come too late.
        QTimer::singleShot(0, o.btPrerusit, &QPushButton::click);
        o.Button7->click();
    });
    ASSERT_EQ(boxy.texts().size(), 4);
    EXPECT_TRUE(boxy.texts()[0].contains(QStringLiteral("Nebyl nalezen soubor \"LISTIN04.DB\".")));
    EXPECT_TRUE(boxy.texts()[0].endsWith(QStringLiteral("Pokračovat?\n")));
    ASSERT_EQ(tisky.size(), 2u) << "the stopped run printed nothing";
    EXPECT_EQ(tabulky(), 0) << "no work table left";
    const QStringList vse = tisky[0].texts(0);
    EXPECT_TRUE(vse.contains(QStringLiteral("ROZPIS  ZDRAVOTNÍHO  POJIŠTĚNÍ  -  březen  až  květen 2025")));
    EXPECT_TRUE(vse.contains(QStringLiteral("11 - VZP")));
    EXPECT_TRUE(vse.contains(QStringLiteral("1800"))) << "9 % of 20 000 for the organisation";
    EXPECT_TRUE(vse.contains(QStringLiteral("-1")));
    EXPECT_TRUE(vse.contains(QStringLiteral("Součet za ústav 11 :")));
    EXPECT_FALSE(tisky[0].allText().contains(QStringLiteral("Novák3")));
    const QStringList jen11 = tisky[1].texts(0);
    EXPECT_TRUE(jen11.contains(QStringLiteral("BEZ  OMEZENÍ   jen ústav 11")));
    // The worker has rows in March and May, yet the limited print closes with a single total for
    // him. Totals per insurer disappear, as there is only one insurer.
    EXPECT_EQ(jen11.count(QStringLiteral("Součet za pracovníka :")), 1);
    EXPECT_FALSE(tisky[1].allText().contains(QStringLiteral("Součet za ústav")));
    EXPECT_FALSE(tisky[1].allText().contains(QStringLiteral("Novák2"))) << "insurer -1 is dropped too";
    EXPECT_TRUE(jen11.contains(QStringLiteral("CELKOVÝ  SOUČET:")));
}

// Both buttons refuse a parameter out of range and show a message instead of a result.
TEST_F(Statistika, OvertimeAndNightWorkParameters)
{
    mesic(3);
    stav.rid_mzdy.zaznam().setI16(veta_ridici_mzdy::prescasy, 4); // a column of module 3
    stav.rid_mzdy.zaznam().setI16(veta_ridici_mzdy::nocni_prace, 2);
    // The value at nocni_prace itself, 2, causes no message; this 5 is one above the upper limit
    // of 4, so the message is about the hours.
    stav.rid_mzdy.zaznam().setI16(veta_ridici_mzdy::nocni_prace + 2, 5);
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, [&](TForm31 &o) {
        o.Button10->click();
        o.Button11->click();
    });
    EXPECT_EQ(boxy.texts(), (QStringList{QStringLiteral("Sloupec pro přesčasy v doplňujících parametrech musí být v intervalu 1 až 2."),
                                         QStringLiteral("Parametr pro hodiny v doplňujících parametrech u noční práce\n"
                                                        "musí být v intervalu 1 až 4.")}));
}

// A plain TEST without the fixture: there is no window and no preview handler, and the layouts are
// taken directly from the returned reports.
TEST(TiskyStatistiky, EmptyDataStillPrintsTheFrameOnTheirPaper)
{
    const tisky::HlavickaTisku h{QStringLiteral("X"), QStringLiteral("BEZ  OMEZENÍ"), 1, 2025, {}};
    const auto d = tisky::tisk_davek({}, h, true);
    const auto c = tisky::tisk_ciste_mzdy({}, {}, -1, h);
    const auto z = tisky::tisk_zdravotni({}, tisky::Nastav_souctove_hodnoty_na_Form62(tisky::PoradiZdravotni::UstavMesic,
                                                                                        tisky::Trideni::Cislem), h);
    // Without workers, only the page width is checked for the confirmations; they are left out of
    // the loop below that looks for the end mark and the restrictions.
    const auto p = tisky::tisk_potvrzeni({}, {}, QString(), h);
    EXPECT_EQ(d->page().width, 390);
    EXPECT_EQ(c->page().width, 265);
    EXPECT_EQ(z->page().width, 325);
    EXPECT_EQ(p->page().width, 210);
    for (report::Report *r : {d.get(), c.get(), z.get()}) {
        const QStringList t = r->layout().texts(0);
        EXPECT_TRUE(t.contains(QStringLiteral("<<<  konec tisku  >>>"))) << r->formName().toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("BEZ  OMEZENÍ")));
    }
    // The two prints spell this text with a different first letter, and the comparison is case
    // sensitive.
    EXPECT_TRUE(d->layout().texts(0).contains(QStringLiteral("Konec stránky: 1")));
    EXPECT_TRUE(c->layout().texts(0).contains(QStringLiteral("konec stránky: 1")));
    EXPECT_TRUE(z->layout().texts(0).contains(QStringLiteral("0")));
}

// No payroll rows are added here: the printed lines come from the workers' cards.
TEST_F(Statistika, HeadCountsRefuseTheDimensionEditWithFocusAndPreviewTheCards)
{
    mesic(3);
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, [&](TForm31 &o) {
        stranka(o, 8);
        for (const char *text : {"", "11"}) {
            o.Edit32->setText(QString::fromLatin1(text));
            // The focus is moved away before each click. Without this the second pass would
            // succeed even if the refusal did not move it, because Edit32 would still have it from
            // the first.
            o.Edit1->setFocus();
            o.Button9->click();
            EXPECT_EQ(QApplication::focusWidget(), o.Edit32) << text;
        }
        EXPECT_TRUE(tisky.empty());
        // 0 is the lower limit of the allowed 0 to 10 and is accepted, unlike the empty edit and
        // 11 before it.
        o.Edit32->setText(QStringLiteral("0"));
        o.Edit1->setText(QStringLiteral("3"));
        o.Edit2->setText(QStringLiteral("3"));
        o.RadioButton21->setChecked(true);
        o.Button9->click();
    });
    ASSERT_EQ(boxy.texts().size(), 2);
    EXPECT_TRUE(boxy.texts()[0].startsWith(QStringLiteral("Nezadali jste volitelné hledisko, kde je kódování")));
    EXPECT_TRUE(boxy.texts()[0].endsWith(QStringLiteral("Jste-li neškolské zařízení, zadejte nulu.")));
    EXPECT_EQ(boxy.texts()[1], QStringLiteral("Údaj o volitelném hledisko musí být v intervalu 0 až 10."));
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = tisky[0].texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("EVIDENČNÍ  A  PŘEPOČTENÉ  STAVY  PRACOVNÍKŮ  3 / 2025")));
    EXPECT_TRUE(t.contains(QStringLiteral("k 31.3.2025")));
    EXPECT_TRUE(t.contains(QStringLiteral("( položkově  -  všichni  pracovníci )")));
    // Every card of the fixture prints a line.
    for (const payroll::OsobniKarta &k : pt::kartyFirmy26())
        EXPECT_TRUE(t.contains(k.Prijmeni + QLatin1Char(' ') + k.Jmeno)) << k.Prijmeni.toStdString();
    // The work table is gone after the preview.
    for (const QString &tabulka : mzdy.tables())
        EXPECT_FALSE(tabulka.startsWith(QStringLiteral("EV"))) << tabulka.toStdString();
}

// The head counts' month arrays hold the months 1-12 and divide by the number of months: a month
// outside them or a reversed period is refused before anything is computed.
TEST_F(Statistika, HeadCountsRefuseAPeriodOutsideTheYearOrReversed)
{
    mesic(3);
    // The first two cases have one month just outside 1 to 12. In the third, both months are valid
    // alone and only their order is wrong.
    const struct {
        const char *od, *do_, *zprava;
    } pripady[] = {
        {"1", "13", "Do pole \"Měsíc do\" zadejte měsíc 1 až 12."},
        {"0", "3", "Do pole \"Měsíc od\" zadejte měsíc 1 až 12."},
        {"5", "3", "Zadané období je prázdné: měsíc od nesmí být větší než měsíc do."},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.od + std::string(" - ") + p.do_);
        // A new object for each case, so texts() holds the message of that case only.
        zt::Boxes boxy;
        zt::Dialogs okna;
        vOkne(okna, [&](TForm31 &o) {
            stranka(o, 8);
            // A valid value here leaves the period as the only reason for refusal. The months are
            // set in every pass because the kept window still holds those of the pass before.
            o.Edit32->setText(QStringLiteral("0"));
            o.Edit1->setText(QString::fromLatin1(p.od));
            o.Edit2->setText(QString::fromLatin1(p.do_));
            o.Button9->click();
        });
        // The messages contain Czech letters and need fromUtf8; the month texts are plain ASCII,
        // so fromLatin1 is enough for them.
        EXPECT_EQ(boxy.texts(), QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_TRUE(tisky.empty());
        for (const QString &tabulka : mzdy.tables())
            EXPECT_FALSE(tabulka.startsWith(QStringLiteral("EV"))) << tabulka.toStdString();
    }
}

// Three prints from one opening; the order of the clicks fixes which entry of tisky is which.
TEST_F(Statistika, PensionAveragesAndChildrenPreviewFromTheirPages)
{
    // All three months are created, so no question about a missing file can interrupt the prints.
    for (int m : {1, 2, 3})
        mesic(m);
    const int c = cisloSKartou();
    radek(1, c, 2, 0, 90000);
    radek(1, c, 51, 0, 60);
    radek(1, c, 53, 0, 480);
    radek(2, c, 61, 0, 30000);
    // The note is a fixed-width record of 30 + 20 + 30 + 13 + 7 = 100 characters, so the fields
    // start at 0, 30, 50, 80 and 93. leftJustified pads but does not cut, so a longer value would
    // shift every field after it.
    radek(3, c, 88, 0, 0, QStringLiteral("Malý").leftJustified(30) + QStringLiteral("Petr").leftJustified(20)
                             + QStringLiteral("Praha").leftJustified(30) + QStringLiteral("5101011234").leftJustified(13)
                             + QStringLiteral("1267").rightJustified(7));
    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne(okna, [&](TForm31 &o) {
        o.Edit1->setText(QStringLiteral("1"));
        o.Edit2->setText(QStringLiteral("3"));
        o.Button6->click();
        o.Button8->click();
        o.Button12->click();
    });
    EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(tisky.size(), 3u);
    const QStringList e = tisky[0].texts(0), p = tisky[1].texts(0), d = tisky[2].texts(0);
    EXPECT_TRUE(e.contains(QStringLiteral("PODKLADY  PRO  EVIDENČNÍ  LISTY  1 - 3 / 2025")));
    EXPECT_TRUE(e.contains(QStringLiteral("30000.00")));
    EXPECT_TRUE(p.contains(QStringLiteral("30000.00"))); // 90 000 over three months
    EXPECT_TRUE(p.contains(QStringLiteral("1500.00")));  // 90 000 / 60
    // The padding is gone: the fields are joined with single spaces and commas.
    EXPECT_TRUE(d.contains(QStringLiteral("Malý Petr, Praha, rod.č. 5101011234")));
    EXPECT_TRUE(d.contains(QStringLiteral("***")));
}
