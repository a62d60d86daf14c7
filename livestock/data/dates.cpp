/*
 * Checks and converts the dates and short texts of the livestock program; the functions keep no
 * state between calls.
 */
#include "livestock/data/dates.h"

#include "framework/base/calendar.h"

namespace livestock {

namespace {
// Digits only: "+1" or " 1" are no day.
int cislice(const QString &text)
{
    for (QChar c : text)
        if (!c.isDigit())
            return -1;
    // An empty text gives 0, which Datum_ok refuses just like -1.
    return text.toInt();
}
} // namespace

bool Datum_ok(const QString &text, int rok)
{
    if (text.size() != 4)
        return false;
    const int den = cislice(text.left(2));
    const int mesic = cislice(text.mid(2, 2));
    // The month is tested first, so dni_v_mesici is asked for 1 to 12 only; "3002" fails because
    // February has no day 30.
    return mesic >= 1 && mesic <= 12 && den >= 1 && den <= framework::dni_v_mesici(mesic, rok);
}

QString datum_na_text(const QString &vychozi, const QDate &datum)
{
    return datum.isValid() ? datum.toString(QStringLiteral("d.M.yyyy")) : vychozi;
}

QDate text_na_datum(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    return QDate::fromString(text, QStringLiteral("d.M.yyyy"));
}

QString dopln_text_zleva(const QString &text, int delka, QChar znak)
{
    return text.size() >= delka ? text : QString(delka - text.size(), znak) + text;
}

int mesic_den_cislem(const QDate &datum)
{
    return datum.isValid() ? datum.month() * 100 + datum.day() : 0;
}

} // namespace livestock
