#pragma once
// Small date and text helpers of the livestock program.
#include <QDate>
#include <QString>

namespace livestock {

// Four characters "DDMM": a month 1 to 12 and a day of that month in the year.
bool Datum_ok(const QString &text, int rok);
// "d.m.yyyy"; the default for no date.
QString datum_na_text(const QString &vychozi, const QDate &datum);
// The text as "d.m.yyyy"; no date (invalid) for an empty or wrong text.
QDate text_na_datum(const QString &text);
// Padded on the left with the character up to the length; a longer text stays as it is.
QString dopln_text_zleva(const QString &text, int delka, QChar znak);
// Month × 100 + day: a sort key in which 15 January (115) and 5 November (1105) differ.
int mesic_den_cislem(const QDate &datum);

} // namespace livestock
