/*
 * Holds the quick forms of io::Clock against a fixed moment, then against the running clock. In
 * the second part each result must lie between QDateTime readings taken before and after it, so no
 * exact time is needed. The reset between the parts ends the fixed time.
 */
#include "platform/io/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// The length is passed along because the stamp fills the whole array and has no terminator.
QDateTime parsed(const char (&text)[io::Clock::kStampLength])
{
    return QDateTime::fromString(QString::fromLatin1(text, io::Clock::kStampLength),
                                 QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

TEST(Clock, TheQuickFormsShowTheFixedMomentOrTheLocalTimeOfNow)
{
    char text[io::Clock::kStampLength];
    const QDateTime fixed(QDate(2024, 3, 5), QTime(7, 4, 9, 30));
    io::Clock::setFixed(fixed);
    io::Clock::stamp(text);
    EXPECT_EQ(QByteArray(text, sizeof text), QByteArray("2024-03-05 07:04:09.030"));
    EXPECT_EQ(io::Clock::nowToSecond(), fixed);
    QDate den;
    QTime cas;
    io::Clock::parts(den, cas);
    EXPECT_EQ(QDateTime(den, cas), fixed);
    io::Clock::reset();

    // A zone with summer time, so that the local time differs from UTC.
    setenv("TZ", "Europe/Prague", 1);
    // Makes the C library take up the changed TZ.
    tzset();
    for (int i = 0; i < 1000; ++i) {
        const QDateTime pred = QDateTime::currentDateTime();
        io::Clock::stamp(text);
        const QDateTime po = QDateTime::currentDateTime();
        const QDateTime t = parsed(text);
        ASSERT_TRUE(t.isValid()) << text;
        ASSERT_LE(pred, t) << text;
        ASSERT_LE(t, po) << text;
        const QDateTime s = io::Clock::nowToSecond();
        const QDateTime po2 = QDateTime::currentDateTime();
        ASSERT_EQ(s.time().msec(), 0);
        // Cutting the milliseconds can put the result before `pred`: 10:00:05.700 gives
        // 10:00:05.000. So the lower bound is cut the same way.
        ASSERT_LE(pred.addMSecs(-pred.time().msec()), s);
        ASSERT_LE(s, po2);
        ASSERT_EQ(s.timeSpec(), Qt::LocalTime);
        io::Clock::parts(den, cas);
        const QDateTime po3 = QDateTime::currentDateTime();
        ASSERT_LE(pred, QDateTime(den, cas));
        ASSERT_LE(QDateTime(den, cas), po3);
    }
}

} // namespace
