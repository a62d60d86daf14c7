/*
 * Tests the company list and the switching dialog on a temporary data root. The fixture lays out
 * folders that should and should not count as companies, and an ini file that holds only the SP
 * key. The tests then read the list directly, make a choice through the combo box signal, or leave
 * by the Escape action, and compare the ini file and the active company afterwards.
 */
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"
#include "service/company/company_switch.h"
#include "service/company/company_switch_form.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Creates the folder path if needed and a database with an empty setup table; the listing test
// below passes without any row in it.
void setup(const QString &folder)
{
    QDir().mkpath(folder);
    db::Database(folder).createTable(ledger::setupDef());
}

class Prepnuti : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Of the folders made here three must be listed: FIRMA24, the tree's own company, then
        // firma19 and Stara 18. Each of the others breaks a single rule, so a failure points to
        // the rule that stopped working.
        setup(tree.agenda(QStringLiteral("Ucet")));
        setup(tree.addCompany(QStringLiteral("firma19")) + QStringLiteral("/Ucet"));
        setup(tree.dataRoot() + QStringLiteral("/Stara 18/Firma"));       // older place of the company data
        setup(tree.dataRoot() + QStringLiteral("/Bez roku/Ucet"));        // no final digits
        setup(tree.dataRoot() + QStringLiteral("/19/Ucet"));              // too short
        tree.addCompany(QStringLiteral("Prazdna19"));                     // no company data
        QDir().mkpath(tree.dataRoot() + QStringLiteral("/Jen db 17/Ucet"));
        db::Database(tree.dataRoot() + QStringLiteral("/Jen db 17/Ucet")); // a database without Setup
        // Gives SP a value of its own, so that a switch overwriting it would show.
        ini.writeString(QStringLiteral("Firma"), QStringLiteral("SP"), QStringLiteral("SPOLECNA20"));
        tree.startAs(QStringLiteral("Firma"));
    }
    // Must stay above ini: members are initialized in the order of declaration, and ini takes its
    // path from the tree.
    zt::CompanyTree tree{QStringLiteral("FIRMA24")};
    io::IniFile ini{tree.zorvatIni()};
};

TEST_F(Prepnuti, ListsCompanyFoldersInUpperCase)
{
    QStringList firmy = ledger::nacti_firmy(tree.dataRoot());
    // Sorted so that the test does not depend on the order in which the folders are found.
    firmy.sort();
    EXPECT_EQ(firmy, (QStringList{QStringLiteral("FIRMA19"), QStringLiteral("FIRMA24"), QStringLiteral("STARA 18")}));
}

TEST_F(Prepnuti, ChoiceWritesSixKeysButNotSp)
{
    service::TForm150 form;
    // The list is filled by the show event, so the combo box can be examined only after this.
    form.show();
    auto *combo = form.findChild<QComboBox *>(QStringLiteral("scFirmy"));
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), -1);
    const int i = combo->findText(QStringLiteral("FIRMA19"));
    // findText returns -1 for a missing entry, and the form ignores a negative index; stopping
    // here gives a clearer failure than the checks below would.
    ASSERT_GE(i, 0);
    zt::Boxes boxes;
    // Emitted by hand, because setCurrentIndex does not raise activated. The handler runs within
    // this line, so its results can be checked right after it.
    emit combo->activated(i);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Všechny moduly jsou přepnuty do firmy FIRMA19.")});
    // Reads section "firma" although the switch writes "Firma", so this also requires that section
    // names are matched without regard to case.
    for (const char *klic : {"uc", "mz", "ma", "fa", "za", "zv"})
        EXPECT_EQ(ini.readString(QStringLiteral("firma"), QString::fromLatin1(klic)), QStringLiteral("FIRMA19")) << klic;
    EXPECT_EQ(ini.readString(QStringLiteral("Firma"), QStringLiteral("SP")), QStringLiteral("SPOLECNA20"));
    EXPECT_EQ(framework::globals().AktivniFirma, QStringLiteral("FIRMA19"));
}

TEST_F(Prepnuti, EscapeWritesNothing)
{
    service::TForm150 form;
    form.show();
    form.findChild<QAction *>(QStringLiteral("acZpet"))->trigger();
    EXPECT_FALSE(form.isVisible());
    // The key list must be exactly SP: neither opening the dialog nor leaving it may add a key.
    EXPECT_EQ(ini.keys(QStringLiteral("Firma")), QStringList{QStringLiteral("SP")});
}

// A window first shown without a window manager keeps the size it had when its native window was made.
TEST_F(Prepnuti, OpensAtItsLayoutSizeTheFirstTime)
{
    QWidget hlavni;
    service::TForm150 form(&hlavni);
    // The form is deliberately not shown; its size here can come only from what the constructor
    // did.
    EXPECT_GE(form.width(), form.minimumSizeHint().width());
    EXPECT_GE(form.height(), form.minimumSizeHint().height());
}

} // namespace
