/*
 * Drives the two summary windows through their controls and checks the messages, the state kept
 * between openings and the printed pages. A test queues a step for a window class, opens the
 * window through its registered action, and the step then clicks and types in it. Prints do not
 * reach a real preview: the fixture's handler stores the layout, width and title of each one, and
 * the test looks at them after the window is closed. Message boxes are answered and recorded by
 * zt::Boxes.
 */
#include "payroll/prints/summary_statistics_form.h"
#include "payroll/prints/summary_statistics_print.h"

#include "framework/forms/tag.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "payroll/app/windows.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Counts the ruled lines over all pages; the comparison yields 0 or 1, which is added up.
int cary(const report::Document &d)
{
    int n = 0;
    for (const report::Page &p : d.pages)
        for (const report::PageItem &i : p.items)
            n += i.kind == report::ItemKind::Line;
    return n;
}

// What the preview handler keeps of one print. The layout is stored here because the report itself
// belongs to the run that made it.
struct Tisk {
    report::Document d;
    int sirka = 0;
    QString titulek;
    QStringList texty() const { return d.texts(0); }
};

class SumarniOkna : public ::testing::Test {
protected:
    SumarniOkna() : mzdy(firma.mzdy())
    {
        // The clock is fixed so that nothing in the windows or prints depends on the day the tests
        // run.
        io::Clock::setFixed(QDateTime(QDate(2025, 6, 7), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.rok = 2025;
        stav.firma.udaje.Adr1 = QStringLiteral("Firma s.r.o.");
        stav.kontext = firma.kontext(3);
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        // Upper column limits of the modules, the same 1 to 18 as in the tests of the
        // calculations, so list index 5 is payslip column 1.
        for (int i = 0; i < 18; ++i)
            stav.rid_mzdy.setModul(i, i + 1); // module 1: 1-2, module 3: 4-5, module 10: 13-14, 14: 18
        // Names dimension 3; the first test looks for this caption on the form.
        stav.rid_mzdy.setVolitText(3, QStringLiteral("Středisko"));
        stav.seznamy.Nacti_sloupce_slovy(mzdy);
        registrujSumarniStatistiku();
        // The handler catches this fixture, so the previous one is saved here and must be put back
        // before the fixture goes away.
        puvodniNahled = report::Report::setPreviewHandler(
            [this](report::Report &r) { tisky.push_back({r.layout(), r.widthHint(), r.title()}); });
    }
    ~SumarniOkna() override
    {
        // Undoes the global changes of the constructor: a handler left in place would write to a
        // destroyed fixture, and the two window actions are cleared by registering empty
        // functions.
        report::Report::setPreviewHandler(puvodniNahled);
        registrujOknoMezd(QStringLiteral("acSumarniStatistika"), {});
        registrujOknoMezd(QStringLiteral("acSumarPodleStredisek"), {});
        // The windows survive being closed and are reused at the next opening, so they have to be
        // deleted here. Otherwise the next test would meet a window with the ticked months of this
        // one.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm52 *>(w) || qobject_cast<TForm103 *>(w))
                delete w;
        io::Clock::reset();
    }
    void mesic(int m)
    {
        zaloz_vyplatni_listinu(mzdy, m, 1);
        zaloz_hrube_mzdy(mzdy, m);
    }
    void radek(int m, int cislo, int modul, int sloupec, double hodnota, const QString &co = {}, const QString &poznamka = {})
    {
        RadekListiny r;
        r.Mesic = m;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Co_je_to = co;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        // The combined number has to agree with Modul and Sloupec, for example module 1 and column
        // 2 give 102.
        r.Mod_sl = modul * 100 + sloupec;
        pripojRadek(mzdy, m, r);
    }
    // Opens a window by its action and runs krok inside it. The step has to be queued before the
    // action is called, since the window is handled during that call. It is found by its class
    // name without the namespace, which is also what makes the static_cast to Okno valid.
    template <typename Okno>
    void vOkne(zt::Dialogs &okna, const char *akce, std::function<void(Okno &)> krok)
    {
        okna.then(QString::fromLatin1(Okno::staticMetaObject.className()).section(QLatin1String("::"), -1),
                  [krok](QDialog &d) {
                      d.show();
                      d.activateWindow();
                      // Focus checks and key presses work only in an active window, so the step
                      // waits for the activation first.
                      EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
                      krok(static_cast<Okno &>(d));
                      d.hide();
                      return int(QDialog::Rejected);
                  });
        oknoMezd(QString::fromLatin1(akce))(nullptr, stav);
    }
    void sumarni(zt::Dialogs &okna, std::function<void(TForm52 &)> krok) { vOkne<TForm52>(okna, "acSumarniStatistika", krok); }
    void strediska(zt::Dialogs &okna, std::function<void(TForm103 &)> krok) { vOkne<TForm103>(okna, "acSumarPodleStredisek", krok); }
    // Clears the boxes before ticking, because the window keeps its months from one opening to the
    // next.
    static void mesice(TForm52 &o, std::initializer_list<int> m)
    {
        for (QCheckBox *c : o.mesicBox)
            c->setChecked(false);
        for (int x : m)
            o.mesicBox[size_t(x - 1)]->setChecked(true);
    }
    // Double-clicks the first n payslip columns (after the five day and hour items).
    static void sloupce(TForm52 &o, int od, int n)
    {
        // od is an index in the list, so 5 means payslip column 1. The double click toggles: an
        // item already chosen is switched off by it.
        for (int i = od; i < od + n; ++i)
            o.ListBox1DblClick(i);
    }
    QStringList pracovniTabulky(const QString &predpona)
    {
        QStringList out;
        // A work table is recognised by a digit right after its prefix. This keeps the month
        // tables out: with prefix H, HRUBE01 has an R in that place and is not counted. The size
        // is compared first so that the index stays in range.
        for (const QString &t : mzdy.tables())
            if (t.startsWith(predpona, Qt::CaseInsensitive) && t.size() > predpona.size() && t[predpona.size()].isDigit())
                out << t;
        return out;
    }

    // Must stay declared before mzdy, which is initialised from it.
    pt::Firma26 firma;
    db::Database mzdy;
    StavMezd stav;
    std::vector<Tisk> tisky;
    report::Report::PreviewHandler puvodniNahled;
};

} // namespace

TEST_F(SumarniOkna, EachOpeningRefillsTheListClearsTheMemoAndKeepsTheMonths)
{
    mesic(3);
    zt::Boxes boxy;
    zt::Dialogs okna;
    TForm52 *prvni = nullptr;
    sumarni(okna, [&](TForm52 &o) {
        prvni = &o;
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Sumární statistika"));
        EXPECT_EQ(framework::helpFile(&o), QStringLiteral("mz_sumarni_statistika"));
        EXPECT_EQ(o.focusWidget(), o.Edit3);
        EXPECT_EQ(o.PageControl1->currentIndex(), 0);
        // The column panel belongs to the statistics pages and is hidden on the summary page; the
        // dimension selector likewise appears once grouping by dimension is chosen.
        EXPECT_FALSE(o.pnSloupce->isVisible());
        EXPECT_EQ(o.findChild<QLabel *>(QStringLiteral("Label13"))->text(), QStringLiteral("Středisko"));
        ASSERT_EQ(o.ListBox1->count(), 5 + 18);
        EXPECT_EQ(o.ListBox1->item(0)->text(), QStringLiteral("51:   -dny odpracované       ne"));
        for (const QCheckBox *c : o.mesicBox)
            EXPECT_FALSE(c->isChecked());
        o.PageControl1->setCurrentIndex(1);
        EXPECT_TRUE(o.pnSloupce->isVisible());
        EXPECT_FALSE(o.scVolitelne->isVisible());
        o.rbVolitelne->setChecked(true);
        EXPECT_TRUE(o.scVolitelne->isVisible());
        sloupce(o, 5, 14);
        // Choosing a fourteenth column is allowed here and just shows a negative remainder; the
        // refusal comes when printing.
        EXPECT_EQ(o.lbVybrano->text(), QStringLiteral("Vybráno 14, zbývá -1"));
        EXPECT_TRUE(o.ListBox1->item(5)->text().endsWith(QStringLiteral("ANO")));
        o.btNic->click();
        EXPECT_EQ(o.pocet_vybranych_sloupcu, 0);
        EXPECT_EQ(o.lbVybrano->text(), QStringLiteral("Nic nevybráno"));
        EXPECT_TRUE(o.ListBox1->item(5)->text().endsWith(QStringLiteral(" ne")));
        sloupce(o, 5, 2);
        o.btMesiceVse->click();
        // With every month ticked except January, the next opening can tell kept ticks from boxes
        // that were all set or all cleared.
        o.mesicBox[0]->setChecked(false);
        o.Memo1->setPlainText(QStringLiteral("1-5"));
        o.Edit3->setText(QStringLiteral("5"));
        // Clears the typed selection. The memo is not touched by it, as its text is still there a
        // few lines below.
        o.acVse->trigger();
        EXPECT_TRUE(o.Edit3->text().isEmpty());
        // Enter moves on outside the memo and makes a new line inside it.
        o.Edit3->setFocus();
        QTest::keyClick(o.Edit3, Qt::Key_Return);
        EXPECT_EQ(o.focusWidget(), o.Edit4);
        o.PageControl1->setCurrentIndex(2);
        o.Memo1->setFocus();
        // Moves the cursor to the end of the text, so that Enter adds an empty line after 1-5 and
        // does not split it.
        QTest::keyClick(o.Memo1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(o.Memo1, Qt::Key_Return);
        EXPECT_EQ(o.Memo1->toPlainText(), QStringLiteral("1-5\n"));
    });
    sumarni(okna, [&](TForm52 &o) {
        // The same object is opened again, so what looks fresh was reset by the opening: the list,
        // the count, the memo and the page. The month boxes are left as they were.
        EXPECT_EQ(&o, prvni);
        EXPECT_EQ(o.PageControl1->currentIndex(), 0);
        EXPECT_EQ(o.pocet_vybranych_sloupcu, 0);
        EXPECT_EQ(o.lbVybrano->text(), QStringLiteral("Nic nevybráno"));
        EXPECT_TRUE(o.ListBox1->item(5)->text().endsWith(QStringLiteral(" ne")));
        EXPECT_TRUE(o.Memo1->toPlainText().isEmpty());
        EXPECT_FALSE(o.mesicBox[0]->isChecked());
        EXPECT_TRUE(o.mesicBox[11]->isChecked()) << "the months stay";
        EXPECT_EQ(o.focusWidget(), o.Edit3);
    });
    EXPECT_TRUE(boxy.texts().isEmpty());
}

TEST_F(SumarniOkna, SummaryOfMarchAndMayReadsJanuaryToMay)
{
    zt::Boxes boxy;
    zt::Dialogs okna;
    sumarni(okna, [&](TForm52 &o) {
        o.Button1->click();
        EXPECT_EQ(boxy.last(), QStringLiteral("V datovém adresáři nejsou žádné výplatní listiny."));
    });
    for (int m = 1; m <= 5; ++m) {
        // February gets no table, which leads to the question about LISTIN02 once the print has to
        // read from January.
        if (m == 2)
            continue;
        mesic(m);
        radek(m, 1, 1, 2, 1000 * m, QStringLiteral("mzda"));
        for (int modul : {2, 6, 12, 13, 14})
            radek(m, 1, modul, modul + 4, 100, QStringLiteral("modul %1").arg(modul));
        radek(m, 1, 51, 0, 20.25, QStringLiteral("dny odpracované"));
    }
    sumarni(okna, [&](TForm52 &o) {
        o.Button1->click();
        EXPECT_EQ(boxy.last(), QStringLiteral("Nevybrali jste žádný měsíc."));
        mesice(o, {3, 5});
        // The answer has to be set before the click, because the box is answered while the click
        // is still being handled. With no the run ends without a print, with yes it goes on
        // without February, hence one print in the end.
        boxy.no();
        o.Button1->click();
        EXPECT_EQ(boxy.last(), QStringLiteral("Nebyl nalezen soubor \"LISTIN02.DB\".\n\nPokračovat?\n"));
        EXPECT_TRUE(o.Button1->isEnabled());
        boxy.yes();
        o.Button1->click();
        EXPECT_TRUE(o.Button1->isEnabled());
    });
    ASSERT_EQ(tisky.size(), 1u);
    const Tisk &t = tisky[0];
    EXPECT_EQ(t.titulek, QStringLiteral("mzdový sumář"));
    const QStringList x = t.texty();
    // The wage sums are 5000 for May, 3000 + 5000 = 8000 for the ticked months and 1000 + 3000 +
    // 4000 + 5000 = 13000 for January to May without February. The days follow the same pattern:
    // 20.25, 40.50 and 4 * 20.25 = 81.00.
    for (const char *s : {"MZDOVÁ  SUMARIZACE", "BEZ  OMEZENÍ", "obsahuje údaje za období  03  05", "5 / 2025", "3 - 5 / 2025",
                          "jen vybrané měsíce", "1 - 5 / 2025", "všechny měsíce", "mzda", "5000", "8000", "13000", "20.25",
                          "40.50", "81.00", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(s))) << s;
    const int mzda = int(x.indexOf(QStringLiteral("mzda")));
    ASSERT_GT(mzda, 0);
    // The text just before the item name is the column number, so this ties the name to column 2.
    EXPECT_EQ(x[mzda - 1], QStringLiteral("2"));
    const int dny = int(x.indexOf(QStringLiteral("dny odpracované")));
    EXPECT_NE(x[dny - 1], QStringLiteral("0")) << "a day item has no column number";
    // The column header's rule and one after each of modules 2, 6, 12, 13 and 14.
    EXPECT_EQ(cary(t.d), 1 + 5);
}

TEST_F(SumarniOkna, StatisticsWidthsSlotsAndSums)
{
    for (int m : {3, 5}) {
        mesic(m);
        radek(m, 1, 1, 1, 1000.25);
        radek(m, 2, 1, 1, 617392.15);
        radek(m, 1, 1, 2, 10);
        radek(m, 1, 51, 7, 21.5);
    }
    zt::Boxes boxy;
    zt::Dialogs okna;
    sumarni(okna, [&](TForm52 &o) {
        o.PageControl1->setCurrentIndex(1);
        mesice(o, {3, 5});
        o.Button2->click();
        EXPECT_EQ(boxy.last(), QStringLiteral("Nevybrali jste žádný sloupec."));
        sloupce(o, 5, 14);
        o.Button2->click();
        EXPECT_EQ(boxy.last(), QStringLiteral("Je možné tisknout maximálně 13 sloupců."));
        // Item 18 is the last of the 14 chosen, and a second double click switches it off, leaving
        // the 13 that are allowed.
        o.ListBox1DblClick(18);
        o.Button2->click(); // 13
        o.btNic->click();
        // Six columns fit the 210 mm minimum. Item 11 is the next one in the list and makes seven,
        // which needs 216 mm.
        sloupce(o, 5, 6);
        o.Button2->click();
        o.ListBox1DblClick(11);
        o.Button2->click();
        o.btNic->click();
        o.ListBox1DblClick(5); // column 1
        o.ListBox1DblClick(6); // column 2
        o.ListBox1DblClick(0); // days worked, third
        o.Button2->click();
    });
    ASSERT_EQ(tisky.size(), 4u);
    EXPECT_EQ(tisky[0].sirka, 360);
    EXPECT_EQ(tisky[1].sirka, 210);
    EXPECT_EQ(tisky[2].sirka, 216);
    const Tisk &t = tisky[3];
    EXPECT_EQ(t.titulek, QStringLiteral("statistika mezd"));
    const QStringList x = t.texty();
    // Column 1 gives 1000.25 + 617392.15 = 618392.4 a month. Two months are 1236784.8, which the
    // total line shows as 1 236 785, rounded and grouped by thousands. The days are 21.5 and 43,
    // column 2 is 10 and 20.
    for (const char *s : {"S T A T I S T I K A      M E Z D", "mesic", "výplaty", "dny ", "odprac.", "618392,4", "21,5", "10",
                          "C E L K E M :", "1 236 785", "43", "20"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(s))) << s;
    EXPECT_EQ(t.sirka, 210);
}

TEST_F(SumarniOkna, DimensionFilterGroupsByItsValueOverEveryMonth)
{
    for (int m : {3, 5}) {
        mesic(m);
        // The row is built by hand because the fixture's radek has no parameter for the
        // dimensions.
        RadekListiny r;
        r.Mesic = m;
        r.Cislo_pracovnika = 1;
        r.Modul = 1;
        r.Sloupec = 1;
        r.Hodnota = 100;
        r.Volit_3 = 7;
        r.Volit_1 = 4;
        r.Mod_sl = 101;
        pripojRadek(mzdy, m, r);
        // The second row differs in dimension 3 and in its value of 1, while dimension 1 stays 4.
        // If the filter failed, both rows would fall into the same group and the total would be
        // 202 instead of 200.
        r.Volit_3 = 8;
        r.Hodnota = 1;
        pripojRadek(mzdy, m, r);
    }
    zt::Boxes boxy;
    zt::Dialogs okna;
    sumarni(okna, [&](TForm52 &o) {
        o.PageControl1->setCurrentIndex(1);
        mesice(o, {3, 5});
        o.ListBox1DblClick(5);
        // The edits count from 0, so this is dimension 3. The selector below counts from 1: the
        // rows are filtered by dimension 3 but grouped by dimension 1.
        o.volitelna[2]->setText(QStringLiteral("7"));
        o.rbVolitelne->setChecked(true);
        o.scVolitelne->setValue(1);
        o.Button2->click();
    });
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList x = tisky[0].texty();
    for (const char *s : {"OMEZENÍ:    V3: 7", "volitelné", "hledisko 1", "4", "200"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(x.contains(QStringLiteral("202")));
}

TEST_F(SumarniOkna, IntervalsAreTestedMarkedAndInterruptedWithoutAPrint)
{
    mesic(3);
    for (int cislo : {5, 120, 180})
        radek(3, cislo, 1, 1, cislo);
    zt::Boxes boxy;
    zt::Dialogs okna;
    sumarni(okna, [&](TForm52 &o) {
        o.PageControl1->setCurrentIndex(2);
        mesice(o, {3});
        o.ListBox1DblClick(5);
        // Month and column are already chosen, so the missing interval is the one thing left to
        // complain about.
        o.Button3->click();
        EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste žádný interval pro sumarizaci."));
        o.Memo1->setPlainText(QStringLiteral("-5\n5-\n1234567-8\na-9\n12\n150-11"));
        o.Button3->click();
        EXPECT_EQ(boxy.last(), QStringLiteral("Zadání intervalu pracovníků není přesné.\nChybné řádky jsou označené třemi vykřičníky.\n\n"
                                              "Opravte zadání, jinak nelze pokračovat."));
        // The marks are written back into the memo for the user to correct. The reversed 150-11
        // stays unmarked, as it is accepted and simply holds nobody.
        EXPECT_EQ(o.Memo1->toPlainText(), QStringLiteral("-5 !!!\n5- !!!\n1234567-8 !!!\na-9 !!!\n12 !!!\n150-11"));
        // The empty line left by the trailing line break does not count as a faulty interval.
        o.Memo1->setPlainText(QStringLiteral("11-150\n100-200\n150-11\n"));
        o.Button3->click();
        // A click while the month is read; one before the reading is cleared with the month's start.
        QObject::connect(o.ProgressBar1, &QProgressBar::valueChanged, o.btPrerusit, &QPushButton::click, Qt::SingleShotConnection);
        o.Button3->click();
        EXPECT_TRUE(o.Button3->isEnabled());
        EXPECT_FALSE(o.btPrerusit->isVisible());
    });
    ASSERT_EQ(tisky.size(), 1u) << "the interrupted run printed nothing";
    // Neither the finished nor the interrupted run may leave its work table behind.
    EXPECT_TRUE(pracovniTabulky(QStringLiteral("VL")).isEmpty());
    const QStringList x = tisky[0].texty();
    for (const char *s : {"interval", "pracovníků", "11-150", "100-200", "120", "180"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(s))) << s;
    // A line without workers gets no row in the print, and worker 5 lies outside the intervals, so
    // neither text may appear.
    EXPECT_FALSE(x.contains(QStringLiteral("150-11")));
    EXPECT_FALSE(x.contains(QStringLiteral("5")));
}

TEST_F(SumarniOkna, CostCentresChecksCaptionsAndStop)
{
    zt::Boxes boxy;
    zt::Dialogs okna;
    mesic(1);
    mesic(3);
    // June gets the gross wages alone, so that the file check names LISTIN06 and nothing else.
    zaloz_hrube_mzdy(mzdy, 6);
    RadekHrubych h;
    h.Mesic = 1;
    h.Cislo_pracovnika = 1;
    h.Modul = 1;
    h.Stredisko = 1;
    h.Vykon = 101;
    h.Kc_cel = 3000;
    h.Hod_od = 8;
    pripojRadek(mzdy, 1, h);
    // The payslip total equals the gross amount of 3000, so no remainder row is added to the pair.
    radek(1, 1, 2, 3, 3000);
    strediska(okna, [&](TForm103 &o) {
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Sumář podle středisek a výkonů"));
        EXPECT_EQ(o.focusWidget(), o.Edit1);
        o.btNahled->click();
        EXPECT_EQ(boxy.last(), QStringLiteral("Nevybrali jste žádný měsíc pro sumarizaci - nelze pokračovat."));
        for (int m : {1, 3, 6})
            o.mesicBox[size_t(m - 1)]->setChecked(true);
        o.btNahled->click();
        EXPECT_EQ(boxy.last(), QStringLiteral("Sestavu nelze zpracovat, protože:\n\n- nebyl nalezen soubor \"LISTIN06.DB\"\n\nNelze pokračovat"));
        zaloz_vyplatni_listinu(mzdy, 6, 1);
        // The click is queued and runs when events are next processed, which happens during the
        // run started on the next line. Clicking directly here would come before the run and could
        // not stop it.
        QTimer::singleShot(0, o.btPrerusit, &QPushButton::click);
        o.btNahled->click();
        EXPECT_TRUE(tisky.empty()) << "a stop prints nothing";
        o.btNahled->click();
    });
    // The two boxes are the failed checks above; stopping a run shows none.
    EXPECT_EQ(boxy.texts().size(), 2);
    EXPECT_TRUE(pracovniTabulky(QStringLiteral("H")).isEmpty());
    ASSERT_EQ(tisky.size(), 1u);
    const Tisk &t = tisky[0];
    EXPECT_EQ(t.sirka, 210);
    EXPECT_EQ(t.titulek, QStringLiteral("sumář za střediska a výkony"));
    const QStringList x = t.texty();
    // March and June have tables but no rows and still get their own columns, with 0.00 in the
    // total line.
    for (const char *s : {"SUMÁŘ  PODLE  STŘEDISEK  A  VÝKONŮ", "tříděno:  středisko - výkon", "BEZ  OMEZENÍ", "leden 2025",
                          "březen 2025", "červen 2025", "CELKEM", "1", "101", "hodiny:", "Kč:", "3000.00", "0.00", "8",
                          "součet  za  středisko  1 :", "hodiny celkem:", "Kč celkem:", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(s))) << s;
}
