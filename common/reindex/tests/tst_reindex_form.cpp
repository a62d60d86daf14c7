/*
 * Drives the reindexing window through its list, button and actions over a temporary tree of
 * companies. The fixture makes two companies with ledger data and one without, and fixes the clock
 * so that log names are known beforehand. The tests cover a complete run, a run refused because of
 * its log, and leaving the window both docked and on its own.
 */
#include "common/reindex/reindex_form.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "framework/ui/messages.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Company data in the older place (Firma) or in Ucet; a folder without any is no company.
void firma(const QString &companyDir, const char *agenda)
{
    const QString slozka = companyDir + QLatin1Char('/') + QLatin1String(agenda);
    QDir().mkpath(slozka);
    db::Database d(slozka);
    // The database must be opened in the agenda folder, so the folder is made first.
    ledger::zaloz_firmu(d);
}

// The texts are sorted, so comparisons do not depend on the order in which the window lists the
// companies.
QStringList polozky(QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    out.sort();
    return out;
}

class ReindexaceForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        firma(tree.companyDir(), "Ucet");
        firma(tree.addCompany(QStringLiteral("stara23")), "Firma");
        // This company gets no ledger data, so it must be absent from the list the first test
        // expects.
        tree.addCompany(QStringLiteral("NOVA24"));
        tree.startAs(QStringLiteral("Spolecne"));
        io::Clock::setFixed(QDateTime(QDate(2024, 1, 31), QTime(15, 45, 2)));
    }
    // The fixed time is global state and would otherwise carry over into later tests.
    void TearDown() override { io::Clock::reset(); }

    zt::CompanyTree tree;
    zt::Boxes boxes;
};

TEST_F(ReindexaceForm, StartWaitsForACompanyAndEndsWithHotovo)
{
    common::TfrmReindexace f;
    f.show();
    auto *start = f.findChild<QPushButton *>(QStringLiteral("btStart"));
    EXPECT_EQ(polozky(f.firmy()), (QStringList{QStringLiteral("FIRMA24"), QStringLiteral("STARA23")}))
        << "company data in Firma suffice here";
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(f.firmy()->selectedItems().isEmpty());

    f.firmy()->setFocus();
    // Typing a letter uses the list's own keyboard search: S moves to STARA23, since the other
    // entry begins with F. That selection is what enables the button.
    QTest::keyClicks(f.firmy(), QStringLiteral("S"));
    ASSERT_TRUE(start->isEnabled());
    start->click();
    // The folder was added as stara23, yet the log name has it in upper case, followed by the
    // fixed time 15:45:02 as 154502.
    EXPECT_TRUE(QFile::exists(tree.outputs() + QStringLiteral("/Reindexace_STARA23_20240131_154502.log")));
    ASSERT_NE(framework::FHlaska(), nullptr);
    EXPECT_EQ(framework::FHlaska()->text(), QStringLiteral("Hotovo"));
    EXPECT_EQ(framework::FHlaska()->findChild<QLabel *>(QStringLiteral("pnHlaska"))->palette().color(QPalette::Window),
              QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(framework::FHlaska()->timer()->interval(), 1000);
    EXPECT_FALSE(framework::splash()->isVisible());
    EXPECT_EQ(framework::splash()->text(), QStringLiteral("Čekejte prosím..."));
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(boxes.texts().isEmpty());

    // Shown again: the list is read anew and nothing is selected.
    f.hide();
    f.show();
    EXPECT_TRUE(f.firmy()->selectedItems().isEmpty());
    EXPECT_FALSE(start->isEnabled());
}

TEST_F(ReindexaceForm, UnwritableLogShowsTheErrorAndStartsNothing)
{
    framework::globals().DirVystupy = tree.home() + QStringLiteral("/neni");
    // Creates the message window and hides it again, so the check after the failed start has a
    // window to ask and would notice a new showing.
    framework::hlaska(QString(), 0, Qt::white, Qt::black);
    framework::FHlaska()->hide();
    common::TfrmReindexace f;
    f.show();
    f.firmy()->setCurrentRow(f.firmy()->row(f.firmy()->findItems(QStringLiteral("FIRMA24"), Qt::MatchExactly).front()));
    f.findChild<QAction *>(QStringLiteral("acStart"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Protokol %1/Reindexace_FIRMA24_20240131_154502.log nelze zapsat.")
                                             .arg(framework::globals().DirVystupy)});
    EXPECT_FALSE(framework::FHlaska()->isVisible());
    EXPECT_FALSE(framework::splash()->isVisible());
    EXPECT_TRUE(f.findChild<QPushButton *>(QStringLiteral("btStart"))->isEnabled());
}

TEST_F(ReindexaceForm, ZpetClosesTheWindowOrAsksToBeUndocked)
{
    QWidget hlavni;
    auto *f = new common::TfrmReindexace(&hlavni);
    int zpet = 0;
    QObject::connect(f, &common::TfrmReindexace::zpet, [&] { ++zpet; });
    auto *acZpet = f->findChild<QAction *>(QStringLiteral("acZpet"));
    EXPECT_TRUE(acZpet->shortcut().isEmpty()) << "docked, Esc is the main window's";
    acZpet->trigger();
    EXPECT_EQ(zpet, 1);

    // Without a parent the form becomes a window of its own: Esc now belongs to it, and the action
    // closes it instead of emitting zpet, so the count stays at 1. It also loses its owner, hence
    // the delete at the end.
    f->setParent(nullptr);
    EXPECT_EQ(acZpet->shortcut(), QKeySequence(Qt::Key_Escape));
    f->show();
    acZpet->trigger();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(zpet, 1);
    delete f;
}

} // namespace
