/*
 * Drives the wage-sheet window TForm79 and the credit-sheet window TForm101 the way a user would,
 * by filling fields and clicking buttons. The fixture registers both windows, opens them by action
 * name and replaces the report preview, so printed pages land in a vector instead of on the
 * screen. Test steps run while the dialog is open; message texts and captured pages are mostly
 * checked after it has closed. Some cases also check that work tables and folders are not left
 * behind.
 */
#include "payroll/prints/credit_sheet_form.h"
#include "payroll/prints/wage_sheets_form.h"

#include "framework/forms/tag.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "payroll/app/windows.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Shared state of the window tests: the fixture company, its payroll database, the application
// state handed to the windows, and the reports they previewed. Registrations and the preview
// handler are global, so the constructor sets them and the destructor undoes them.
class MzdoveListy : public ::testing::Test {
protected:
    MzdoveListy() : mzdy(firma.mzdy())
    {
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.udaje.Adr1 = QStringLiteral("Firma 26 s.r.o.");
        stav.firma.hlavicka = QStringLiteral("Firma 26 s.r.o.  |  2026");
        stav.kontext = firma.kontext(3);
        // Non-fatal, since the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
        registrujMzdoveListy();
        registrujZapoctoveListy();
        // The handler captures this, so it must not stay installed after the fixture is gone. The
        // previous handler is kept for the destructor.
        puvodniNahled = report::Report::setPreviewHandler([this](report::Report &r) {
            tisky.push_back(r.layout());
            formy << r.formName();
        });
    }
    ~MzdoveListy() override
    {
        report::Report::setPreviewHandler(puvodniNahled);
        // An empty entry replaces each window registered by the constructor.
        registrujOknoMezd(QStringLiteral("acMzdoveListySeznamyPracovniku"), {});
        registrujOknoMezd(QStringLiteral("acZapoctoveListy"), {});
        // A window survives being closed and is used again at the next opening. Deleting it here
        // keeps its fields and state out of the next test. topLevelWidgets() returns its own list,
        // so deleting during the loop does not disturb the iteration.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm79 *>(w) || qobject_cast<TForm101 *>(w))
                delete w;
    }
    // A null end date stands for employment without an end, and 0 for no previous-year number.
    void karta(int cislo, const QString &prijmeni, QDate od, QDate do_ = {}, int minulyRok = 0)
    {
        OsobniKarta k = pt::osoba(cislo);
        k.Prijmeni = prijmeni;
        k.pomer_od = od;
        k.pomer_do = do_;
        k.Cislo_min_rok = minulyRok;
        osobniKarty().insert(mzdy, k);
    }
    // Queues krok as the answer to the next dialog of class Okno, then opens the window through
    // its action. The class name is cut after the last "::", so payroll::TForm79 is awaited as
    // TForm79.
    template <typename Okno>
    void vOkne(zt::Dialogs &okna, const QString &akce, std::function<void(Okno &)> krok)
    {
        okna.then(QString::fromLatin1(Okno::staticMetaObject.className()).section(QStringLiteral("::"), -1), [krok](QDialog &d) {
            // The dialog is shown and made active first, because the steps check visibility and
            // keyboard focus.
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            // The cast is unchecked and relies on the dialog having been matched by the class name
            // above.
            krok(static_cast<Okno &>(d));
            d.hide();
            return int(QDialog::Rejected);
        });
        oknoMezd(akce)(nullptr, stav);
    }
    void listy(zt::Dialogs &okna, std::function<void(TForm79 &)> krok)
    {
        vOkne<TForm79>(okna, QStringLiteral("acMzdoveListySeznamyPracovniku"), std::move(krok));
    }
    // Selects the tree item that carries page number k. Items without a parent are passed over, so
    // a heading is not taken for a page; with an unknown number the selection stays as it is.
    static void stranka(TForm79 &o, int k)
    {
        for (QTreeWidgetItem *it : o.TreeView1->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
            if (it->data(0, Qt::UserRole).toInt() == k && it->parent())
                o.TreeView1->setCurrentItem(it);
    }
    // Lists the tables whose names start with ML, the prefix of the wage-sheet work table. An
    // empty list means the reading has cleaned up after itself.
    QStringList pracovni_tabulky() const
    {
        QStringList t;
        for (const QString &n : mzdy.tables())
            if (n.startsWith(QStringLiteral("ML"), Qt::CaseInsensitive))
                t << n;
        return t;
    }

    pt::Firma26 firma;
    db::Database mzdy;
    StavMezd stav;
    // Filled together with formy, one entry per preview, so equal indices belong to the same
    // report.
    std::vector<report::Document> tisky;
    QStringList formy;
    report::Report::PreviewHandler puvodniNahled;
};

} // namespace

// Follows one window through page switching, an interrupted reading, a completed one and a second
// opening.
TEST_F(MzdoveListy, WindowTreeParametersAndFirstPageWithItsWorkTableDropped)
{
    karta(2, QStringLiteral("Novák"), {2020, 1, 1});
    zaloz_vyplatni_listinu(mzdy, 3, 1);
    RadekListiny r;
    r.Mesic = 3;
    r.Cislo_pracovnika = 2;
    r.Prijmeni = QStringLiteral("Novák");
    r.Modul = 2;
    r.Hodnota = 30000;
    pripojRadek(mzdy, 3, r);

    zt::Dialogs okna;
    TForm79 *prvni = nullptr;
    listy(okna, [&](TForm79 &o) {
        prvni = &o;
        EXPECT_EQ(o.windowTitle(), stav.firma.hlavicka);
        EXPECT_EQ(framework::helpFile(&o), QStringLiteral("mz_mzdove_listy"));
        EXPECT_EQ(o.focusWidget(), o.Edit3);
        EXPECT_EQ(o.TreeView1->topLevelItem(0)->childCount() + o.TreeView1->topLevelItem(1)->childCount(), 6);
        EXPECT_FALSE(o.GroupBoxParametry->isVisible());
        stranka(o, 4);
        EXPECT_TRUE(o.GroupBoxParametry->isVisible());
        stranka(o, 1);
        EXPECT_FALSE(o.GroupBoxParametry->isVisible());
        // "Přerušit" during the reading: no preview, the work table gone.
        QTimer::singleShot(0, o.btPrerusit, &QPushButton::click);
        // click() returns only when the reading is over, so the interrupt had to be queued
        // beforehand. It fires once the reading lets events through.
        o.Button1->click();
        EXPECT_TRUE(tisky.empty());
        EXPECT_TRUE(pracovni_tabulky().isEmpty());
        // No interrupt is queued this time, so the reading finishes and leaves the single preview
        // expected below.
        o.Button1->click();
    });
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_EQ(formy, QStringList{QStringLiteral("TForm80")});
    EXPECT_TRUE(tisky[0].texts(0).contains(QStringLiteral("M Z D O V Ý   L I S T   1")));
    EXPECT_TRUE(tisky[0].texts(0).contains(QStringLiteral("30000")));
    EXPECT_TRUE(pracovni_tabulky().isEmpty());
    // The second opening must bring back the same object, not a new window.
    listy(okna, [&](TForm79 &o) { EXPECT_EQ(&o, prvni); });
}

// Employees 1 and 2 touch March by their first and last days, while 3 starts on 1 April and 4 ends
// on 28 February. That puts the limits of the month on both sides of the test.
TEST_F(MzdoveListy, ListsOfThoseWhoWorkedInTheMonth)
{
    // The window takes the year from the state, so it must match the dates of the cards before the
    // window opens.
    stav.firma.rok = 2024;
    karta(1, QStringLiteral("Nastoupil"), {2024, 3, 15});
    karta(2, QStringLiteral("Odešel"), {2020, 1, 1}, {2024, 3, 2});
    karta(3, QStringLiteral("Duben"), {2024, 4, 1});
    karta(4, QStringLiteral("Unor"), {2020, 1, 1}, {2024, 2, 28});
    karta(5, QStringLiteral("Stálý"), {2023, 6, 1});
    karta(6, QStringLiteral("Květen"), {2020, 1, 1}, {2024, 5, 31});
    zt::Boxes boxy;
    zt::Dialogs okna;
    listy(okna, [&](TForm79 &o) {
        stranka(o, 3);
        // Month 13 brings a message, returns the focus to the field and prints nothing, which is
        // why three clicks give two reports.
        o.Edit41->setText(QStringLiteral("13"));
        o.Button10->click();
        EXPECT_EQ(o.focusWidget(), o.Edit41);
        o.Edit41->setText(QStringLiteral("3"));
        o.Button10->click();
        o.Edit41->clear();
        o.CheckBox1->setChecked(true);
        o.Button10->click();
    });
    EXPECT_EQ(boxy.texts(), QStringList{QStringLiteral("Zadali jste chybný měsíc.")});
    ASSERT_EQ(tisky.size(), 2u);
    const QStringList brezen = tisky[0].texts(0);
    // contains() on a list compares whole entries, so finding employee 6 here also shows the name
    // without the end-month mark.
    for (const char *c : {"Nastoupil  Jan", "Odešel  Jan", "Stálý  Jan", "Květen  Jan"})
        EXPECT_TRUE(brezen.contains(QString::fromUtf8(c))) << c;
    for (const char *c : {"Duben  Jan", "Unor  Jan"})
        EXPECT_FALSE(brezen.contains(QString::fromUtf8(c))) << c;
    // With the month empty and the box ticked, the name is followed by the month in which the
    // employment ends.
    EXPECT_TRUE(tisky[1].texts(0).contains(QStringLiteral("Květen  Jan   *05*")));
    EXPECT_TRUE(tisky[1].texts(0).contains(QStringLiteral("Duben  Jan")));
}

// Only the payslip table of January exists, so the window has to ask before going on.
TEST_F(MzdoveListy, SecondPageAsksAboutMissingTables)
{
    zaloz_vyplatni_listinu(mzdy, 1, 1);
    zt::Boxes boxy;
    zt::Dialogs okna;
    // The answers are used in order: the first click is refused and prints nothing, the second is
    // confirmed and gives the one report.
    boxy.no();
    boxy.yes();
    listy(okna, [&](TForm79 &o) {
        stranka(o, 2);
        o.Button2->click();
        EXPECT_TRUE(tisky.empty());
        o.Button2->click();
    });
    ASSERT_EQ(boxy.texts().size(), 2);
    EXPECT_TRUE(boxy.texts()[0].startsWith(QStringLiteral("\n- nebyl nalezen soubor \"HRUBE01.DB\"\n- nebyl nalezen soubor \"HRUBE02.DB\"")));
    EXPECT_TRUE(boxy.texts()[0].endsWith(QStringLiteral("\nPokračovat?")));
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_EQ(formy, QStringList{QStringLiteral("TForm81")});
}

// Goes through the credit sheet from an unknown number, over an employee without a leaving date,
// to a complete print, after which the fields are cleared.
TEST_F(MzdoveListy, CreditSheetFoundPreviewedAndCleared)
{
    karta(5, QStringLiteral("Bez konce"), {2020, 1, 1});
    karta(6, QStringLiteral("Malá"), {2020, 1, 1}, {2026, 3, 31}, 9);
    // These three months exist, so the question later lists the nine from April to December of the
    // previous year.
    for (int m = 1; m <= 3; ++m)
        zaloz_hrube_mzdy(mzdy, m);
    RadekHrubych h;
    h.Mesic = 2;
    h.Cislo_pracovnika = 6;
    h.Modul = 4;
    // The counts stand at characters 23-28, here 3 and 0, and give the total of 3 checked in the
    // printed text.
    h.Text = QStringLiteral("N0001") + QStringLiteral("02020602") + QString(9, QLatin1Char(' ')) + QStringLiteral("003000");
    pripojRadek(mzdy, 2, h);

    zt::Boxes boxy;
    zt::Dialogs okna;
    vOkne<TForm101>(okna, QStringLiteral("acZapoctoveListy"), [&](TForm101 &o) {
        EXPECT_EQ(o.focusWidget(), o.Edit1);
        EXPECT_FALSE(o.Button1->isEnabled());
        EXPECT_TRUE(o.lbPoznamka->text().contains(QString::number(stav.firma.rok - 1)));
        o.Edit1->setText(QStringLiteral("77"));
        o.Button1->click();
        // Printing stays disabled until an employee has been found.
        EXPECT_FALSE(o.Button2->isEnabled());
        o.Edit1->setText(QStringLiteral("5"));
        o.Button1->click();
        EXPECT_EQ(o.lbDo->text(), QString());
        // The button is enabled for employee 5, but the missing leaving date stops the print with
        // a message.
        o.Button2->click();
        o.Edit1->setText(QStringLiteral("6"));
        o.Button1->click();
        EXPECT_EQ(o.lbJmeno->text(), QStringLiteral("Malá Jan"));
        EXPECT_EQ(o.lbMinulyRok->text(), QStringLiteral("9"));
        EXPECT_EQ(o.focusWidget(), o.Edit2);
        o.Edit4->setText(QStringLiteral("výpověď"));
        // Queued just before the click that asks about the missing files; the two boxes before it
        // were plain messages.
        boxy.yes();
        o.Button2->click();
        // After the preview the form is empty again and printing is disabled, ready for another
        // number.
        EXPECT_TRUE(o.Edit1->text().isEmpty());
        EXPECT_TRUE(o.Edit4->text().isEmpty());
        EXPECT_TRUE(o.lbJmeno->text().isEmpty());
        EXPECT_FALSE(o.Button2->isEnabled());
    });
    // The boxes are checked in the order they appeared: unknown number, missing date, missing
    // files.
    ASSERT_EQ(boxy.texts().size(), 3);
    EXPECT_EQ(boxy.texts()[0], QStringLiteral("Pracovník číslo 77 nebyl nalezen."));
    EXPECT_EQ(boxy.texts()[1], QStringLiteral("Není zadané datum výstupu."));
    EXPECT_EQ(boxy.texts()[2].count(QStringLiteral("Nebyl nalezen soubor")), 9);
    EXPECT_TRUE(boxy.texts()[2].endsWith(QStringLiteral("\n\nPokračovat?")));
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_EQ(formy, QStringList{QStringLiteral("TForm102")});
    const QString t = tisky[0].allText();
    EXPECT_TRUE(t.contains(QStringLiteral("ZÁPOČTOVÝ  LIST")));
    EXPECT_TRUE(t.contains(QStringLiteral("Důvod skončení pracovního poměru:   výpověď")));
    EXPECT_TRUE(t.contains(QStringLiteral("2026:  02.02.-06.02.    3")));
    // Looking for last year's tables must not create their folder.
    EXPECT_FALSE(QDir(stav.kontext.mzdyMinulyRok).exists());
}
