#pragma once
// The one clock of the program; tests fix it, since most outputs carry today's date.
#include <QDate>
#include <QDateTime>

namespace io {

class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static void setFixed(const QDateTime &moment);
    static void reset();

    // For what writes the moment many times a second: a QDateTime in local time costs as much
    // as a small database write, so these convert the system clock once a second.
    // now() to the whole second (a fixed moment as it is), for records that keep no fraction.
    static QDateTime nowToSecond();
    // now() as its local date and time, to the millisecond.
    static void parts(QDate &date, QTime &time);
    // now() as local "yyyy-mm-dd hh:mm:ss.zzz".
    static constexpr int kStampLength = 23;
    static void stamp(char (&out)[kStampLength]);
};

} // namespace io
