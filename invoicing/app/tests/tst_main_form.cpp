/*
 * Drives the invoicing main window by triggering its actions by name, then checks the labels, the
 * message boxes and the files left in the company tree. The fixture prepares that tree, can write
 * the chosen company into the ini, and can put test openers in place of real windows through
 * registrujOknoFaktur. An opener receives Predani, so a test can inspect or change the state
 * handed over and then see what the main window did with it. The company has to be chosen before
 * spust(), and an opener has to be registered before its action is triggered.
 */
#include "invoicing/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/ui/window_registry.h"
#include "invoicing/app/windows.h"
#include "invoicingfixture.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/journal.h"
#include "platform/io/inifile.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

class HlavniOkno : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    QStringList registrovane;
    void SetUp() override { ft::spustitelna(tree); }
    void TearDown() override
    {
        // The registry outlives the test and the openers capture test locals by reference, so each
        // one is removed here by registering an empty opener.
        for (const QString &a : registrovane)
            registrujOknoFaktur(a, {});
        // The active company is also held outside the fixture and would carry over into the next
        // test.
        framework::nastavAktivniFirmu(QString());
    }
    // Has to run before spust(): the window reads the choice while it is being built.
    void zvolFirmu(const QString &firma)
    {
        io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Firma"), QStringLiteral("fa"), firma);
    }
    void okno(const QString &akce, OtevriOknoFaktur o)
    {
        // Noted before registering, so TearDown removes the opener even when an assertion leaves
        // the test early.
        registrovane << akce;
        registrujOknoFaktur(akce, std::move(o));
    }
    std::unique_ptr<TForm1> spust() { return std::make_unique<TForm1>(tree.programRoot() + QStringLiteral("/Faktury")); }
    // The name must belong to an existing label, because the result of findChild is used at once.
    static QString text(TForm1 &f, const char *jmeno) { return f.findChild<QLabel *>(QLatin1String(jmeno))->text(); }
    QString faktury() const { return tree.agenda(QStringLiteral("Faktury")); }
};

TEST_F(HlavniOkno, CompanyActionsWaitForACompanyAndTheChoiceIsKept)
{
    tree.addCompany(QStringLiteral("X1"));
    zt::Boxes boxes;
    auto f = spust();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zorvat"));
    EXPECT_EQ(text(*f, "lbFirma"), QStringLiteral("Vyber firmu --->"));
    EXPECT_EQ(f->findChild<QLineEdit *>(QStringLiteral("scCisloKnihy"))->text(), QStringLiteral("1"));
    EXPECT_EQ(f->actions().size(), 17);
    f->akce(QStringLiteral("acFakturace"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nejdříve vyberte firmu.")});
    boxes.clear();
    // No company is chosen yet, but the answer is that the function is not available, not the
    // request to choose a company.
    f->akce(QStringLiteral("acNeskladovePolozky"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Tato funkce zatím není k dispozici.")});

    f->akce(QStringLiteral("acZmenitPodnik"))->trigger();
    auto *combo = f->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    // X1 was added above, yet one entry is expected, and the label below shows that it is FIRMA24.
    // ASSERT stops the test here because index 0 is used next.
    ASSERT_EQ(combo->count(), 1);
    combo->setCurrentIndex(0);
    // Called directly, because setCurrentIndex emits nothing when the index is already 0.
    f->ComboBox1Change();
    EXPECT_EQ(text(*f, "lbFirma"), QStringLiteral("Fakturační s.r.o.  |  2024  |  FIRMA24"));
    // The same ini key that zvolFirmu writes, so the next start finds this choice.
    EXPECT_EQ(framework::cti_ini_text(tree.zorvatIni(), QStringLiteral("Firma"), QStringLiteral("fa"), {}), QStringLiteral("FIRMA24"));
    EXPECT_EQ(text(*f, "lbPocitac"), QStringLiteral("Účetnictví se vede na tomto počítači "));
    EXPECT_TRUE(ledger::maTabulku(faktury(), QStringLiteral("Odb_mist")));
}

// The invoice window raises the number; it is on disk when the window closes, and a company
// switch writes the records of the company it leaves.
TEST_F(HlavniOkno, ControlRecordsAreWrittenAfterTheFormAndBeforeASwitch)
{
    zvolFirmu(QStringLiteral("FIRMA24"));
    int vydanych = 0;
    okno(QStringLiteral("acFakturace"), [&](QWidget *, Predani &p) {
        // Fails only when osnova has entries while vykony is empty; two empty lists pass.
        EXPECT_FALSE(p.stav.seznamy.vykony.isEmpty() && p.stav.seznamy.osnova.size() > 0);
        // The first opening gives 57 and a second would give 58, so finding 57 further down also
        // shows that the window opened once.
        p.stav.rid_fa_z.cislo_faktury = QString::number(57 + vydanych++);
        p.stav.rid_fa_z.kde_je_ucetnictvi = QStringLiteral("C");
    });
    zt::Boxes boxes;
    auto f = spust();
    EXPECT_EQ(text(*f, "lbPocitac"), QString()) << "empty after the start";
    f->akce(QStringLiteral("acFakturace"))->trigger();
    // The label was empty before the action, so it is refreshed once the window has closed.
    EXPECT_EQ(text(*f, "lbPocitac"), QStringLiteral("Účetnictví se vede na tomto počítači "));
    EXPECT_EQ(text(*f, "lbPolozekNaPrevod"), QStringLiteral("Všechny faktury byly převedeny do účetnictví."));
    const QString soubor = faktury() + QStringLiteral("/rid_fa_z.idx");
    // Read back from disk, not from the state in memory, to prove that the record was written.
    EXPECT_EQ(RidFaZ::zeZaznamu(io::BinRecord::load(soubor, RidFaZ::kVelikost).value()).cislo_faktury, QStringLiteral("57"));

    // With the file gone, the 57 found after the switch can only come from the record in memory,
    // written again on leaving the company.
    QFile::remove(soubor);
    f->akce(QStringLiteral("acZmenitPodnik"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(soubor));
    EXPECT_EQ(RidFaZ::zeZaznamu(io::BinRecord::load(soubor, RidFaZ::kVelikost).value()).cislo_faktury, QStringLiteral("57"));
    EXPECT_FALSE(f->stav().maFirmu());
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(HlavniOkno, BookNumberBoxGuardsTheBookActions)
{
    zvolFirmu(QStringLiteral("FIRMA24"));
    QList<int> knihy;
    okno(QStringLiteral("acFapAktualizace"), [&](QWidget *, Predani &p) { knihy << p.kniha; });
    auto f = spust();
    auto *box = f->findChild<QLineEdit *>(QStringLiteral("scCisloKnihy"));
    // The last case must stay a valid number: the box keeps "12", and the trigger after the loop
    // works with it.
    const struct {
        const char *text;
        bool povoleno;
    } cases[] = {{"", false}, {"0", false}, {"00", false}, {"3", true}, {"99", true}, {"12", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        box->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(f->akce(QStringLiteral("acFapAktualizace"))->isEnabled(), c.povoleno);
        EXPECT_EQ(f->akce(QStringLiteral("acFapServisniChody"))->isEnabled(), c.povoleno);
    }
    f->akce(QStringLiteral("acFapAktualizace"))->trigger();
    EXPECT_EQ(knihy, QList<int>{12});
    EXPECT_TRUE(ledger::maTabulku(faktury(), QStringLiteral("Kniha12")));
    // The box held 3 during the loop and the actions were enabled, but a book table is made by
    // triggering an action, not by typing its number.
    EXPECT_FALSE(ledger::maTabulku(faktury(), QStringLiteral("Kniha3")));

    zt::Boxes boxes;
    box->setText(QStringLiteral("5"));
    // No opener is registered for this action, so the message appears, but Kniha5 has been created
    // by then.
    f->akce(QStringLiteral("acFapServisniChody"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Tato funkce zatím není k dispozici.")});
    EXPECT_TRUE(ledger::maTabulku(faktury(), QStringLiteral("Kniha5"))) << "the book is made before the window opens";
}

TEST_F(HlavniOkno, BankOrdersReadTheBookRecordBeforeAndWriteItAfter)
{
    zvolFirmu(QStringLiteral("FIRMA24"));
    const QString soubor = faktury() + QStringLiteral("/rid_kni.idx");
    okno(QStringLiteral("acFapBankovniPrikazy"), [&](QWidget *, Predani &p) {
        // ASSERT leaves only this lambda, not the test; it protects the uses of rid_kni below.
        ASSERT_TRUE(p.rid_kni);
        // The record is handed over before its file exists, with no book marked; the file is
        // expected only after the window closes.
        EXPECT_FALSE(QFileInfo::exists(soubor));
        for (bool b : p.rid_kni->knihy_v_prikazu)
            EXPECT_FALSE(b);
    });
    auto f = spust();
    f->akce(QStringLiteral("acFapBankovniPrikazy"))->trigger();
    const QByteArray b = zt::readFile(soubor);
    // Index 589 is the last byte of 590, so the size has to hold before at(589) is read.
    ASSERT_EQ(b.size(), 590);
    EXPECT_EQ(b.at(589), 1);
}

TEST_F(HlavniOkno, InterestAndStockInvoicingNeedTheirFiles)
{
    zvolFirmu(QStringLiteral("FIRMA24"));
    int uroky = 0, skladove = 0;
    okno(QStringLiteral("acUrokyZProdleni"), [&](QWidget *, Predani &) { ++uroky; });
    okno(QStringLiteral("acFakturaceSkladova"), [&](QWidget *, Predani &) { ++skladove; });
    auto f = spust();
    zt::Boxes boxes;
    // The stock files are absent: the opener must not run, one message appears and the company
    // stays open.
    f->akce(QStringLiteral("acFakturaceSkladova"))->trigger();
    EXPECT_EQ(skladove, 0);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.last().endsWith(QStringLiteral(" nebyly nalezeny soubory pro zásoby:\n\n- \"RID_ZAS.IDX\"\n- \"POHYBY.DB\"\n\n"
                                                      "Ve zpracování nelze pokračovat.")));
    EXPECT_TRUE(f->stav().maFirmu()) << "the program goes on";

    boxes.clear();
    f->akce(QStringLiteral("acUrokyZProdleni"))->trigger();
    EXPECT_EQ(uroky, 1);
    EXPECT_TRUE(boxes.texts().isEmpty());
    // Dropping the table between two triggers in the same window shows that the check is made at
    // each trigger and not only when the company opens; uroky therefore stays at 1.
    db::Database(tree.agenda(QStringLiteral("Ucet"))).dropTable(ledger::tabulkaUctovano());
    f->akce(QStringLiteral("acUrokyZProdleni"))->trigger();
    EXPECT_EQ(uroky, 1);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.last().endsWith(QStringLiteral("Uctovano.db\" nebyl nalezen - nelze pokračovat.")));
}

TEST_F(HlavniOkno, MissingLedgerFilesAtStartEndTheProgram)
{
    // Dropped before spust(), so opening the company fails during the start. Here the program is
    // asked to end, while absent stock files only stop their own action.
    db::Database(tree.agenda(QStringLiteral("Ucet"))).dropTable(QStringLiteral("Osnova"));
    zvolFirmu(QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    auto f = spust();
    EXPECT_TRUE(f->konecPozadovan());
    EXPECT_FALSE(f->stav().maFirmu());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().endsWith(QStringLiteral("\n- \"OSNOVA.DB\"\n\nVe zpracování nelze pokračovat.")));
}

// While a run shows its progress, Esc interrupts the run instead of ending the program.
TEST_F(HlavniOkno, EscDuringARunInterruptsIt)
{
    auto f = spust();
    // Shown first, because visibility is what tells an interrupted run from an ended program.
    f->show();
    f->zobrazPrubeh(QStringLiteral("Převod"), 10);
    EXPECT_FALSE(f->preruseni());
    f->akce(QStringLiteral("acKonec"))->trigger();
    EXPECT_TRUE(f->preruseni());
    EXPECT_TRUE(f->isVisible());
    f->skryjPrubeh();
    // The same action as before, but with the progress hidden it closes the window.
    f->akce(QStringLiteral("acKonec"))->trigger();
    EXPECT_FALSE(f->isVisible());
}

} // namespace
