#include "platform/io/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

QDateTime parsed(const char (&text)[io::Clock::kStampLength])
{
    return QDateTime::fromString(QString::fromLatin1(text, io::Clock::kStampLength),
                                 QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

TEST(Clock, StampTextShowsTheFixedMomentOrTheLocalTimeOfNow)
{
    char text[io::Clock::kStampLength];
    io::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9, 30)));
    io::Clock::stamp(text);
    EXPECT_EQ(QByteArray(text, sizeof text), QByteArray("2024-03-05 07:04:09.030"));
    io::Clock::reset();

    // A zone with summer time, so that the local time differs from UTC.
    setenv("TZ", "Europe/Prague", 1);
    tzset();
    for (int i = 0; i < 1000; ++i) {
        const QDateTime pred = QDateTime::currentDateTime();
        io::Clock::stamp(text);
        const QDateTime po = QDateTime::currentDateTime();
        const QDateTime t = parsed(text);
        ASSERT_TRUE(t.isValid()) << text;
        ASSERT_LE(pred, t) << text;
        ASSERT_LE(t, po) << text;
    }
}

} // namespace
