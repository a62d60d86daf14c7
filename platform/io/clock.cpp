/*
 * Gives the current moment in several shapes, taken from a fixed moment when one is set and from
 * the system clock otherwise. An invalid QDateTime in fixedMoment() means that none is set, which
 * is also the state at start and after reset(). The fixed moment is shared by the whole process,
 * while the last converted second is remembered for each thread.
 */
#include "platform/io/clock.h"

#include <algorithm>
#include <ctime>

namespace io {

namespace {
QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
}

void digits(char *out, int value, int width)
{
    // Fills from the right with leading zeros and no terminator: 7 in width 3 gives "007". The
    // value must not be negative.
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
}
} // namespace

QDateTime Clock::now()
{
    return fixedMoment().isValid() ? fixedMoment() : QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime &moment) { fixedMoment() = moment; }
void Clock::reset() { fixedMoment() = QDateTime(); }

QDateTime Clock::nowToSecond()
{
    if (fixedMoment().isValid())
        return fixedMoment();
    thread_local qint64 convertedSecond = -1;
    thread_local QDateTime local;
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    // Tested for inequality, so a clock set back is converted again too.
    if (second != convertedSecond) {
        local = QDateTime::fromSecsSinceEpoch(second);
        convertedSecond = second;
    }
    return local;
}

namespace {
struct Parts {
    int year, month, day, hour, minute, second, msec;
};

Parts localParts()
{
    if (const QDateTime &fixed = fixedMoment(); fixed.isValid()) {
        const QDate d = fixed.date();
        const QTime t = fixed.time();
        return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
    }
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // The offset from UTC changes only on a whole second, so one conversion a second is enough.
    thread_local time_t convertedSecond = -1;
    thread_local std::tm local{};
    if (ts.tv_sec != convertedSecond) {
        tzset(); // a changed TZ is seen, as QDateTime sees it
        localtime_r(&ts.tv_sec, &local);
        convertedSecond = ts.tv_sec;
    }
    // tm counts years from 1900 and months from 0. Second 60 would make the QTime invalid.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            std::min(local.tm_sec, 59), // a leap second reads as QTime has it
            int(ts.tv_nsec / 1000000)};
}
} // namespace

void Clock::parts(QDate &date, QTime &time)
{
    const Parts p = localParts();
    date = QDate(p.year, p.month, p.day);
    time = QTime(p.hour, p.minute, p.second, p.msec);
}

void Clock::stamp(char (&out)[kStampLength])
{
    const Parts p = localParts();
    // The clamp keeps the year to four digits without a sign, as digits() needs.
    const int year = std::clamp(p.year, 0, 9999), month = p.month, day = p.day, hour = p.hour, minute = p.minute,
              second = p.second, msec = p.msec;
    // The fields fill exactly 23 characters and no zero byte follows, so the length must travel
    // with the buffer.
    digits(out, year, 4);
    out[4] = '-';
    digits(out + 5, month, 2);
    out[7] = '-';
    digits(out + 8, day, 2);
    out[10] = ' ';
    digits(out + 11, hour, 2);
    out[13] = ':';
    digits(out + 14, minute, 2);
    out[16] = ':';
    digits(out + 17, second, 2);
    out[19] = '.';
    digits(out + 20, msec, 3);
}

} // namespace io
