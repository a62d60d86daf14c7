#pragma once
// Display masks of printed numbers ("###,###,###,##0.00", "#,##0.00 MD", "0.#######"):
// '0' a digit always shown, '#' a digit shown when significant, ',' digit grouping,
// '.' the decimal point, quoted text and other characters literal, ';' separates the
// sections for positive, negative and zero values. Output uses the decimal comma and a blank
// between digit groups, as every program of the suite sets them.
#include <QString>
#include <QVariant>

namespace report {

QString formatMask(double value, const QString &mask);

// A value of any type as printed: numbers with the mask (or in their shortest form with a
// decimal comma), dates as d.m.yyyy.
QString formatValue(const QVariant &value, const QString &mask = {});

} // namespace report
