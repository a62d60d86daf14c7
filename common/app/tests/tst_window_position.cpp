/*
 * Checks the placing of the window as plain arithmetic on invented monitors, and the saved place
 * as a round trip through an ini file. No window is opened.
 */
#include "common/app/window_position.h"

#include "framework/testing/fixture.h"
#include "platform/io/inifile.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

// The monitors stand side by side: x runs from 0 to 1919 on the first and from 1920 to 3199 on the
// second.
const QRect primarni(0, 0, 1920, 1080);
const QRect druhy(1920, 0, 1280, 1024);

TEST(PoziceOkna, SavedPlaceIsKeptOnlyWellInsideItsMonitor)
{
    // Size is not set, so 1250 x 800 comes from PoziceOkna itself. Rejected places are centred on
    // the primary: (1920 - 1250) / 2 = 335 and (1080 - 800) / 2 = 140.
    const struct {
        const char *nazev;
        int left, top;
        QRect ocekavano;
    } pripady[] = {
        {"inside the primary", 100, 50, {100, 50, 1250, 800}},
        {"100 px from the right edge", 1820, 50, {1820, 50, 1250, 800}},
        {"50 px from the right edge of the second", 1920 + 1280 - 50, 10, {335, 140, 1250, 800}},
        {"on the second", 2000, 900, {2000, 900, 1250, 800}},
        {"above every monitor", 100, -40, {335, 140, 1250, 800}},
        {"far away", 9000, 9000, {335, 140, 1250, 800}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        PoziceOkna poz;
        poz.left = p.left;
        poz.top = p.top;
        // On the second monitor left may reach 1920 + 1280 - 100 = 3100, so 3150 is refused.
        const QRect monitor = nejblizsiMonitor({primarni, druhy}, {p.left, p.top});
        EXPECT_EQ(umisteniOkna(poz, monitor, primarni), p.ocekavano);
    }
}

TEST(PoziceOkna, DefaultsCentreTheDefaultSizeOnThePrimary)
{
    zt::CompanyTree tree;
    const PoziceOkna p = NactiPoziciOkna(tree.zorvatIni(), primarni);
    EXPECT_EQ(QRect(p.left, p.top, p.width, p.height), QRect(335, 140, 1250, 800));
    EXPECT_FALSE(p.maximized);
}

// Closing maximised stores only the flag: the last normal place stays for the next start.
TEST(PoziceOkna, MaximisedCloseKeepsTheNormalPlace)
{
    zt::CompanyTree tree;
    UlozPoziciOkna(tree.zorvatIni(), {40, 30, 1000, 700}, false, true);
    // The full-screen rectangle passed here must not reach the ini.
    UlozPoziciOkna(tree.zorvatIni(), {0, 0, 1920, 1080}, true, false);
    const PoziceOkna p = NactiPoziciOkna(tree.zorvatIni(), primarni);
    EXPECT_EQ(QRect(p.left, p.top, p.width, p.height), QRect(40, 30, 1000, 700));
    EXPECT_TRUE(p.maximized);
    UlozPoziciOkna(tree.zorvatIni(), {50, 60, 1100, 720}, false, true);
    EXPECT_FALSE(NactiPoziciOkna(tree.zorvatIni(), primarni).maximized);
    EXPECT_EQ(io::IniFile(tree.zorvatIni()).readInteger(QStringLiteral("Window"), QStringLiteral("Left"), 0), 50);
}

} // namespace
