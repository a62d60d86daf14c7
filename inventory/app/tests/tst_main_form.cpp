/*
 * Drives the main window as a user would, through its named actions and the company combo box, and
 * checks what it leaves behind: its state, the captured message boxes, the ini file and the tables
 * on disk. Each test stores a company in the ini first and then constructs the window, because the
 * window picks its company up during construction. The tests cover a start without a usable
 * company, a start with ledger files missing, and the loading of performances across a change of
 * company.
 */
#include "inventory/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "framework/ui/window_registry.h"
#include "inventoryfixture.h"
#include "ledger/journal/company_folders.h"
#include "platform/io/inifile.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// GoogleTest builds a new fixture for each test, so no test sees another's company tree. The
// active company is set through a free function and outlives the fixture, so TearDown empties it
// for the next test.
class HlavniOkno : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void SetUp() override { it::spustitelna(tree); }
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
    // Must run before spust, since the window acts on the stored company while it is being
    // constructed.
    void zvolFirmu(const QString &firma)
    {
        io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Firma"), QStringLiteral("za"), firma);
    }
    std::unique_ptr<TForm1> spust() { return std::make_unique<TForm1>(tree.programRoot() + QStringLiteral("/Zasoby")); }
    static QString popisek(TForm1 &f) { return f.findChild<QLabel *>(QStringLiteral("lbFirma"))->text(); }
};

TEST_F(HlavniOkno, OnlyCompaniesAreOfferedAndNothingRunsUntilOneIsChosen)
{
    tree.addCompany(QStringLiteral("X1"));
    tree.addCompany(QStringLiteral("ABC23"));
    // The stored value is a relative path, not the name of an offered company, so the window must
    // start without a company, keep running and create no cenik table.
    zvolFirmu(QStringLiteral("../X24"));
    // Created before the window, so that messages raised during its construction are captured too.
    zt::Boxes boxes;
    auto f = spust();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zorvat"));
    EXPECT_FALSE(f->stav().maFirmu());
    EXPECT_EQ(popisek(*f), QStringLiteral("Vyber firmu --->"));
    EXPECT_FALSE(f->konecPozadovan());
    EXPECT_FALSE(ledger::maTabulku(tree.agenda(QStringLiteral("Zasoby")), QStringLiteral("cenik")));

    f->akce(QStringLiteral("acZmenitFirmu"))->trigger();
    auto *combo = f->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    // Of the folders present, X1 and ABC23 must be left out. The test stops here on another count,
    // because the steps below select index 0.
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("FIRMA24"));
    boxes.clear();
    f->akce(QStringLiteral("acProhlizeniCeniku"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nejdříve vyberte firmu.")});

    combo->setCurrentIndex(0);
    // Selecting an index from code does not emit the activated signal of QComboBox, so the handler
    // is called directly and the change is processed whichever signal the window listens to.
    f->ComboBox1Change();
    EXPECT_TRUE(f->stav().maFirmu());
    EXPECT_EQ(popisek(*f), QStringLiteral("Sklad Horní Dolní s.r.o.  |  2024  |  FIRMA24"));
    // The choice is written back to the ini, replacing the unusable value stored at the start.
    EXPECT_EQ(framework::cti_ini_text(tree.zorvatIni(), QStringLiteral("Firma"), QStringLiteral("za"), {}), QStringLiteral("FIRMA24"));
    // Choosing the company is what creates the table; the same check was false before the choice.
    EXPECT_TRUE(ledger::maTabulku(tree.agenda(QStringLiteral("Zasoby")), QStringLiteral("cenik")));

    boxes.clear();
    f->akce(QStringLiteral("acRocniPrevod"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Tato funkce zatím není k dispozici.")});

    // A window never shown is already invisible, so without this line the check after acKonec
    // would pass even if the action did nothing.
    f->show();
    f->akce(QStringLiteral("acKonec"))->trigger();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(HlavniOkno, MissingLedgerFilesAtStartEndTheProgram)
{
    // The temporary Database object ends with this statement, before the window is constructed.
    db::Database(tree.agenda(QStringLiteral("Ucet"))).dropTable(QStringLiteral("Adresy"));
    zvolFirmu(QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    auto f = spust();
    EXPECT_TRUE(f->konecPozadovan());
    EXPECT_FALSE(f->stav().maFirmu());
    // Exactly one message is expected, and the size is asserted first because last needs a message
    // to return.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().endsWith(QStringLiteral("\n- \"ADRESY.DB\"\n\nVe zpracování nelze pokračovat.")));
}

TEST_F(HlavniOkno, PerformancesLoadOnFirstEntryAndAgainAfterAChangeOfCompany)
{
    db::Database(tree.agenda(QStringLiteral("Ucet")))
        .query(QStringLiteral("INSERT INTO Vykony (Vykon, Text, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10, Stod, "
                              "Stdo) VALUES (7, 'x', 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, 5, 9)"))
        .exec();
    const QString druha = tree.addCompany(QStringLiteral("DRUHA24"));
    it::firma(druha);
    it::ucetnictvi(druha + QStringLiteral("/Ucet"));
    zvolFirmu(QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    int otevreno = 0;
    // The registered function only counts its calls, so the test sees that the action reached its
    // window without opening one.
    framework::registerWindow(QStringLiteral("acCenikPohyby"), [&](QWidget *, const framework::Firma &) { ++otevreno; });
    auto f = spust();
    // Starting with a company does not load the performances; the first entry through the action
    // does.
    EXPECT_TRUE(f->stav().vykony.isEmpty());
    f->akce(QStringLiteral("acCenikPohyby"))->trigger();
    EXPECT_EQ(otevreno, 1);
    // The inserted row packed into one text: Vykon 7 gives 007, St1 and St2 give 01 and 02, the
    // eight values of -1 give two dots each, and Stod 5 and Stdo 9 give 0509.
    EXPECT_EQ(f->stav().vykony, QStringList{QStringLiteral("0070102") + QString(16, QLatin1Char('.')) + QStringLiteral("0509")});

    f->akce(QStringLiteral("acZmenitFirmu"))->trigger();
    auto *combo = f->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("DRUHA24")));
    f->ComboBox1Change();
    // The change of company alone must empty the list, otherwise the first company's performances
    // would be offered in the second.
    EXPECT_TRUE(f->stav().vykony.isEmpty());
    f->akce(QStringLiteral("acCenikPohyby"))->trigger();
    EXPECT_TRUE(f->stav().vykony.isEmpty()); // the new company's ledger has none
    // The counting function holds a reference to the local otevreno, so it must be replaced before
    // this test returns.
    framework::registerWindow(QStringLiteral("acCenikPohyby"), {});
}

} // namespace
