/*
 * Tests the windows that show computed pay: the browse of the raw month tables, the payslip grid
 * and the payslip column print. Each test writes a few payslip rows into a temporary company,
 * opens the window on them and checks grids, texts and messages. The fixture supplies the state
 * the windows expect from the main window, set to March 2026, and catches the reports sent to the
 * preview. Rows have to be written before the window is opened or prepared.
 */
#include "payroll/prints/item_statistics_form.h"
#include "payroll/prints/pay_browse_form.h"
#include "payroll/prints/payslip_columns_form.h"
#include "payroll/prints/payslip_grid_form.h"

#include "framework/preview/preview_window.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "payroll/app/windows.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// What is kept of a caught report: its layout and the width hint, taken while the handler still
// has the report.
struct Nahled {
    report::Document doc;
    int sirka = 0;
    QString text() const { return doc.allText(); }
};

class SpocteneMzdy : public ::testing::Test {
protected:
    SpocteneMzdy() : mzdy(firma.mzdy())
    {
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.rok = 2026;
        stav.kontext = firma.kontext(3);
        stav.mesic_mezd = 3;
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        for (int i = 0; i < 18; ++i)
            stav.rid_mzdy.setModul(i, i + 1); // module 1: 1-2, module 2: 3, ... module 13: 17, module 14: 18
        stav.seznamy.Nacti_sloupce_slovy(mzdy);
        // The handler captures this fixture, so the previous one is kept and put back in the
        // destructor.
        puvodni = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back({r.layout(), r.widthHint()}); });
    }
    ~SpocteneMzdy() override
    {
        report::Report::setPreviewHandler(puvodni);
        // Withdraws the window a test registered, so the next test starts without it.
        registrujOknoMezd(QStringLiteral("acProhlizetZakladniSoubory"), {});
        // The browse window keeps its filter between openings, so any instance left is deleted to
        // keep it out of the next test.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm133 *>(w))
                delete w;
    }
    // Adds one payslip row and can be called repeatedly for a month, as creating the table again
    // keeps the rows already there. The surname carries the number, so printed texts can be told
    // apart, and `Mod_sl` joins module and column: 2 and 3 give 203.
    void radek(int m, int cislo, int modul, int sloupec, double hodnota)
    {
        zaloz_vyplatni_listinu(mzdy, m, 1);
        RadekListiny r;
        r.Mesic = m;
        r.Cislo_pracovnika = cislo;
        r.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
        r.Jmeno = QStringLiteral("Jan");
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Mod_sl = modul * 100 + sloupec;
        pripojRadek(mzdy, m, r);
    }
    // Creates the month's blocking table first, then adds one row for the employee.
    void blokovani(int m, int cislo)
    {
        zaloz_soubor_pro_blokovani(mzdy, m);
        mzdy.exec(QStringLiteral("insert into %1 (Cislo_pracovnika, dan_abs) values (:c, 100)").arg(blok(m)),
                  {{QStringLiteral("c"), cislo}});
    }
    QString nazev(int c) const { return stav.seznamy.sloupec_slovy(c); }
    // Hands over the limits 1 to 18 and sorting by number, with the names taken from the fixture's
    // own lists.
    tisky::PredaniForm48 predani() const
    {
        std::array<int, 18> meze{};
        for (int i = 0; i < 18; ++i)
            meze[size_t(i)] = i + 1;
        return tisky::Nastav_hodnoty_na_FORM48({}, tisky::Trideni::Cislem, meze, [this](int c) { return nazev(c); });
    }
    // Entries are found by the start of their text, because the list does not begin with column
    // 01: its first entry is item 51.
    static void vyber(TForm48 &o, const QString &zacatek)
    {
        for (int i = 0; i < o.ListBox1->count(); ++i)
            if (o.ListBox1->item(i)->text().startsWith(zacatek))
                o.prepni(i);
    }
    // Clears every month first, so the given ones are the whole choice. Months count from 1, the
    // boxes from 0.
    static void mesice(TForm48 &o, std::initializer_list<int> m)
    {
        for (QCheckBox *c : o.mesice)
            c->setChecked(false);
        for (int x : m)
            o.mesice[size_t(x - 1)]->setChecked(true);
    }
    // Looks through a connection of its own for any table whose name starts with VL, in either
    // case, which is how the tests recognise the grid's work table.
    bool pracovniTabulka() const
    {
        for (const QString &t : db::Database(firma.mzdy()).tables())
            if (t.startsWith(QLatin1String("VL"), Qt::CaseInsensitive))
                return true;
        return false;
    }

    // Has to stay ahead of `mzdy`, which is opened from its path; members are built in the order
    // they are declared.
    pt::Firma26 firma;
    db::Database mzdy;
    StavMezd stav;
    framework::TFUsrPrev okno;
    std::vector<Nahled> tisky;
    report::Report::PreviewHandler puvodni;
};

// The three grids show gross wages, payslip rows and blocked employees. Only April gets a gross
// wage table, so the first grid has to stay empty for March without a message.
TEST_F(SpocteneMzdy, BrowseOfTheRawMonthTables)
{
    radek(3, 5, 1, 1, 1000);
    radek(3, 5, 2, 3, 1000);
    radek(3, 6, 2, 3, 800);
    blokovani(3, 5);
    blokovani(3, 6);
    zaloz_hrube_mzdy(mzdy, 4);
    registrujProhlizeniMezd();
    zt::Boxes boxy;
    zt::Dialogs okna;
    // The window runs as a dialog and holds up the caller, so the step to perform is queued before
    // it opens. Closing it with Rejected ends the call, and `done()` proves that the step ran.
    const auto otevri = [&](std::function<void(TForm133 &)> krok) {
        okna.then(QStringLiteral("TForm133"), [krok](QDialog &d) {
            krok(static_cast<TForm133 &>(d));
            return int(QDialog::Rejected);
        });
        oknoMezd(QStringLiteral("acProhlizetZakladniSoubory"))(nullptr, stav);
        EXPECT_TRUE(okna.done());
    };
    otevri([&](TForm133 &o) {
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Prohlížení mezd"));
        EXPECT_EQ(o.seMesic->value(), 3) << "\"Vše\" takes the main window's month";
        EXPECT_EQ(o.mrizky[0]->rowCount(), 0) << "no HRUBE03";
        EXPECT_EQ(o.mrizky[1]->rowCount(), 3);
        EXPECT_EQ(o.mrizky[2]->rowCount(), 2);
        EXPECT_EQ(o.mrizky[2]->value(0, QStringLiteral("MESIC")).toInt(), 3);
        for (int tab : {0, 2}) {
            o.PageControl1->setCurrentIndex(tab);
            EXPECT_FALSE(o.acTisk->isEnabled()) << tab;
        }
        o.PageControl1->setCurrentIndex(1);
        EXPECT_TRUE(o.acTisk->isEnabled());

        // Two of the three payslip rows belong to module 2.
        o.seModul->setValue(2);
        o.acFiltrovat->trigger();
        EXPECT_EQ(o.mrizky[1]->rowCount(), 2);
        EXPECT_EQ(o.mrizky[2]->rowCount(), 0) << "the block table has no module";
        // Zero lifts the module filter, so the next check depends on the employee number alone.
        o.seModul->setValue(0);
        o.sePracovnik->setValue(6);
        o.acFiltrovat->trigger();
        EXPECT_EQ(o.mrizky[1]->rowCount(), 1);
        EXPECT_EQ(o.mrizky[2]->rowCount(), 1);
        o.acTisk->trigger();
    });
    EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.texts().join(QLatin1Char('|')).toStdString();
    // The print follows the filter, so only employee 6 may appear in it.
    const QString t = okno.document().allText();
    EXPECT_TRUE(t.contains(QStringLiteral("Novák6"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Novák5")));
    EXPECT_TRUE(t.contains(QStringLiteral("Rok: 2026")));
    EXPECT_TRUE(t.contains(firma.tree().company()));

    // A second process holds the March payslip table exclusively. Its "ready" line is awaited so
    // that the lock is in place before the window opens.
    QProcess jiny;
    jiny.start(QStringLiteral(ZORVAT_LOCKHOLDER), {firma.mzdy(), listina(3), QStringLiteral("exclusive")});
    ASSERT_TRUE(jiny.waitForReadyRead(10000));
    ASSERT_EQ(jiny.readLine().trimmed(), QByteArray("ready"));
    // The locked table leaves its grid empty and brings one message, while the blocking table is
    // still read and shows the row of employee 6.
    otevri([&](TForm133 &o) {
        EXPECT_EQ(o.sePracovnik->value(), 6) << "the filter survives a second opening";
        EXPECT_EQ(o.mrizky[1]->rowCount(), 0);
        EXPECT_EQ(o.mrizky[2]->rowCount(), 1);
    });
    // Closing the input lets the helper finish, and the wait gives it up to ten seconds to do so.
    jiny.closeWriteChannel();
    jiny.waitForFinished(10000);
    ASSERT_EQ(boxy.texts().size(), 1);
    EXPECT_FALSE(boxy.texts().first().isEmpty());
}

TEST_F(SpocteneMzdy, PayslipGridSummedAndByMonths)
{
    // Over three months column 3 adds up to 1000 + 2000 + 3000 = 6000 and column 18 to 3 * 800 =
    // 2400.
    for (int m = 1; m <= 3; ++m) {
        radek(m, 5, 2, 3, 1000.0 * m);
        radek(m, 5, 14, 18, 800);
    }
    // These two cancel out: the summed grid then holds null for column 1, while the list beside it
    // prints 0.
    radek(1, 5, 1, 1, 300);
    radek(2, 5, 1, 1, -300);
    radek(2, 5, 51, 1, 21);
    radek(2, 7, 2, 3, 500);
    TForm47 o;
    // The range reaches to April although only January to March have a table, and preparing must
    // still succeed.
    tisky::VyberListiny v{1, 4, {}, true};
    ASSERT_TRUE(o.priprav(stav, v));
    EXPECT_TRUE(pracovniTabulka());
    EXPECT_FALSE(o.pnMesice->isVisibleTo(&o));
    EXPECT_TRUE(o.pnSumarne->isVisibleTo(&o));
    ASSERT_EQ(o.DBGrid1->rowCount(), 2);
    EXPECT_EQ(o.DBGrid1->value(0, QStringLiteral("Cislo_pracovnika")).toInt(), 5);
    EXPECT_DOUBLE_EQ(o.DBGrid1->value(0, tisky::pole_sloupce(3)).toDouble(), 6000);
    EXPECT_TRUE(o.DBGrid1->value(0, tisky::pole_sloupce(1)).isNull());
    EXPECT_EQ(o.lbHrube->item(0)->text().right(6), QStringLiteral("     0"));
    EXPECT_EQ(o.udaje[0]->text(), QStringLiteral("6000 Kč"));
    EXPECT_EQ(o.udaje[9]->text(), QStringLiteral("2400 Kč"));
    EXPECT_EQ(o.udaje[8]->text(), QStringLiteral("..     "));
    // Moving to employee 7 has to refresh the figures beside the grid.
    o.DBGrid1->setCurrentRow(1);
    EXPECT_EQ(o.udaje[0]->text(), QStringLiteral("500 Kč"));
    o.reject();
    EXPECT_FALSE(pracovniTabulka()) << "closing drops the work table";

    // Takes the first column of module 13 away from it; the index is the column number less 1. Its
    // figure must then show dots as well.
    stav.rid_mzdy.setModul(sloupce::modul(13).od - 1, 0);
    v.sumarne = false;
    ASSERT_TRUE(o.priprav(stav, v));
    // One row for each employee and month: three for employee 5 and one for employee 7.
    EXPECT_EQ(o.DBGrid1->rowCount(), 4);
    EXPECT_EQ(o.udaje[8]->text(), QStringLiteral("..     ")) << "no module 13 column";
    EXPECT_EQ(o.DBGrid1->columns()[1].field, QStringLiteral("Cislo_pracovnika"));
    // By month the rows run January 5, February 5, February 7, March 5, so the second one is from
    // February. The leading column changes along with the order.
    o.poradiMesicu[2]->click(); // "měsíc-číslo pracovníka"
    EXPECT_EQ(o.DBGrid1->columns()[1].field, QStringLiteral("Mesic"));
    EXPECT_EQ(o.DBGrid1->value(1, QStringLiteral("Mesic")).toInt(), 2);
    o.poradiMesicu[1]->click(); // "jméno pracovníka-měsíc"
    EXPECT_EQ(o.DBGrid1->columns()[1].field, QStringLiteral("Cislo_pracovnika"));
    EXPECT_TRUE(o.DBGrid1->isColumnHidden(0));
    o.accept();

    // No employee has a number this high; preparing still succeeds and gives an empty grid.
    v.meze.cislo_od = 100;
    ASSERT_TRUE(o.priprav(stav, v));
    EXPECT_EQ(o.DBGrid1->rowCount(), 0) << "an empty selection";
    o.reject();

    // The callback returns false to stop the preparation, which must then report failure and clean
    // up after itself.
    EXPECT_FALSE(o.priprav(stav, tisky::VyberListiny{}, [](int, int) { return false; }));
    EXPECT_FALSE(pracovniTabulka()) << "a stop leaves no work table";
    EXPECT_EQ(o.DBGrid1->rowCount(), 0);
}

TEST_F(SpocteneMzdy, PayslipColumnPrint)
{
    // Employee 5 has 1000 in January and 400 in April, 1400 together. Employee 6 has only zeros,
    // which the later filter for nonzero values has to leave out. February has no table at all.
    radek(1, 5, 1, 1, 1000);
    radek(1, 5, 51, 0, 20);
    radek(1, 6, 1, 1, 0);
    radek(4, 5, 1, 1, 400);
    radek(4, 6, 1, 1, 0);
    zt::Boxes boxy;
    TForm48 o;
    o.Nastav_hodnoty(stav, predani());
    // Nothing is chosen yet, so none of the three previews may be offered.
    EXPECT_EQ(o.ListBox1->item(0)->text(), QStringLiteral("51:   -dny odpracované       NE"));
    for (QPushButton *b : {o.btNahled1N, o.btNahledN1, o.btNahledNN})
        EXPECT_TRUE(b->isHidden());
    vyber(o, QStringLiteral("01: 01"));
    mesice(o, {1});
    EXPECT_FALSE(o.btNahled1N->isHidden()) << "one month and one item";
    EXPECT_FALSE(o.btNahledN1->isHidden());
    EXPECT_TRUE(o.btNahledNN->isHidden());

    mesice(o, {1, 2, 4});
    // The answer has to be set before the click, since the question about the missing February
    // appears during it.
    boxy.yes();
    o.btNahledN1->click();
    ASSERT_EQ(boxy.texts().size(), 1);
    EXPECT_TRUE(boxy.texts()[0].startsWith(QStringLiteral("Nebyl nalezen soubor \"LISTIN02.DB\".")));
    EXPECT_TRUE(boxy.texts()[0].contains(QStringLiteral("Pokračovat?")));
    ASSERT_EQ(tisky.size(), 1u);
    QString t = tisky.back().text();
    EXPECT_TRUE(t.contains(QStringLiteral("leden 2026")));
    EXPECT_TRUE(t.contains(QStringLiteral("duben 2026")));
    EXPECT_FALSE(t.contains(QStringLiteral("únor 2026")));
    EXPECT_TRUE(t.contains(QStringLiteral("CELKEM")));
    EXPECT_TRUE(t.contains(QStringLiteral("1400")));
    EXPECT_TRUE(t.contains(QStringLiteral("Novák6")));
    EXPECT_EQ(tisky.back().sirka, 210);
    boxy.clear();
    // Refusing must not send another report, so the count stays at the one caught before.
    boxy.no();
    o.btNahledN1->click();
    EXPECT_EQ(tisky.size(), 1u) << "No ends the print";

    boxy.clear();
    o.cbJenNenulove->setChecked(true);
    mesice(o, {1, 4});
    o.btNahledN1->click();
    t = tisky.back().text();
    EXPECT_FALSE(t.contains(QStringLiteral("Novák6"))) << "all values 0";
    EXPECT_TRUE(t.contains(QStringLiteral("1400"))) << "the grand totals stay";
    o.cbJenNenulove->setChecked(false);

    mesice(o, {1});
    // The item chosen earlier still stands, so two items are now printed for one month.
    vyber(o, QStringLiteral("51:"));
    o.btNahled1N->click();
    t = tisky.back().text();
    EXPECT_TRUE(t.contains(QStringLiteral("VÝPIS  Z  VÝPLATNÍ  LISTINY  -  leden 2026"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("CELKOVÝ")));
    EXPECT_TRUE(t.contains(QStringLiteral("C E L K E M :")));
    EXPECT_TRUE(boxy.texts().isEmpty());

    // Widths by the number of printed columns.
    for (const auto &[sloupcu, sirka] : std::vector<std::pair<int, int>>{{4, 210}, {5, 227}, {12, 380}}) {
        // Handing the values over again clears the choice, so each round prints just its own
        // number of columns.
        o.Nastav_hodnoty(stav, predani());
        for (int i = 5; i < 5 + sloupcu; ++i)
            o.prepni(i);
        o.btNahled1N->click();
        EXPECT_EQ(tisky.back().sirka, sirka) << sloupcu;
    }
    // The last round left items 5 to 16 chosen, which is 12, so this thirteenth one must bring the
    // refusal.
    o.prepni(17);
    o.btNahled1N->click();
    EXPECT_EQ(boxy.texts().value(0), QStringLiteral("Je možné tisknout maximálně 12 sloupců."));
}

} // namespace
