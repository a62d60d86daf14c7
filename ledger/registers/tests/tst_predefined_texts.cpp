/*
 * Pins down the 22-character key made of eight account parts with widths 3, 3, 2, 3, 3, 3, 2 and
 * 3. Short parts are right-aligned behind stars, and empty ones are all stars.
 */
#include "ledger/registers/predefined_texts.h"

#include <gtest/gtest.h>

using namespace ledger;

TEST(Texty, KeyOfEightParts)
{
    const struct {
        CastiUctu casti;
        const char *ucty;
    } cases[] = {
        {{"311", "", "", "", "602", "", "", ""}, "311********602********"},
        {{"311", "5", "", "", "", "", "", ""}, "311**5****************"},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, "**1**2*3**4**5**6*7**8"},
        {{"", "", "", "", "", "", "", ""}, "**********************"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ucty);
        const QString u = sloz_ucty(c.casti);
        EXPECT_EQ(u, QString::fromLatin1(c.ucty));
        EXPECT_EQ(u.size(), 22);
    }
    // Splitting keeps the filler, so the second part comes back as two stars and 5, not as the
    // bare digit.
    const CastiUctu c = rozloz_ucty(QStringLiteral("311**5*****602********"));
    EXPECT_EQ(c[0], QStringLiteral("311"));
    EXPECT_EQ(c[1], QStringLiteral("**5"));
    EXPECT_EQ(c[2], QStringLiteral("**"));
    EXPECT_EQ(c[4], QStringLiteral("602"));
    EXPECT_EQ(c[7], QStringLiteral("***"));
}
