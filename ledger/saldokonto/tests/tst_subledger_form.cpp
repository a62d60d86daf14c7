/*
 * Drives the subledger form through its widgets and checks what it hands to the registered outputs
 * and which work tables stay behind. A button press builds a table whose name begins with SA in
 * the ledger folder and passes that name to the callback registered for the output. Each test
 * starts from three journal rows, and message texts are read back through boxes. Callbacks are
 * registered outside the fixture, so they have to be cleared after each test.
 */
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/saldokonto/subledger_form.h"
#include "ledger/saldokonto/subledger_outputs.h"
#include "saldo_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ledger::saldokonto;

namespace {

// ADD_FAILURE is used because gtest's fatal macros compile only in functions returning void. The
// failure names the missing child before null goes back to the caller.
template <class W>
W *dite(QWidget &f, const char *jmeno)
{
    W *w = f.findChild<W *>(QString::fromLatin1(jmeno));
    if (!w)
        ADD_FAILURE() << "no child " << jmeno;
    return w;
}

// FIRMA24 with the subledger accounts 311 and 321 and a few subledger rows in its journal.
class Saldokonto : public ::testing::Test {
protected:
    void SetUp() override
    {
        firma = saldo_test::firmaSDenikem(tree, {saldo_test::radek(311, 100, 0, 1), saldo_test::radek(311, 0, 40, 1),
                                                 saldo_test::radek(321, 0, 70, 2, 2)});
        f.nastavFirmu(firma);
        f.Nastav_Query_pro_saldo();
        // isVisible is false for any child of a hidden window, so the checks on btPrerusit mean
        // something only once the form is shown.
        f.show();
    }
    // The callbacks capture locals of a test by reference and must not outlive it. An empty one
    // also brings back the "not available" message that another test expects. A test that
    // registers a further kind of output has to add it to this list.
    void TearDown() override
    {
        for (Vystup d : {Vystup::AktualniTisk, Vystup::AktualniProhlizeni, Vystup::ObratovyStav})
            registrujVystup(d, {});
    }

    // Work tables of the SA kind left in the ledger folder.
    QStringList tabulkySa() const
    {
        // Opens the ledger folder itself, so the answer comes from the stored tables and not from
        // the form's own state.
        db::Database ucet(firma.ucet());
        return ucet.tables().filter(QRegularExpression(QStringLiteral("^SA"), QRegularExpression::CaseInsensitiveOption));
    }

    // Members are destroyed in reverse order, so the form goes before the company and the tree it
    // was set up from.
    zt::CompanyTree tree;
    framework::Firma firma;
    TForm32 f;
    zt::Boxes boxes;
};

} // namespace

// The limit is refused before a table is built, and btTisk being enabled shows that the refusal
// does not leave the form in its running state.
TEST_F(Saldokonto, CurrentListOfBothSidesRefusesAnAccountLimit)
{
    dite<QLineEdit>(f, "Edit7")->setText(QStringLiteral("311"));
    dite<QPushButton>(f, "btSoupisA")->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Pro zvolený rozsah zpracování nelze zadávat\nomezení pro účet.")});
    EXPECT_TRUE(tabulkySa().isEmpty());
    EXPECT_TRUE(dite<QPushButton>(f, "btTisk")->isEnabled());
}

// No callback is registered for this print, so the run has to end with the message, drop its table
// and hide the interrupt button again.
TEST_F(Saldokonto, OutputNotYetThereSaysSoAndLeavesNoTable)
{
    dite<QPushButton>(f, "btTisk")->click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Tato funkce zatím není k dispozici."));
    EXPECT_TRUE(tabulkySa().isEmpty());
    EXPECT_FALSE(dite<QPushButton>(f, "btPrerusit")->isVisible());
}

TEST_F(Saldokonto, MonthChoiceHandsTheTableOverAndDropsItAfterThePrint)
{
    QPushButton *sestava = dite<QPushButton>(f, "btSestavaS1");
    EXPECT_FALSE(sestava->isEnabled()) << "no month chosen yet";
    // The index counts from zero, so 6 is July and arrives in the callback as month 7.
    dite<QComboBox>(f, "ComboBox1")->setCurrentIndex(6);
    ASSERT_TRUE(sestava->isEnabled());
    Predani predano;
    int radku = -1;
    registrujVystup(Vystup::ObratovyStav, [&](QWidget *, const framework::Firma &, const Predani &p) {
        predano = p;
        // The rows must be counted inside the callback, because the table is dropped as soon as it
        // returns.
        radku = int(db::Database(firma.ucet()).rowCount(p.tabulka));
    });
    sestava->click();
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(predano.titulek, QStringLiteral("ÚČETNÍ  STAV  SALDOKONTA  -  červenec 2024"));
    EXPECT_EQ(predano.rok, QStringLiteral("Rok: 2024"));
    EXPECT_EQ(predano.omezeni, QStringLiteral(" JEN FA NEVYROVNANÉ BEZ VYROVNANÝCH POLOŽEK"));
    EXPECT_EQ(predano.poradi, QStringLiteral("By_tr2"));
    EXPECT_EQ(predano.volby.mesic, 7);
    // Invoice 1 still lacks 60 and the supplier invoice is unpaid, so leaving out settled items
    // removes none of the three rows.
    EXPECT_EQ(radku, 3);
    EXPECT_EQ(predano.pocetVet, 3);
    EXPECT_TRUE(tabulkySa().isEmpty()) << "dropped once the print returned";

    // a company change refills the months and disables the accounting outputs again
    f.nastavFirmu(firma);
    EXPECT_FALSE(sestava->isEnabled());
}

TEST_F(Saldokonto, BrowseKeepsItsTableAndOnlyItemisedModeMayBrowse)
{
    QString tabulka;
    registrujVystup(Vystup::AktualniProhlizeni, [&](QWidget *, const framework::Firma &, const Predani &p) { tabulka = p.tabulka; });
    QPushButton *prohlizeni = dite<QPushButton>(f, "btProhlizeniA");
    dite<QRadioButton>(f, "RadioButton8")->setChecked(true);
    EXPECT_FALSE(prohlizeni->isEnabled());
    dite<QRadioButton>(f, "RadioButton7")->setChecked(true);
    prohlizeni->click();
    EXPECT_EQ(tabulkySa(), QStringList{tabulka}) << "the browse window drops it when it closes";
    // This callback only notes the name and opens no window that would drop the table, so the test
    // removes it.
    db::Database(firma.ucet()).dropTable(tabulka);
}

TEST_F(Saldokonto, InterruptLeavesNoTableAndRestoresTheButtons)
{
    int otevreno = 0;
    registrujVystup(Vystup::AktualniTisk, [&](QWidget *, const framework::Firma &, const Predani &) { ++otevreno; });
    bool videtBehem = false;
    // click() returns only when the run is over, so the interruption is queued beforehand and
    // fires when the run lets events through. The button states are noted at that moment because
    // they are restored by the time click() returns.
    QTimer::singleShot(0, &f, [&] {
        QPushButton *prerusit = dite<QPushButton>(f, "btPrerusit");
        videtBehem = prerusit->isVisible() && !dite<QPushButton>(f, "btZpet")->isEnabled();
        prerusit->click();
    });
    dite<QPushButton>(f, "btTisk")->click();
    EXPECT_TRUE(videtBehem);
    EXPECT_EQ(otevreno, 0);
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_TRUE(tabulkySa().isEmpty());
    EXPECT_FALSE(dite<QPushButton>(f, "btPrerusit")->isVisible());
    EXPECT_TRUE(dite<QPushButton>(f, "btZpet")->isEnabled());

    // the next run is not interrupted by the last one's flag
    dite<QPushButton>(f, "btTisk")->click();
    EXPECT_EQ(otevreno, 1);
}
