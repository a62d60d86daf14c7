/*
 * Converts typed text into dates, times and numbers and back, working only from the text and the
 * "now" or "today" the caller passes in. The parsers return nullopt for text they cannot read, and
 * the formatters write the one form the boxes show. checkOnExit builds on both: it fills in a
 * shortened text, parses it, and returns either the rewritten text or a message for the user.
 * stepBack and shiftHours use the same parsers but fall back to the current date or time instead
 * of failing.
 */
#include "framework/forms/edittypes.h"

#include "framework/base/numbers.h"

#include <QStringList>

#include <cmath>

namespace framework::edit {

QString currencyLimitMessage()
{
    // The figure is spelled out in the text, so it has to change together with kMezCastky, which
    // checkOnExit compares against.
    return QStringLiteral("Není platné měna. Částka musí být menší než 10 000 000 000 000.");
}

QChar czechDigit(QChar c)
{
    // The two strings pair by position and must stay equally long: "č" is at index 3 and gives
    // "4".
    static const QString letters = QStringLiteral("+ěščřžýáíé");
    static const QString digits = QStringLiteral("1234567890");
    const qsizetype i = letters.indexOf(c);
    return i < 0 ? c : digits.at(i);
}

QString formatDate(const QDate &d)
{
    return d.toString(QStringLiteral("d.M.yyyy"));
}

QString formatTime(const QTime &t)
{
    return t.toString(QStringLiteral("H:mm:ss"));
}

QString formatDateTime(const QDateTime &dt)
{
    return formatDate(dt.date()) + QLatin1Char(' ') + formatTime(dt.time());
}

namespace {
// Stricter than toInt alone, which would also take a sign or surrounding blanks: "+5" and " 5" are
// refused here.
std::optional<int> number(const QString &s)
{
    if (s.isEmpty())
        return std::nullopt;
    for (QChar c : s)
        if (!c.isDigit())
            return std::nullopt;
    // Digits alone can still overflow an int, as in 99999999999; that also gives nullopt.
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}
} // namespace

std::optional<QDate> parseDate(const QString &text, const QDate &today)
{
    // The split keeps empty parts, so "5.4." has an empty third part and is refused below. A
    // caller that wants to allow the closing separator must cut it off first, as completeDate
    // does.
    const QStringList parts = text.trimmed().split(DateSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    const auto d = number(parts[0]);
    const auto m = number(parts[1]);
    if (!d || !m)
        return std::nullopt;
    int y = today.year();
    if (parts.size() == 3) {
        const auto yy = number(parts[2]);
        if (!yy)
            return std::nullopt;
        y = *yy;
        // The number of digits typed decides, not the value: "24" is given a century, "0024" stays
        // the year 24.
        if (parts[2].size() <= 2) {
            // The window starts 50 years before today's year. In 2024 the base is 1974 and the
            // century 1900: "74" stays 1974, while "73" gives 1973, falls below the base and
            // becomes 2073.
            const int base = today.year() - 50;
            y += base / 100 * 100;
            if (y < base)
                y += 100;
        }
    }
    // The numbers have not been range-checked so far; QDate's own validity rejects a 30.2. or a
    // month 13.
    const QDate date(y, *m, *d);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QTime> parseTime(const QString &text)
{
    const QStringList parts = text.trimmed().split(TimeSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    // Seconds stay zero when only hours and minutes are given.
    int v[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto n = number(parts[i]);
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    // An hour of 24 or a minute of 60 makes the QTime invalid and so ends as nullopt.
    const QTime t(v[0], v[1], v[2]);
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

std::optional<QDateTime> parseDateTime(const QString &text, const QDate &today)
{
    const QString s = text.trimmed();
    // The first space parts date from time, so a date written with inner spaces ("5. 4. 2024") is
    // not read. Extra spaces before the time do no harm, because parseTime trims its text.
    const qsizetype space = s.indexOf(QLatin1Char(' '));
    const auto date = parseDate(space < 0 ? s : s.left(space), today);
    if (!date)
        return std::nullopt;
    if (space < 0)
        return QDateTime(*date, QTime(0, 0));
    const auto time = parseTime(s.mid(space + 1));
    if (!time)
        return std::nullopt;
    return QDateTime(*date, *time);
}

std::optional<double> parseNumber(const QString &text)
{
    QString s = text.trimmed();
    // A dot is refused before the comma is turned into one; afterwards "1.5" and "1,5" could not
    // be told apart.
    if (s.isEmpty() || s.contains(QLatin1Char('.')))
        return std::nullopt;
    s.replace(DecimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

namespace {
// A date text typed by hand: "5" is the 5th of this month, "5.4." the 5th of April.
QString completeDate(QString s, const QDate &today)
{
    // Cut first, so that "5." counts as a day alone: in April 2024 it becomes "5.4.2024". "5.4."
    // becomes "5.4" and parseDate adds the year.
    if (s.endsWith(DateSeparator))
        s.chop(1);
    if (!s.contains(DateSeparator))
        s += DateSeparator + QString::number(today.month()) + DateSeparator + QString::number(today.year());
    return s;
}

ExitCheck failure(const QString &text, const QString &message)
{
    return {false, text, message};
}

ExitCheck checkPeriod(const QString &text)
{
    if (text.isEmpty())
        return {true, QStringLiteral("0:00"), {}};
    // Without a separator the whole text is hours, and an empty side counts as zero: "7" gives
    // "7:00", ":15" gives "0:15". Hours have no upper limit, since this is a length of time and
    // not a time of day.
    const qsizetype sep = text.indexOf(TimeSeparator);
    QString hours = sep < 0 ? text : text.left(sep);
    QString minutes = sep < 0 ? QString() : text.mid(sep + 1);
    bool okH = true, okM = true;
    const int h = hours.isEmpty() ? 0 : hours.toInt(&okH);
    int m = minutes.isEmpty() ? 0 : minutes.toInt(&okM);
    if (!okH || !okM || m < 0)
        return failure(text, QStringLiteral("Není platný čas"));
    QString message;
    // Too many minutes do not hold the user in the box: "2:75" is accepted as "2:00", with the
    // message alongside ok = true.
    if (m > 59) {
        m = 0;
        message = QStringLiteral("Maximální počet minut je 59");
    }
    return {true, QString::number(h) + TimeSeparator + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')), message};
}
} // namespace

// Empty text passes for dates and times and becomes "0:00" for a period, but integer, float and
// currency refuse it because it does not parse as a number.
ExitCheck checkOnExit(TEditType type, const QString &text, const QDateTime &now)
{
    switch (type) {
    case etDate: {
        if (text.isEmpty())
            return {true, text, {}};
        const auto d = parseDate(completeDate(text, now.date()), now.date());
        // Unlike the other failures, this one empties the box; the rejected text survives only in
        // the message.
        if (!d)
            return failure(QString(), QStringLiteral("Hodnota ") + text + QStringLiteral(" není platné datum"));
        return {true, formatDate(*d), {}};
    }
    case etDateTime: {
        if (text.isEmpty())
            return {true, text, {}};
        QString s = text.trimmed();
        const qsizetype space = s.indexOf(QLatin1Char(' '));
        // Only the date half is completed, and mid(space) keeps the space before the time: in
        // April 2024 "5 8:30" becomes "5.4.2024 8:30".
        s = space < 0 ? completeDate(s, now.date()) : completeDate(s.left(space), now.date()) + s.mid(space);
        const auto dt = parseDateTime(s, now.date());
        if (!dt)
            return failure(text, QStringLiteral("Není platné datum nebo datum a čas"));
        return {true, formatDateTime(*dt), {}};
    }
    case etTime: {
        if (text.isEmpty())
            return {true, text, {}};
        QString s = text.trimmed();
        // parseTime needs at least two parts, so "8" and "8:" both become "8:00", and "8:30:"
        // becomes "8:30:00".
        if (s.endsWith(TimeSeparator))
            s += QStringLiteral("00");
        else if (!s.contains(TimeSeparator))
            s += QStringLiteral(":00");
        const auto t = parseTime(s);
        if (!t)
            return failure(text, QStringLiteral("Není platný čas"));
        return {true, formatTime(*t), {}};
    }
    case etPeriod:
        return checkPeriod(text.trimmed());
    case etInteger: {
        bool ok = false;
        // Only the success flag matters; the text goes back exactly as typed.
        text.trimmed().toInt(&ok);
        return ok ? ExitCheck{true, text, {}} : failure(text, QStringLiteral("Není platné celé číslo"));
    }
    case etFloat:
        return parseNumber(text) ? ExitCheck{true, text, {}} : failure(text, QStringLiteral("Není platné číslo"));
    case etCurrency: {
        const auto v = parseNumber(text);
        if (!v)
            return failure(text, QStringLiteral("Není platné měna"));
        // The limit itself is already refused. The test has to come before the scaling, because
        // llround gives no defined result for a product outside long long.
        if (std::abs(*v) >= kMezCastky)
            return failure(text, currencyLimitMessage());
        // A currency keeps four decimals exactly; halves round away from zero.
        const long long tenThousandths = std::llround(*v * 10000.0);
        // Division truncates towards zero, so the added half takes the sign of the amount: 1,005
        // is 10050, then 10100 / 100 = 101 and "1,01"; -1,005 gives "-1,01".
        const long long cents = (tenThousandths + (tenThousandths < 0 ? -50 : 50)) / 100;
        // The sign comes from the rounded cents and is written separately: -0,50 keeps its minus
        // although its whole part is 0, and -0,001 rounds to "0,00" without one.
        const QString sign = cents < 0 ? QStringLiteral("-") : QString();
        const long long a = cents < 0 ? -cents : cents;
        return {true, sign + QString::number(a / 100) + DecimalSeparator + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0')), {}};
    }
    case etString:
    case etBarCode:
        break;
    }
    return {true, text, {}};
}

QString stepBack(TEditType type, const QString &text, const QDateTime &now)
{
    switch (type) {
    case etDate: {
        const auto d = parseDate(text, now.date());
        // Empty or unreadable text steps back from today, so the result is yesterday.
        return formatDate((d ? *d : now.date()).addDays(-1));
    }
    case etDateTime: {
        const auto dt = parseDateTime(text, now.date());
        // With no readable value to start from, the result is yesterday's date alone, without a
        // time.
        return dt ? formatDateTime(dt->addDays(-1)) : formatDate(now.date().addDays(-1));
    }
    case etTime:
        return shiftHours(text, -1, now);
    default:
        return text;
    }
}

QString shiftHours(const QString &text, int hours, const QDateTime &now)
{
    const auto t = parseTime(text);
    // QTime::addSecs wraps at midnight: one hour back from 0:30 is 23:30:00, with no day carried.
    return formatTime((t ? *t : now.time()).addSecs(hours * 3600));
}

} // namespace framework::edit
