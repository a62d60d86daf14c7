#pragma once
// Numbers as the forms' boxes hold them: blank, a decimal comma, digits only.
#include <QString>

namespace inventory {

inline bool prazdne(const QString &t)
{
    return t.trimmed().isEmpty();
}

// The text as a number; blank or no number is 0.
inline long double cislo_textu(const QString &t)
{
    QString s = t.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble();
}

inline int cele_textu(const QString &t)
{
    return t.trimmed().toInt();
}

} // namespace inventory
