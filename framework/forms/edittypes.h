#pragma once
// Kinds of value an edit box holds, and the checks and conversions it applies to its text.
// Plain functions over text and the clock's "now", so they are tested without a window.
#include <QDateTime>
#include <QString>

#include <optional>

namespace framework {

enum TEditType { etString, etInteger, etFloat, etDate, etDateTime, etCurrency, etTime, etBarCode, etPeriod };
enum TSwitchAmong { saEnter, saUpDown, saBoth, saNone };

namespace edit {

inline constexpr QChar DateSeparator = u'.';
inline constexpr QChar TimeSeparator = u':';
inline constexpr QChar DecimalSeparator = u',';

// "Není platné měna" with the limit of amounts (framework::kMezCastky) after it.
QString currencyLimitMessage();

// The digit of a Czech number-row letter ("+" 1, "ě" 2 ... "é" 0); the character itself otherwise.
QChar czechDigit(QChar c);

QString formatDate(const QDate &d);           // d.m.yyyy
QString formatTime(const QTime &t);           // long time format h:mm:ss
QString formatDateTime(const QDateTime &dt);

// Day and month alone take the year of `today`; two-digit years fall into the 50-year window.
std::optional<QDate> parseDate(const QString &text, const QDate &today);
std::optional<QTime> parseTime(const QString &text);
std::optional<QDateTime> parseDateTime(const QString &text, const QDate &today);
std::optional<double> parseNumber(const QString &text); // decimal comma

// What leaving the box does with its text.
struct ExitCheck {
    bool ok = true;        // false: the focus goes back to the box
    QString text;          // the text to leave in the box
    QString message;       // shown to the user when not empty
};
ExitCheck checkOnExit(TEditType type, const QString &text, const QDateTime &now);

// "-" in a date or time box: one day (one hour for a time) back.
QString stepBack(TEditType type, const QString &text, const QDateTime &now);
// Page Up / Page Down in a time box.
QString shiftHours(const QString &text, int hours, const QDateTime &now);

} // namespace edit
} // namespace framework
