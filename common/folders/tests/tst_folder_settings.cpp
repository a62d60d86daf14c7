/*
 * Tests the folder checks and the save against a temporary company tree, then drives the dialog
 * through the same settings file. No window waits for a user: a dialog runner stands in for modal
 * execution, answers the validation window and hands the settings dialog to a function set by the
 * test. Results are read back from the ini file and from the globals, since a save has to change
 * both.
 */
#include "common/folders/folder_settings.h"
#include "common/folders/folder_settings_form.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(NastaveniSlozek, OneTrailingSeparatorGoesButTheRootStays)
{
    const std::vector<std::pair<const char *, const char *>> cases{
        {"/home/ucetni/ZorvatData/", "/home/ucetni/ZorvatData"},
        {"/home/ucetni/ZorvatData", "/home/ucetni/ZorvatData"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto &[vstup, vysledek] : cases) {
        SCOPED_TRACE(vstup);
        EXPECT_EQ(common::bezKoncovehoOddelovace(QLatin1String(vstup)), QLatin1String(vysledek));
    }
}

// Starts the program's environment anew for each test, so the globals and the ini file begin with
// the tree's own folders.
class Slozky : public ::testing::Test {
protected:
    void SetUp() override { tree.startAs(QStringLiteral("Spolecne")); }
    QString ini(const char *sekce, const char *klic) const
    {
        return io::IniFile(tree.zorvatIni()).readString(QLatin1String(sekce), QLatin1String(klic), QStringLiteral("<none>"));
    }
    zt::CompanyTree tree;
};

TEST_F(Slozky, EachMissingFolderBlocksOnItsOwn)
{
    const QString neni = tree.home() + QStringLiteral("/neni");
    struct Case {
        QString dataRoot, vystupy;
        QStringList chyby;
    };
    // The first case shows that a trailing separator does not block. The last has an empty and a
    // blank path, and both errors must come, data folder first.
    const std::vector<Case> cases{
        {tree.dataRoot() + QLatin1Char('/'), tree.outputs(), {}},
        {tree.dataRoot(), neni, {QStringLiteral("Složka pro výstupy musí existovat.")}},
        {neni, tree.outputs(), {QStringLiteral("Složka s daty musí existovat.")}},
        {QString(), QStringLiteral(" "),
         {QStringLiteral("Složka s daty musí existovat."), QStringLiteral("Složka pro výstupy musí existovat.")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.dataRoot + QStringLiteral(" | ") + c.vystupy).toStdString());
        EXPECT_EQ(common::kontrolaSlozek({c.dataRoot, c.vystupy}), c.chyby);
    }
    EXPECT_FALSE(QDir(neni).exists()) << "the check creates nothing";
}

TEST_F(Slozky, SavingWritesBothKeysWithoutTheTrailingSeparator)
{
    QDir().mkpath(tree.home() + QStringLiteral("/Data2"));
    // Both paths end with a separator, so the stripping is tested on each of the two keys.
    ASSERT_TRUE(common::ulozSlozky({tree.home() + QStringLiteral("/Data2/"), tree.home() + QLatin1Char('/')}).ok());
    EXPECT_EQ(ini("data", "root"), tree.home() + QStringLiteral("/Data2"));
    EXPECT_EQ(ini("system", "dir_vystupy"), tree.home());
    EXPECT_EQ(framework::globals().DirDataRoot, tree.home() + QStringLiteral("/Data2"));
    EXPECT_EQ(framework::globals().DirVystupy, tree.home());
}

TEST_F(Slozky, AFailedWriteIsReportedAndChangesNothing)
{
    // A folder where the settings file should be: no write can succeed.
    ASSERT_TRUE(QFile::remove(tree.zorvatIni()));
    // Removing the file first is needed, as a folder cannot be made under a name a file still
    // holds.
    ASSERT_TRUE(QDir().mkpath(tree.zorvatIni()));
    const io::Status st = common::ulozSlozky({tree.home(), tree.home()});
    ASSERT_FALSE(st.ok());
    // Only the presence of a message is checked, since its wording is not set by the settings
    // code.
    EXPECT_FALSE(st.error().isEmpty());
    // The globals still hold the tree's folders, because they are assigned only after both writes.
    EXPECT_EQ(framework::globals().DirDataRoot, tree.dataRoot());
    EXPECT_EQ(framework::globals().DirVystupy, tree.outputs());
}

// The dialog: validation window answered, folder picker replaced.
class NastaveniSlozekForm : public Slozky {
protected:
    void SetUp() override
    {
        Slozky::SetUp();
        // The previous runner is kept for TearDown. The new one is called for the settings dialog
        // and, nested inside it, for the validation window.
        m_stary = ui::setDialogRunner([this](QDialog &d) {
            // A dialog holding a QTreeWidget is taken for the validation window: its top-level
            // texts are noted and it is rejected, which stops the save.
            if (auto *v = d.findChild<QTreeWidget *>()) {
                for (int i = 0; i < v->topLevelItemCount(); ++i)
                    validace << v->topLevelItem(i)->text(0);
                d.reject();
                return int(QDialog::Rejected);
            }
            // The test's own function acts as the user here; the dialog's result then becomes the
            // answer of the modal call.
            if (m_uvnitr)
                m_uvnitr(d);
            return d.result();
        });
    }
    // The runner captures this fixture, so it must not outlive it.
    void TearDown() override { ui::setDialogRunner(m_stary); }

    std::function<void(QDialog &)> m_uvnitr;
    // Texts add up over the whole test and are not cleared between two validation windows.
    QStringList validace;
    ui::DialogRunner m_stary;
};

TEST_F(NastaveniSlozekForm, FolderPickersStartAtTheTypedFolderAndReplaceIt)
{
    common::TfrmNastaveniSlozek f;
    QStringList volani;
    f.setVyberSlozky([&](QWidget *, const QString &titulek, const QString &start) {
        volani << titulek + QStringLiteral(" @ ") + start;
        // The first call picks the home folder; the second returns an empty string, as a cancelled
        // picker does.
        return volani.size() == 1 ? tree.home() : QString();
    });
    m_uvnitr = [&](QDialog &d) {
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("EdDirDataRoot"))->text(), tree.dataRoot());
        d.findChild<QPushButton *>(QStringLiteral("btDirDataRoot"))->click();
        d.findChild<QPushButton *>(QStringLiteral("btDirVystupy"))->click();
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("EdDirDataRoot"))->text(), tree.home());
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("EdDirVystupy"))->text(), tree.outputs()) << "a cancelled pick keeps the text";
        // Ends the dialog as rejected, so ukaz returns false below.
        d.reject();
    };
    EXPECT_FALSE(f.ukaz());
    // The caption and start of both calls, in order: each picker starts at the text its own input
    // held when clicked.
    EXPECT_EQ(volani, (QStringList{QStringLiteral("Vyberte kořenovou složku s daty Zorvatu @ ") + tree.dataRoot(),
                                   QStringLiteral("Vyberte složku pro výstupy @ ") + tree.outputs()}));
}

TEST_F(NastaveniSlozekForm, MissingOutputsBlocksAndCtrlSSavesOnceFixed)
{
    common::TfrmNastaveniSlozek f;
    const QString vystupy = tree.home() + QStringLiteral("/Vystupy");
    // One run of the dialog covers both attempts: the first save meets a missing folder, the
    // second comes after it was created.
    m_uvnitr = [&](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("EdDirDataRoot"))->setText(tree.dataRoot() + QLatin1Char('/'));
        d.findChild<QLineEdit *>(QStringLiteral("EdDirVystupy"))->setText(vystupy);
        d.findChild<QAction *>(QStringLiteral("acUlozit"))->trigger();
        EXPECT_EQ(validace, QStringList{QStringLiteral("Složka pro výstupy musí existovat.")});
        EXPECT_NE(d.result(), int(QDialog::Accepted)) << "blocked, the dialog stays";
        // The blocked save must not have touched the file.
        EXPECT_EQ(ini("system", "dir_vystupy"), tree.outputs());
        QDir().mkpath(vystupy);
        // This time the check passes and the dialog is accepted, so the runner returns Accepted
        // and ukaz gives true.
        d.findChild<QAction *>(QStringLiteral("acUlozit"))->trigger();
    };
    EXPECT_TRUE(f.ukaz());
    EXPECT_EQ(f.findChild<QAction *>(QStringLiteral("acUlozit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(f.findChild<QAction *>(QStringLiteral("acStorno"))->shortcut(), QKeySequence(Qt::Key_Escape));
    // The data root was typed with a trailing separator and is stored without it.
    EXPECT_EQ(ini("data", "root"), tree.dataRoot());
    EXPECT_EQ(ini("system", "dir_vystupy"), vystupy);
}

} // namespace
