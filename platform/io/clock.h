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

    // now() as local "yyyy-mm-dd hh:mm:ss.zzz", for what writes the moment many times a second:
    // a QDateTime in local time costs as much as a small database write.
    static constexpr int kStampLength = 23;
    static void stamp(char (&out)[kStampLength]);
};

} // namespace io
