/*
 * Checks the text that holds a month's daily working times: splitting it into 31 days, joining it
 * again, and counting minutes and working days over the month or a period. Days and periods count
 * from 1, arrays from 0.
 */
#include "payroll/registers/day_funds.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll;

TEST(DayFunds, PartsAreTrimmedAndShortMonthsReadZeroForTheMissingDays)
{
    // The first text gives 480 + 480 + 450 = 1410 minutes, and its 0:00 day is not a working day.
    // In the last one 4:15 is 255 minutes and 12:5 reads as 12 hours 5 minutes, 725.
    const struct {
        const char *fond;
        int minut, pracovnich;
        const char *den3;
    } pripady[] = {
        {"8:00;8:00; 7:30 ;0:00", 1410, 3, "7:30"},            // only four parts: days 5..31 are 0:00
        {"", 0, 0, "0:00"},
        {"8:00;;4:15;x;12:5", 8 * 60 + 255 + 725, 3, "4:15"}, // an empty or garbled part counts 0
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.fond);
        const QString fond = QString::fromUtf8(p.fond);
        EXPECT_EQ(fond_obdobi(fond), p.minut);
        EXPECT_EQ(pracovnich_dnu(fond), p.pracovnich);
        EXPECT_EQ(rozdel_fond(fond)[2], QString::fromUtf8(p.den3));
        EXPECT_EQ(rozdel_fond(fond)[30], QStringLiteral("0:00"));
    }
}

TEST(DayFunds, JoinGivesThirtyOnePartsAndPeriodsCountTheirDaysOnly)
{
    DnyFondu dny;
    dny.fill(QStringLiteral("0:00"));
    dny[0] = QStringLiteral("8:00");
    dny[1] = QStringLiteral("7:30");
    const QString fond = spoj_fond(dny);
    EXPECT_EQ(fond.count(QLatin1Char(';')), 30);
    EXPECT_TRUE(fond.startsWith(QStringLiteral("8:00;7:30;0:00;")));
    // Both ends belong to the period: days 2 to 31 leave out the 8:00 of day 1 and keep 7:30, 450
    // minutes.
    EXPECT_EQ(fond_obdobi(fond, 2, 31), 450);
    EXPECT_EQ(pracovnich_dnu(fond, 2, 2), 1);
    EXPECT_EQ(minuty_dne(QStringLiteral("-1:00")), 0);
    EXPECT_EQ(hodiny_minuty(120000), QStringLiteral("2000:00"));
    EXPECT_EQ(hodiny_minuty(605), QStringLiteral("10:05"));
}

} // namespace
