/*
 * Drives the real main window against a temporary company tree and checks what the user would see
 * and what lands in the ini file. Each case starts the window through spust and then reaches its
 * combo box, actions and buttons by object name, so those names are part of what is tested. A
 * tab's buttons exist only after the tab has been shown, hence the tab switches before many
 * lookups. Index 8 is the agenda tab, visible only while a register is docked. Cases about stored
 * tabs let the window go out of scope first, since its destruction writes them.
 */
#include "common/app/main_form.h"

#include "commonfixture.h"
#include "framework/base/globals.h"
#include "framework/forms/tag.h"
#include "framework/testing/boxes.h"
#include "platform/io/inifile.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using common::TfrmSpolecneHlavni;

namespace {

// Sets up four companies per test, of which the combo box offers two. FIRMA24 has all registers
// and ab12 company data only; X1 is not offered although it has company data, and neither is
// NOVA24.
class SpolecneHlavni : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void SetUp() override
    {
        ct::registry(tree.companyDir());
        ct::firma(tree.dataRoot() + QStringLiteral("/X1"));
        ct::firma(tree.dataRoot() + QStringLiteral("/ab12"));
        tree.addCompany(QStringLiteral("NOVA24"));
    }
    std::unique_ptr<TfrmSpolecneHlavni> spust(const QString &ulozena = {})
    {
        // The stored pick has to be in the ini before the window starts, as it is looked up then.
        // An empty argument leaves the key alone, so a second window in the same test sees what is
        // already stored.
        if (!ulozena.isEmpty())
            io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Firma"), QStringLiteral("SP"), ulozena);
        auto f = std::make_unique<TfrmSpolecneHlavni>(tree.programRoot() + QStringLiteral("/Spolecne"));
        // Really shown, because isVisible() on a button is false while its window is hidden.
        f->show();
        return f;
    }
    static QStringList polozky(QComboBox *c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        // Sorted so that the checks do not depend on the order in which the companies were listed.
        l.sort();
        return l;
    }
    QString ini(const char *sekce, const char *klic) const
    {
        // The default tells a missing key from one stored empty.
        return io::IniFile(tree.zorvatIni()).readString(QString::fromLatin1(sekce), QString::fromLatin1(klic), QStringLiteral("<none>"));
    }
};

TEST_F(SpolecneHlavni, WithoutACompanyTheRegisterButtonsAreDisabled)
{
    auto f = spust();
    auto *firmy = f->findChild<QComboBox *>(QStringLiteral("cbFirmy"));
    EXPECT_EQ(polozky(firmy), (QStringList{QStringLiteral("AB12"), QStringLiteral("FIRMA24")}));
    EXPECT_EQ(firmy->currentIndex(), -1);
    // Opening the tabs builds their buttons: two of the three below are on tab 1 and btStroje is
    // on tab 2. Without this findChild would return null.
    for (int zalozka : {1, 2})
        f->moduly()->setCurrentIndex(zalozka);
    for (const char *b : {"btUctovaOsnova", "btVykony", "btStroje"}) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(f->findChild<QPushButton *>(QString::fromLatin1(b))->isEnabled());
    }
    EXPECT_FALSE(f->findChild<QPushButton *>(QStringLiteral("btUC1"))->isEnabled()) << "\"Základní parametry\" has no handler";
    EXPECT_EQ(f->findChild<QPushButton *>(QStringLiteral("btUC1"))->size(), QSize(296, 50));
    EXPECT_FALSE(f->moduly()->isTabVisible(8));
    EXPECT_EQ(f->moduly()->tabText(6), QStringLiteral("   Zivuzid   "));
}

TEST_F(SpolecneHlavni, StoredCompanyIsFoundIgnoringCaseAndAPickIsWritten)
{
    // Stored in lower case on purpose; the combo box must still select FIRMA24.
    auto f = spust(QStringLiteral("firma24"));
    auto *firmy = f->findChild<QComboBox *>(QStringLiteral("cbFirmy"));
    EXPECT_EQ(firmy->currentText(), QStringLiteral("FIRMA24"));
    EXPECT_EQ(f->firma().nazev, QStringLiteral("FIRMA24"));
    EXPECT_EQ(f->firma().hlavicka, QStringLiteral("Pila Horní Dolní s.r.o.  |  2024  |  FIRMA24"));
    f->moduly()->setCurrentIndex(2);
    EXPECT_TRUE(f->findChild<QPushButton *>(QStringLiteral("btStroje"))->isEnabled());

    f->findChild<QAction *>(QStringLiteral("acStroje"))->trigger();
    ASSERT_NE(f->aktivniAgenda(), nullptr);
    const int ab12 = firmy->findText(QStringLiteral("AB12"));
    firmy->setCurrentIndex(ab12);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself to stand for the pick.
    emit firmy->activated(ab12);
    EXPECT_EQ(ini("Firma", "SP"), QStringLiteral("AB12"));
    EXPECT_EQ(f->aktivniAgenda(), nullptr) << "another company undocks the register";
    EXPECT_FALSE(f->moduly()->isTabVisible(8));

    // AB12 has no payroll tables: the layer says so and nothing is created.
    zt::Boxes boxes;
    // The box recorder is in place before the trigger, so the message is caught by the test. The
    // folder checked below is ab12 as on disk, although the combo box shows AB12.
    f->findChild<QAction *>(QStringLiteral("acStroje"))->trigger();
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("neexistuje"))) << boxes.last().toStdString();
    EXPECT_FALSE(db::Database::existsIn(tree.dataRoot() + QStringLiteral("/ab12/Mzdy")));
}

TEST_F(SpolecneHlavni, DockingShowsTheAgendaTabWithItsHelpAndEscReturns)
{
    auto f = spust(QStringLiteral("FIRMA24"));
    f->moduly()->setCurrentIndex(2);
    f->findChild<QAction *>(QStringLiteral("acStroje"))->trigger();
    EXPECT_EQ(f->moduly()->currentIndex(), 8);
    EXPECT_EQ(f->moduly()->tabText(8), QStringLiteral("   --- Stroje ---   "));
    EXPECT_EQ(framework::helpFile(f.get()), QStringLiteral("mz_stroje"));
    EXPECT_EQ(f->aktivniAgenda()->parentWidget(), f->pgAgenda());

    // A second register replaces the first while tab 8 is current. The remembered tab must stay 2,
    // not become 8, or going back would lead to the agenda tab itself.
    f->findChild<QAction *>(QStringLiteral("acVykony"))->trigger();
    EXPECT_EQ(f->moduly()->tabText(8), QStringLiteral("   --- Výkony ---   "));
    EXPECT_EQ(f->AktivniZalozka, 2) << "opening from the agenda tab keeps the tab remembered";
    // The replaced form is undocked but not destroyed: one frmStroje is still found under the
    // window.
    EXPECT_EQ(f->findChildren<QWidget *>(QStringLiteral("frmStroje")).size(), 1);

    f->findChild<QAction *>(QStringLiteral("acZpet"))->trigger();
    EXPECT_EQ(f->aktivniAgenda(), nullptr);
    EXPECT_EQ(f->moduly()->currentIndex(), 2);
    EXPECT_FALSE(f->moduly()->isTabVisible(8));
    EXPECT_EQ(framework::helpFile(f.get()), QStringLiteral("Index"));
}

// The window is destroyed with the agenda tab current, yet the stored index must be 1, the tab the
// register was opened from. The second window opens on that tab, and with nothing docked its own
// current tab, 5, is stored.
TEST_F(SpolecneHlavni, DestroyingStoresTheTabBeforeTheAgenda)
{
    {
        auto f = spust(QStringLiteral("FIRMA24"));
        f->moduly()->setCurrentIndex(1);
        f->findChild<QAction *>(QStringLiteral("acUctovaOsnova"))->trigger();
        EXPECT_EQ(f->moduly()->currentIndex(), 8);
    }
    EXPECT_EQ(ini("Spolecne", "AktivniZalozka"), QStringLiteral("1"));
    {
        auto f = spust();
        EXPECT_EQ(f->moduly()->currentIndex(), 1);
        f->moduly()->setCurrentIndex(5);
    }
    EXPECT_EQ(ini("Spolecne", "AktivniZalozka"), QStringLiteral("5"));
}

TEST_F(SpolecneHlavni, ReindexingIsCreatedAtStartAndDocksLikeARegister)
{
    auto f = spust(QStringLiteral("FIRMA24"));
    auto *reindexace = f->findChild<QWidget *>(QStringLiteral("frmReindexace"));
    ASSERT_NE(reindexace, nullptr) << "created with the main window";
    f->moduly()->setCurrentIndex(7);
    auto *bt = f->findChild<QPushButton *>(QStringLiteral("btObReindexaceDatovychSouboru"));
    EXPECT_EQ(bt->text(), QStringLiteral("Reindexace"));
    bt->click();
    EXPECT_EQ(f->aktivniAgenda(), reindexace);
    EXPECT_EQ(f->moduly()->tabText(8), QStringLiteral("   --- Reindexace ---   "));
    EXPECT_EQ(framework::helpFile(f.get()), QStringLiteral("obReindexace"));
    auto *firmy = reindexace->findChild<QListWidget *>(QStringLiteral("scFirmy"));
    // Two companies, as many as the main window's combo box offers.
    EXPECT_EQ(firmy->count(), 2);

    // "Zpět" on the docked form and the main window's Esc both undock it.
    for (const char *jak : {"btZpet", "acZpet"}) {
        SCOPED_TRACE(jak);
        // Docks again in each pass, so both ways back start from the same state.
        bt->click();
        ASSERT_EQ(f->aktivniAgenda(), reindexace);
        if (QString::fromLatin1(jak) == QLatin1String("btZpet"))
            reindexace->findChild<QPushButton *>(QStringLiteral("btZpet"))->click();
        else
            f->findChild<QAction *>(QStringLiteral("acZpet"))->trigger();
        EXPECT_EQ(f->aktivniAgenda(), nullptr);
        EXPECT_EQ(f->moduly()->currentIndex(), 7);
    }
}

TEST_F(SpolecneHlavni, EachTabGetsItsButtonsOnFirstShowAndTheWindowKeepsItsMinimum)
{
    auto f = spust(QStringLiteral("FIRMA24"));
    // Taken before tabs 1 to 7 have any buttons; each first show is compared with it, so a page
    // that grows when filled is caught.
    const QSize minimum = f->minimumSizeHint();
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        QWidget *stranka = f->moduly()->widget(i);
        const QSize pred = stranka->minimumSizeHint();
        EXPECT_TRUE(stranka->findChildren<QPushButton *>().isEmpty()) << "built before it was shown";
        f->moduly()->setCurrentIndex(i);
        const QList<QPushButton *> tlacitka = stranka->findChildren<QPushButton *>();
        ASSERT_FALSE(tlacitka.isEmpty());
        // A button counts as visible only if its page is current and the content of its scroll
        // area is shown, so this also catches content that was set but stayed hidden.
        for (QPushButton *b : tlacitka)
            EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        EXPECT_EQ(stranka->minimumSizeHint(), pred);
        EXPECT_EQ(f->minimumSizeHint(), minimum);
    }
    // Coming back to a filled tab must not add a second set of buttons.
    f->moduly()->setCurrentIndex(1);
    EXPECT_EQ(f->moduly()->widget(1)->findChildren<QPushButton *>(QStringLiteral("btVykony")).size(), 1) << "built once";
}

// The folder settings dialog run by `uvnitr` instead of its own loop.
struct Dialog {
    explicit Dialog(std::function<void(QDialog &)> uvnitr)
    {
        // The runner returns the dialog's own result, so the code that opened it sees the same
        // accept or reject as after a normal run. The callback is copied into the runner.
        m_old = ui::setDialogRunner([uvnitr](QDialog &d) {
            uvnitr(d);
            return d.result();
        });
    }
    // Puts the previous runner back, so the object has to live around the call that opens the
    // dialog and no longer; the tests use an inner block for that.
    ~Dialog() { ui::setDialogRunner(m_old); }
    ui::DialogRunner m_old;
};

TEST_F(SpolecneHlavni, FolderSettingsStornoChangesNothing)
{
    auto f = spust(QStringLiteral("FIRMA24"));
    f->findChild<QAction *>(QStringLiteral("acStroje"))->trigger();
    f->moduly()->setCurrentIndex(7);
    // Hashed after docking and switching tabs, so that a difference can only come from opening and
    // cancelling the dialog.
    const QByteArray pred = QCryptographicHash::hash(zt::readFile(tree.zorvatIni()), QCryptographicHash::Sha256);
    {
        Dialog d([](QDialog &dlg) {
            // A changed value is typed first, so the test shows that cancelling discards it and
            // not merely that an untouched dialog writes nothing.
            dlg.findChild<QLineEdit *>(QStringLiteral("EdDirDataRoot"))->setText(QStringLiteral("/"));
            dlg.findChild<QAction *>(QStringLiteral("acStorno"))->trigger();
        });
        f->findChild<QPushButton *>(QStringLiteral("btObNastaveniSlozek"))->click();
    }
    EXPECT_EQ(QCryptographicHash::hash(zt::readFile(tree.zorvatIni()), QCryptographicHash::Sha256), pred);
    EXPECT_EQ(f->firma().nazev, QStringLiteral("FIRMA24"));
    EXPECT_EQ(f->findChild<QComboBox *>(QStringLiteral("cbFirmy"))->currentText(), QStringLiteral("FIRMA24"));
    EXPECT_NE(f->aktivniAgenda(), nullptr) << "the register stays docked";
    EXPECT_EQ(framework::globals().DirDataRoot, tree.dataRoot());
}

TEST_F(SpolecneHlavni, FolderSettingsOkUndocksEmptiesTheCompanyAndReadsTheNewRoot)
{
    auto f = spust(QStringLiteral("FIRMA24"));
    f->findChild<QAction *>(QStringLiteral("acStroje"))->trigger();
    const QString jinaData = tree.home() + QStringLiteral("/JinaData");
    ct::firma(jinaData + QStringLiteral("/JINA25"));
    {
        Dialog d([&](QDialog &dlg) {
            // Typed with a trailing slash, while the root expected in the ini below has none.
            dlg.findChild<QLineEdit *>(QStringLiteral("EdDirDataRoot"))->setText(jinaData + QLatin1Char('/'));
            dlg.findChild<QAction *>(QStringLiteral("acUlozit"))->trigger();
        });
        f->findChild<QAction *>(QStringLiteral("AcObNastaveniSlozek"))->trigger();
    }
    EXPECT_EQ(ini("data", "root"), jinaData);
    EXPECT_EQ(f->aktivniAgenda(), nullptr);
    EXPECT_TRUE(f->firma().nazev.isEmpty());
    auto *firmy = f->findChild<QComboBox *>(QStringLiteral("cbFirmy"));
    EXPECT_EQ(polozky(firmy), QStringList{QStringLiteral("JINA25")});
    // The stored pick is still FIRMA24, but the new root holds only JINA25, so nothing is selected
    // and the register actions go disabled.
    EXPECT_EQ(firmy->currentIndex(), -1);
    EXPECT_FALSE(f->findChild<QAction *>(QStringLiteral("acStroje"))->isEnabled());
    EXPECT_EQ(ini("Firma", "SP"), QStringLiteral("FIRMA24")) << "the stored pick changes only when the user picks";
}

} // namespace
