/*
 * Turns numbers, dates and other values into printed text, numbers through a display mask.
 * formatValue picks the form by type and hands masked numbers to formatMask, which cuts the mask
 * into sections, chooses one by the sign and lets formatSection round, pad and group. With an
 * empty mask formatMask goes back to formatValue without one, so the two cannot loop. Quotes are
 * tracked in the cutting, in the search for the number picture and in the final unquoting, and
 * these must agree.
 */
#include "platform/report/mask.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

#include <cmath>

namespace report {

namespace {

const QChar kDecimal = QLatin1Char(',');
const QChar kGroup = QLatin1Char(' ');

// Splits at ';' outside quotes.
QStringList sections(const QString &mask)
{
    // Quotes stay in the pieces, because formatSection still needs them to tell literal text from
    // placeholders. The last piece is added even when empty, so secs[0] exists for any mask.
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            cur += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

QString literal(const QString &s)
{
    QString out;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

QString formatSection(double magnitude, const QString &section, bool negative)
{
    // Find the span of the number picture: from the first to the last placeholder,
    // taking ',' and '.' inside it; quoted text is skipped.
    int first = -1, last = -1;
    QChar quote;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (isPlaceholder(c) || ((c == QLatin1Char('.') || c == QLatin1Char(',')) && first >= 0)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) // no digits at all: the section is plain text
        return literal(section);

    const QString picture = section.mid(first, last - first + 1);
    const int point = picture.indexOf(QLatin1Char('.'));
    const QString intPic = point < 0 ? picture : picture.left(point);
    const QString fracPic = point < 0 ? QString() : picture.mid(point + 1);
    const bool grouping = intPic.contains(QLatin1Char(','));

    // Decimals count up to the last placeholder, required ones up to the last '0': "0.0##" gives 3
    // and 1, so 2.5 prints as 2,5 and 2.125 as 2,125.
    int decimals = 0, requiredDecimals = 0;
    for (int i = 0; i < fracPic.size(); ++i) {
        if (isPlaceholder(fracPic[i])) {
            ++decimals;
            if (fracPic[i] == QLatin1Char('0'))
                requiredDecimals = decimals;
        }
    }
    // From the first '0' on, a '#' is required too: "#,##0" needs 1 digit, "0##" needs 3.
    int requiredInt = 0;
    {
        const int firstZero = intPic.indexOf(QLatin1Char('0'));
        if (firstZero >= 0)
            for (int i = firstZero; i < intPic.size(); ++i)
                if (isPlaceholder(intPic[i]))
                    ++requiredInt;
    }

    // Half away from zero, as the old runtime rounds for display.
    const double scale = std::pow(10.0, decimals);
    // The 1e-9 lifts products that binary fractions leave just under a half: 1.005 * 100 is
    // 100.49999999999999, which would otherwise floor to 100 and print 1,00 instead of 1,01.
    const double rounded = std::floor(magnitude * scale + 0.5 + 1e-9) / scale;
    QString digits = QString::number(rounded, 'f', decimals);
    QString intPart = digits, frac;
    if (decimals > 0) {
        const int p = digits.indexOf(QLatin1Char('.'));
        intPart = digits.left(p);
        frac = digits.mid(p + 1);
    }
    while (frac.size() > requiredDecimals && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    // A lone zero counts as no digit: 0.5 prints as ,50 with "#.00", while "0.00" gets its 0 back
    // from the padding.
    if (intPart == QLatin1String("0"))
        intPart.clear();
    while (intPart.size() < requiredInt)
        intPart.prepend(QLatin1Char('0'));
    // Follows the padding, so added zeros are grouped too. With 7 digits a blank goes before i = 1
    // and i = 4: 1 234 567.
    if (grouping && intPart.size() > 3) {
        QString g;
        const int n = intPart.size();
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                g += kGroup;
            g += intPart[i];
        }
        intPart = g;
    }
    QString number = intPart;
    if (!frac.isEmpty())
        number += kDecimal + frac;
    // Tests the rounded value, so -0.004 with "0.00" prints 0,00 without a minus.
    if (negative && (!intPart.isEmpty() || !frac.isEmpty()) && rounded != 0)
        number.prepend(QLatin1Char('-'));
    return literal(section.left(first)) + number + literal(section.mid(last + 1));
}

} // namespace

QString formatMask(double value, const QString &mask)
{
    if (mask.isEmpty())
        return formatValue(value);
    const QStringList secs = sections(mask);
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    if (value == 0 && secs.size() >= 3 && !secs[2].isEmpty())
        return formatSection(0, secs[2], false);
    // This section gets no automatic minus, the mask brings its own mark: -5 with "0.00;(0.00)"
    // prints (5,00). An empty section falls back to the first.
    if (negative && secs.size() >= 2 && !secs[1].isEmpty())
        return formatSection(magnitude, secs[1], false);
    return formatSection(magnitude, secs[0], negative);
}

QString formatValue(const QVariant &value, const QString &mask)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        if (!mask.isEmpty())
            return formatMask(value.toDouble(), mask);
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
            // Fifteen significant digits hide binary noise, so 0.1 + 0.2 prints 0,3; from 1e15 on
            // the 'g' form turns to an exponent.
            QString s = QString::number(value.toDouble(), 'g', 15);
            s.replace(QLatin1Char('.'), kDecimal);
            return s;
        }
        return value.toString();
    case QMetaType::QDate:
        return value.toDate().isValid() ? value.toDate().toString(QStringLiteral("d.M.yyyy")) : QString();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Ano") : QStringLiteral("Ne");
    default:
        if (!mask.isEmpty() && !value.isNull()) {
            // Text that reads as a number, with comma or point, is masked like one; text that does
            // not parse is returned unchanged.
            bool ok = false;
            const double d = value.toString().replace(kDecimal, QLatin1Char('.')).toDouble(&ok);
            if (ok)
                return formatMask(d, mask);
        }
        return value.toString();
    }
}

} // namespace report
