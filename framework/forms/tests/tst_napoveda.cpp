/*
 * Opens the help window by name and by F1 and checks which page it shows, how its buttons behave
 * and how the external editor is started. The fixture replaces the dialog runner, so no modal loop
 * waits for a user: the replacement notes the page in pages, calls inside, and returns Rejected. A
 * test that wants to act on the open window must set inside before the call that opens it.
 * ReplaceAfterCharStuff is tested apart, without the fixture.
 */
#include "framework/base/globals.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/tag.h"
#include "framework/forms/tests/printing.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace framework;

namespace {

class NapovedaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tree.startAs("Ucet");
        // The previous runner is kept for TearDown. It has to be put back because the lambda holds
        // a pointer to this fixture.
        m_prev = ui::setDialogRunner([this](QDialog &d) {
            auto *help = qobject_cast<TFNapoveda *>(&d);
            // Dialogs of another type are turned down and leave no entry in pages.
            if (!help)
                return int(QDialog::Rejected);
            // Noted before inside can navigate, so there is one entry per opening, naming the
            // first page shown. Without the directory the tests need not know where the tree lies.
            pages << QFileInfo(help->zobrazenySoubor()).fileName();
            if (inside)
                inside(*help);
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override { ui::setDialogRunner(m_prev); }

    // findChild gives null for an unknown name and the tests use the result at once, so the names
    // must match the window's actions.
    QAction *action(TFNapoveda &w, const char *name) { return w.findChild<QAction *>(name); }

    zt::CompanyTree m_tree;
    QStringList pages;
    std::function<void(TFNapoveda &)> inside;

private:
    ui::DialogRunner m_prev;
};

TEST_F(NapovedaTest, HelpNameChoosesThePage)
{
    napoveda("   ");
    napoveda("pr_nahled_na_tisk");
    napoveda("uc");
    EXPECT_EQ(pages, (QStringList{"none.html", "pr_nahled_na_tisk.html", "uc.html"}));
    // The window object is still there after the dialog has ended and keeps the full path of the
    // last page.
    EXPECT_EQ(FNapoveda()->soubor_napovedy, m_tree.programRoot() + "/_napoveda/uc.html");
}

TEST_F(NapovedaTest, AgendaButtonsAndBack)
{
    inside = [&](TFNapoveda &w) {
        QAction *back = action(w, "acZpatky");
        EXPECT_FALSE(back->isEnabled());
        action(w, "acMz")->trigger();
        EXPECT_EQ(QFileInfo(w.zobrazenySoubor()).fileName(), "mz.html");
        EXPECT_TRUE(back->isEnabled());
        back->trigger();
        EXPECT_EQ(QFileInfo(w.zobrazenySoubor()).fileName(), "index.html");
        EXPECT_FALSE(back->isEnabled());
        action(w, "acZv")->trigger();
        EXPECT_EQ(QFileInfo(w.zobrazenySoubor()).fileName(), "zv.html");
        EXPECT_EQ(action(w, "acZv")->text(), "Zvířata");
    };
    napoveda("index");
    // Also proves that the lambda's checks ran: had no window opened, they would have been skipped
    // without a failure.
    ASSERT_EQ(pages.size(), 1);
    // The next opening starts with no history.
    inside = [&](TFNapoveda &w) { EXPECT_FALSE(action(w, "acZpatky")->isEnabled()); };
    napoveda("fa");
}

TEST_F(NapovedaTest, F1OpensThePageOfTheActiveWindowOnce)
{
    QWidget form;
    auto *edit = new QLineEdit(&form);
    setHelpFile(&form, "pr_nahled_na_tisk");
    form.show();
    QApplication::setActiveWindow(&form);
    // The page is chosen from the active window, so without activation the rest of the test would
    // mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    int nested = 0;
    inside = [&](TFNapoveda &) {
        // F1 while help is open is ignored.
        ++nested;
        QTest::keyClick(edit, Qt::Key_F1);
    };
    QTest::keyClick(edit, Qt::Key_F1);
    // One entry and nested at 1 together show that the second press opened nothing. Otherwise the
    // lambda would have run again.
    EXPECT_EQ(pages, QStringList{"pr_nahled_na_tisk.html"});
    EXPECT_EQ(nested, 1);

    setHelpFile(&form, "");
    inside = nullptr;
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(pages.last(), "none.html");
    EXPECT_TRUE(edit->text().isEmpty());
}

// Help opened from a window kept on top stands above it; from any other window it does not.
TEST_F(NapovedaTest, F1InAWindowKeptOnTopShowsTheHelpAboveIt)
{
    // The flag goes on, off and on again, so a state left over from the previous opening would
    // show in either direction.
    for (const bool onTop : {true, false, true}) {
        SCOPED_TRACE(onTop);
        QWidget form;
        form.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        auto *edit = new QLineEdit(&form);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        edit->setFocus();
        // Starts with the wrong answer, so the check fails if help never opens.
        bool helpOnTop = !onTop;
        inside = [&](TFNapoveda &w) { helpOnTop = w.windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
        QTest::keyClick(edit, Qt::Key_F1);
        EXPECT_EQ(helpOnTop, onTop);
    }
}

TEST_F(NapovedaTest, EditorGetsThePageFileWithoutAnchorThenPageReloads)
{
    const QString out = m_tree.home() + "/editor-args.txt";
    const QString script = m_tree.home() + "/editor.sh";
    QFile s(script);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // Writes each argument followed by a bar, which makes the splitting visible. "$@" leaves out
    // the script's own path, so the output starts with --wait.
    s.write("printf '%s|' \"$@\" > \"$OUT\"\n");
    s.close();
    qputenv("OUT", out.toUtf8());
    // The script is not made executable, hence /bin/sh in front. The quotes keep its path one
    // argument even if it contains a space.
    zapis_ini_text(zorvatIni(), "Napoveda", "editor", "/bin/sh \"" + script + "\" --wait");
    inside = [&](TFNapoveda &w) {
        // The anchor is put on the address on purpose: the editor must receive the plain file
        // path.
        w.WebBrowser1->setSource(QUrl::fromLocalFile(stranka_napovedy("mz.html")).resolved(QUrl("#vypocet")));
        action(w, "acUpravit")->trigger();
    };
    napoveda("mz");
    EXPECT_EQ(QString::fromUtf8(zt::readFile(out)), "--wait|" + m_tree.programRoot() + "/_napoveda/mz.html|");
}

TEST_F(NapovedaTest, EditorThatCannotStartIsReported)
{
    zt::Boxes boxes;
    zapis_ini_text(zorvatIni(), "Napoveda", "editor", m_tree.home() + "/neni/editor");
    inside = [&](TFNapoveda &w) { action(w, "acUpravit")->trigger(); };
    napoveda("mz");
    EXPECT_TRUE(boxes.last().startsWith("Editor nápovědy nelze spustit"));
}

TEST(ReplaceAfterCharStuff, CutsAfterTheFirstOccurrence)
{
    // The first # is at index 1, so "a#" stays and "b#c" is replaced by "x". Without a match the
    // text is returned unchanged.
    EXPECT_EQ(ReplaceAfterCharStuff("a#b#c", '#', "x"), "a#x");
    EXPECT_EQ(ReplaceAfterCharStuff("abc", '#', "x"), "abc");
    EXPECT_EQ(ReplaceAfterCharStuff("abc#", '#', ""), "abc#");
}

} // namespace
