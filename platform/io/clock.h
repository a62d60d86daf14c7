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
};

} // namespace io
